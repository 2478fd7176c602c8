#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "autotests/formats/ankifixture.h"
#include "autotests/support/testsupport.h"
#include "dovan/merge.h"

using testsupport::cp949;
using testsupport::readBytes;
using testsupport::writeBytes;

namespace {

// Two word books as the creation wizard writes them.
const QString kMultimediaBook = QStringLiteral(
    "!multimedia\r\n//오르반 탄드릴 단어장 관리자 - 단어장 작성 마법사\r\n#author\r\n김\r\n#date\r\n2008-11-16\r\n"
    "#comment\r\n동물\r\ncat\r\n고양이\r\n");
const QString kPlainBook = QStringLiteral(
    "//오르반 탄드릴 단어장 관리자 - 단어장 작성 마법사\r\n#author\r\n이\r\ndog\r\n개\r\n\r\n빈 단어의 뜻\r\n");

class dovanMerge : public ::testing::Test {
 protected:
  QString file(const char *name, const QByteArray &bytes) {
    const QString path = dir.filePath(name);
    writeBytes(path, bytes);
    return path;
  }
  QTemporaryDir dir;
};

TEST_F(dovanMerge, KeepsTagsAndEntriesAndDropsMarkersAndComments) {
  const QString a = file("a.ots", cp949(kMultimediaBook));
  const QString b = file("b.ots", cp949(kPlainBook));
  const QString out = dir.filePath("out.ots");
  ASSERT_TRUE(dovan::mergeWordBooks({a, b}, out));
  EXPECT_EQ(readBytes(out), cp949("#author\r\n김\r\n#date\r\n2008-11-16\r\n#comment\r\n동물\r\ncat\r\n고양이\r\n"
                                  "#author\r\n이\r\ndog\r\n개\r\n\r\n빈 단어의 뜻\r\n"));
}

TEST_F(dovanMerge, MissingFinalBreakIsAddedAndASourceTwiceIsCopiedTwice) {
  const QString a = file("a.ots", cp949("사과\r\napple"));
  const QString out = dir.filePath("out.ots");
  ASSERT_TRUE(dovan::mergeWordBooks({a, a}, out));
  EXPECT_EQ(readBytes(out), cp949("사과\r\napple\r\n사과\r\napple\r\n"));
}

TEST_F(dovanMerge, OutputThatIsOneOfItsSourcesGetsEverySource) {
  const QString a = file("a.ots", cp949("a\r\n에이\r\n"));
  const QString b = file("b.ots", cp949("b\r\n비\r\n"));
  ASSERT_TRUE(dovan::mergeWordBooks({a, b, a}, a));
  EXPECT_EQ(readBytes(a), cp949("a\r\n에이\r\nb\r\n비\r\na\r\n에이\r\n"));
}

TEST_F(dovanMerge, AnyEncodingAndLineEndIsReadAndUtf8IsKeptWhenNeeded) {
  const QString lf = file("lf.txt", cp949("개\n dog\n"));
  const QString utf8 = file("utf8.txt", QString("café\r\n커피\r\n").toUtf8());
  const QString out = dir.filePath("out.ots");
  ASSERT_TRUE(dovan::mergeWordBooks({lf, utf8}, out));
  EXPECT_EQ(readBytes(out), "\xEF\xBB\xBF" + QString("개\r\n dog\r\ncafé\r\n커피\r\n").toUtf8());
}

TEST_F(dovanMerge, FailuresLeaveTheOutputAsItWas) {
  const QString good = file("good.ots", cp949("a\r\nb\r\n"));
  const QString onlyComments = file("comments.ots", cp949("!subject\r\n//제목\r\n"));
  const QString empty = file("empty.ots", {});
  const QString out = file("out.ots", cp949("old\r\n옛날\r\n"));
  const QString fifo = dir.filePath("pipe.ots");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString missing = dir.filePath("missing.ots");
  const QString nowhere = dir.filePath("no/such/out.ots");
  struct Case {
    const char *name;
    QStringList sources;
    QString output;
    QString error;  // the file that failed and why
  };
  const QString read = "파일을 읽지 못했습니다.\n", write = "파일을 저장하지 못했습니다.\n";
  const Case cases[] = {
      {"missing source after a good one", {good, missing}, out, read + missing + "\n(파일이 없습니다)"},
      {"a folder as a source", {good, dir.path()}, out, read + dir.path() + "\n(일반 파일이 아닙니다)"},
      {"a FIFO as a source never blocks", {good, fifo}, out, read + fifo + "\n(일반 파일이 아닙니다)"},
      {"a device as a source", {"/dev/zero"}, out, read + "/dev/zero\n(일반 파일이 아닙니다)"},
      {"no line left to copy", {onlyComments, empty}, out, "합칠 단어장에 옮길 줄이 하나도 없습니다."},
      {"no sources", {}, out, "합칠 단어장에 옮길 줄이 하나도 없습니다."},
      {"output is a folder", {good}, dir.path(), write + dir.path() + "\n(같은 이름의 폴더가 있습니다)"},
      {"output in a missing folder", {good}, nowhere, write + nowhere + "\n(폴더가 없습니다)"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    QString error;
    EXPECT_FALSE(dovan::mergeWordBooks(c.sources, c.output, &error));
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(readBytes(out), cp949("old\r\n옛날\r\n"));
  }
  EXPECT_FALSE(QFile::exists(dir.filePath("no")));
}

TEST_F(dovanMerge, AFullOrReadOnlyDiskFailsWithTheReasonAndKeepsTheOldOutput) {
  testsupport::SmallDisk disk;
  if (!disk.mounted()) GTEST_SKIP() << disk.skipReason().toStdString();
  const QString source = file("big.ots", QByteArray(100000, 'a') + "\r\nb\r\n");
  const QString out = disk.filePath("merged.ots");
  const QByteArray old = cp949("old\r\n옛날\r\n");
  writeBytes(out, old);
  disk.fill();
  QString error;
  EXPECT_FALSE(dovan::mergeWordBooks({source}, out, &error));
  EXPECT_EQ(error, "파일을 저장하지 못했습니다.\n" + out + "\n(저장 공간이 부족합니다)");
  EXPECT_EQ(readBytes(out), old);
  disk.unfill();
  ASSERT_TRUE(disk.makeReadOnly());
  EXPECT_FALSE(dovan::mergeWordBooks({source}, out, &error));
  EXPECT_EQ(error, "파일을 저장하지 못했습니다.\n" + out + "\n(읽기 전용 위치입니다)");
  EXPECT_EQ(readBytes(out), old);
}

}  // namespace

namespace {

// Books of other programs merge as their entries, with their details as tag
// pairs, and divide the same way.
TEST_F(dovanMerge, TakesBooksOfOtherFormats) {
  const QString csv = file("list.csv", "word,meaning\r\nbird,\"새, 날짐승\"\r\n");
  const QString kvtml = file("list.kvtml",
                             "<?xml version=\"1.0\"?><kvtml version=\"2.0\"><information><author>박</author></information>"
                             "<entries><entry id=\"0\"><translation id=\"0\"><text>fish</text></translation>"
                             "<translation id=\"1\"><text>물고기</text></translation></entry></entries></kvtml>");
  const QString apkg = file("deck.apkg", ankifixture::modernPackage({{QStringLiteral("<i>cow</i>"), QStringLiteral("소")}}));
  const QString out = dir.filePath("out.ots");
  ASSERT_TRUE(dovan::mergeWordBooks({csv, kvtml, apkg}, out));
  EXPECT_EQ(readBytes(out), cp949("bird\r\n새, 날짐승\r\n#author\r\n박\r\nfish\r\n물고기\r\ncow\r\n소\r\n"));

  const QString broken = file("broken.apkg", "not a zip");
  QString error;
  EXPECT_FALSE(dovan::mergeWordBooks({csv, broken}, out, &error));
  EXPECT_TRUE(error.contains(broken)) << error.toStdString();
}

}  // namespace
