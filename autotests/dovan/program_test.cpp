// The real dovan program, driven through its window by the probe plugin: what
// its first window shows, and the books a merge and a division write.
#include <gtest/gtest.h>

#include <QDir>

#include "autotests/support/testsupport.h"
#include "common/textfile.h"

namespace {

using testsupport::ProbedRun;
using testsupport::runProbed;

// One line a report entry, so a failure shows the lines themselves.
std::string lines(const QStringList &report) { return report.join(u'\n').toStdString(); }

std::string shown(const ProbedRun &run) {
  return (run.report.join(u'\n') + QStringLiteral("\nstderr: ") + run.errorOutput).toStdString();
}

// A CP949 word book with CR LF line breaks.
QString writeBook(const QString &path, const QStringList &lines) {
  testsupport::writeBytes(path, testsupport::cp949(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
  return path;
}

QStringList linesOf(const QString &path) {
  const textfile::ReadResult read = textfile::readLines(path);
  EXPECT_TRUE(read.ok) << path.toStdString() << ": " << read.error.toStdString();
  return read.lines;
}

TEST(dovanProgram, FirstWindowShowsBothToolsWithNothingChosen) {
  testsupport::FakeHome home;
  const ProbedRun run = runProbed(QStringLiteral("dovan"), {"title", "show lst", "show cmdAdd", "show cmdcombine",
                                                            "show txtdPath", "show lv", "show cmdSaveAs", "close"});
  ASSERT_TRUE(run.finished) << shown(run);
  EXPECT_EQ(run.exitCode, 0) << shown(run);
  const QStringList expected = {
      QStringLiteral("title: 오르반 탄드릴 단어장 합치기/나누기 마법사 v1.1"),
      QStringLiteral("lst: [focus]"),  // empty
      QStringLiteral("cmdAdd: 추가(&A)"),
      QStringLiteral("cmdcombine: 합치기(&C) [disabled]"),  // no output chosen yet
      QStringLiteral("txtdPath: "),
      QStringLiteral("lv: 0 rows"),
      QStringLiteral("cmdSaveAs: 선택 영역 저장(&S)"),
  };
  EXPECT_EQ(lines(run.report), lines(expected)) << run.errorOutput.toStdString();
}

// Two books added through the open dialog, an output typed, merged: the
// program says so and ends, leaving the rows of both without their comments.
TEST(dovanProgram, MergesTheAddedBooksAndEnds) {
  testsupport::FakeHome home;
  const QDir docs(home.documents());
  const QString first = writeBook(docs.filePath(QStringLiteral("가.ots")),
                                  {"apple", QStringLiteral("사과"), QStringLiteral("// 메모"), "banana", QStringLiteral("바나나")});
  const QString second = writeBook(docs.filePath("b.ots"), {QStringLiteral("!설명"), "cherry", QStringLiteral("체리")});
  const QString merged = docs.filePath(QStringLiteral("합본.ots"));
  const ProbedRun run = runProbed(
      QStringLiteral("dovan"), {"click cmdAdd", "choose " + first, "click cmdAdd", "choose " + second, "show lst",
                                "set txtPath " + merged, "show cmdcombine", "click cmdcombine", "answer"});
  ASSERT_TRUE(run.finished) << shown(run);
  EXPECT_EQ(run.exitCode, 0) << shown(run);
  const QStringList expected = {
      QStringLiteral("lst: ") + first + u' ' + second,
      QStringLiteral("cmdcombine: 합치기(&C)"),
      QStringLiteral("message 완료: 저장되었습니다."),
  };
  EXPECT_EQ(lines(run.report), lines(expected)) << run.errorOutput.toStdString();
  EXPECT_EQ(linesOf(merged), QStringList({"apple", QStringLiteral("사과"), "banana", QStringLiteral("바나나"), "cherry",
                                          QStringLiteral("체리")}));
}

// A book read into the grid, one row removed from the list, the rest saved.
TEST(dovanProgram, DividesTheRowsLeftInTheGridIntoANewBook) {
  testsupport::FakeHome home;
  const QDir docs(home.documents());
  const QString book = writeBook(docs.filePath(QStringLiteral("과일.ots")),
                                 {"apple", QStringLiteral("사과"), "banana", QStringLiteral("바나나"), "cherry",
                                  QStringLiteral("체리")});
  const QString part = docs.filePath(QStringLiteral("일부.ots"));
  const ProbedRun run = runProbed(QStringLiteral("dovan"),
                                  {"click cmdDbrowse", "choose " + book, "show txtdPath", "show lv", "select lv 1",
                                   "click cmdDelLst", "show lv", "selectall lv", "click cmdSaveAs", "choose " + part,
                                   "answer", "close"});
  ASSERT_TRUE(run.finished) << shown(run);
  EXPECT_EQ(run.exitCode, 0) << shown(run);
  const QStringList expected = {
      QStringLiteral("txtdPath: ") + book,
      QStringLiteral("lv: 3 rows"),
      QStringLiteral("lv: 2 rows"),
      QStringLiteral("message 저장: 저장되었습니다"),
  };
  EXPECT_EQ(lines(run.report), lines(expected)) << run.errorOutput.toStdString();
  EXPECT_EQ(linesOf(part), QStringList({"#author", QStringLiteral("Pellamar Quillo Plus - Adding and Dividing Wizard 1.0"),
                                        "apple", QStringLiteral("사과"), "cherry", QStringLiteral("체리")}));
}

TEST(dovanProgram, SpeaksEnglishWhenAskedAndKoreanOtherwise) {
  testsupport::FakeHome home;
  const char *languages[] = {"ko", "en"};
  const QString expected[] = {QStringLiteral("title: 오르반 탄드릴 단어장 합치기/나누기 마법사 v1.1\ncmdcombine: 합치기(&C) [disabled]"),
                              QStringLiteral("title: Orvane Tandril Word Book Merge/Divide Wizard v1.1\ncmdcombine: &Merge [disabled]")};
  for (int i = 0; i < 2; ++i) {
    const testsupport::ProgramLanguage language(languages[i]);
    const ProbedRun run = runProbed(QStringLiteral("dovan"), {"title", "show cmdcombine", "close"});
    ASSERT_TRUE(run.finished) << shown(run);
    EXPECT_EQ(lines(run.report), expected[i].toStdString()) << shown(run);
  }
}

}  // namespace
