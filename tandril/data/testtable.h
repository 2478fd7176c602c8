#pragma once
// A study window's own copy of the word table, and the shuffle all study
// windows share.

#include <QList>
#include <QString>

#include <functional>

#include "tandril/data/wordtable.h"

// Doubles uniformly in [0, 1). Tests pass their own sequence.
using RandomSource = std::function<double()>;

// A generator seeded from the time of day.
RandomSource timeSeededRandom();

struct TestRow {
  QString number;   // entry number in the word table, for the entry marks
  QString word;     // the entry's first line, or its second when reversed
  QString meaning;  // the entry's second line, or its first when reversed
  QString folder;   // source folder, for the media lookup
};

// Rows of the table in order, word and meaning exchanged when reverse is on.
QList<TestRow> makeTestTable(const WordTable &table, bool reverse);

// For every row i in one forward pass, exchanges it with a row drawn from the
// whole range (not a Fisher-Yates shuffle).
template <typename Row>
void randomizeWord(QList<Row> &rows, qsizetype count, const RandomSource &random) {
  for (qsizetype i = 0; i < count; ++i) {
    const double r = random();
    qsizetype j = static_cast<qsizetype>(static_cast<double>(count) * r);
    if (j >= count) j = count - 1;  // guards a source that returns 1.0
    if (j < 0) j = 0;
    if (j != i) rows.swapItemsAt(i, j);
  }
}
