// The history as the program uses it: answers recorded on one day, the
// review chosen days later, the same entry across books, and faults that
// must never stop a test.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

#include "autotests/history/historyfixture.h"
#include "autotests/net/waituntil.h"
#include "autotests/support/testsupport.h"
#include "tandril/history/historystore.h"
#include "tandril/history/learninghistory.h"

using namespace history;
using historytest::answer;
using historytest::dayTime;

namespace {

// A history over a file whose clock reads what the test sets.
struct HistoryRun {
  explicit HistoryRun(const QString &file, int plusDays = 0) : now(dayTime(plusDays)) {
    LearningHistory::Setup setup;
    setup.path = file;
    setup.clock = [this] { return now; };
    history = std::make_unique<LearningHistory>(setup);
    troubles = std::make_unique<QSignalSpy>(history.get(), &LearningHistory::trouble);
    EXPECT_TRUE(history->waitUntilLoaded());
  }
  QString trouble(int i = 0) const { return troubles->size() > i ? troubles->at(i).at(0).toString() : QString(); }

  QDateTime now;
  std::unique_ptr<LearningHistory> history;
  std::unique_ptr<QSignalSpy> troubles;
};

WordEntry entry(const QString &word, const QString &folder = QStringLiteral("/books/")) {
  return {QString(), word, QStringLiteral("뜻 ") + word, folder};
}

QList<WordEntry> table(const QStringList &words) {
  QList<WordEntry> out;
  for (const QString &w : words) out << entry(w);
  return out;
}

Answer undated(const QString &word, Outcome outcome, const QString &book = QStringLiteral("/books/a.ots")) {
  Answer a = answer(word, outcome, book);
  a.at = QDateTime();
  return a;
}

}  // namespace

TEST(LearningHistoryStart, ARunThatStudiesNothingOpensNoFileAndTheFirstAnswerOpensIt) {
  QTemporaryDir dir;
  const QString file = dir.filePath("history.sqlite");
  {
    LearningHistory::Setup setup;
    setup.path = file;
    LearningHistory idle(setup);
    idle.flush();
  }
  EXPECT_FALSE(QFile::exists(file));

  LearningHistory::Setup setup;
  setup.path = file;
  LearningHistory used(setup);
  EXPECT_FALSE(used.isLoaded());
  used.record(undated("apple", Outcome::Right));
  used.flush();
  EXPECT_TRUE(used.isLoaded());
  EXPECT_TRUE(QFile::exists(file));
  EXPECT_GT(used.stateOf("apple", "뜻 apple").reps, 0);
}

TEST(LearningHistory, ReviewDaysLaterOffersWhatFsrsSaysIsDue) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("history.sqlite"));
  {
    HistoryRun run(file);
    run.history->record(undated("right", Outcome::Right));   // Good: 2.3 days
    run.history->record(undated("wrong", Outcome::Wrong));   // Again: 1 day
    run.history->record(undated("passed", Outcome::Passed));  // Hard: 1 day
    run.history->record(undated("again", Outcome::Wrong));   // the retest: wrong, then right the same day
    run.history->record(undated("again", Outcome::Right));
    run.history->record(undated("card", Outcome::Shown));    // seen, not graded
    // The same day, nothing answered is due and the new quota is spent by four.
    run.history->flush();
    QStringList words = {"right", "wrong", "passed", "again", "card"};
    for (int i = 0; i < 30; ++i) words << QStringLiteral("new%1").arg(i);
    const QList<qsizetype> today = run.history->selectDue(table(words));
    EXPECT_EQ(today.size(), 20 - 4);
    EXPECT_EQ(today.first(), 4);  // the card shown has no schedule: new
  }
  // The program is closed and started again a day later.
  QStringList words = {"new0", "right", "wrong", "passed", "again", "card", "new1"};
  {
    HistoryRun run(file, 1);
    EXPECT_TRUE(run.troubles->isEmpty());
    EXPECT_EQ(run.history->selectDue(table(words)), (QList<qsizetype>{0, 2, 3, 4, 5, 6}));
    const EntryState again = run.history->stateOf("again", "뜻 again");
    EXPECT_EQ(again.reps, 2);
    EXPECT_EQ(again.lapses, 1);
    EXPECT_NEAR(again.stability, 0.24668918777567272, 1e-12);  // the same-day review
    const DueCount count = run.history->countDue(table(words));
    EXPECT_EQ(count.due, 3);
    EXPECT_EQ(count.fresh, 3);
  }
  {
    HistoryRun run(file, 2);
    EXPECT_EQ(run.history->selectDue(table(words)), (QList<qsizetype>{0, 1, 2, 3, 4, 5, 6}));
  }
  // And sqlite3's view of the file agrees.
  EXPECT_EQ(historytest::sqlValue(file, "SELECT count(*) FROM answers").toInt(), 6);
}

