#pragma once
// Word books in every format the suite reads: its own text format (".ots",
// ".txt" and every name below does not claim) and, by their extensions, CSV
// (".csv"), TSV (".tsv"), KVTML 2 (".kvtml") and Anki packages (".apkg",
// ".colpkg"). A file whose extension claims a format its bytes do not hold
// fails with a message that says what it holds.
//
// Two ways in:
// - readWordBook() hands the entries to a WordBookSink as parseWordBook()
//   does and gives the same info text, so a caller's entry limit and counts
//   work unchanged;
// - readText() and readLines() give any of these books as the text or lines
//   of our own format (header pairs for the details, then the entry pairs),
//   drop-in replacements for textfile::readText() and textfile::readLines()
//   for callers that parse the lines themselves. A word our format would
//   take for a marker, comment or header ("!", "//", "#") gets a leading
//   space there; fields are single lines already.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "common/formats/reading.h"
#include "common/textfile.h"

namespace formats {

enum class Format { WordBook, Csv, Tsv, Kvtml, Anki };

// The format a path or address claims by its extension (letter case aside;
// an address's query and fragment are not part of it).
Format formatOf(const QString &pathOrAddress);

// "오르반 탄드릴 단어장", "CSV 파일", "TSV 파일", "KVTML 파일", "Anki 꾸러미".
QString formatName(Format format);

// The name patterns of the other formats ("*.csv", "*.tsv", "*.kvtml",
// "*.apkg", "*.colpkg"), for folder listings and drops.
QStringList otherFormatPatterns();

// One filter of the open dialog for them:
// "다른 프로그램의 단어장(*.csv *.tsv *.kvtml *.apkg *.colpkg)".
QString otherFormatsFilter();

// The same as one entry of the suite's "|"-separated dialog filters: the
// text above, "|", then the patterns joined by ";".
QString otherFormatsFilterEntry();

// The save dialog's filter for exports, "|"-separated as the suite's dialogs
// take it: CSV, KVTML and the tab-separated text Anki imports, in that order;
// the chosen entry's extension chooses the format.
QString exportFilter();

// Every name the word-book browsers list: our own format's
// (folders::kWordBookPatterns), then the other formats'.
QStringList wordBookPatterns();

// Reads a book in the format its name claims. On failure error holds the
// reason (textfile::describeFailure() names the file); entries handed to the
// sink before a failure are to be dropped.
ReadResult readWordBook(const QString &path, const WordBookSink &sink);

// The same over bytes already read (a download, a fuzz input); the format is
// given, not guessed.
ReadResult readWordBookBytes(const QByteArray &bytes, Format format, const WordBookSink &sink);

// Our own format's text of any book, CR LF after every line; same contract
// as textfile::readText().
bool readText(const QString &path, textfile::Decoded *out, QString *error = nullptr);

// The same for a download: name is the address it came from, whose
// extension chooses the format.
bool decodeBook(const QByteArray &bytes, const QString &name, textfile::Decoded *out, QString *error = nullptr);

// Our own format's lines of any book; same contract as textfile::readLines().
textfile::ReadResult readLines(const QString &path);

// A whole book, for converting and exporting.
struct Book {
  QList<WordBookEntry> entries;
  BookInfo info;
  bool multimedia = false;  // our own format's "!multimedia" marker
};

// Reads every entry of a book in any format.
bool readBook(const QString &path, Book *book, QString *error = nullptr);

// False for Anki packages, which are read only (the TSV form is what Anki's
// importer takes).
bool canWrite(Format format);

// The bytes of a book in a format: our own format by the suite's writing
// rule (code page 949, else UTF-8 with a byte-order mark; CR LF); CSV in
// UTF-8 with a byte-order mark; TSV as Anki's importer reads it; KVTML 2.
// Empty for a format that cannot be written.
QByteArray encodeBook(const Book &book, Format format);

// Writes a book atomically in the format its path's extension claims; false
// with the reason when the format cannot be written or the write fails (the
// previous file then stays whole).
bool writeBook(const QString &path, const Book &book, QString *error = nullptr);

// Our own format's lines of a book (what writeBook() writes for ".ots").
QStringList wordBookLines(const Book &book);

}  // namespace formats
