#pragma once
// The learner's history for one run of the program: the recorder the study
// runs are given, the schedules the review reads, and the statistics.
//
// All file work happens on a thread of its own. record() only queues the
// answer and returns; the history thread applies it to the entry's schedule
// and writes it at once in a short transaction, so a killed program loses at
// most the answer being written. The schedules are shared under a lock held
// for single updates, so the calls the windows make are bounded. A history
// that cannot be written (locked, read-only, full disk, a newer schema) tells
// the window once through trouble() and goes on in memory; a damaged file is
// moved aside and a new one started.

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

#include "tandril/data/wordtable.h"
#include "tandril/history/answer.h"
#include "tandril/history/dueselection.h"
#include "tandril/history/fsrs.h"
#include "tandril/history/scheduling.h"
#include "tandril/history/statistics.h"

class QThread;

namespace history {

class HistoryWorker;
struct SharedSchedules;

class LearningHistory : public QObject, public AnswerRecorder {
  Q_OBJECT
 public:
  struct Setup {
    QString path = defaultPath();
    Clock clock = systemClock();
    HistoryOptions options;
    fsrs::Model model;
  };

  explicit LearningHistory(Setup setup, QObject *parent = nullptr);
  // Writes what is still queued, then stops the thread.
  ~LearningHistory() override;

  // history.sqlite in the user's data folder (~/.local/share/tandril).
  static QString defaultPath();

  // The file is opened and its schedules read on the history thread at the
  // first call that needs them (an answer, the statistics, an export, or
  // this), so a run that studies nothing opens no database.
  void startReading();
  // Starts the reading when needed and waits for it (at most the store's
  // lock wait); whether the schedules are read.
  bool waitUntilLoaded();
  // Stamps the answer with the clock when it has no time and queues it.
  void record(const Answer &answer) override;

  const QString &path() const;
  const HistoryOptions &options() const;
  const fsrs::Model &model() const;
  qint64 today() const;
  // Whether the schedules have been read; until then the review sees every
  // entry as new.
  bool isLoaded() const;
  // Whether answers reach the file.
  bool isWriting() const;

  // The entries to study today (positions in entries) and a book's counts.
  QList<qsizetype> selectDue(const QList<WordEntry> &entries) const;
  DueCount countDue(const QList<WordEntry> &entries) const;
  // The schedule of one entry; a default state when it has none.
  EntryState stateOf(const QString &word, const QString &meaning) const;

  // Computed on the history thread; done runs on the context's thread and
  // not at all once the context is gone.
  void fetchStatistics(QObject *context, std::function<void(const StatisticsData &)> done);
  void exportCsv(const QString &file, QObject *context, std::function<void(bool ok, const QString &error)> done);

  // Blocks until every answer recorded so far is written or has failed
  // (at most the store's lock wait). For the end of the program and tests.
  void flush();

 Q_SIGNALS:
  void loaded();
  // A message for the learner; sent at most once a run.
  void trouble(const QString &message);
  // Answers were applied to the schedules.
  void changed();

 private:
  void onWorkerTrouble(const QString &message);

  Setup setup_;
  std::shared_ptr<SharedSchedules> shared_;
  QThread *thread_ = nullptr;
  HistoryWorker *worker_ = nullptr;
  bool started_ = false;
  bool told_ = false;
};

}  // namespace history
