// The floor for start-up figures: a bare Qt window of the main window's size
// with one Korean label, measured by startup_compare.py beside tandril.
#include <QApplication>
#include <QLabel>

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  QLabel label(QStringLiteral("오르반 탄드릴 시작"));
  label.setWindowTitle(QStringLiteral("Qt 6 창 (탄드릴 비교용)"));
  label.resize(851, 551);
  label.show();
  return app.exec();
}
