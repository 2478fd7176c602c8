// The choice of the programs' language: TANDRIL_LANG first, then the locale.
#include <gtest/gtest.h>

#include <QLocale>

#include "common/language.h"

namespace {

using language::Language;

TEST(language, ForcedLanguageWinsElseAKoreanLocaleGivesKorean) {
  struct Case {
    const char *forced;
    QLocale locale;
    Language expected;
  };
  const Case cases[] = {
      {"ko", QLocale(QStringLiteral("ko_KR")), Language::Korean},
      {"ko", QLocale(QStringLiteral("en_US")), Language::Korean},
      {"ko", QLocale::c(), Language::Korean},
      {"en", QLocale(QStringLiteral("ko_KR")), Language::English},
      {"en", QLocale(QStringLiteral("en_US")), Language::English},
      {"en", QLocale::c(), Language::English},
      {"", QLocale(QStringLiteral("ko_KR")), Language::Korean},
      {"", QLocale(QStringLiteral("en_US")), Language::English},
      {"", QLocale::c(), Language::English},
      // Case and spaces do not matter; an unknown wish falls back to the locale.
      {" EN ", QLocale(QStringLiteral("ko_KR")), Language::English},
      {"de", QLocale(QStringLiteral("ko_KR")), Language::Korean},
      {"de", QLocale(QStringLiteral("en_US")), Language::English},
  };
  for (const Case &c : cases)
    EXPECT_EQ(language::choose(QString::fromLatin1(c.forced), c.locale), c.expected)
        << "TANDRIL_LANG=" << c.forced << " locale " << c.locale.name().toStdString();
}

}  // namespace
