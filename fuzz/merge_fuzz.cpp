// dovan's merge over arbitrary sources: the input is cut at "\0\0" into up
// to three word books, which are merged with one of them as the output.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

#include "common/textfile.h"
#include "dovan/merge.h"

namespace {
bool isFiltered(const QString &line) { return line.startsWith(u'!') || line.startsWith(QLatin1String("//")); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/fuzz-merge-XXXXXX"));
  const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
  QStringList sources;
  qsizetype from = 0;
  for (int i = 0; i < 3 && from <= input.size(); ++i) {
    qsizetype cut = i < 2 ? input.indexOf(QByteArrayLiteral("\0\0"), from) : -1;
    if (cut < 0) cut = input.size();
    const QString path = dir.filePath(QStringLiteral("source%1.ots").arg(i));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    f.write(input.mid(from, cut - from));
    f.close();
    sources << path;
    from = cut + 2;
  }

  // Every source is read in list order (twice when listed twice) and only
  // markers and comments are dropped.
  QStringList listed = sources;
  listed << sources.first();
  const dovan::Collected all = dovan::collectMergeLines(listed);
  // A source that is not text (it holds a NUL) fails the whole merge.
  bool readable = true;
  for (const QString &source : sources) readable = readable && textfile::readLines(source).ok;
  if (all.ok != readable) std::abort();
  if (!readable) return 0;
  QStringList expected;
  for (const QString &source : listed)
    for (const QString &line : textfile::readLines(source).lines)
      if (!isFiltered(line)) expected << line;
  if (all.lines != expected) std::abort();

  // The output may be a source; it then holds exactly the merged lines, which
  // a second merge leaves as they are.
  const QString output = sources.last();
  (void)dovan::mergeWordBooks(listed, output);
  // (fuzz/regressions/merge/ holds output whose code page 949 bytes begin like
  // a UTF-8 mark, once read back garbled.)
  if (!all.lines.isEmpty()) {
    const dovan::Collected again = dovan::collectMergeLines({output});
    if (!again.ok || again.lines != all.lines) std::abort();
  }
  return 0;
}
