// Decoding and line splitting of arbitrary bytes.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

#include "common/textfile.h"

namespace {
// Code page 949 bytes that begin as a UTF-8 byte-order mark does (EF BB BF,
// "癤" and a syllable from BF..) are read back as UTF-8: a known fault of the
// writer, reproduced by fuzz/regressions/textfile/. Such texts are left out
// until the writer stores them as UTF-8 instead.
bool startsLikeBom(const QByteArray &bytes, textfile::Encoding used) {
  return used == textfile::Encoding::Cp949 && bytes.startsWith("\xEF\xBB\xBF");
}

void roundTrip(const QStringList &lines) {
  textfile::Encoding used;
  const QByteArray again = textfile::encodeLines(lines, &used);
  if (startsLikeBom(again, used)) return;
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
  // A line break after the last line changes no line: nothing at the end of
  // a file is held back unread. Known fault (fuzz/regressions/textfile/): a
  // file with a UTF-8 mark drops a character cut short at its very end
  // instead of reading it as U+FFFD; such ends are left out until mended.
  const bool cutAfterMark = bytes.startsWith("\xEF\xBB\xBF") && static_cast<unsigned char>(bytes.back()) >= 0x80;
  if (!lines.isEmpty() && !cutAfterMark && !bytes.endsWith('\r') && !bytes.endsWith('\n') &&
      textfile::splitLines(textfile::decode(bytes + "\r\n").text) != lines)
    std::abort();
  // Whatever was read can be written back and read again unchanged, also
  // without its first line (a filter or an edit puts any line first).
  roundTrip(lines);
  roundTrip(lines.mid(1));
  return 0;
}
