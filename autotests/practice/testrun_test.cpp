// The mechanics shared by the tests, driven through the subjective test,
// whose answer check is the simplest: an answer is right when it equals the word.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "autotests/practice/runfixture.h"
#include "tandril/practice/subjectrun.h"

using namespace runfixture;

namespace {

const QString kRightLead = QStringLiteral("정답(맞았음) : ");
const QString kWrongLead = QStringLiteral("정답(틀렸음) : ");

QString status(int right, int wrong, const QString &rate, int remaining) {
  return QStringLiteral("정답 : %1개   틀린답 : %2개   정답률 : %3%   남은시간 : %4초   ")
      .arg(right)
      .arg(wrong)
      .arg(rate)
      .arg(remaining);
}

struct Harness {
  WordTable words;
  TestOptions options;
  QList<std::pair<QString, QString>> clips;
  QList<QString> media;
  QList<std::pair<int, QString>> spoken;
  Sequence random;
  SubjectRun run{services()};

  explicit Harness(WordTable table, TestOptions o = {}) : words(std::move(table)), options(o) {}

  TestServices services() {
    TestServices s;
    s.random = random.source();
    s.clipEntry = [this](const QString &w, const QString &m) { clips.append({w, m}); };
    s.getMultimedia = [this](const TestRow &r) { media.append(r.word); };
    s.speakWord = [this](int p, const QString &m) { spoken.append({p, m}); };
    return s;
  }
  SubjectRun &open() {
    run.open(&words, options);
    return run;
  }
  // Answers the question on screen right or wrong.
  void answer(bool right) { run.ConfirmQuestion(right ? run.row(run.position()).word : QStringLiteral("#wrong#")); }
};

struct RateCase {
  int answers, right;
  const char *rate;
};

class Rate : public ::testing::TestWithParam<RateCase> {};

TEST_P(Rate, IsRoundedDownInDoublePrecision) {
  const RateCase c = GetParam();
  Harness r(numbered(c.answers + 1));
  r.open();
  for (int i = 0; i < c.answers; ++i) r.answer(i < c.right);
  EXPECT_EQ(r.run.labstatus(), status(c.right, c.answers - c.right, QString::fromLatin1(c.rate), 0));
  EXPECT_EQ(r.run.labcount(), QStringLiteral("%1/%2").arg(c.answers + 1).arg(c.answers + 1));
}

INSTANTIATE_TEST_SUITE_P(Cases, Rate,
                         ::testing::Values(RateCase{3, 2, "66"}, RateCase{50, 29, "57"}, RateCase{1, 1, "100"},
                                           RateCase{7, 0, "0"}));

TEST(TestRun, FirstQuestionShowsZeroRateAndTheCounter) {
  Harness r(table({{"apple", QStringLiteral("사과")}, {"pear", QStringLiteral("배")}}));
  r.open();
  EXPECT_EQ(r.run.labquestion(), QStringLiteral("Q1 사과"));
  EXPECT_EQ(r.run.labstatus(), status(0, 0, "0", 0));
  EXPECT_EQ(r.run.labcount(), "1/2");
  EXPECT_TRUE(r.run.labanswer().isEmpty());
  EXPECT_EQ(r.media, QList<QString>{"apple"});
  EXPECT_TRUE(r.spoken.isEmpty()) << "the pronunciation option is off";
}

TEST(TestRun, AnswerShowsTheNextQuestionTheVerdictAndTheMarks) {
  Harness r(table({{"apple", QStringLiteral("사과")}, {"pear", QStringLiteral("배")}, {"plum", QStringLiteral("자두")}}));
  r.words.marks[1] = r.words.marks[2] = r.words.marks[3] = MarkWrong;
  r.options.pronunciation = true;
  QSignalSpy verdicts(&r.run, &TestRun::verdict);
  r.open();
  EXPECT_EQ(r.words.marks[1], MarkNone) << "opening a test clears the marks";

  r.run.ConfirmQuestion(QStringLiteral("apple"));
  EXPECT_EQ(r.run.labquestion(), QStringLiteral("Q2 배"));
  EXPECT_EQ(r.run.labanswer(), QStringLiteral("이전 문제 : 사과\r\n") + kRightLead + "apple");
  EXPECT_EQ(r.run.labanswerColor(), TestRun::AnswerColor::Blue);
  EXPECT_EQ(r.run.rowResult(1), MarkRight);
  EXPECT_EQ(r.words.marks[1], MarkRight);

  r.run.ConfirmQuestion(QStringLiteral("peach"));
  EXPECT_EQ(r.run.labanswer(), QStringLiteral("이전 문제 : 배\r\n") + kWrongLead + "pear");
  EXPECT_EQ(r.run.labanswerColor(), TestRun::AnswerColor::Red);
  EXPECT_EQ(r.run.rowResult(2), MarkWrong);
  EXPECT_EQ(r.words.marks[2], MarkWrong);
  EXPECT_EQ(r.words.marks[3], MarkNone);

  ASSERT_EQ(verdicts.size(), 2);
  EXPECT_TRUE(verdicts[0][0].toBool());
  EXPECT_FALSE(verdicts[1][0].toBool());
  // Spoken and looked up once per question shown, before the answer is judged.
  const QList<std::pair<int, QString>> spoken{{1, QStringLiteral("사과")}, {2, QStringLiteral("배")}, {3, QStringLiteral("자두")}};
  EXPECT_EQ(r.spoken, spoken);
  EXPECT_EQ(r.media, (QList<QString>{"apple", "pear", "plum"}));
}

TEST(TestRun, LastAnswerEndsWithTheCompletionMessage) {
  Harness r(numbered(2));
  r.options.useTimeLimit = true;
  r.options.timeLimit = 60;
  QSignalSpy timer(&r.run, &TestRunBase::timerRunningChanged);
  r.open();
  EXPECT_TRUE(r.run.timerRunning());
  r.answer(true);
  r.answer(false);
  EXPECT_TRUE(r.run.ended());
  EXPECT_FALSE(r.run.timerRunning());
  EXPECT_EQ(r.run.endMessage(), QStringLiteral("주관식 테스트가 완료되었습니다."));
  EXPECT_EQ(r.run.labanswer(), QStringLiteral("이전 문제 : m2\r\n") + kWrongLead + "w2");
  ASSERT_EQ(timer.size(), 2);
  EXPECT_FALSE(timer[1][0].toBool());

  // The end panel covers the window; a late answer changes nothing.
  r.run.ConfirmQuestion("w1");
  r.run.PassQuestion();
  EXPECT_EQ(r.run.rightCount(), 1);
  EXPECT_EQ(r.run.position(), 3);
}

TEST(TestRun, OpeningAgainAfterTheEndStartsAfresh) {
  Harness r(numbered(1));
  r.open();
  r.answer(true);
  ASSERT_TRUE(r.run.ended());
  r.open();
  EXPECT_FALSE(r.run.ended());
  EXPECT_TRUE(r.run.endMessage().isEmpty());
  EXPECT_TRUE(r.run.asking());
  EXPECT_EQ(r.run.rightCount(), 0);
}

TEST(TestRun, PassingTheOnlyQuestionShowsItAgain) {
  Harness r(numbered(1));
  r.open();
  const QString before = r.run.labstatus();
  r.run.PassQuestion();
  EXPECT_EQ(r.run.labquestion(), "Q1 m1");
  EXPECT_EQ(r.run.passCount(), 1);
  EXPECT_EQ(r.run.position(), 1);
  EXPECT_EQ(r.run.labstatus(), before);
  EXPECT_EQ(r.media.size(), 2);
}

TEST(TestRun, PassedQuestionComesBackLast) {
  Harness r(numbered(3));
  r.open();
  r.run.PassQuestion();
  EXPECT_EQ(r.run.labquestion(), "Q1 m2");
  r.answer(true);
  EXPECT_EQ(r.run.labquestion(), "Q2 m3");
  r.answer(true);
  EXPECT_EQ(r.run.labquestion(), "Q3 m1");
  EXPECT_EQ(r.run.testCount(), 3);
  r.answer(true);
  EXPECT_EQ(r.run.labstatus(), status(3, 0, "100", 0)) << "passes are not answers";
}

TEST(TestRun, TimeLimitCountsDownAndEnds) {
  Harness r(numbered(5));
  r.options.useTimeLimit = true;
  r.options.timeLimit = 60;
  r.open();
  EXPECT_EQ(r.run.labstatus(), status(0, 0, "0", 0)) << "nothing shown before the first tick";
  r.run.tick();
  EXPECT_EQ(r.run.labstatus(), status(0, 0, "0", 60));
  for (int i = 2; i <= 60; ++i) r.run.tick();
  EXPECT_EQ(r.run.labstatus(), status(0, 0, "0", 1));
  EXPECT_FALSE(r.run.ended());
  r.run.tick();
  EXPECT_EQ(r.run.labstatus(), status(0, 0, "0", 0));
  EXPECT_TRUE(r.run.ended());
  EXPECT_FALSE(r.run.timerRunning());
  EXPECT_EQ(r.run.endMessage(), QStringLiteral("허용시간을 초과하였습니다."));
}

TEST(TestRun, WithoutTheTimerTheRemainingTimeStaysZero) {
  Harness r(numbered(3));
  r.options.timeLimit = 60;
  r.open();
  EXPECT_FALSE(r.run.timerRunning());
  for (int i = 0; i < 100; ++i) r.run.tick();
  r.answer(true);
  EXPECT_EQ(r.run.labstatus(), status(1, 0, "100", 0));
  EXPECT_FALSE(r.run.ended());
}

TEST(TestRun, RetestAfterNoWrongAnswerEndsAtOnce) {
  Harness r(numbered(2));
  r.open();
  r.answer(true);
  r.answer(true);
  r.run.wrongAgain();
  EXPECT_EQ(r.run.testCount(), 0);
  EXPECT_TRUE(r.run.ended());
  EXPECT_EQ(r.run.endMessage(), QStringLiteral("주관식 테스트가 완료되었습니다."));
}

TEST(TestRun, RetestTakesOnlyTheWrongRowsAndStartsAfresh) {
  Harness r(numbered(4));
  r.options.useTimeLimit = true;
  r.options.timeLimit = 2;
  r.open();
  r.answer(false);  // w1
  r.answer(true);   // w2
  r.run.PassQuestion();
  r.run.tick();
  r.run.tick();
  r.run.tick();
  ASSERT_TRUE(r.run.ended()) << "w3 and w4 were never answered";

  r.run.wrongAgain();
  EXPECT_EQ(r.run.retestCount(), 1);
  EXPECT_EQ(r.run.testCount(), 1);
  EXPECT_EQ(r.run.row(1).word, "w1");
  EXPECT_EQ(r.run.rowResult(1), MarkWrong);
  EXPECT_FALSE(r.run.ended());
  EXPECT_TRUE(r.run.timerRunning());
  EXPECT_EQ(r.run.elapsedSeconds(), 0);
  EXPECT_EQ(r.run.passCount(), 0);
  EXPECT_EQ(r.run.labquestion(), "Q1 m1");
  EXPECT_EQ(r.run.labstatus(), status(0, 0, "0", 0));
  EXPECT_EQ(r.words.marks[1], MarkWrong) << "marks wait until the entry is answered again";
  EXPECT_EQ(r.words.marks[3], MarkNone);

  r.answer(true);
  EXPECT_EQ(r.words.marks[1], MarkRight);
  EXPECT_TRUE(r.run.ended());
}

TEST(TestRun, UnansweredRetestRowIsRetestedAgain) {
  Harness r(numbered(2));
  r.open();
  r.answer(false);
  r.answer(false);
  r.run.wrongAgain();
  r.answer(true);  // one of the two; the other stays unanswered
  r.run.wrongAgain();
  EXPECT_EQ(r.run.testCount(), 1);
}

TEST(TestRun, ReverseAsksTheWordsAndExpectsTheMeanings) {
  Harness r(table({{"apple", QStringLiteral("사과")}}));
  r.options.reverse = true;
  r.open();
  EXPECT_EQ(r.run.labquestion(), "Q1 apple");
  r.run.ConfirmQuestion(QStringLiteral("사과"));
  EXPECT_EQ(r.run.rightCount(), 1);
  EXPECT_EQ(r.run.labanswer(), QStringLiteral("이전 문제 : apple\r\n") + kRightLead + QStringLiteral("사과"));
}

TEST(TestRun, ClipTakesTheQuestionOnScreen) {
  Harness r(table({{"apple", QStringLiteral("사과")}, {"pear", QStringLiteral("배")}}));
  r.open();
  r.run.clip();
  r.answer(true);
  r.run.clip();
  r.answer(true);
  r.run.clip();  // ended: no question on screen
  const QList<std::pair<QString, QString>> clips{{"apple", QStringLiteral("사과")}, {"pear", QStringLiteral("배")}};
  EXPECT_EQ(r.clips, clips);
}

TEST(TestRun, LeavingForTheNoteViewerKeepsTheMainWindowHidden) {
  Harness r(numbered(1));
  r.open();
  EXPECT_TRUE(r.run.showsMainWindowOnClose());
  r.run.leaveForNoteViewer();
  EXPECT_FALSE(r.run.showsMainWindowOnClose());
  r.run.clearLeaving();
  EXPECT_TRUE(r.run.showsMainWindowOnClose());
}

TEST(TestRun, MainWindowButtonAsksOnlyAfterWrongAnswers) {
  Harness r(numbered(2));
  r.open();
  r.answer(true);
  EXPECT_FALSE(r.run.asksBeforeMainWindow());
  r.answer(false);
  EXPECT_TRUE(r.run.asksBeforeMainWindow());
}

// The shuffle: for every row in one forward pass, an exchange with a row drawn
// from the whole range. Worked by hand for four rows and the draws
// 0.9, 0.0, 0.5, 0.3: (1 4) gives DBCA, (2 1) BDCA, (3 3) BDCA, (4 2) BACD.
TEST(Shuffle, ReproducesTheSinglePass) {
  Harness r(table({{"A", "a"}, {"B", "b"}, {"C", "c"}, {"D", "d"}}));
  r.random.values = {0.9, 0.0, 0.5, 0.3};
  r.options.randomize = true;
  r.open();
  QStringList order;
  for (int i = 1; i <= 4; ++i) order << r.run.row(i).word;
  EXPECT_EQ(order, QStringList({"B", "A", "C", "D"}));
  EXPECT_EQ(r.random.draws, 4) << "one draw per row, nothing else drawn";
  EXPECT_EQ(r.run.labquestion(), "Q1 b");
}

TEST(Shuffle, HandlesDrawsNearOneAndAPartialRange) {
  QList<TestRow> rows;
  for (const char *w : {"A", "B", "C", "D", "E"}) rows.append({w, w, w, {}});
  Sequence seq{{0.9999999999, 0.0}};
  randomizeWord(rows, 2, seq.source());  // only the first two rows are in play
  QStringList order;
  for (const TestRow &row : rows) order << row.word;
  EXPECT_EQ(order, QStringList({"A", "B", "C", "D", "E"})) << "(1 2) then (2 1)";
  EXPECT_EQ(seq.draws, 2);
}

TEST(Shuffle, RetestAlwaysShuffles) {
  Harness r(numbered(3));
  r.open();
  r.answer(false);
  r.answer(false);
  r.answer(true);
  r.random.values = {0.9, 0.9};  // (1 2), (2 2)
  r.random.draws = 0;
  r.run.wrongAgain();
  EXPECT_EQ(r.run.row(1).word, "w2");
  EXPECT_EQ(r.run.row(2).word, "w1");
}

}  // namespace
