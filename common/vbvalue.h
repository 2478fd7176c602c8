#pragma once
// Reading numbers and colours the way the settings files store them.

#include <QString>

#include <cstdint>

// Leading blanks skipped, the leading number taken ("12abc" is 12, " 3.5" is
// 3.5, "&H1F" is 31), anything else 0.
double vbVal(const QString &text);

// vbVal rounded toward zero and clamped to int.
int vbInt(const QString &text);

// A colour stored as "&H" + eight hexadecimal digits + "&" in the order
// 00BBGGRR. A set top bit names a system colour by its index in the low byte.
struct VbColor {
  bool system = false;
  int systemIndex = 0;  // 8 = window text
  std::uint8_t red = 0, green = 0, blue = 0;
};

// Also takes a plain decimal number. False for anything else.
bool parseVbColor(const QString &text, VbColor *color);

// The stored form of a plain colour: "&H00BBGGRR&".
QString formatVbColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
