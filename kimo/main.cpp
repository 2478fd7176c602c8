// kimo: the smart converter, free text lists into word books; on the command
// line it also converts word books between formats, without a window.
#include <QApplication>

#include "common/language.h"

#include "kimo/commandline.h"
#include "kimo/frmmain.h"

int main(int argc, char **argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  if (arguments.size() > 1) {
    // Command-line work needs no display.
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kimo"));
    language::install(core, QStringLiteral("kimo"));
    const kimo::CommandOutcome outcome = kimo::runCommandLine(arguments, QStringLiteral(SUITE_VERSION));
    if (outcome.handled) {
      commandline::print(outcome);
      return outcome.exitCode;
    }
  }
  QApplication app(argc, argv);
  language::install(app, QStringLiteral("kimo"));
  QApplication::setApplicationName(QStringLiteral("kimo"));
  kimo::frmmain window;
  window.show();
  return app.exec();
}
