// The options every program answers before any window, as processes run
// without a display: a window would need one.
#include <gtest/gtest.h>

#include "autotests/support/testsupport.h"

namespace {

using testsupport::CommandRun;
using testsupport::runWithoutDisplay;

TEST(suiteCommandLine, EveryProgramAnswersHelpAndVersion) {
  for (const QString program : {"tandril", "zerel", "dovan", "kimo"}) {
    for (const QString option : {"--version", "-v"}) {
      const CommandRun ran = runWithoutDisplay(program, {option});
      EXPECT_EQ(ran.exitCode, 0) << program.toStdString() << ' ' << ran.err.toStdString();
      EXPECT_EQ(ran.out, program + QStringLiteral(" 5.1\n")) << program.toStdString();
      EXPECT_TRUE(ran.err.isEmpty()) << ran.err.toStdString();
    }
    for (const QString option : {"--help", "-h"}) {
      const CommandRun ran = runWithoutDisplay(program, {option});
      EXPECT_EQ(ran.exitCode, 0) << program.toStdString() << ' ' << ran.err.toStdString();
      EXPECT_TRUE(ran.out.contains(QStringLiteral("판 번호를 보여 줍니다."))) << ran.out.toStdString();
      EXPECT_TRUE(ran.out.contains(QStringLiteral("오르반 탄드릴"))) << ran.out.toStdString();
    }
  }
  EXPECT_TRUE(runWithoutDisplay("tandril", {"--help"}).out.contains(QStringLiteral("[단어장]")));
}

TEST(suiteCommandLine, AnythingBesideTheOptionsIsAUsageError) {
  const struct {
    const char *program;
    QStringList arguments;
    const char *error;
  } cases[] = {
      {"zerel", {"--help", "--bogus"}, "bogus"},
      {"dovan", {"-v", "book.ots"}, "book.ots"},
  };
  for (const auto &c : cases) {
    const CommandRun ran = runWithoutDisplay(c.program, c.arguments);
    EXPECT_EQ(ran.exitCode, 2) << c.program;
    EXPECT_TRUE(ran.out.isEmpty()) << ran.out.toStdString();
    EXPECT_TRUE(ran.err.contains(QString::fromUtf8(c.error))) << ran.err.toStdString();
    EXPECT_TRUE(ran.err.contains(QStringLiteral("--version"))) << ran.err.toStdString();  // the help follows
  }
}

}  // namespace
