// Opens test_object or test_question over long Korean entries with eight
// choices, for looking at the layout by eye (not run by ctest).
//
//   objective_preview [question] [nofeedback] [answer] [showbefore] [finish] [media]
//
// "answer" clicks a wrong choice once the window is up; with "nofeedback"
// the rows then show their sources on a second line. "finish" plays the
// test to its end panel. TANDRIL_LANG=en shows it in English.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

#include "common/language.h"
#include "tandril/data/settings.h"
#include "tandril/data/workspace.h"
#include "tandril/practice/objective/objectivewindow.h"


int main(int argc, char **argv) {
  QApplication app(argc, argv);
  language::install(app, QStringLiteral("tandril"));
  const QStringList args = app.arguments();
  QTemporaryDir docs;
  Settings settings(SettingsPaths::inDocuments(docs.path()));
  QDir().mkpath(settings.paths().folder);
  settings.values.Randomize = true;
  settings.values.FontName = "Arial";
  settings.values.FontSize = 12;
  settings.values.Buttons = 8;
  settings.values.Feedback = !args.contains("nofeedback");
  settings.values.UseMultimedia = args.contains("media");
  settings.values.pronunciation = true;
  settings.detail.SmileSize = "72";
  settings.detail.SmileInterval = "60000";
  settings.detail.ButtonColor = "&H00C0FFFF&";
  Workspace workspace(&settings);
  WordTable &table = workspace.table();
  const bool question = args.contains("question");
  const QStringList longWords = {
      QStringLiteral("어떤 일이나 현상이 일어나게 된 까닭이나 사정을 자세히 밝혀 설명하는 말"),
      QStringLiteral("서로 다른 의견을 가진 사람들이 모여 문제를 풀기 위해 충분히 의논함"),
      QStringLiteral("반짝이다"),
      QStringLiteral("한 나라의 국민으로서 마땅히 지켜야 할 의무와 누려야 할 권리를 함께 이르는 말"),
      QStringLiteral("가까스로"),
      QStringLiteral("여러 가지 재료를 한데 섞어서 새로운 맛을 내는 음식을 만드는 방법과 그 과정 전체"),
      QStringLiteral("이웃"),
      QStringLiteral("자연환경을 보호하고 다음 세대에게 깨끗한 땅과 물을 물려주기 위한 여러 가지 노력"),
      QStringLiteral("초등학교에서 처음으로 배우는 한글 자모의 이름과 그 소리를 바르게 읽는 법"),
  };
  for (int i = 0; i < longWords.size(); ++i) {
    const QString n = QString::number(i + 1);
    if (question)
      table.entries.append({n, QStringLiteral("다음 중 뜻풀이가 가장 알맞은 것을 고르시오. (문제 %1번, 국어 어휘 영역)").arg(n),
                            longWords.mid(i).join('/') + '/' + longWords.mid(0, i).join('/'), docs.path() + "/"});
    else
      table.entries.append({n, longWords[i], QStringLiteral("뜻풀이 %1: 다음 낱말의 뜻으로 알맞은 것을 고르시오").arg(n),
                            docs.path() + "/"});
  }

  StudyContext context;
  context.workspace = &workspace;
  context.settings = &settings;
  context.showMainWindow = [](int) { QCoreApplication::quit(); };
  context.open = [](StudyKind) -> QWidget * { return nullptr; };
  auto *window = static_cast<ObjectiveWindow *>(question ? makeQuestionTest(context) : makeObjectiveTest(context));
  window->move(0, 0);
  window->show();
  if (args.contains("answer")) {
    QTimer::singleShot(300, window, [window] {
      const ObjectRun *run = window->run();
      const int wrong = (run->choices().right + 1) % run->choiceCount();
      window->findChild<QAbstractButton *>(QStringLiteral("cmdanswer%1").arg(wrong))->click();
    });
  }
  if (args.contains("showbefore")) {  // after "answer": the box of the previous question's answer
    QTimer::singleShot(600, window, [window] {
      window->findChild<QAbstractButton *>(QStringLiteral("cmdshowbefore"))->click();
    });
  }
  if (args.contains("finish")) {
    QTimer::singleShot(300, window, [window] {
      while (!window->run()->ended())
        window->findChild<QAbstractButton *>(QStringLiteral("cmdbutton%1").arg(window->run()->choices().right + 1 > 7 ? 0 : 7))->click();
    });
  }
  return app.exec();
}
