// tandril: the main program of the vocabulary study suite.

#include <QApplication>

#include "common/commandline.h"
#include "common/language.h"

#include "tandril/app/historywiring.h"
#include "tandril/app/internetwiring.h"
#include "tandril/data/settings.h"
#include "tandril/media/desktopmedia.h"
#include "tandril/media/studymedia.h"
#include "tandril/shell/frmabout.h"
#include "tandril/shell/frmmain.h"
#include "tandril/shell/look.h"
#include "tandril/shell/startup.h"
#include "tandril/practice/objective/objectivewindow.h"
#include "tandril/practice/testwindows.h"
#include "tandril/views/cards/cardwindow.h"
#include "tandril/views/clip/frmclip.h"
#include "tandril/views/note/notewindow.h"

int main(int argc, char **argv) {
  // Only a tail that is exactly one option asks: any other arguments, joined
  // by spaces, stay the path of a word book to open.
  const int answered = commandline::answerBeforeWindows(
      argc, argv,
      {QStringLiteral("tandril"), QStringLiteral(SUITE_VERSION),
       QString::fromUtf8(QT_TRANSLATE_NOOP("commandline", "오르반 탄드릴: 단어장을 열어 시험, 플래시 카드, 노트로 공부합니다.")),
       QString::fromUtf8(QT_TRANSLATE_NOOP("commandline", "단어장")),
       QString::fromUtf8(
           QT_TRANSLATE_NOOP("commandline", "열 단어장의 경로나 주소. 공백이 든 경로도 따옴표 없이 쓸 수 있습니다."))},
      commandline::Asking::WholeTail);
  if (answered >= 0) return answered;
  // No shared GL contexts here: the web engine's loader sets them up on
  // first use, so a start without a web page loads no GL driver.
  QApplication app(argc, argv);
  language::install(app, QStringLiteral("tandril"));
  // Only the main window ends the program; a study window closing never does.
  app.setQuitOnLastWindowClosed(false);
  tandril::applyLook(app);

  TandrilStart start(SettingsPaths::documentsFolder(), QCoreApplication::applicationDirPath());
  QObject::connect(&start, &TandrilStart::ended, &app, [](int code) { QCoreApplication::exit(code); });
  frmmain *main = start.begin();
  std::unique_ptr<HistoryWiring> historyWiring;
  if (main) {
    // The windows the main window opens, one factory per kind.
    main->setStudyFactory(StudyKind::Subjective, &makeSubjectiveTest);
    main->setStudyFactory(StudyKind::Objective, &makeObjectiveTest);
    main->setStudyFactory(StudyKind::Synonym, &makeSynonymTest);
    main->setStudyFactory(StudyKind::Question, &makeQuestionTest);
    main->setStudyFactory(StudyKind::Cards, &makeFlashCards);
    main->setStudyFactory(StudyKind::NoteViewer, &makeNoteViewer);
    main->setStudyFactory(StudyKind::ClipNote, &makeClipNote);
    main->setStudyFactory(StudyKind::About, &frmabout::create);

    // Answers are kept across runs; a history that cannot be written tells
    // the learner once and the run goes on without it.
    history::LearningHistory::Setup setup;
    setup.options = HistoryWiring::optionsOf(main->logic()->settings().detail);
    historyWiring = std::make_unique<HistoryWiring>(main, std::make_unique<history::LearningHistory>(std::move(setup)));

    auto *internet = new InternetWiring(main);
    main->setStudyMedia(media::makeStudyMediaFactory(&main->logic()->settings(), internet->http()));
    main->setSpeechCheck([] { return media::makeDesktopSpeechEngine() != nullptr; });

    main->startUp(ShellLogic::commandTail(QCoreApplication::arguments()));
  }
  return app.exec();
}
