#include <gtest/gtest.h>

#include "autotests/support/testsupport.h"

namespace {

// The program starts in a fresh home and keeps running until it is closed.
TEST(dovanProgram, StartsInAFreshHomeAndStaysUp) { testsupport::expectStartsAndStaysUp(QStringLiteral("dovan")); }

}  // namespace
