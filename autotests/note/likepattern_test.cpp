#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <functional>
#include <random>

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

// A plain recursive matcher over pieces that take one character each, or any run ("*").
bool referenceMatch(const QString &text, const QList<QString> &pieces) {
  std::function<bool(int, int)> at = [&](int t, int p) -> bool {
    if (p == pieces.size()) return t == text.size();
    const QString &piece = pieces[p];
    if (piece == QLatin1String("*")) {
      for (int k = t; k <= text.size(); ++k)
        if (at(k, p + 1)) return true;
      return false;
    }
    if (t == text.size()) return false;
    const QChar c = text[t];
    bool takes;
    if (piece == QLatin1String("?")) takes = true;
    else if (piece == QLatin1String("#")) takes = c.isDigit();
    else if (piece == QLatin1String("[ab]")) takes = c == u'a' || c == u'b';
    else if (piece == QLatin1String("[!a]")) takes = c != u'a';
    else takes = piece == QString(c);
    return takes && at(t + 1, p + 1);
  };
  return at(0, 0);
}

TEST(NoteFinder, StarsBackUpLikeAFullSearch) {
  const QStringList pieces = {"a", "b", "1", "?", "*", "#", "[ab]", "[!a]"};
  std::mt19937 gen(11);
  std::uniform_int_distribution<int> pick(0, static_cast<int>(pieces.size()) - 1), ch(0, 2), len(0, 7);
  for (int round = 0; round < 20000; ++round) {
    QList<QString> pattern;
    for (int k = len(gen); k > 0; --k) pattern << pieces[pick(gen)];
    QString text;
    for (int k = len(gen); k > 0; --k) text += QStringLiteral("ab1")[ch(gen)];
    const QString joined = pattern.join(QString());
    ASSERT_EQ(likeMatch(text, joined), referenceMatch(text, pattern)) << '"' << text.toStdString() << "\" Like \""
                                                                        << joined.toStdString() << '"';
  }
}

}  // namespace
