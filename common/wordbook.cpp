#include "common/wordbook.h"

#include "common/folderlisting.h"
#include "common/textfile.h"

namespace {

class ListSource {
 public:
  explicit ListSource(const QStringList &lines) : lines_(lines) {}
  bool next(QString *line) {
    if (i_ >= lines_.size()) return false;
    *line = lines_[i_++];
    return true;
  }

 private:
  const QStringList &lines_;
  qsizetype i_ = 0;
};

// A list's lines are shared with it; a text's lines are views into it, made
// into strings of their own only where an entry keeps them.
QString owned(QString line) { return line; }
QString owned(QStringView line) { return line.toString(); }

template <class Line, class Source>
WordBookResult parse(Source &source, const WordBookSink &sink) {
  WordBookResult result;
  Line line, partner;
  while (source.next(&line)) {
    if (line.startsWith(u'!')) {
      if (owned(line.mid(1)).toUpper() == QLatin1String("MULTIMEDIA"))
        result.multimediaSeen = true;
      continue;
    }
    if (line.startsWith(QLatin1String("//"))) continue;
    if (!source.next(&partner)) {
      result.unpairedEnd = true;
      break;
    }
    if (line.startsWith(u'#')) {
      const QString key = owned(line.mid(1)).toUpper();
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
    if (!sink(owned(std::move(line)), owned(std::move(partner)))) {
      result.stopped = true;
      break;
    }
  }
  return result;
}

}  // namespace

WordBookResult parseWordBook(const QStringList &lines, const WordBookSink &sink) {
  ListSource source(lines);
  return parse<QString>(source, sink);
}

WordBookResult parseWordBookText(const QString &text, const WordBookSink &sink) {
  textfile::LineCursor source(text);
  return parse<QStringView>(source, sink);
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

bool isSafeMediaWord(const QString &word) { return word.isEmpty() || folders::isEntryName(word); }
