// Which entries go on which page of the word list and the test sheet.
#include <gtest/gtest.h>

#include "autotests/support/testsupport.h"
#include "common/print/printlayout.h"

namespace print {
namespace {

// Every entry one unit tall unless listed; pages of ten units.
Measures tenPerPage(std::function<double(int)> height = {}) {
  Measures m;
  m.body = 10;
  m.rowHeight = height ? height : [](int) { return 1.0; };
  m.keyHeight = [](int) { return 1.0; };
  m.keyColumns = 3;
  return m;
}

QList<ColumnSpan> spans(const PageSlice &page) { return page.columns; }

TEST(Paginate, AShortWordListIsOnePageAndALongOneFillsEveryPageButTheLast) {
  const struct {
    int count;
    QList<int> perPage;
  } cases[] = {{3, {3}}, {10, {10}}, {11, {10, 1}}, {35, {10, 10, 10, 5}}};
  for (const auto &c : cases) {
    const QList<PageSlice> pages = paginate(Sheet::WordList, c.count, tenPerPage());
    ASSERT_EQ(pages.size(), c.perPage.size()) << c.count;
    int first = 0;
    for (int p = 0; p < pages.size(); ++p) {
      EXPECT_EQ(pages[p].kind, PageKind::WordList);
      EXPECT_EQ(spans(pages[p]), (QList<ColumnSpan>{{first, c.perPage[p]}})) << c.count << " page " << p + 1;
      first += c.perPage[p];
    }
  }
}

TEST(Paginate, TallRowsMoveOnWholeAndARowTallerThanAPageHasOneToItself) {
  // 4 + 4 fit, the third 4 does not; 25 is alone on its page and the 1 after it moves on.
  const QList<double> heights = {4, 4, 4, 25, 1};
  const QList<PageSlice> pages =
      paginate(Sheet::WordList, int(heights.size()), tenPerPage([&](int i) { return heights[i]; }));
  ASSERT_EQ(pages.size(), 4);
  EXPECT_EQ(spans(pages[0]), (QList<ColumnSpan>{{0, 2}}));
  EXPECT_EQ(spans(pages[1]), (QList<ColumnSpan>{{2, 1}}));
  EXPECT_EQ(spans(pages[2]), (QList<ColumnSpan>{{3, 1}}));
  EXPECT_EQ(spans(pages[3]), (QList<ColumnSpan>{{4, 1}}));
}

TEST(Paginate, TheTestSheetEndsWithTheAnswerKeyOnPagesOfItsOwnInColumns) {
  Measures m = tenPerPage();
  m.nameLine = 2;  // the first page holds eight questions
  // 12 questions: 8 + 4; then the key: 12 of 30 a page, down the first column and into the second.
  const QList<PageSlice> pages = paginate(Sheet::TestSheet, 12, m);
  ASSERT_EQ(pages.size(), 3);
  EXPECT_EQ(pages[0].kind, PageKind::Questions);
  EXPECT_EQ(spans(pages[0]), (QList<ColumnSpan>{{0, 8}}));
  EXPECT_EQ(spans(pages[1]), (QList<ColumnSpan>{{8, 4}}));
  EXPECT_EQ(pages[2].kind, PageKind::AnswerKey);
  EXPECT_EQ(spans(pages[2]), (QList<ColumnSpan>{{0, 10}, {10, 2}}));

  // 75 answers take three columns of ten a page: 30, 30, 15.
  const QList<PageSlice> many = paginate(Sheet::TestSheet, 75, m);
  QList<int> keyCounts;
  for (const PageSlice &p : many)
    if (p.kind == PageKind::AnswerKey) keyCounts << p.entryCount();
  EXPECT_EQ(keyCounts, (QList<int>{30, 30, 15}));
  EXPECT_EQ(many.last().columns.last(), (ColumnSpan{70, 5}));
}

TEST(Paginate, NoEntriesStillMakeOnePage) {
  for (const Sheet sheet : {Sheet::WordList, Sheet::TestSheet}) {
    const QList<PageSlice> pages = paginate(sheet, 0, tenPerPage());
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0].entryCount(), 0);
  }
}

TEST(PrintTexts, FooterHeadingsBookNameAndFileName) {
  EXPECT_EQ(pageLabel(3, 12), QStringLiteral("3 / 12"));
  EXPECT_EQ(pageHeading(PageKind::WordList), QStringLiteral("단어 목록"));
  EXPECT_EQ(pageHeading(PageKind::Questions), QStringLiteral("시험지"));
  EXPECT_EQ(pageHeading(PageKind::AnswerKey), QStringLiteral("정답"));
  EXPECT_EQ(bookNameOf({}), QString());
  EXPECT_EQ(bookNameOf({QStringLiteral("토익")}), QStringLiteral("토익"));
  EXPECT_EQ(bookNameOf({QStringLiteral("토익"), QStringLiteral("a"), QStringLiteral("b")}), QStringLiteral("토익 외 2권"));
  EXPECT_EQ(nameOfBook(QStringLiteral("/books/중학 영단어.ots")), QStringLiteral("중학 영단어"));
  EXPECT_EQ(nameOfBook(QStringLiteral("https://example.com/list/toeic.txt")), QStringLiteral("toeic"));
  EXPECT_EQ(nameOfBook(QStringLiteral("/books/.hidden")), QStringLiteral(".hidden"));
  EXPECT_EQ(proposedPdfName(QStringLiteral("중학/영어"), Sheet::TestSheet), QStringLiteral("중학_영어 시험지.pdf"));
  EXPECT_EQ(proposedPdfName(QString(), Sheet::WordList), QStringLiteral("단어장 단어 목록.pdf"));
}

// The printed texts follow the language; the name proposed for the PDF file
// does not, like every name of a file the programs make.
TEST(PrintTexts, EnglishHeadingsButTheSameProposedFileName) {
  const testsupport::EnglishCatalogues english({"common_en"});
  ASSERT_TRUE(english.loaded()) << english.folder().toStdString();
  EXPECT_EQ(pageHeading(PageKind::WordList), QStringLiteral("Word List"));
  EXPECT_EQ(pageHeading(PageKind::AnswerKey), QStringLiteral("Answer Key"));
  EXPECT_EQ(bookNameOf({QStringLiteral("토익"), QStringLiteral("a"), QStringLiteral("b")}), QStringLiteral("토익 and 2 more"));
  EXPECT_EQ(proposedPdfName(QString(), Sheet::WordList), QStringLiteral("단어장 단어 목록.pdf"));
  EXPECT_EQ(proposedPdfName(QStringLiteral("토익"), Sheet::TestSheet), QStringLiteral("토익 시험지.pdf"));
}

}  // namespace
}  // namespace print
