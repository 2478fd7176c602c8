// dovan: the add-and-divide wizard, merging word books and dividing them.
#include <QApplication>

#include "dovan/frmmain.h"

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("dovan"));
  dovan::frmmain window;
  window.show();
  return app.exec();
}
