#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <csignal>

#include <sys/stat.h>

#include "autotests/shell/books.h"
#include "autotests/support/testsupport.h"
#include "common/inifile.h"

namespace {

using namespace shelltest;
using testsupport::cp949;
using testsupport::readBytes;

QString programPath() {
  const QString dir = qEnvironmentVariable("SUITE_BIN_DIR");
  return dir.isEmpty() ? QStringLiteral(TANDRIL_PROGRAM) : dir + "/tandril";
}

// Waits for a condition on the disk, without an event loop.
bool waitFor(const std::function<bool()> &ready, int ms = 15000) {
  QDeadlineTimer deadline(ms);
  while (!ready()) {
    if (deadline.hasExpired()) return false;
    QThread::msleep(20);
  }
  return true;
}

class TandrilProgram : public ::testing::Test {
 protected:
  void TearDown() override {
    for (QProcess *p : processes) {
      p->kill();
      p->waitForFinished(5000);
      delete p;
    }
  }
  QProcess *run(const QStringList &args = {}) {
    auto *p = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.path() + "/.config");
    env.remove("XDG_DOCUMENTS_DIR");
    p->setProcessEnvironment(env);
    p->start(programPath(), args);
    EXPECT_TRUE(p->waitForStarted(10000)) << p->errorString().toStdString();
    processes << p;
    return p;
  }
  QString docs() const { return home.path() + "/Documents"; }
  QString settings() const { return settingsFolder(docs()); }
  QString lockOwner() const { return QString::fromUtf8(readBytes(settings() + "/tandril.lock")).section('\n', 0, 0); }

  QTemporaryDir home;
  QList<QProcess *> processes;
};

TEST_F(TandrilProgram, FirstRunWritesItsFilesAndASecondStartEndsWithTheMessage) {
  QProcess *first = run();
  const QString guide = noteRoot(docs()) + "/단어장 폴더 안내.txt";
  ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(guide); }))
      << first->readAllStandardError().toStdString();
  EXPECT_EQ(readBytes(guide), cp949("이 곳은 단어장폴더 입니다.\r\n"));
  const QString ini = settings() + "/qlpsetting.ini";
  EXPECT_EQ(ini::readKey(ini, "Test Common Setting", "Randomize"), "1");
  EXPECT_EQ(ini::readKey(ini, "Test Common Setting", "ValueTimeLimit"), "1800");
  EXPECT_EQ(ini::readKey(ini, "Objective Test", "Buttons"), "4");
  EXPECT_EQ(ini::readKey(settings() + "/qlpdetail.ini", "Mainform", "Frontpage"), "0");
  EXPECT_TRUE(readBytes(settings() + "/dicurl.oti").endsWith("query=\r\n"));
  EXPECT_EQ(lockOwner(), QString::number(first->processId()));

  // A second start says so and does not take over.
  QProcess *second = run();
  second->setReadChannel(QProcess::StandardError);
  ASSERT_TRUE(waitFor([&] {
    second->waitForReadyRead(50);
    return second->peek(4096).contains("이미 실행중입니다.");
  }));
  EXPECT_EQ(lockOwner(), QString::number(first->processId()));
  EXPECT_EQ(first->state(), QProcess::Running);
  second->kill();
  second->waitForFinished(5000);

  // The first run crashes: its lock stays behind and does not block.
  ::kill(static_cast<pid_t>(first->processId()), SIGKILL);
  first->waitForFinished(5000);
  ASSERT_TRUE(QFileInfo::exists(settings() + "/tandril.lock"));
  QProcess *third = run();
  ASSERT_TRUE(waitFor([&] { return lockOwner() == QString::number(third->processId()); }));
  EXPECT_FALSE(third->waitForFinished(1000));
  EXPECT_FALSE(third->readAllStandardError().contains("이미 실행중입니다."));
}

TEST_F(TandrilProgram, OpensTheWordBookOnItsCommandLineAndSavesTheOptions) {
  QDir().mkpath(noteRoot(docs()));
  QTemporaryDir books;
  const QString book = writeBook(books.filePath("내 단어장.ots"), 10000);
  run({book});
  // The open applies and saves the options before it reads the book.
  ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(settings() + "/qlpsetting.ini"); }));
  EXPECT_EQ(ini::readKey(settings() + "/qlpsetting.ini", "Subjective Test", "ShowList"), "1");
  EXPECT_FALSE(QFileInfo::exists(noteRoot(docs()) + "/단어장 폴더 안내.txt"));
}

// Only a tail that is exactly one option is answered: "-v" beside another
// word is the start of a path, opened as always.
TEST_F(TandrilProgram, AnOptionBesideOtherArgumentsIsPartOfThePath) {
  QDir().mkpath(noteRoot(docs()));
  QProcess *p = run({"-v", "x"});
  ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(settings() + "/qlpsetting.ini"); }))
      << p->readAllStandardError().toStdString();
  EXPECT_FALSE(p->waitForFinished(1000));
  EXPECT_EQ(p->state(), QProcess::Running);
  EXPECT_FALSE(p->readAllStandardOutput().contains("tandril 5.1"));
}

// Resident memory of a running process in MiB, from /proc.
double residentMiB(qint64 pid) {
  const QByteArray status = readBytes(QStringLiteral("/proc/%1/status").arg(pid));
  for (const QByteArray &line : status.split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
  return -1;
}

TEST_F(TandrilProgram, ADeviceOrAFifoOnTheCommandLineFailsItsOpenAndTheProgramStaysSmall) {
  QDir().mkpath(noteRoot(docs()));
  QTemporaryDir dir;
  const QString fifo = dir.filePath("pipe.ots");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  for (const QString &source : {QStringLiteral("/dev/zero"), fifo}) {
    QProcess *p = run({source});
    // The open applies the options first, so the settings file marks that it ran.
    ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(settings() + "/qlpsetting.ini"); }))
        << p->readAllStandardError().toStdString();
    EXPECT_FALSE(p->waitForFinished(1500)) << source.toStdString();  // still running, not stuck or dead
    EXPECT_EQ(p->state(), QProcess::Running) << source.toStdString();
    const double mib = residentMiB(p->processId());
    EXPECT_GT(mib, 0);
    EXPECT_LT(mib, 200) << source.toStdString();
    p->kill();
    p->waitForFinished(5000);
    QFile::remove(settings() + "/qlpsetting.ini");
    QFile::remove(settings() + "/tandril.lock");
  }
}

}  // namespace
