#include <gtest/gtest.h>

#include "tandril/views/note/notelist.h"

namespace {

WordTable tableOf(int n, const QString &word = QStringLiteral("w")) {
  WordTable table;
  for (int i = 1; i <= n; ++i)
    table.entries.append({QString::number(i), word + QString::number(i), QStringLiteral("뜻") + QString::number(i),
                          QStringLiteral("/books/")});
  return table;
}

QStringList pageWords(const NoteList &list) {
  QStringList words;
  for (int k = 0; k < NoteList::kPage; ++k) words << list.line(k).word;
  return words;
}

TEST(NoteList, AShortListIsOnePageWithBlankRows) {
  WordTable table = tableOf(5);
  NoteList list;
  list.open(&table, false);
  EXPECT_EQ(list.maximum(), 0);
  EXPECT_EQ(pageWords(list), (QStringList{"w1", "w2", "w3", "w4", "w5", "", "", ""}));
  EXPECT_EQ(list.line(7).number, QStringLiteral("8"));
  EXPECT_TRUE(list.line(6).meaning.isEmpty());
  list.forward();
  EXPECT_EQ(list.offset(), 0);
}

TEST(NoteList, PagingSettlesOnEitherEnd) {
  WordTable table = tableOf(20);
  NoteList list;
  list.open(&table, false);
  EXPECT_EQ(list.maximum(), 12);
  list.ShowVal(12);
  EXPECT_EQ(list.line(0).number, QStringLiteral("13"));
  EXPECT_EQ(list.line(7).word, QStringLiteral("w20"));
  list.forward();
  EXPECT_EQ(list.offset(), 12);
  list.backward();
  EXPECT_EQ(list.offset(), 4);
  list.backward();
  EXPECT_EQ(list.offset(), 0);
  list.wheel(1);  // up at the top: nothing
  EXPECT_EQ(list.offset(), 0);
  list.wheel(-1);
  EXPECT_EQ(list.offset(), 1);
  list.ShowVal(12);
  list.wheel(-1);  // down at the end: nothing
  EXPECT_EQ(list.offset(), 12);
}

TEST(NoteList, OpeningCountsEveryEntryNotAnsweredRightAsWrong) {
  WordTable table = tableOf(4);
  table.marks[2] = MarkRight;
  table.marks[3] = MarkWrong;
  table.marks[5] = MarkNone;  // beyond the table: left alone
  NoteList list;
  list.open(&table, false);
  EXPECT_EQ(table.marks[1], MarkWrong);
  EXPECT_EQ(table.marks[2], MarkRight);
  EXPECT_EQ(table.marks[4], MarkWrong);
  EXPECT_EQ(table.marks[5], MarkNone);
  EXPECT_EQ(list.line(0).mark, MarkWrong);
  EXPECT_EQ(list.line(1).mark, MarkRight);

  list.rightOnly();
  EXPECT_EQ(list.count(), 1);
  EXPECT_EQ(list.line(0).word, QStringLiteral("w2"));
  list.wrongOnly();  // the untested entries along with the wrong one
  EXPECT_EQ(pageWords(list).mid(0, 4), (QStringList{"w1", "w3", "w4", ""}));
  list.restoreAll();
  EXPECT_EQ(list.count(), 4);
}

TEST(NoteList, AFreshlyOpenedBookIsAllWrongAndRightOnlyIsEmpty) {
  WordTable table = tableOf(3);
  NoteList list;
  list.open(&table, false);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(list.line(k).mark, MarkWrong);
  list.rightOnly();
  EXPECT_EQ(list.count(), 0);
  EXPECT_EQ(pageWords(list), QStringList(8, QString()));
}

TEST(NoteList, ReverseOptionAndExchangeTwice) {
  WordTable table = tableOf(3);
  NoteList list;
  list.open(&table, true);
  EXPECT_EQ(list.line(0).word, QStringLiteral("뜻1"));
  EXPECT_EQ(list.line(0).meaning, QStringLiteral("w1"));
  list.reverseTexts();
  EXPECT_EQ(list.line(0).word, QStringLiteral("w1"));
  list.reverseTexts();
  EXPECT_EQ(list.line(0).word, QStringLiteral("뜻1"));
  EXPECT_EQ(list.line(2).meaning, QStringLiteral("w3"));
  // Filters take the texts as the option gives them, not as exchanged.
  list.reverseTexts();
  list.wrongOnly();
  EXPECT_EQ(list.line(0).word, QStringLiteral("뜻1"));
}

TEST(NoteList, FindPutsTheRowLastOnThePage) {
  WordTable table = tableOf(40);
  table.entries[29].first = QStringLiteral("Target");
  table.entries[34].first = QStringLiteral("pre*");
  NoteList list;
  list.open(&table, false);
  list.ShowVal(5);
  EXPECT_TRUE(list.FindW(QStringLiteral("Target")));
  EXPECT_EQ(list.line(0).number, QStringLiteral("23"));
  EXPECT_EQ(list.line(7).word, QStringLiteral("Target"));

  EXPECT_FALSE(list.FindW(QStringLiteral("target")));  // letter case differs
  EXPECT_EQ(list.offset(), 22);

  EXPECT_TRUE(list.FindW(QStringLiteral("prefix and more")));
  EXPECT_EQ(list.line(7).word, QStringLiteral("pre*"));

  EXPECT_TRUE(list.FindW(QStringLiteral("w3")));  // among the first eight
  EXPECT_EQ(list.offset(), 0);
  EXPECT_TRUE(list.FindW(QStringLiteral("w8")));
  EXPECT_EQ(list.offset(), 0);
  EXPECT_TRUE(list.FindW(QStringLiteral("w9")));
  EXPECT_EQ(list.offset(), 1);
}

TEST(NoteList, SortKeepsMarksWithTheirRows) {
  WordTable table = tableOf(3);
  table.entries[0].first = QStringLiteral("b");
  table.entries[1].first = QStringLiteral("c");
  table.entries[2].first = QStringLiteral("a");
  table.marks[2] = MarkRight;
  NoteList list;
  list.open(&table, false);
  list.sortAscending();
  EXPECT_EQ(pageWords(list).mid(0, 3), (QStringList{"a", "b", "c"}));
  EXPECT_EQ(list.line(2).mark, MarkRight);
  EXPECT_EQ(list.line(2).meaning, QStringLiteral("뜻2"));
  list.ShowVal(3);
  list.sortDescending();
  EXPECT_EQ(list.offset(), 0);
  EXPECT_EQ(pageWords(list).mid(0, 3), (QStringList{"c", "b", "a"}));
  EXPECT_EQ(list.line(0).mark, MarkRight);
}

TEST(NoteList, DictionaryAddress) {
  const QString base = QStringLiteral("https://dict.example/search?query=");
  EXPECT_EQ(NoteList::dictionaryAddress(base, QString()), base);
  EXPECT_EQ(NoteList::dictionaryAddress(base, QStringLiteral("apple")), base + QStringLiteral("apple"));
  EXPECT_EQ(NoteList::dictionaryAddress(base, QStringLiteral("rock & roll")), base + QStringLiteral("rock%20%26%20roll"));
  EXPECT_EQ(NoteList::dictionaryAddress(base, QStringLiteral("사과")), base + QStringLiteral("%EC%82%AC%EA%B3%BC"));
}

}  // namespace
