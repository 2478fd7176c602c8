// The Anki package reader over arbitrary bytes: zip, zstd and SQLite from
// outside, with the reader's bounds. Every field it gives is one line.
#include <QList>

#include <cstdint>
#include <cstdlib>

#include "common/formats/anki.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
  int count = 0;
  const formats::ReadResult result = formats::readAnkiPackageBytes(bytes, [&](QString a, QString b) {
    if (a.contains(u'\n') || b.contains(u'\n') || a.size() > formats::kMaxFieldLength) std::abort();
    return ++count < 20000;
  });
  if (!result.ok && result.error.isEmpty()) std::abort();
  if (result.ok && result.entries != count - (result.book.stopped ? 1 : 0)) std::abort();
  return 0;
}
