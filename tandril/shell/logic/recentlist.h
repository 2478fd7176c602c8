#pragma once
// The recent list: word books opened through the open dialog or by address,
// kept as pairs of lines (when, source) in recent.oti, newest last in the
// file and newest first on screen.

#include <QDateTime>
#include <QList>
#include <QString>

struct RecentRow {
  QString when;    // the date and time of the open, as written
  QString source;  // a path or an address
};

class RecentList {
 public:
  explicit RecentList(QString file) : file_(std::move(file)) {}

  const QString &file() const { return file_; }
  // Newest first: the last pair of the file is row 0.
  const QList<RecentRow> &rows() const { return rows_; }

  // Clears the rows and reads the file; a missing or unreadable file gives
  // an empty list.
  void loadRecent();
  // Appends the time of the open and the source as two lines; false with a
  // reason when the file could not be written, which never stops an open.
  // A file that exists but cannot be read is left as it is. A source holding
  // a line break is kept out: it would shift every later pair of the file.
  bool addRecent(const QString &source, const QDateTime &when = QDateTime::currentDateTime(),
                 QString *error = nullptr);
  static bool fitsOneLine(const QString &source);
  // Deletes the file and reloads the (now empty) list.
  void clear();

  // The system's short date and time form.
  static QString stamp(const QDateTime &when);

 private:
  QString file_;
  QList<RecentRow> rows_;
};
