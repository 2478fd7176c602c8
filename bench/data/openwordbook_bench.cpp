// Opening a 10000-entry code page 949 word book of about 300 KB, beside a raw
// read and decode of the same bytes.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include "common/textfile.h"
#include "tandril/data/workspace.h"

namespace {

struct Fixture {
  QTemporaryDir dir;
  QString bookPath;
  SettingsPaths paths;

  Fixture() {
    paths = SettingsPaths::inDocuments(dir.path());
    QDir().mkpath(paths.folder);
    QString text;
    for (int i = 1; i <= kMaxEntries; ++i)
      text += QStringLiteral("단어%1 word\r\n뜻풀이 %1 meaning 설명\r\n").arg(i);
    QStringEncoder enc("windows-949");
    const QByteArray bytes = enc.encode(text);
    bookPath = dir.filePath(QStringLiteral("book.ots"));
    QFile f(bookPath);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
  }
};

Fixture &fixture() {
  static Fixture f;
  return f;
}

void BM_RawReadDecode(benchmark::State &state) {
  const QString path = fixture().bookPath;
  for (auto _ : state) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    const QString text = textfile::decode(f.readAll()).text;
    benchmark::DoNotOptimize(text.constData());
  }
  state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
}
BENCHMARK(BM_RawReadDecode)->Unit(benchmark::kMillisecond);

void BM_ReadDecodeSplit(benchmark::State &state) {
  const QString path = fixture().bookPath;
  for (auto _ : state) {
    const QStringList lines = textfile::readLines(path).lines;
    benchmark::DoNotOptimize(lines.constData());
  }
}
BENCHMARK(BM_ReadDecodeSplit)->Unit(benchmark::kMillisecond);

// The table alone: read, decode, split, parse and store.
void BM_OpenWordBook(benchmark::State &state) {
  Workspace ws(nullptr);
  ws.addRow(QStringLiteral("book"), fixture().bookPath);
  for (auto _ : state) {
    ws.OpenWordBook();
    benchmark::DoNotOptimize(ws.table().count());
  }
  if (ws.table().count() != kMaxEntries) state.SkipWithError("table not filled");
}
BENCHMARK(BM_OpenWordBook)->Unit(benchmark::kMillisecond);

// As the main window runs it: the options are applied and saved first.
void BM_OpenWordBookWithSettings(benchmark::State &state) {
  Settings settings(fixture().paths);
  settings.LoadSetting();
  settings.SetFirstSetting();
  Workspace ws(&settings);
  ws.addRow(QStringLiteral("book"), fixture().bookPath);
  for (auto _ : state) {
    ws.OpenWordBook();
    benchmark::DoNotOptimize(ws.table().count());
  }
}
BENCHMARK(BM_OpenWordBookWithSettings)->Unit(benchmark::kMillisecond);

}  // namespace

