#pragma once
// Spreadsheet lists: comma- or tab-separated text (RFC 4180 quoting), as
// spreadsheet programs and Anki's text export write them.
//
// Reading: the bytes are decoded by the suite's reading rule (UTF-8, UTF-16,
// else code page 949). Leading Anki header lines ("#separator:tab",
// "#html:true", "#columns:...") are honoured; otherwise the separator is the
// one of comma, tab, semicolon and bar that splits the first rows alike, and
// the first row is a header row when its first two cells both name columns
// ("word", "단어", "meaning", "뜻", "front", ...). The first column is the word, the second the
// meaning, a third adds "설명 : " and its text to the info text. Unquoted
// fields lose their surrounding spaces; quoted ones are kept as they stand,
// but on one line. Rows whose cells are all empty are skipped.

#include <QByteArray>
#include <QChar>
#include <QList>

#include "common/formats/reading.h"

namespace formats {

// separator: a fixed separator, or QChar() to find it (a "#separator:" line
// overrides either). Fails on text that is not text, an unclosed quote and a
// field longer than kMaxFieldLength; entries handed over before a failure
// are to be dropped by the caller.
ReadResult readCsv(const QByteArray &bytes, QChar separator, const WordBookSink &sink);

// UTF-8 with a byte-order mark (so spreadsheet programs read Korean), CR LF,
// a header row "단어,뜻", fields quoted where they need it.
QByteArray encodeCsv(const QList<WordBookEntry> &entries);

// Tab-separated UTF-8 text that Anki's importer reads: "#separator:tab",
// "#html:false" and "#columns:" header lines, then one note per line.
QByteArray encodeAnkiText(const QList<WordBookEntry> &entries);

}  // namespace formats
