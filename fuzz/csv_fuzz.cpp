// The CSV and TSV reader over arbitrary bytes: every field it gives is one
// line, and what the CSV and Anki writers make of its entries reads back the
// same.
#include <QList>

#include <cstdint>
#include <cstdlib>

#include "common/formats/csv.h"

namespace {

QList<WordBookEntry> read(const QByteArray &bytes, QChar separator, bool *ok) {
  QList<WordBookEntry> entries;
  const formats::ReadResult result = formats::readCsv(bytes, separator, [&](QString a, QString b) {
    entries.append({std::move(a), std::move(b)});
    return true;
  });
  *ok = result.ok;
  if (result.ok && result.entries != entries.size()) std::abort();
  return entries;
}

bool oneLine(const QString &s) {
  return !s.contains(u'\n') && !s.contains(u'\r') && !s.contains(u'\t') && s.size() <= formats::kMaxFieldLength;
}

// Entries with no text in either field are not written back as rows.
QList<WordBookEntry> written(QList<WordBookEntry> entries) {
  entries.removeIf([](const WordBookEntry &e) { return e.first.isEmpty() && e.second.isEmpty(); });
  return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
  for (const QChar separator : {QChar(), QChar(u'\t')}) {
    bool ok = false;
    const QList<WordBookEntry> entries = read(bytes, separator, &ok);
    if (!ok) continue;
    for (const WordBookEntry &e : entries)
      if (!oneLine(e.first) || !oneLine(e.second)) std::abort();
    bool backOk = false;
    if (read(formats::encodeCsv(entries), QChar(), &backOk) != written(entries) || !backOk) std::abort();
    if (read(formats::encodeAnkiText(entries), QChar(), &backOk) != written(entries) || !backOk) std::abort();
  }
  return 0;
}
