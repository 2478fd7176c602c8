#include "tandril/history/learninghistory.h"

#include <QDir>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>

#include <atomic>

#include "tandril/history/entrykey.h"
#include "tandril/history/historystore.h"

namespace history {

// What both threads see: the schedules and the answers not yet taken.
struct SharedSchedules {
  mutable QMutex lock;
  EntryStates states;
  QList<Answer> pending;
  std::atomic<bool> loaded{false};
  std::atomic<bool> writing{false};
};

// Lives on the history thread and owns the store there.
class HistoryWorker : public QObject {
  Q_OBJECT
 public:
  HistoryWorker(const LearningHistory::Setup &setup, std::shared_ptr<SharedSchedules> shared, QObject *home)
      : setup_(setup), shared_(std::move(shared)), home_(home) {}

  void start() {
    store_ = std::make_unique<HistoryStore>(setup_.path);
    EntryStates states;
    if (store_->open()) {
      bool ok = store_->loadStates(&states);
      // Damage past the header shows only when the tables are read.
      if (!ok && store_->fault() == Fault::Corrupt && store_->startAfresh()) ok = store_->loadStates(&states);
      if (!store_->movedAside().isEmpty()) emit trouble(movedAsideText());
      if (!ok) giveUp();
    } else {
      giveUp();
    }
    shared_->writing = store_ != nullptr;
    {
      QMutexLocker locker(&shared_->lock);
      // Answers recorded before the file was read were queued behind this call
      // and are applied after it, on top of the loaded schedules.
      shared_->states.swap(states);
    }
    shared_->loaded = true;
    emit loaded();
  }

  void drain() {
    QList<Answer> answers;
    QList<AnswerWrite> batch;
    {
      QMutexLocker locker(&shared_->lock);
      answers.swap(shared_->pending);
      batch.reserve(answers.size());
      for (const Answer &a : answers) {
        const QString key = entryKey(a.word, a.meaning);
        EntryState &state = shared_->states[key];
        state.word = a.word;
        state.meaning = a.meaning;
        applyAnswer(state, a.outcome, dayOf(a.at), setup_.model, setup_.options);
        batch.append({a, key, state});
      }
    }
    if (batch.isEmpty()) return;
    emit changed();
    if (!store_) return;
    if (store_->write(batch)) return;
    if (store_->fault() == Fault::Corrupt && store_->startAfresh()) {
      emit trouble(movedAsideText());
      if (store_->write(batch)) return;
    }
    giveUp();
  }

  // Results go to the history's own object on the window thread, which hands
  // them on only while the asking window still exists.
  void statistics(const std::function<void(const StatisticsData &)> &deliver) {
    StatisticsData data;
    data.today = dayOf(setup_.clock());
    if (store_) {
      if (!store_->dayTotals(data.today - kRecentDays + 1, data.today, &data.days) || !store_->bookTotals(&data.books))
        giveUp();
    }
    {
      QMutexLocker locker(&shared_->lock);
      data.forecast = dueForecast(shared_->states, data.today);
      data.hardest = hardestEntries(shared_->states, data.today, setup_.model);
      for (const EntryState &s : std::as_const(shared_->states))
        if (s.scheduled()) ++data.entries;
    }
    QMetaObject::invokeMethod(home_, [deliver, data] { deliver(data); }, Qt::QueuedConnection);
  }

  void exportCsv(const QString &file, const std::function<void(bool ok, const QString &error)> &deliver) {
    bool ok = false;
    QString error;
    if (!store_) {
      error = tr("학습 기록 파일을 열 수 없습니다");
    } else {
      ok = store_->exportCsv(file);
      if (!ok) error = faultReason(store_->fault(), store_->errorText());
    }
    QMetaObject::invokeMethod(home_, [deliver, ok, error] { deliver(ok, error); }, Qt::QueuedConnection);
  }

  void stop() {
    drain();
    store_.reset();
  }

 Q_SIGNALS:
  void loaded();
  void changed();
  void trouble(const QString &message);

 private:
  QString movedAsideText() const {
    return tr("학습 기록 파일이 손상되어 다음 이름으로 옮겨 두고 새 기록을 시작합니다.\n%1")
        .arg(QDir::toNativeSeparators(store_->movedAside()));
  }

  // The run goes on without writing; the schedules stay in memory.
  void giveUp() {
    emit trouble(describeFault(store_->fault(), QDir::toNativeSeparators(setup_.path), store_->errorText()));
    store_.reset();
    shared_->writing = false;
  }

