#include "common/formats/reading.h"

#include <QCoreApplication>

namespace formats {

namespace {
const QString kAuthorLabel = QStringLiteral("작성자 : ");
const QString kDateLabel = QStringLiteral("작성일 : ");
const QString kCommentLabel = QStringLiteral("설명 : ");
const QLatin1String kLineEnd("\r\n");
}  // namespace

QString infoText(const BookInfo &info) {
  QString text;
  for (const QString &author : info.authors) text += kAuthorLabel + oneLine(author) + kLineEnd;
  if (!info.date.isEmpty()) text += kDateLabel + oneLine(info.date) + kLineEnd;
  if (!info.title.isEmpty()) text += kCommentLabel + oneLine(info.title) + kLineEnd;
  for (const QString &comment : info.comments) text += kCommentLabel + oneLine(comment) + kLineEnd;
  return text;
}

BookInfo infoFromText(const QString &info) {
  BookInfo details;
  for (const QString &line : info.split(kLineEnd, Qt::SkipEmptyParts)) {
    if (line.startsWith(kAuthorLabel))
      details.authors << line.mid(kAuthorLabel.size());
    else if (line.startsWith(kDateLabel))
      details.date = line.mid(kDateLabel.size());
    else if (line.startsWith(kCommentLabel))
      details.comments << line.mid(kCommentLabel.size());
  }
  return details;
}

QString validText(QString text) {
  const auto invalid = [](QChar c) { return c.isSurrogate() || c.unicode() >= 0xfffe; };
  if (std::none_of(text.cbegin(), text.cend(), invalid)) return text;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
      ++i;  // a pair is one character beyond the basic plane
      continue;
    }
    if (c.isSurrogate() || c.unicode() >= 0xfffe) text[i] = QChar::ReplacementCharacter;
  }
  return text;
}

QString oneLine(QString field) {
  field = validText(std::move(field));
  const auto needsWork = [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; };
  if (std::none_of(field.cbegin(), field.cend(), needsWork)) return field;
  QString line;
  line.reserve(field.size());
  bool spaced = false;
  for (const QChar c : std::as_const(field)) {
    const char16_t u = c.unicode();
    if (u == u'\r' || u == u'\n' || u == u'\t') {
      // A CR LF, or a line break after a space, is one space.
      if (!spaced && !line.endsWith(u' ')) line += u' ';
      spaced = true;
      continue;
    }
    spaced = false;
    if (needsWork(c)) continue;
    line += c;
  }
  return line;
}

bool emitEntry(ReadResult &result, const WordBookSink &sink, QString first, QString second) {
  if (!sink(std::move(first), std::move(second))) {
    result.book.stopped = true;
    return false;
  }
  ++result.entries;
  return true;
}

namespace reason {
QString fieldTooLong(qsizetype where) {
  return QCoreApplication::translate("formats", "%1번째 항목의 칸이 너무 깁니다(%2자 넘게).").arg(where).arg(kMaxFieldLength);
}
QString notThisFormat(const QString &claimed, const QString &found) {
  return QCoreApplication::translate("formats", "%1이라는 이름이지만 내용은 %2입니다.").arg(claimed, found);
}
}  // namespace reason

}  // namespace formats
