#pragma once
// Merging word books: the lines of every source in order, without their
// section markers ("!") and comment lines ("//").

#include <QString>
#include <QStringList>

namespace dovan {

struct Collected {
  bool ok = false;  // false: a source could not be read
  QString failedSource, reason;  // which one, and why
  QStringList lines;
};

// Reads every source in list order (a source listed twice is read twice) and
// keeps each line that is neither a marker nor a comment.
Collected collectMergeLines(const QStringList &sources);

// Reads every source before touching the output, so the output may be one of
// the sources. Fails, leaving the output as it was, when a source cannot be
// read, no line is left to copy, or the output cannot be written; error then
// receives what failed: the file and the reason.
bool mergeWordBooks(const QStringList &sources, const QString &output, QString *error = nullptr);

}  // namespace dovan
