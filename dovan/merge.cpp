#include "dovan/merge.h"

#include <QCoreApplication>

#include "common/formats/formats.h"
#include "common/textfile.h"

namespace dovan {

Collected collectMergeLines(const QStringList &sources) {
  Collected collected;
  for (const QString &source : sources) {
    const textfile::ReadResult read = formats::readLines(source);
    if (!read.ok) {
      collected.failedSource = source;
      collected.reason = read.error;
      return collected;
    }
    for (const QString &line : read.lines) {
      if (line.startsWith(u'!') || line.startsWith(QLatin1String("//"))) continue;
      collected.lines.append(line);
    }
  }
  collected.ok = true;
  return collected;
}

bool mergeWordBooks(const QStringList &sources, const QString &output, QString *error) {
  auto fail = [error](const QString &text) {
    if (error) *error = text;
    return false;
  };
  if (output.isEmpty()) return fail(QCoreApplication::translate("dovan", "저장할 파일이 정해지지 않았습니다."));
  const Collected collected = collectMergeLines(sources);
  if (!collected.ok) return fail(textfile::describeFailure(false, collected.failedSource, collected.reason));
  if (collected.lines.isEmpty()) return fail(QCoreApplication::translate("dovan", "합칠 단어장에 옮길 줄이 하나도 없습니다."));
  QString reason;
  if (!textfile::writeLines(output, collected.lines, &reason))
    return fail(textfile::describeFailure(true, output, reason));
  return true;
}

}  // namespace dovan
