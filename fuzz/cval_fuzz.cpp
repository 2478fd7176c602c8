// The smart converter over arbitrary work text, separators and modes.
#include <QString>

#include <cstdint>

#include "common/textfile.h"
#include "kimo/converter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 2) return 0;
  // First byte picks the mode and the separator's length; the rest is text.
  const bool lineMode = data[0] & 1;
  const int sepLength = (data[0] >> 1) % 3;
  const QByteArray bytes(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
  const QString text = textfile::decode(bytes).text;
  const QString separator = text.left(sepLength);
  const QString work = text.mid(sepLength);
  const QString once = kimo::CVAL(work, separator, lineMode);
  kimo::CVAL(once, separator, lineMode);
  kimo::CVAL(work, QStringLiteral(" "), lineMode);
  return 0;
}
