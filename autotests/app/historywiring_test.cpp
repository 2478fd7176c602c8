// The learning history plugged into the main window: the detail file's
// tuning, the statistics window from the word-book panel, and its hardest
// entries becoming a subjective test.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "autotests/net/waituntil.h"
#include "autotests/support/testsupport.h"
#include "common/textfile.h"
#include "tandril/app/historywiring.h"
#include "tandril/data/settings.h"
#include "tandril/history/ui/frmstats.h"
#include "tandril/shell/frmmain.h"
#include "tandril/shell/startup.h"

namespace {

TEST(HistoryWiring, TheDetailFileTunesTheHistory) {
  DetailValues detail;
  detail.RequestedRetention = QStringLiteral("0.8");
  detail.NewPerDay = QStringLiteral("5");
  EXPECT_DOUBLE_EQ(HistoryWiring::optionsOf(detail).requestedRetention, 0.8);
  EXPECT_EQ(HistoryWiring::optionsOf(detail).newPerDay, 5);
  EXPECT_EQ(HistoryWiring::optionsOf(DetailValues{}).newPerDay, 20);
}

TEST(HistoryWiring, TheStatisticsButtonOpensOneWindowWhoseHardestEntriesStartASubjectiveTest) {
  testsupport::FakeHome home;
  QTemporaryDir dir;
  const QString docs = home.documents();
  QDir().mkpath(SettingsPaths::defaultNoteRoot(docs));
  const QString book = dir.filePath("fruit.txt");
  textfile::writeLines(book, {"apple", "사과", "pear", "배"});
  TandrilStart start(docs, dir.path());
  frmmain *main = start.begin();
  ASSERT_NE(main, nullptr);
  QList<StudyContext> opened;
  main->setStudyFactory(StudyKind::Subjective, [&](const StudyContext &context) {
    opened << context;
    return new QWidget;
  });
  history::LearningHistory::Setup setup;
  setup.path = dir.filePath("history.sqlite");
  auto wiring = std::make_unique<HistoryWiring>(main, std::make_unique<history::LearningHistory>(setup));
  main->startUp(book);

  main->logic()->bringPanel(ShellLogic::WordBookPanel);
  qobject_cast<QAbstractButton *>(main->control("cmdstats"))->click();
  QPointer<frmstats> stats;
  for (QWidget *w : QApplication::topLevelWidgets())
    if (auto *s = qobject_cast<frmstats *>(w)) stats = s;
  ASSERT_FALSE(stats.isNull());
  EXPECT_TRUE(stats->isVisible());
  EXPECT_EQ(stats->windowTitle(), frmstats::title());
  EXPECT_EQ(wiring->openStatistics(), stats.data());  // one window, brought forward

  Q_EMIT stats->studyRequested({{"pear", "배"}});
  ASSERT_EQ(opened.size(), 1);
  const WordTable *table = studyTable(opened[0]);
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->count(), 1);
  EXPECT_EQ(table->entries[0].first, QStringLiteral("pear"));
  EXPECT_EQ(table->bookOf(QStringLiteral("1")), book);
  EXPECT_EQ(opened[0].recorder, wiring->history());
  EXPECT_FALSE(main->isVisible());  // the test takes the main window's place
  EXPECT_TRUE(waitUntil([&] { return stats.isNull() || !stats->isVisible(); }));

  wiring.reset();  // the history ends before the main window
  EXPECT_EQ(main->logic()->recorder(), nullptr);
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w != main) w->deleteLater();
  runFor(20);
}

}  // namespace
