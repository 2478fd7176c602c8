// Records one answer every 20 ms into the history file given as the argument
// and prints "recorded N" after each record() has returned, until killed.
#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

#include "tandril/history/learninghistory.h"

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  if (argc < 2) return 2;
  history::LearningHistory::Setup setup;
  setup.path = QString::fromLocal8Bit(argv[1]);
  history::LearningHistory history(setup);
  int n = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    ++n;
    history::Answer a;
    a.word = QStringLiteral("word%1").arg(n);
    a.meaning = QStringLiteral("뜻");
    a.book = QStringLiteral("/books/a.ots");
    a.outcome = n % 3 ? history::Outcome::Right : history::Outcome::Wrong;
    history.record(a);
    std::printf("recorded %d\n", n);
    std::fflush(stdout);
  });
  timer.start(20);
  return app.exec();
}
