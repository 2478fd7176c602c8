#pragma once
// An entry's identity in the learning history: its word and meaning, so the
// same entry keeps its history in a renamed, moved, merged or downloaded book.

#include <QString>

namespace history {

// Word and meaning in Unicode normal form C, runs of white space made one
// space and trimmed, joined by a unit separator. Letter case is kept: "Polish"
// and "polish" are different words.
QString entryKey(const QString &word, const QString &meaning);

}  // namespace history
