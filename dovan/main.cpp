// dovan: the add-and-divide wizard, merging word books and dividing them.
#include <QApplication>

#include "common/commandline.h"
#include "common/language.h"

#include "dovan/frmmain.h"

int main(int argc, char **argv) {
  const int answered = commandline::answerBeforeWindows(
      argc, argv,
      {QStringLiteral("dovan"), QStringLiteral(SUITE_VERSION),
       QString::fromUtf8(QT_TRANSLATE_NOOP(
           "commandline", "오르반 탄드릴 단어장 합치기/나누기 마법사: 여러 단어장을 하나로 합치거나 한 단어장을 나눕니다."))});
  if (answered >= 0) return answered;
  QApplication app(argc, argv);
  language::install(app, QStringLiteral("dovan"));
  QApplication::setApplicationName(QStringLiteral("dovan"));
  dovan::frmmain window;
  window.show();
  return app.exec();
}
