#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "autotests/support/testsupport.h"
#include "common/inifile.h"

using testsupport::cp949;
using testsupport::readBytes;
using testsupport::writeBytes;

namespace {

class Ini : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString file = dir.filePath(QStringLiteral("qlpsetting.ini"));
};

TEST_F(Ini, MissingFileSectionOrKeyReadsEmpty) {
  EXPECT_EQ(ini::readKey(file, "A", "b"), QString());
  writeBytes(file, "[A]\r\nb=1\r\n");
  EXPECT_EQ(ini::readKey(file, "X", "b"), QString());
  EXPECT_EQ(ini::readKey(file, "A", "c"), QString());
  EXPECT_EQ(ini::readKey(file, "a", "B"), QStringLiteral("1"));
  EXPECT_EQ(ini::readKey(dir.path(), "A", "b"), QString());
}

TEST_F(Ini, WriteCreatesFileSectionAndKey) {
  ASSERT_TRUE(ini::writeKey(file, "Test Common Setting", "Reverse", "0"));
  ASSERT_TRUE(ini::writeKey(file, "Test Common Setting", "FontName", QStringLiteral("굴림")));
  ASSERT_TRUE(ini::writeKey(file, "Objective Test", "Buttons", "4"));
  EXPECT_EQ(readBytes(file), cp949(QStringLiteral("[Test Common Setting]\r\nReverse=0\r\nFontName=굴림\r\n"
                                                  "[Objective Test]\r\nButtons=4\r\n")));
  EXPECT_EQ(ini::readKey(file, "test common setting", "fontname"), QStringLiteral("굴림"));
}

TEST_F(Ini, WriteKeepsEveryOtherLineInPlace) {
  const QByteArray before =
      "; comment\n[MainForm]\nSaveEachResult = 1\n\n[Other]\r\nx=\xFF\xFE junk\r\n[mainform]\r\nSaveEachResult=9\r\ny=2";
  writeBytes(file, before);
  // Duplicate sections: the first one is read and written.
  EXPECT_EQ(ini::readKey(file, "Mainform", "SaveEachResult"), QStringLiteral("1"));
  ASSERT_TRUE(ini::writeKey(file, "mainform", "saveeachresult", "0"));
  ASSERT_TRUE(ini::writeKey(file, "Other", "z", "3"));
  ASSERT_TRUE(ini::writeKey(file, "mainform", "y", "5"));
  EXPECT_EQ(readBytes(file).toStdString(), std::string("; comment\n[MainForm]\nsaveeachresult=0\ny=5\r\n\n[Other]\r\nx=\xFF\xFE junk\r\n"
                                        "z=3\r\n[mainform]\r\nSaveEachResult=9\r\ny=2"));
}

TEST_F(Ini, LongValuesAreCutAndBinaryJunkIsSurvived) {
  const QString longValue(5000, u'x');
  ASSERT_TRUE(ini::writeKey(file, "S", "k", longValue));
  EXPECT_EQ(ini::readKey(file, "S", "k"), QString(254, u'x'));

  QByteArray junk(4096, '\0');
  for (int i = 0; i < junk.size(); ++i) junk[i] = char((i * 37) & 0xFF);
  writeBytes(file, junk);
  ini::readKey(file, "S", "k");
  ASSERT_TRUE(ini::writeKey(file, "S", "k", "v"));
  EXPECT_EQ(ini::readKey(file, "S", "k"), QStringLiteral("v"));
  EXPECT_TRUE(readBytes(file).startsWith(junk.left(100)));
}

TEST_F(Ini, TextCp949CannotHoldTurnsFileIntoUtf8) {
  writeBytes(file, cp949(QStringLiteral("[S]\r\na=가\r\n")));
  ASSERT_TRUE(ini::writeKey(file, "S", "b", QStringLiteral("é")));
  EXPECT_EQ(readBytes(file), QByteArray("\xEF\xBB\xBF") + QStringLiteral("[S]\r\na=가\r\nb=é\r\n").toUtf8());
  EXPECT_EQ(ini::readKey(file, "S", "a"), QStringLiteral("가"));
  EXPECT_EQ(ini::readKey(file, "S", "b"), QStringLiteral("é"));
}

TEST_F(Ini, UnwritablePathFails) {
  EXPECT_FALSE(ini::writeKey(dir.path(), "S", "k", "v"));
  EXPECT_FALSE(ini::writeKey(dir.filePath(QStringLiteral("missing/x.ini")), "S", "k", "v"));
}

}  // namespace

namespace {

TEST(IniAmbiguous, ValueWhoseCp949BytesLookLikeUtf8ReadsBack) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("a.ini"));
  const QString tricky = QString::fromUtf8("\xED\x9B\xBF");
  ASSERT_TRUE(ini::writeKey(file, "S", "k", tricky));
  EXPECT_EQ(ini::readKey(file, "S", "k"), tricky);
}

}  // namespace
