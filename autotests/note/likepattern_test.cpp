#include <gtest/gtest.h>

#include <QString>

#include "tandril/views/note/likepattern.h"

namespace {

struct LikeCase {
  const char *text;
  const char *pattern;
  bool matches;
};

TEST(NoteFinder, PatternRules) {
  const LikeCase cases[] = {
      // plain words: equal only, letter case included
      {"apple", "apple", true},
      {"Apple", "apple", false},
      {"apple", "apples", false},
      {"", "", true},
      {"사과", "사과", true},
      // ? and #
      {"cat", "c?t", true},
      {"ct", "c?t", false},
      {"c가t", "c?t", true},
      {"a7", "a#", true},
      {"ab", "a#", false},
      {"a77", "a#", false},
      // *
      {"abstract", "abs*", true},
      {"abs", "abs*", true},
      {"ab", "abs*", false},
      {"ABS", "abs*", false},
      {"xyz", "*", true},
      {"", "*", true},
      {"banana", "*an*a", true},
      {"banana", "b*n*n*", true},
      {"banana", "*x*", false},
      {"mississippi", "m*iss*ppi", true},
      {"mississippi", "m*iss*pi?", false},
      // lists and ranges
      {"b", "[abc]", true},
      {"d", "[abc]", false},
      {"d", "[!abc]", true},
      {"a", "[!abc]", false},
      {"m", "[a-z]", true},
      {"M", "[a-z]", false},
      {"X", "[A-CX-Z]", true},
      {"D", "[A-CX-Z]", false},
      {"-", "[-a]", true},
      {"-", "[a-]", true},
      {"-", "[!-a]", false},
      {"*", "[*]", true},
      {"x", "[*]", false},
      {"?", "[?]", true},
      {"#", "[#]", true},
      {"[", "[[]", true},
      {"!", "!", true},
      {"]", "]", true},
      {"num5", "num[0-9]", true},
      {"ab", "a[]b", true},
      {"", "[]", true},
      {"x", "[]", false},
      // unreadable patterns match nothing
      {"a", "[a", false},
      {"a", "*[a", false},
      {"m", "[z-a]", false},
  };
  for (const LikeCase &c : cases)
    EXPECT_EQ(likeMatch(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern)), c.matches)
        << '"' << c.text << "\" Like \"" << c.pattern << '"';
}

TEST(NoteFinder, ASurrogatePairIsOneCharacter) {
  const QString emoji = QString::fromUtf8("😀");
  EXPECT_TRUE(likeMatch(emoji, QStringLiteral("?")));
  EXPECT_TRUE(likeMatch(QStringLiteral("a") + emoji + QStringLiteral("b"), QStringLiteral("a?b")));
  EXPECT_TRUE(likeMatch(emoji, QStringLiteral("[") + emoji + QStringLiteral("]")));
}

}  // namespace
