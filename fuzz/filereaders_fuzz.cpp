// Readers that take a file: the input is written to a file, then read.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

#if defined(FUZZ_LOADTXT)
#include "tandril/views/clip/clipnote.h"
#elif defined(FUZZ_LOADRECENT)
#include "tandril/shell/logic/recentlist.h"
#elif defined(FUZZ_LOADF)
#include "zerel/logic/bookfile.h"
#endif

namespace {
QString inputFile() {
  static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/fuzz-XXXXXX"));
  return dir.filePath(QStringLiteral("input.ots"));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QString path = inputFile();
  {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    f.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
  }
#if defined(FUZZ_LOADTXT)
  ClipNote note(path);
  note.LoadTXT();
  note.save();  // the rewrite on close
  ClipNote again(path);
  again.LoadTXT();
  if (again.rows() != note.rows()) __builtin_trap();
#elif defined(FUZZ_LOADRECENT)
  RecentList recent(path);
  recent.loadRecent();
#elif defined(FUZZ_LOADF)
  zerel::loadF(path);
#endif
  return 0;
}
