#include "dovan/merge.h"

#include "common/textfile.h"

namespace dovan {

Collected collectMergeLines(const QStringList &sources) {
  Collected collected;
  for (const QString &source : sources) {
    const textfile::ReadResult read = textfile::readLines(source);
    if (!read.ok) return collected;
    for (const QString &line : read.lines) {
      if (line.startsWith(u'!') || line.startsWith(QLatin1String("//"))) continue;
      collected.lines.append(line);
    }
  }
  collected.ok = true;
  return collected;
}

bool mergeWordBooks(const QStringList &sources, const QString &output) {
  if (output.isEmpty()) return false;
  const Collected collected = collectMergeLines(sources);
  if (!collected.ok || collected.lines.isEmpty()) return false;
  return textfile::writeLines(output, collected.lines);
}

}  // namespace dovan
