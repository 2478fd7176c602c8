// The review through the main window's logic: tests answered on one day,
// the program started again a day later, and "복습할 단어만" narrowing the
// studies to what FSRS says is due; the history's tuning from the detail file.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <memory>

#include "autotests/net/waituntil.h"
#include "autotests/shell/books.h"
#include "common/textfile.h"
#include "tandril/history/learninghistory.h"
#include "tandril/practice/subjectrun.h"
#include "tandril/shell/logic/shelllogic.h"

namespace {

const QDateTime kDayOne(QDate(2024, 3, 4), QTime(12, 0));

// The program over a fresh documents folder with two books open and a
// history on a file whose clock the test sets.
class Review : public ::testing::Test {
 protected:
  void SetUp() override {
    docs = dir.filePath("Documents");
    QDir().mkpath(docs);
    a = dir.filePath("a.txt");
    b = dir.filePath("b.txt");
    textfile::writeLines(a, {"apple", "사과", "pear", "배", "plum", "자두"});
    textfile::writeLines(b, {"stone", "돌", "water", "물"});
  }
  // One run of the program on the given day.
  ShellLogic &start(int plusDays) {
    logic.reset();
    history.reset();
    now = kDayOne.addDays(plusDays);
    history::LearningHistory::Setup setup;
    setup.path = dir.filePath("history.sqlite");
    setup.clock = [this] { return now; };
    setup.options.newPerDay = 0;  // the review holds only what is due
    history = std::make_unique<history::LearningHistory>(setup);
    EXPECT_TRUE(history->waitUntilLoaded());
    logic = std::make_unique<ShellLogic>(docs, dir.path());
    QObject::connect(logic.get(), &ShellLogic::notify,
                     [this](const QString &text, const QString &, ShellLogic::MessageIcon) { messages << text; });
    EXPECT_TRUE(logic->loadDetail());
    logic->startUp(QString());
    logic->setHistory(history.get());
    logic->dropFiles({a, b});
    return *logic;
  }
  // A subjective test as its window runs it, on the table the window would get.
  void answer(const QStringList &typed) {
    WordTable *table = logic->studyTable() ? logic->studyTable() : &logic->workspace().table();
    TestServices services;
    services.recorder = logic->recorder();
    SubjectRun run(services);
    run.open(table, {});
    for (const QString &t : typed) run.ConfirmQuestion(t);
  }
  static QStringList words(const WordTable &table) {
    QStringList out;
    for (const WordEntry &e : table.entries) out << e.first;
    return out;
  }

