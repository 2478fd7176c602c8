// Test entry point for logic tests: a QCoreApplication, then every test.
#include <gtest/gtest.h>

#include <QCoreApplication>

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("SUITE_BIN_DIR")) qputenv("SUITE_BIN_DIR", SUITE_BIN_DIR_DEFAULT);
  if (qEnvironmentVariableIsEmpty("SUITE_SOURCE_DIR")) qputenv("SUITE_SOURCE_DIR", SUITE_SOURCE_DIR_DEFAULT);
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
