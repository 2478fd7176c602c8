// The learning history at the size of a learner who has studied for a year:
// one million answers over 20000 entries in five books. Figures: choosing
// today's review of a 10000-entry table, reading the schedules at start,
// recording an answer (the window's call, and the write behind it), the
// statistics and the window's first painted charts, and the file's size.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "tandril/history/entrykey.h"
#include "tandril/history/historystore.h"
#include "tandril/history/learninghistory.h"
#include "tandril/history/ui/frmstats.h"

using namespace history;

namespace {

constexpr int kAnswers = 1000000;
constexpr int kEntries = 20000;
constexpr int kDays = 365;
const QDateTime kStart(QDate(2024, 1, 1), QTime(9, 0));

QString wordOf(int i) { return QStringLiteral("word %1").arg(i); }
QString meaningOf(int i) { return QStringLiteral("뜻 %1, 또 다른 뜻").arg(i); }
QString bookOf(int i) { return QStringLiteral("/home/learner/단어장/book%1.ots").arg(i % 5); }

QDateTime todayTime() { return kStart.addDays(kDays); }

// The million answers, written once per run through the store's own path.
struct BigHistory {
  QTemporaryDir dir;
  QString file;
  double writeSeconds = 0;

  BigHistory() : file(dir.filePath(QStringLiteral("history.sqlite"))) {
    QElapsedTimer clock;
    clock.start();
    HistoryStore store(file);
    if (!store.open()) qFatal("cannot open %s", qPrintable(store.errorText()));
    const fsrs::Model model;
    const HistoryOptions options;
    EntryStates states;
    std::mt19937 random(7);
    QList<AnswerWrite> batch;
    for (int n = 0; n < kAnswers; ++n) {
      const int e = static_cast<int>(random() % kEntries);
      Answer a;
      a.word = wordOf(e);
      a.meaning = meaningOf(e);
      a.book = bookOf(e);
      a.mode = static_cast<StudyMode>(1 + random() % 4);
      a.outcome = random() % 5 == 0 ? Outcome::Wrong : Outcome::Right;
      a.at = kStart.addMSecs(static_cast<qint64>(n) * kDays * 86400000LL / kAnswers);
      a.durationMs = static_cast<int>(500 + random() % 8000);
      const QString key = entryKey(a.word, a.meaning);
      EntryState &s = states[key];
      s.word = a.word;
      s.meaning = a.meaning;
      applyAnswer(s, a.outcome, dayOf(a.at), model, options);
      batch.append({a, key, s});
      if (batch.size() == 5000) {
        if (!store.write(batch)) qFatal("write failed: %s", qPrintable(store.errorText()));
        batch.clear();
      }
    }
    store.write(batch);
    store.close();
    writeSeconds = clock.elapsed() / 1000.0;
  }

  static BigHistory &get() {
    static BigHistory big;
    return big;
  }
};

// The table a learner opens: half of the entries with history, half new.
QList<WordEntry> openedTable() {
  QList<WordEntry> table;
  for (int i = kEntries - 5000; i < kEntries + 5000; ++i)
    table.append({QString::number(table.size() + 1), wordOf(i), meaningOf(i), QStringLiteral("/home/learner/단어장/")});
  return table;
}

std::unique_ptr<LearningHistory> openHistory(const QString &file) {
  LearningHistory::Setup setup;
  setup.path = file;
  setup.clock = [] { return todayTime(); };
  auto history = std::make_unique<LearningHistory>(setup);
  history->waitUntilLoaded();
  return history;
}

double percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1))];
}

void BM_DatabaseSize(benchmark::State &state) {
  BigHistory &big = BigHistory::get();
  for (auto _ : state) benchmark::DoNotOptimize(QFileInfo(big.file).size());
  const double mb = static_cast<double>(QFileInfo(big.file).size()) / (1024.0 * 1024.0);
  state.counters["MiB_per_million"] = mb * 1e6 / kAnswers;
  state.counters["bytes_per_answer"] = mb * 1024 * 1024 / kAnswers;
  state.counters["fill_s"] = big.writeSeconds;
}
BENCHMARK(BM_DatabaseSize)->Iterations(1);

void BM_SelectDue10000Of1M(benchmark::State &state) {
  auto history = openHistory(BigHistory::get().file);
  const QList<WordEntry> table = openedTable();
  qsizetype chosen = 0;
  for (auto _ : state) chosen = history->selectDue(table).size();
  state.counters["chosen"] = static_cast<double>(chosen);
}
BENCHMARK(BM_SelectDue10000Of1M)->Unit(benchmark::kMillisecond);

