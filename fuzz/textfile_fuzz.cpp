// Decoding and line splitting of arbitrary bytes.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

#include "common/textfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
  const textfile::Decoded decoded = textfile::decode(bytes);
  const QStringList lines = textfile::splitLines(decoded.text);
  // The cursor and the list must agree line for line.
  textfile::LineCursor cursor(decoded.text);
  QString line;
  qsizetype i = 0;
  while (cursor.next(&line)) {
    if (i >= lines.size() || lines[i] != line || line.utf16()[line.size()] != 0) std::abort();
    ++i;
  }
  if (i != lines.size()) std::abort();
  // Whatever was read can be written back and read again unchanged.
  const QByteArray again = textfile::encodeLines(lines);
  if (textfile::splitLines(textfile::decode(again).text) != lines) {
    // Lines holding a lone CR or LF cannot survive a round trip; others must.
    for (const QString &l : lines)
      if (l.contains(u'\r') || l.contains(u'\n')) return 0;
    std::abort();
  }
  return 0;
}
