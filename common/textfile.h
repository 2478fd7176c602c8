#pragma once
// Reading and writing the suite's text files: word books, lists and notes.
//
// Files are read as UTF-8 when they carry a byte-order mark or their bytes are
// valid UTF-8, and as Windows code page 949 otherwise. Lines may end with
// CR LF, LF or CR. Files are written in code page 949 with CR LF after every
// line; text that code page 949 cannot hold is written as UTF-8 with a
// byte-order mark instead, so nothing is ever dropped.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace textfile {

enum class Encoding { Cp949, Utf8, Utf8Bom };

struct Decoded {
  QString text;
  Encoding encoding = Encoding::Cp949;
};

// Decodes raw file bytes by the reading rule above. Bytes valid in neither
// encoding become U+FFFD; decoding never fails.
Decoded decode(const QByteArray &bytes);

// Decodes bytes in the given encoding (a byte-order mark is not expected).
QString decodeAs(const QByteArray &bytes, Encoding encoding);

// Splits at CR LF, LF or CR. A terminator at the very end does not start an
// extra empty line; an empty text has no lines.
QStringList splitLines(const QString &text);

// Walks the lines of a text by the same rule as splitLines. The lines share
// one buffer, the cursor's own copy of the text, whose line breaks it turns
// into terminating NULs, so a word book becomes one allocation.
class LineCursor {
 public:
  explicit LineCursor(QString text);
  bool atEnd() const { return pos_ >= text_.size(); }
  // The next line; false when none is left.
  bool next(QString *line);

 private:
  QString text_;
  char16_t *buffer_ = nullptr;
  qsizetype pos_ = 0;
};

// Reads a file into its decoded text; false when missing, a folder, or unreadable.
bool readText(const QString &path, Decoded *out);

struct ReadResult {
  bool ok = false;  // false: missing, a folder, or unreadable
  QStringList lines;
  Encoding encoding = Encoding::Cp949;
};

ReadResult readLines(const QString &path);

// True when every character of the text has a code page 949 form and those
// bytes cannot be mistaken for UTF-8 when read back.
bool fitsCp949(const QString &text);

// False for non-ASCII code page 949 bytes that are valid UTF-8 as well.
bool readsBackAsCp949(const QByteArray &bytes);

// Encodes lines, each followed by CR LF: code page 949 when every line fits,
// else UTF-8 with a byte-order mark.
QByteArray encodeLines(const QStringList &lines, Encoding *used = nullptr);

// Replaces the file atomically; a failed write leaves the old file whole.
bool writeLines(const QString &path, const QStringList &lines);

// Appends lines to the file (creating it when missing) in the encoding the
// file already has; a code page 949 file that cannot hold the new lines is
// rewritten as UTF-8 with a byte-order mark first.
bool appendLines(const QString &path, const QStringList &lines);

// Replaces the file atomically with the given bytes.
bool writeBytes(const QString &path, const QByteArray &bytes);

}  // namespace textfile
