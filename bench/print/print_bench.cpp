// 10000 entries printed to PDF: the word list and the test sheet, in memory
// and to a file (written whole, then put in place of the old one); and the
// print preview made of them, as the window shows it.
//
//   <build>/bench/bin/print_bench

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <QPrintPreviewWidget>

#include "common/print/printpreview.h"
#include "common/print/sheetpainter.h"

namespace {

constexpr int kEntries = 10000;

// Words and meanings of the lengths word books have, one in twenty long
// enough to wrap.
print::SheetSource book() {
  print::SheetSource s{QStringLiteral("중학 영단어"), QStringLiteral("2024. 3. 5."), {}};
  s.entries.reserve(kEntries);
  for (int i = 1; i <= kEntries; ++i) {
    QString meaning = QStringLiteral("뜻 %1: 사과나무의 열매, 버리다").arg(i);
    if (i % 20 == 0) meaning += QStringLiteral("; 어떤 일을 결정하기 전에 그 사정이나 조건을 함께 생각하여 판단에 넣다");
    s.entries.append({QStringLiteral("word%1").arg(i), meaning});
  }
  return s;
}

void toMemory(benchmark::State &state, print::Sheet sheet) {
  const print::SheetSource source = book();
  int pages = 0;
  qsizetype bytes = 0;
  for (auto _ : state) {
    const QByteArray pdf = print::pdfBytes(source, sheet, &pages);
    bytes = pdf.size();
    benchmark::DoNotOptimize(pdf.constData());
  }
  state.counters["pages"] = pages;
  state.counters["MiB"] = double(bytes) / (1024 * 1024);
}

void toFile(benchmark::State &state, print::Sheet sheet) {
  const print::SheetSource source = book();
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
  for (auto _ : state) {
    QString error;
    if (!print::writePdf(path, source, sheet, &error)) state.SkipWithError(qPrintable(error));
  }
}

void preview(benchmark::State &state, print::Sheet sheet) {
  const print::SheetSource source = book();
  int pages = 0;
  for (auto _ : state) {
    print::PrintPreview window(source, sheet);
    window.view()->updatePreview();
    pages = window.view()->pageCount();
  }
  state.counters["pages"] = pages;
}

BENCHMARK_CAPTURE(toMemory, WordList, print::Sheet::WordList)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(toMemory, TestSheet, print::Sheet::TestSheet)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(toFile, WordList, print::Sheet::WordList)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(toFile, TestSheet, print::Sheet::TestSheet)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(preview, WordList, print::Sheet::WordList)->Unit(benchmark::kMillisecond);

}  // namespace
