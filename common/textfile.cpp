#include "common/textfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryFile>

#include <cstdio>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace textfile {
namespace {

// Qt's ICU converters call Unified Hangul Code "windows-949"; "CP949" there
// names a different IBM table.
constexpr const char *kCp949 = "windows-949";
const QByteArray kBom("\xEF\xBB\xBF", 3);
const QByteArray kBom16Le("\xFF\xFE", 2);
const QByteArray kBom16Be("\xFE\xFF", 2);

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
  // Stateless: a character cut short at the very end becomes U+FFFD instead
  // of being held back for input that never comes.
  QStringDecoder decoder(QStringConverter::Utf8,
                         QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
  return decoder.decode(QByteArrayView(data, size));
}

}  // namespace

Decoded decode(const QByteArray &bytes) {
  Decoded out;
  if (bytes.startsWith(kBom16Le) || bytes.startsWith(kBom16Be)) {
    out.encoding = bytes.startsWith(kBom16Le) ? Encoding::Utf16Le : Encoding::Utf16Be;
    out.text = decodeAs(bytes.mid(2), out.encoding);
    return out;
  }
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

bool looksLikeText(const QByteArray &bytes) {
  if (bytes.startsWith(kBom16Le) || bytes.startsWith(kBom16Be)) return true;
  return !bytes.contains('\0');
}

QString decodeAs(const QByteArray &bytes, Encoding encoding) {
  if (encoding == Encoding::Utf16Le || encoding == Encoding::Utf16Be) {
    QStringDecoder decoder(encoding == Encoding::Utf16Le ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                           QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    // The decoder passes lone surrogates through; no encoder could write
    // them back, so they read as U+FFFD like any other broken character.
    QChar *c = text.data();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
      if (c[i].isHighSurrogate() && i + 1 < n && c[i + 1].isLowSurrogate()) {
        ++i;
      } else if (c[i].isSurrogate()) {
        c[i] = QChar::ReplacementCharacter;
      }
    }
    return text;
  }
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

bool LineCursor::next(QStringView *line) {
  const qsizetype n = text_.size();
  if (pos_ >= n) return false;
  const char16_t *text = text_.utf16();
  qsizetype i = pos_;
  while (i < n && text[i] != u'\r' && text[i] != u'\n') ++i;
  *line = text_.sliced(pos_, i - pos_);
  if (i < n) i += text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n' ? 2 : 1;
  pos_ = i;
  return true;
}

QStringList splitLines(const QString &text) {
  QStringList lines;
  lines.reserve(text.count(u'\n') + 1);
  LineCursor cursor(text);
  QStringView line;
  while (cursor.next(&line)) lines.append(line.toString());
  return lines;
}

namespace reason {
QString missing() { return QCoreApplication::translate("textfile", "파일이 없습니다"); }
QString notRegular() { return QCoreApplication::translate("textfile", "일반 파일이 아닙니다"); }
QString tooLarge() { return QCoreApplication::translate("textfile", "파일이 너무 큽니다"); }
QString notText() { return QCoreApplication::translate("textfile", "텍스트 파일이 아닙니다"); }
QString unreadable() { return QCoreApplication::translate("textfile", "파일을 읽을 수 없습니다"); }
}  // namespace reason

namespace {

bool setError(QString *error, const QString &text) {
  if (error) *error = text;
  return false;
}

// Our own words for the failures a learner can act on; Qt's text otherwise.
QString reasonForErrno(int code, const QString &fallback) {
  switch (code) {
    case ENOSPC:
    case EDQUOT: return QCoreApplication::translate("textfile", "저장 공간이 부족합니다");
    case EACCES:
    case EPERM: return QCoreApplication::translate("textfile", "쓰기 권한이 없습니다");
    case EROFS: return QCoreApplication::translate("textfile", "읽기 전용 위치입니다");
    case ENOENT: return QCoreApplication::translate("textfile", "폴더가 없습니다");
    case EISDIR: return QCoreApplication::translate("textfile", "같은 이름의 폴더가 있습니다");
    default: return fallback.isEmpty() ? QCoreApplication::translate("textfile", "알 수 없는 오류") : fallback;
  }
}

}  // namespace

bool openForReading(QFile &file, qint64 cap, QString *error) {
  const QString path = file.fileName();
  if (path.isEmpty()) return setError(error, reason::missing());
  // Opened without blocking and checked on the open descriptor, so a FIFO or
  // a device never stalls the program, not even one swapped in after a look.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return setError(error, errno == ENOENT || errno == ENOTDIR ? reason::missing() : reason::unreadable());
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return setError(error, reason::notRegular());
  }
  if (st.st_size > cap) {
    ::close(fd);
    return setError(error, reason::tooLarge());
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return setError(error, reason::unreadable());
  }
  return true;
}

bool readBytes(const QString &path, QByteArray *out, QString *error, qint64 cap) {
  QFile file(path);
  if (!openForReading(file, cap, error)) return false;
  // Read what the file says it holds (QIODevice::read allocates the whole
  // request up front); a file that grows while it is read, or reports no
  // size, is read on and still capped.
  const qint64 expected = qMin(file.size(), cap);
  QByteArray bytes = file.read(expected + 1);
  if (bytes.size() > expected && bytes.size() <= cap && file.error() == QFileDevice::NoError)
    bytes += file.read(cap + 1 - bytes.size());
  if (file.error() != QFileDevice::NoError) return setError(error, reason::unreadable());
  if (bytes.size() > cap) return setError(error, reason::tooLarge());
  *out = std::move(bytes);
  return true;
}

namespace {

// The text of a file's bytes; false for bytes that are not text. UTF-16
// holding U+0000 is no more text than other bytes with NULs, and could not
// be written back as text either. The other encodings make U+0000 only of
// a NUL byte, which looksLikeText has refused already.
bool decodeText(const QByteArray &bytes, Decoded *out, QString *error) {
  if (!looksLikeText(bytes)) return setError(error, reason::notText());
  Decoded decoded = decode(bytes);
  const bool utf16 = decoded.encoding == Encoding::Utf16Le || decoded.encoding == Encoding::Utf16Be;
  if (utf16 && decoded.text.contains(QChar(u'\0'))) return setError(error, reason::notText());
  *out = std::move(decoded);
  return true;
}

}  // namespace

bool readText(const QString &path, Decoded *out, QString *error) {
  QByteArray bytes;
  return readBytes(path, &bytes, error) && decodeText(bytes, out, error);
}

ReadResult readLines(const QString &path) {
  ReadResult result;
  Decoded decoded;
  if (!readText(path, &decoded, &result.error)) {
    result.missing = result.error == reason::missing();
    return result;
  }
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

// Bytes that begin like a byte-order mark ("癤" begins with EF BB) would be
// read back as UTF-8 or UTF-16.
bool startsLikeAMark(const QByteArray &bytes) {
  return bytes.startsWith(kBom) || bytes.startsWith(kBom16Le) || bytes.startsWith(kBom16Be);
}

bool readsBackAsCp949(const QByteArray &bytes) {
  return !startsLikeAMark(bytes) && (isAscii(bytes) || !isValidUtf8(bytes));
}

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
  if (encodeCp949(all, &bytes) && readsBackAsCp949(bytes)) {
    if (used) *used = Encoding::Cp949;
    return bytes;
  }
  if (used) *used = Encoding::Utf8Bom;
  return kBom + all.toUtf8();
}

AtomicFile::AtomicFile(const QString &path, Durability durability) : path_(path), durability_(durability) {}

AtomicFile::~AtomicFile() { cancel(); }

bool AtomicFile::failed(QString *error) {
  const int code = errno;
  QString text;
  if (file_) text = file_->errorString();
  if (partial_) text = partial_->errorString();
  cancel();
  return setError(error, reasonForErrno(code, text));
}

bool AtomicFile::open(QString *error) {
  cancel();
  const QFileInfo target(path_);
  if (target.isDir()) return setError(error, reasonForErrno(EISDIR, {}));
  errno = 0;
  if (durability_ == Durability::Unsynced) {
    partial_ = std::make_unique<QTemporaryFile>(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                                                QStringLiteral(".XXXXXX"));
    if (!partial_->open()) return failed(error);
    return true;
  }
  file_ = std::make_unique<QSaveFile>(path_);
  // Unbuffered: each write reaches the file system at once, so a full disk
  // fails the write that meets it instead of vanishing in a late flush.
  if (!file_->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return failed(error);
  return true;
}

bool AtomicFile::write(const char *data, qint64 size, QString *error) {
  QFileDevice *device = file_ ? static_cast<QFileDevice *>(file_.get()) : partial_.get();
  if (!device) return setError(error, reasonForErrno(EBADF, QCoreApplication::translate("textfile", "열리지 않은 파일")));
  errno = 0;
  if (size > 0 && device->write(data, size) != size) return failed(error);
  return true;
}

bool AtomicFile::commit(QString *error) {
  errno = 0;
  if (partial_) {
    if (!partial_->flush() || partial_->error() != QFileDevice::NoError) return failed(error);
    // The copy keeps the mode of the file it replaces, or the usual one.
    const QFileInfo old(path_);
    partial_->setPermissions(old.exists() ? old.permissions()
                                          : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    // rename() replaces the target in one step, which QFile::rename does not.
    if (std::rename(QFile::encodeName(partial_->fileName()).constData(), QFile::encodeName(path_).constData()) != 0)
      return failed(error);
    partial_->setAutoRemove(false);
    partial_.reset();
    return true;
  }
  if (!file_) return setError(error, reasonForErrno(EBADF, QCoreApplication::translate("textfile", "열리지 않은 파일")));
  if (!file_->flush() || file_->error() != QFileDevice::NoError) return failed(error);
  if (!file_->commit()) return failed(error);
  file_.reset();
  return true;
}

void AtomicFile::cancel() {
  if (file_) file_->cancelWriting();
  file_.reset();     // the temporary file is removed; the target is untouched
  partial_.reset();  // removed unless it took the target's place
}

QString describeFailure(bool writing, const QString &path, const QString &why) {
  return (writing ? QCoreApplication::translate("textfile", "파일을 저장하지 못했습니다.") : QCoreApplication::translate("textfile", "파일을 읽지 못했습니다.")) +
         QStringLiteral("\n") + path + QStringLiteral("\n(") + why + QStringLiteral(")");
}

bool writeBytes(const QString &path, const QByteArray &bytes, QString *error) {
  AtomicFile file(path);
  return file.open(error) && file.write(bytes, error) && file.commit(error);
}

bool writeLines(const QString &path, const QStringList &lines, QString *error) {
  return writeBytes(path, encodeLines(lines), error);
}

namespace {

QByteArray encodeIn(const QString &text, Encoding encoding) {
  switch (encoding) {
    case Encoding::Utf16Le: return QStringEncoder(QStringConverter::Utf16LE).encode(text);
    case Encoding::Utf16Be: return QStringEncoder(QStringConverter::Utf16BE).encode(text);
    default: return text.toUtf8();
  }
}

}  // namespace

bool appendLines(const QString &path, const QStringList &lines, QString *error) {
  QFileInfo info(path);
  if (info.isDir()) return setError(error, reasonForErrno(EISDIR, {}));
  if (!info.exists() && !info.isSymLink()) return writeLines(path, lines, error);

  QByteArray old;
  Decoded decoded;
  if (!readBytes(path, &old, error) || !decodeText(old, &decoded, error)) return false;
  const bool needsBreak =
      !decoded.text.isEmpty() && !decoded.text.endsWith(u'\n') && !decoded.text.endsWith(u'\r');
  const QString tailText = (needsBreak ? QStringLiteral("\r\n") : QString()) + joinCrLf(lines);

  // Where the new lines cannot simply follow the old bytes, the whole file is
  // written anew, old lines first: code page 949 that cannot hold them (it
  // becomes UTF-8), or UTF-16 cut in the middle of a unit (they would be out
  // of step).
  const bool utf16 = decoded.encoding == Encoding::Utf16Le || decoded.encoding == Encoding::Utf16Be;
  QByteArray tail;
  const bool appendable = decoded.encoding == Encoding::Cp949
                              ? encodeCp949(tailText, &tail) && readsBackAsCp949(old + tail)
                              : !(utf16 && old.size() % 2 != 0);
  if (!appendable) return writeLines(path, splitLines(decoded.text) + lines, error);
  if (decoded.encoding != Encoding::Cp949) tail = encodeIn(tailText, decoded.encoding);
  QFile file(path);
  errno = 0;
  if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
    return setError(error, reasonForErrno(errno, file.errorString()));
  const qint64 oldSize = file.size();
  errno = 0;
  if (file.write(tail) != tail.size() || !file.flush()) {
    const QString why = reasonForErrno(errno, file.errorString());
    file.resize(oldSize);  // a half-written tail would break the last pair
    return setError(error, why);
  }
  return true;
}

}  // namespace textfile
