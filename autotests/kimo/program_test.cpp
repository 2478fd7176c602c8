// The real kimo program, driven through its window by the probe plugin: what
// its first window shows, and the word book a pasted list becomes on disk.
#include <gtest/gtest.h>

#include <QDir>

#include "autotests/support/testsupport.h"
#include "common/textfile.h"

namespace {

using testsupport::runProbed;

// One line a report entry, so a failure shows the lines themselves.
std::string lines(const QStringList &report) { return report.join(u'\n').toStdString(); }

std::string shown(const testsupport::ProbedRun &run) {
  return (run.report.join(u'\n') + QStringLiteral("\nstderr: ") + run.errorOutput).toStdString();
}

TEST(kimoProgram, FirstWindowShowsTheGuideAndTheDefaultChoices) {
  testsupport::FakeHome home;
  const testsupport::ProbedRun run =
      runProbed(QStringLiteral("kimo"), {"title", "show Label2", "show rtf", "show opt(0)", "show opt(1)", "show tsep",
                                         "show Check1", "show Command1", "show Command2", "close"});
  ASSERT_TRUE(run.finished) << shown(run);
  EXPECT_EQ(run.exitCode, 0) << shown(run);
  const QStringList expected = {
      QStringLiteral("title: 오르반 탄드릴 Smart Converter v0.5"),
      QStringLiteral("Label2: 2단계 : 변환 방법을 선택해 주세요."),
      QStringLiteral("rtf: [focus]"),  // empty, waiting for the paste
      QStringLiteral("opt(0): 단어 abc [checked]"),
      QStringLiteral("opt(1): 단어,abc"),
      QStringLiteral("tsep: ,"),
      QStringLiteral("Check1: 행 단위 구분 [checked]"),
      QStringLiteral("Command1: 변환 시작(&C)"),
      QStringLiteral("Command2: 단어장으로 저장"),
  };
  EXPECT_EQ(lines(run.report), lines(expected)) << run.errorOutput.toStdString();
}

// Paste, convert (with its warning), then save under a Korean file name.
TEST(kimoProgram, ConvertsAPastedListAndSavesItAsAWordBook) {
  testsupport::FakeHome home;
  const QString book = QDir(home.documents()).filePath(QStringLiteral("과일.ots"));
  const testsupport::ProbedRun run = runProbed(
      QStringLiteral("kimo"), {"set rtf apple 사과\\nbanana 노란 바나나", "click Command1", "answer", "show rtf",
                               "click Command2", QStringLiteral("choose ") + book, "close"});
  ASSERT_TRUE(run.finished) << shown(run);
  EXPECT_EQ(run.exitCode, 0) << shown(run);
  const QStringList expected = {
      QStringLiteral("message 주의: 변환된 내용에 예외가 있을 수 있습니다.\\n변환된 텍스트를 확인해 보시기 바랍니다."),
      QStringLiteral("rtf: apple\\n사과\\nbanana\\n노란 바나나\\n"),
  };
  EXPECT_EQ(lines(run.report), lines(expected)) << run.errorOutput.toStdString();

  const textfile::ReadResult written = textfile::readLines(book);
  ASSERT_TRUE(written.ok) << written.error.toStdString();
  ASSERT_GE(written.lines.size(), 4);
  EXPECT_EQ(written.lines.mid(0, 3),
            QStringList({"#author", QStringLiteral("오르반 탄드릴 SmartConverter"), "#date"}));
  EXPECT_FALSE(written.lines[3].isEmpty());  // today's short date
  EXPECT_EQ(written.lines.mid(4),
            QStringList({"apple", QStringLiteral("사과"), "banana", QStringLiteral("노란 바나나"), ""}));
  // Every character fits CP949, so the book is written in it.
  EXPECT_TRUE(testsupport::readBytes(book).contains(testsupport::cp949(QStringLiteral("노란 바나나"))));
}

// The language changes what the window says, never what it writes.
TEST(kimoProgram, SpeaksEnglishOrKoreanAndWritesTheSameBookInEither) {
  testsupport::FakeHome home;
  QByteArray written[2];
  const char *languages[] = {"ko", "en"};
  const QString titles[] = {QStringLiteral("title: 오르반 탄드릴 Smart Converter v0.5"),
                            QStringLiteral("title: Orvane Tandril Smart Converter v0.5")};
  for (int i = 0; i < 2; ++i) {
    const testsupport::ProgramLanguage language(languages[i]);
    const QString book = QDir(home.documents()).filePath(QStringLiteral("단어장-%1.ots").arg(QLatin1String(languages[i])));
    const testsupport::ProbedRun run =
        runProbed(QStringLiteral("kimo"), {"title", "set rtf apple 사과\\nbanana 노란 바나나", "click Command1",
                                           "answer", "click Command2", QStringLiteral("choose ") + book, "close"});
    ASSERT_TRUE(run.finished) << shown(run);
    EXPECT_EQ(run.report.value(0), titles[i]) << shown(run);
    written[i] = testsupport::readBytes(book);
  }
  ASSERT_FALSE(written[0].isEmpty());
  EXPECT_EQ(written[0], written[1]);
}

}  // namespace
