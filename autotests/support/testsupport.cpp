#include "autotests/support/testsupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStringEncoder>

#include <sys/mount.h>

#include <cerrno>
#include <cstring>

namespace testsupport {

QByteArray readBytes(const QString &path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

void writeBytes(const QString &path, const QByteArray &bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

SmallDisk::SmallDisk(qint64 bytes) {
  if (!dir_.isValid()) {
    reason_ = QStringLiteral("no temporary folder");
    return;
  }
  const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
  if (::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", 0, options.constData()) != 0) {
    reason_ = QStringLiteral("a small tmpfs could not be mounted here (%1); run as root to test a full disk")
                  .arg(QString::fromLocal8Bit(std::strerror(errno)));
    return;
  }
  mounted_ = true;
}

SmallDisk::~SmallDisk() {
  if (mounted_) ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
}

void SmallDisk::fill() {
  if (!mounted_) return;
  QFile filler(dir_.filePath(QStringLiteral(".filler")));
  if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) return;
  const QByteArray block(4096, 'x');
  while (filler.write(block) == block.size()) {
  }
  // The last partial page too.
  while (filler.write("x", 1) == 1) {
  }
}

bool SmallDisk::makeReadOnly() {
  return mounted_ && ::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY,
                             nullptr) == 0;
}

void SmallDisk::unfill() { QFile::remove(dir_.filePath(QStringLiteral(".filler"))); }

QByteArray cp949(const QString &text) {
  QStringEncoder enc("windows-949");
  return enc.encode(text);
}

QString programPath(const QString &name) { return qEnvironmentVariable("SUITE_BIN_DIR") + u'/' + name; }

void expectStartsAndStaysUp(const QString &name) {
  FakeHome home;
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  program.setProcessEnvironment(env);
  program.start(programPath(name), {});
  ASSERT_TRUE(program.waitForStarted(10000)) << program.errorString().toStdString();
  EXPECT_FALSE(program.waitForFinished(1500)) << "exited early: " << program.readAllStandardError().toStdString();
  program.kill();
  program.waitForFinished(5000);
}

ProbedRun runProbed(const QString &name, const QStringList &steps, int timeoutMs) {
  ProbedRun run;
  QTemporaryDir work;
  const QString script = work.filePath(QStringLiteral("steps.txt"));
  const QString report = work.filePath(QStringLiteral("report.txt"));
  writeBytes(script, steps.join(u'\n').toUtf8() + '\n');
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("QT_QPA_GENERIC_PLUGINS", "suiteprobe");
  env.insert("QT_PLUGIN_PATH", qEnvironmentVariable("SUITE_BIN_DIR") + QStringLiteral("/testplugins"));
  env.insert("SUITE_PROBE_SCRIPT", script);
  env.insert("SUITE_PROBE_REPORT", report);
  program.setProcessEnvironment(env);
  program.start(programPath(name), {});
  if (!program.waitForStarted(10000)) {
    run.errorOutput = program.errorString();
    return run;
  }
  run.finished = program.waitForFinished(timeoutMs);
  if (!run.finished) {
    program.kill();
    program.waitForFinished(5000);
  } else if (program.exitStatus() == QProcess::NormalExit) {
    run.exitCode = program.exitCode();
  }
  run.errorOutput = QString::fromLocal8Bit(program.readAllStandardError());
  run.report = QString::fromUtf8(readBytes(report)).split(u'\n', Qt::SkipEmptyParts);
  return run;
}

FakeHome::FakeHome() {
  oldHome_ = qgetenv("HOME");
  oldConfig_ = qgetenv("XDG_CONFIG_HOME");
  oldData_ = qgetenv("XDG_DATA_HOME");
  oldCache_ = qgetenv("XDG_CACHE_HOME");
  oldDocs_ = qgetenv("XDG_DOCUMENTS_DIR");
  const QString home = dir_.path();
  qputenv("HOME", home.toUtf8());
  qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toUtf8());
  qputenv("XDG_DATA_HOME", (home + QStringLiteral("/.local/share")).toUtf8());
  qputenv("XDG_CACHE_HOME", (home + QStringLiteral("/.cache")).toUtf8());
  qputenv("XDG_DOCUMENTS_DIR", (home + QStringLiteral("/Documents")).toUtf8());
  QDir().mkpath(home + QStringLiteral("/Documents"));
  QStandardPaths::setTestModeEnabled(false);
}

QString FakeHome::documents() const { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

FakeHome::~FakeHome() {
  auto restore = [](const char *name, const QByteArray &value) {
    if (value.isNull())
      qunsetenv(name);
    else
      qputenv(name, value);
  };
  restore("HOME", oldHome_);
  restore("XDG_CONFIG_HOME", oldConfig_);
  restore("XDG_DATA_HOME", oldData_);
  restore("XDG_CACHE_HOME", oldCache_);
  restore("XDG_DOCUMENTS_DIR", oldDocs_);
}

CommandRun runWithoutDisplay(const QString &name, const QStringList &arguments, int timeoutMs) {
  FakeHome home;
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("QT_QPA_PLATFORM"));
  env.remove(QStringLiteral("DISPLAY"));
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  process.setProcessEnvironment(env);
  process.start(programPath(name), arguments);
  if (!process.waitForFinished(timeoutMs)) {
    process.kill();
    process.waitForFinished();
  }
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          QString::fromLocal8Bit(process.readAllStandardOutput()), QString::fromLocal8Bit(process.readAllStandardError())};
}

QString EnglishCatalogues::folder() const { return qEnvironmentVariable("SUITE_BIN_DIR") + QStringLiteral("/translations"); }

EnglishCatalogues::EnglishCatalogues(std::initializer_list<const char *> names) {
  for (const char *name : names) {
    auto catalogue = std::make_unique<QTranslator>();
    if (!catalogue->load(QString::fromLatin1(name), folder())) {
      loaded_ = false;
      continue;
    }
    QCoreApplication::installTranslator(catalogue.get());
    catalogues_.push_back(std::move(catalogue));  // a translator leaves the application as it is destroyed
  }
}

ProgramLanguage::ProgramLanguage(const char *language) : old_(qgetenv("TANDRIL_LANG")) {
  qputenv("TANDRIL_LANG", language);
}

ProgramLanguage::~ProgramLanguage() {
  if (old_.isNull())
    qunsetenv("TANDRIL_LANG");
  else
    qputenv("TANDRIL_LANG", old_);
}

}  // namespace testsupport
