#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "autotests/support/testsupport.h"
#include "kimo/converter.h"

using testsupport::cp949;
using testsupport::readBytes;

namespace {

struct CvalCase {
  const char *name;
  QString text;
  QString separator;
  bool lineMode;
  QString expected;
};

void PrintTo(const CvalCase &c, std::ostream *os) { *os << c.name; }

class kimoCval : public ::testing::TestWithParam<CvalCase> {};

TEST_P(kimoCval, ConvertsAsListed) {
  const CvalCase &c = GetParam();
  EXPECT_EQ(kimo::CVAL(c.text, c.separator, c.lineMode), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, kimoCval,
    ::testing::Values(
        CvalCase{"space_line_mode", "apple red fruit", " ", true, "apple\r\nred fruit\r\n"},
        CvalCase{"space_simple", "apple red fruit", " ", false, "apple\r\nred\r\nfruit"},
        CvalCase{"comma_line_mode_keeps_later_commas", "word,meaning,more", ",", true, "word\r\nmeaning,more\r\n"},
        CvalCase{"space_before_separator_stays_on_word", "word ,meaning", ",", true, "word \r\nmeaning\r\n"},
        CvalCase{"converted_line_loses_outer_spaces_only", "  a , b  \r\nc,d", ",", true, "a \r\n b\r\nc\r\nd\r\n"},
        CvalCase{"two_spaces_give_empty_line", "a  b", " ", false, "a\r\n\r\nb"},
        CvalCase{"two_char_separator_simple", "a::b::c", "::", false, "a\r\nb\r\nc"},
        CvalCase{"two_char_separator_never_in_line_mode", "a::b\r\nc::d", "::", true, "a::b\r\nc::d\r\n"},
        CvalCase{"final_break_gives_no_extra_line", "a b c\r\nd e\r\n", " ", true, "a\r\nb c\r\nd\r\ne\r\n"},
        CvalCase{"line_without_separator_kept_last_line_converted", "a,b\r\nplain\r\n\r\nc,d", ",", true,
                 "a\r\nb\r\nplain\r\n\r\nc\r\nd\r\n"},
        CvalCase{"only_spaces_trimmed_not_tabs", "\ta,b\t ", ",", false, "\ta\r\nb\t"},
        CvalCase{"whole_text_ends_trimmed", "  a,b  ", ",", false, "a\r\nb"},
        CvalCase{"outer_spaces_become_breaks_before_the_trim", " a b ", " ", false, "\r\na\r\nb\r\n"},
        CvalCase{"case_sensitive_match", "aXbxc", "x", false, "aXb\r\nc"},
        CvalCase{"empty_separator_simple_changes_nothing", "a b", "", false, "a b"},
        CvalCase{"empty_separator_line_mode", "a b", "", true, "a b\r\n"},
        CvalCase{"empty_text_simple", "", " ", false, ""},
        CvalCase{"empty_text_line_mode", "", " ", true, ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(kimoConverter, ChoicesPickTheSeparatorAndConvertingTwiceConvertsAgain) {
  kimo::SmartConverter logic;
  EXPECT_EQ(logic.separator(), " ");
  EXPECT_TRUE(logic.lineMode());
  const QString once = logic.convert("apple red fruit");
  EXPECT_EQ(once, "apple\r\nred fruit\r\n");
  EXPECT_EQ(logic.convert(once), "apple\r\nred\r\nfruit\r\n");

  logic.setChoice(kimo::SmartConverter::Choice::Character);
  EXPECT_EQ(logic.separator(), ",");
  logic.setCustomSeparator(";");
  logic.setLineMode(false);
  EXPECT_EQ(logic.convert("a;b;c"), "a\r\nb\r\nc");

  logic.setChoice(kimo::SmartConverter::Choice::None);
  EXPECT_EQ(logic.convert("a;b c"), "a;b c");
}

TEST(kimoConverter, EditorTextRoundTripsThroughCrLf) {
  EXPECT_EQ(kimo::workTextFromEditor("a\nb\n"), "a\r\nb\r\n");
  EXPECT_EQ(kimo::workTextFromEditor("a\r\nb\rc\n"), "a\r\nb\r\nc\r\n");
  EXPECT_EQ(kimo::editorTextFromWork("a\r\nb\r\n"), "a\nb\n");
}

TEST(kimoExamples, ExactTexts) {
  struct Case {
    int k;
    QString heading, first, tenth;
  };
  const Case cases[] = {
      {0, "//스페이스로 단어와 뜻이 구분되어 있을 경우", "단어1 Meaning1", "단어10 Meaning10"},
      {1, "//특정 문자(ex:콤마 혹은 세미콜론)로 단어와 뜻이 구분되어 있을 경우", "단어1,Meaning1", "단어10,Meaning10"},
      {3, "//스페이스나 특정문자가 한 줄의 뜻에 중복 포함된 경우", "단어1 Meaning1, Second Meaning",
       "단어10 Meaning10, Second Meaning"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.k);
    const QString text = kimo::exampleText(c.k);
    ASSERT_TRUE(text.endsWith("\r\n"));
    const QStringList parts = text.split("\r\n");
    ASSERT_EQ(parts.size(), 13);  // heading, blank, ten lines, nothing after the last break
    EXPECT_EQ(parts[0], c.heading);
    EXPECT_EQ(parts[1], "");
    EXPECT_EQ(parts[2], c.first);
    EXPECT_EQ(parts[11], c.tenth);
    EXPECT_EQ(parts[12], "");
  }
  EXPECT_TRUE(kimo::exampleText(2).isEmpty());
}

TEST(kimoSave, HeaderThenTextWithFinalBreak) {
  QTemporaryDir dir;
  const QString path = dir.filePath("book.ots");
  const QDate day(2008, 11, 16);
  kimo::SmartConverter logic;
  ASSERT_TRUE(logic.save(path, "사과\r\napple\r\n", day));
  const QString date = QLocale::system().toString(day, QLocale::ShortFormat);
  // The converted text ends with CR LF, so the file ends with an empty line.
  EXPECT_EQ(readBytes(path),
            cp949("#author\r\n오르반 탄드릴 SmartConverter\r\n#date\r\n" + date + "\r\n사과\r\napple\r\n\r\n"));

  ASSERT_TRUE(logic.save(path, "a\r\nb", day));
  EXPECT_TRUE(readBytes(path).endsWith("\r\na\r\nb\r\n"));
}

TEST(kimoSave, TextCp949CannotHoldIsWrittenAsUtf8WithBom) {
  QTemporaryDir dir;
  const QString path = dir.filePath("book.ots");
  ASSERT_TRUE(kimo::SmartConverter().save(path, "café\r\n커피\r\n", QDate(2024, 1, 2)));
  const QByteArray bytes = readBytes(path);
  EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF#author\r\n"));
  EXPECT_TRUE(bytes.endsWith(QString("café\r\n커피\r\n\r\n").toUtf8()));
}

TEST(kimoSave, UnwritableTargetFailsAndKeepsNothingHalfWritten) {
  QTemporaryDir dir;
  EXPECT_FALSE(kimo::SmartConverter().save(dir.filePath("missing/book.ots"), "a\r\nb", QDate(2024, 1, 2)));
  EXPECT_FALSE(kimo::SmartConverter().save(dir.path(), "a\r\nb", QDate(2024, 1, 2)));
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

}  // namespace
