#include <gtest/gtest.h>

#include "tandril/data/settings.h"
#include "tandril/views/cards/cardrun.h"

namespace {

WordTable tableOf(int n) {
  WordTable table;
  for (int i = 1; i <= n; ++i)
    table.entries.append({QString::number(i), QStringLiteral("w") + QString::number(i),
                          QStringLiteral("뜻 ") + QString::number(i), QStringLiteral("/books/")});
  return table;
}

struct CardRunTest : ::testing::Test {
  void open(int n) {
    table = tableOf(n);
    run.speak = [this](const QString &text) { spoken << text; };
    run.getMultimedia = [this](const QString &word, const QString &folder) { looked << word + u'|' + folder; };
    run.open(table, options, {});
  }
  WordTable table;
  OptionValues options;
  CardRun run;
  QStringList spoken, looked;
};

TEST_F(CardRunTest, OpenShowsTheFirstCardAndResetsTheMarks) {
  table = tableOf(3);
  table.marks[1] = MarkRight;
  table.marks[3] = MarkWrong;
  table.marks[4] = MarkWrong;  // beyond the table
  run.open(table, options, {});
  EXPECT_EQ(run.labcard(), QStringLiteral("w1\r\n뜻 1"));
  EXPECT_EQ(run.txtnowslide(), QStringLiteral("1"));
  EXPECT_EQ(run.labnum(), QStringLiteral("/3"));
  EXPECT_EQ(table.marks[1], MarkNone);
  EXPECT_EQ(table.marks[3], MarkNone);
  EXPECT_EQ(table.marks[4], MarkWrong);
}

TEST_F(CardRunTest, PagingStopsAtBothEnds) {
  open(3);
  run.back();
  EXPECT_EQ(run.current(), 1);
  run.next();
  run.next();
  run.next();
  EXPECT_EQ(run.current(), 3);
  EXPECT_EQ(run.labcard(), QStringLiteral("w3\r\n뜻 3"));
  run.back();
  EXPECT_EQ(run.txtnowslide(), QStringLiteral("2"));
  // Every card shown looks up its media; nothing is spoken with the option off.
  EXPECT_EQ(looked, (QStringList{"w1|/books/", "w2|/books/", "w3|/books/", "w2|/books/"}));
  EXPECT_TRUE(spoken.isEmpty());
}

TEST_F(CardRunTest, OneEntryPagesNowhere) {
  open(1);
  const int shown = run.shown();
  run.back();
  run.next();
  EXPECT_EQ(run.shown(), shown);
}

TEST_F(CardRunTest, JumpOnlyToACardThatExists) {
  open(12);
  for (const char *text : {"0", "13", "abc", "", "-2"}) {
    EXPECT_FALSE(run.jump(QString::fromUtf8(text))) << text;
    EXPECT_EQ(run.current(), 1) << text;
  }
  EXPECT_TRUE(run.jump(QStringLiteral("12")));
  EXPECT_EQ(run.labcard(), QStringLiteral("w12\r\n뜻 12"));
  EXPECT_TRUE(run.jump(QStringLiteral(" 7번")));  // the leading number counts
  EXPECT_EQ(run.current(), 7);
}

TEST_F(CardRunTest, SlideIntervalRules) {
  open(3);
  struct Case {
    const char *typed;
    bool running;
    int interval;
    const char *shown;
  };
  // Each step continues from the one before: a start, then a stop.
  const Case steps[] = {
      {"61", true, 0, "0"},  // as the first action: stands still, shows 0
      {"0", false, 0, "0"},  // stop
      {"0", false, 0, "0"},  // 0 does not start
      {"", false, 0, ""},    // nor empty
      {"7", true, 7000, "7"},
      {"7", false, 7000, "7"},
      {"0.5", true, 7000, "7"},  // below 1: the previous interval
      {"x", false, 7000, "x"},
      {"60", true, 60000, "60"},
      {"", false, 60000, ""},
      {"2.5", true, 2500, "2.5"},
  };
  for (const Case &s : steps) {
    run.toggleSlide(QString::fromUtf8(s.typed));
    EXPECT_EQ(run.running(), s.running) << s.typed;
    EXPECT_EQ(run.fieldsLocked(), s.running) << s.typed;
    EXPECT_EQ(run.intervalMs(), s.interval) << s.typed;
    EXPECT_EQ(run.txtslide(), QString::fromUtf8(s.shown)) << s.typed;
    EXPECT_EQ(run.cmdsetslide(), s.running ? CardRun::stopCaption() : CardRun::startCaption()) << s.typed;
  }
}

TEST_F(CardRunTest, ShowRunsToTheEndThenStops) {
  open(2);
  run.toggleSlide(QStringLiteral("5"));
  EXPECT_TRUE(run.tick());
  EXPECT_EQ(run.current(), 2);
  EXPECT_FALSE(run.tick());
  EXPECT_FALSE(run.running());
  EXPECT_EQ(run.cmdsetslide(), CardRun::startCaption());
  EXPECT_EQ(run.current(), 2);
}

TEST_F(CardRunTest, OneEntryWithAndWithoutRepeat) {
  open(1);
  run.toggleSlide(QStringLiteral("1"));
  EXPECT_FALSE(run.tick());
  EXPECT_FALSE(run.running());

  run.setRepeat(true);
  run.toggleSlide(QStringLiteral("1"));
  for (int i = 0; i < 3; ++i) {
    const int shown = run.shown();
    EXPECT_TRUE(run.tick());
    EXPECT_EQ(run.shown(), shown + 1);  // card 1 drawn again
    EXPECT_EQ(run.current(), 1);
  }
  EXPECT_TRUE(run.running());
}

TEST_F(CardRunTest, SpeechReadsTheMeaningWithPauses) {
  options.pronunciation = true;
  open(2);
  run.next();
  EXPECT_EQ(spoken, (QStringList{"뜻 , 1", "뜻 , 2"}));
  EXPECT_EQ(CardRun::speechText(QStringLiteral("a b\tc  d")), QStringLiteral("a , b\tc ,  , d"));
}

TEST_F(CardRunTest, ReverseAndShuffle) {
  options.Reverse = true;
  options.Randomize = true;
  table = tableOf(4);
  // r = 0.99 for every row: each row in turn is exchanged with the last one.
  run.open(table, options, [] { return 0.99; });
  QStringList words;
  for (const TestRow &row : run.cards()) words << row.word;
  EXPECT_EQ(words, (QStringList{"뜻 4", "뜻 1", "뜻 2", "뜻 3"}));
  EXPECT_EQ(run.labcard(), QStringLiteral("뜻 4\r\nw4"));
  EXPECT_EQ(run.cards()[0].number, QStringLiteral("4"));
}

}  // namespace
