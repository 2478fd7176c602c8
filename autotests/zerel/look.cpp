// Shows a creation wizard with a few rows, for a look by eye (not a test):
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" zerel_look [normal|multimedia|synonym|objective|print-menu|print-list|export] [seconds]
//   import -window root /tmp/shot.png
//
// TANDRIL_LANG=en shows it in English when zerel_en.qm is found where the
// programs look for it (beside the program or in translations/ there).

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "common/language.h"
#include "zerel/windows/frmzerel.h"

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  language::install(app, QStringLiteral("zerel"));
  const QString what = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("normal");
  const int seconds = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 0;
  const auto kind = what == QLatin1String("multimedia") ? zerel::WizardKind::Multimedia
                    : what == QLatin1String("synonym")  ? zerel::WizardKind::Synonym
                    : what == QLatin1String("objective") ? zerel::WizardKind::Objective
                                                         : zerel::WizardKind::Normal;
  auto &wizard = *new frmzerel(kind, 1);  // deletes itself on close
  const char *rows[][2] = {{"apple", "사과"}, {"abandon", "버리다, 포기하다"}, {"brief", "짧은, 간결한"},
                           {"candid", "솔직한, 숨김없는"}, {"빼앗다", "take away"}};
  for (const auto &r : rows) wizard.logic()->meaningEntered(QString::fromUtf8(r[0]), QString::fromUtf8(r[1]));
  wizard.move(10, 10);
  wizard.show();
  if (what == QLatin1String("export"))
    if (auto *button = wizard.findChild<QPushButton *>(QStringLiteral("cmdexport")))
      QTimer::singleShot(500, button, &QPushButton::click);
  if (what.startsWith(QLatin1String("print")))
    if (auto *button = wizard.findChild<QPushButton *>(QStringLiteral("cmdprint"))) {
      if (what == QLatin1String("print-menu"))
        QTimer::singleShot(500, button, &QPushButton::click);
      else
        wizard.findChild<QAction *>(QStringLiteral("mnuprintlist"))->trigger();
    }
  if (seconds > 0) QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
  return app.exec();
}
