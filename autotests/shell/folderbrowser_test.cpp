#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "autotests/support/testsupport.h"
#include "tandril/shell/logic/folderbrowser.h"

namespace {

void touch(const QString &path) { testsupport::writeBytes(path, "x\r\ny\r\n"); }

TEST(shellFolderBrowser, UpEntryOnlyBelowTheRoot) {
  QTemporaryDir dir;
  const QString root = dir.filePath("단어장");
  QDir().mkpath(root + "/토익/1단원");
  QDir().mkpath(root + "/기초");
  FolderBrowser browser;
  browser.setRoot(root);
  EXPECT_FALSE(browser.hasUp());
  EXPECT_EQ(browser.dirs(), QStringList({"기초", "토익"}));

  ASSERT_TRUE(browser.enterRow(1));
  EXPECT_EQ(browser.current(), root + "/토익");
  EXPECT_EQ(browser.dirs(), QStringList({FolderBrowser::kUp, "1단원"}));

  ASSERT_TRUE(browser.enterRow(1));
  EXPECT_EQ(browser.dirs(), QStringList({FolderBrowser::kUp}));
  ASSERT_TRUE(browser.enterRow(0));
  ASSERT_TRUE(browser.enterRow(0));
  EXPECT_EQ(browser.current(), root);
  EXPECT_FALSE(browser.hasUp());
}

TEST(shellFolderBrowser, ListsOnlyTheWordBookPatterns) {
  QTemporaryDir dir;
  for (const char *name : {"b.txt", "a.qlpx", "c.ql5", "d.qll", "e.ots", "f.md", "g.txt.md", "H.TXT", "noext", "i.csv",
                           "j.kvtml", "k.APKG", "l.colpkg", "m.tsv", "i.csv.md", "n.xlsx"})
    touch(dir.filePath(QString::fromUtf8(name)));
  QDir(dir.path()).mkdir("folder.txt");
  // A FIFO named like a word book is never listed: opening it could only fail.
  ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe.txt")).constData(), 0600), 0);
  FolderBrowser browser;
  browser.setRoot(dir.path());
  EXPECT_EQ(browser.files(), QStringList({"a.qlpx", "b.txt", "c.ql5", "d.qll", "e.ots", "H.TXT", "i.csv", "j.kvtml", "k.APKG",
                                              "l.colpkg", "m.tsv"}));
  EXPECT_EQ(browser.dirs(), QStringList({"folder.txt"}));
  EXPECT_EQ(browser.filePath("b.txt"), dir.path() + "/b.txt");
}

TEST(shellFolderBrowser, AFolderThatVanishedIsRefusedAndTheCurrentOneShown) {
  QTemporaryDir dir;
  QDir().mkpath(dir.filePath("gone"));
  touch(dir.filePath("a.txt"));
  FolderBrowser browser;
  browser.setRoot(dir.path());
  ASSERT_EQ(browser.dirs(), QStringList({"gone"}));
  QDir(dir.filePath("gone")).removeRecursively();
  touch(dir.filePath("b.txt"));
  EXPECT_FALSE(browser.enterRow(0));
  EXPECT_EQ(browser.current(), dir.path());
  EXPECT_TRUE(browser.dirs().isEmpty());
  EXPECT_EQ(browser.files(), QStringList({"a.txt", "b.txt"}));
  EXPECT_FALSE(browser.enterRow(5));
}

TEST(shellFolderBrowser, TenThousandFilesAreListed) {
  QTemporaryDir dir;
  for (int i = 0; i < 10000; ++i) touch(dir.filePath(QStringLiteral("단어장%1.txt").arg(i, 5, 10, QLatin1Char('0'))));
  FolderBrowser browser;
  browser.setRoot(dir.path());
  ASSERT_EQ(browser.files().size(), 10000);
  EXPECT_EQ(browser.files().first(), "단어장00000.txt");
  EXPECT_EQ(browser.files().last(), "단어장09999.txt");
}

TEST(shellFolderBrowser, ParentOfTopLevelFolderIsTheRootOfTheDisk) {
  EXPECT_EQ(FolderBrowser::parentOf("/home/u/a"), "/home/u");
  EXPECT_EQ(FolderBrowser::parentOf("/home"), "/");
  EXPECT_EQ(FolderBrowser::join("/", "home"), "/home");
  EXPECT_EQ(FolderBrowser::join("/a", "b"), "/a/b");
}

}  // namespace
