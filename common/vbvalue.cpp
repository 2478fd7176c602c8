#include "common/vbvalue.h"

#include <cmath>
#include <limits>

namespace {

bool isSpace(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

// Parses "&H..." or "&O..." at pos; returns false when not such a number.
bool parseRadix(const QString &t, qsizetype pos, double *out, qsizetype *end) {
  if (pos + 1 >= t.size() || t[pos] != u'&') return false;
  const QChar kind = t[pos + 1].toUpper();
  const int base = kind == u'H' ? 16 : kind == u'O' ? 8 : 0;
  if (!base) return false;
  qsizetype i = pos + 2;
  std::uint64_t v = 0;
  int digits = 0;
  for (; i < t.size(); ++i) {
    const int d = QChar(t[i]).isDigit() ? t[i].unicode() - '0'
                  : (t[i].toUpper() >= u'A' && t[i].toUpper() <= u'F') ? t[i].toUpper().unicode() - 'A' + 10
                                                                        : 99;
    if (d >= base) break;
    if (digits < 16) v = v * base + d;
    ++digits;
  }
  if (!digits) return false;
  *out = static_cast<double>(v);
  *end = i;
  return true;
}

}  // namespace

double vbVal(const QString &text) {
  qsizetype i = 0;
  while (i < text.size() && isSpace(text[i])) ++i;
  double radix;
  qsizetype end;
  if (parseRadix(text, i, &radix, &end)) return radix;
  QString number;
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) number += text[i++];
  bool dot = false, digits = false;
  for (; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c >= u'0' && c <= u'9') {
      number += c;
      digits = true;
    } else if (c == u'.' && !dot) {
      number += c;
      dot = true;
    } else if (c == u' ') {
      continue;  // blanks inside a number are skipped, as in "1 000"
    } else {
      break;
    }
  }
  if (!digits) return 0.0;
  bool ok;
  const double v = number.toDouble(&ok);
  return ok ? v : 0.0;
}

int vbInt(const QString &text) {
  const double v = vbVal(text);
  if (std::isnan(v)) return 0;
  if (v >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (v <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

bool parseVbColor(const QString &text, VbColor *color) {
  QString t = text.trimmed();
  std::uint64_t value = 0;
  if (t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
    if (t.endsWith(u'&')) t.chop(1);
    const QString hex = t.mid(2);
    if (hex.isEmpty() || hex.size() > 8) return false;
    bool ok;
    value = hex.toULongLong(&ok, 16);
    if (!ok) return false;
  } else {
    bool ok;
    value = t.toULongLong(&ok, 10);
    if (!ok || value > 0xFFFFFFFFull) return false;
  }
  VbColor c;
  if (value & 0x80000000u) {
    c.system = true;
    c.systemIndex = static_cast<int>(value & 0xFF);
  } else {
    if (value > 0x00FFFFFFu) return false;
    c.red = value & 0xFF;
    c.green = (value >> 8) & 0xFF;
    c.blue = (value >> 16) & 0xFF;
  }
  *color = c;
  return true;
}

QString formatVbColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  const unsigned v = (unsigned(blue) << 16) | (unsigned(green) << 8) | red;
  return QStringLiteral("&H") + QString::number(v, 16).rightJustified(8, u'0').toUpper() + u'&';
}