TEST(LearningHistory, AnEntryKeepsItsHistoryAcrossRenamedAndMergedBooks) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("history.sqlite"));
  {
    HistoryRun run(file);
    run.history->record(undated("apple", Outcome::Right, "/books/fruit.ots"));
    run.history->record(undated("stone", Outcome::Wrong, "/books/things.ots"));
  }
  {
    // Renamed and moved: the same text under another source.
    HistoryRun run(file, 3);
    const EntryState apple = run.history->stateOf("apple", "뜻 apple");
    EXPECT_EQ(apple.reps, 1);
    run.history->record(undated("apple", Outcome::Right, "/elsewhere/과일.ots"));
    run.history->flush();
    EXPECT_EQ(run.history->stateOf("apple", "뜻 apple").reps, 2);
    EXPECT_EQ(run.history->stateOf("apple", "뜻 apple").lastDay, dayOf(dayTime(3)));
  }
  {
    // The two books merged into one (their entries in one file, spaced differently).
    HistoryRun run(file, 3);
    QList<WordEntry> merged = {entry(" apple "), entry("stone"), entry("fresh")};
    merged[0].folder = merged[1].folder = QStringLiteral("/merged/");
    EXPECT_EQ(run.history->stateOf(merged[0].first, merged[0].second).reps, 2);
    EXPECT_EQ(run.history->stateOf("stone", "뜻 stone").lapses, 1);
    EXPECT_EQ(run.history->selectDue(merged), (QList<qsizetype>{1, 2}));  // apple is not due for days yet
  }
  // Each answer keeps the book it came from.
  HistoryStore store(file);
  ASSERT_TRUE(store.open());
  QList<BookTotal> books;
  ASSERT_TRUE(store.bookTotals(&books));
  QStringList sources;
  for (const BookTotal &b : books) sources << b.book;
  sources.sort();
  EXPECT_EQ(sources, (QStringList{"/books/fruit.ots", "/books/things.ots", "/elsewhere/과일.ots"}));
}

TEST(LearningHistory, UnwritableFileTellsOnceAndStudyingGoesOn) {
  QTemporaryDir dir;
  // A folder where the file should be: it can never be opened as a database.
  const QString file = dir.filePath(QStringLiteral("history.sqlite"));
  ASSERT_TRUE(QDir().mkpath(file));
  HistoryRun run(file);
  for (int i = 0; i < 5; ++i) run.history->record(undated(QStringLiteral("w%1").arg(i), Outcome::Wrong));
  run.history->flush();
  runFor(20);
  ASSERT_EQ(run.troubles->size(), 1);
  EXPECT_TRUE(run.trouble().contains(QStringLiteral("학습 기록 없이")));
  EXPECT_FALSE(run.history->isWriting());
  // The schedules still follow the answers of this run.
  EXPECT_EQ(run.history->stateOf("w3", "뜻 w3").lapses, 1);
}

