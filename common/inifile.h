#pragma once
// Initialisation files of sections and keys, as the suite's settings use them.
// Section and key names match without regard to letter case; the first
// matching section and key win. A write creates the file, the section and the
// key as needed and leaves every other line byte for byte as it was.

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

namespace ini {

// Values longer than this are cut when read.
constexpr int kMaxValueLength = 254;

// The stored value, or empty text when the file, section or key is missing.
// Reads the whole file: for several keys of one file, use a Snapshot.
QString readKey(const QString &file, const QString &section, const QString &key);

// Returns false, with a reason when asked, when the file could not be
// written; the file is then as it was.
bool writeKey(const QString &file, const QString &section, const QString &key, const QString &value,
              QString *error = nullptr);

// A file read and indexed once, for reading many keys; each read is then
// independent of the file's size. A missing or unreadable file reads empty.
class Snapshot {
 public:
  Snapshot();
  ~Snapshot();
  Snapshot(Snapshot &&) noexcept;
  Snapshot &operator=(Snapshot &&) noexcept;

  // error receives the reason when the file exists but cannot be read.
  static Snapshot load(const QString &file, QString *error = nullptr);
  static Snapshot fromBytes(const QByteArray &bytes);
  QString value(const QString &section, const QString &key) const;

 private:
  struct Data;
  std::unique_ptr<Data> data_;
};

// The same operations on the bytes of a file, for callers that hold them.
QString readKeyFrom(const QByteArray &bytes, const QString &section, const QString &key);

struct KeyValue {
  QString section;
  QString key;
  QString value;
};

// Several writes in order with one read and one replace of the file; the
// result is the same as writing them one by one.
bool writeKeys(const QString &file, const QList<KeyValue> &keys, QString *error = nullptr);

// The bytes of a file after the writes.
QByteArray withKeys(const QByteArray &bytes, const QList<KeyValue> &keys);

}  // namespace ini
