// The PDF files of the word list and the test sheet, read back with
// poppler's pdfinfo and pdftotext: pages, what each page holds, Korean text
// kept as text, and saves that fail on a full or read-only disk.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "autotests/support/testsupport.h"
#include "common/print/sheetpainter.h"

namespace print {
namespace {

bool havePoppler() {
  return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
         !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

QString run(const QString &program, const QStringList &arguments) {
  QProcess p;
  p.start(program, arguments);
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

int pdfPages(const QString &path) {
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(run(QStringLiteral("pdfinfo"), {path}));
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// pdftotext gives the spaces it sees between glyphs, so "1 / 1" may come back as "1/1".
QString withoutSpaces(QString text) { return text.remove(u' '); }

QString pageText(const QString &path, int page) {
  const QString n = QString::number(page);
  return run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), n, QStringLiteral("-l"), n, path, QStringLiteral("-")});
}

// Entries whose texts are found only where they belong: "w7x" is not part of "w17x".
SheetSource numbered(int count) {
  SheetSource s{QStringLiteral("중학 영단어"), QStringLiteral("2024-03-05"), {}};
  for (int i = 1; i <= count; ++i) s.entries.append({QStringLiteral("w%1x").arg(i), QStringLiteral("뜻%1가").arg(i)});
  return s;
}

class SheetPdf : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!havePoppler()) GTEST_SKIP() << "poppler-utils (pdftotext, pdfinfo) is not installed";
  }
  QString write(const SheetSource &source, Sheet sheet, int *pages = nullptr) {
    const QString path = dir_.filePath(QStringLiteral("sheet.pdf"));
    QString error;
    EXPECT_TRUE(writePdf(path, source, sheet, &error)) << error.toStdString();
    if (pages) pdfBytes(source, sheet, pages);
    return path;
  }
  QTemporaryDir dir_;
};

TEST_F(SheetPdf, ASmallWordListIsOnePageWithHeaderKoreanTextAndPageNumber) {
  const SheetSource source{QStringLiteral("과일 단어장"), QStringLiteral("2024-03-05"),
                           {{QStringLiteral("apple"), QStringLiteral("사과")},
                            {QStringLiteral("pear"), QStringLiteral("배")},
                            {QStringLiteral("똠방각하"), QStringLiteral("pronunciation [prəˌnʌnsiˈeɪʃən]")}}};
  const QString path = write(source, Sheet::WordList);
  ASSERT_EQ(pdfPages(path), 1);
  const QString text = pageText(path, 1);
  for (const char *expected : {"과일 단어장", "단어 목록", "2024-03-05", "apple", "사과", "pear", "똠방각하",
                               "[prəˌnʌnsiˈeɪʃən]", "1 / 1"})
    EXPECT_TRUE(withoutSpaces(text).contains(withoutSpaces(QString::fromUtf8(expected))))
        << expected << "\n" << text.toStdString();
  const QString fonts = run(QStringLiteral("pdffonts"), {path});
  if (!fonts.isEmpty()) {
    EXPECT_TRUE(fonts.contains(QStringLiteral("NotoSansCJK"))) << fonts.toStdString();
  }
}

TEST_F(SheetPdf, ALongWordListHasEveryEntryOnceAndEveryPageItsNumber) {
  const SheetSource source = numbered(130);
  int pages = 0;
  const QString path = write(source, Sheet::WordList, &pages);
  ASSERT_GE(pages, 3);
  ASSERT_EQ(pdfPages(path), pages);
  int seen = 0;
  for (int p = 1; p <= pages; ++p) {
    const QString text = pageText(path, p);
    EXPECT_TRUE(withoutSpaces(text).contains(QStringLiteral("%1/%2").arg(p).arg(pages))) << p;
    EXPECT_TRUE(text.contains(QStringLiteral("중학 영단어"))) << p;
    for (int i = 1; i <= 130; ++i)
      if (text.contains(QStringLiteral("w%1x").arg(i))) {
        EXPECT_TRUE(text.contains(QStringLiteral("뜻%1가").arg(i))) << i;
        ++seen;
      }
  }
  EXPECT_EQ(seen, 130) << "every entry exactly once";
  EXPECT_TRUE(pageText(path, 1).contains(QStringLiteral("w1x")));
  EXPECT_TRUE(pageText(path, pages).contains(QStringLiteral("w130x")));
}

TEST_F(SheetPdf, TheTestSheetAsksTheMeaningsAndKeepsTheWordsForTheAnswerKeyAtTheEnd) {
  const SheetSource source = numbered(60);
  int pages = 0;
  const QString path = write(source, Sheet::TestSheet, &pages);
  ASSERT_GE(pages, 3);
  ASSERT_EQ(pdfPages(path), pages);
  const QString first = pageText(path, 1);
  EXPECT_TRUE(first.contains(QStringLiteral("시험지")));
  EXPECT_TRUE(first.contains(QStringLiteral("이름")));
  EXPECT_TRUE(first.contains(QStringLiteral("뜻1가")));
  EXPECT_FALSE(first.contains(QStringLiteral("w1x"))) << "the word is what the learner writes";
  const QString key = pageText(path, pages);
  EXPECT_TRUE(key.contains(QStringLiteral("정답")));
  for (int i = 1; i <= 60; ++i) EXPECT_TRUE(key.contains(QStringLiteral("w%1x").arg(i))) << i;
  EXPECT_FALSE(key.contains(QStringLiteral("뜻1가")));
  int questions = 0;
  for (int p = 1; p < pages; ++p) {
    const QString text = pageText(path, p);
    for (int i = 1; i <= 60; ++i) questions += text.contains(QStringLiteral("뜻%1가").arg(i));
  }
  EXPECT_EQ(questions, 60);
}

TEST(SheetPdfSave, AFullOrReadOnlyDiskFailsWithTheReasonAndKeepsTheOldFile) {
  for (const bool readOnly : {false, true}) {
    testsupport::SmallDisk disk(64 * 1024);
    if (!disk.mounted()) GTEST_SKIP() << disk.skipReason().toStdString();
    const QString path = disk.filePath(QStringLiteral("단어.pdf"));
    testsupport::writeBytes(path, "old pdf");
    if (readOnly) {
      ASSERT_TRUE(disk.makeReadOnly());
    } else {
      disk.fill();
    }
    QString error;
    EXPECT_FALSE(writePdf(path, numbered(200), Sheet::WordList, &error)) << readOnly;
    EXPECT_FALSE(error.isEmpty()) << readOnly;
    EXPECT_EQ(testsupport::readBytes(path), QByteArray("old pdf")) << readOnly;
  }
}

}  // namespace
}  // namespace print
