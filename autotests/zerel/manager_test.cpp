#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "autotests/support/testsupport.h"
#include "common/inifile.h"
#include "zerel/logic/manager.h"

using namespace zerel;
using testsupport::writeBytes;

namespace {

class zerelManagerTest : public ::testing::Test {
 protected:
  zerelManagerTest() : manager(dir.filePath("config/zerel/qlpsetting.ini"), dir.filePath("Documents")) {
    QObject::connect(&manager, &ManagerLogic::status, &manager, [this](const QString &t) { statuses << t; });
    QObject::connect(&manager, &ManagerLogic::message, &manager,
                     [this](const QString &t, const QString &, MessageIcon) { messages << t; });
  }
  QString savedRoot() const {
    return ini::readKey(manager.settingsFile(), QStringLiteral("Variable"), QStringLiteral("NoteRoot"));
  }
  QString defaultRoot() const { return dir.filePath(QStringLiteral("Documents/오르반 탄드릴 단어장")); }

  QTemporaryDir dir;
  ManagerLogic manager;
  QStringList statuses, messages;
};

TEST_F(zerelManagerTest, AFreshStartUsesAndCreatesTheDefaultFolderAndSavesIt) {
  manager.start();
  EXPECT_EQ(manager.noteRoot(), defaultRoot());
  EXPECT_EQ(manager.currentFolder(), defaultRoot());
  EXPECT_TRUE(QFileInfo(defaultRoot()).isDir());
  EXPECT_EQ(savedRoot(), defaultRoot());
  EXPECT_EQ(manager.dirRows(), QStringList{"..."});
  EXPECT_TRUE(manager.fileRows().isEmpty());
}

TEST_F(zerelManagerTest, AMissingWordBookFolderFallsBackToTheDefaultWithAMessage) {
  QDir().mkpath(QFileInfo(manager.settingsFile()).absolutePath());
  ini::writeKey(manager.settingsFile(), "Variable", "NoteRoot", dir.filePath("gone"));
  manager.start();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0], QStringLiteral("지정된 단어장 폴더가 없습니다. \r\n") + defaultRoot() +
                             QStringLiteral("\r\n으로 단어장 폴더를 이동합니다."));
  EXPECT_EQ(manager.noteRoot(), defaultRoot());
  EXPECT_EQ(savedRoot(), defaultRoot());

  // An existing folder is taken as it is, without a message.
  messages.clear();
  QDir().mkpath(dir.filePath("mine"));
  ini::writeKey(manager.settingsFile(), "Variable", "NoteRoot", dir.filePath("mine"));
  manager.start();
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_EQ(manager.currentFolder(), dir.filePath("mine"));
}

TEST_F(zerelManagerTest, TheBrowserListsFoldersAndWordBooksAndMovesUpAndDown) {
  manager.start();
  const QString root = manager.noteRoot();
  for (const char *sub : {"b", "a", ".hidden"}) QDir().mkpath(root + "/" + sub);
  for (const char *file : {"x.ots", "y.txt", "Z.TXT", "n.qll", "m.qlpx", "k.ql5", "readme.md", "a.csv", "b.kvtml", "c.apkg",
                           "d.tsv", "e.colpkg", "a.csv.md"})
    writeBytes(root + "/" + file, "w\r\nm\r\n");
  manager.refreshLists();
  EXPECT_EQ(manager.dirRows(), (QStringList{"...", "a", "b"}));
  // ".ots" too: the wizards save it by default; other programs' books beside them.
  EXPECT_EQ(manager.fileRows(), (QStringList{"a.csv", "b.kvtml", "c.apkg", "d.tsv", "e.colpkg", "k.ql5", "m.qlpx",
                                             "n.qll", "x.ots", "y.txt", "Z.TXT"}));
  EXPECT_EQ(manager.filePath("y.txt"), root + "/y.txt");

  manager.activateDir("a");
  EXPECT_EQ(manager.currentFolder(), root + "/a");
  manager.activateDir("missing");  // cannot be entered: ignored
  EXPECT_EQ(manager.currentFolder(), root + "/a");
  manager.activateDir("...");
  EXPECT_EQ(manager.currentFolder(), root);

  for (int i = 0; i < 64 && manager.currentFolder() != "/"; ++i) manager.activateDir("...");
  ASSERT_EQ(manager.currentFolder(), "/");
  EXPECT_FALSE(manager.dirRows().contains("..."));
  EXPECT_EQ(manager.filePath("f.txt"), "/f.txt");
  ASSERT_TRUE(manager.dirRows().contains("tmp") || !manager.dirRows().isEmpty());
  const QString first = manager.dirRows().first();
  manager.activateDir(first);
  EXPECT_EQ(manager.currentFolder(), "/" + first);
  manager.activateDir("...");
  EXPECT_EQ(manager.currentFolder(), "/");
}

