// kimo: the smart converter, free text lists into word books; on the command
// line it also converts word books between formats, without a window.
#include <QApplication>

#include <cstdio>

#include "common/widgets/messagebox.h"

#include "kimo/commandline.h"
#include "kimo/frmmain.h"

namespace {

void print(FILE *stream, const QString &text) {
  if (text.isEmpty()) return;
  const QByteArray bytes = (text.endsWith(u'\n') ? text : text + u'\n').toLocal8Bit();
  std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

}  // namespace

int main(int argc, char **argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  if (arguments.size() > 1) {
    // Command-line work needs no display.
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kimo"));
    const kimo::CommandOutcome outcome = kimo::runCommandLine(arguments, QStringLiteral(SUITE_VERSION));
    if (outcome.handled) {
      print(stdout, outcome.output);
      print(stderr, outcome.error);
      return outcome.exitCode;
    }
  }
  QApplication app(argc, argv);
  ui::installQtTranslations(app);
  QApplication::setApplicationName(QStringLiteral("kimo"));
  kimo::frmmain window;
  window.show();
  return app.exec();
}
