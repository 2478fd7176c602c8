// The word-book reader over arbitrary text, both entry paths.
#include <QList>

#include <cstdint>
#include <cstdlib>

#include "common/textfile.h"
#include "common/wordbook.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
  const QString text = textfile::decode(bytes).text;
  QList<WordBookEntry> fromList;
  const WordBookResult a = parseWordBook(textfile::splitLines(text), &fromList);
  QList<WordBookEntry> fromText;
  const WordBookResult b = parseWordBookText(text, [&](QString first, QString second) {
    fromText.append({std::move(first), std::move(second)});
    return fromText.size() < 5000;
  });
  const qsizetype common = std::min(fromList.size(), fromText.size());
  for (qsizetype i = 0; i < common; ++i)
    if (!(fromList[i] == fromText[i])) std::abort();
  if (!b.stopped && (fromList.size() != fromText.size() || a.info != b.info || a.multimediaSeen != b.multimediaSeen ||
                     a.unpairedEnd != b.unpairedEnd))
    std::abort();
  return 0;
}
