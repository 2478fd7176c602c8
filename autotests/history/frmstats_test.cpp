// The statistics window over a small history.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <memory>
#include <optional>

#include "autotests/history/historyfixture.h"
#include "autotests/net/waituntil.h"
#include "autotests/support/messageboxes.h"
#include "autotests/support/testsupport.h"
#include "tandril/history/learninghistory.h"
#include "tandril/history/charts/chartentry.h"
#include "tandril/history/ui/frmstats.h"

using namespace history;
using historytest::answer;

namespace {

struct StatsFixture {
  QTemporaryDir dir;
  std::unique_ptr<LearningHistory> history;

  StatsFixture() {
    LearningHistory::Setup setup;
    setup.path = dir.filePath(QStringLiteral("history.sqlite"));
    setup.clock = [] { return historytest::dayTime(2); };
    history = std::make_unique<LearningHistory>(setup);
    // Two days of answers in two books; "stone" is the hardest.
    for (const Answer &a : {answer("stone", Outcome::Wrong, "/b/things.ots"), answer("apple", Outcome::Right),
                            answer("pear", Outcome::Wrong), answer("stone", Outcome::Wrong, "/b/things.ots", 1),
                            answer("pear", Outcome::Right, "/books/a.ots", 1), answer("kiwi", Outcome::Shown)})
      history->record(a);
    history->flush();
  }

  // Opens the window and waits for its figures.
  frmstats *open() {
    auto *window = new frmstats(history.get());
    QSignalSpy shown(window, &frmstats::statisticsShown);
    window->show();
    EXPECT_TRUE(waitUntil([&] { return !shown.isEmpty(); }));
    return window;
  }
};

}  // namespace

TEST(Frmstats, ShowsChartsListsAndSummary) {
  StatsFixture f;
  frmstats *window = f.open();
  EXPECT_EQ(window->windowTitle(), QStringLiteral("학습 통계"));
  EXPECT_EQ(window->findChild<QLabel *>("labsummary")->text(),
            QStringLiteral("지금까지 5문제를 풀었고 정답률은 40%입니다. 기록이 있는 단어는 3개입니다."));
  // Real charts, from the plugin.
  auto *recent = qobject_cast<history::ChartControls *>(window->findChild<QWidget *>("chtrecent"));
  auto *forecast = qobject_cast<history::ChartControls *>(window->findChild<QWidget *>("chtforecast"));
  ASSERT_NE(recent, nullptr);
  ASSERT_NE(forecast, nullptr);
  EXPECT_EQ(recent->seriesCount(), 2);
  EXPECT_EQ(forecast->seriesCount(), 1);

  auto *hard = window->findChild<QTreeWidget *>("lvhard");
  ASSERT_EQ(hard->topLevelItemCount(), 2);
  EXPECT_EQ(hard->topLevelItem(0)->text(0), "stone");
  EXPECT_EQ(hard->topLevelItem(0)->text(2), "2");
  auto *books = window->findChild<QTreeWidget *>("lvbooks");
  ASSERT_EQ(books->topLevelItemCount(), 2);
  EXPECT_EQ(books->topLevelItem(0)->text(0), "/books/a.ots");
  EXPECT_EQ(books->topLevelItem(0)->text(1), "3");
  EXPECT_EQ(books->topLevelItem(0)->text(2), "66%");
  EXPECT_EQ(books->topLevelItem(0)->text(3), "1");

  // The answers of the last two days and nothing before.
  const StatisticsView *view = window->view();
  ASSERT_NE(view, nullptr);
  const QList<QPointF> perDay = view->answersPerDay();
  ASSERT_EQ(perDay.size(), kRecentDays);
  EXPECT_EQ(perDay[kRecentDays - 3], QPointF(-2, 3));
  EXPECT_EQ(perDay[kRecentDays - 2], QPointF(-1, 2));
  EXPECT_EQ(perDay[kRecentDays - 1], QPointF(0, 0));
  EXPECT_EQ(view->accuracyPerDay(), (QList<QPointF>{QPointF(-2, 100.0 / 3), QPointF(-1, 50)}));
  window->close();
}

TEST(Frmstats, HardestEntriesAskForASubjectiveTest) {
  StatsFixture f;
  frmstats *window = f.open();
  QSignalSpy asked(window, &frmstats::studyRequested);
  auto *button = window->findChild<QPushButton *>("cmdhardtest");
  ASSERT_TRUE(button->isEnabled());
  button->click();
  ASSERT_EQ(asked.size(), 1);
  const auto pairs = asked.at(0).at(0).value<QList<std::pair<QString, QString>>>();
  ASSERT_EQ(pairs.size(), 2);
  EXPECT_EQ(pairs[0], std::make_pair(QStringLiteral("stone"), QStringLiteral("뜻 stone")));
  window->close();
}

