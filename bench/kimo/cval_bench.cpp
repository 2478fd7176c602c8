// The converter over a megabyte of list, in both modes, beside a single
// linear pass over the same text (the least any conversion must cost).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QString>

#include "kimo/converter.h"

namespace {

// About 1 MB (UTF-16 characters count as one each) of "word meaning words" lines.
const QString &megabyteList() {
  static const QString text = [] {
    QString t;
    t.reserve(1 << 20);
    for (int i = 0; t.size() < (1 << 20); ++i)
      t += QStringLiteral("단어%1 meaning number %1, 뜻 %1\r\n").arg(i);
    return t;
  }();
  return text;
}

void BM_LinearPass(benchmark::State &state) {
  const QString &text = megabyteList();
  for (auto _ : state) benchmark::DoNotOptimize(text.count(u' '));
  state.SetBytesProcessed(state.iterations() * text.size() * 2);
}

void BM_CvalLineMode(benchmark::State &state) {
  const QString &text = megabyteList();
  for (auto _ : state) benchmark::DoNotOptimize(kimo::CVAL(text, QStringLiteral(" "), true));
  state.SetBytesProcessed(state.iterations() * text.size() * 2);
}

void BM_CvalSimple(benchmark::State &state) {
  const QString &text = megabyteList();
  for (auto _ : state) benchmark::DoNotOptimize(kimo::CVAL(text, QStringLiteral(" "), false));
  state.SetBytesProcessed(state.iterations() * text.size() * 2);
}

// The window's full round: editor text to work text, convert, back.
void BM_CvalLineModeWithEditorTranslation(benchmark::State &state) {
  const QString editor = kimo::editorTextFromWork(megabyteList());
  for (auto _ : state)
    benchmark::DoNotOptimize(
        kimo::editorTextFromWork(kimo::CVAL(kimo::workTextFromEditor(editor), QStringLiteral(" "), true)));
}

BENCHMARK(BM_LinearPass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CvalLineMode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CvalSimple)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CvalLineModeWithEditorTranslation)->Unit(benchmark::kMillisecond);

}  // namespace

