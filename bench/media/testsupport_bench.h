#pragma once
#include <QFile>
#include <QString>

inline void writeFile(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}
