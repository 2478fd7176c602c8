// The KVTML reader over arbitrary bytes; what the KVTML writer makes of its
// entries and details reads back the same.
#include <QList>

#include <cstdint>
#include <cstdlib>

#include "common/formats/kvtml.h"

namespace {

formats::ReadResult read(const QByteArray &bytes, QList<WordBookEntry> *entries) {
  return formats::readKvtml(bytes, [&](QString a, QString b) {
    entries->append({std::move(a), std::move(b)});
    return true;
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
  QList<WordBookEntry> entries;
  const formats::ReadResult result = read(bytes, &entries);
  if (!result.ok) return 0;
  if (result.entries != entries.size()) std::abort();
  QList<WordBookEntry> back;
  const formats::ReadResult again = read(formats::encodeKvtml(entries, result.details), &back);
  if (!again.ok || back != entries) std::abort();
  if (again.details.authors != result.details.authors || again.details.title != result.details.title ||
      again.details.date != result.details.date)
    std::abort();
  return 0;
}
