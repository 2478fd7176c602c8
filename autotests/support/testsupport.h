#pragma once
// Small helpers shared by the autotests.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTranslator>

#include <initializer_list>
#include <memory>
#include <vector>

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

// A program run to its end in a fresh HOME with no display at all, so that
// it can make no window: how it ended and what it wrote. -1 when it crashed
// or was killed after the time allowed.
struct CommandRun {
  int exitCode = -1;
  QString out, err;
};
CommandRun runWithoutDisplay(const QString &name, const QStringList &arguments, int timeoutMs = 30000);

// A run of a real program with the window probe loaded (probe/suiteprobe.cpp
// lists the steps): what it reported, one line a step that reports, and how
// the program ended.
struct ProbedRun {
  QStringList report;
  bool finished = false;  // false: still running after the time allowed, then killed
  int exitCode = -1;
  QString errorOutput;
};

// Starts a program offscreen in this process's environment (a FakeHome gives
// it a fresh home), plays the steps in its window and waits for it to end.
ProbedRun runProbed(const QString &name, const QStringList &steps, int timeoutMs = 30000);

// A small file system of its own (a tmpfs mounted in a temporary folder, as
// root may), to make a disk full on purpose. Where mounting is refused the
// disk is not mounted and skipReason() says why; tests then skip.
class SmallDisk {
 public:
  explicit SmallDisk(qint64 bytes = 256 * 1024);
  ~SmallDisk();
  bool mounted() const { return mounted_; }
  QString skipReason() const { return reason_; }
  QString path() const { return dir_.path(); }
  QString filePath(const QString &name) const { return dir_.filePath(name); }
  // Takes every byte left, so the next write that needs space fails.
  void fill();
  // Gives the space back.
  void unfill();
  // Remounts the disk read-only (root may write into a folder without write
  // bits, but not into a read-only file system).
  bool makeReadOnly();

 private:
  QTemporaryDir dir_;
  bool mounted_ = false;
  QString reason_;
};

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

// TANDRIL_LANG ("ko", "en") for the programs started while the object lives;
// the earlier value comes back after.
// The build's English catalogues ("tandril_en", "common_en", from
// SUITE_BIN_DIR/translations) installed on the application while the object
// lives; loaded() tells whether every one was found.
class EnglishCatalogues {
 public:
  explicit EnglishCatalogues(std::initializer_list<const char *> names);
  bool loaded() const { return loaded_; }
  QString folder() const;

 private:
  std::vector<std::unique_ptr<QTranslator>> catalogues_;
  bool loaded_ = true;
};

class ProgramLanguage {
 public:
  explicit ProgramLanguage(const char *language);
  ~ProgramLanguage();
  ProgramLanguage(const ProgramLanguage &) = delete;
  ProgramLanguage &operator=(const ProgramLanguage &) = delete;

 private:
  QByteArray old_;
};

}  // namespace testsupport
