#include "tandril/data/wordtable.h"

std::uint8_t WordTable::markOf(const QString &number) const {
  bool ok;
  const int n = number.toInt(&ok);
  return ok && n >= 1 && n <= kMaxEntries ? marks[n] : std::uint8_t(MarkNone);
}

void WordTable::setMark(const QString &number, std::uint8_t mark) {
  bool ok;
  const int n = number.toInt(&ok);
  if (ok && n >= 1 && n <= kMaxEntries) marks[n] = mark;
}
