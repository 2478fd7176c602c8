// What every study run tells the learning history: one record per judged
// answer, pass, give-up and card shown, with the entry's own lines, its book
// and the time from the question to the answer.

#include <gtest/gtest.h>

#include <QList>

#include "autotests/practice/runfixture.h"
#include "tandril/data/settings.h"
#include "tandril/practice/objective/objectrun.h"
#include "tandril/practice/subjectrun.h"
#include "tandril/practice/synonymrun.h"
#include "tandril/views/cards/cardrun.h"

using history::Outcome;
using history::StudyMode;

namespace {

struct Kept : history::AnswerRecorder {
  QList<history::Answer> answers;
  void record(const history::Answer &answer) override { answers.append(answer); }
};

// Two books: "a.ots" holds the first two entries, "b.ots" the third.
WordTable twoBooks(std::initializer_list<std::pair<QString, QString>> pairs) {
  WordTable t = runfixture::table(pairs);
  t.noteBook(0, QStringLiteral("/books/a.ots"));
  t.noteBook(2, QStringLiteral("/books/b.ots"));
  return t;
}

struct Study {
  Kept kept;
  qint64 now = 1000;  // the steady clock, in milliseconds
  TestServices services() {
    TestServices s;
    s.random = [] { return 0.0; };
    s.recorder = &kept;
    s.steadyMs = [this] { return now; };
    return s;
  }
};

TEST(Recording, SubjectiveAnswersAndPassesCarryTheEntryItsBookAndTheAnswerTime) {
  for (const bool reverse : {false, true}) {
    SCOPED_TRACE(reverse);
    Study study;
    WordTable table = twoBooks({{"apple", "사과"}, {"pear", "배"}, {"plum", "자두"}});
    TestOptions options;
    options.reverse = reverse;
    SubjectRun run(study.services());
    run.open(&table, options);

    study.now += 2500;
    run.ConfirmQuestion(reverse ? QStringLiteral("사과") : QStringLiteral("apple"));  // right
    study.now += 700;
    run.PassQuestion();  // "pear" goes to the end
    study.now += 300;
    run.ConfirmQuestion(QStringLiteral("nothing"));  // "plum", wrong

    ASSERT_EQ(study.kept.answers.size(), 3);
    const history::Answer &right = study.kept.answers[0];
    // The entry as the book has it, whichever way the test asked.
    EXPECT_EQ(right.word, QStringLiteral("apple"));
    EXPECT_EQ(right.meaning, QStringLiteral("사과"));
    EXPECT_EQ(right.book, QStringLiteral("/books/a.ots"));
    EXPECT_EQ(right.mode, StudyMode::Subjective);
    EXPECT_EQ(right.outcome, Outcome::Right);
    EXPECT_EQ(right.durationMs, 2500);
    EXPECT_FALSE(right.at.isValid());  // the history's clock stamps it

    EXPECT_EQ(study.kept.answers[1].word, QStringLiteral("pear"));
    EXPECT_EQ(study.kept.answers[1].outcome, Outcome::Passed);
    EXPECT_EQ(study.kept.answers[1].durationMs, 700);

    EXPECT_EQ(study.kept.answers[2].word, QStringLiteral("plum"));
    EXPECT_EQ(study.kept.answers[2].meaning, QStringLiteral("자두"));
    EXPECT_EQ(study.kept.answers[2].book, QStringLiteral("/books/b.ots"));
    EXPECT_EQ(study.kept.answers[2].outcome, Outcome::Wrong);
    EXPECT_EQ(study.kept.answers[2].durationMs, 300);  // timed from its own question
  }
}

TEST(Recording, TheRetestOfWrongAnswersIsRecordedAgain) {
  Study study;
  WordTable table = runfixture::numbered(2);
  SubjectRun run(study.services());
  run.open(&table, {});
  run.ConfirmQuestion(QStringLiteral("w1"));
  run.ConfirmQuestion(QStringLiteral("x"));
  run.wrongAgain();
  run.ConfirmQuestion(QStringLiteral("w2"));
  ASSERT_EQ(study.kept.answers.size(), 3);
  EXPECT_EQ(study.kept.answers[2].word, QStringLiteral("w2"));
  EXPECT_EQ(study.kept.answers[2].outcome, Outcome::Right);
  EXPECT_TRUE(study.kept.answers[2].book.isEmpty());  // a table without books
}

TEST(Recording, ObjectiveAnswersAreTimedWhenChosenNotWhenContinued) {
  Study study;
  WordTable table = twoBooks({{"apple", "사과"}, {"pear", "배"}, {"plum", "자두"}});
  ObjectRun run(study.services());
  run.open(&table, {}, {2, false});  // without immediate feedback the run waits after a verdict
  study.now += 1200;
  run.choose(run.choices().right);
  study.now += 5000;
  run.ConfirmQuestion();  // the continue click records nothing
  study.now += 400;
  run.choose((run.choices().right + 1) % 2);
  ASSERT_EQ(study.kept.answers.size(), 2);
  EXPECT_EQ(study.kept.answers[0].mode, StudyMode::Objective);
  EXPECT_EQ(study.kept.answers[0].outcome, Outcome::Right);
  EXPECT_EQ(study.kept.answers[0].durationMs, 1200);
  EXPECT_EQ(study.kept.answers[1].outcome, Outcome::Wrong);
  EXPECT_EQ(study.kept.answers[1].durationMs, 400);
}

TEST(Recording, TheDesignatedTestKeepsTheQuestionAsTheWordThoughItShowsItExchanged) {
  Study study;
  WordTable table = runfixture::table({{QStringLiteral("과일은?"), QStringLiteral("사과/돌/물")}});
  QuestionRun run(study.services());
  run.open(&table, {}, {3, true});
  run.choose(run.choices().right);
  ASSERT_EQ(study.kept.answers.size(), 1);
  EXPECT_EQ(study.kept.answers[0].mode, StudyMode::Question);
  EXPECT_EQ(study.kept.answers[0].word, QStringLiteral("과일은?"));
  EXPECT_EQ(study.kept.answers[0].meaning, QStringLiteral("사과/돌/물"));
}

TEST(Recording, SynonymsFoundAllAreRightAndAGiveUpIsRecordedAsSuch) {
  Study study;
  WordTable table = runfixture::table({{"big", "large/huge"}, {"small", "tiny/little"}});
  SynonymRun run(study.services());
  run.open(&table, {});
  study.now += 900;
  run.enter(QStringLiteral("huge"));
  run.enter(QStringLiteral("large"));  // all found: right, on to "small"
  run.enter(QStringLiteral("tiny"));
  study.now += 100;
  run.enter(QString());  // blank: the rest given up
  ASSERT_EQ(study.kept.answers.size(), 2);
  EXPECT_EQ(study.kept.answers[0].mode, StudyMode::Synonym);
  EXPECT_EQ(study.kept.answers[0].word, QStringLiteral("big"));
  EXPECT_EQ(study.kept.answers[0].outcome, Outcome::Right);
  EXPECT_EQ(study.kept.answers[0].durationMs, 900);
  EXPECT_EQ(study.kept.answers[1].word, QStringLiteral("small"));
  EXPECT_EQ(study.kept.answers[1].outcome, Outcome::GaveUp);
  EXPECT_EQ(study.kept.answers[1].durationMs, 100);
}

TEST(Recording, EveryCardShownIsRecordedWithTheLinesOfItsEntry) {
  Kept kept;
  WordTable table = twoBooks({{"apple", "사과"}, {"pear", "배"}, {"plum", "자두"}});
  OptionValues options;
  options.Reverse = true;
  CardRun run;
  run.recorder = &kept;
  run.open(table, options, [] { return 0.0; });
  run.last();
  run.last();  // already there: nothing shown
  ASSERT_EQ(kept.answers.size(), 2);
  EXPECT_EQ(kept.answers[0].word, QStringLiteral("apple"));
  EXPECT_EQ(kept.answers[0].meaning, QStringLiteral("사과"));
  EXPECT_EQ(kept.answers[0].mode, StudyMode::Cards);
  EXPECT_EQ(kept.answers[0].outcome, Outcome::Shown);
  EXPECT_EQ(kept.answers[1].word, QStringLiteral("plum"));
  EXPECT_EQ(kept.answers[1].book, QStringLiteral("/books/b.ots"));
}

TEST(Recording, ARunWithoutARecorderKeepsNothingAndRunsAsBefore) {
  WordTable table = runfixture::numbered(1);
  SubjectRun run(TestServices{});
  run.open(&table, {});
  run.ConfirmQuestion(QStringLiteral("w1"));
  EXPECT_EQ(run.rightCount(), 1);
  EXPECT_TRUE(run.ended());
}

}  // namespace