TEST(LearningHistory, FullDiskMidTestTellsOnce) {
  testsupport::SmallDisk disk(1024 * 1024);
  if (!disk.mounted()) GTEST_SKIP() << disk.skipReason().toStdString();
  HistoryRun run(disk.filePath(QStringLiteral("history.sqlite")));
  run.history->record(undated("first", Outcome::Right));
  run.history->flush();
  EXPECT_TRUE(run.history->isWriting());
  disk.fill();
  for (int i = 0; i < 300; ++i) run.history->record(undated(QString(300, u'가') + QString::number(i), Outcome::Right));
  run.history->flush();
  runFor(20);
  EXPECT_EQ(run.troubles->size(), 1);
  EXPECT_TRUE(run.trouble().contains(QStringLiteral("저장 공간이 부족합니다"))) << run.trouble().toStdString();
  EXPECT_FALSE(run.history->isWriting());
  EXPECT_EQ(run.history->stateOf(QString(300, u'가') + "299", "뜻 " + QString(300, u'가') + "299").reps, 1);
}

TEST(LearningHistory, DamagedFileIsMovedAsideAndANewOneStarted) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("history.sqlite"));
  testsupport::writeBytes(file, QByteArray(8192, 'x'));
  HistoryRun run(file);
  run.history->record(undated("apple", Outcome::Right));
  run.history->flush();
  runFor(20);
  ASSERT_EQ(run.troubles->size(), 1);
  EXPECT_TRUE(run.trouble().contains(QStringLiteral("손상"))) << run.trouble().toStdString();
  EXPECT_TRUE(run.history->isWriting());
  const QStringList aside = QDir(dir.path()).entryList({"history.sqlite.damaged-*"}, QDir::Files);
  ASSERT_EQ(aside.size(), 1);
  EXPECT_EQ(testsupport::readBytes(dir.filePath(aside[0])), QByteArray(8192, 'x'));
  run.history.reset();
  EXPECT_EQ(historytest::sqlValue(file, "SELECT count(*) FROM answers").toInt(), 1);
}

TEST(LearningHistory, KilledProgramLosesAtMostTheLastAnswer) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("history.sqlite"));
  QProcess probe;
  probe.start(QStringLiteral(HISTORY_PROBE), {file});
  ASSERT_TRUE(probe.waitForStarted(10000));
  int recorded = 0;
  QByteArray out;
  while (recorded < 25 && probe.waitForReadyRead(10000)) {
    out += probe.readAllStandardOutput();
    const qsizetype last = out.lastIndexOf("recorded ");
    if (last >= 0) recorded = out.mid(last + 9).split('\n').first().toInt();
  }
  probe.kill();  // SIGKILL
  probe.waitForFinished(5000);
  ASSERT_GE(recorded, 25) << out.toStdString();
  // Answers may have come after the last line read; none before it but the last may be missing.
  const int kept = historytest::sqlValue(file, "SELECT count(*) FROM answers").toInt();
  EXPECT_GE(kept, recorded - 1);
  EXPECT_EQ(historytest::sqlValue(file, "PRAGMA integrity_check").toString(), "ok");
}

TEST(LearningHistory, StatisticsComeBackOnlyToALivingWindow) {
  QTemporaryDir dir;
  HistoryRun run(dir.filePath(QStringLiteral("history.sqlite")));
  run.history->record(undated("apple", Outcome::Wrong));
  run.history->record(undated("pear", Outcome::Right));
  StatisticsData got;
  bool came = false;
  QObject window;
  run.history->fetchStatistics(&window, [&](const StatisticsData &d) {
    got = d;
    came = true;
  });
  bool lateCame = false;
  auto gone = std::make_unique<QObject>();
  run.history->fetchStatistics(gone.get(), [&](const StatisticsData &) { lateCame = true; });
  gone.reset();
  ASSERT_TRUE(waitUntil([&] { return came; }));
  runFor(20);
  EXPECT_FALSE(lateCame);
  EXPECT_EQ(got.today, dayOf(dayTime()));
  ASSERT_EQ(got.days.size(), 1);
  EXPECT_EQ(got.days[0].answers, 2);
  EXPECT_EQ(got.days[0].right, 1);
  ASSERT_EQ(got.hardest.size(), 1);
  EXPECT_EQ(got.hardest[0].word, "apple");
  ASSERT_EQ(got.forecast.size(), kForecastDays);
  EXPECT_EQ(got.forecast[1], 1);  // apple tomorrow
  EXPECT_EQ(got.forecast[2], 1);  // pear in two days
  EXPECT_EQ(got.entries, 2);
}
