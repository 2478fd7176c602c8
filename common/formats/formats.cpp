#include "common/formats/formats.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include "common/formats/anki.h"
#include "common/formats/csv.h"
#include "common/formats/kvtml.h"
#include "common/folderlisting.h"

namespace formats {

namespace {

QString suffixOf(const QString &pathOrAddress) {
  QString path = pathOrAddress;
  if (isWebAddress(pathOrAddress)) path = QUrl(pathOrAddress).path();
  const qsizetype slash = path.lastIndexOf(u'/');
  const qsizetype dot = path.lastIndexOf(u'.');
  if (dot < 0 || dot < slash) return {};
  return path.mid(dot + 1).toLower();
}

// What bytes hold, told by their first bytes; empty for plain text.
QString contentKind(const QByteArray &bytes) {
  if (bytes.startsWith("PK\x03\x04") || bytes.startsWith("PK\x05\x06")) return QCoreApplication::translate("formats", "zip 압축 파일");
  if (bytes.startsWith(QByteArray("SQLite format 3\0", 16))) return QCoreApplication::translate("formats", "SQLite 데이터베이스");
  if (bytes.startsWith("\x28\xB5\x2F\xFD")) return QCoreApplication::translate("formats", "zstd 압축 파일");
  if (bytes.startsWith("%PDF")) return QCoreApplication::translate("formats", "PDF 문서");
  if (!textfile::looksLikeText(bytes.first(std::min<qsizetype>(bytes.size(), 64 * 1024))))
    return QCoreApplication::translate("formats", "텍스트가 아닌 파일");
  const QString head = textfile::decode(bytes.first(std::min<qsizetype>(bytes.size(), 4096))).text.trimmed();
  if (head.startsWith(QLatin1String("<?xml")) || head.startsWith(QLatin1String("<kvtml"))) {
    return head.contains(QLatin1String("<kvtml")) ? QCoreApplication::translate("formats", "KVTML 단어장") : QCoreApplication::translate("formats", "XML 문서");
  }
  return {};
}

ReadResult refused(const QString &error) {
  ReadResult result;
  result.error = error;
  return result;
}

ReadResult readOwnFormat(const QString &text, const WordBookSink &sink) {
  ReadResult result;
  result.book = parseWordBookText(text, [&](QString first, QString second) {
    if (!sink(std::move(first), std::move(second))) return false;
    ++result.entries;
    return true;
  });
  result.details = infoFromText(result.book.info);
  result.ok = true;
  return result;
}

// A word our format would read as something else gets a leading space.
QString asFirstLine(QString word) {
  if (word.startsWith(u'!') || word.startsWith(u'#') || word.startsWith(QLatin1String("//"))) word.prepend(u' ');
  return word;
}

// Header pairs for a book's details, in the order infoText() gives them.
void appendHeaders(const BookInfo &info, const auto &append) {
  for (const QString &author : info.authors) append(QStringLiteral("#author"), oneLine(author));
  if (!info.date.isEmpty()) append(QStringLiteral("#date"), oneLine(info.date));
  if (!info.title.isEmpty()) append(QStringLiteral("#comment"), oneLine(info.title));
  for (const QString &comment : info.comments) append(QStringLiteral("#comment"), oneLine(comment));
}

// Reads a book of another format into our format's lines, handed one at a
// time to put.
template <class Put>
ReadResult readAsLines(const QString &path, Put put) {
  QList<WordBookEntry> entries;
  ReadResult result = readWordBook(path, [&](QString first, QString second) {
    entries.append({std::move(first), std::move(second)});
    return true;
  });
  if (!result.ok) return result;
  appendHeaders(result.details, [&](const QString &key, const QString &value) {
    put(key);
    put(value);
  });
  for (WordBookEntry &entry : entries) {
    put(asFirstLine(std::move(entry.first)));
    put(entry.second);
  }
  return result;
}

}  // namespace

Format formatOf(const QString &pathOrAddress) {
  const QString suffix = suffixOf(pathOrAddress);
  if (suffix == QLatin1String("csv")) return Format::Csv;
  if (suffix == QLatin1String("tsv")) return Format::Tsv;
  if (suffix == QLatin1String("kvtml")) return Format::Kvtml;
  if (suffix == QLatin1String("apkg") || suffix == QLatin1String("colpkg")) return Format::Anki;
  return Format::WordBook;
}

QString formatName(Format format) {
  switch (format) {
    case Format::WordBook: return QCoreApplication::translate("formats", "오르반 탄드릴 단어장");
    case Format::Csv: return QCoreApplication::translate("formats", "CSV 파일");
    case Format::Tsv: return QCoreApplication::translate("formats", "TSV 파일");
    case Format::Kvtml: return QCoreApplication::translate("formats", "KVTML 파일");
    case Format::Anki: return QCoreApplication::translate("formats", "Anki 꾸러미");
  }
  return {};
}

QStringList otherFormatPatterns() {
  return {QStringLiteral("*.csv"), QStringLiteral("*.tsv"), QStringLiteral("*.kvtml"), QStringLiteral("*.apkg"),
          QStringLiteral("*.colpkg")};
}

QString otherFormatsFilter() {
  return QCoreApplication::translate("formats", "다른 프로그램의 단어장(%1)").arg(otherFormatPatterns().join(u' '));
}

QString otherFormatsFilterEntry() { return otherFormatsFilter() + u'|' + otherFormatPatterns().join(u';'); }

QString exportFilter() {
  return QCoreApplication::translate("formats", "CSV 파일(*.csv)|*.csv|KVTML 파일(*.kvtml)|*.kvtml|Anki 가져오기용 텍스트(*.tsv)|*.tsv");
}

QStringList wordBookPatterns() { return folders::kWordBookPatterns + otherFormatPatterns(); }

ReadResult readWordBookBytes(const QByteArray &bytes, Format format, const WordBookSink &sink) {
  const QString kind = format == Format::WordBook ? QString() : contentKind(bytes);
  switch (format) {
    case Format::WordBook:
      if (!textfile::looksLikeText(bytes)) return refused(textfile::reason::notText());
      return readOwnFormat(textfile::decode(bytes).text, sink);
    case Format::Csv:
    case Format::Tsv:
      if (!kind.isEmpty()) return refused(reason::notThisFormat(formatName(format), kind));
      return readCsv(bytes, format == Format::Tsv ? QChar(u'\t') : QChar(), sink);
    case Format::Kvtml:
      if (!kind.isEmpty() && kind != QCoreApplication::translate("formats", "KVTML 단어장") && kind != QCoreApplication::translate("formats", "XML 문서"))
        return refused(reason::notThisFormat(formatName(format), kind));
      return readKvtml(bytes, sink);
    case Format::Anki:
      if (!bytes.startsWith("PK"))
        return refused(reason::notThisFormat(formatName(format) + QCoreApplication::translate("formats", " 파일"),
                                             kind.isEmpty() ? QCoreApplication::translate("formats", "텍스트") : kind));
      return readAnkiPackageBytes(bytes, sink);
  }
  return refused(textfile::reason::unreadable());
}

ReadResult readWordBook(const QString &path, const WordBookSink &sink) {
  const Format format = formatOf(path);
  if (format == Format::Anki) {
    // Packages are read from the file as they stand: their media may make
    // them far larger than any text.
    QFile file(path);
    QByteArray head;
    if (QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly)) head = file.read(4096);
    if (!head.isEmpty() && !head.startsWith("PK")) {
      const QString kind = contentKind(head);
      return refused(reason::notThisFormat(formatName(format) + QCoreApplication::translate("formats", " 파일"),
                                           kind.isEmpty() ? QCoreApplication::translate("formats", "텍스트") : kind));
    }
    return readAnkiPackage(path, sink);
  }
  QByteArray bytes;
  QString error;
  if (!textfile::readBytes(path, &bytes, &error)) return refused(error);
  return readWordBookBytes(bytes, format, sink);
}

