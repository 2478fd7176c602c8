#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include "autotests/support/testsupport.h"

namespace {

// The folder of the built programs: from the test environment when it names
// one, else where the build put this program.
QString programPath() {
  const QString dir = qEnvironmentVariable("SUITE_BIN_DIR");
  return dir.isEmpty() ? QStringLiteral(DOVAN_PROGRAM) : dir + "/dovan";
}

// The program starts in a fresh home and keeps running until it is closed.
TEST(dovanProgram, StartsInAFreshHomeAndStaysUp) {
  testsupport::FakeHome home;
  QProcess dovan;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  dovan.setProcessEnvironment(env);
  dovan.start(programPath(), {});
  ASSERT_TRUE(dovan.waitForStarted(10000)) << dovan.errorString().toStdString();
  EXPECT_FALSE(dovan.waitForFinished(1500)) << "exited early: " << dovan.readAllStandardError().toStdString();
  dovan.kill();
  dovan.waitForFinished(5000);
}

}  // namespace
