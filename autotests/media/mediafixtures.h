#pragma once
// Media files made by the tests themselves.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

namespace fixtures {

// A 1x1 GIF whose one pixel is red (Qt writes no GIF).
inline QByteArray redGif() {
  // header, screen, two-colour palette, image descriptor, LZW data, trailer
  return QByteArray::fromHex("474946383961" "01000100800000" "ff0000000000" "2c000000000100010000"
                             "02" "024401" "00" "3b");
}

inline QByteArray picture(int width, int height, const char *format, QColor colour = Qt::blue) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

// A short mono 8 kHz 16-bit PCM tone.
inline QByteArray wav(int milliseconds = 300) {
  const int rate = 8000;
  const int samples = rate * milliseconds / 1000;
  QByteArray data;
  for (int i = 0; i < samples; ++i) {
    const qint16 v = (i / 10) % 2 ? 8000 : -8000;
    data.append(char(v & 0xff)).append(char((v >> 8) & 0xff));
  }
  auto le32 = [](quint32 v) {
    const char b[] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    return QByteArray(b, 4);
  };
  auto le16 = [](quint16 v) {
    const char b[] = {char(v), char(v >> 8)};
    return QByteArray(b, 2);
  };
  QByteArray out = "RIFF" + le32(36 + data.size()) + "WAVEfmt " + le32(16) + le16(1) + le16(1) + le32(rate) +
                   le32(rate * 2) + le16(2) + le16(16) + "data" + le32(data.size());
  return out + data;
}

}  // namespace fixtures
