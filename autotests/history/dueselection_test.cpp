// Choosing what to review today, and an entry's identity.
#include <gtest/gtest.h>

#include "tandril/history/dueselection.h"
#include "tandril/history/entrykey.h"

using namespace history;

namespace {

WordEntry entry(const QString &word, const QString &meaning) { return {QString(), word, meaning, QStringLiteral("/b/")}; }

EntryState scheduled(qint64 dueDay, qint64 firstDay = 1) {
  EntryState s;
  s.reps = 1;
  s.stability = 2;
  s.difficulty = 5;
  s.firstDay = firstDay;
  s.lastDay = firstDay;
  s.dueDay = dueDay;
  return s;
}

}  // namespace

TEST(EntryKey, SpacingAndNormalFormDoNotMatterButCaseDoes) {
  EXPECT_EQ(entryKey(QStringLiteral(" apple "), QStringLiteral("사과")),
            entryKey(QStringLiteral("apple"), QStringLiteral("사과")));
  EXPECT_EQ(entryKey(QStringLiteral("a  b\t c"), QStringLiteral("뜻")), entryKey(QStringLiteral("a b c"), QStringLiteral("뜻")));
  // 가 precomposed and as two jamo.
  EXPECT_EQ(entryKey(QStringLiteral("x"), QString(QChar(0xAC00))),
            entryKey(QStringLiteral("x"), QString(QChar(0x1100)) + QChar(0x1161)));
  EXPECT_NE(entryKey(QStringLiteral("Polish"), QStringLiteral("m")), entryKey(QStringLiteral("polish"), QStringLiteral("m")));
  // Word and meaning never run into each other.
  EXPECT_NE(entryKey(QStringLiteral("ab"), QStringLiteral("c")), entryKey(QStringLiteral("a"), QStringLiteral("bc")));
}

TEST(DueSelection, DueEntriesAndTheDaysQuotaOfNewOnes) {
  const qint64 today = 500;
  EntryStates states;
  states.insert(entryKey("overdue", "m"), scheduled(today - 3));
  states.insert(entryKey("due", "m"), scheduled(today));
  states.insert(entryKey("later", "m"), scheduled(today + 1));
  const QList<WordEntry> entries = {entry("new1", "m"), entry("later", "m"), entry("due", "m"),  entry("new2", "m"),
                                    entry("overdue", "m"), entry("new3", "m"), entry("due", "m")};
  HistoryOptions options;

  struct Case {
    int newPerDay, introducedToday;
    QList<qsizetype> expected;
  };
  const Case cases[] = {
      {20, 0, {0, 2, 3, 4, 5}},  // the repeated "due" is chosen once, at its first place
      {2, 0, {0, 2, 3, 4}},      // new ones in table order up to the quota
      {2, 1, {0, 2, 4}},         // one new entry was already started today
      {2, 5, {2, 4}},
      {0, 0, {2, 4}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.newPerDay * 100 + c.introducedToday);
    options.newPerDay = c.newPerDay;
    EXPECT_EQ(selectDue(entries, states, today, options, c.introducedToday), c.expected);
  }
}

TEST(DueSelection, CountsPerBookAndNewStartedToday) {
  const qint64 today = 500;
  EntryStates states;
  states.insert(entryKey("a", "1"), scheduled(today, today));
  states.insert(entryKey("b", "2"), scheduled(today + 4, today));
  states.insert(entryKey("c", "3"), scheduled(today - 1, today - 9));
  EXPECT_EQ(newIntroducedOn(states, today), 2);
  const DueCount count = countDue({entry("a", "1"), entry("b", "2"), entry("c", "3"), entry("d", "4")}, states, today);
  EXPECT_EQ(count.due, 2);
  EXPECT_EQ(count.fresh, 1);
}

TEST(DueSelection, NarrowedTableIsRenumbered) {
  WordTable table;
  for (int i = 1; i <= 4; ++i) table.entries << WordEntry{QString::number(i), QStringLiteral("w%1").arg(i), "m", "/"};
  const WordTable narrow = narrowedTable(table, {1, 3});
  ASSERT_EQ(narrow.count(), 2);
  EXPECT_EQ(narrow.entries[0].first, "w2");
  EXPECT_EQ(narrow.entries[0].number, "1");
  EXPECT_EQ(narrow.entries[1].first, "w4");
  EXPECT_EQ(narrow.entries[1].number, "2");
}
