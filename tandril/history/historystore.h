#pragma once
// The learning history on disk: one SQLite file (WAL journal) holding every
// answer, the schedule of every entry and the daily totals per word book.
//
// A store is used from one thread only (Qt SQL connections belong to the
// thread that made them). Every call reports failure with a fault kind and a
// text; nothing throws. A file that is not a database, or that turns out
// damaged, is renamed aside (kept, never deleted) and a new one started.

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <memory>

#include "tandril/history/answer.h"
#include "tandril/history/scheduling.h"
#include "tandril/history/statistics.h"

class QSqlQuery;

namespace history {

enum class Fault { None, Locked, ReadOnly, DiskFull, Corrupt, TooNew, Other };

// One answer ready to be written: the entry's key and its state after the answer.
struct AnswerWrite {
  Answer answer;  // with its time set
  QString key;
  EntryState state;
};

class HistoryStore {
 public:
  static constexpr int kSchemaVersion = 2;

  explicit HistoryStore(QString path);
  ~HistoryStore();
  HistoryStore(const HistoryStore &) = delete;
  HistoryStore &operator=(const HistoryStore &) = delete;

  // Opens or creates the file and brings its schema to kSchemaVersion. A
  // damaged file is moved aside first (movedAside() names where).
  bool open();
  bool isOpen() const;
  void close();

  // The last failure; None after a success.
  Fault fault() const { return fault_; }
  QString errorText() const { return error_; }
  // Where a damaged file was moved; empty when none was.
  QString movedAside() const { return movedAside_; }
  const QString &path() const { return path_; }

  int schemaVersion();
  bool loadStates(EntryStates *states);
  // All answers of the batch and the entries' states, in one transaction.
  bool write(const QList<AnswerWrite> &batch);
  // The daily totals of every book from fromDay to toDay.
  bool dayTotals(qint64 fromDay, qint64 toDay, QList<DayTotal> *days);
  bool bookTotals(QList<BookTotal> *books);
  qint64 answerCount();
  // Every answer as CSV (UTF-8 with a byte-order mark), replacing the file.
  bool exportCsv(const QString &file);

  // Renames the file (and its WAL side files) aside and opens a new one;
  // for a damage found after opening.
  bool startAfresh();

 private:
  bool openFile();
  bool migrate();
  bool exec(const QString &sql);
  bool fail(const QSqlQuery &query);
  bool fail(Fault fault, const QString &text);
  Fault classify(int nativeCode) const;
  bool moveAside();
  qint64 bookId(const QString &source);

  QString path_;
  QString connection_;
  Fault fault_ = Fault::None;
  QString error_;
  QString movedAside_;
  QHash<QString, qint64> bookIds_;
  struct Statements;
  std::unique_ptr<Statements> statements_;
};

// The reason of a fault in the learner's words; the driver's text for others.
QString faultReason(Fault fault, const QString &detail);

// The learner's message for a store that failed: the file, the reason, and
// that studying goes on without history.
QString describeFault(Fault fault, const QString &path, const QString &detail);

}  // namespace history
