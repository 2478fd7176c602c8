#pragma once
// What a printed sheet holds and which entries go on which page, without
// painting: the painter measures how tall each entry is on its device and
// hands those heights in, so the cutting into pages is plain arithmetic.
//
// Two sheets are printed: a word list (number, word, meaning) and a test
// sheet, which shows each meaning with room to write the word and ends with
// the answer key on pages of its own.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace print {

enum class Sheet { WordList, TestSheet };

struct SheetEntry {
  QString word;
  QString meaning;
};

// What is printed: the book's name and the date for the header, and the
// entries in the order they are printed.
struct SheetSource {
  QString bookName;
  QString date;
  QList<SheetEntry> entries;
};

enum class PageKind { WordList, Questions, AnswerKey };

// A run of entries down one column of a page: entries first..first+count-1 (0-based).
struct ColumnSpan {
  int first = 0;
  int count = 0;
  friend bool operator==(const ColumnSpan &, const ColumnSpan &) = default;
};

struct PageSlice {
  PageKind kind = PageKind::WordList;
  QList<ColumnSpan> columns;  // one span per column used, left to right
  int entryCount() const;
  int firstEntry() const { return columns.isEmpty() ? 0 : columns.first().first; }
};

// How much room a page body has and how tall each entry is there, in the
// device's units. An entry never splits across pages or columns; one taller
// than a whole body gets a column to itself (and the painter clips it).
struct Measures {
  double body = 0;                          // height between header and footer
  std::function<double(int)> rowHeight;     // list row or question of entry i
  std::function<double(int)> keyHeight;     // answer-key line of entry i
  int keyColumns = 2;                       // the answer key flows down this many columns
  double nameLine = 0;                      // room the test sheet's name line takes on its first page
};

// The pages of a sheet of count entries, in print order. A sheet without
// entries still has one (empty) page, so a preview never shows nothing.
QList<PageSlice> paginate(Sheet sheet, int count, const Measures &measures);

// "3 / 12": the footer of page n of N.
QString pageLabel(int page, int pages);

// The heading a page's header gives its kind: "단어 목록", "시험지", "정답".
QString pageHeading(PageKind kind);

// The header's name for what the entries came from: one book by its name,
// several as "첫 책 외 n권".
QString bookNameOf(const QStringList &names);

// A book's name for the header from its path or address: the file name
// without its extension ("/books/중학 영단어.ots" gives "중학 영단어").
QString nameOfBook(const QString &pathOrAddress);

// A file name proposed for the PDF of a sheet: the book's name and the
// sheet's heading, with characters a file name cannot hold replaced.
QString proposedPdfName(const QString &bookName, Sheet sheet);

}  // namespace print
