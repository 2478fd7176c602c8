#include <gtest/gtest.h>

#include <QStringList>

#include <random>

#include "tandril/views/note/exchangesort.h"
#include "tandril/views/note/notelist.h"

namespace {

// The exchange sort as the note viewer describes it, on the rows themselves.
QList<NoteRow> referenceSort(QList<NoteRow> rows, bool descending) {
  for (qsizetype i = 0; i < rows.size(); ++i)
    for (qsizetype j = i + 1; j < rows.size(); ++j) {
      const int c = QString::compare(rows[i].word, rows[j].word, Qt::CaseSensitive);
      if (descending ? c < 0 : c > 0) std::swap(rows[i], rows[j]);
    }
  return rows;
}

WordTable tableOf(const QList<NoteRow> &rows) {
  WordTable table;
  for (qsizetype i = 0; i < rows.size(); ++i) {
    table.entries.append({QString::number(i + 1), rows[i].word, rows[i].meaning, QString()});
    table.marks[static_cast<size_t>(i + 1)] = rows[i].mark;
  }
  return table;
}

void expectSameRows(const QList<NoteRow> &got, const QList<NoteRow> &want, const char *what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (qsizetype k = 0; k < got.size(); ++k) {
    ASSERT_EQ(got[k].word, want[k].word) << what << " at " << k;
    ASSERT_EQ(got[k].meaning, want[k].meaning) << what << " at " << k;
    ASSERT_EQ(got[k].mark, want[k].mark) << what << " at " << k;
  }
}

// Words drawn from a small alphabet, so that many are equal and case matters.
QList<NoteRow> randomRows(std::mt19937 &gen, int n, int alphabet, int maxLength) {
  static const QString letters = QStringLiteral("aAbB가나z");
  std::uniform_int_distribution<int> length(0, maxLength);
  std::uniform_int_distribution<int> letter(0, alphabet - 1);
  std::uniform_int_distribution<int> mark(1, 2);
  QList<NoteRow> rows;
  for (int i = 0; i < n; ++i) {
    QString w;
    for (int k = length(gen); k > 0; --k) w += letters[letter(gen)];
    rows.append({w, QStringLiteral("m%1").arg(i), static_cast<std::uint8_t>(mark(gen))});
  }
  return rows;
}

TEST(NoteSort, EqualsTheExchangeOnManyRandomTablesWithManyEqualWords) {
  std::mt19937 gen(20240607);
  std::uniform_int_distribution<int> size(0, 90);
  for (int round = 0; round < 600; ++round) {
    const int alphabet = 1 + round % 7;
    const QList<NoteRow> rows = randomRows(gen, size(gen), alphabet, 1 + round % 3);
    for (bool descending : {false, true}) {
      WordTable table = tableOf(rows);
      NoteList list;
      list.open(&table, false);  // every mark is 1 or 2 already, so nothing changes
      descending ? list.sortDescending() : list.sortAscending();
      expectSameRows(list.rows(), referenceSort(rows, descending), descending ? "descending" : "ascending");
    }
  }
}

TEST(NoteSort, FastOrderEqualsTheDirectExchangeOnLargeRankTables) {
  std::mt19937 gen(7);
  for (int distinct : {1, 2, 3, 10, 60, 400, 3000}) {
    std::uniform_int_distribution<int> rank(0, distinct - 1);
    std::vector<int> ranks(3000);
    for (int &r : ranks) r = rank(gen);
    EXPECT_EQ(exchangeSortOrder(ranks), exchangeSortOrderDirect(ranks)) << distinct << " distinct keys";
  }
  // Keys that stand in the opposite order already, in runs of equal keys.
  std::vector<int> reversed;
  for (int k = 500; k > 0; --k) reversed.insert(reversed.end(), 1 + k % 4, k);
  EXPECT_EQ(exchangeSortOrder(reversed), exchangeSortOrderDirect(reversed));
}

TEST(NoteSort, TiesComeOutInTheExchangeOrderNotTheirFirstOrder) {
  // "b" at 0 and 1, "a" after them: the pass for row 1 moves the first "b"
  // behind the second one.
  const QList<QString> words = {QStringLiteral("b"), QStringLiteral("b"), QStringLiteral("a")};
  EXPECT_EQ(exchangeSortOrder(rankWords(words, false)), (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(exchangeSortOrder(rankWords(words, true)), (std::vector<int>{0, 1, 2}));
}

TEST(NoteSort, RanksFollowCodeUnitsWithLetterCase) {
  const QList<QString> words = {QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("가"), QStringLiteral("a"),
                                QStringLiteral("B"), QString()};
  EXPECT_EQ(rankWords(words, false), (std::vector<int>{3, 1, 4, 2, 1, 0}));
  EXPECT_EQ(rankWords(words, true), (std::vector<int>{1, 3, 0, 2, 3, 4}));
}

}  // namespace