TEST(Frmstats, EmptyHistory) {
  QTemporaryDir dir;
  LearningHistory::Setup setup;
  setup.path = dir.filePath(QStringLiteral("history.sqlite"));
  LearningHistory history(setup);
  auto *window = new frmstats(&history);
  QSignalSpy shown(window, &frmstats::statisticsShown);
  ASSERT_TRUE(waitUntil([&] { return !shown.isEmpty(); }));
  EXPECT_EQ(window->findChild<QLabel *>("labsummary")->text(), QStringLiteral("아직 학습 기록이 없습니다."));
  EXPECT_FALSE(window->findChild<QPushButton *>("cmdhardtest")->isEnabled());
  window->close();
}

TEST(Frmstats, ExportWritesTheFileAndTellsTheLearner) {
  StatsFixture f;
  frmstats *window = f.open();
  QSignalSpy done(window, &frmstats::exported);
  const QString file = f.dir.filePath(QStringLiteral("기록.csv"));
  window->exportTo(file);
  ASSERT_TRUE(waitUntil([&] { return !done.isEmpty(); }));
  EXPECT_TRUE(done.at(0).at(0).toBool());
  const testsupport::Shown box = testsupport::takeMessage(window);
  EXPECT_EQ(box.title, QStringLiteral("완료"));
  const QByteArray bytes = testsupport::readBytes(file);
  EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
  EXPECT_EQ(bytes.count("\r\n"), 7);  // the header and six answers

  // A folder in the way of the file: the export fails and says so.
  const QString blocked = f.dir.filePath(QStringLiteral("folder.csv"));
  QDir().mkpath(blocked);
  window->exportTo(blocked);
  ASSERT_TRUE(waitUntil([&] { return done.size() == 2; }));
  EXPECT_FALSE(done.at(1).at(0).toBool());
  const testsupport::Shown failed = testsupport::takeMessage(window);
  EXPECT_EQ(failed.title, QStringLiteral("오류"));
  EXPECT_TRUE(failed.text.startsWith(QStringLiteral("내보내기에 실패하였습니다."))) << failed.text.toStdString();
  window->close();
}

// The language changes what the window says, never the file it exports.
TEST(Frmstats, SpeaksEitherLanguageAndExportsTheSameFile) {
  const struct {
    const char *title, *summary, *hardHeader, *exportCaption, *done;
  } expected[] = {
      {"학습 통계", "지금까지 5문제를 풀었고 정답률은 40%입니다. 기록이 있는 단어는 3개입니다.", "틀린 횟수", "내보내기",
       "완료"},
      {"Learning Statistics", "Questions answered so far: 5, 40% of them right. Words with a record: 3.", "Mistakes",
       "Export", "Done"},
  };
  StatsFixture f;
  QByteArray exported[2];
  for (int i = 0; i < 2; ++i) {
    std::optional<testsupport::EnglishCatalogues> english;  // leaves the application with the turn
    if (i == 1) {
      english.emplace({"tandril_en", "common_en"});
      ASSERT_TRUE(english->loaded()) << english->folder().toStdString();
    }
    frmstats *window = f.open();
    const auto &e = expected[i];
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8(e.title));
    EXPECT_EQ(window->findChild<QLabel *>("labsummary")->text(), QString::fromUtf8(e.summary));
    EXPECT_EQ(window->findChild<QTreeWidget *>("lvhard")->headerItem()->text(2), QString::fromUtf8(e.hardHeader));
    EXPECT_EQ(window->findChild<QPushButton *>("cmdexport")->text(), QString::fromUtf8(e.exportCaption));
    QSignalSpy done(window, &frmstats::exported);
    const QString file = f.dir.filePath(QStringLiteral("export%1.csv").arg(i));
    window->exportTo(file);
    EXPECT_TRUE(waitUntil([&] { return !done.isEmpty(); }));
    EXPECT_EQ(testsupport::takeMessage(window).title, QString::fromUtf8(e.done));
    exported[i] = testsupport::readBytes(file);
    window->close();
  }
  EXPECT_TRUE(exported[0].contains(QStringLiteral("시각,단어,뜻,단어장,학습 방식,결과").toUtf8()));
  EXPECT_EQ(exported[0], exported[1]);
}
