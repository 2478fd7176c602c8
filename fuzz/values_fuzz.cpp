// Option and detail values as the settings files hold them: numbers read the
// way vbVal reads them, colours, and the checks that take or refuse them.
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "common/textfile.h"
#include "common/vbvalue.h"
#include "tandril/data/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
  const QString text = textfile::decode(bytes).text;

  // vbInt is vbVal toward zero, held within int.
  const double value = vbVal(text);
  const double whole = std::trunc(value);
  const int expected = std::isnan(value)                                ? 0
                       : whole >= std::numeric_limits<int>::max()       ? std::numeric_limits<int>::max()
                       : whole <= std::numeric_limits<int>::min()       ? std::numeric_limits<int>::min()
                                                                        : static_cast<int>(whole);
  if (vbInt(text) != expected) std::abort();
  // A whole number as the files store it reads back as itself.
  if (expected != std::numeric_limits<int>::min() && vbInt(QString::number(expected)) != expected) std::abort();

  // A plain colour that was taken is written and taken again unchanged.
  VbColor colour;
  if (parseVbColor(text, &colour)) {
    if (colour.systemIndex < 0 || colour.systemIndex > 255) std::abort();
    if (!colour.system) {
      VbColor again;
      if (!parseVbColor(formatVbColor(colour.red, colour.green, colour.blue), &again) || again.system ||
          again.red != colour.red || again.green != colour.green || again.blue != colour.blue)
        std::abort();
    }
  }
  if (size >= 3) {
    VbColor written;
    if (!parseVbColor(formatVbColor(data[0], data[1], data[2]), &written) || written.red != data[0] ||
        written.green != data[1] || written.blue != data[2])
      std::abort();
  }

  // A detail font size is refused (0) or one a font can take.
  const double fontSize = detailFontSize(text);
  if (fontSize != 0 && !(fontSize >= 1 && fontSize <= 2048)) std::abort();
  return 0;
}
