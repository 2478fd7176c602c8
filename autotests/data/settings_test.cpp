#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>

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
  EXPECT_EQ(again.values.ValueTimeLimit, 1800);
  EXPECT_EQ(again.values.Buttons, 4);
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
  // Found by fuzzing: a limit that is not whole minutes survives every start.
  for (const char *stored : {"8022", "8021", "61", "19999"}) {
    ini::writeKey(paths.settingsFile, "Test Common Setting", "ValueTimeLimit", QString::fromLatin1(stored));
    for (int start = 0; start < 3; ++start) {
      Settings again(paths);
      again.LoadSetting();
      again.applyOptions();
    }
    EXPECT_EQ(ini::readKey(paths.settingsFile, "Test Common Setting", "ValueTimeLimit"), QString::fromLatin1(stored));
  }
}

TEST_F(SettingsTest, FontSizeIsCheckedOnApplyAndTheBoxKeepsItsText) {
  settings.SetFirstSetting();
  const struct {
    const char *typed, *stored;
  } cases[] = {{"20", "20"}, {"72", "72"}, {"20.7", "20"}, {"abc", "12"}, {"", "12"}, {"0", "12"}, {"99999999", "12"}};
  for (const auto &c : cases) {
    settings.panel.txtsize = QString::fromLatin1(c.typed);
    settings.applyOptions();
    EXPECT_EQ(settings.panel.txtsize, QString::fromLatin1(c.typed)) << c.typed;
    EXPECT_EQ(QString::number(settings.values.FontSize), QString::fromLatin1(c.stored)) << c.typed;
    EXPECT_EQ(ini::readKey(paths.settingsFile, "Test Common Setting", "FontSize"), QString::fromLatin1(c.stored))
        << c.typed;
  }
}

TEST_F(SettingsTest, SwitchesReadAnyNumberButZeroAsOnAndAreWrittenAsOneOrZero) {
  settings.SetFirstSetting();
  const struct {
    const char *stored;
    bool on;
  } cases[] = {{"1", true}, {"0", false}, {"-1", true}, {"2", true}, {" 1 ", true}, {"abc", false}};
  for (const auto &c : cases) {
    ini::writeKey(paths.settingsFile, "Synonym Test", "UseUnlimit", QString::fromLatin1(c.stored));
    Settings s(paths);
    s.LoadSetting();
    EXPECT_EQ(s.values.UseUnlimit, c.on) << c.stored;
    s.saveSettings();
    EXPECT_EQ(ini::readKey(paths.settingsFile, "Synonym Test", "UseUnlimit"), c.on ? "1" : "0") << c.stored;
  }
}

TEST_F(SettingsTest, LoadSettingKeepsPanelStateForMissingValues) {
  writeBytes(paths.settingsFile, "[Test Common Setting]\r\nReverse=1\r\nFontName=\r\n");
  settings.panel.chkall[2] = true;
  settings.panel.cboobjective = 3;
  settings.LoadSetting();
  EXPECT_TRUE(settings.panel.chkall[0]);
  EXPECT_TRUE(settings.panel.chkall[2]);      // Randomize missing: unchanged
  EXPECT_EQ(settings.panel.cboobjective, 3);  // Buttons missing: unchanged
  EXPECT_EQ(settings.values.FontName, QStringLiteral("Arial"));
  EXPECT_EQ(settings.values.FontSize, 12);
  EXPECT_FALSE(settings.panel.chksubject1Enabled);
}

TEST_F(SettingsTest, ValuesThePanelCannotHoldReadAsTheirFirstRunValues) {
  const struct {
    const char *key, *stored;
    int seconds, buttons, points;  // what the study windows get
    const char *txttlimit;
    int cboobjective;
  } cases[] = {
      {"ValueTimeLimit", "1e308", 1800, 4, 12, "30", 2},
      {"ValueTimeLimit", "-60", 1800, 4, 12, "30", 2},
      {"ValueTimeLimit", "nan", 1800, 4, 12, "30", 2},
      {"ValueTimeLimit", "600", 600, 4, 12, "10", 2},
      {"Buttons", "2147483648", 1800, 4, 12, "30", 2},
      {"Buttons", "0", 1800, 4, 12, "30", 2},
      {"Buttons", "12", 1800, 4, 12, "30", 2},
      {"Buttons", "8", 1800, 8, 12, "30", 6},
      {"FontSize", "99999999", 1800, 4, 12, "30", 2},
      {"FontSize", "0", 1800, 4, 12, "30", 2},
      {"FontSize", "20", 1800, 4, 20, "30", 2},
  };
  for (const auto &c : cases) {
    Settings fresh(paths);
    QFile::remove(paths.settingsFile);
    fresh.LoadSetting();
    fresh.SetFirstSetting();
    const QString section = QString::fromLatin1(c.key) == "Buttons" ? "Objective Test" : "Test Common Setting";
    ini::writeKey(paths.settingsFile, section, c.key, c.stored);
    Settings s(paths);
    s.LoadSetting();
    const std::string what = std::string(c.key) + "=" + c.stored;
    EXPECT_EQ(s.values.ValueTimeLimit, c.seconds) << what;
    EXPECT_EQ(s.values.Buttons, c.buttons) << what;
    EXPECT_EQ(s.values.FontSize, c.points) << what;
    EXPECT_EQ(s.panel.txttlimit, QString::fromLatin1(c.txttlimit)) << what;
    EXPECT_EQ(s.panel.cboobjective, c.cboobjective) << what;
    EXPECT_EQ(s.panel.txtsize, QString::number(c.points)) << what;
  }
}

