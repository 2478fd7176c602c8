#include "tandril/views/clip/clipnote.h"

#include "common/textfile.h"

bool ClipNote::LoadTXT() {
  rows_.clear();
  const textfile::ReadResult read = textfile::readLines(file_);
  if (!read.ok) return false;
  rows_.reserve(read.lines.size() / 2);
  for (qsizetype i = 0; i + 1 < read.lines.size(); i += 2) rows_.append({read.lines[i], read.lines[i + 1]});
  return true;
}

bool ClipNote::append(const QString &word, const QString &meaning) {
  rows_.append({word, meaning});
  return textfile::appendLines(file_, {word, meaning});
}

bool ClipNote::removeRow(int i) {
  if (i >= 0 && i < rows_.size()) rows_.removeAt(i);
  return save();
}

bool ClipNote::SaveTXT(const QString &path) const {
  QStringList lines;
  lines.reserve(rows_.size() * 2);
  for (const ClipRow &r : rows_) lines << r.word << r.meaning;
  return textfile::writeLines(path, lines);
}
