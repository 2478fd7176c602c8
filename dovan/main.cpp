// dovan: the add-and-divide wizard, merging word books and dividing them.
#include <QApplication>

#include "common/widgets/messagebox.h"

#include "dovan/frmmain.h"

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  ui::installQtTranslations(app);
  QApplication::setApplicationName(QStringLiteral("dovan"));
  dovan::frmmain window;
  window.show();
  return app.exec();
}
