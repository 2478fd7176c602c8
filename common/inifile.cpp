#include "common/inifile.h"

#include <QFileInfo>
#include <QHash>
#include <QStringEncoder>
#include <QVector>

#include "common/textfile.h"

namespace ini {
namespace {

const QByteArray kBom("\xEF\xBB\xBF", 3);

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

QStringView trimBlanks(QStringView s) {
  qsizetype b = 0, e = s.size();
  while (b < e && isBlank(s[b])) ++b;
  while (e > b && isBlank(s[e - 1])) --e;
  return s.mid(b, e - b);
}

// A line's role in the file: a section header, a key line or anything else.
struct Parsed {
  enum Kind { Other, Section, Key } kind = Other;
  QStringView name;
  QStringView value;
  bool blank = false;
};

Parsed parseLine(QStringView line) {
  Parsed p;
  const QStringView t = trimBlanks(line);
  p.blank = t.isEmpty();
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

QString foldName(QStringView name) { return name.toString().toCaseFolded(); }

// One line of the file. Lines read from the file keep their bytes until
// they are written; written and inserted lines hold their new text.
struct Line {
  qsizetype rawStart = 0, rawLength = 0;  // in the file's bytes, for read lines
  QByteArray terminator;                  // "\r\n", "\n", "\r" or empty on the last line
  bool replaced = false;
  QString text;  // the line's text; for read lines a view's copy is made only when needed
  qsizetype textStart = 0, textLength = 0;
};

// The whole file, read once: the lines in order, lines inserted after each
// line, and an index of the first section of each name and its keys. Every
// operation is linear in the file's size, however many keys are written.
class Document {
 public:
  explicit Document(const QByteArray &input) {
    QByteArray bytes = input;
    textfile::Decoded decoded = textfile::decode(bytes);
    if (decoded.encoding == textfile::Encoding::Utf16Le || decoded.encoding == textfile::Encoding::Utf16Be) {
      // Byte-wise line handling needs an 8-bit form; such a file is kept as UTF-8.
      bytes = kBom + decoded.text.toUtf8();
      decoded.encoding = textfile::Encoding::Utf8Bom;
    }
    if (bytes.startsWith(kBom)) {
      bom_ = true;
      encoding_ = textfile::Encoding::Utf8Bom;
      bytes_ = bytes.mid(3);
    } else {
      encoding_ = decoded.encoding;
      bytes_ = bytes;
    }
    // Line breaks are single bytes in both encodings and never part of a
    // character, so the decoded text breaks where the bytes do.
    text_ = decoded.text;
    split();
    index();
  }

  QString value(const QString &section, const QString &key) const {
    const auto s = sections_.constFind(section.toCaseFolded());
    if (s == sections_.constEnd()) return {};
    const auto k = s->keys.constFind(key.toCaseFolded());
    if (k == s->keys.constEnd()) return {};
    return parseLine(lineText(*k)).value.toString();
  }

  void write(const KeyValue &kv) {
    const QString line = kv.key + u'=' + kv.value;
    prepareFor(line + kv.section);
    const QString sectionName = kv.section.toCaseFolded();
    auto s = sections_.find(sectionName);
    if (s == sections_.end()) {
      const qsizetype header = append(u'[' + kv.section + u']');
      Section created;
      created.lastContent = header;
      s = sections_.insert(sectionName, created);
    }
    const QString keyName = kv.key.toCaseFolded();
    const auto k = s->keys.constFind(keyName);
    if (k != s->keys.constEnd()) {
      setLine(*k, line);
      return;
    }
    const qsizetype at = insertAfter(s->lastContent, line);
    s->lastContent = at;
    s->keys.insert(keyName, at);
  }

  QByteArray bytes() {
    if (encoding_ == textfile::Encoding::Cp949 && !textfile::readsBackAsCp949(rawBytes())) {
      // The file would be read back as UTF-8: store it as UTF-8 with a mark.
      toUtf8();
    }
    return rawBytes();
  }

 private:
  struct Section {
    QHash<QString, qsizetype> keys;  // the first line of each key
    qsizetype lastContent = -1;      // the last non-blank line, where new keys go
  };

  void split() {
    const char *b = bytes_.constData();
    const qsizetype n = bytes_.size();
    const QChar *t = text_.constData();
    const qsizetype tn = text_.size();
    qsizetype start = 0, tstart = 0, ti = 0;
    auto nextTextBreak = [&] {
      while (ti < tn && t[ti] != u'\r' && t[ti] != u'\n') ++ti;
    };
    for (qsizetype i = 0; i < n; ++i) {
      const char c = b[i];
      if (c != '\r' && c != '\n') continue;
      Line line;
      line.rawStart = start;
      line.rawLength = i - start;
      line.terminator = QByteArray(1, c);
      if (c == '\r' && i + 1 < n && b[i + 1] == '\n') {
        line.terminator = "\r\n";
        ++i;
      }
      nextTextBreak();
      line.textStart = tstart;
      line.textLength = ti - tstart;
      ti += (ti + 1 < tn && t[ti] == u'\r' && t[ti + 1] == u'\n') ? 2 : 1;
      tstart = ti;
      lines_.append(std::move(line));
      start = i + 1;
    }
    if (start < n) {
      Line line;
      line.rawStart = start;
      line.rawLength = n - start;
      line.textStart = tstart;
      line.textLength = qMax<qsizetype>(0, tn - tstart);
      lines_.append(std::move(line));
    }
    order_.reserve(lines_.size());
    for (qsizetype i = 0; i < lines_.size(); ++i) order_.append(i);
  }

  void index() {
    Section *current = nullptr;
    for (qsizetype i = 0; i < lines_.size(); ++i) {
      const Parsed p = parseLine(lineText(i));
      if (p.kind == Parsed::Section) {
        const QString name = foldName(p.name);
        // Only the first section of a name is read and written.
        if (sections_.contains(name)) {
          current = nullptr;
        } else {
          current = &*sections_.insert(name, Section{{}, i});
        }
        continue;
      }
      if (!current) continue;
      if (!p.blank) current->lastContent = i;
      if (p.kind == Parsed::Key) {
        const QString name = foldName(p.name);
        if (!current->keys.contains(name)) current->keys.insert(name, i);
      }
    }
  }

  QStringView lineText(qsizetype i) const {
    const Line &l = lines_[i];
    if (l.replaced) return l.text;
    return QStringView(text_).mid(l.textStart, l.textLength);
  }

  QByteArray encodeOne(const QString &line) const {
    if (encoding_ != textfile::Encoding::Cp949) return line.toUtf8();
    QStringEncoder encoder("windows-949");
    return encoder.encode(line);
  }

  void setLine(qsizetype i, const QString &text) {
    Line &l = lines_[i];
    l.replaced = true;
    l.text = text;
    if (l.terminator.isEmpty()) l.terminator = "\r\n";
  }

  qsizetype newLine(const QString &text) {
    Line l;
    l.replaced = true;
    l.text = text;
    l.terminator = "\r\n";
    lines_.append(std::move(l));
    return lines_.size() - 1;
  }

  qsizetype append(const QString &text) {
    const qsizetype at = newLine(text);
    order_.append(at);
    return at;
  }

  // New lines after a line are kept beside it and put in place on output,
  // so an insert never moves the lines after it.
  qsizetype insertAfter(qsizetype line, const QString &text) {
    const qsizetype at = newLine(text);
    if (line < 0) {
      order_.prepend(at);
    } else {
      after_[anchorOf(line)].append(at);
      anchor_.insert(at, anchorOf(line));
    }
    return at;
  }

  // The read line (or end-of-file line) whose inserted lines hold line.
  qsizetype anchorOf(qsizetype line) const { return anchor_.value(line, line); }

  void toUtf8() {
    for (qsizetype i = 0; i < lines_.size(); ++i) {
      if (lines_[i].replaced) continue;
      lines_[i].text = lineText(i).toString();
      lines_[i].replaced = true;
    }
    encoding_ = textfile::Encoding::Utf8Bom;
    bom_ = true;
  }

  // Makes sure the text can be stored; a code page 949 file that cannot hold
  // it is converted to UTF-8 with a byte-order mark.
  void prepareFor(const QString &wanted) {
    if (encoding_ != textfile::Encoding::Cp949 || textfile::fitsCp949(wanted)) return;
    toUtf8();
  }

  QByteArray rawBytes() const {
    QVector<qsizetype> sequence;
    sequence.reserve(lines_.size());
    for (qsizetype i : order_) {
      sequence.append(i);
      const auto extra = after_.constFind(i);
      if (extra != after_.constEnd()) sequence += *extra;
    }
    QByteArray out;
    out.reserve(bytes_.size() + 64 * (lines_.size() - order_.size()) + 3);
    if (bom_) out += kBom;
    for (qsizetype k = 0; k < sequence.size(); ++k) {
      const Line &l = lines_[sequence[k]];
      if (l.replaced)
        out += encodeOne(l.text);
      else
        out.append(bytes_.constData() + l.rawStart, l.rawLength);
      // A last line without a break gets one when lines follow it.
      out += (l.terminator.isEmpty() && k + 1 < sequence.size()) ? QByteArray("\r\n") : l.terminator;
    }
    return out;
  }

  QByteArray bytes_;
  QString text_;
  QVector<Line> lines_;                        // read lines first, then new ones
  QVector<qsizetype> order_;                   // read lines and lines appended at the end
  QHash<qsizetype, QVector<qsizetype>> after_;  // lines inserted after a read line
  QHash<qsizetype, qsizetype> anchor_;          // an inserted line's read line
  QHash<QString, Section> sections_;
  textfile::Encoding encoding_ = textfile::Encoding::Cp949;
  bool bom_ = false;
};

// The file's bytes; a missing file is empty. False for what cannot be read.
bool readAll(const QString &file, QByteArray *bytes, QString *error) {
  bytes->clear();
  if (file.isEmpty()) {
    if (error) *error = textfile::reason::missing();
    return false;
  }
  const QFileInfo info(file);
  if (!info.exists() && !info.isSymLink()) return true;
  return textfile::readBytes(file, bytes, error);
}

QString cut(QString value) {
  if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
    value = value.mid(1, value.size() - 2);
  return value.left(kMaxValueLength);
}

}  // namespace

struct Snapshot::Data {
  explicit Data(const QByteArray &bytes) : doc(bytes) {}
  Document doc;
};

Snapshot::Snapshot() = default;
Snapshot::~Snapshot() = default;
Snapshot::Snapshot(Snapshot &&) noexcept = default;
Snapshot &Snapshot::operator=(Snapshot &&) noexcept = default;

Snapshot Snapshot::fromBytes(const QByteArray &bytes) {
  Snapshot s;
  if (!bytes.isEmpty()) s.data_ = std::make_unique<Data>(bytes);
  return s;
}

Snapshot Snapshot::load(const QString &file, QString *error) {
  QByteArray bytes;
  if (!readAll(file, &bytes, error)) return {};
  return fromBytes(bytes);
}

QString Snapshot::value(const QString &section, const QString &key) const {
  if (!data_) return {};
  return cut(data_->doc.value(section, key));
}

QString readKeyFrom(const QByteArray &bytes, const QString &section, const QString &key) {
  return Snapshot::fromBytes(bytes).value(section, key);
}

QString readKey(const QString &file, const QString &section, const QString &key) {
  return Snapshot::load(file).value(section, key);
}

QByteArray withKeys(const QByteArray &bytes, const QList<KeyValue> &keys) {
  Document doc(bytes);
  for (const KeyValue &kv : keys) doc.write(kv);
  return doc.bytes();
}

bool writeKeys(const QString &file, const QList<KeyValue> &keys, QString *error) {
  QByteArray bytes;
  if (!readAll(file, &bytes, error)) return false;
  return textfile::writeBytes(file, withKeys(bytes, keys), error);
}

bool writeKey(const QString &file, const QString &section, const QString &key, const QString &value,
              QString *error) {
  return writeKeys(file, {KeyValue{section, key, value}}, error);
}

}  // namespace ini
