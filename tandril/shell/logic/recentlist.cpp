#include "tandril/shell/logic/recentlist.h"

#include <QFile>
#include <QLocale>

#include <algorithm>

#include "common/textfile.h"

void RecentList::loadRecent() {
  rows_.clear();
  const textfile::ReadResult file = textfile::readLines(file_);
  if (!file.ok) return;
  const QStringList &lines = file.lines;
  rows_.reserve(lines.size() / 2 + 1);
  // Pairs are read in file order and turned round at the end, which gives the
  // order of inserting each pair at the top without its quadratic cost.
  for (qsizetype i = 0; i < lines.size();) {
    const QString &when = lines[i++];
    if (when.isEmpty()) continue;
    const QString source = i < lines.size() ? lines[i++] : QString();
    rows_.append({when, source});
  }
  std::reverse(rows_.begin(), rows_.end());
}

bool RecentList::fitsOneLine(const QString &source) {
  return !source.contains(u'\n') && !source.contains(u'\r');
}

bool RecentList::addRecent(const QString &source, const QDateTime &when, QString *error) {
  if (!fitsOneLine(source)) return true;
  // appendLines reads the file first and refuses one it cannot read, so an
  // unreadable list is never replaced by the new pair alone.
  return textfile::appendLines(file_, {stamp(when), source}, error);
}

void RecentList::clear() {
  QFile::remove(file_);
  loadRecent();
}

QString RecentList::stamp(const QDateTime &when) { return QLocale::system().toString(when, QLocale::ShortFormat); }
