// The converter window with a megabyte of list: filling the editor, and one
// conversion through the window (editor text out, converted text back in).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include "kimo/converter.h"
#include "kimo/frmmain.h"

namespace {

QString megabyteOfEditorText() {
  QString t;
  t.reserve(1 << 20);
  for (int i = 0; t.size() < (1 << 20); ++i) t += QStringLiteral("단어%1 meaning number %1, 뜻 %1\n").arg(i);
  return t;
}

void BM_FillEditor(benchmark::State &state) {
  kimo::frmmain window;
  window.show();
  auto *rtf = window.findChild<QPlainTextEdit *>("rtf");
  const QString text = megabyteOfEditorText();
  for (auto _ : state) {
    rtf->setPlainText(text);
    rtf->viewport()->repaint();
  }
}

void BM_ConvertInWindow(benchmark::State &state) {
  kimo::frmmain window;
  window.show();
  auto *rtf = window.findChild<QPlainTextEdit *>("rtf");
  auto *convert = window.findChild<QPushButton *>("Command1");
  const QString text = megabyteOfEditorText();
  for (auto _ : state) {
    state.PauseTiming();
    rtf->setPlainText(text);
    state.ResumeTiming();
    convert->click();
    rtf->viewport()->repaint();
    state.PauseTiming();
    delete window.findChild<QMessageBox *>();
    state.ResumeTiming();
  }
}

BENCHMARK(BM_FillEditor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertInWindow)->Unit(benchmark::kMillisecond);

}  // namespace