  QTemporaryDir dir;
  QString docs, a, b;
  QDateTime now;
  std::unique_ptr<history::LearningHistory> history;
  std::unique_ptr<ShellLogic> logic;
  QStringList messages;
};

TEST_F(Review, ADayLaterTheBoxOffersExactlyTheEntriesAnsweredWrong) {
  ShellLogic &first = start(0);
  ASSERT_TRUE(first.startStudy(0));
  EXPECT_EQ(first.studyTable(), nullptr);  // the box is off: the whole table
  answer({"apple", "x", "plum", "stone", "y"});  // pear and water wrong
  history->flush();

  // Started again the next day: Again is due after a day, Good after more.
  ShellLogic &next = start(1);
  EXPECT_EQ(next.dueText(0), QString());  // nothing beside the books while the box is off
  ASSERT_TRUE(next.startStudy(0));
  EXPECT_EQ(next.studyTable(), nullptr);

  next.setReviewOnly(true);
  EXPECT_EQ(next.dueText(0), QStringLiteral("1개"));
  EXPECT_EQ(next.dueText(1), QStringLiteral("1개"));
  EXPECT_EQ(next.dueTip(0), QStringLiteral("오늘 복습할 단어 1개, 아직 공부하지 않은 단어 0개"));
  ASSERT_TRUE(next.startStudy(0));
  ASSERT_NE(next.studyTable(), nullptr);
  const WordTable &due = *next.studyTable();
  EXPECT_EQ(words(due), QStringList({"pear", "water"}));
  EXPECT_EQ(due.entries[1].number, QStringLiteral("2"));
  EXPECT_EQ(due.bookOf(QStringLiteral("1")), a);  // answers keep their book
  EXPECT_EQ(due.bookOf(QStringLiteral("2")), b);
  EXPECT_EQ(next.workspace().table().count(), 5);  // the word table itself is untouched

  // Answered right now, both go out of today's review.
  answer({"pear", "water"});
  history->flush();
  next.returnReviewMarks();
  EXPECT_EQ(next.workspace().table().marks[2], MarkRight);  // pear's mark, back in its place
  EXPECT_EQ(next.workspace().table().marks[5], MarkRight);
  EXPECT_EQ(next.workspace().table().marks[1], MarkNone);
  // The counts follow the history as it applies the answers.
  EXPECT_TRUE(waitUntil([&] { return next.dueText(0) == QStringLiteral("0개"); }));
  messages.clear();
  EXPECT_FALSE(next.startStudy(5));
  EXPECT_EQ(messages, QStringList({QStringLiteral("오늘 복습할 단어가 없습니다.")}));
}

TEST_F(Review, TheObjectiveTestCountsTheEntriesItWouldStudy) {
  start(0);
  answer({"x", "pear", "plum", "stone", "water"});  // only apple wrong
  history->flush();
  ShellLogic &next = start(1);
  next.setReviewOnly(true);
  messages.clear();
  EXPECT_FALSE(next.startStudy(1));
  EXPECT_EQ(messages, QStringList({QStringLiteral("객관식 테스트는 항목이 최소 2개 이상이어야 합니다!")}));
  EXPECT_TRUE(next.startStudy(0));  // a subjective test on the one entry goes ahead
  EXPECT_EQ(words(*next.studyTable()), QStringList({"apple"}));
}

TEST_F(Review, MarksGoBackOnlyToTheEntriesTheyCameFrom) {
  start(0);
  answer({"apple", "x", "plum", "stone", "water"});
  history->flush();
  ShellLogic &next = start(1);
  next.setReviewOnly(true);
  ASSERT_TRUE(next.startStudy(0));
  next.studyTable()->marks[1] = MarkWrong;
  next.setChecked(0, false);  // the books changed under the test: pear is no longer entry 2
  next.returnReviewMarks();
  EXPECT_EQ(next.workspace().table().marks[2], MarkNone);
}

TEST_F(Review, TheHardestEntriesBecomeATestWithTheirBooksWhereTheyAreOpen) {
  ShellLogic &l = start(0);
  ASSERT_TRUE(l.startListStudy({{"plum", "자두"}, {"gone", "없음"}}));
  const WordTable &list = *l.studyTable();
  EXPECT_EQ(words(list), QStringList({"plum", "gone"}));
  EXPECT_EQ(list.bookOf(QStringLiteral("1")), a);
  EXPECT_EQ(list.entries[0].folder, l.workspace().table().entries[2].folder);
  EXPECT_EQ(list.bookOf(QStringLiteral("2")), QString());
  EXPECT_FALSE(l.startListStudy({}));
  // The next study from the setup panel takes the whole table again.
  ASSERT_TRUE(l.startStudy(0));
  EXPECT_EQ(l.studyTable(), nullptr);
}

TEST_F(Review, WithoutAHistoryTheBoxChangesNothing) {
  ShellLogic &l = start(0);
  l.setHistory(nullptr);
  l.setReviewOnly(true);
  EXPECT_EQ(l.recorder(), nullptr);
  EXPECT_EQ(l.dueText(0), QString());
  ASSERT_TRUE(l.startStudy(0));
  EXPECT_EQ(l.studyTable(), nullptr);
}

struct OptionCase {
  const char *retention, *newPerDay;
  double wantRetention;
  int wantNew;
};

TEST(ReviewOptions, TheDetailTextsOrTheirDefaults) {
  const OptionCase cases[] = {
      {"", "", 0.9, 20},          {"0.85", "5", 0.85, 5},     {" 0.95 ", "0", 0.95, 0},
      {"0.5", "-1", 0.9, 20},     {"1", "10001", 0.9, 20},    {"abc", "7.5", 0.9, 20},
      {"0.7", "10000", 0.7, 10000},
  };
  for (const OptionCase &c : cases) {
    SCOPED_TRACE(std::string(c.retention) + "/" + c.newPerDay);
    const history::HistoryOptions o = history::HistoryOptions::fromText(c.retention, c.newPerDay);
    EXPECT_DOUBLE_EQ(o.requestedRetention, c.wantRetention);
    EXPECT_EQ(o.newPerDay, c.wantNew);
  }
}

}  // namespace
