// The note viewer's finder patterns: arbitrary text against arbitrary patterns.
#include <cstdint>

#include "common/textfile.h"
#include "tandril/views/note/likepattern.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
  const QString all = textfile::decode(bytes).text;
  // The first line is the pattern, the rest the text.
  const qsizetype cut = all.indexOf(u'\n');
  const QString pattern = cut < 0 ? all : all.left(cut);
  const QString text = cut < 0 ? QString() : all.mid(cut + 1);
  likeMatch(text, pattern);
  hasLikeWildcards(pattern);
  // A pattern without wildcards matches exactly itself.
  if (!hasLikeWildcards(pattern) && !likeMatch(pattern, pattern)) __builtin_trap();
  return 0;
}
