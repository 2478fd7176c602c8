// Shows one item of a multimedia word book in the media pane so it can be
// looked at under Xvfb: mediapane_demo <folder> <word> [seconds].
#include <QApplication>
#include <QTimer>
#include <QVBoxLayout>
#include <QLabel>

#include "tandril/data/settings.h"
#include "tandril/media/studymedia.h"

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  if (argc < 3) return 2;
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const QString word = QString::fromLocal8Bit(argv[2]);
  Settings settings(SettingsPaths::inDocuments(folder));
  settings.values.UseMultimedia = true;
  auto session = media::makeStudyMediaFactory(&settings, nullptr)(nullptr);

  QWidget window;
  window.setWindowTitle(QStringLiteral("미디어 창 - ") + word);
  auto *layout = new QVBoxLayout(&window);
  layout->addWidget(new QLabel(QStringLiteral("단어: ") + word));
  layout->addWidget(session->pane(), 1);
  window.resize(640, 480);
  window.show();
  session->getMultimedia(word, folder.endsWith(u'/') ? folder : folder + u'/');
  QTimer::singleShot((argc > 3 ? atoi(argv[3]) : 8) * 1000, &app, &QApplication::quit);
  return app.exec();
}