void BM_CountDue10000Of1M(benchmark::State &state) {
  auto history = openHistory(BigHistory::get().file);
  const QList<WordEntry> table = openedTable();
  for (auto _ : state) benchmark::DoNotOptimize(history->countDue(table));
}
BENCHMARK(BM_CountDue10000Of1M)->Unit(benchmark::kMillisecond);

// Start-up, on the history thread: the schedules of every entry read from the file.
void BM_LoadSchedulesOf1M(benchmark::State &state) {
  HistoryStore store(BigHistory::get().file);
  store.open();
  EntryStates states;
  for (auto _ : state) store.loadStates(&states);
  state.counters["entries"] = static_cast<double>(states.size());
}
BENCHMARK(BM_LoadSchedulesOf1M)->Unit(benchmark::kMillisecond);

// The window's call: record() while the history thread writes each answer
// into the million-answer file. Answers come 1 ms apart, a thousand times
// faster than any learner types.
void BM_RecordAnswerLatency(benchmark::State &state) {
  QTemporaryDir copyDir;
  const QString file = copyDir.filePath(QStringLiteral("history.sqlite"));
  QFile::copy(BigHistory::get().file, file);
  auto history = openHistory(file);
  std::vector<double> micros;
  for (auto _ : state) {
    micros.clear();
    for (int n = 0; n < 2000; ++n) {
      Answer a;
      a.word = wordOf(n % kEntries);
      a.meaning = meaningOf(n % kEntries);
      a.book = bookOf(n);
      a.outcome = n % 4 ? Outcome::Right : Outcome::Wrong;
      const auto t0 = std::chrono::steady_clock::now();
      history->record(a);
      const auto t1 = std::chrono::steady_clock::now();
      micros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
      while (std::chrono::steady_clock::now() - t1 < std::chrono::milliseconds(1)) {
      }
    }
    history->flush();
  }
  state.counters["p50_us"] = percentile(micros, 0.50);
  state.counters["p99_us"] = percentile(micros, 0.99);
  state.counters["max_us"] = percentile(micros, 1.0);
}
BENCHMARK(BM_RecordAnswerLatency)->Iterations(1)->Unit(benchmark::kMillisecond);

// Behind it: one answer's transaction in the million-answer file, which is
// the window in which a killed program can lose that answer.
void BM_WriteOneAnswer(benchmark::State &state) {
  QTemporaryDir copyDir;
  const QString file = copyDir.filePath(QStringLiteral("history.sqlite"));
  QFile::copy(BigHistory::get().file, file);
  HistoryStore store(file);
  store.open();
  EntryStates states;
  store.loadStates(&states);
  const fsrs::Model model;
  std::vector<double> micros;
  int n = 0;
  for (auto _ : state) {
    Answer a;
    a.word = wordOf(n % kEntries);
    a.meaning = meaningOf(n % kEntries);
    a.book = bookOf(n);
    a.at = todayTime();
    ++n;
    const QString key = entryKey(a.word, a.meaning);
    EntryState &s = states[key];
    applyAnswer(s, a.outcome, dayOf(a.at), model, HistoryOptions());
    const auto t0 = std::chrono::steady_clock::now();
    store.write({{a, key, s}});
    micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
  }
  state.counters["p50_us"] = percentile(micros, 0.50);
  state.counters["p99_us"] = percentile(micros, 0.99);
}
BENCHMARK(BM_WriteOneAnswer)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// From opening the window to its charts painted, over the million answers.
void BM_StatisticsFirstPaint(benchmark::State &state) {
  auto history = openHistory(BigHistory::get().file);
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    auto *window = new frmstats(history.get());
    QEventLoop loop;
    QObject::connect(window, &frmstats::statisticsShown, &loop, &QEventLoop::quit);
    window->show();
    loop.exec();
    benchmark::DoNotOptimize(window->grab());  // paints every chart and list
    state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    delete window;
  }
}
BENCHMARK(BM_StatisticsFirstPaint)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// The figures alone, on the history thread.
void BM_StatisticsOf1M(benchmark::State &state) {
  auto history = openHistory(BigHistory::get().file);
  QObject context;
  for (auto _ : state) {
    QEventLoop loop;
    history->fetchStatistics(&context, [&loop](const StatisticsData &) { loop.quit(); });
    loop.exec();
  }
}
BENCHMARK(BM_StatisticsOf1M)->Unit(benchmark::kMillisecond);

}  // namespace
