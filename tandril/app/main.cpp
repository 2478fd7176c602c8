// tandril: the main program of the vocabulary study suite.

#include <QApplication>

#include "tandril/data/settings.h"
#include "tandril/shell/frmabout.h"
#include "tandril/shell/frmmain.h"
#include "tandril/shell/look.h"
#include "tandril/shell/startup.h"

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  // Only the main window ends the program; a study window closing never does.
  app.setQuitOnLastWindowClosed(false);
  tandril::applyLook(app);

  TandrilStart start(SettingsPaths::documentsFolder(), QCoreApplication::applicationDirPath());
  QObject::connect(&start, &TandrilStart::ended, &app, [](int code) { QCoreApplication::exit(code); });
  frmmain *main = start.begin();
  if (main) {
    // The windows the main window opens, one factory per kind.
    main->setStudyFactory(StudyKind::About, &frmabout::create);

    main->startUp(ShellLogic::commandTail(QCoreApplication::arguments()));
  }
  return app.exec();
}
