#pragma once
// Small builders shared by the test-run tests.

#include <QList>
#include <QString>

#include <initializer_list>
#include <utility>

#include "tandril/data/testtable.h"
#include "tandril/data/wordtable.h"

namespace runfixture {

// A word table of (first line, second line) pairs, numbered from 1.
inline WordTable table(std::initializer_list<std::pair<QString, QString>> pairs) {
  WordTable t;
  int n = 0;
  for (const auto &p : pairs) t.entries.append({QString::number(++n), p.first, p.second, QStringLiteral("/books/")});
  return t;
}

// n entries "w1".."wn" with meanings "m1".."mn".
inline WordTable numbered(int n) {
  WordTable t;
  for (int i = 1; i <= n; ++i)
    t.entries.append({QString::number(i), QStringLiteral("w%1").arg(i), QStringLiteral("m%1").arg(i), QStringLiteral("/books/")});
  return t;
}

// Returns the given values in turn, then 0; counts the draws.
struct Sequence {
  QList<double> values;
  int draws = 0;
  RandomSource source() {
    return [this] { return draws < values.size() ? values[draws++] : (++draws, 0.0); };
  }
};

}  // namespace runfixture
