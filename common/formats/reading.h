#pragma once
// What every reader of another program's format shares: the result it gives,
// the book's own details, and the rules that make an outside field fit the
// suite's one-line entries.

#include <QList>
#include <QString>
#include <QStringList>

#include "common/wordbook.h"

namespace formats {

// The largest field kept: far above any word or meaning, far below what
// would let one field fill the memory.
constexpr qsizetype kMaxFieldLength = 1 << 20;

// The book's details as the other formats carry them.
struct BookInfo {
  QString title;
  QStringList authors;
  QString date;
  QStringList comments;
  bool isEmpty() const { return title.isEmpty() && authors.isEmpty() && date.isEmpty() && comments.isEmpty(); }
  friend bool operator==(const BookInfo &, const BookInfo &) = default;
};

// The info text the word-book reader would give for the same details:
// "작성자 : " for each author, "작성일 : " for the date, "설명 : " for the
// title and then each comment, CR LF after each line.
QString infoText(const BookInfo &info);

// The inverse for our own format's info text; lines without a known label are
// left out.
BookInfo infoFromText(const QString &info);

struct ReadResult {
  bool ok = false;
  QString error;         // why the book could not be read, for the learner
  WordBookResult book;   // info text and flags as the word-book reader gives them
  BookInfo details;      // the same details, one field each
  int entries = 0;       // entries handed to the sink
};

// A field as one line: line breaks and tabs become single spaces (the suite's
// entries are lines), other control characters go, and what no format can
// hold is made U+FFFD (validText). Leaves alone a field that needs nothing.
QString oneLine(QString field);
// The text with what no file format can hold (a surrogate without its pair,
// U+FFFE, U+FFFF) made U+FFFD, as a decoder does with bytes it cannot read.
QString validText(QString text);

// Hands an entry to the sink and keeps the counts; false when the sink stops.
bool emitEntry(ReadResult &result, const WordBookSink &sink, QString first, QString second);

// The messages of failures the readers share.
namespace reason {
QString fieldTooLong(qsizetype where);  // where: the row or entry, 1-based
QString notThisFormat(const QString &claimed, const QString &found);
}  // namespace reason

}  // namespace formats
