#pragma once
// The clip note: entries the learner clipped while studying, kept in the clip
// note file (note.oti) as pairs of lines, word then meaning.
//
// The list loaded here is the working copy while the clip window lives: clips
// are added to it and appended to the file at once; deleting a row and
// closing the window rewrite the file from the list. Every write that fails
// keeps the list as it is and says why.
//
// A clip note file that exists but could not be read (not text, too large,
// not a regular file) is never written over: the list holds nothing of it,
// and rewriting it from that list would lose every entry clipped before.

#include <QList>
#include <QString>

struct ClipRow {
  QString word;
  QString meaning;
  bool operator==(const ClipRow &) const = default;
};

class ClipNote {
 public:
  explicit ClipNote(QString file) : file_(std::move(file)) {}

  const QString &file() const { return file_; }
  const QList<ClipRow> &rows() const { return rows_; }

  // Fills the list from the file: pairs of lines, a last unpaired line dropped.
  // False when the file cannot be read (absent, for instance), with the
  // reason; an empty file is an empty list.
  bool LoadTXT(QString *error = nullptr);
  // The file was there but could not be read; it is then left alone.
  bool unreadable() const { return unreadable_; }

  // Adds the row to the list and appends its two lines to the file, which is
  // created when absent. The row stays in the list when the write fails.
  bool append(const QString &word, const QString &meaning, QString *error = nullptr);

  // Removes row i (nothing when out of range), then rewrites the file.
  bool removeRow(int i, QString *error = nullptr);

  // Writes every row as two lines to path, replacing what was there; a path
  // that claims another program's format is exported instead.
  bool SaveTXT(const QString &path, QString *error = nullptr) const;
  // Writes every row to path in the other program's format its extension
  // claims (CSV, TSV, KVTML), replacing what was there.
  bool exportTo(const QString &path, QString *error = nullptr) const;
  // Rewrites the clip note file from the list; refused for a file that
  // could not be read.
  bool save(QString *error = nullptr) const;

  // The reason given for a clip note file that could not be read.
  static QString keptUnreadable();

 private:
  QString file_;
  QList<ClipRow> rows_;
  bool unreadable_ = false;
};
