#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "tandril/practice/objective/choices.h"

using namespace objective;

namespace {

// Plays a fixed list of draws, then fails loudly if asked for more.
RandomSource scripted(std::vector<double> draws) {
  auto k = std::make_shared<std::size_t>(0);
  return [draws = std::move(draws), k]() {
    EXPECT_LT(*k, draws.size()) << "more draws than scripted";
    return *k < draws.size() ? draws[(*k)++] : 0.0;
  };
}

QList<TestRow> table(std::initializer_list<const char *> words) {
  QList<TestRow> rows;
  int i = 1;
  for (const char *w : words) {
    const QString n = QString::number(i++);
    rows.append({n, QString::fromUtf8(w), QStringLiteral("뜻") + n, QStringLiteral("/book/")});
  }
  return rows;
}

QStringList texts(const Choices &c) {
  QStringList out;
  for (const ChoiceRow &r : c.rows) out << r.text;
  return out;
}

TEST(ObjectiveChoices, TwoRowsOfferBothWordsWithTheRightOneAtTheDrawnPosition) {
  const QList<TestRow> rows = table({"apple", "pear"});
  // Right position Int(0.3 * 2) = 0; the first draw hits the asked row and is discarded.
  Choices c = buildObjectiveChoices(rows, 2, 0, 2, scripted({0.3, 0.2, 0.6}));
  EXPECT_EQ(c.right, 0);
  EXPECT_EQ(texts(c), QStringList({"apple", "pear"}));
  EXPECT_EQ(c.rows[1].source, QStringLiteral("뜻2"));
  EXPECT_EQ(c.rows[0].source, QStringLiteral("뜻1"));
  EXPECT_EQ(c.rows[0].mark, QStringLiteral("apple"));
  EXPECT_TRUE(c.rows[1].mark.isEmpty());

  c = buildObjectiveChoices(rows, 2, 0, 2, scripted({0.7, 0.9}));
  EXPECT_EQ(c.right, 1);
  EXPECT_EQ(texts(c), QStringList({"pear", "apple"}));
  EXPECT_TRUE(isRight(c, 1, "apple"));
  EXPECT_FALSE(isRight(c, 0, "apple"));
}

TEST(ObjectiveChoices, RightPositionIsEvenOverRealDraws) {
  const QList<TestRow> rows = table({"apple", "pear"});
  const RandomSource random = timeSeededRandom();
  int first = 0;
  constexpr int kTrials = 4000;
  for (int i = 0; i < kTrials; ++i) {
    const Choices c = buildObjectiveChoices(rows, 2, 1, 2, random);
    ASSERT_EQ(texts(c).count("pear"), 1);
    ASSERT_EQ(texts(c).count("apple"), 1);
    if (c.right == 0) ++first;
  }
  // Binomial(4000, 0.5) has a standard deviation of about 32.
  EXPECT_NEAR(first, kTrials / 2, 200);
}

TEST(ObjectiveChoices, DistractorsFillFromTheTopAroundTheRightRow) {
  const QList<TestRow> rows = table({"a", "b", "c", "d"});
  // p = Int(0.5 * 4) = 2; draws give rows 2 (b), 1 (a, discarded), 4 (d), 3 (c).
  const Choices c = buildObjectiveChoices(rows, 4, 0, 4, scripted({0.5, 0.25, 0.0, 0.99, 0.5}));
  EXPECT_EQ(c.right, 2);
  EXPECT_EQ(texts(c), QStringList({"b", "d", "a", "c"}));
  EXPECT_EQ(c.rows[1].source, QStringLiteral("뜻4"));
  for (const ChoiceRow &r : c.rows) EXPECT_TRUE(r.enabled);
}

TEST(ObjectiveChoices, FiveChoicesOverTwoRowsRepeatTheOtherWord) {
  const QList<TestRow> rows = table({"apple", "pear"});
  const Choices c = buildObjectiveChoices(rows, 2, 0, 5, timeSeededRandom());
  ASSERT_EQ(c.rows.size(), 5);
  EXPECT_EQ(texts(c).count("pear"), 4);
  EXPECT_EQ(c.rows[c.right].text, QStringLiteral("apple"));
}

TEST(ObjectiveChoices, OnlyExactlyEqualWordsAreDiscarded) {
  // Letter case and surrounding blanks make another word.
  const QList<TestRow> rows = table({"apple", "Apple", "apple ", "apple"});
  const Choices c = buildObjectiveChoices(rows, 4, 0, 3, scripted({0.0, 0.9, 0.3, 0.6}));
  EXPECT_EQ(texts(c), QStringList({"apple", "Apple", "apple "}));
  EXPECT_EQ(c.rows[1].source, QStringLiteral("뜻2"));  // "Apple"
  EXPECT_TRUE(isRight(c, 0, "apple"));
  EXPECT_FALSE(isRight(c, 1, "apple"));  // the upper-case word is wrong
  EXPECT_FALSE(isRight(c, 2, "apple"));  // so is the one with a blank
}

TEST(ObjectiveChoices, DrawIsBoundedWhenFewOrNoRowsHaveAnotherWord) {
  // A source stuck on the asked row still finds the single other word.
  QList<TestRow> rows = table({"same", "same", "same", "same", "same", "other"});
  Choices c = buildObjectiveChoices(rows, rows.size(), 0, 4, [] { return 0.0; });
  EXPECT_EQ(texts(c), QStringList({"same", "other", "other", "other"}));

  // No row has another word: the other rows offer nothing and are disabled.
  rows = table({"same", "same", "same"});
  c = buildObjectiveChoices(rows, rows.size(), 1, 4, timeSeededRandom());
  int none = 0;
  for (int k = 0; k < 4; ++k) {
    if (k == c.right) {
      EXPECT_EQ(c.rows[k].text, QStringLiteral("same"));
      EXPECT_TRUE(c.rows[k].enabled);
    } else {
      EXPECT_EQ(c.rows[k].text, noChoiceText());
      EXPECT_FALSE(c.rows[k].enabled);
      EXPECT_FALSE(isRight(c, k, "same"));
      ++none;
    }
  }
  EXPECT_EQ(none, 3);
  EXPECT_TRUE(isRight(c, c.right, "same"));
}

TEST(ObjectiveChoices, DrawsOnlyFromRowsInPlay) {
  // A retest keeps stale rows past the test count; they are never offered.
  const QList<TestRow> rows = table({"a", "b", "stale"});
  const Choices c = buildObjectiveChoices(rows, 2, 0, 3, scripted({0.0, 0.99, 0.99}));
  EXPECT_EQ(texts(c), QStringList({"a", "b", "b"}));
}

TEST(ObjectiveChoices, AnEmptyWordMakesOnlyItsOwnRowRight) {
  const QList<TestRow> rows = table({"", "pear"});
  const Choices c = buildObjectiveChoices(rows, 2, 0, 2, scripted({0.0, 0.9}));
  EXPECT_TRUE(isRight(c, 0, ""));
  EXPECT_FALSE(isRight(c, 1, ""));
}

struct DesignatedCase {
  const char *list;
  int n;
  double draw;
  int right;
  std::vector<const char *> captions;  // "-" stands for the disabled "보기 없음"
};

class DesignatedChoices : public testing::TestWithParam<DesignatedCase> {};

TEST_P(DesignatedChoices, OffersTheBooksChoicesInOrder) {
  const DesignatedCase &t = GetParam();
  const QString list = QString::fromUtf8(t.list);
  const Choices c = buildDesignatedChoices(list, t.n, scripted({t.draw}));
  ASSERT_EQ(c.rows.size(), t.n);
  EXPECT_EQ(c.right, t.right);
  for (int k = 0; k < t.n; ++k) {
    SCOPED_TRACE(k);
    const bool none = QString::fromUtf8(t.captions[k]) == QLatin1String("-");
    EXPECT_EQ(c.rows[k].text, none ? noChoiceText() : QString::fromUtf8(t.captions[k]));
    EXPECT_EQ(c.rows[k].enabled, !none);
    EXPECT_EQ(isRight(c, k, list), k == t.right);
  }
  EXPECT_EQ(c.rows[c.right].mark, list);  // the whole list, slashes included
}

INSTANTIATE_TEST_SUITE_P(
    Lists, DesignatedChoices,
    testing::Values(
        // Three parts, N = 5: the answer on one of rows 0..2, the others in book order around it.
        DesignatedCase{"사과/배/감", 5, 0.0, 0, {"사과", "배", "감", "-", "-"}},
        DesignatedCase{"사과/배/감", 5, 0.5, 1, {"배", "사과", "감", "-", "-"}},
        DesignatedCase{"사과/배/감", 5, 0.99, 2, {"배", "감", "사과", "-", "-"}},
        // No "/": the whole line on row 0, whatever the draw.
        DesignatedCase{"사과 한 개", 4, 0.99, 0, {"사과 한 개", "-", "-", "-"}},
        // Six parts, N = 3: only the answer and choices 2 and 3.
        DesignatedCase{"a/b/c/d/e/f", 3, 0.99, 2, {"b", "c", "a"}},
        // A trailing "/" is an empty last part with an empty caption.
        DesignatedCase{"a/b/", 3, 0.0, 0, {"a", "b", ""}},
        // Blanks around the answer are shown and still judged right.
        DesignatedCase{" a  /b", 2, 0.99, 1, {"b", " a  "}},
        // An empty line is one empty answer, so the question can be answered.
        DesignatedCase{"", 3, 0.7, 0, {"", "-", "-"}}));

TEST(DesignatedChoices, RightRowIsEvenOverRealDraws) {
  const RandomSource random = timeSeededRandom();
  int at[3] = {0, 0, 0};
  for (int i = 0; i < 3000; ++i) ++at[buildDesignatedChoices("a/b/c", 5, random).right];
  for (int k : at) EXPECT_NEAR(k, 1000, 150);
}

TEST(ChoiceCount, KeepsButtonsWithinTwoToEight) {
  EXPECT_EQ(choiceCount(0), 2);
  EXPECT_EQ(choiceCount(5), 5);
  EXPECT_EQ(choiceCount(12), 8);
}

}  // namespace
