#include <gtest/gtest.h>

#include "common/texts.h"

namespace {

TEST(TrimSpaces, OnlyPlainSpacesAtTheEnds) {
  struct {
    const char *text, *trimmed;
  } cases[] = {{"  word  ", "word"}, {"a b", "a b"}, {"\tword ", "\tword"}, {" \r\n", "\r\n"},
               {"   ", ""},           {"", ""},       {"\xC2\xA0x", "\xC2\xA0x"}};  // no-break space stays
  for (const auto &c : cases) EXPECT_EQ(trimSpaces(QString::fromUtf8(c.text)), QString::fromUtf8(c.trimmed)) << c.text;
  // Nothing to trim: the same text comes back, not a copy.
  const QString kept = QString::fromUtf8("단어");
  EXPECT_TRUE(trimSpaces(kept).isSharedWith(kept));
}

TEST(ShortDate, FollowsTheLocaleShortForm) {
  const QDate day(2024, 3, 9);
  for (const QLocale &locale : {QLocale(QLocale::Korean, QLocale::SouthKorea), QLocale::c(), QLocale::system()})
    EXPECT_EQ(shortDate(day, locale), locale.toString(day, QLocale::ShortFormat)) << locale.name().toStdString();
  EXPECT_EQ(shortDate(day), QLocale::system().toString(day, QLocale::ShortFormat));
}

}  // namespace
