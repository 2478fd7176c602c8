// Figures for the word-book wizard: writing and reading 10000 rows, and how
// long one media-copy tick holds the event loop.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include "common/textfile.h"
#include "zerel/logic/bookfile.h"
#include "zerel/logic/wizard.h"
#include "zerel/windows/frmzerel.h"

namespace {

QList<zerel::BookRow> rows(int count) {
  QList<zerel::BookRow> list;
  list.reserve(count);
  for (int i = 0; i < count; ++i)
    list.append({QStringLiteral("word%1").arg(i), QStringLiteral("뜻 %1, 사과와 배").arg(i), {}});
  return list;
}

const zerel::BookFields kFields{QStringLiteral("홍길동"), QStringLiteral("2024-01-02"), QStringLiteral("설명"), false};

void BM_SaveF_10000Rows(benchmark::State &state) {
  QTemporaryDir dir;
  const QList<zerel::BookRow> list = rows(10000);
  for (auto _ : state) benchmark::DoNotOptimize(zerel::saveF(dir.filePath("b.ots"), list, kFields));
}
BENCHMARK(BM_SaveF_10000Rows)->Unit(benchmark::kMillisecond);

// The floor under saveF: the same bytes, already encoded, written atomically.
void BM_WriteSameBytes_10000Rows(benchmark::State &state) {
  QTemporaryDir dir;
  const QByteArray bytes = textfile::encodeLines(zerel::bookLines(rows(10000), kFields));
  for (auto _ : state) benchmark::DoNotOptimize(textfile::writeBytes(dir.filePath("b.ots"), bytes));
}
BENCHMARK(BM_WriteSameBytes_10000Rows)->Unit(benchmark::kMillisecond);

void BM_LoadF_10000RowsIntoTheGrid(benchmark::State &state) {
  QTemporaryDir dir;
  const QString path = dir.filePath("b.ots");
  zerel::saveF(path, rows(10000), kFields);
  frmzerel window(zerel::WizardKind::Edit, 1, path);
  window.show();
  auto *lv = window.findChild<QTableView *>(QStringLiteral("lv"));
  for (auto _ : state) {
    window.logic()->loadBook(path);
    lv->viewport()->repaint();  // the grid shows its first page of rows
  }
  state.counters["rows"] = window.logic()->rows()->count();
}
BENCHMARK(BM_LoadF_10000RowsIntoTheGrid)->Unit(benchmark::kMillisecond);

// Saves the wizard's rows as book.ots in dir and runs the event loop until
// the save and its copies are done. The copy timer fires every millisecond,
// so most passes of the loop wait for it and do nothing; only the passes in
// which a copy tick ran count (in *passes) and give the longest pass in ms,
// which is what a frame waits for while the copy runs.
double saveMeasuringPasses(zerel::WizardLogic &w, const QTemporaryDir &dir, qint64 *passes = nullptr) {
  QFile::remove(dir.filePath("book.ots"));  // no overwrite question
  qint64 ticks = 0;
  const QMetaObject::Connection counting =
      QObject::connect(w.copyTimer(), &QTimer::timeout, [&ticks] { ++ticks; });
  w.savePathChosen(dir.filePath("book.ots"));
  double longest = 0;
  QElapsedTimer pass;
  while (w.saving()) {
    const qint64 before = ticks;
    pass.start();
    QCoreApplication::processEvents();
    const double ms = pass.nsecsElapsed() / 1e6;
    if (ticks == before) continue;  // an idle spin of this loop
    longest = std::max(longest, ms);
    if (passes) ++*passes;
  }
  QObject::disconnect(counting);
  return longest;
}

// With replace off, the copies of the previous iteration are removed first, so
// every copy lands on a new name; with it on, each copy replaces a file.
void copyRun(benchmark::State &state, int budgetMs, qint64 chunk, int files, qint64 fileBytes, bool replace = false) {
  QTemporaryDir dir;
  QFile media(dir.filePath("media.avi"));
  media.open(QIODevice::WriteOnly);
  media.write(QByteArray(fileBytes, 'v'));
  media.close();
  double longest = 0;
  qint64 passes = 0;
  for (auto _ : state) {
    if (!replace) {
      state.PauseTiming();
      for (int i = 0; i < files; ++i) QFile::remove(dir.filePath(QStringLiteral("w%1.avi").arg(i)));
      state.ResumeTiming();
    }
    zerel::WizardLogic w(zerel::WizardKind::Multimedia, 1);
    w.setTickBudget(budgetMs);
    w.setChunkBytes(chunk);
    for (int i = 0; i < files; ++i) {
      w.meaningEntered(QStringLiteral("w%1").arg(i), QStringLiteral("m"));
      w.attachMediaChosen(i + 1, media.fileName());
    }
    longest = std::max(longest, saveMeasuringPasses(w, dir, &passes));
  }
  state.counters["longest_pass_ms"] = longest;
  state.counters["passes_per_save"] = double(passes) / double(state.iterations());
  state.SetBytesProcessed(state.iterations() * files * fileBytes);
}

void BM_CopyTicks_64MiBVideo(benchmark::State &state) {
  copyRun(state, zerel::WizardLogic::kDefaultTickBudgetMs, zerel::WizardLogic::kDefaultChunkBytes, 1, 64 << 20);
}
BENCHMARK(BM_CopyTicks_64MiBVideo)->Unit(benchmark::kMillisecond)->Iterations(3);

// Replacing an existing file: ext4 writes the new data out when a rename
// replaces a file, which the last step of each copy waits for.
void BM_CopyTicks_64MiBVideoReplacingOne(benchmark::State &state) {
  copyRun(state, zerel::WizardLogic::kDefaultTickBudgetMs, zerel::WizardLogic::kDefaultChunkBytes, 1, 64 << 20, true);
}
BENCHMARK(BM_CopyTicks_64MiBVideoReplacingOne)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CopyTicks_2000SmallPictures(benchmark::State &state) {
  copyRun(state, zerel::WizardLogic::kDefaultTickBudgetMs, zerel::WizardLogic::kDefaultChunkBytes, 2000, 20 << 10);
}
BENCHMARK(BM_CopyTicks_2000SmallPictures)->Unit(benchmark::kMillisecond)->Iterations(3);

// For comparison: the same video copied in one step, as one tick would hold it.
void BM_WholeCopyInOneStep_64MiBVideo(benchmark::State &state) {
  copyRun(state, 1 << 20, 64 << 20, 1, 64 << 20);
}
BENCHMARK(BM_WholeCopyInOneStep_64MiBVideo)->Unit(benchmark::kMillisecond)->Iterations(3);

// Rows without media finish in a few ticks, not one millisecond tick per row.
void BM_CopyTicks_10000RowsWithoutMedia(benchmark::State &state) {
  QTemporaryDir dir;
  const QList<zerel::BookRow> list = rows(10000);
  double longest = 0;
  qint64 passes = 0;
  for (auto _ : state) {
    zerel::WizardLogic w(zerel::WizardKind::Normal, 1);
    w.rows()->setRows(list);
    longest = std::max(longest, saveMeasuringPasses(w, dir, &passes));
  }
  state.counters["longest_pass_ms"] = longest;
  state.counters["passes_per_save"] = double(passes) / double(state.iterations());
}
BENCHMARK(BM_CopyTicks_10000RowsWithoutMedia)->Unit(benchmark::kMillisecond);

}  // namespace

