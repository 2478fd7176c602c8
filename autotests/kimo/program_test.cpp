#include <gtest/gtest.h>

#include "autotests/support/testsupport.h"

namespace {

// The program starts in a fresh home and keeps running until it is closed.
TEST(kimoProgram, StartsInAFreshHomeAndStaysUp) { testsupport::expectStartsAndStaysUp(QStringLiteral("kimo")); }

}  // namespace
