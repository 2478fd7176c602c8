#pragma once
// Initialisation files of sections and keys, as the suite's settings use them.
// Section and key names match without regard to letter case; the first
// matching section and key win. A write creates the file, the section and the
// key as needed and leaves every other line byte for byte as it was.

#include <QList>
#include <QString>

namespace ini {

// Values longer than this are cut when read.
constexpr int kMaxValueLength = 254;

// The stored value, or empty text when the file, section or key is missing.
QString readKey(const QString &file, const QString &section, const QString &key);

// Returns false when the file could not be written; callers that ignore
// write failures may drop the result.
bool writeKey(const QString &file, const QString &section, const QString &key, const QString &value);

// The same operations on the bytes of a file, for callers that hold them.
QString readKeyFrom(const QByteArray &bytes, const QString &section, const QString &key);

struct KeyValue {
  QString section;
  QString key;
  QString value;
};

// Several writes in order with one read and one replace of the file; the
// result is the same as writing them one by one.
bool writeKeys(const QString &file, const QList<KeyValue> &keys);

// The bytes of a file after the writes.
QByteArray withKeys(const QByteArray &bytes, const QList<KeyValue> &keys);

}  // namespace ini
