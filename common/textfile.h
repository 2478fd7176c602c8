#pragma once
// Reading and writing the suite's text files: word books, lists and notes.
//
// Files are read as UTF-8 when they carry a byte-order mark or their bytes are
// valid UTF-8, as UTF-16 when they carry its byte-order mark, and as Windows
// code page 949 otherwise. Lines may end with CR LF, LF or CR. Only regular
// files up to a size cap are read, and a file with NUL bytes that is not
// UTF-16 is not text. Files are written in code page 949 with CR LF after
// every line; text that code page 949 cannot hold is written as UTF-8 with a
// byte-order mark instead, so nothing is ever dropped.
//
// Every operation that can fail returns false and, when asked, a short reason
// for the learner (Korean); describeFailure() turns it into a message that
// names the file.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>

class QFile;
class QSaveFile;
class QTemporaryFile;

namespace textfile {

enum class Encoding { Cp949, Utf8, Utf8Bom, Utf16Le, Utf16Be };

// The largest file read as text: far above any word book of 10000 entries.
constexpr qint64 kMaxTextFileSize = qint64(64) * 1024 * 1024;

struct Decoded {
  QString text;
  Encoding encoding = Encoding::Cp949;
};

// Decodes raw file bytes by the reading rule above. Bytes valid in neither
// encoding become U+FFFD; decoding never fails.
Decoded decode(const QByteArray &bytes);

// False for bytes holding a NUL that are not UTF-16 with a byte-order mark:
// a binary file, never a word book or list.
bool looksLikeText(const QByteArray &bytes);

// Decodes bytes in the given encoding (a byte-order mark is not expected).
QString decodeAs(const QByteArray &bytes, Encoding encoding);

// Splits at CR LF, LF or CR. A terminator at the very end does not start an
// extra empty line; an empty text has no lines.
QStringList splitLines(const QString &text);

// Walks the lines of a text by the same rule as splitLines, as views into
// the text: nothing is copied, so a reader makes strings only of the lines it
// keeps. The text must outlive the cursor and every view it handed out.
class LineCursor {
 public:
  explicit LineCursor(QStringView text) : text_(text) {}
  bool atEnd() const { return pos_ >= text_.size(); }
  // The next line; false when none is left.
  bool next(QStringView *line);

 private:
  QStringView text_;
  qsizetype pos_ = 0;
};

// Opens a regular file of at most cap bytes for reading; false and a reason
// when it is missing, not a regular file (a folder, FIFO or device), larger
// than the cap, or unreadable.
bool openForReading(QFile &file, qint64 cap = kMaxTextFileSize, QString *error = nullptr);

// The bytes of a regular file of at most cap bytes.
bool readBytes(const QString &path, QByteArray *out, QString *error = nullptr, qint64 cap = kMaxTextFileSize);

// Reads a text file into its decoded text; false for what readBytes refuses
// and for bytes that are not text.
bool readText(const QString &path, Decoded *out, QString *error = nullptr);

struct ReadResult {
  bool ok = false;  // false: see readText
  bool missing = false;  // false also when the file does not exist
  QString error;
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
bool writeLines(const QString &path, const QStringList &lines, QString *error = nullptr);

// Appends lines to the file (creating it when missing) in the encoding the
// file already has; a code page 949 file that cannot hold the new lines is
// rewritten as UTF-8 with a byte-order mark first. A failed append leaves
// the file as it was.
bool appendLines(const QString &path, const QStringList &lines, QString *error = nullptr);

// Replaces the file atomically with the given bytes.
bool writeBytes(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// The one way the suite replaces a file, also piece by piece (media copies):
// every write and the final flush are checked before the new file takes the
// old one's place, so a full disk or a read-only folder leaves the old file
// whole and is reported. (QSaveFile alone reports success after a failed
// flush on Qt 6.4.)
class AtomicFile {
 public:
  // Synced: the new file is on the disk before it takes the old one's place
  // (word books, lists, settings). Unsynced: the same checks and the same
  // atomic replace, without waiting for the disk; for many media copies,
  // where a wait per file would make a save of thousands crawl.
  enum class Durability { Synced, Unsynced };

  explicit AtomicFile(const QString &path, Durability durability = Durability::Synced);
  ~AtomicFile();  // without commit(), the old file stays as it was
  bool open(QString *error = nullptr);
  bool write(const char *data, qint64 size, QString *error = nullptr);
  bool write(const QByteArray &bytes, QString *error = nullptr) { return write(bytes.constData(), bytes.size(), error); }
  bool commit(QString *error = nullptr);
  void cancel();
  QString path() const { return path_; }

 private:
  bool failed(QString *error);
  QString path_;
  Durability durability_;
  std::unique_ptr<QSaveFile> file_;
  std::unique_ptr<QTemporaryFile> partial_;
};

// A message for a failed read or write: what failed, the file, the reason.
QString describeFailure(bool writing, const QString &path, const QString &reason);

// Reasons as the functions above give them.
namespace reason {
QString missing();
QString notRegular();
QString tooLarge();
QString notText();
QString unreadable();
}  // namespace reason

}  // namespace textfile
