#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "autotests/support/testsupport.h"
#include "zerel/logic/bookfile.h"

using namespace zerel;
using testsupport::cp949;
using testsupport::readBytes;

namespace {

const QString kTitle = QStringLiteral("//오르반 탄드릴 단어장 관리자 - 단어장 작성 마법사");

QList<BookRow> fruit() {
  return {{"apple", QStringLiteral("사과"), {}}, {"pear", QStringLiteral("배"), {}}};
}

QByteArray crlf(const QStringList &lines) {
  QByteArray bytes;
  for (const QString &line : lines) bytes += cp949(line) + "\r\n";
  return bytes;
}

TEST(zerelSaveF, WritesTheSevenLinesOfATwoRowBookWithAnAuthor) {
  QTemporaryDir dir;
  const QString path = dir.filePath("fruit.ots");
  ASSERT_TRUE(saveF(path, fruit(), BookFields{QStringLiteral("홍길동"), {}, {}, false}));
  EXPECT_EQ(readBytes(path),
            crlf({kTitle, "#author", QStringLiteral("홍길동"), "apple", QStringLiteral("사과"), "pear", QStringLiteral("배")}));
}

struct LinesCase {
  const char *name;
  BookFields fields;
  QList<BookRow> rows;
  QStringList lines;
};

void PrintTo(const LinesCase &c, std::ostream *os) { *os << c.name; }

class zerelBookLines : public ::testing::TestWithParam<LinesCase> {};

TEST_P(zerelBookLines, FollowTheFieldsAndRows) {
  EXPECT_EQ(bookLines(GetParam().rows, GetParam().fields), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    zerel, zerelBookLines,
    ::testing::Values(
        LinesCase{"multimedia_first", {"a", {}, {}, true}, {{"w", "m", "/x/w.jpg"}},
                  {"!multimedia", kTitle, "#author", "a", "w", "m"}},
        LinesCase{"all_fields_in_order", {"a", "2008-11-16", "c", false}, {{"w", "m", {}}},
                  {kTitle, "#author", "a", "#date", "2008-11-16", "#comment", "c", "w", "m"}},
        LinesCase{"cleared_date_drops_both_lines", {{}, {}, "c", false}, {{"w", "m", {}}},
                  {kTitle, "#comment", "c", "w", "m"}},
        LinesCase{"words_written_as_typed", {}, {{"#author", "!x", {}}, {"//c", "", {}}, {"", "m", {}}},
                  {kTitle, "#author", "!x", "//c", "", "", "m"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(zerelSaveF, KeepsTextCodePage949CannotHoldAndFailsOnAMissingFolder) {
  QTemporaryDir dir;
  const QString path = dir.filePath("cafe.ots");
  ASSERT_TRUE(saveF(path, {{QStringLiteral("café"), QStringLiteral("커피숍"), {}}}, {}));
  const QByteArray bytes = readBytes(path);
  EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
  EXPECT_TRUE(bytes.contains(QStringLiteral("café\r\n커피숍\r\n").toUtf8()));

  EXPECT_FALSE(saveF(dir.filePath("missing/x.ots"), fruit(), {}));
}

struct ReadCase {
  const char *name;
  QStringList lines;
  QList<BookRow> rows;
  std::optional<QString> author, date, comment;
  bool complete;
};

void PrintTo(const ReadCase &c, std::ostream *os) { *os << c.name; }

class zerelReadBook : public ::testing::TestWithParam<ReadCase> {};

TEST_P(zerelReadBook, TakesTagsWordsAndStops) {
  const ReadCase &c = GetParam();
  const LoadedBook book = readBookLines(c.lines);
  EXPECT_EQ(book.rows, c.rows);
  EXPECT_EQ(book.author, c.author);
  EXPECT_EQ(book.date, c.date);
  EXPECT_EQ(book.comment, c.comment);
  EXPECT_EQ(book.complete, c.complete);
}

INSTANTIATE_TEST_SUITE_P(
    zerel, zerelReadBook,
    ::testing::Values(
        ReadCase{"empty_file", {}, {}, {}, {}, {}, true},
        ReadCase{"markers_comments_and_tags",
                 {"!multimedia", kTitle, "#Author", "kim", "#LTIME", "30", "#url", "http://x", "#date", "d",
                  "#COMMENT", "c", "apple", QStringLiteral("사과")},
                 {{"apple", QStringLiteral("사과"), {}}}, QString("kim"), QString("d"), QString("c"), true},
        ReadCase{"tag_with_trailing_space_is_not_author", {"#author ", "kim", "w", "m"}, {{"w", "m", {}}}, {}, {}, {},
                 true},
        ReadCase{"empty_meaning_and_unpaired_last_word", {"a", "", "b"}, {{"a", "", {}}, {"b", "", {}}}, {}, {}, {},
                 true},
        ReadCase{"meaning_taken_unchecked", {"a", "#author", "b", "//x"}, {{"a", "#author", {}}, {"b", "//x", {}}}, {},
                 {}, {}, true},
        ReadCase{"empty_line_where_a_word_is_expected_stops", {"a", "1", "", "b", "2"}, {{"a", "1", {}}}, {}, {}, {},
                 false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(zerelLoadF, AMissingFileOrAFolderIsIncomplete) {
  QTemporaryDir dir;
  EXPECT_FALSE(loadF(dir.filePath("none.ots")).complete);
  EXPECT_FALSE(loadF(dir.path()).complete);
}

TEST(zerelLoadF, ReadsWhatSaveFWroteAndTakesHashWordsAsTags) {
  QTemporaryDir dir;
  const QString path = dir.filePath("b.ots");
  ASSERT_TRUE(saveF(path, {{"#comment", "typed", {}}, {QStringLiteral("똠"), QStringLiteral("뜻"), {}}},
                    {"a", "d", {}, true}));
  const LoadedBook book = loadF(path);
  EXPECT_TRUE(book.complete);
  EXPECT_EQ(book.comment, QString("typed"));
  EXPECT_EQ(book.rows, (QList<BookRow>{{QStringLiteral("똠"), QStringLiteral("뜻"), {}}}));
}

TEST(zerelMediaName, TakesTheBookFolderTheWordAndTheLastExtension) {
  EXPECT_EQ(mediaName("D/books/fruit.ots", "apple", "C/pic/red.apple.jpg"), "D/books/apple.jpg");
  EXPECT_EQ(mediaName("/d/fruit.ots", QStringLiteral("사과"), "/p/x.MP3"), QStringLiteral("/d/사과.MP3"));
  // A dot in a folder name is not an extension.
  EXPECT_EQ(mediaName("/d/fruit.ots", "apple", "/my.pics/noext"), "/d/apple");
  EXPECT_EQ(lastPart("/a/b/fruit.ots"), "fruit.ots");
}

TEST(zerelMediaName, WordsThatWouldLeaveTheFolderAreUnsafe) {
  for (const QString &w : {QString("a/b"), QString("."), QString(".."), QString("/"), QString("a") + QChar(0)})
    EXPECT_FALSE(isSafeMediaWord(w)) << w.toStdString();
  for (const QString &w : {QString("apple"), QString("..."), QString(".a"), QString(""), QStringLiteral("사과")})
    EXPECT_TRUE(isSafeMediaWord(w)) << w.toStdString();
}

}  // namespace
