// Building the choices of one question, over a full test table.
#include <benchmark/benchmark.h>

#include "tandril/practice/objective/choices.h"

namespace {

constexpr int kRows = 10000;

QList<TestRow> fullTable(int distinctEvery) {
  QList<TestRow> rows;
  rows.reserve(kRows);
  for (int i = 0; i < kRows; ++i) {
    const int word = distinctEvery > 0 ? i / distinctEvery : 0;
    rows.append({QString::number(i + 1), QStringLiteral("단어 %1 word").arg(word), QStringLiteral("뜻 %1").arg(i),
                 QStringLiteral("/home/learner/단어장/")});
  }
  return rows;
}

// Eight choices for a question of a 10000-row table of different words.
void BM_ObjectiveChoices(benchmark::State &state) {
  const QList<TestRow> rows = fullTable(1);
  const RandomSource random = timeSeededRandom();
  qsizetype q = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(objective::buildObjectiveChoices(rows, kRows, q, 8, random));
    q = (q + 7919) % kRows;
  }
}
BENCHMARK(BM_ObjectiveChoices);

// The worst case of the bounded draw: all but one row share the question's word.
void BM_ObjectiveChoicesOneOtherWord(benchmark::State &state) {
  QList<TestRow> rows = fullTable(0);
  rows[kRows - 1].word = QStringLiteral("다른 단어");
  const RandomSource random = timeSeededRandom();
  for (auto _ : state) benchmark::DoNotOptimize(objective::buildObjectiveChoices(rows, kRows, 0, 8, random));
}
BENCHMARK(BM_ObjectiveChoicesOneOtherWord);

// No row has another word: seven "보기 없음" rows.
void BM_ObjectiveChoicesNoOtherWord(benchmark::State &state) {
  const QList<TestRow> rows = fullTable(0);
  const RandomSource random = timeSeededRandom();
  for (auto _ : state) benchmark::DoNotOptimize(objective::buildObjectiveChoices(rows, kRows, 0, 8, random));
}
BENCHMARK(BM_ObjectiveChoicesNoOtherWord);

// A designated choice list of eight parts.
void BM_DesignatedChoices(benchmark::State &state) {
  const QString list = QStringLiteral("사과/배/감/귤/포도/자두/복숭아/딸기/수박");
  const RandomSource random = timeSeededRandom();
  for (auto _ : state) benchmark::DoNotOptimize(objective::buildDesignatedChoices(list, 8, random));
}
BENCHMARK(BM_DesignatedChoices);

}  // namespace


