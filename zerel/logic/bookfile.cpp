#include "zerel/logic/bookfile.h"

#include "common/formats/formats.h"
#include "common/textfile.h"

namespace zerel {

// Part of the file, so never translated.
QString titleComment() { return QStringLiteral("//오르반 탄드릴 단어장 관리자 - 단어장 작성 마법사"); }

QStringList bookLines(const QList<BookRow> &rows, const BookFields &fields) {
  QStringList lines;
  lines.reserve(8 + 2 * rows.size());
  if (fields.multimediaOnly) lines << QStringLiteral("!multimedia");
  lines << titleComment();
  if (!fields.author.isEmpty()) lines << QStringLiteral("#author") << fields.author;
  if (!fields.date.isEmpty()) lines << QStringLiteral("#date") << fields.date;
  if (!fields.comment.isEmpty()) lines << QStringLiteral("#comment") << fields.comment;
  for (const BookRow &row : rows) lines << row.word << row.meaning;
  return lines;
}

bool saveF(const QString &path, const QList<BookRow> &rows, const BookFields &fields, QString *error) {
  // A name that claims another program's format gets that format: our text
  // under such a name could not be read back.
  if (formats::formatOf(path) != formats::Format::WordBook) return formats::writeBook(path, exportedBook(rows, fields), error);
  return textfile::writeLines(path, bookLines(rows, fields), error);
}

formats::Book exportedBook(const QList<BookRow> &rows, const BookFields &fields, const QString &title) {
  formats::Book book;
  book.entries.reserve(rows.size());
  for (const BookRow &row : rows) book.entries.append({row.word, row.meaning});
  book.info.title = title;
  if (!fields.author.isEmpty()) book.info.authors = {fields.author};
  book.info.date = fields.date;
  if (!fields.comment.isEmpty()) book.info.comments = {fields.comment};
  book.multimedia = fields.multimediaOnly;
  return book;
}

LoadedBook readBookLines(const QStringList &lines) {
  LoadedBook book;
  const qsizetype n = lines.size();
  qsizetype i = 0;
  while (i < n) {
    const QString &line = lines[i++];
    if (line.isEmpty()) {
      book.complete = false;
      book.gap.stopLine = int(i);
      for (qsizetype rest = i; rest < n; ++rest)
        if (!lines[rest].isEmpty()) ++book.gap.unreadLines;
      break;
    }
    if (line.startsWith(QLatin1String("//")) || line.startsWith(u'!')) continue;
    const QString next = i < n ? lines[i++] : QString();
    if (line.startsWith(u'#')) {
      const QString tag = line.mid(1).toUpper();
      if (tag == QLatin1String("AUTHOR"))
        book.author = next;
      else if (tag == QLatin1String("COMMENT"))
        book.comment = next;
      else if (tag == QLatin1String("DATE"))
        book.date = next;
      continue;
    }
    book.rows.append(BookRow{line, next, QString()});
  }
  return book;
}

LoadedBook loadF(const QString &path) {
  const textfile::ReadResult read = formats::readLines(path);
  if (!read.ok) {
    LoadedBook book;
    book.complete = false;
    book.gap.readError = read.error.isEmpty() ? textfile::reason::unreadable() : read.error;
    book.gap.missing = read.missing;
    return book;
  }
  return readBookLines(read.lines);
}

QString lastPart(const QString &path) { return path.mid(path.lastIndexOf(u'/') + 1); }

QString mediaName(const QString &bookPath, const QString &word, const QString &mediaPath) {
  const QString folder = bookPath.left(bookPath.lastIndexOf(u'/') + 1);
  const QString fileName = lastPart(mediaPath);
  const qsizetype dot = fileName.lastIndexOf(u'.');
  if (dot < 0) return folder + word;
  return folder + word + fileName.mid(dot);
}

}  // namespace zerel