TEST_F(zerelManagerTest, ANewFolderIsMadeInTheCurrentFolderAndTheBrowserReturnsToTheRoot) {
  manager.start();
  const QString root = manager.noteRoot();
  QDir().mkpath(root + "/sub");
  manager.refreshLists();
  manager.activateDir("sub");
  manager.newFolderClicked();
  EXPECT_EQ(statuses.last(), QStringLiteral("새 폴더를 작성합니다."));
  manager.newFolderNamed(QStringLiteral("새 폴더"));
  EXPECT_TRUE(QFileInfo(root + QStringLiteral("/sub/새 폴더")).isDir());
  EXPECT_EQ(manager.currentFolder(), root);
  EXPECT_EQ(statuses.last(), QStringLiteral("새 폴더 '새 폴더'가 생성되었습니다."));

  messages.clear();
  manager.newFolderNamed("");  // cancelled or empty: nothing
  EXPECT_TRUE(messages.isEmpty());
  for (const QString &bad : {QString("sub"), QString("a/b"), QString(".."), QString(".")}) {
    messages.clear();
    manager.newFolderNamed(bad);
    ASSERT_EQ(messages.size(), 1) << bad.toStdString();
    EXPECT_EQ(messages[0], QStringLiteral("새 폴더 작성에 실패하였습니다."));
  }
  EXPECT_FALSE(QFileInfo(root + "/a").exists());
}

TEST_F(zerelManagerTest, TheWordBookFolderCanBeChangedOrSetToTheCurrentFolder) {
  manager.start();
  QDir().mkpath(manager.noteRoot() + "/sub");
  manager.refreshLists();
  manager.activateDir("sub");
  manager.currentToNoteRoot();
  EXPECT_EQ(manager.noteRoot(), defaultRoot() + "/sub");
  EXPECT_EQ(savedRoot(), defaultRoot() + "/sub");

  manager.changeNoteRootClicked();
  EXPECT_EQ(statuses.last(), QStringLiteral("오르반 탄드릴 노트관리의 기본폴더를 변경합니다. 오르반 탄드릴와 연동됩니다."));
  manager.noteRootChosen({});  // cancelled
  EXPECT_EQ(savedRoot(), defaultRoot() + "/sub");
  manager.noteRootChosen(dir.path());
  EXPECT_EQ(manager.currentFolder(), dir.path());
  EXPECT_EQ(savedRoot(), dir.path());
}

// The settings file on a full disk and on a read-only one: each change of the
// word-book folder says it could not be stored, with the file and why; the
// folder is still used for the run and the old file stays byte for byte.
TEST(zerelManagerSettings, AFailedNoteRootSaveSaysWhyAndKeepsTheFolderInMemory) {
  testsupport::SmallDisk disk;
  if (!disk.mounted()) GTEST_SKIP() << disk.skipReason().toStdString();
  QTemporaryDir docs;
  const QString settings = disk.filePath("qlpsetting.ini");
  const QByteArray old = "[Variable]\r\nNoteRoot=" + QFile::encodeName(docs.path()) + "\r\n[Other]\r\nKey=" +
                         QByteArray(2000, 'v') + "\r\n";
  writeBytes(settings, old);
  ManagerLogic manager(settings, docs.path());
  QStringList messages;
  QObject::connect(&manager, &ManagerLogic::message, &manager,
                   [&](const QString &t, const QString &title, MessageIcon icon) {
                     messages << t;
                     EXPECT_EQ(title, QStringLiteral("오류"));
                     EXPECT_EQ(icon, MessageIcon::Error);
                   });
  manager.start();
  ASSERT_TRUE(messages.isEmpty());
  QDir().mkpath(docs.filePath("sub"));
  disk.fill();
  manager.noteRootChosen(docs.filePath("sub"));
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0], "파일을 저장하지 못했습니다.\n" + settings + "\n(저장 공간이 부족합니다)");
  EXPECT_EQ(manager.noteRoot(), docs.filePath("sub"));
  EXPECT_EQ(manager.currentFolder(), docs.filePath("sub"));
  EXPECT_EQ(testsupport::readBytes(settings), old);

  disk.unfill();
  ASSERT_TRUE(disk.makeReadOnly());
  manager.currentToNoteRoot();
  ASSERT_EQ(messages.size(), 2);
  EXPECT_EQ(messages[1], "파일을 저장하지 못했습니다.\n" + settings + "\n(읽기 전용 위치입니다)");
  EXPECT_EQ(testsupport::readBytes(settings), old);
}

}  // namespace
