#pragma once
// Anki packages (.apkg, .colpkg): a zip holding the collection, a SQLite
// database, as "collection.anki21b" (zstd-compressed), "collection.anki21" or
// "collection.anki2" (the first one present, in that order: newer packages
// keep an old-style placeholder beside the real collection). Each note's
// fields are kept in its "flds" column, separated by U+001F; the first two
// fields of each note, in the order the notes were made, become word and
// meaning, their HTML reduced to text. Media is not imported.
//
// Bounds: the collection is at most kMaxCollectionSize bytes once unpacked,
// and a large member that unpacks far beyond its packed size is refused as a
// zip bomb; a package naming a member outside its own folder is refused. The
// collection is unpacked into a private temporary file, opened read-only and
// immutable, with triggers and views off and the schema untrusted; nothing
// is written anywhere else.

#include <QByteArray>
#include <QString>

#include "common/formats/reading.h"

namespace formats {

constexpr qint64 kMaxCollectionSize = qint64(256) * 1024 * 1024;
// The largest package file opened (media included, which is skipped).
constexpr qint64 kMaxPackageSize = qint64(2) * 1024 * 1024 * 1024;

ReadResult readAnkiPackage(const QString &path, const WordBookSink &sink);
ReadResult readAnkiPackageBytes(const QByteArray &bytes, const WordBookSink &sink);

}  // namespace formats
