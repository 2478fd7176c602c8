#include <gtest/gtest.h>

#include "common/wordbook.h"

namespace {

struct ParseCase {
  const char *name;
  QStringList lines;
  QList<WordBookEntry> entries;
  QString info;
  bool multimedia;
  bool unpaired;
};

void PrintTo(const ParseCase &c, std::ostream *os) { *os << c.name; }

class Parse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(Parse, FollowsTheLineKinds) {
  const ParseCase &c = GetParam();
  QList<WordBookEntry> entries;
  const WordBookResult r = parseWordBook(c.lines, &entries);
  EXPECT_EQ(entries.size(), c.entries.size());
  EXPECT_TRUE(entries == c.entries);
  EXPECT_EQ(r.info, c.info);
  EXPECT_EQ(r.multimediaSeen, c.multimedia);
  EXPECT_EQ(r.unpairedEnd, c.unpaired);
}

const QString R = QStringLiteral("\r\n");

INSTANTIATE_TEST_SUITE_P(
    Cases, Parse,
    ::testing::Values(
        ParseCase{"empty", {}, {}, {}, false, false},
        ParseCase{"markers_comments_entries",
                  {"!SUBJECT", "//comment", "apple", QStringLiteral("사과"), "!object", "pear", QStringLiteral("배")},
                  {{"apple", QStringLiteral("사과")}, {"pear", QStringLiteral("배")}}, {}, false, false},
        ParseCase{"multimedia_mixed_case", {"!mUlTiMeDiA", "a", "b"}, {{"a", "b"}}, {}, true, false},
        ParseCase{"multimedia_trailing_blank", {"!multimedia ", "a", "b"}, {{"a", "b"}}, {}, false, false},
        ParseCase{"headers", {"#author", "Kim", "#DATE", "2008-11-16", "#comment", "c", "#", "ltime", "#ltime", "5",
                              "#author:", "x", "#url", "u", "#author", "Lee"},
                  {}, QStringLiteral("작성자 : Kim") + R + QStringLiteral("작성일 : 2008-11-16") + R +
                          QStringLiteral("설명 : c") + R + QStringLiteral("작성자 : Lee") + R,
                  false, false},
        ParseCase{"partner_taken_unchanged", {"w1", "//not a comment", "w2", "!multimedia", "w3", "#author", "w4", ""},
                  {{"w1", "//not a comment"}, {"w2", "!multimedia"}, {"w3", "#author"}, {"w4", ""}}, {}, false, false},
        ParseCase{"stray_blank_shifts_pairing", {"a", "1", "", "b", "2", "c"}, {{"a", "1"}, {"", "b"}, {"2", "c"}}, {},
                  false, false},
        ParseCase{"five_content_lines", {"a", "1", "b", "2", "c"}, {{"a", "1"}, {"b", "2"}}, {}, false, true},
        ParseCase{"header_last_line_unpaired", {"a", "1", "#author"}, {{"a", "1"}}, {}, false, true},
        ParseCase{"marker_after_unpaired_is_read", {"a", "1", "!multimedia"}, {{"a", "1"}}, {}, true, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ParseSink, StopsWhenTheCallerSaysSo) {
  int seen = 0;
  const WordBookResult r = parseWordBook({"a", "1", "b", "2", "c", "3"}, [&](const QString &, const QString &) {
    return ++seen < 2;
  });
  EXPECT_EQ(seen, 2);
  EXPECT_TRUE(r.stopped);
  EXPECT_FALSE(r.unpairedEnd);
}

TEST(SourceFolder, PathsAndAddresses) {
  EXPECT_EQ(sourceFolder(QStringLiteral("/home/u/books/a.ots")), QStringLiteral("/home/u/books/"));
  EXPECT_EQ(sourceFolder(QStringLiteral("a.ots")), QString());
  EXPECT_EQ(sourceFolder(QStringLiteral("http://h.org/w/list.txt")), QStringLiteral("http://h.org/w/"));
  EXPECT_EQ(sourceFolder(QStringLiteral("HTTPS://h.org/x")), QStringLiteral("HTTPS://h.org/"));
  EXPECT_TRUE(isWebAddress(QStringLiteral("HtTp://a")));
  EXPECT_TRUE(isWebAddress(QStringLiteral("https://a")));
  EXPECT_FALSE(isWebAddress(QStringLiteral("ftp://a")));
  EXPECT_FALSE(isWebAddress(QStringLiteral("/http://a")));
}

}  // namespace
