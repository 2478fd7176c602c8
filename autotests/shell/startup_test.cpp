#include <gtest/gtest.h>

#include "autotests/shell/books.h"
#include "autotests/shell/boxes.h"
#include "autotests/support/testsupport.h"
#include "common/inifile.h"
#include "tandril/shell/frmmain.h"
#include "tandril/shell/logic/shelllogic.h"
#include "tandril/shell/startup.h"

namespace {

using namespace shelltest;
using testsupport::readBytes;

class TandrilStartTest : public ::testing::Test {
 protected:
  void TearDown() override {
    answerAll();
    settle();
  }
  std::unique_ptr<TandrilStart> make(QList<int> *ends) {
    auto start = std::make_unique<TandrilStart>(docs, programs.path());
    QObject::connect(start.get(), &TandrilStart::ended, [ends](int code) { ends->append(code); });
    return start;
  }
  testsupport::FakeHome home;
  QString docs = home.documents();
  QTemporaryDir programs;
};

TEST_F(TandrilStartTest, SecondStartShowsTheMessageAndEnds) {
  QList<int> ends;
  auto first = make(&ends);
  frmmain *w = first->begin();
  ASSERT_NE(w, nullptr);
  auto second = make(&ends);
  EXPECT_EQ(second->begin(), nullptr);
  ASSERT_EQ(boxTexts(), QStringList({"이미 실행중입니다."}));
  EXPECT_EQ(boxes()[0]->windowTitle(), "오류");
  EXPECT_EQ(boxes()[0]->icon(), QMessageBox::Critical);
  EXPECT_TRUE(ends.isEmpty());
  EXPECT_TRUE(answer());
  EXPECT_EQ(ends, QList<int>({1}));
  // When the first run ends the next one starts.
  first.reset();
  auto third = make(&ends);
  EXPECT_NE(third->begin(), nullptr);
}

TEST_F(TandrilStartTest, DamagedDetailFileAsksAndNoEndsWithoutWriting) {
  const QString detail = settingsFolder(docs) + "/qlpdetail.ini";
  QDir().mkpath(settingsFolder(docs));
  ini::writeKey(detail, "Mainform", "WordListFontsize", "abc");
  ini::writeKey(detail, "Mainform", "WordListFontname", "tahoma");
  const QByteArray before = readBytes(detail);
  QList<int> ends;
  auto start = make(&ends);
  EXPECT_EQ(start->begin(), nullptr);
  ASSERT_EQ(boxTexts(), QStringList({TandrilStart::detailDamaged()}));
  EXPECT_EQ(boxes()[0]->windowTitle(), "오류");
  EXPECT_TRUE(answer(QMessageBox::No));
  EXPECT_EQ(ends, QList<int>({1}));
  EXPECT_EQ(readBytes(detail), before);
  EXPECT_FALSE(QFileInfo::exists(settingsFolder(docs) + "/qlpsetting.ini"));
  EXPECT_FALSE(QFileInfo::exists(settingsFolder(docs) + "/dicurl.oti"));
  EXPECT_FALSE(QFileInfo::exists(noteRoot(docs)));
}

TEST_F(TandrilStartTest, DamagedDetailFileRepairedOnYes) {
  const QString detail = settingsFolder(docs) + "/qlpdetail.ini";
  QDir().mkpath(settingsFolder(docs));
  ini::writeKey(detail, "Mainform", "ListRecentForecolor", "blue");
  QList<int> ends;
  auto start = make(&ends);
  EXPECT_EQ(start->begin(), nullptr);
  EXPECT_TRUE(answer(QMessageBox::Yes));
  ASSERT_EQ(boxTexts(), QStringList({TandrilStart::detailRepaired()}));
  EXPECT_EQ(boxes()[0]->windowTitle(), "안내");
  EXPECT_TRUE(ends.isEmpty());
  EXPECT_TRUE(answer());
  EXPECT_EQ(ends, QList<int>({1}));
  EXPECT_EQ(ini::readKey(detail, "Mainform", "ListRecentForecolor"), "&H00000000&");
  EXPECT_EQ(ini::readKey(detail, "TestCommon", "SmileInterval"), "2000");
}

TEST_F(TandrilStartTest, ARepairThatCannotBeWrittenSaysSoInsteadOfRepaired) {
  testsupport::SmallDisk disk;
  if (!disk.mounted()) GTEST_SKIP() << disk.skipReason().toStdString();
  const QString folder = settingsFolder(disk.path());
  const QString detail = folder + "/qlpdetail.ini";
  QDir().mkpath(folder);
  ini::writeKey(detail, "Mainform", "ListRecentForecolor", "blue");
  const QByteArray before = readBytes(detail);
  disk.fill();
  QList<int> ends;
  TandrilStart start(disk.path(), programs.path());
  QObject::connect(&start, &TandrilStart::ended, [&](int code) { ends.append(code); });
  EXPECT_EQ(start.begin(), nullptr);
  EXPECT_TRUE(answer(QMessageBox::Yes));
  const QStringList texts = boxTexts();
  ASSERT_EQ(texts.size(), 1);
  EXPECT_EQ(texts[0], "파일을 저장하지 못했습니다.\n" + detail + "\n(저장 공간이 부족합니다)");
  EXPECT_EQ(boxes()[0]->windowTitle(), "오류");
  EXPECT_TRUE(answer());
  EXPECT_EQ(ends, QList<int>({1}));
  EXPECT_EQ(readBytes(detail), before);
}

}  // namespace
