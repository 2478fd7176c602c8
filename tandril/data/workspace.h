#pragma once
// The opened-files list and the word table built from its checked rows.
//
// OpenWordBook rebuilds the table from scratch after every change of the
// list. Web addresses are fetched through an injected asynchronous fetcher;
// a newer open supersedes one still waiting, whose late answer is dropped.
// What the main window shows (rows, counts, the word list, the total, the
// drag-and-drop hint, messages) is read from here or announced by signals.

#include <QObject>
#include <QStringList>

#include <functional>

#include "common/fetch.h"

#include "tandril/data/settings.h"
#include "tandril/data/wordtable.h"

class Workspace : public QObject {
  Q_OBJECT
 public:
  // Fetches an address and calls done with the body; an empty body means
  // failure, with a reason shown under the message. done may run at once or
  // later.
  using Fetcher = ::Fetcher;

  static QString pendingText();  // "연결중..." shown while an address loads

  explicit Workspace(Settings *settings, QObject *parent = nullptr);

  void setFetcher(Fetcher fetcher) { fetcher_ = std::move(fetcher); }

  const QList<OpenedWordBook> &rows() const { return rows_; }
  const WordTable &table() const { return table_; }
  WordTable &table() { return table_; }
  QString lbcount() const { return lbcount_; }
  bool dragDropHintVisible() const { return hintVisible_; }
  bool opening() const { return pendingGeneration_ != 0; }

  // Adds a checked row at the end; does not open. An address row gets the
  // address icon and the pending count text.
  void addRow(const QString &displayText, const QString &source, int icon = OpenedWordBook::FileIcon);
  // The source as a row of its kind (address or file), as the recent list adds it.
  void addSourceRow(const QString &source);
  void setChecked(int row, bool checked);
  // Removes every checked row, last to first, then opens.
  void removeCheckedRows();

  void OpenWordBook();

 Q_SIGNALS:
  void rowsChanged();   // rows added, removed, or their icon or count changed
  void tableChanged();  // the word list and the total
  void openFailed(const QString &text, const QString &title);  // an error box
  void openFinished();  // an open ran to its end or stopped

 private:
  void readRows(int from, quint64 generation);
  // Returns false when the open must end here.
  bool readBook(int row, const QString &text, const QString &folder);
  void finishOpen();
  // Ends the open with an error box, removing row removeRow when it is >= 0.
  void failOpen(const QString &text, int removeRow);

  Settings *settings_;
  Fetcher fetcher_;
  QList<OpenedWordBook> rows_;
  WordTable table_;
  QString lbcount_;
  bool hintVisible_ = true;
  bool multimediaSeen_ = false;
  quint64 generation_ = 0;
  quint64 pendingGeneration_ = 0;
};
