#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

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
  struct Case {
    const char *name;
    QStringList sources;
    QString output;
  };
  const Case cases[] = {
      {"missing source after a good one", {good, dir.filePath("missing.ots")}, out},
      {"a folder as a source", {good, dir.path()}, out},
      {"no line left to copy", {onlyComments, empty}, out},
      {"no sources", {}, out},
      {"output is a folder", {good}, dir.path()},
      {"output in a missing folder", {good}, dir.filePath("no/such/out.ots")},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(dovan::mergeWordBooks(c.sources, c.output));
    EXPECT_EQ(readBytes(out), cp949("old\r\n옛날\r\n"));
  }
  EXPECT_FALSE(QFile::exists(dir.filePath("no")));
}

}  // namespace
