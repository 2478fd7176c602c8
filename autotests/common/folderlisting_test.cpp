#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "autotests/support/testsupport.h"
#include "common/folderlisting.h"
#include "common/wordbook.h"

namespace {

TEST(FolderListing, PathRules) {
  EXPECT_EQ(folders::parentOf("/a/b"), "/a");
  EXPECT_EQ(folders::parentOf("/a"), "/");
  EXPECT_EQ(folders::parentOf("/"), "/");
  EXPECT_EQ(folders::childOf("/", "a"), "/a");
  EXPECT_EQ(folders::childOf("/a", "b"), "/a/b");
  EXPECT_EQ(folders::childOf("/a/", "b"), "/a/b");
  // "..." only below the top, whether that is the word-book folder or the disk's root.
  struct {
    const char *current, *top;
    bool up;
  } cases[] = {{"/r", "/r", false}, {"/r/a", "/r", true}, {"/", "/", false}, {"/a", "/", true}};
  for (const auto &c : cases) EXPECT_EQ(folders::hasUp(c.current, c.top), c.up) << c.current << " in " << c.top;
  for (const char *bad : {"", ".", "..", "a/b", "/"}) EXPECT_FALSE(folders::isEntryName(bad)) << bad;
  for (const char *good : {"a", "...", ".a", "새 폴더"}) EXPECT_TRUE(folders::isEntryName(QString::fromUtf8(good))) << good;
  // A media word follows the same rule, but an empty one leads nowhere either.
  EXPECT_TRUE(isSafeMediaWord(""));
  EXPECT_FALSE(isSafeMediaWord(".."));
}

TEST(FolderListing, UpRowThenFoldersAndOnlyWordBooks) {
  QTemporaryDir dir;
  QDir(dir.path()).mkdir("b");
  QDir(dir.path()).mkdir("A");
  QDir(dir.path()).mkdir(".hidden");
  for (const char *name : {"x.ots", "y.txt", "m.qlpx", "k.ql5", "n.qll", "r.md", "s.txt.md"})
    testsupport::writeBytes(dir.filePath(name), "w\r\nm\r\n");
  const auto sort = QDir::Name | QDir::IgnoreCase;
  const folders::Listing up = folders::list(dir.path(), true, folders::kWordBookPatterns, sort);
  EXPECT_EQ(up.dirs, (QStringList{"...", "A", "b"}));
  EXPECT_EQ(up.files, (QStringList{"k.ql5", "m.qlpx", "n.qll", "x.ots", "y.txt"}));
  EXPECT_EQ(folders::list(dir.path(), false, folders::kWordBookPatterns, sort).dirs, (QStringList{"A", "b"}));
}

}  // namespace
