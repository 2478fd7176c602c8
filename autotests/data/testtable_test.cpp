#include <gtest/gtest.h>

#include "tandril/data/testtable.h"

namespace {

TEST(TestTable, CopiesAndReverses) {
  WordTable table;
  table.entries = {{"1", "apple", QStringLiteral("사과"), "/b/"}, {"2", "pear", QStringLiteral("배"), "/c/"}};
  const QList<TestRow> plain = makeTestTable(table, false);
  ASSERT_EQ(plain.size(), 2);
  EXPECT_EQ(plain[1].word, QStringLiteral("pear"));
  EXPECT_EQ(plain[1].folder, QStringLiteral("/c/"));
  const QList<TestRow> reversed = makeTestTable(table, true);
  EXPECT_EQ(reversed[0].word, QStringLiteral("사과"));
  EXPECT_EQ(reversed[0].meaning, QStringLiteral("apple"));
  EXPECT_EQ(reversed[0].number, QStringLiteral("1"));
}

TEST(RandomizeWord, OneForwardPassOverTheWholeRange) {
  // Rows a b c d with draws giving j = 4, 1, 4, 2 (1-based): swap(1,4) swap(2,1) swap(3,4) swap(4,2).
  QList<QString> rows = {"a", "b", "c", "d"};
  const double draws[] = {0.99, 0.0, 0.8, 0.3};
  int k = 0;
  randomizeWord(rows, rows.size(), [&] { return draws[k++]; });
  // a b c d -> d b c a -> b d c a -> b d a c -> b c a d
  EXPECT_EQ(rows, QList<QString>({"b", "c", "a", "d"}));
}

}  // namespace
