#pragma once
// Anki packages made from the formats' public descriptions, for the tests and
// the benchmarks: a SQLite collection with the "col" and "notes" tables, its
// zstd-compressed form, and a zip holding named members.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QStringList>

namespace ankifixture {

// A collection (the old schema's "col", "notes" and "cards" tables) whose
// notes hold the given fields, joined by U+001F, made in the order given.
QByteArray collection(const QList<QStringList> &notes);

// A SQLite database holding one table "words" and no collection tables.
QByteArray otherDatabase();

// zstd frames: the bytes given; or zeros of the given size, its size written
// in the frame header.
QByteArray zstd(const QByteArray &bytes);
QByteArray zstdZeros(qint64 size);

struct Member {
  QByteArray name;
  QByteArray data;
  bool stored = false;  // kept as it is instead of deflated
};
QByteArray zip(const QList<Member> &members);

// The package Anki writes today: the zstd collection as "collection.anki21b"
// beside an old-style placeholder "collection.anki2" holding one note.
QByteArray modernPackage(const QList<QStringList> &notes);

// Sets the uncompressed size recorded for the first member in both the local
// and the central header.
QByteArray withDeclaredSize(QByteArray zipBytes, quint32 size);

}  // namespace ankifixture
