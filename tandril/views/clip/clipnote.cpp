#include "tandril/views/clip/clipnote.h"

#include <QCoreApplication>

#include "common/formats/formats.h"
#include "common/textfile.h"

QString ClipNote::keptUnreadable() {
  return QCoreApplication::translate("ClipNote", "읽지 못한 클립 노트 파일은 그대로 둡니다");
}

bool ClipNote::LoadTXT(QString *error) {
  rows_.clear();
  const textfile::ReadResult read = textfile::readLines(file_);
  unreadable_ = !read.ok && !read.missing;
  if (!read.ok) {
    if (error) *error = read.error;
    return false;
  }
  rows_.reserve(read.lines.size() / 2);
  for (qsizetype i = 0; i + 1 < read.lines.size(); i += 2) rows_.append({read.lines[i], read.lines[i + 1]});
  return true;
}

bool ClipNote::append(const QString &word, const QString &meaning, QString *error) {
  rows_.append({word, meaning});
  if (unreadable_) {
    if (error) *error = keptUnreadable();
    return false;
  }
  return textfile::appendLines(file_, {word, meaning}, error);
}

bool ClipNote::removeRow(int i, QString *error) {
  if (i >= 0 && i < rows_.size()) rows_.removeAt(i);
  return save(error);
}

bool ClipNote::SaveTXT(const QString &path, QString *error) const {
  // A name that claims another program's format gets that format: our
  // lines under such a name could not be read back.
  if (formats::formatOf(path) != formats::Format::WordBook) return exportTo(path, error);
  QStringList lines;
  lines.reserve(rows_.size() * 2);
  for (const ClipRow &r : rows_) lines << r.word << r.meaning;
  return textfile::writeLines(path, lines, error);
}

bool ClipNote::exportTo(const QString &path, QString *error) const {
  formats::Book book;
  book.entries.reserve(rows_.size());
  for (const ClipRow &r : rows_) book.entries.append({r.word, r.meaning});
  return formats::writeBook(path, book, error);
}

bool ClipNote::save(QString *error) const {
  if (unreadable_) {
    if (error) *error = keptUnreadable();
    return false;
  }
  return SaveTXT(file_, error);
}
