#pragma once
// What the format tests share: readable failures, and the entries a reader
// hands over collected beside its result.
#include <QList>
#include <QString>

#include <ostream>

#include "common/formats/reading.h"

inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const WordBookEntry &entry, std::ostream *os) {
  *os << '{' << '"' << entry.first.toStdString() << "\", \"" << entry.second.toStdString() << "\"}";
}

struct Collected {
  formats::ReadResult result;
  QList<WordBookEntry> entries;
};

// Runs read(sink) with a sink that keeps every entry.
template <class Read>
Collected collect(Read read) {
  Collected c;
  c.result = read([&](QString first, QString second) {
    c.entries.append({std::move(first), std::move(second)});
    return true;
  });
  return c;
}
