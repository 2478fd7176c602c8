#pragma once
// Helpers of the manager's window tests: a manager over a temporary home,
// and the boxes and dialogs it opens.

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>

#include <memory>

#include "autotests/support/testsupport.h"
#include "autotests/zerel/waitfor.h"
#include "zerel/windows/frmmain.h"
#include "zerel/windows/frmzerel.h"

template <class T>
T *visibleWindow(const QString &name = {}) {
  for (QWidget *w : QApplication::topLevelWidgets())
    if (auto *t = qobject_cast<T *>(w); t && t->isVisible() && (name.isEmpty() || t->objectName() == name)) return t;
  return nullptr;
}

// Waits for a visible box, returns its text and closes it.
inline QString takeMessage() {
  QMessageBox *box = nullptr;
  waitFor([&] { return (box = visibleWindow<QMessageBox>()) != nullptr; }, 2000);
  if (!box) return QStringLiteral("<no message>");
  const QString text = box->text();
  box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->button(QMessageBox::Yes)->click();
  waitFor([&] { return visibleWindow<QMessageBox>() == nullptr; }, 2000);
  return text;
}

inline void answer(bool yes) {
  QMessageBox *box = nullptr;
  waitFor([&] { return (box = visibleWindow<QMessageBox>()) != nullptr; }, 2000);
  ASSERT_NE(box, nullptr);
  box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
}

// Picks a file in the file dialog that is open.
inline void chooseFile(const QString &path) {
  QFileDialog *dialog = nullptr;
  waitFor([&] { return (dialog = visibleWindow<QFileDialog>()) != nullptr; }, 2000);
  ASSERT_NE(dialog, nullptr);
  dialog->selectFile(path);
  static_cast<QDialog *>(dialog)->accept();  // QFileDialog hides accept(); QDialog dispatches to it
}

class ManagerFixture {
 public:
  ManagerFixture()
      : window(std::make_unique<frmmain>(home.path() + QStringLiteral("/.config/zerel/qlpsetting.ini"),
                                         home.documents())) {
    window->show();
    window->start();
    takeMessage();  // a fresh home has no word-book folder yet
  }
  ~ManagerFixture() {
    for (QWidget *w : QApplication::topLevelWidgets())
      if (w->isVisible() && w != window.get() && w->isWindow() && qobject_cast<QDialog *>(w)) w->close();
    window.reset();
  }
  QString status() const { return window->findChild<QLabel *>(QStringLiteral("sbarMessage"))->text(); }
  QString root() const { return window->logic()->noteRoot(); }
  QStringList subWindowTitles() const {
    QStringList titles;
    for (QMdiSubWindow *s : window->mdi()->subWindowList()) titles << s->windowTitle();
    return titles;
  }

  testsupport::FakeHome home;
  std::unique_ptr<frmmain> window;
};
