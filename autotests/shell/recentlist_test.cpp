#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "autotests/support/testsupport.h"
#include "tandril/shell/logic/recentlist.h"

namespace {

using testsupport::cp949;
using testsupport::readBytes;
using testsupport::writeBytes;

TEST(shellRecentList, PairsComeNewestFirstAndBlankDateLinesAreSkipped) {
  struct Case {
    const char *name;
    QByteArray file;
    QList<QPair<QString, QString>> rows;
  };
  const QList<Case> cases = {
      {"two pairs", cp949("d1\r\n/a.ots\r\nd2\r\nhttp://x/b.txt\r\n"), {{"d2", "http://x/b.txt"}, {"d1", "/a.ots"}}},
      {"blank lines before a date", cp949("\r\n\r\nd1\r\n/a.ots\r\n"), {{"d1", "/a.ots"}}},
      {"a date without its source at the end", cp949("d1\r\n/a.ots\r\nd2\r\n"), {{"d2", ""}, {"d1", "/a.ots"}}},
      {"an empty source keeps its pair", cp949("d1\r\n\r\nd2\r\n/b\r\n"), {{"d2", "/b"}, {"d1", ""}}},
      {"empty file", QByteArray(), {}},
  };
  QTemporaryDir dir;
  for (const Case &c : cases) {
    const QString file = dir.filePath("recent.oti");
    writeBytes(file, c.file);
    RecentList list(file);
    list.loadRecent();
    ASSERT_EQ(list.rows().size(), c.rows.size()) << c.name;
    for (qsizetype i = 0; i < c.rows.size(); ++i) {
      EXPECT_EQ(list.rows()[i].when, c.rows[i].first) << c.name;
      EXPECT_EQ(list.rows()[i].source, c.rows[i].second) << c.name;
    }
  }
}

TEST(shellRecentList, MissingOrUnreadableFileIsAnEmptyList) {
  QTemporaryDir dir;
  RecentList missing(dir.filePath("recent.oti"));
  missing.loadRecent();
  EXPECT_TRUE(missing.rows().isEmpty());
  // A folder in the file's place cannot be read, even by root.
  QDir(dir.path()).mkdir("recent.oti");
  RecentList folder(dir.filePath("recent.oti"));
  folder.loadRecent();
  EXPECT_TRUE(folder.rows().isEmpty());
  folder.addRecent("/a.ots");  // a failed append is silent
  folder.loadRecent();
  EXPECT_TRUE(folder.rows().isEmpty());
}

TEST(shellRecentList, HundredThousandPairsLoad) {
  QTemporaryDir dir;
  QByteArray bytes;
  for (int i = 0; i < 100000; ++i) bytes += "24. 3. 1. 오후 2:10\r\n/home/u/단어장 " + QByteArray::number(i) + ".ots\r\n";
  writeBytes(dir.filePath("recent.oti"), bytes);
  RecentList list(dir.filePath("recent.oti"));
  list.loadRecent();
  ASSERT_EQ(list.rows().size(), 100000);
  EXPECT_EQ(list.rows().first().source, "/home/u/단어장 99999.ots");
  EXPECT_EQ(list.rows().last().source, "/home/u/단어장 0.ots");
}

TEST(shellRecentList, AddAppendsTwoCp949LinesAndClearDeletesTheFile) {
  QTemporaryDir dir;
  const QString file = dir.filePath("recent.oti");
  RecentList list(file);
  const QDateTime when(QDate(2024, 3, 1), QTime(14, 10));
  list.addRecent("/단어장/토익.ots", when);
  list.addRecent("/단어장/토익.ots", when);
  const QByteArray pair = cp949(RecentList::stamp(when) + "\r\n/단어장/토익.ots\r\n");
  EXPECT_EQ(readBytes(file), pair + pair);
  list.loadRecent();
  EXPECT_EQ(list.rows().size(), 2);
  list.clear();
  EXPECT_FALSE(QFileInfo::exists(file));
  EXPECT_TRUE(list.rows().isEmpty());
}

}  // namespace
