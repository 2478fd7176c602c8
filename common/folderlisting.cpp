#include "common/folderlisting.h"

namespace folders {

const QString kUp = QStringLiteral("...");
const QStringList kWordBookPatterns = {QStringLiteral("*.txt"), QStringLiteral("*.qlpx"), QStringLiteral("*.ql5"),
                                       QStringLiteral("*.qll"), QStringLiteral("*.ots")};

QString parentOf(const QString &path) {
  const qsizetype slash = path.lastIndexOf(u'/');
  return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

QString childOf(const QString &folder, const QString &name) {
  return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

bool hasUp(const QString &current, const QString &top) { return current.length() > top.length(); }

bool isEntryName(const QString &name) {
  return !name.isEmpty() && !name.contains(u'/') && !name.contains(QChar(0)) && name != QLatin1String(".") &&
         name != QLatin1String("..");
}

Listing list(const QString &folder, bool withUp, const QStringList &patterns, QDir::SortFlags sort) {
  Listing listing;
  if (withUp) listing.dirs << kUp;
  const QDir dir(folder);
  listing.dirs << dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, sort);
  // Without QDir::System: opening a FIFO or a device as a word book could only hang or fail.
  listing.files = dir.entryList(patterns, QDir::Files, sort);
  return listing;
}

}  // namespace folders
