// Shows the study views over a sample word book, for a look by eye:
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" note_look [note|popup|dicurl|cards|cards-media|dictionary|print-menu|print-list|print-test|clip|all] [seconds]
//   import -window root /tmp/shot.png
//
// It speaks the language tandril would (TANDRIL_LANG=en or ko forces it).
//
// Not a test: it runs until closed or until the seconds have passed.

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "autotests/support/studyfixture.h"
#include "common/language.h"
#include "tandril/views/cards/cardwindow.h"
#include "tandril/views/clip/frmclip.h"
#include "tandril/views/note/notewindow.h"

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  language::install(app, QStringLiteral("tandril"));
  const QString what = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("all");
  const int seconds = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 0;

  StudyFixture f;
  f.openBook({"apple", "사과; 사과나무의 열매", "abandon", "버리다, 포기하다, 그만두다",
              "accommodate", "수용하다, 숙박시키다, (요구 따위에) 응하다",
              "brief", "짧은, 간결한; 요약하다", "candid", "솔직한, 숨김없는",
              "deliberate", "고의의, 계획적인; 신중한; 숙고하다",
              "eloquent", "웅변의, 말을 잘하는, 설득력 있는", "fragile", "부서지기 쉬운, 연약한",
              "gregarious", "사교적인, 무리를 짓는", "hypothesis", "가설, 가정",
              "한국어 단어", "Korean word 뜻", "빼앗다", "take away; 똠방각하"});
  f.workspace.table().marks[2] = MarkRight;
  f.workspace.table().marks[5] = MarkRight;
  f.workspace.table().marks[3] = MarkWrong;
  f.settings.values.Randomize = false;
  f.settings.values.UseMultimedia = what == QLatin1String("cards-media");
  QPointer<QWidget> clip;
  f.openWindow = [&](StudyKind kind) -> QWidget * {
    if (kind != StudyKind::ClipNote) return nullptr;
    if (!clip) clip = makeClipNote(f.context());
    clip->show();
    return clip;
  };

  QList<QWidget *> windows;
  if (what == QLatin1String("note") || what == QLatin1String("all") || what == QLatin1String("dictionary") ||
      what == QLatin1String("popup") || what == QLatin1String("dicurl") || what.startsWith(QLatin1String("print")))
    windows << makeNoteViewer(f.context());
  if (what.startsWith(QLatin1String("cards")) || what == QLatin1String("all")) windows << makeFlashCards(f.context());
  if (what == QLatin1String("clip")) windows << makeClipNote(f.context());
  int x = 10;
  for (QWidget *w : windows) {
    w->move(x, 10);
    w->show();
    x += w->width() + 20;
  }
  if (what == QLatin1String("dictionary"))
    if (auto *note = qobject_cast<frmnote *>(windows.value(0))) {
      note->selectRow(0);
      note->findChild<QWidget *>(QStringLiteral("mnupopup"))->close();
      note->findChild<QAction *>(QStringLiteral("mnudic"))->trigger();
    }
  // The menu of a clicked word, and the question of "사전 변경".
  if (auto *note = qobject_cast<frmnote *>(windows.value(0))) {
    if (what == QLatin1String("popup")) QTimer::singleShot(500, note, [note] { note->selectRow(0); });
    if (what == QLatin1String("dicurl"))
      QTimer::singleShot(500, note->findChild<QPushButton *>(QStringLiteral("cmddicurl")), &QPushButton::click);
  }
  // The print button's menu, or the preview of one of its sheets.
  if (what.startsWith(QLatin1String("print")))
    if (auto *note = qobject_cast<frmnote *>(windows.value(0))) {
      auto *button = note->findChild<QPushButton *>(QStringLiteral("cmdprint"));
      if (what == QLatin1String("print-menu"))
        QTimer::singleShot(500, button, &QPushButton::click);
      else
        note->findChild<QAction *>(what == QLatin1String("print-list") ? QStringLiteral("mnuprintlist")
                                                                      : QStringLiteral("mnuprinttest"))
            ->trigger();
    }
  if (seconds > 0) QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
  return app.exec();
}
