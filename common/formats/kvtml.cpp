#include "common/formats/kvtml.h"

#include <QCoreApplication>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <map>

namespace formats {

namespace {

QString xmlError(const QXmlStreamReader &xml) {
  return QCoreApplication::translate("formats", "XML 문서가 올바르지 않습니다(%1번째 줄: %2).").arg(xml.lineNumber()).arg(xml.errorString());
}

// The text of the current element, nested elements included; false when it
// is too long or the XML breaks.
bool elementText(QXmlStreamReader &xml, QString *text) {
  text->clear();
  int depth = 1;
  while (depth > 0 && !xml.atEnd()) {
    switch (xml.readNext()) {
      case QXmlStreamReader::StartElement: ++depth; break;
      case QXmlStreamReader::EndElement: --depth; break;
      case QXmlStreamReader::Characters:
        *text += xml.text();
        if (text->size() > kMaxFieldLength) return false;
        break;
      default: break;
    }
  }
  return !xml.hasError();
}

}  // namespace

ReadResult readKvtml(const QByteArray &bytes, const WordBookSink &sink) {
  ReadResult result;
  QXmlStreamReader xml(bytes);
  // No outside documents, and no entities but the predefined ones.
  xml.setEntityResolver(nullptr);
  bool rootSeen = false;
  bool inInformation = false, inEntries = false;
  qsizetype entryNumber = 0;
  auto tooLong = [&]() {
    result.error = reason::fieldTooLong(entryNumber);
    return result;
  };
  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (token == QXmlStreamReader::DTD) {
      if (!xml.entityDeclarations().isEmpty() || xml.text().contains(QLatin1String("<!ENTITY"))) {
        result.error = QCoreApplication::translate("formats", "엔티티를 선언한 XML 문서는 읽지 않습니다.");
        return result;
      }
      continue;
    }
    if (token == QXmlStreamReader::EntityReference) {
      result.error = QCoreApplication::translate("formats", "XML 문서에 정의되지 않은 엔티티(&%1;)가 있습니다.").arg(xml.name());
      return result;
    }
    if (token == QXmlStreamReader::EndElement) {
      if (xml.name() == QLatin1String("information")) inInformation = false;
      if (xml.name() == QLatin1String("entries")) inEntries = false;
      continue;
    }
    if (token != QXmlStreamReader::StartElement) continue;
    const QStringView name = xml.name();
    if (!rootSeen) {
      if (name != QLatin1String("kvtml")) {
        result.error = QCoreApplication::translate("formats", "KVTML 단어장이 아닙니다(최상위 요소가 <%1>입니다).").arg(name);
        return result;
      }
      rootSeen = true;
      continue;
    }
    if (name == QLatin1String("information")) {
      inInformation = true;
      continue;
    }
    if (name == QLatin1String("entries")) {
      inEntries = true;
      continue;
    }
    if (inInformation) {
      QString text;
      const QString field = name.toString();
      if (!elementText(xml, &text)) {
        if (xml.hasError()) break;
        return tooLong();
      }
      // As a field: no control character stays, so what is written reads back.
      text = oneLine(text).simplified();
      if (text.isEmpty()) continue;
      if (field == QLatin1String("title")) result.details.title = text;
      else if (field == QLatin1String("author")) result.details.authors << text;
      else if (field == QLatin1String("date")) result.details.date = text;
      else if (field == QLatin1String("comment")) result.details.comments << text;
      continue;
    }
    if (inEntries && name == QLatin1String("entry")) {
      ++entryNumber;
      // Translations by id; the two lowest are word and meaning.
      std::map<int, QString> translations;
      int depth = 1;
      int translationId = -1;
      while (depth > 0 && !xml.atEnd()) {
        const QXmlStreamReader::TokenType inner = xml.readNext();
        if (inner == QXmlStreamReader::EndElement) {
          --depth;
          if (xml.name() == QLatin1String("translation")) translationId = -1;
          continue;
        }
        if (inner == QXmlStreamReader::EntityReference) {
          result.error = QCoreApplication::translate("formats", "XML 문서에 정의되지 않은 엔티티(&%1;)가 있습니다.").arg(xml.name());
          return result;
        }
        if (inner != QXmlStreamReader::StartElement) continue;
        ++depth;
        if (xml.name() == QLatin1String("translation")) {
          bool ok = false;
          translationId = xml.attributes().value(QLatin1String("id")).toInt(&ok);
          if (!ok || translationId < 0) translationId = -1;
          continue;
        }
        // <text> directly in a translation (not in its comparison or
        // conjugation forms, which nest deeper).
        if (xml.name() == QLatin1String("text") && translationId >= 0 && depth == 3) {
          QString text;
          if (!elementText(xml, &text)) {
            if (xml.hasError()) break;
            return tooLong();
          }
          --depth;
          translations.try_emplace(translationId, oneLine(text.trimmed()));
        }
      }
      if (xml.hasError()) break;
      auto it = translations.begin();
      QString word = it != translations.end() ? (it++)->second : QString();
      QString meaning = it != translations.end() ? it->second : QString();
      if (word.isEmpty() && meaning.isEmpty()) continue;
      if (!emitEntry(result, sink, std::move(word), std::move(meaning))) break;
    }
  }
  if (xml.hasError() && !result.book.stopped) {
    result.error = xmlError(xml);
    return result;
  }
  if (!rootSeen) {
    result.error = QCoreApplication::translate("formats", "KVTML 단어장이 아닙니다(XML 요소가 없습니다).");
    return result;
  }
  result.book.info = infoText(result.details);
  result.ok = true;
  return result;
}

