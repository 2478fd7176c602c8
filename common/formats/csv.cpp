#include "common/formats/csv.h"

#include <QCoreApplication>

#include "common/formats/html.h"
#include "common/textfile.h"

namespace formats {

namespace {

constexpr QChar kCandidates[] = {u'\t', u',', u';', u'|'};
constexpr int kSampleRows = 20;

bool isLineBreak(QChar c) { return c == u'\n' || c == u'\r'; }

// Reads RFC 4180 records from a text, one at a time.
class RecordReader {
 public:
  RecordReader(QStringView text, QChar separator, qsizetype pos = 0) : text_(text), sep_(separator), pos_(pos) {}

  enum class Status { Record, End, UnclosedQuote, FieldTooLong };

  // The next record's fields; line is the 1-based line it starts on.
  Status next(QList<QString> *fields, qsizetype *line) {
    fields->clear();
    if (pos_ >= text_.size()) return Status::End;
    *line = line_;
    const qsizetype n = text_.size();
    while (true) {
      QString field;
      // Spaces before a quote belong to no field.
      qsizetype start = pos_;
      while (start < n && text_[start] == u' ') ++start;
      if (start < n && text_[start] == u'"') {
        pos_ = start + 1;
        const qsizetype quoteLine = line_;
        while (true) {
          const qsizetype quote = text_.indexOf(u'"', pos_);
          if (quote < 0) {
            line_ = quoteLine;
            return Status::UnclosedQuote;
          }
          const QStringView piece = text_.sliced(pos_, quote - pos_);
          countLines(piece);
          field += piece;
          if (field.size() > kMaxFieldLength) return Status::FieldTooLong;
          if (quote + 1 < n && text_[quote + 1] == u'"') {
            field += u'"';
            pos_ = quote + 2;
            continue;
          }
          pos_ = quote + 1;
          break;
        }
        // Text after the closing quote, up to the separator, is kept too (a
        // lenient reading of what spreadsheets never write).
        const qsizetype end = fieldEnd(pos_);
        field += trimmedSpaces(text_.sliced(pos_, end - pos_));
        pos_ = end;
      } else {
        const qsizetype end = fieldEnd(pos_);
        field = trimmedSpaces(text_.sliced(pos_, end - pos_)).toString();
        pos_ = end;
      }
      if (field.size() > kMaxFieldLength) return Status::FieldTooLong;
      fields->append(std::move(field));
      if (pos_ >= n) return Status::Record;
      const QChar c = text_[pos_];
      if (c == sep_) {
        ++pos_;
        continue;
      }
      // A line break ends the record: CR LF, LF or CR.
      ++pos_;
      if (c == u'\r' && pos_ < n && text_[pos_] == u'\n') ++pos_;
      ++line_;
      return Status::Record;
    }
  }

  qsizetype position() const { return pos_; }

 private:
  qsizetype fieldEnd(qsizetype from) const {
    const qsizetype n = text_.size();
    qsizetype i = from;
    while (i < n && text_[i] != sep_ && !isLineBreak(text_[i])) ++i;
    return i;
  }
  static QStringView trimmedSpaces(QStringView s) {
    while (!s.isEmpty() && s.front() == u' ') s = s.sliced(1);
    while (!s.isEmpty() && s.back() == u' ') s.chop(1);
    return s;
  }
  void countLines(QStringView piece) {
    for (qsizetype i = 0; i < piece.size(); ++i) {
      if (piece[i] == u'\n') ++line_;
      else if (piece[i] == u'\r' && (i + 1 >= piece.size() || piece[i + 1] != u'\n')) ++line_;
    }
  }

