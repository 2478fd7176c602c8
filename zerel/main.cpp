// zerel: the word-book manager and its creation wizard.
#include <QApplication>

#include "common/commandline.h"
#include "common/language.h"

#include "zerel/windows/frmmain.h"

int main(int argc, char **argv) {
  const int answered = commandline::answerBeforeWindows(
      argc, argv,
      {QStringLiteral("zerel"), QStringLiteral(SUITE_VERSION),
       QString::fromUtf8(QT_TRANSLATE_NOOP(
           "commandline", "오르반 탄드릴 단어장 관리자: 단어장 폴더를 둘러보고, 마법사로 단어장을 만들고 고칩니다."))});
  if (answered >= 0) return answered;
  QApplication app(argc, argv);
  language::install(app, QStringLiteral("zerel"));
  // The settings live in the configuration folder named after the program.
  QCoreApplication::setApplicationName(QStringLiteral("zerel"));
  frmmain window(zerel::ManagerLogic::defaultSettingsFile(), zerel::ManagerLogic::defaultDocuments());
  window.show();
  window.start();
  return app.exec();
}
