#pragma once
// Initialisation files of sections and keys, as the suite's settings use them.
// Section and key names match without regard to letter case; the first
// matching section and key win. A write creates the file, the section and the
// key as needed and leaves every other line byte for byte as it was.

#include <QString>

namespace ini {

// Values longer than this are cut when read.
constexpr int kMaxValueLength = 254;

// The stored value, or empty text when the file, section or key is missing.
QString readKey(const QString &file, const QString &section, const QString &key);

// Returns false when the file could not be written; callers that ignore
// write failures may drop the result.
bool writeKey(const QString &file, const QString &section, const QString &key, const QString &value);

}  // namespace ini
