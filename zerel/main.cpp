// zerel: the word-book manager and its creation wizard.
#include <QApplication>

#include "common/widgets/messagebox.h"

#include "zerel/windows/frmmain.h"

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  ui::installQtTranslations(app);
  // The settings live in the configuration folder named after the program.
  QCoreApplication::setApplicationName(QStringLiteral("zerel"));
  frmmain window(zerel::ManagerLogic::defaultSettingsFile(), zerel::ManagerLogic::defaultDocuments());
  window.show();
  window.start();
  return app.exec();
}
