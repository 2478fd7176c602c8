#include "tandril/data/wordtable.h"

#include <algorithm>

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


QString WordTable::bookOf(const QString &number) const {
  bool ok;
  const int index = number.toInt(&ok) - 1;
  if (!ok || index < 0 || index >= count()) return {};
  const auto after = std::upper_bound(books.cbegin(), books.cend(), index,
                                      [](int i, const BookSpan &span) { return i < span.first; });
  return after == books.cbegin() ? QString() : std::prev(after)->source;
}

void WordTable::noteBook(int entryIndex, const QString &source) {
  if (!books.isEmpty() && books.last().source == source) return;
  books.append({entryIndex, source});
}
