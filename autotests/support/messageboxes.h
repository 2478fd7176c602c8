#pragma once
// Reading the suite's message boxes in window tests (header only; the test
// links Qt Widgets).

#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QString>
#include <QWidget>

namespace testsupport {

struct Shown {
  QString text, title;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Reads and closes the message box the window has open; empty title if none.
inline Shown takeMessage(QWidget *window) {
  Shown shown;
  auto *box = window->findChild<QMessageBox *>("suiteMessageBox");
  if (!box) return shown;
  shown = {box->text(), box->windowTitle(), box->icon()};
  box->done(0);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return shown;
}

}  // namespace testsupport
