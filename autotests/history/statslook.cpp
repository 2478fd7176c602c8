// Opens the statistics window over three months of made-up study, to be
// looked at by eye (under Xvfb with a screenshot). Not a test case.
//
//   history_look [--empty | --unwritable] [--seconds N] [--export [file]]
//
// --unwritable puts a folder where the history file goes and shows the
// message the history gives the learner.
// --export opens the export's save dialog, or with a file exports into it
// and shows the message that follows.
//
// TANDRIL_LANG=en shows it in English when tandril_en.qm is found where the
// programs look for it (beside the program or in translations/ there).

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <random>

#include "common/language.h"
#include "common/widgets/messagebox.h"
#include "tandril/history/learninghistory.h"
#include "tandril/history/ui/frmstats.h"

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  language::install(app, QStringLiteral("tandril"));
  const QStringList args = app.arguments();
  const int at = static_cast<int>(args.indexOf(QStringLiteral("--seconds")));
  const int seconds = at > 0 ? args.value(at + 1).toInt() : 30;

  QTemporaryDir dir;
  const QDateTime today(QDate::currentDate(), QTime(20, 0));
  history::LearningHistory::Setup setup;
  setup.path = dir.filePath(QStringLiteral("history.sqlite"));
  setup.clock = [today] { return today; };
  if (args.contains(QStringLiteral("--unwritable"))) QDir().mkpath(setup.path);
  history::LearningHistory history(setup);
  QObject::connect(&history, &history::LearningHistory::trouble, &app, [](const QString &message) {
    ui::message(nullptr, message, QStringLiteral("tandril"), ui::Icon::Warning);
  });

  if (!args.contains(QStringLiteral("--empty"))) {
    const QStringList words = {QStringLiteral("abandon"), QStringLiteral("benevolent"), QStringLiteral("candid"),
                               QStringLiteral("diligent"), QStringLiteral("eloquent"), QStringLiteral("frugal"),
                               QStringLiteral("gregarious"), QStringLiteral("hinder"), QStringLiteral("impeccable"),
                               QStringLiteral("jubilant"), QStringLiteral("keen"), QStringLiteral("lucid")};
    const QStringList meanings = {QStringLiteral("버리다, 포기하다"), QStringLiteral("자비로운"), QStringLiteral("솔직한"),
                                  QStringLiteral("부지런한"), QStringLiteral("웅변을 잘하는"), QStringLiteral("검소한"),
                                  QStringLiteral("사교적인"), QStringLiteral("방해하다"), QStringLiteral("흠잡을 데 없는"),
                                  QStringLiteral("기뻐하는"), QStringLiteral("열심인, 예리한"), QStringLiteral("명쾌한")};
    std::mt19937 random(3);
    for (int day = 89; day >= 0; --day) {
      if (random() % 7 == 0) continue;  // days off
      const int answers = 10 + static_cast<int>(random() % 50);
      for (int n = 0; n < answers; ++n) {
        const int e = static_cast<int>(random() % 200);
        history::Answer a;
        a.word = e < words.size() ? words[e] : QStringLiteral("word%1").arg(e);
        a.meaning = e < meanings.size() ? meanings[e] : QStringLiteral("뜻 %1").arg(e);
        a.book = e % 3 ? QStringLiteral("/home/learner/단어장/토익 필수 단어.ots")
                       : QStringLiteral("http://example.com/books/수능 영단어.ots");
        a.outcome = random() % 100 < static_cast<unsigned>(55 + (89 - day) / 3 - (e < 5 ? 40 : 0))
                        ? history::Outcome::Right
                        : history::Outcome::Wrong;
        a.at = today.addDays(-day).addSecs(-n * 30);
        history.record(a);
      }
    }
    history.flush();
  }

  auto *window = new frmstats(&history);
  window->show();
  const int exportAt = static_cast<int>(args.indexOf(QStringLiteral("--export")));
  if (exportAt > 0) {
    const QString file = args.value(exportAt + 1);
    QTimer::singleShot(500, window, [window, file] {
      if (file.isEmpty() || file.startsWith(u'-'))
        window->findChild<QPushButton *>(QStringLiteral("cmdexport"))->click();
      else
        window->exportTo(file);
    });
  }
  QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
  return app.exec();
}
