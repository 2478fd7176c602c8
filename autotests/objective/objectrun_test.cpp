#include <gtest/gtest.h>

#include <QSignalSpy>

#include <utility>
#include <vector>

#include "tandril/practice/objective/objectrun.h"

namespace {

WordTable makeTable(const std::vector<std::pair<const char *, const char *>> &entries) {
  WordTable t;
  int i = 1;
  for (const auto &[first, second] : entries)
    t.entries.append({QString::number(i++), QString::fromUtf8(first), QString::fromUtf8(second), "/book/"});
  return t;
}

const QString kStatusAtStart = QStringLiteral("정답 : 0개   틀린답 : 0개   정답률 : 0%   남은시간 : 0초   ");

struct Recorder {
  std::vector<std::pair<int, QString>> spoken;
  QStringList looked;
  TestServices services(RandomSource random = timeSeededRandom()) {
    TestServices s;
    s.random = std::move(random);
    s.speakWord = [this](int position, const QString &meaning) { spoken.emplace_back(position, meaning); };
    s.getMultimedia = [this](const TestRow &row) { looked << row.word; };
    return s;
  }
};

int wrongRow(const ObjectRun &run) { return (run.choices().right + 1) % run.choiceCount(); }

TEST(ObjectRun, ImmediateFeedbackAdvancesAndEnds) {
  WordTable table = makeTable({{"apple", "사과"}, {"pear", "배"}});
  Recorder rec;
  TestOptions options;
  options.pronunciation = true;
  ObjectRun run(rec.services());
  QSignalSpy verdicts(&run, &TestRun::verdict);
  run.open(&table, options, {2, true});

  EXPECT_EQ(run.labquestion(), QStringLiteral("Q1 사과"));
  EXPECT_EQ(run.labstatus(), kStatusAtStart + QStringLiteral("0번 건너뜀"));
  EXPECT_TRUE(run.labanswer().isEmpty());
  QStringList offered = {run.caption(0), run.caption(1)};
  offered.sort();
  EXPECT_EQ(offered, QStringList({"apple", "pear"}));

  run.choose(run.choices().right);
  EXPECT_EQ(run.position(), 2);
  EXPECT_EQ(run.rightCount(), 1);
  EXPECT_EQ(run.labanswer(), QStringLiteral("이전 문제 : 사과\r\n"));
  EXPECT_EQ(run.labanswerColor(), TestRun::AnswerColor::Blue);
  EXPECT_EQ(table.marks[1], MarkRight);
  EXPECT_EQ(run.rowColor(0), ObjectRun::RowColor::White);  // the next question starts white
  ASSERT_EQ(verdicts.count(), 1);
  EXPECT_TRUE(verdicts[0][0].toBool());

  run.choose(wrongRow(run));
  EXPECT_TRUE(run.ended());
  EXPECT_EQ(run.endMessage(), QStringLiteral("객관식 테스트가 완료되었습니다."));
  EXPECT_EQ(run.labanswerColor(), TestRun::AnswerColor::Red);
  EXPECT_EQ(table.marks[2], MarkWrong);
  EXPECT_FALSE(run.retestOffered());  // one wrong answer, two choices
  EXPECT_EQ(run.showBeforeText(), QStringLiteral("이전문제 : \r\nQ2 배\r\n\r\n정답 : \r\npear"));

  const std::vector<std::pair<int, QString>> spoken = {{1, QStringLiteral("사과")}, {2, QStringLiteral("배")}};
  EXPECT_EQ(rec.spoken, spoken);
  EXPECT_EQ(rec.looked, QStringList({"apple", "pear"}));

  run.choose(0);  // refused once ended
  EXPECT_EQ(run.wrongCount(), 1);
}

TEST(ObjectRun, WithoutImmediateFeedbackShowsSourcesAndWaits) {
  WordTable table = makeTable({{"apple", "사과"}, {"pear", "배"}, {"plum", "자두"}});
  ObjectRun run(TestServices{});
  run.open(&table, {}, {3, false});
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(run.caption(k).endsWith("\r\n")) << k;

  const int right = run.choices().right;
  const int wrong = wrongRow(run);
  run.choose(wrong);
  EXPECT_TRUE(run.awaitingContinue());
  EXPECT_EQ(run.position(), 1);
  EXPECT_EQ(run.rowColor(wrong), ObjectRun::RowColor::LightRed);
  EXPECT_EQ(run.rowColor(right), ObjectRun::RowColor::LightBlue);
  EXPECT_EQ(run.caption(right), QStringLiteral("apple\r\n(사과)"));
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(run.caption(k), run.choices().rows[k].text + "\r\n(" + run.choices().rows[k].source + ")");
  EXPECT_EQ(run.labanswer(), QStringLiteral("정답(틀렸음) : apple"));
  EXPECT_EQ(run.wrongCount(), 1);

  // Any row goes on, and counts nothing.
  run.choose(right);
  EXPECT_FALSE(run.awaitingContinue());
  EXPECT_EQ(run.position(), 2);
  EXPECT_EQ(run.wrongCount(), 1);
  EXPECT_EQ(run.rightCount(), 0);
  EXPECT_EQ(run.rowColor(right), ObjectRun::RowColor::White);
  EXPECT_EQ(run.caption(run.choices().right), QStringLiteral("pear\r\n"));

  // The verdict stays under the previous question; the rate counts the answer on screen.
  run.choose(run.choices().right);
  EXPECT_EQ(run.labanswer(), QStringLiteral("이전 문제 : 사과\r\n정답(맞았음) : pear"));
  EXPECT_TRUE(run.labstatus().contains(QStringLiteral("정답률 : 50%")));
  EXPECT_TRUE(run.typeKey("1"));  // a digit only continues while waiting
  EXPECT_EQ(run.position(), 3);
  EXPECT_EQ(run.rightCount(), 1);

  // The last answer waits too; going on ends the test.
  run.choose(run.choices().right);
  EXPECT_FALSE(run.ended());
  run.choose(0);
  EXPECT_TRUE(run.ended());
  EXPECT_EQ(run.endMessage(), QStringLiteral("객관식 테스트가 완료되었습니다."));
  EXPECT_EQ(run.rightCount(), 2);
}

// While a verdict waits, a tick of the clock shows the same rate as the verdict.
TEST(ObjectRun, ATickWhileAVerdictWaitsKeepsItsRate) {
  WordTable table = makeTable({{"apple", "사과"}, {"pear", "배"}, {"plum", "자두"}});
  TestOptions options;
  options.useTimeLimit = true;
  options.timeLimit = 100;
  ObjectRun run(TestServices{});
  run.open(&table, options, {3, false});
  run.choose(run.choices().right);
  ASSERT_TRUE(run.awaitingContinue());
  EXPECT_TRUE(run.labstatus().contains(QStringLiteral("정답률 : 100%"))) << run.labstatus().toStdString();
  run.tick();
  EXPECT_TRUE(run.labstatus().contains(QStringLiteral("정답률 : 100%"))) << run.labstatus().toStdString();
  run.choose(0);  // goes on to question 2
  run.choose(wrongRow(run));
  run.tick();
  EXPECT_TRUE(run.labstatus().contains(QStringLiteral("정답률 : 50%"))) << run.labstatus().toStdString();
  run.choose(0);
  run.tick();  // question 3 asked: two answers so far
  EXPECT_TRUE(run.labstatus().contains(QStringLiteral("정답률 : 50%"))) << run.labstatus().toStdString();
}

TEST(ObjectRun, DigitKeysAnswerOnlyWithinTheChoices) {
  std::vector<std::pair<const char *, const char *>> entries;
  for (const char *w : {"a", "b", "c", "d", "e", "f", "g", "h", "i"}) entries.emplace_back(w, w);
  WordTable table = makeTable(entries);
  ObjectRun run(TestServices{});
  run.open(&table, {}, {8, true});
  for (const char *key : {"0", "9", "a", "", "12", "/"}) EXPECT_FALSE(run.typeKey(key)) << key;
  EXPECT_EQ(run.position(), 1);
  EXPECT_TRUE(run.typeKey("3"));
  EXPECT_EQ(run.position(), 2);
  EXPECT_EQ(run.clickedPosition(), 2);
  EXPECT_EQ(run.rightCount() + run.wrongCount(), 1);

  WordTable two = makeTable({{"a", "1"}, {"b", "2"}});
  ObjectRun small(TestServices{});
  small.open(&two, {}, {2, true});
  EXPECT_FALSE(small.typeKey("3"));
  EXPECT_TRUE(small.typeKey("2"));
  EXPECT_EQ(small.position(), 2);
}

TEST(ObjectRun, RetestOnlyFromAsManyWrongAnswersAsChoices) {
  WordTable table = makeTable({{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"e", "5"}});
  ObjectRun run(TestServices{});
  run.open(&table, {}, {4, true});
  run.choose(run.choices().right);
  for (int i = 0; i < 3; ++i) run.choose(wrongRow(run));
  run.choose(run.choices().right);
  ASSERT_TRUE(run.ended());
  EXPECT_EQ(run.wrongCount(), 3);
  EXPECT_FALSE(run.retestOffered());

  ObjectRun again(TestServices{});
  again.open(&table, {}, {4, true});
  for (int i = 0; i < 4; ++i) again.choose(wrongRow(again));
  again.choose(again.choices().right);
  ASSERT_TRUE(again.ended());
  EXPECT_TRUE(again.retestOffered());
  again.wrongAgain();
  EXPECT_EQ(again.testCount(), 4);
  EXPECT_FALSE(again.retestOffered());
  EXPECT_TRUE(again.labanswer().isEmpty());
  EXPECT_EQ(again.labstatus(), kStatusAtStart + QStringLiteral("0번 건너뜀"));
}

TEST(QuestionRun, ExchangesTheLinesAndAlwaysAdvances) {
  for (bool reverse : {false, true}) {
    SCOPED_TRACE(reverse);
    WordTable table = makeTable({{"과일은?", " 사과 /돌/물"}});
    TestOptions options;
    options.reverse = reverse;
    QuestionRun run(TestServices{});
    run.open(&table, options, {5, false});  // the feedback option is overridden
    EXPECT_TRUE(run.immediateFeedback());
    EXPECT_EQ(run.labquestion(), QStringLiteral("Q1 과일은?"));
    EXPECT_EQ(run.labstatus(), kStatusAtStart);
    const int right = run.choices().right;
    EXPECT_EQ(run.caption(right), QStringLiteral(" 사과 "));
    EXPECT_FALSE(run.rowEnabled(3));
    EXPECT_EQ(run.caption(4), objective::noChoiceText());

    run.choose(right);
    EXPECT_TRUE(run.ended());  // a single entry runs one question
    EXPECT_EQ(run.endMessage(), QStringLiteral("지정객관식 테스트가 완료되었습니다."));
    EXPECT_EQ(run.rightCount(), 1);
    EXPECT_EQ(run.savedAnswer(), QStringLiteral(" 사과 "));
    EXPECT_EQ(table.marks[1], MarkRight);
  }
}

TEST(QuestionRun, DigitOfAnEmptyRowIsWrong) {
  WordTable table = makeTable({{"q", "yes/no"}, {"r", "x"}});
  QuestionRun run(TestServices{});
  run.open(&table, {}, {4, true});
  EXPECT_TRUE(run.typeKey("4"));
  EXPECT_EQ(run.wrongCount(), 1);
  EXPECT_EQ(run.position(), 2);
}

}  // namespace
