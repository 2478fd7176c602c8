#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "autotests/support/testsupport.h"
#include "common/inifile.h"
#include "tandril/data/settings.h"

using testsupport::cp949;
using testsupport::readBytes;
using testsupport::writeBytes;

namespace {

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { QDir().mkpath(paths.folder); }
  QTemporaryDir dir;
  SettingsPaths paths = SettingsPaths::inDocuments(dir.path());
  Settings settings{paths};
};

TEST_F(SettingsTest, FirstRunWritesEveryKeyInOrderAndReadsItBack) {
  ASSERT_FALSE(settings.settingsFileExists());
  settings.LoadSetting();
  settings.SetFirstSetting();
  const QString expected = QStringLiteral(
                               "[Test Common Setting]\r\nReverse=0\r\nUseTimeLimit=0\r\nValueTimeLimit=1800\r\n"
                               "Randomize=1\r\nFontName=Arial\r\nFontSize=12\r\nUseMultimedia=0\r\nDictionary=") +
                           Settings::kDefaultDictionary +
                           QStringLiteral(
                               "\r\nIgnoreSpace=1\r\n[Objective Test]\r\nFeedback=1\r\nButtons=4\r\n"
                               "[Subjective Test]\r\nShowList=1\r\nSorting=1\r\n[Synonym Test]\r\nUseUnlimit=0\r\n"
                               "[Question Test]\r\nRandChoice=0\r\n[Variable]\r\nNoteRoot=\r\n");
  EXPECT_EQ(QString::fromLatin1(readBytes(paths.settingsFile)), expected);
  EXPECT_EQ(readBytes(paths.dicurlFile), Settings::kDefaultDictionary.toLatin1() + "\r\n");
  EXPECT_TRUE(Settings::kDefaultDictionary.endsWith(QStringLiteral("query=")));

  Settings again(paths);
  again.LoadSetting();
  EXPECT_FALSE(again.panel.chkall[0]);
  EXPECT_TRUE(again.panel.chkall[2]);
  EXPECT_TRUE(again.panel.chkall[5]);
  EXPECT_TRUE(again.panel.chksubject[0] && again.panel.chksubject[1] && again.panel.chksubject1Enabled);
  EXPECT_TRUE(again.panel.chkobjective0);
  EXPECT_EQ(again.panel.txttlimit, QStringLiteral("30"));
  EXPECT_EQ(again.panel.cboobjective, 2);  // the third item, "4"
  EXPECT_EQ(again.panel.cbofont, QStringLiteral("Arial"));
  EXPECT_EQ(again.values.timeLimitSeconds(), 1800);
  EXPECT_EQ(again.values.buttons(), 4);
}

TEST_F(SettingsTest, TimeLimitIsCheckedOnApply) {
  settings.SetFirstSetting();
  struct {
    const char *minutes;
    const char *shown;
    const char *seconds;
  } cases[] = {{"0", "30", "1800"},   {"400", "30", "1800"}, {"333", "333", "19980"},
               {"abc", "30", "1800"}, {"-5", "30", "1800"},  {"1.5", "1.5", "90"}};
  for (const auto &c : cases) {
    settings.panel.txttlimit = QString::fromLatin1(c.minutes);
    settings.applyOptions();
    EXPECT_EQ(settings.panel.txttlimit, QString::fromLatin1(c.shown)) << c.minutes;
    EXPECT_EQ(ini::readKey(paths.settingsFile, "Test Common Setting", "ValueTimeLimit"), QString::fromLatin1(c.seconds))
        << c.minutes;
  }
}

TEST_F(SettingsTest, LoadSettingKeepsPanelStateForMissingOrOddValues) {
  writeBytes(paths.settingsFile, "[Test Common Setting]\r\nReverse=1\r\nFontName=\r\n[Objective Test]\r\nButtons=12\r\n");
  settings.panel.chkall[2] = true;
  settings.panel.cboobjective = 3;
  settings.LoadSetting();
  EXPECT_TRUE(settings.panel.chkall[0]);
  EXPECT_TRUE(settings.panel.chkall[2]);      // Randomize missing: unchanged
  EXPECT_EQ(settings.panel.cboobjective, 3);  // 12 is out of range: unchanged
  EXPECT_EQ(settings.values.FontName, QStringLiteral("Arial"));
  EXPECT_EQ(settings.values.FontSize, QStringLiteral("12"));
  EXPECT_FALSE(settings.panel.chksubject1Enabled);
}

TEST_F(SettingsTest, DeletedDictionaryFileIsRecreated) {
  settings.SetFirstSetting();
  writeBytes(paths.dicurlFile, "http://dic.example/?q=\r\n");
  settings.LoadSetting();
  EXPECT_EQ(settings.values.Dictionary, QStringLiteral("http://dic.example/?q="));
  QFile::remove(paths.dicurlFile);
  settings.LoadSetting();
  EXPECT_EQ(settings.values.Dictionary, Settings::kDefaultDictionary);
  EXPECT_TRUE(QFile::exists(paths.dicurlFile));
}

TEST_F(SettingsTest, DetailFileMissingDamagedOrGood) {
  EXPECT_TRUE(settings.loadOrCreateDetail());  // missing: defaults written silently
  const QByteArray defaults = readBytes(paths.detailFile);
  EXPECT_TRUE(defaults.startsWith("[Mainform]\r\nSaveEachResult=1\r\n"));
  EXPECT_TRUE(defaults.contains("[Objective Test]\r\nButtonColor=&H00FFFFFF&\r\n"));
  EXPECT_EQ(settings.detail.WordForecolor, QStringLiteral("&H00C00000&"));
  EXPECT_EQ(settings.detail.SmileInterval, QStringLiteral("2000"));
  EXPECT_EQ(settings.checkDetail(), Settings::DetailState::Ok);

  for (const char *bad : {"abc", "", "0"}) {
    ini::writeKey(paths.detailFile, "Mainform", "WordListFontsize", QString::fromLatin1(bad));
    const QByteArray before = readBytes(paths.detailFile);
    Settings fresh(paths);
    EXPECT_FALSE(fresh.loadOrCreateDetail()) << bad;
    EXPECT_EQ(readBytes(paths.detailFile), before);  // the check writes nothing
  }
  ini::writeKey(paths.detailFile, "Mainform", "WordListFontsize", "10");
  ini::writeKey(paths.detailFile, "Mainform", "ListRecentForecolor", "red");
  EXPECT_EQ(Settings(paths).loadOrCreateDetail(), false);
  settings.writeDetailDefaults();
  EXPECT_TRUE(Settings(paths).loadOrCreateDetail());
}

TEST(SettingsUnwritable, ValuesHoldForTheRun) {
  QTemporaryDir dir;
  // The settings folder does not exist and is never created here.
  Settings settings(SettingsPaths::inDocuments(dir.filePath(QStringLiteral("missing"))));
  settings.LoadSetting();
  settings.SetFirstSetting();
  EXPECT_FALSE(settings.settingsFileExists());
  EXPECT_EQ(settings.values.ValueTimeLimit, QStringLiteral("1800"));
  EXPECT_EQ(settings.values.Buttons, QStringLiteral("4"));
  EXPECT_TRUE(settings.loadOrCreateDetail());
  EXPECT_EQ(settings.detail.SmileSize, QStringLiteral("72"));
}

}  // namespace
