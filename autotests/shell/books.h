#pragma once
// Word books and folders the shell tests work on.

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <ostream>

#include "common/textfile.h"

// Readable QStrings in test failures.
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }

namespace shelltest {

// A word book of n entries "word<i>" / "뜻<i>", with optional header lines first.
inline QString writeBook(const QString &path, int entries, const QStringList &header = {}) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QStringList lines = header;
  for (int i = 1; i <= entries; ++i) lines << QStringLiteral("word%1").arg(i) << QStringLiteral("뜻%1").arg(i);
  textfile::writeLines(path, lines);
  return path;
}

inline QString settingsFolder(const QString &documents) { return documents + QStringLiteral("/오르반 탄드릴 사용자설정"); }
inline QString noteRoot(const QString &documents) { return documents + QStringLiteral("/오르반 탄드릴 단어장"); }

}  // namespace shelltest