bool readText(const QString &path, textfile::Decoded *out, QString *error) {
  if (formatOf(path) == Format::WordBook) return textfile::readText(path, out, error);
  QString text;
  const ReadResult result = readAsLines(path, [&](const QString &line) {
    text += line;
    text += QLatin1String("\r\n");
  });
  if (!result.ok) {
    if (error) *error = result.error;
    return false;
  }
  out->text = std::move(text);
  out->encoding = textfile::Encoding::Utf8;
  return true;
}

bool decodeBook(const QByteArray &bytes, const QString &name, textfile::Decoded *out, QString *error) {
  const Format format = formatOf(name);
  if (format == Format::WordBook) {
    *out = textfile::decode(bytes);
    return true;
  }
  QList<WordBookEntry> entries;
  const ReadResult result = readWordBookBytes(bytes, format, [&](QString first, QString second) {
    entries.append({std::move(first), std::move(second)});
    return true;
  });
  if (!result.ok) {
    if (error) *error = result.error;
    return false;
  }
  Book book{std::move(entries), result.details, false};
  out->text = wordBookLines(book).join(QLatin1String("\r\n")) + QLatin1String("\r\n");
  out->encoding = textfile::Encoding::Utf8;
  return true;
}

textfile::ReadResult readLines(const QString &path) {
  if (formatOf(path) == Format::WordBook) return textfile::readLines(path);
  textfile::ReadResult read;
  const ReadResult result = readAsLines(path, [&](const QString &line) { read.lines.append(line); });
  read.ok = result.ok;
  if (!result.ok) {
    read.lines.clear();
    read.error = result.error;
    read.missing = !QFileInfo::exists(path);
  }
  read.encoding = textfile::Encoding::Utf8;
  return read;
}