  QStringView text_;
  QChar sep_;
  qsizetype pos_ = 0;
  qsizetype line_ = 1;
};

// The separator that splits the first rows into two or more fields most
// often, and most evenly.
QChar detectSeparator(QStringView text, qsizetype from) {
  QChar best = u',';
  int bestScore = -1;
  for (const QChar candidate : kCandidates) {
    RecordReader reader(text, candidate, from);
    QList<QString> fields;
    qsizetype line = 0;
    int split = 0, even = 0;
    qsizetype firstCount = -1;
    for (int row = 0; row < kSampleRows; ++row) {
      if (reader.next(&fields, &line) != RecordReader::Status::Record) break;
      if (fields.size() == 1 && fields[0].isEmpty()) continue;
      if (firstCount < 0) firstCount = fields.size();
      if (fields.size() >= 2) ++split;
      if (fields.size() == firstCount) ++even;
    }
    const int score = split == 0 ? 0 : split * 2 + even;
    if (score > bestScore) {
      bestScore = score;
      best = candidate;
    }
  }
  return bestScore > 0 ? best : QChar(u',');
}

bool isHeaderName(const QString &cell) {
  static const QStringList names = {
      QStringLiteral("word"),     QStringLiteral("words"),       QStringLiteral("term"),
      QStringLiteral("front"),    QStringLiteral("question"),    QStringLiteral("expression"),
      QStringLiteral("meaning"),  QStringLiteral("meanings"),    QStringLiteral("definition"),
      QStringLiteral("back"),     QStringLiteral("answer"),      QStringLiteral("translation"),
      QStringLiteral("english"),  QStringLiteral("korean"),      QStringLiteral("단어"),
      QStringLiteral("낱말"),     QStringLiteral("뜻"),          QStringLiteral("의미"),
      QStringLiteral("질문"),     QStringLiteral("답"),          QStringLiteral("정답"),
      QStringLiteral("영어"),     QStringLiteral("한국어"),      QStringLiteral("설명"),
      QStringLiteral("앞면"),     QStringLiteral("뒷면"),
  };
  return names.contains(cell.trimmed(), Qt::CaseInsensitive);
}

QChar namedSeparator(const QString &value) {
  const QString v = value.trimmed().toLower();
  if (v == QLatin1String("tab")) return u'\t';
  if (v == QLatin1String("comma")) return u',';
  if (v == QLatin1String("semicolon")) return u';';
  if (v == QLatin1String("space")) return u' ';
  if (v == QLatin1String("pipe")) return u'|';
  if (v == QLatin1String("colon")) return u':';
  if (v.size() == 1) return v[0];
  return {};
}

// Anki's header lines at the top of a text export: "#key:value".
struct AnkiHeaders {
  QChar separator;
  bool html = false;
  bool columns = false;
};

qsizetype readAnkiHeaders(QStringView text, AnkiHeaders *headers, qsizetype *lines) {
  qsizetype pos = 0;
  while (pos < text.size() && text[pos] == u'#') {
    qsizetype end = pos;
    while (end < text.size() && !isLineBreak(text[end])) ++end;
    const QStringView line = text.sliced(pos + 1, end - pos - 1);
    const qsizetype colon = line.indexOf(u':');
    if (colon <= 0) break;
    const QString key = line.first(colon).toString().trimmed().toLower();
    const QString value = line.sliced(colon + 1).toString();
    static const QStringList known = {QStringLiteral("separator"), QStringLiteral("html"),
                                      QStringLiteral("columns"), QStringLiteral("notetype"),
                                      QStringLiteral("deck"), QStringLiteral("tags"),
                                      QStringLiteral("guid column"), QStringLiteral("notetype column"),
                                      QStringLiteral("deck column"), QStringLiteral("tags column"),
                                      QStringLiteral("if matches")};
    if (!known.contains(key)) break;
    if (key == QLatin1String("separator")) headers->separator = namedSeparator(value);
    if (key == QLatin1String("html")) headers->html = value.trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    if (key == QLatin1String("columns")) headers->columns = true;
    pos = end;
    if (pos < text.size() && text[pos] == u'\r') ++pos;
    if (pos < text.size() && text[pos] == u'\n') ++pos;
    ++*lines;
  }
  return pos;
}

QString cell(const QList<QString> &fields, qsizetype i, bool html) {
  if (i >= fields.size()) return {};
  return html ? htmlToText(fields[i]) : oneLine(fields[i]);
}

QByteArray quoted(const QString &field, QChar separator) {
  const bool needs = field.contains(separator) || field.contains(u'"') || field.contains(u'\n') ||
                     field.contains(u'\r') || field.startsWith(u' ') || field.endsWith(u' ') ||
                     field.startsWith(u'#');
  if (!needs) return field.toUtf8();
  QString q = field;
  q.replace(u'"', QLatin1String("\"\""));
  return '"' + q.toUtf8() + '"';
}

}  // namespace

ReadResult readCsv(const QByteArray &bytes, QChar separator, const WordBookSink &sink) {
  ReadResult result;
  if (!textfile::looksLikeText(bytes)) {
    result.error = textfile::reason::notText();
    return result;
  }
  const QString text = textfile::decode(bytes).text;
  AnkiHeaders headers;
  qsizetype headerLines = 0;
  const qsizetype start = readAnkiHeaders(text, &headers, &headerLines);
  QChar sep = !headers.separator.isNull() ? headers.separator : separator;
  if (sep.isNull()) sep = detectSeparator(text, start);

  RecordReader reader(text, sep, start);
  QList<QString> fields;
  qsizetype line = 0;
  bool first = true;
  while (true) {
    const RecordReader::Status status = reader.next(&fields, &line);
    if (status == RecordReader::Status::End) break;
    if (status == RecordReader::Status::UnclosedQuote) {
      result.error = QCoreApplication::translate("formats", "%1번째 줄에서 연 따옴표가 닫히지 않았습니다.").arg(line + headerLines);
      return result;
    }
    if (status == RecordReader::Status::FieldTooLong) {
      result.error = QCoreApplication::translate("formats", "%1번째 줄의 칸이 너무 깁니다(%2자 넘게).").arg(line + headerLines).arg(kMaxFieldLength);
      return result;
    }
    if (std::all_of(fields.cbegin(), fields.cend(), [](const QString &f) { return f.isEmpty(); })) continue;
    const bool isFirst = first;
    first = false;
    // A header row names its columns: both of the first two, or its one.
    if (isFirst && !headers.columns && isHeaderName(fields[0]) && (fields.size() < 2 || isHeaderName(fields[1])))
      continue;
    QString comment = cell(fields, 2, headers.html);
    if (!comment.isEmpty()) result.details.comments << std::move(comment);
    if (!emitEntry(result, sink, cell(fields, 0, headers.html), cell(fields, 1, headers.html))) break;
  }
  result.book.info = infoText(result.details);
  result.ok = true;
  return result;
}

namespace {
QByteArray encodeRows(const QList<WordBookEntry> &entries, QByteArray out, char separator, const char *lineEnd) {
  for (const WordBookEntry &entry : entries) {
    out += quoted(entry.first, QChar(separator));
    out += separator;
    out += quoted(entry.second, QChar(separator));
    out += lineEnd;
  }
  return out;
}
}  // namespace

QByteArray encodeCsv(const QList<WordBookEntry> &entries) {
  return encodeRows(entries, "\xEF\xBB\xBF" + QStringLiteral("단어,뜻\r\n").toUtf8(), ',', "\r\n");
}

QByteArray encodeAnkiText(const QList<WordBookEntry> &entries) {
  return encodeRows(entries, "#separator:tab\n#html:false\n" + QStringLiteral("#columns:단어\t뜻\n").toUtf8(), '\t', "\n");
}

}  // namespace formats
