#pragma once
// The main program's word table: the entries of every checked word book, in
// list order and file order, with one mark per entry.

#include <QList>
#include <QString>

#include <cstdint>
#include <vector>

constexpr int kMaxEntries = 10000;

enum EntryMark : std::uint8_t { MarkNone = 0, MarkRight = 1, MarkWrong = 2 };

struct WordEntry {
  QString number;  // entry number as text, "1", "2", ...
  QString first;   // word, question or synonym prompt
  QString second;  // meaning, choices or synonyms
  QString folder;  // source folder with its trailing "/"
};

// The word book a run of entries came from: entries from first (0-based)
// up to the next span's first.
struct BookSpan {
  int first = 0;
  QString source;  // a file path or a web address
};

struct WordTable {
  // entries[i] is entry number i + 1.
  QList<WordEntry> entries;
  // marks[n] belongs to entry number n; index 0 is unused.
  std::vector<std::uint8_t> marks = std::vector<std::uint8_t>(kMaxEntries + 1, MarkNone);

  // In order of first; a book without entries leaves a span the next one covers.
  QList<BookSpan> books;

  int count() const { return static_cast<int>(entries.size()); }
  // The source of the book entry number n (1-based, as text) came from;
  // empty when the table does not know it.
  QString bookOf(const QString &number) const;
  // Appends an entry's book, starting a span when it differs from the last.
  void noteBook(int entryIndex, const QString &source);
  // Mark of an entry given by its number as text; MarkNone when out of range.
  std::uint8_t markOf(const QString &number) const;
  void setMark(const QString &number, std::uint8_t mark);
};

// One row of the opened-files list.
struct OpenedWordBook {
  enum Icon { FileIcon = 1, AddressIcon = 2, FileWithNotesIcon = 3 };
  QString displayText;
  QString source;  // a file path or a web address
  bool checked = true;
  int icon = FileIcon;
  QString countText;  // "연결중..." while pending, then "<n>개"
  QString info;       // author, date and comment lines of the word book
  // The row's entries in the word table; none while unchecked or unread.
  int firstEntry = 0;
  int entryCount = 0;
};
