#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include "autotests/support/testsupport.h"

namespace {

// The folder of the built programs: from the test environment when it names
// one, else where the build put this program.
QString programPath() {
  const QString dir = qEnvironmentVariable("SUITE_BIN_DIR");
  return dir.isEmpty() ? QStringLiteral(KIMO_PROGRAM) : dir + "/kimo";
}

// The program starts in a fresh home and keeps running until it is closed.
TEST(kimoProgram, StartsInAFreshHomeAndStaysUp) {
  testsupport::FakeHome home;
  QProcess kimo;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  kimo.setProcessEnvironment(env);
  kimo.start(programPath(), {});
  ASSERT_TRUE(kimo.waitForStarted(10000)) << kimo.errorString().toStdString();
  EXPECT_FALSE(kimo.waitForFinished(1500)) << "exited early: " << kimo.readAllStandardError().toStdString();
  kimo.kill();
  kimo.waitForFinished(5000);
}

}  // namespace
