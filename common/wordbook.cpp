#include "common/wordbook.h"

WordBookResult parseWordBook(const QStringList &lines, const WordBookSink &sink) {
  WordBookResult result;
  const qsizetype n = lines.size();
  qsizetype i = 0;
  while (i < n) {
    const QString &line = lines[i++];
    if (line.startsWith(u'!')) {
      if (line.mid(1).toUpper() == QLatin1String("MULTIMEDIA")) result.multimediaSeen = true;
      continue;
    }
    if (line.startsWith(QLatin1String("//"))) continue;
    if (i >= n) {
      result.unpairedEnd = true;
      break;
    }
    const QString &partner = lines[i++];
    if (line.startsWith(u'#')) {
      const QString key = line.mid(1).toUpper();
      const char *label = nullptr;
      if (key == QLatin1String("AUTHOR"))
        label = "작성자 : ";
      else if (key == QLatin1String("DATE"))
        label = "작성일 : ";
      else if (key == QLatin1String("COMMENT"))
        label = "설명 : ";
      if (label) {
        result.info += QString::fromUtf8(label);
        result.info += partner;
        result.info += QLatin1String("\r\n");
      }
      continue;
    }
    if (!sink(line, partner)) {
      result.stopped = true;
      break;
    }
  }
  return result;
}

WordBookResult parseWordBook(const QStringList &lines, QList<WordBookEntry> *entries) {
  return parseWordBook(lines, [entries](const QString &first, const QString &second) {
    entries->append({first, second});
    return true;
  });
}

bool isWebAddress(const QString &source) {
  return source.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
         source.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

QString sourceFolder(const QString &source) {
  const qsizetype slash = source.lastIndexOf(u'/');
  return slash < 0 ? QString() : source.left(slash + 1);
}
