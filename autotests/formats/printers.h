#pragma once
// Readable failures: strings and entries as text.
#include <QString>

#include <ostream>

#include "common/wordbook.h"

inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const WordBookEntry &entry, std::ostream *os) {
  *os << '{' << '"' << entry.first.toStdString() << "\", \"" << entry.second.toStdString() << "\"}";
}
