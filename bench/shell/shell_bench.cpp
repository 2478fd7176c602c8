// The main window's start-up and the work behind its lists, measured in one
// process (offscreen). Process-level start-up against KWordQuiz is measured
// by startup_compare.py beside this file.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "common/textfile.h"
#include "tandril/shell/frmmain.h"
#include "tandril/shell/logic/shelllogic.h"
#include "tandril/shell/startup.h"

namespace {

QString writeBook(const QString &path, int entries) {
  QStringList lines;
  for (int i = 1; i <= entries; ++i) lines << QStringLiteral("word%1").arg(i) << QStringLiteral("뜻%1 풀이").arg(i);
  textfile::writeLines(path, lines);
  return path;
}

// Documents with the folders of a second run, so that no message comes up.
struct Home {
  QTemporaryDir dir;
  QString docs = dir.filePath("Documents");
  Home() { QDir().mkpath(docs + QStringLiteral("/오르반 탄드릴 단어장")); }
};

// The window from the instance check to its first paint.
void BM_MainWindowStart(benchmark::State &state) {
  Home home;
  const QString tail = state.range(0) ? writeBook(home.dir.filePath("단어장.ots"), int(state.range(0))) : QString();
  for (auto _ : state) {
    TandrilStart start(home.docs, home.dir.path());
    frmmain *w = start.begin();
    w->startUp(tail);
    w->repaint();
    benchmark::DoNotOptimize(w);
  }
}
BENCHMARK(BM_MainWindowStart)->Arg(0)->Arg(10000)->Unit(benchmark::kMillisecond);

// The recent view coming to the front over 100000 pairs: its date column
// takes the width of its text, which must not cost a look at every row.
void BM_RecentViewOf100000(benchmark::State &state) {
  Home home;
  QStringList lines;
  for (int i = 0; i < 100000; ++i)
    lines << QStringLiteral("24. 3. 1. 오후 2:%1").arg(i % 60) << QStringLiteral("/home/u/단어장 %1.ots").arg(i);
  const QString settings = home.docs + QStringLiteral("/오르반 탄드릴 사용자설정");
  QDir().mkpath(settings);
  textfile::writeLines(settings + QStringLiteral("/recent.oti"), lines);
  TandrilStart start(home.docs, home.dir.path());
  frmmain *w = start.begin();
  w->startUp(QString());
  for (auto _ : state) {
    w->logic()->showFolderView(false);
    w->repaint();
    w->logic()->showFolderView(true);
    w->repaint();
  }
}
BENCHMARK(BM_RecentViewOf100000)->Unit(benchmark::kMillisecond);

// Opening a 10000-entry book: apply and save, read, parse, fill the table.
void BM_OpenWordBook10000(benchmark::State &state) {
  Home home;
  const QString book = writeBook(home.dir.filePath("단어장.ots"), 10000);
  ShellLogic logic(home.docs, home.dir.path());
  logic.loadDetail();
  logic.startUp(QString());
  logic.workspace().addRow(book, book);
  for (auto _ : state) {
    logic.workspace().OpenWordBook();
    benchmark::DoNotOptimize(logic.workspace().table().count());
  }
  state.counters["entries"] = logic.workspace().table().count();
}
BENCHMARK(BM_OpenWordBook10000)->Unit(benchmark::kMillisecond);

// The apply and save every open and every study button runs.
void BM_ApplyOptions(benchmark::State &state) {
  Home home;
  ShellLogic logic(home.docs, home.dir.path());
  logic.loadDetail();
  logic.startUp(QString());
  for (auto _ : state) logic.applyOptions();
}
BENCHMARK(BM_ApplyOptions)->Unit(benchmark::kMillisecond);

void BM_LoadRecent100000(benchmark::State &state) {
  QTemporaryDir dir;
  QStringList lines;
  for (int i = 0; i < 100000; ++i) lines << QStringLiteral("24. 3. 1. 오후 2:10") << QStringLiteral("/home/u/단어장 %1.ots").arg(i);
  textfile::writeLines(dir.filePath("recent.oti"), lines);
  RecentList recent(dir.filePath("recent.oti"));
  for (auto _ : state) {
    recent.loadRecent();
    benchmark::DoNotOptimize(recent.rows().size());
  }
  state.counters["rows"] = double(recent.rows().size());
}
BENCHMARK(BM_LoadRecent100000)->Unit(benchmark::kMillisecond);

void BM_FolderOf10000Files(benchmark::State &state) {
  QTemporaryDir dir;
  for (int i = 0; i < 10000; ++i) textfile::writeLines(dir.filePath(QStringLiteral("단어장%1.txt").arg(i)), {"a", "b"});
  FolderBrowser browser;
  for (auto _ : state) {
    browser.setRoot(dir.path());
    benchmark::DoNotOptimize(browser.files().size());
  }
  state.counters["files"] = double(browser.files().size());
}
BENCHMARK(BM_FolderOf10000Files)->Unit(benchmark::kMillisecond);

}  // namespace

