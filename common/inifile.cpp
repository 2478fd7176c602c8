#include "common/inifile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QVector>

#include "common/textfile.h"

namespace ini {
namespace {

const QByteArray kBom("\xEF\xBB\xBF", 3);

struct RawLine {
  QByteArray body;        // without its terminator
  QByteArray terminator;  // "\r\n", "\n", "\r" or empty on the last line
};

QVector<RawLine> splitRaw(const QByteArray &bytes) {
  QVector<RawLine> lines;
  qsizetype start = 0;
  const qsizetype n = bytes.size();
  for (qsizetype i = 0; i < n; ++i) {
    const char c = bytes[i];
    if (c != '\r' && c != '\n') continue;
    RawLine line{bytes.mid(start, i - start), QByteArray(1, c)};
    if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n') {
      line.terminator = "\r\n";
      ++i;
    }
    lines.append(line);
    start = i + 1;
  }
  if (start < n) lines.append(RawLine{bytes.mid(start), QByteArray()});
  return lines;
}

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

QString trimBlanks(const QString &s) {
  qsizetype b = 0, e = s.size();
  while (b < e && isBlank(s[b])) ++b;
  while (e > b && isBlank(s[e - 1])) --e;
  return s.mid(b, e - b);
}

// A line's role in the file: a section header, a key line or anything else.
struct Parsed {
  enum Kind { Other, Section, Key } kind = Other;
  QString name;
  QString value;
};

Parsed parseLine(const QString &line) {
  Parsed p;
  const QString t = trimBlanks(line);
  if (t.startsWith(u'[')) {
    const qsizetype close = t.indexOf(u']');
    if (close > 0) {
      p.kind = Parsed::Section;
      p.name = trimBlanks(t.mid(1, close - 1));
    }
    return p;
  }
  if (t.startsWith(u';')) return p;
  const qsizetype eq = t.indexOf(u'=');
  if (eq > 0) {
    p.kind = Parsed::Key;
    p.name = trimBlanks(t.left(eq));
    p.value = trimBlanks(t.mid(eq + 1));
  }
  return p;
}

class Document {
 public:
  explicit Document(const QByteArray &bytes) {
    QByteArray body = bytes;
    if (body.startsWith(kBom)) {
      bom_ = true;
      body.remove(0, 3);
    }
    encoding_ = textfile::decode(bytes).encoding;
    lines_ = splitRaw(body);
  }

  QString text(qsizetype i) const {
    return textfile::decodeAs(lines_[i].body, encoding_);
  }

  qsizetype size() const { return lines_.size(); }

  // Index of the first line of the named section's header, or -1.
  qsizetype findSection(const QString &section) const {
    for (qsizetype i = 0; i < size(); ++i) {
      const Parsed p = parseLine(text(i));
      if (p.kind == Parsed::Section && p.name.compare(section, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
  }

  // The key line inside the section starting at header, or -1; lastContent
  // receives the last non-blank line of the section.
  qsizetype findKey(qsizetype header, const QString &key, qsizetype *lastContent) const {
    *lastContent = header;
    for (qsizetype i = header + 1; i < size(); ++i) {
      const QString t = text(i);
      const Parsed p = parseLine(t);
      if (p.kind == Parsed::Section) break;
      if (!trimBlanks(t).isEmpty()) *lastContent = i;
      if (p.kind == Parsed::Key && p.name.compare(key, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
  }

  void setLine(qsizetype i, const QString &line) { lines_[i].body = encodeOne(line); if (lines_[i].terminator.isEmpty()) lines_[i].terminator = "\r\n"; }

  void insertLine(qsizetype at, const QString &line) {
    if (at > 0 && lines_[at - 1].terminator.isEmpty()) lines_[at - 1].terminator = "\r\n";
    lines_.insert(at, RawLine{encodeOne(line), "\r\n"});
  }

  // Makes sure the text can be stored; a code page 949 file that cannot hold
  // it is converted to UTF-8 with a byte-order mark.
  void prepareFor(const QString &wanted) {
    if (encoding_ != textfile::Encoding::Cp949 || textfile::fitsCp949(wanted)) return;
    for (qsizetype i = 0; i < size(); ++i) lines_[i].body = text(i).toUtf8();
    encoding_ = textfile::Encoding::Utf8Bom;
    bom_ = true;
  }

  QByteArray bytes() {
    if (encoding_ == textfile::Encoding::Cp949 && !textfile::readsBackAsCp949(rawBytes())) {
      // The file would be read back as UTF-8: store it as UTF-8 with a mark.
      for (qsizetype i = 0; i < size(); ++i) lines_[i].body = text(i).toUtf8();
      encoding_ = textfile::Encoding::Utf8Bom;
      bom_ = true;
    }
    return rawBytes();
  }

 private:
  QByteArray rawBytes() const {
    QByteArray out;
    if (bom_) out += kBom;
    for (const RawLine &l : lines_) {
      out += l.body;
      out += l.terminator;
    }
    return out;
  }

  QByteArray encodeOne(const QString &line) const {
    if (encoding_ != textfile::Encoding::Cp949) return line.toUtf8();
    QStringEncoder encoder("windows-949");
    return encoder.encode(line);
  }

  QVector<RawLine> lines_;
  textfile::Encoding encoding_ = textfile::Encoding::Cp949;
  bool bom_ = false;
};

QByteArray readAll(const QString &file, bool *ok) {
  *ok = false;
  QFileInfo info(file);
  if (file.isEmpty() || info.isDir()) return {};
  QFile f(file);
  if (!f.exists()) {
    *ok = true;
    return {};
  }
  if (!f.open(QIODevice::ReadOnly)) return {};
  *ok = true;
  return f.readAll();
}

}  // namespace

QString readKeyFrom(const QByteArray &bytes, const QString &section, const QString &key) {
  if (bytes.isEmpty()) return {};
  const Document doc(bytes);
  const qsizetype header = doc.findSection(section);
  if (header < 0) return {};
  qsizetype last;
  const qsizetype at = doc.findKey(header, key, &last);
  if (at < 0) return {};
  QString value = parseLine(doc.text(at)).value;
  if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
    value = value.mid(1, value.size() - 2);
  return value.left(kMaxValueLength);
}

QString readKey(const QString &file, const QString &section, const QString &key) {
  bool ok;
  return readKeyFrom(readAll(file, &ok), section, key);
}

namespace {

void applyWrite(Document &doc, const KeyValue &kv) {
  const QString line = kv.key + u'=' + kv.value;
  doc.prepareFor(line + kv.section);
  const qsizetype header = doc.findSection(kv.section);
  if (header < 0) {
    doc.insertLine(doc.size(), u'[' + kv.section + u']');
    doc.insertLine(doc.size(), line);
    return;
  }
  qsizetype last;
  const qsizetype at = doc.findKey(header, kv.key, &last);
  if (at >= 0)
    doc.setLine(at, line);
  else
    doc.insertLine(last + 1, line);
}

}  // namespace

QByteArray withKeys(const QByteArray &bytes, const QList<KeyValue> &keys) {
  Document doc(bytes);
  for (const KeyValue &kv : keys) applyWrite(doc, kv);
  return doc.bytes();
}

bool writeKeys(const QString &file, const QList<KeyValue> &keys) {
  bool ok;
  const QByteArray bytes = readAll(file, &ok);
  if (!ok) return false;
  return textfile::writeBytes(file, withKeys(bytes, keys));
}

bool writeKey(const QString &file, const QString &section, const QString &key, const QString &value) {
  return writeKeys(file, {KeyValue{section, key, value}});
}

}  // namespace ini
