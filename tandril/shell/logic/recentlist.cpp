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

void RecentList::addRecent(const QString &source, const QDateTime &when) {
  textfile::appendLines(file_, {stamp(when), source});
}

void RecentList::clear() {
  QFile::remove(file_);
  loadRecent();
}

QString RecentList::stamp(const QDateTime &when) { return QLocale::system().toString(when, QLocale::ShortFormat); }
