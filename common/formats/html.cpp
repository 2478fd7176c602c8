#include "common/formats/html.h"

#include <QHash>

namespace formats {

namespace {

// The named references that fields use in practice; anything else is kept
// as written.
char32_t namedReference(QStringView name) {
  static const QHash<QString, char32_t> names = {
      {QStringLiteral("amp"), U'&'},     {QStringLiteral("lt"), U'<'},      {QStringLiteral("gt"), U'>'},
      {QStringLiteral("quot"), U'"'},    {QStringLiteral("apos"), U'\''},   {QStringLiteral("nbsp"), U' '},
      {QStringLiteral("ensp"), U' '},    {QStringLiteral("emsp"), U' '},    {QStringLiteral("thinsp"), U' '},
      {QStringLiteral("ndash"), U'–'},   {QStringLiteral("mdash"), U'—'},   {QStringLiteral("hellip"), U'…'},
      {QStringLiteral("lsquo"), U'‘'},   {QStringLiteral("rsquo"), U'’'},   {QStringLiteral("ldquo"), U'“'},
      {QStringLiteral("rdquo"), U'”'},   {QStringLiteral("middot"), U'·'},  {QStringLiteral("bull"), U'•'},
      {QStringLiteral("copy"), U'©'},    {QStringLiteral("reg"), U'®'},     {QStringLiteral("times"), U'×'},
      {QStringLiteral("divide"), U'÷'},  {QStringLiteral("deg"), U'°'},     {QStringLiteral("rarr"), U'→'},
      {QStringLiteral("larr"), U'←'},    {QStringLiteral("harr"), U'↔'},    {QStringLiteral("uarr"), U'↑'},
      {QStringLiteral("darr"), U'↓'},    {QStringLiteral("shy"), 0xAD},
  };
  return names.value(name.toString(), 0);
}

bool isBreakingTag(QStringView name) {
  static const QStringView tags[] = {u"br", u"div", u"p", u"li", u"tr", u"td", u"th", u"hr", u"ul", u"ol",
                                     u"table", u"h1", u"h2", u"h3", u"h4", u"h5", u"h6", u"blockquote"};
  for (QStringView tag : tags)
    if (name.compare(tag, Qt::CaseInsensitive) == 0) return true;
  return false;
}

// Appends one character, folding white space into single spaces.
void put(QString &out, char32_t c) {
  if (c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\f' || c == 0xA0 || c == 0x2002 ||
      c == 0x2003 || c == 0x2009) {
    if (!out.isEmpty() && !out.endsWith(u' ')) out += u' ';
    return;
  }
  if (c == 0xAD || c < 0x20 || c == 0x7f) return;  // soft hyphen, controls
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
  if (QChar::requiresSurrogates(c)) {
    out += QChar(QChar::highSurrogate(c));
    out += QChar(QChar::lowSurrogate(c));
  } else {
    out += QChar(char16_t(c));
  }
}

// A character reference at html[i] ("&...;"); the length taken, 0 when it
// is not one.
qsizetype reference(QStringView html, qsizetype i, char32_t *c) {
  const qsizetype end = html.indexOf(u';', i + 1);
  if (end < 0 || end - i > 12) return 0;
  const QStringView body = html.sliced(i + 1, end - i - 1);
  if (body.startsWith(u'#')) {
    bool ok = false;
    const uint code = (body.size() > 1 && (body[1] == u'x' || body[1] == u'X')) ? body.sliced(2).toUInt(&ok, 16)
                                                                                  : body.sliced(1).toUInt(&ok, 10);
    if (!ok) return 0;
    *c = code == 0 ? 0xFFFD : char32_t(code);
    return end - i + 1;
  }
  const char32_t named = namedReference(body);
  if (!named) return 0;
  *c = named;
  return end - i + 1;
}

// Drops "[sound:...]" and reduces "{{c1::answer::hint}}" to "answer".
QString dropMarkers(QString text) {
  qsizetype at = 0;
  while ((at = text.indexOf(QLatin1String("[sound:"), at)) >= 0) {
    const qsizetype end = text.indexOf(u']', at);
    if (end < 0) break;
    text.remove(at, end - at + 1);
  }
  at = 0;
  while ((at = text.indexOf(QLatin1String("{{c"), at)) >= 0) {
    const qsizetype sep = text.indexOf(QLatin1String("::"), at);
    const qsizetype end = text.indexOf(QLatin1String("}}"), at);
    if (sep < 0 || end < 0 || sep > end) {
      at += 3;
      continue;
    }
    QString answer = text.mid(sep + 2, end - sep - 2);
    const qsizetype hint = answer.indexOf(QLatin1String("::"));
    if (hint >= 0) answer.truncate(hint);
    text.replace(at, end - at + 2, answer);
    at += answer.size();
  }
  return text;
}

}  // namespace

QString htmlToText(QStringView html) {
  QString out;
  out.reserve(html.size());
  const qsizetype n = html.size();
  qsizetype i = 0;
  while (i < n) {
    const QChar c = html[i];
    if (c == u'<') {
      const qsizetype close = html.indexOf(u'>', i + 1);
      if (close < 0) {  // a lone "<" is text
        put(out, U'<');
        ++i;
        continue;
      }
      QStringView tag = html.sliced(i + 1, close - i - 1);
      if (tag.startsWith(QLatin1String("!--"))) {
        const qsizetype end = html.indexOf(QLatin1String("-->"), i + 4);
        i = end < 0 ? n : end + 3;
        continue;
      }
      const bool closing = tag.startsWith(u'/');
      if (closing) tag = tag.sliced(1);
      qsizetype nameEnd = 0;
      while (nameEnd < tag.size() && (tag[nameEnd].isLetterOrNumber())) ++nameEnd;
      const QStringView name = tag.first(nameEnd);
      if (nameEnd == 0 && !closing) {  // "< 3" and the like are text
        put(out, U'<');
        ++i;
        continue;
      }
      i = close + 1;
      if (!closing && (name.compare(u"style", Qt::CaseInsensitive) == 0 ||
                       name.compare(u"script", Qt::CaseInsensitive) == 0)) {
        const QString endTag = QStringLiteral("</") + name.toString();
        const qsizetype end = html.indexOf(endTag, i, Qt::CaseInsensitive);
        i = end < 0 ? n : end;
        continue;
      }
      if (isBreakingTag(name)) put(out, U' ');
      continue;
    }
    if (c == u'&') {
      char32_t decoded = 0;
      if (const qsizetype taken = reference(html, i, &decoded)) {
        put(out, decoded);
        i += taken;
        continue;
      }
    }
    if (c.isHighSurrogate() && i + 1 < n && html[i + 1].isLowSurrogate()) {
      put(out, QChar::surrogateToUcs4(c, html[i + 1]));
      i += 2;
      continue;
    }
    put(out, c.unicode());
    ++i;
  }
  out = dropMarkers(std::move(out));
  out = out.simplified();  // ends and double spaces left by the markers
  return out;
}

}  // namespace formats
