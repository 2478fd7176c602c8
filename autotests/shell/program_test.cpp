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

// The main window and the help in either language: the caption, the panel's
// name, a menu entry, a companion button, the first-run notice, and the
// help's argument.
TEST(TandrilLanguage, SpeaksEnglishWhenAskedAndKoreanOtherwise) {
  const char *languages[] = {"ko", "en"};
  const QString expected[] = {
      QStringLiteral("title: 오르반 탄드릴5\nlablabel: 오르반 탄드릴 시작\nlabbutton(1): 테스트 준비\n"
                     "btstart(1): 단어장 병합/분할 마법사"),
      QStringLiteral("title: Orvane Tandril 5\nlablabel: Orvane Tandril Start\nlabbutton(1): Test setup\n"
                     "btstart(1): Merge/divide wizard")};
  const QString notice[] = {QStringLiteral("지정된 단어장 폴더가 없습니다."),
                            QStringLiteral("The chosen word-book folder does not exist.")};
  const QString argument[] = {QStringLiteral("[단어장]"), QStringLiteral("[word-book]")};
  for (int i = 0; i < 2; ++i) {
    testsupport::FakeHome home;
    const testsupport::ProgramLanguage language(languages[i]);
    const testsupport::ProbedRun run =
        testsupport::runProbed(QStringLiteral("tandril"), {"answer", "title", "show lablabel", "show labbutton(1)",
                                                           "show btstart(1)", "close"});
    const std::string shown = run.report.join(u'\n').toStdString() + "\n" + run.errorOutput.toStdString();
    ASSERT_TRUE(run.finished) << shown;
    ASSERT_EQ(run.report.size(), 5) << shown;
    EXPECT_TRUE(run.report[0].contains(notice[i])) << shown;
    EXPECT_EQ(run.report.mid(1).join(u'\n'), expected[i]) << shown;

    QProcess help;
    help.start(programPath(), {"--help"});
    ASSERT_TRUE(help.waitForFinished(10000));
    EXPECT_TRUE(QString::fromLocal8Bit(help.readAllStandardOutput()).contains(argument[i])) << languages[i];
  }
}

}  // namespace
