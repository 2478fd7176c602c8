#pragma once
// Small helpers shared by the autotests.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// Bytes of a file, or empty when it cannot be read.
QByteArray readBytes(const QString &path);

// Writes raw bytes, creating folders as needed.
void writeBytes(const QString &path, const QByteArray &bytes);

// Code page 949 bytes of a UTF-8 literal.
QByteArray cp949(const QString &text);

// A program built beside the others (SUITE_BIN_DIR, which the test mains set).
QString programPath(const QString &name);

// Starts a program offscreen in a fresh HOME and expects it to keep running
// until it is stopped (a program that ends at once reports its error output).
void expectStartsAndStaysUp(const QString &name);

// A temporary HOME with XDG folders inside it, set in this process's
// environment while the object lives.
class FakeHome {
 public:
  FakeHome();
  ~FakeHome();
  QString path() const { return dir_.path(); }
  QString documents() const;

 private:
  QTemporaryDir dir_;
  QByteArray oldHome_, oldConfig_, oldData_, oldCache_, oldDocs_;
};

}  // namespace testsupport
