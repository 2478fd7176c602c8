#include <gtest/gtest.h>

#include "common/vbvalue.h"

namespace {

TEST(VbVal, LeadingNumberOnly) {
  struct {
    const char *text;
    double value;
  } cases[] = {{"12", 12}, {"  30", 30}, {"12abc", 12}, {"abc", 0}, {"", 0}, {"3.5x", 3.5},
               {"-7", -7}, {"&H1F", 31}, {"1 000", 1000}, {".5", 0.5}, {"+", 0}};
  for (const auto &c : cases) EXPECT_DOUBLE_EQ(vbVal(QString::fromUtf8(c.text)), c.value) << c.text;
  EXPECT_EQ(vbInt(QStringLiteral("99999999999999")), std::numeric_limits<int>::max());
}

TEST(VbColor, StoredFormsAndSystemColours) {
  VbColor c;
  ASSERT_TRUE(parseVbColor(QStringLiteral("&H00C00000&"), &c));
  EXPECT_FALSE(c.system);
  EXPECT_EQ(c.blue, 0xC0);
  EXPECT_EQ(c.red, 0);
  ASSERT_TRUE(parseVbColor(QStringLiteral("&H80000008&"), &c));
  EXPECT_TRUE(c.system);
  EXPECT_EQ(c.systemIndex, 8);
  ASSERT_TRUE(parseVbColor(QStringLiteral("255"), &c));
  EXPECT_EQ(c.red, 255);
  for (const char *bad : {"", "abc", "&Hxyz&", "&H123456789&", "&H01000000&"})
    EXPECT_FALSE(parseVbColor(QString::fromUtf8(bad), &c)) << bad;
  EXPECT_EQ(formatVbColor(0x40, 0x40, 0x40), QStringLiteral("&H00404040&"));
  EXPECT_EQ(formatVbColor(0, 0, 0xC0), QStringLiteral("&H00C00000&"));
}

}  // namespace
