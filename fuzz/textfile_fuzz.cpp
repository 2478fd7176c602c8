// Decoding and line splitting of arbitrary bytes.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

#include "common/textfile.h"

namespace {
void roundTrip(const QStringList &lines) {
  const QByteArray again = textfile::encodeLines(lines);
  if (textfile::splitLines(textfile::decode(again).text) != lines) {
    // Lines holding a lone CR or LF cannot survive a round trip; others must.
    for (const QString &l : lines)
      if (l.contains(u'\r') || l.contains(u'\n')) return;
    std::abort();
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
  const textfile::Decoded decoded = textfile::decode(bytes);
  // Only UTF-16 makes U+0000 of bytes without a NUL; reads check no other
  // encoding for it.
  const bool utf16 =
      decoded.encoding == textfile::Encoding::Utf16Le || decoded.encoding == textfile::Encoding::Utf16Be;
  if (!utf16 && !bytes.contains('\0') && decoded.text.contains(QChar(u'\0'))) std::abort();
  const QStringList lines = textfile::splitLines(decoded.text);
  // The cursor and the list must agree line for line.
  textfile::LineCursor cursor(decoded.text);
  QStringView line;
  qsizetype i = 0;
  while (cursor.next(&line)) {
    if (i >= lines.size() || lines[i] != line) std::abort();
    ++i;
  }
  if (i != lines.size()) std::abort();
  // A line break after the last line changes no line: nothing at the end of
  // a file is held back unread (fuzz/regressions/textfile/ holds a character
  // cut short after a UTF-8 mark, once dropped).
  QByteArray lineBreak("\r\n");
  bool whole = true;
  if (utf16) {
    lineBreak = decoded.encoding == textfile::Encoding::Utf16Le ? QByteArray("\r\0\n\0", 4) : QByteArray("\0\r\0\n", 4);
    whole = bytes.size() % 2 == 0;  // a half unit at the end takes a break out of step
  }
  if (whole && !lines.isEmpty() && !decoded.text.endsWith(u'\r') && !decoded.text.endsWith(u'\n') &&
      textfile::splitLines(textfile::decode(bytes + lineBreak).text) != lines)
    std::abort();
  // Whatever was read can be written back and read again unchanged, also
  // without its first line (a filter or an edit puts any line first).
  roundTrip(lines);
  roundTrip(lines.mid(1));
  return 0;
}