  LearningHistory::Setup setup_;
  std::shared_ptr<SharedSchedules> shared_;
  std::unique_ptr<HistoryStore> store_;
  QObject *home_;  // the LearningHistory, which outlives its worker
};

LearningHistory::LearningHistory(Setup setup, QObject *parent)
    : QObject(parent), setup_(std::move(setup)), shared_(std::make_shared<SharedSchedules>()) {
  if (!setup_.clock) setup_.clock = systemClock();
  thread_ = new QThread(this);
  thread_->setObjectName(QStringLiteral("history"));
  worker_ = new HistoryWorker(setup_, shared_, this);
  worker_->moveToThread(thread_);
  connect(worker_, &HistoryWorker::loaded, this, &LearningHistory::loaded);
  connect(worker_, &HistoryWorker::changed, this, &LearningHistory::changed);
  connect(worker_, &HistoryWorker::trouble, this, &LearningHistory::onWorkerTrouble);
}

LearningHistory::~LearningHistory() {
  if (started_) {
    QMetaObject::invokeMethod(worker_, &HistoryWorker::stop, Qt::BlockingQueuedConnection);
    thread_->quit();
    thread_->wait();
  }
  delete worker_;
}

void LearningHistory::startReading() {
  if (started_) return;
  started_ = true;
  thread_->start();
  QMetaObject::invokeMethod(worker_, &HistoryWorker::start, Qt::QueuedConnection);
}

bool LearningHistory::waitUntilLoaded() {
  startReading();
  // The reading was queued first, so this returns once it is done.
  if (!shared_->loaded) QMetaObject::invokeMethod(worker_, [] {}, Qt::BlockingQueuedConnection);
  return shared_->loaded;
}

QString LearningHistory::defaultPath() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/history.sqlite");
}

void LearningHistory::record(const Answer &answer) {
  startReading();
  Answer stamped = answer;
  if (!stamped.at.isValid()) stamped.at = setup_.clock();
  bool wake = false;
  {
    QMutexLocker locker(&shared_->lock);
    wake = shared_->pending.isEmpty();
    shared_->pending.append(std::move(stamped));
  }
  // One wake-up per batch: answers that come while one is being written
  // share the next transaction.
  if (wake) QMetaObject::invokeMethod(worker_, &HistoryWorker::drain, Qt::QueuedConnection);
}

const QString &LearningHistory::path() const { return setup_.path; }
const HistoryOptions &LearningHistory::options() const { return setup_.options; }
const fsrs::Model &LearningHistory::model() const { return setup_.model; }
qint64 LearningHistory::today() const { return dayOf(setup_.clock()); }
bool LearningHistory::isLoaded() const { return shared_->loaded; }
bool LearningHistory::isWriting() const { return shared_->writing; }

QList<qsizetype> LearningHistory::selectDue(const QList<WordEntry> &entries) const {
  const qint64 day = today();
  QMutexLocker locker(&shared_->lock);
  return history::selectDue(entries, shared_->states, day, setup_.options, newIntroducedOn(shared_->states, day));
}

DueCount LearningHistory::countDue(const QList<WordEntry> &entries) const {
  const qint64 day = today();
  QMutexLocker locker(&shared_->lock);
  return history::countDue(entries, shared_->states, day);
}

EntryState LearningHistory::stateOf(const QString &word, const QString &meaning) const {
  QMutexLocker locker(&shared_->lock);
  return shared_->states.value(entryKey(word, meaning));
}

void LearningHistory::fetchStatistics(QObject *context, std::function<void(const StatisticsData &)> done) {
  const QPointer<QObject> asker(context);
  std::function<void(const StatisticsData &)> deliver = [asker, done = std::move(done)](const StatisticsData &data) {
    if (asker) done(data);
  };
  startReading();
  HistoryWorker *worker = worker_;
  QMetaObject::invokeMethod(worker, [worker, deliver] { worker->statistics(deliver); }, Qt::QueuedConnection);
}

void LearningHistory::exportCsv(const QString &file, QObject *context,
                                std::function<void(bool ok, const QString &error)> done) {
  const QPointer<QObject> asker(context);
  std::function<void(bool, const QString &)> deliver = [asker, done = std::move(done)](bool ok, const QString &error) {
    if (asker) done(ok, error);
  };
  startReading();
  HistoryWorker *worker = worker_;
  QMetaObject::invokeMethod(worker, [worker, file, deliver] { worker->exportCsv(file, deliver); },
                            Qt::QueuedConnection);
}

void LearningHistory::flush() {
  if (!started_) return;  // nothing recorded, nothing to write
  QMetaObject::invokeMethod(worker_, &HistoryWorker::drain, Qt::BlockingQueuedConnection);
}

void LearningHistory::onWorkerTrouble(const QString &message) {
  if (told_) return;
  told_ = true;
  emit trouble(message);
}

}  // namespace history

#include "learninghistory.moc"
