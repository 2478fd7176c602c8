#pragma once
// Reading zip archives: the members' names and sizes from the central
// directory, and one member at a time unpacked into a caller's sink, stored
// or deflated. ZIP64 sizes and offsets are understood; split archives,
// encrypted members and other compression methods are refused.
//
// Nothing in the archive is taken on trust: every offset and size must lie
// within the file, each member's local header must agree with its central
// entry, a member never yields more than its declared size, and what it
// yields must match its declared size and CRC-32.
//
// A file is mapped, not read: a package may carry a large media folder the
// reader never touches. Reasons are short and in Korean, for the learner.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QFile;

namespace formats {

class ZipArchive {
 public:
  struct Entry {
    QByteArray name;  // raw bytes, as the archive spells it
    quint16 flags = 0;
    quint16 method = 0;
    quint32 crc = 0;
    quint64 compressedSize = 0;
    quint64 uncompressedSize = 0;
    quint64 localHeaderOffset = 0;
  };

  enum class Fault {
    None,
    Unreadable,  // the file could not be opened; error() is a textfile reason
    NotZip,      // no end of central directory record
    Damaged,     // a record that contradicts itself or the file
  };

  // Takes the bytes of what each member yields; false stops the unpacking.
  using Sink = std::function<bool(const char *data, qsizetype size)>;

  ZipArchive();
  ~ZipArchive();
  ZipArchive(const ZipArchive &) = delete;
  ZipArchive &operator=(const ZipArchive &) = delete;

  // Reads the directory of an archive in memory; the bytes are not copied
  // and must outlive the archive.
  bool open(QByteArrayView bytes);
  // Maps a regular file of at most cap bytes and reads its directory.
  bool openFile(const QString &path, qint64 cap);

  const QList<Entry> &entries() const { return entries_; }

  // Unpacks the member into the sink. False when the member cannot be
  // unpacked (error() says why) or the sink stopped it (error() is empty).
  bool extract(qsizetype index, const Sink &sink);

  Fault fault() const { return fault_; }
  QString error() const { return error_; }

 private:
  bool readDirectory();
  bool fail(Fault fault, const QString &why);
  bool failExtract(const QString &why);

  QByteArrayView data_;
  std::unique_ptr<QFile> file_;
  QList<Entry> entries_;
  quint64 directoryStart_ = 0;
  Fault fault_ = Fault::None;
  QString error_;
};

}  // namespace formats
