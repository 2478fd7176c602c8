#include "common/textfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace textfile {
namespace {

// Qt's ICU converters call Unified Hangul Code "windows-949"; "CP949" there
// names a different IBM table.
constexpr const char *kCp949 = "windows-949";
const QByteArray kBom("\xEF\xBB\xBF", 3);

bool isValidUtf8(const QByteArray &bytes) {
  const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
  const auto *end = p + bytes.size();
  while (p < end) {
    // Skip plain ASCII quickly.
    if (*p < 0x80) {
      ++p;
      continue;
    }
    int extra;
    char32_t cp;
    if ((*p & 0xE0) == 0xC0) {
      extra = 1;
      cp = *p & 0x1F;
    } else if ((*p & 0xF0) == 0xE0) {
      extra = 2;
      cp = *p & 0x0F;
    } else if ((*p & 0xF8) == 0xF0) {
      extra = 3;
      cp = *p & 0x07;
    } else {
      return false;
    }
    if (end - p <= extra) return false;
    for (int i = 1; i <= extra; ++i) {
      if ((p[i] & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (p[i] & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    p += extra + 1;
  }
  return true;
}

// QString::fromUtf8 drops a byte-order mark at the start; text that itself
// begins with U+FEFF (after the file's own mark) must keep it.
QString utf8(const char *data, qsizetype size) {
  QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
  return decoder.decode(QByteArrayView(data, size));
}

}  // namespace

Decoded decode(const QByteArray &bytes) {
  Decoded out;
  if (bytes.startsWith(kBom)) {
    out.encoding = Encoding::Utf8Bom;
    out.text = utf8(bytes.constData() + 3, bytes.size() - 3);
    return out;
  }
  if (isValidUtf8(bytes)) {
    // Pure ASCII is valid UTF-8 too; call it code page 949 so that appends
    // and rewrites keep the suite's native encoding.
    bool ascii = true;
    for (char c : bytes) {
      if (static_cast<unsigned char>(c) >= 0x80) {
        ascii = false;
        break;
      }
    }
    out.encoding = ascii ? Encoding::Cp949 : Encoding::Utf8;
    out.text = utf8(bytes.constData(), bytes.size());
    return out;
  }
  out.encoding = Encoding::Cp949;
  out.text = decodeAs(bytes, Encoding::Cp949);
  return out;
}

QString decodeAs(const QByteArray &bytes, Encoding encoding) {
  if (encoding != Encoding::Cp949) return utf8(bytes.constData(), bytes.size());
  QStringDecoder decoder(kCp949);
  if (!decoder.isValid()) return QString::fromLatin1(bytes);
  // The converter holds back a lead byte at the very end waiting for its
  // trail byte; a line break fed after it makes it report the byte instead.
  QString text = decoder.decode(bytes);
  text += decoder.decode(QByteArrayView("\n", 1));
  text.chop(1);
  return text;
}

LineCursor::LineCursor(QString text) : text_(std::move(text)) {
  if (!text_.isEmpty()) buffer_ = reinterpret_cast<char16_t *>(text_.data());  // detaches: the buffer is ours
}

bool LineCursor::next(QString *line) {
  const qsizetype n = text_.size();
  if (pos_ >= n) return false;
  qsizetype i = pos_;
  while (i < n && buffer_[i] != u'\r' && buffer_[i] != u'\n') ++i;
  const qsizetype end = i;
  if (i < n) {
    const bool crlf = buffer_[i] == u'\r' && i + 1 < n && buffer_[i + 1] == u'\n';
    buffer_[i] = u'\0';  // every line stays terminated, as Qt expects of its strings
    i += crlf ? 2 : 1;
  }
  const qsizetype len = end - pos_;
  if (len == 0) {
    *line = QString(reinterpret_cast<const QChar *>(buffer_), 0);
  } else {
    // The line shares the buffer: take a reference on it and point into it.
    QString::DataPointer &whole = text_.data_ptr();
    whole.d_ptr()->ref();
    *line = QString(QString::DataPointer(whole.d_ptr(), buffer_ + pos_, len));
  }
  pos_ = i;
  return true;
}

QStringList splitLines(const QString &text) {
  QStringList lines;
  lines.reserve(text.count(u'\n') + 1);
  LineCursor cursor(text);
  QString line;
  while (cursor.next(&line)) lines.append(std::move(line));
  return lines;
}

bool readText(const QString &path, Decoded *out) {
  QFileInfo info(path);
  if (path.isEmpty() || !info.exists() || info.isDir()) return false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return false;
  *out = decode(bytes);
  return true;
}

ReadResult readLines(const QString &path) {
  ReadResult result;
  Decoded decoded;
  if (!readText(path, &decoded)) return result;
  result.ok = true;
  result.encoding = decoded.encoding;
  result.lines = splitLines(decoded.text);
  return result;
}

namespace {

bool isAscii(const QByteArray &bytes) {
  for (char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// Code page 949 bytes that also form valid UTF-8 would be read back as UTF-8
// and come out garbled; such text is stored as UTF-8 with a mark instead.
bool encodeCp949(const QString &text, QByteArray *out) {
  QStringEncoder encoder(kCp949);
  if (!encoder.isValid()) return false;
  QByteArray bytes = encoder.encode(text);
  if (encoder.hasError()) return false;
  if (!isAscii(bytes) && isValidUtf8(bytes)) return false;
  *out = std::move(bytes);
  return true;
}

}  // namespace

bool readsBackAsCp949(const QByteArray &bytes) { return isAscii(bytes) || !isValidUtf8(bytes); }

bool fitsCp949(const QString &text) {
  bool ascii = true;
  for (QChar c : text) {
    if (c.unicode() >= 0x80) {
      ascii = false;
      break;
    }
  }
  if (ascii) return true;
  QByteArray bytes;
  return encodeCp949(text, &bytes);
}

static QString joinCrLf(const QStringList &lines) {
  QString all;
  qsizetype total = 0;
  for (const QString &line : lines) total += line.size() + 2;
  all.reserve(total);
  for (const QString &line : lines) {
    all += line;
    all += QLatin1String("\r\n");
  }
  return all;
}

QByteArray encodeLines(const QStringList &lines, Encoding *used) {
  const QString all = joinCrLf(lines);
  QByteArray bytes;
  if (encodeCp949(all, &bytes)) {
    if (used) *used = Encoding::Cp949;
    return bytes;
  }
  if (used) *used = Encoding::Utf8Bom;
  return kBom + all.toUtf8();
}

bool writeBytes(const QString &path, const QByteArray &bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

bool writeLines(const QString &path, const QStringList &lines) {
  return writeBytes(path, encodeLines(lines));
}

bool appendLines(const QString &path, const QStringList &lines) {
  QFileInfo info(path);
  if (info.isDir()) return false;
  if (!info.exists()) return writeLines(path, lines);

  QFile existing(path);
  if (!existing.open(QIODevice::ReadOnly)) return false;
  const QByteArray old = existing.readAll();
  existing.close();
  const Decoded decoded = decode(old);
  const bool needsBreak = !old.isEmpty() && !old.endsWith('\n') && !old.endsWith('\r');

  QByteArray tail;
  if (decoded.encoding == Encoding::Cp949) {
    Encoding used;
    tail = encodeLines(lines, &used);
    if (used != Encoding::Cp949 || !readsBackAsCp949(old + tail)) {
      // The new lines need UTF-8: rewrite the whole file in it, old lines first.
      QStringList all = splitLines(decoded.text);
      all += lines;
      return writeLines(path, all);
    }
  } else {
    tail = joinCrLf(lines).toUtf8();
  }
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
  if (needsBreak) tail.prepend("\r\n");
  const bool ok = file.write(tail) == tail.size();
  return file.flush() && ok;
}

}  // namespace textfile
