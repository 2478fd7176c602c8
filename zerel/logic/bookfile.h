#pragma once
// The wizard's view of a word-book file: what it writes, what it reads back
// for editing, and where a row's media file is copied.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "common/formats/formats.h"
#include "common/wordbook.h"  // isSafeMediaWord, for the media copies

namespace zerel {

// One row of the wizard's grid.
struct BookRow {
  QString word;     // word or question
  QString meaning;  // meaning, synonyms or choices
  QString media;    // full path of a file to copy beside the book; empty when none
  friend bool operator==(const BookRow &, const BookRow &) = default;
};

// The header fields and the multimedia-only flag.
struct BookFields {
  QString author;
  QString date;
  QString comment;
  bool multimediaOnly = false;
};

// The wizard's title comment, written as the first or second line.
QString titleComment();

// The lines saveF writes, in order (media paths are not written).
QStringList bookLines(const QList<BookRow> &rows, const BookFields &fields);

// Writes the book atomically; false, with the reason when asked, when the file
// could not be written (the previous file then stays whole). A path whose
// extension claims another program's format (".csv", ".kvtml", ...) gets
// that format, or fails with why when it cannot be written.
bool saveF(const QString &path, const QList<BookRow> &rows, const BookFields &fields, QString *error = nullptr);

// The rows and fields as a book for the other formats' writers.
formats::Book exportedBook(const QList<BookRow> &rows, const BookFields &fields, const QString &title = {});

// What loadF found. A header field is set only when the file has its tag.
struct LoadedBook {
  QList<BookRow> rows;
  std::optional<QString> author, date, comment;
  bool complete = true;  // false: missing, unreadable, or an empty line stopped the reading
  // What the rows lack of the file.
  struct Gap {
    QString readError;    // why the file could not be read; empty when it was read
    bool missing = false; // the file did not exist
    int stopLine = 0;     // the 1-based line of the empty line that stopped the reading, 0 if none
    int unreadLines = 0;  // lines holding text after that empty line
  } gap;
};

// Reads lines as the editing wizard does: markers and comments are skipped,
// a "#" line is a tag whose value is the next line, anything else is a word
// followed by its meaning. An empty line where a word or tag is expected stops
// the reading; the rows read so far stay.
LoadedBook readBookLines(const QStringList &lines);

// readBookLines over a file in any format the suite reads; a missing or
// unreadable file is incomplete and says why.
LoadedBook loadF(const QString &path);

// The destination of a row's media copy: the book's folder, the word, then the
// media file's last extension ("red.apple.jpg" gives ".jpg"); a media file
// name without a dot gives the bare word.
QString mediaName(const QString &bookPath, const QString &word, const QString &mediaPath);

// The text after the last "/".
QString lastPart(const QString &path);

}  // namespace zerel
