#pragma once
// KVTML 2, the XML vocabulary format of KDE's programs: an <information>
// block (title, author, comment, date, ...), the languages as <identifiers>,
// and <entries> whose <entry> elements hold one <translation id="n"> with a
// <text> for each language.
//
// The reader takes, of each entry, the texts of its two translations of the
// lowest ids (the first two languages) as word and meaning. Title, authors,
// date and comment become the info text. XML's five predefined entities and
// character references are the only ones expanded: a document that declares
// entities of its own is refused, so none can swell it.

#include <QByteArray>
#include <QList>

#include "common/formats/reading.h"

namespace formats {

// Fails on malformed XML, a root other than <kvtml>, entity declarations and
// a text longer than kMaxFieldLength; entries handed over before a failure
// are to be dropped by the caller.
ReadResult readKvtml(const QByteArray &bytes, const WordBookSink &sink);

// A KVTML 2 document in UTF-8 with two languages, "단어" and "뜻".
QByteArray encodeKvtml(const QList<WordBookEntry> &entries, const BookInfo &info);

}  // namespace formats
