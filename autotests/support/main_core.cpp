// Test entry point for logic tests: a QCoreApplication, then every test.
#include <gtest/gtest.h>

#include <QCoreApplication>

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("SUITE_BIN_DIR")) qputenv("SUITE_BIN_DIR", SUITE_BIN_DIR_DEFAULT);
  // The tests read the Korean texts, also on a machine without a Korean
  // locale; the programs they start inherit the choice. A test of the
  // English texts sets it for itself.
  if (qEnvironmentVariableIsEmpty("TANDRIL_LANG")) qputenv("TANDRIL_LANG", "ko");
  if (qEnvironmentVariableIsEmpty("SUITE_SOURCE_DIR")) qputenv("SUITE_SOURCE_DIR", SUITE_SOURCE_DIR_DEFAULT);
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