bool readBook(const QString &path, Book *book, QString *error) {
  Book read;
  const ReadResult result = readWordBook(path, [&](QString first, QString second) {
    read.entries.append({std::move(first), std::move(second)});
    return true;
  });
  if (!result.ok) {
    if (error) *error = result.error;
    return false;
  }
  read.info = result.details;
  read.multimedia = result.book.multimediaSeen;
  *book = std::move(read);
  return true;
}

bool canWrite(Format format) { return format != Format::Anki; }

QStringList wordBookLines(const Book &book) {
  QStringList lines;
  lines.reserve(2 * book.entries.size() + 8);
  if (book.multimedia) lines << QStringLiteral("!multimedia");
  appendHeaders(book.info, [&](const QString &key, const QString &value) { lines << key << value; });
  for (const WordBookEntry &entry : book.entries) lines << asFirstLine(entry.first) << entry.second;
  return lines;
}

QByteArray encodeBook(const Book &book, Format format) {
  switch (format) {
    case Format::WordBook: return textfile::encodeLines(wordBookLines(book));
    case Format::Csv: return encodeCsv(book.entries);
    case Format::Tsv: return encodeAnkiText(book.entries);
    case Format::Kvtml: return encodeKvtml(book.entries, book.info);
    case Format::Anki: return {};
  }
  return {};
}

bool writeBook(const QString &path, const Book &book, QString *error) {
  const Format format = formatOf(path);
  if (!canWrite(format)) {
    if (error)
      *error = QCoreApplication::translate("formats", "Anki 꾸러미로는 저장할 수 없습니다. Anki에서 가져오려면 TSV 파일(.tsv)로 저장하십시오.");
    return false;
  }
  if (format == Format::WordBook) return textfile::writeLines(path, wordBookLines(book), error);
  return textfile::writeBytes(path, encodeBook(book, format), error);
}

}  // namespace formats
