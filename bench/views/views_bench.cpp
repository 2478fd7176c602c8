// The note viewer's sort and finder and the flash cards' step, on 10000 entries.
//
//   <build>/bench/bin/views_bench
//
// The sort is timed beside the exchange it reproduces (on ranks and on the
// words themselves), so the figures can be read as ratios.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>

#include <random>

#include "tandril/data/settings.h"
#include "tandril/data/workspace.h"
#include "tandril/views/cards/cardrun.h"
#include "tandril/views/cards/cardwindow.h"
#include "tandril/views/note/exchangesort.h"
#include "tandril/views/note/notelist.h"

namespace {

constexpr int kRows = 10000;

// Random lower-case words of 3 to 10 letters; some come out equal.
WordTable randomTable(unsigned seed) {
  std::mt19937 gen(seed);
  std::uniform_int_distribution<int> length(3, 10), letter(0, 25);
  WordTable table;
  for (int i = 1; i <= kRows; ++i) {
    QString w;
    for (int k = length(gen); k > 0; --k) w += QChar(u'a' + letter(gen));
    table.entries.append({QString::number(i), w, QStringLiteral("뜻 ") + QString::number(i), QString()});
  }
  return table;
}

// Words already in descending order, with runs of equal words.
WordTable descendingTable() {
  WordTable table;
  for (int i = 1; i <= kRows; ++i)
    table.entries.append({QString::number(i), QStringLiteral("w%1").arg(99999 - i / 3, 5, 10, QChar(u'0')),
                          QStringLiteral("뜻"), QString()});
  return table;
}

void sortBench(benchmark::State &state, WordTable table, bool descending) {
  NoteList list;
  list.open(&table, false);
  for (auto _ : state) {
    state.PauseTiming();
    list.restoreAll();
    state.ResumeTiming();
    descending ? list.sortDescending() : list.sortAscending();
    benchmark::DoNotOptimize(list.rows().data());
  }
}

void BM_SortRandomAscending(benchmark::State &state) { sortBench(state, randomTable(1), false); }
void BM_SortRandomDescending(benchmark::State &state) { sortBench(state, randomTable(2), true); }
void BM_SortOppositeOrder(benchmark::State &state) { sortBench(state, descendingTable(), false); }

std::vector<int> ranksOf(const WordTable &table) {
  QList<QString> words;
  for (const WordEntry &e : table.entries) words.append(e.first);
  return rankWords(words, false);
}

// The exchange itself on the ranks: what a straight port of the loop costs.
void BM_ExchangeOnRanksRandom(benchmark::State &state) {
  const std::vector<int> ranks = ranksOf(randomTable(1));
  for (auto _ : state) benchmark::DoNotOptimize(exchangeSortOrderDirect(ranks).data());
}
void BM_ExchangeOnRanksOppositeOrder(benchmark::State &state) {
  const std::vector<int> ranks = ranksOf(descendingTable());
  for (auto _ : state) benchmark::DoNotOptimize(exchangeSortOrderDirect(ranks).data());
}

// The exchange on the words, O(n²) string comparisons.
void BM_ExchangeOnWordsRandom(benchmark::State &state) {
  const WordTable table = randomTable(1);
  for (auto _ : state) {
    QList<QString> words;
    for (const WordEntry &e : table.entries) words.append(e.first);
    for (qsizetype i = 0; i < words.size(); ++i)
      for (qsizetype j = i + 1; j < words.size(); ++j)
        if (words[i] > words[j]) words.swapItemsAt(i, j);
    benchmark::DoNotOptimize(words.data());
  }
}

// A find that reaches the last row: plain words, then every word a pattern.
void findBench(benchmark::State &state, bool patterns) {
  WordTable table = randomTable(3);
  if (patterns)
    for (WordEntry &e : table.entries) e.first = e.first.left(2) + QStringLiteral("*[a-m]?#");
  table.entries.last().first = QStringLiteral("zzzz*");
  NoteList list;
  list.open(&table, false);
  const QString text = QStringLiteral("zzzzlast");
  for (auto _ : state) benchmark::DoNotOptimize(list.FindW(text));
}
void BM_FindPlainWords(benchmark::State &state) { findBench(state, false); }
void BM_FindPatternWords(benchmark::State &state) { findBench(state, true); }

void BM_CardStepLogic(benchmark::State &state) {
  WordTable table = randomTable(4);
  CardRun run;
  run.open(table, OptionValues{}, {});
  for (auto _ : state) {
    if (run.current() == run.count()) run.jump(QStringLiteral("1"));
    run.next();
    benchmark::DoNotOptimize(run.labcard());
  }
}

// A click on "다음" and the whole window rendered again, without media (grab
// paints even where the offscreen platform would skip an unexposed window).
void BM_CardStepWindow(benchmark::State &state) {
  QTemporaryDir dir;
  Settings settings(SettingsPaths::inDocuments(dir.path()));
  Workspace workspace(&settings);
  workspace.table() = randomTable(5);
  settings.values.FontName = QStringLiteral("Arial");
  settings.values.FontSize = 12;
  StudyContext context;
  context.workspace = &workspace;
  context.settings = &settings;
  frmcard window(context);
  window.setAttribute(Qt::WA_DeleteOnClose, false);
  window.show();
  auto *next = window.findChild<QPushButton *>(QStringLiteral("cmdnext"));
  auto *back = window.findChild<QPushButton *>(QStringLiteral("cmdback"));
  bool forward = true;
  for (auto _ : state) {
    (forward ? next : back)->click();
    forward = !forward;
    benchmark::DoNotOptimize(window.grab());
  }
}

}  // namespace

BENCHMARK(BM_SortRandomAscending)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortRandomDescending)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortOppositeOrder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExchangeOnRanksRandom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExchangeOnRanksOppositeOrder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExchangeOnWordsRandom)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_FindPlainWords)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindPatternWords)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CardStepLogic)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CardStepWindow)->Unit(benchmark::kMicrosecond);

