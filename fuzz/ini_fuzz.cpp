// The INI reader and writer over arbitrary file bytes.
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "common/inifile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
  const QString section = QStringLiteral("Test Common Setting");
  ini::readKeyFrom(bytes, section, QStringLiteral("FontName"));
  const QByteArray written = ini::withKeys(bytes, {{section, QStringLiteral("FontName"), QStringLiteral("굴림")},
                                                   {QStringLiteral("Variable"), QStringLiteral("NoteRoot"),
                                                    QStringLiteral("/home/사용자/단어장")}});
  // A written key reads back as written.
  if (ini::readKeyFrom(written, section, QStringLiteral("fontname")) != QStringLiteral("굴림")) std::abort();
  if (ini::readKeyFrom(written, QStringLiteral("variable"), QStringLiteral("NoteRoot")) !=
      QStringLiteral("/home/사용자/단어장"))
    std::abort();
  return 0;
}
