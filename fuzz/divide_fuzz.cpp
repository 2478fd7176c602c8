// The divide reader over arbitrary word-book bytes, then a removal.
#include <QCoreApplication>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

#include "common/textfile.h"
#include "dovan/division.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
  const QStringList lines = textfile::splitLines(textfile::decode(bytes).text);
  dovan::DivisionModel model;
  model.setLines(lines);
  if (model.rowCount() != (lines.size() + 1) / 2) std::abort();
  dovan::RowMarks marks(model.rowCount());
  for (size_t i = 0; i < marks.size(); ++i) marks[i] = i < size ? (data[i] & 1) : 0;
  model.removeMarked(marks);
  return 0;
}
