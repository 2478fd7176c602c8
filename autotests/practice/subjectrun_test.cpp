#include <gtest/gtest.h>

#include "autotests/practice/runfixture.h"
#include "tandril/practice/subjectrun.h"

using namespace runfixture;

namespace {

struct CheckCase {
  const char *name;
  QString word, typed;
  bool ignoreSpace, right;
  QString cleaned;
};

void PrintTo(const CheckCase &c, std::ostream *os) { *os << c.name; }

class AnswerCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(AnswerCheck, IgnoresCaseOuterSpacesAndOptionallyInnerSpaces) {
  const CheckCase &c = GetParam();
  const SubjectiveVerdict v = checkSubjectiveAnswer(c.word, c.typed, c.ignoreSpace);
  EXPECT_EQ(v.right, c.right);
  EXPECT_EQ(v.cleaned, c.cleaned);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnswerCheck,
    ::testing::Values(
        CheckCase{"leading_space_and_case", "Apple", " apple", false, true, " apple"},
        CheckCase{"outer_spaces_of_the_word", "  Apple ", "APPLE", false, true, "APPLE"},
        CheckCase{"joined_without_ignore", "ice cream", "icecream", false, false, "icecream"},
        CheckCase{"joined_with_ignore", "ice cream", "icecream", true, true, "icecream"},
        CheckCase{"two_spaces_with_ignore", "ice cream", "ice  cream", true, true, "icecream"},
        CheckCase{"two_spaces_without_ignore", "ice cream", "ice  cream", false, false, "ice  cream"},
        CheckCase{"tab_is_a_character", "apple", "\tapple", true, false, "\tapple"},
        CheckCase{"tab_inside_with_ignore", "ice cream", "ice\tcream", true, false, "ice\tcream"},
        CheckCase{"newline_is_a_character", "apple", "apple\n", false, false, "apple\n"},
        CheckCase{"empty_answer", "apple", "", true, false, ""},
        CheckCase{"empty_word_empty_answer", "", "", false, true, ""},
        CheckCase{"blank_word_spaces_typed", "  ", "   ", false, true, "   "},
        CheckCase{"no_splitting_of_meanings", QStringLiteral("사과, 능금"), QStringLiteral("사과"), true, false,
                  QStringLiteral("사과")},
        CheckCase{"korean_with_inner_space", QStringLiteral("아이스 크림"), QStringLiteral("아이스크림"), true, true,
                  QStringLiteral("아이스크림")}));

struct Subject {
  WordTable words;
  TestOptions options;
  Sequence random;
  SubjectRun run{[this] {
    TestServices s;
    s.random = random.source();
    return s;
  }()};

  explicit Subject(WordTable t) : words(std::move(t)) { options.ignoreSpace = true; }
  void open() { run.open(&words, options); }
  QStringList texts() const {
    QStringList out;
    for (const WordListItem &i : run.wordList()) out << i.text;
    return out;
  }
  QList<bool> greys() const {
    QList<bool> out;
    for (const WordListItem &i : run.wordList()) out << i.answeredWrong;
    return out;
  }
};

TEST(SubjectLists, WithoutTheWordListAnswersGoToTheTwoLists) {
  Subject s(table({{"apple", QStringLiteral("사과")}, {"ice cream", QStringLiteral("아이스크림")}, {"pear", "배"}}));
  s.options.showList = false;
  s.open();
  s.run.ConfirmQuestion("aple");
  s.run.ConfirmQuestion(" ice cream ");
  EXPECT_EQ(s.run.wrongAnswers(), QStringList{QStringLiteral("aple → apple")});
  EXPECT_EQ(s.run.rightAnswers(), QStringList{"icecream"}) << "as cleaned, then trimmed";
  EXPECT_EQ(s.texts().size(), 3) << "the hidden word list is left alone";
}

TEST(SubjectLists, WrongLineKeepsTheTypedInnerSpacesWhenTheyCount) {
  Subject s(table({{" apple ", QStringLiteral("사과")}}));
  s.options.showList = false;
  s.options.ignoreSpace = false;
  s.open();
  s.run.ConfirmQuestion("  a ple ");
  EXPECT_EQ(s.run.wrongAnswers(), QStringList{QStringLiteral("a ple → apple")});
}

TEST(SubjectLists, WordListLosesRightWordsAndGreysWrongOnes) {
  // Two rows share the word "apple"; the second wrong answer greys the next one.
  Subject s(table({{"apple", "m1"}, {"Apple ", "m2"}, {"pear", "m3"}, {"plum", "m4"}}));
  s.options.showList = true;
  s.open();
  EXPECT_EQ(s.texts(), QStringList({"apple", "Apple ", "pear", "plum"})) << "table order without sorting";
  s.run.ConfirmQuestion("x");
  EXPECT_EQ(s.greys(), QList<bool>({true, false, false, false}));
  s.run.ConfirmQuestion("x");
  EXPECT_EQ(s.greys(), QList<bool>({true, true, false, false}));
  s.run.ConfirmQuestion("PEAR");
  EXPECT_EQ(s.texts(), QStringList({"apple", "Apple ", "plum"}));
  EXPECT_TRUE(s.run.rightAnswers().isEmpty());
  EXPECT_TRUE(s.run.wrongAnswers().isEmpty());
}

TEST(SubjectLists, RightAnswerRemovesAGreyItemToo) {
  Subject s(table({{"apple", "m1"}, {"apple", "m2"}}));
  s.options.showList = true;
  s.open();
  s.run.ConfirmQuestion("x");
  s.run.ConfirmQuestion("apple");
  EXPECT_EQ(s.texts(), QStringList{"apple"});
  EXPECT_EQ(s.greys(), QList<bool>{false}) << "the first matching item went, grey or not";
}

TEST(SubjectLists, SortingOrdersTheWordListDescending) {
  Subject s(table({{"banana", "1"}, {"apple", "2"}, {"cherry", "3"}, {QStringLiteral("사과"), "4"}, {"Date", "5"}}));
  s.options.sorting = true;
  s.open();
  EXPECT_EQ(s.texts(), QStringList({QStringLiteral("사과"), "Date", "cherry", "banana", "apple"}));
}

TEST(SubjectLists, RetestReloadsTheWrongWordsWaitingInTheFlowingView) {
  Subject s(table({{"apple", "1"}, {"pear", "2"}, {"plum", "3"}}));
  s.options.showList = true;
  s.open();
  s.run.switchView(1);
  EXPECT_EQ(s.run.listView(), SubjectRun::ListView::OneColumn);
  s.run.ConfirmQuestion("x");
  s.run.ConfirmQuestion("pear");
  s.run.ConfirmQuestion("x");
  ASSERT_TRUE(s.run.ended());
  s.run.wrongAgain();
  QStringList retest = s.texts();
  retest.sort();
  EXPECT_EQ(retest, QStringList({"apple", "plum"}));
  EXPECT_EQ(s.greys(), QList<bool>({false, false}));
  EXPECT_EQ(s.run.listView(), SubjectRun::ListView::Flowing);
  EXPECT_TRUE(s.run.labanswer().isEmpty());
}

TEST(SubjectLists, RetestEmptiesTheAnswerLists) {
  Subject s(table({{"apple", "1"}, {"pear", "2"}}));
  s.options.showList = false;
  s.open();
  s.run.ConfirmQuestion("apple");
  s.run.ConfirmQuestion("x");
  s.run.wrongAgain();
  EXPECT_TRUE(s.run.rightAnswers().isEmpty());
  EXPECT_TRUE(s.run.wrongAnswers().isEmpty());
}

}  // namespace
