// The division grid with 100000 rows: reading a book of 200000 lines (two
// lines a row) into it, with a table view attached as in the window, and
// removing half of its rows when every other row is selected, the worst shape
// a selection can take.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTemporaryDir>

#include "common/textfile.h"
#include "dovan/wizard.h"

namespace {

constexpr int kRows = 100000;

QStringList bookLines(int count) {
  QStringList lines;
  lines.reserve(count);
  for (int i = 0; i < count; ++i)
    lines << (i % 2 ? QStringLiteral("뜻 %1, meaning %1").arg(i) : QStringLiteral("word%1").arg(i));
  return lines;
}

const QString &bookPath() {
  static QTemporaryDir dir;
  static const QString path = [] {
    const QString p = dir.filePath(QStringLiteral("big.ots"));
    textfile::writeLines(p, bookLines(2 * kRows));
    return p;
  }();
  return path;
}

QTableView *attachView(dovan::DivisionModel *model) {
  auto *view = new QTableView;
  view->setModel(model);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view->verticalHeader()->hide();
  view->resize(600, 400);
  view->show();
  return view;
}

// Reading the file and filling the grid, as "찾아보기" of the divide tool does.
void BM_ReadBookIntoGrid(benchmark::State &state) {
  dovan::AddDivideWizard wizard;
  std::unique_ptr<QTableView> view(attachView(wizard.divisionList()));
  const QString path = bookPath();
  for (auto _ : state) {
    wizard.readForDivision(path);
    view->viewport()->repaint();  // the first rows drawn, as the user sees them
    benchmark::DoNotOptimize(wizard.divisionList()->rowCount());
  }
  state.counters["rows"] = wizard.divisionList()->rowCount();
}

// For comparison: reading the same file into its 200000 lines only.
void BM_ReadLinesOnly(benchmark::State &state) {
  const QString path = bookPath();
  for (auto _ : state) benchmark::DoNotOptimize(textfile::readLines(path).lines.size());
}

// Removing every other row of 100000: the view's selection to row marks, then the removal.
void BM_RemoveAlternateHalf(benchmark::State &state) {
  const QStringList lines = bookLines(2 * kRows);
  dovan::DivisionModel model;
  std::unique_ptr<QTableView> view(attachView(&model));
  for (auto _ : state) {
    state.PauseTiming();
    model.setLines(lines);
    QItemSelection selection;
    for (int row = 0; row < kRows; row += 2) selection.append(QItemSelectionRange(model.index(row, 0), model.index(row, 1)));
    view->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    state.ResumeTiming();

    model.removeMarked(dovan::rowMarks(view->selectionModel()->selection(), model.rowCount()));
    benchmark::DoNotOptimize(model.rowCount());
  }
  state.counters["kept"] = model.rowCount();
}

BENCHMARK(BM_ReadLinesOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadBookIntoGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemoveAlternateHalf)->Unit(benchmark::kMillisecond);

}  // namespace