QByteArray encodeKvtml(const QList<WordBookEntry> &entries, const BookInfo &info) {
  QByteArray out;
  QXmlStreamWriter xml(&out);
  xml.setAutoFormatting(true);
  xml.setAutoFormattingIndent(1);
  xml.writeStartDocument();
  xml.writeDTD(QStringLiteral("<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">"));
  xml.writeStartElement(QStringLiteral("kvtml"));
  xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.0"));
  xml.writeStartElement(QStringLiteral("information"));
  xml.writeTextElement(QStringLiteral("generator"), QStringLiteral("오르반 탄드릴"));
  // XML holds neither control characters nor unpaired surrogates; the
  // writer would leave a broken document behind them.
  if (!info.title.isEmpty()) xml.writeTextElement(QStringLiteral("title"), oneLine(info.title));
  for (const QString &author : info.authors) xml.writeTextElement(QStringLiteral("author"), oneLine(author));
  if (!info.comments.isEmpty()) xml.writeTextElement(QStringLiteral("comment"), oneLine(info.comments.join(u' ')));
  if (!info.date.isEmpty()) xml.writeTextElement(QStringLiteral("date"), oneLine(info.date));
  xml.writeEndElement();
  xml.writeStartElement(QStringLiteral("identifiers"));
  const QString names[] = {QStringLiteral("단어"), QStringLiteral("뜻")};
  for (int id = 0; id < 2; ++id) {
    xml.writeStartElement(QStringLiteral("identifier"));
    xml.writeAttribute(QStringLiteral("id"), QString::number(id));
    xml.writeTextElement(QStringLiteral("name"), names[id]);
    xml.writeEndElement();
  }
  xml.writeEndElement();
  xml.writeStartElement(QStringLiteral("entries"));
  for (qsizetype i = 0; i < entries.size(); ++i) {
    xml.writeStartElement(QStringLiteral("entry"));
    xml.writeAttribute(QStringLiteral("id"), QString::number(i));
    const QString *texts[] = {&entries[i].first, &entries[i].second};
    for (int id = 0; id < 2; ++id) {
      xml.writeStartElement(QStringLiteral("translation"));
      xml.writeAttribute(QStringLiteral("id"), QString::number(id));
      xml.writeTextElement(QStringLiteral("text"), oneLine(*texts[id]));
      xml.writeEndElement();
    }
    xml.writeEndElement();
  }
  xml.writeEndElement();
  xml.writeEndElement();
  xml.writeEndDocument();
  return out;
}

}  // namespace formats