// A real file system that fills up or turns read-only.
TEST(SettingsOnADisk, AFailedSaveKeepsTheOldFilesIsReportedOnceAndTheValuesHold) {
  testsupport::SmallDisk disk;
  if (!disk.mounted()) GTEST_SKIP() << disk.skipReason().toStdString();
  const SettingsPaths paths = SettingsPaths::inDocuments(disk.path());
  QDir().mkpath(paths.folder);
  Settings settings(paths);
  QStringList told;
  QObject::connect(&settings.writeFailures(), &WriteFailures::failed, [&](const QString &m) { told << m; });
  settings.LoadSetting();
  settings.SetFirstSetting();
  ASSERT_TRUE(settings.writeDetailDefaults());
  ASSERT_TRUE(told.isEmpty());

  for (const char *fault : {"full", "read-only"}) {
    const QByteArray settingsBefore = readBytes(paths.settingsFile);
    const QByteArray dicurlBefore = readBytes(paths.dicurlFile);
    const QByteArray detailBefore = readBytes(paths.detailFile);
    told.clear();
    const bool full = QByteArray(fault) == "full";
    if (full) disk.fill();
    else ASSERT_TRUE(disk.makeReadOnly());
    settings.panel.chkall[0] = !settings.panel.chkall[0];
    QString error;
    EXPECT_FALSE(settings.applyOptions(&error)) << fault;
    const QString reason = full ? "(저장 공간이 부족합니다)" : "(읽기 전용 위치입니다)";
    EXPECT_EQ(error, "파일을 저장하지 못했습니다.\n" + paths.settingsFile + "\n" + reason) << fault;
    EXPECT_FALSE(settings.applyOptions()) << fault;  // saved again: not told again
    EXPECT_FALSE(settings.writeDetailDefaults(&error)) << fault;
    EXPECT_TRUE(error.contains(paths.detailFile)) << fault;
    EXPECT_EQ(told, QStringList({"파일을 저장하지 못했습니다.\n" + paths.settingsFile + "\n" + reason,
                                 "파일을 저장하지 못했습니다.\n" + paths.dicurlFile + "\n" + reason,
                                 "파일을 저장하지 못했습니다.\n" + paths.detailFile + "\n" + reason}))
        << fault;
    EXPECT_EQ(readBytes(paths.settingsFile), settingsBefore) << fault;
    EXPECT_EQ(readBytes(paths.dicurlFile), dicurlBefore) << fault;
    EXPECT_EQ(readBytes(paths.detailFile), detailBefore) << fault;
    EXPECT_EQ(settings.values.Reverse, settings.panel.chkall[0]) << fault;
    if (full) {
      disk.unfill();
      // A save that works again is quiet, and a later failure is told anew.
      told.clear();
      EXPECT_TRUE(settings.applyOptions());
      disk.fill();
      EXPECT_FALSE(settings.applyOptions());
      EXPECT_EQ(told.size(), 2);
      disk.unfill();
      ASSERT_TRUE(settings.applyOptions());
      ASSERT_TRUE(settings.writeDetailDefaults());
    }
  }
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

TEST_F(SettingsTest, TheReviewKeysAreReadWhenPresentAndNeverWritten) {
  ASSERT_TRUE(settings.loadOrCreateDetail());
  EXPECT_FALSE(readBytes(paths.detailFile).contains("Review"));  // the repair writes the 19 keys only
  EXPECT_TRUE(settings.detail.RequestedRetention.isEmpty());
  ini::writeKey(paths.detailFile, "Review", "RequestedRetention", "0.85");
  ini::writeKey(paths.detailFile, "Review", "NewPerDay", "abc");
  Settings edited(paths);
  EXPECT_TRUE(edited.loadOrCreateDetail());  // not damage: the values are the history's to check
  EXPECT_EQ(edited.detail.RequestedRetention, QStringLiteral("0.85"));
  EXPECT_EQ(edited.detail.NewPerDay, QStringLiteral("abc"));
}

TEST(SettingsUnwritable, ValuesHoldForTheRun) {
  QTemporaryDir dir;
  // The settings folder does not exist and is never created here.
  Settings settings(SettingsPaths::inDocuments(dir.filePath(QStringLiteral("missing"))));
  settings.LoadSetting();
  settings.SetFirstSetting();
  EXPECT_FALSE(settings.settingsFileExists());
  EXPECT_EQ(settings.values.ValueTimeLimit, 1800);
  EXPECT_EQ(settings.values.Buttons, 4);
  EXPECT_TRUE(settings.loadOrCreateDetail());
  EXPECT_EQ(settings.detail.SmileSize, QStringLiteral("72"));
}

}  // namespace
