// Reading a word book of 10000 entries: our own format as the yardstick, then
// CSV, KVTML and an Anki package (zstd collection), each from a file the way
// a window opens it, and the CSV again through the our-format text drop-in.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "autotests/formats/ankifixture.h"
#include "common/formats/formats.h"

namespace {

constexpr int kEntries = 10000;

formats::Book sampleBook() {
  formats::Book book;
  book.info.authors = {QStringLiteral("김 선생")};
  for (int i = 0; i < kEntries; ++i)
    book.entries.append({QStringLiteral("word%1 example").arg(i), QStringLiteral("뜻 %1, 보기 \"따옴표\" 설명").arg(i)});
  return book;
}

class Files {
 public:
  Files() {
    const formats::Book book = sampleBook();
    for (const char *name : {"book.ots", "book.csv", "book.kvtml"}) formats::writeBook(path(name), book);
    QList<QStringList> notes;
    for (const WordBookEntry &e : book.entries)
      notes.append({QStringLiteral("<b>") + e.first + QStringLiteral("</b>"), e.second + QStringLiteral("<br>"), QString()});
    QFile apkg(path("book.apkg"));
    if (apkg.open(QIODevice::WriteOnly)) apkg.write(ankifixture::modernPackage(notes));
  }
  QString path(const char *name) const { return dir_.filePath(QString::fromLatin1(name)); }

 private:
  QTemporaryDir dir_;
};

const Files &files() {
  static Files f;
  return f;
}

void readFile(benchmark::State &state, const char *name) {
  const QString path = files().path(name);
  for (auto _ : state) {
    QList<WordBookEntry> entries;
    entries.reserve(kEntries);
    const formats::ReadResult result = formats::readWordBook(path, [&](QString a, QString b) {
      entries.append({std::move(a), std::move(b)});
      return true;
    });
    if (!result.ok || entries.size() != kEntries) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(entries);
  }
}

void BM_OwnFormat(benchmark::State &state) { readFile(state, "book.ots"); }
void BM_Csv(benchmark::State &state) { readFile(state, "book.csv"); }
void BM_Kvtml(benchmark::State &state) { readFile(state, "book.kvtml"); }
void BM_AnkiPackage(benchmark::State &state) { readFile(state, "book.apkg"); }

// The open of the main program over the drop-in: text of our format, parsed.
void BM_CsvAsOwnFormatText(benchmark::State &state) {
  const QString path = files().path("book.csv");
  for (auto _ : state) {
    textfile::Decoded text;
    if (!formats::readText(path, &text)) state.SkipWithError("read failed");
    int n = 0;
    parseWordBookText(text.text, [&](QString, QString) { return ++n <= kEntries; });
    benchmark::DoNotOptimize(n);
  }
}

}  // namespace

BENCHMARK(BM_OwnFormat)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Csv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CsvAsOwnFormatText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Kvtml)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnkiPackage)->Unit(benchmark::kMillisecond);
