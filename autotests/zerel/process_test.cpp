#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <csignal>

#include "autotests/zerel/windowsupport.h"
#include "common/inifile.h"

using testsupport::readBytes;
using testsupport::writeBytes;
using zerel::WizardKind;

namespace {

QString binDir() { return qEnvironmentVariable("SUITE_BIN_DIR", QStringLiteral(ZEREL_BIN_DIR)); }

// The arguments a running process was started with.
QStringList commandLine(qint64 pid) {
  QStringList args;
  for (const QByteArray &a : readBytes(QStringLiteral("/proc/%1/cmdline").arg(pid)).split('\0'))
    if (!a.isEmpty()) args << QString::fromLocal8Bit(a);
  return args;
}

class zerelTandrilStart : public ::testing::Test, public ManagerFixture {
 protected:
  // An edit wizard over a saved book whose path has a blank and Korean in it.
  frmzerel *editWizard() {
    book = root() + QStringLiteral("/내 단어장.ots");
    writeBytes(book, testsupport::cp949(QStringLiteral("apple\r\n사과\r\n")));
    return window->openWizard(WizardKind::Edit, book);
  }
  QString book;
};

TEST_F(zerelTandrilStart, StartsTheProgramBesideTheManagerWithTheBookAsItsOnlyArgument) {
  // A stand-in tandril beside a link to zerel records what it was given.
  QTemporaryDir programs;
  ASSERT_TRUE(QFile::link(binDir() + "/zerel", programs.filePath("zerel")));
  const QString record = programs.filePath("arguments");
  writeBytes(programs.filePath("tandril"),
             ("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + record + ".part' && mv '" + record + ".part' '" +
              record + "'\n")
                 .toUtf8());
  QFile::setPermissions(programs.filePath("tandril"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  window->setProgramFolder(QFileInfo(programs.filePath("zerel")).absolutePath());

  frmzerel *wizard = editWizard();
  wizard->findChild<QPushButton *>("Command4")->click();
  ASSERT_TRUE(waitFor([&] { return QFile::exists(record); }));
  EXPECT_EQ(QString::fromUtf8(readBytes(record)), "1\n" + book + "\n");
}

TEST_F(zerelTandrilStart, TellsWhenTandrilIsNotThere) {
  QTemporaryDir empty;
  window->setProgramFolder(empty.path());
  editWizard()->findChild<QPushButton *>("Command4")->click();
  EXPECT_EQ(takeMessage(), QStringLiteral("오르반 탄드릴를 실행하는데 실패하였습니다.\r\n"
                                          "올바른 위치에 파일이 존재하는지 확인해 주세요."));
}

TEST_F(zerelTandrilStart, StartsTheRealTandrilWithTheSavedBook) {
  if (!QFile::exists(binDir() + "/tandril")) GTEST_SKIP() << "tandril is not built in " << binDir().toStdString();
  window->setProgramFolder(binDir());
  frmzerel *wizard = editWizard();
  qint64 pid = 0;
  QObject::connect(wizard->logic(), &zerel::WizardLogic::tandrilStarted, [&](qint64 started) { pid = started; });
  wizard->findChild<QPushButton *>("Command4")->click();
  ASSERT_GT(pid, 0);
  // The detached child may still be on its way into tandril when the click
  // returns; its arguments appear once the new program is set up.
  const QString tandril = QFileInfo(binDir() + "/tandril").canonicalFilePath();
  const QString exe = QStringLiteral("/proc/%1/exe").arg(pid);
  QStringList args;
  const bool running = waitFor([&] {
    args = commandLine(pid);
    return QFileInfo(exe).symLinkTarget() == tandril && !args.isEmpty();
  });
  ::kill(pid_t(pid), SIGTERM);
  ASSERT_TRUE(running);
  ASSERT_EQ(args.size(), 2);
  EXPECT_EQ(args[1], book);
}

TEST(zerelProgram, AFreshHomeGetsTheWordBookFolderAndTheManagersOwnSettings) {
  QTemporaryDir home;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOME", home.path());
  env.insert("XDG_CONFIG_HOME", home.filePath(".config"));
  env.remove("XDG_DOCUMENTS_DIR");
  env.insert("QT_QPA_PLATFORM", "offscreen");
  QProcess zerel;
  zerel.setProcessEnvironment(env);
  zerel.start(binDir() + "/zerel", {});
  ASSERT_TRUE(zerel.waitForStarted()) << zerel.errorString().toStdString();
  const QString settings = home.filePath(".config/zerel/qlpsetting.ini");
  const QString folder = home.filePath(QStringLiteral("Documents/오르반 탄드릴 단어장"));
  const bool ready = waitFor([&] { return QFileInfo(folder).isDir() && QFile::exists(settings); }, 10000);
  EXPECT_EQ(zerel.state(), QProcess::Running);
  zerel.kill();
  zerel.waitForFinished();
  ASSERT_TRUE(ready);
  EXPECT_EQ(ini::readKey(settings, "Variable", "NoteRoot"), folder);
  EXPECT_FALSE(QFile::exists(home.filePath(".config/tandril")));
}

// The manager's window in either language: its caption, a wizard button and
// the first-run notice about the word-book folder.
TEST(zerelProgram, SpeaksEnglishWhenAskedAndKoreanOtherwise) {
  const char *languages[] = {"ko", "en"};
  const QString expected[] = {
      QStringLiteral("title: 오르반 탄드릴 단어장 관리자\nCommand2: 새 단어장 작성\nCommand3: 새 폴더"),
      QStringLiteral("title: Orvane Tandril Word Book Manager\nCommand2: New word book\nCommand3: New folder")};
  const QString notice[] = {QStringLiteral("지정된 단어장 폴더가 없습니다."), QStringLiteral("The chosen word-book folder does not exist.")};
  for (int i = 0; i < 2; ++i) {
    testsupport::FakeHome home;
    const testsupport::ProgramLanguage language(languages[i]);
    const testsupport::ProbedRun run =
        testsupport::runProbed(QStringLiteral("zerel"), {"answer", "title", "show Command2", "show Command3", "close"});
    const std::string shown = run.report.join(u'\n').toStdString() + "\n" + run.errorOutput.toStdString();
    ASSERT_TRUE(run.finished) << shown;
    ASSERT_EQ(run.report.size(), 4) << shown;
    EXPECT_TRUE(run.report[0].contains(notice[i])) << shown;
    EXPECT_EQ(run.report.mid(1).join(u'\n'), expected[i]) << shown;
  }
}

}  // namespace
