#pragma once
// Finding and answering the program's message boxes and dialogs in window tests.

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace shelltest {

// Runs what the answers and closes left queued, including deferred deletes.
inline void settle() {
  for (int round = 0; round < 2; ++round) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

template <typename T>
QList<T *> shown(const char *name) {
  QList<T *> found;
  for (QWidget *w : QApplication::topLevelWidgets())
    if (auto *t = qobject_cast<T *>(w); t && t->isVisible() && t->objectName() == QLatin1String(name)) found << t;
  return found;
}

inline QList<QMessageBox *> boxes() { return shown<QMessageBox>("suiteMessageBox"); }

// The texts of the boxes shown now.
inline QStringList boxTexts() {
  QStringList texts;
  for (QMessageBox *b : boxes()) texts << b->text();
  return texts;
}

// Answers the one box shown with the given button; false when not exactly one is shown.
inline bool answer(QMessageBox::StandardButton button = QMessageBox::Ok) {
  const QList<QMessageBox *> open = boxes();
  if (open.size() != 1 || !open[0]->button(button)) return false;
  open[0]->button(button)->click();
  settle();
  return true;
}

// Answers every box in turn and returns their texts.
inline QStringList answerAll() {
  QStringList texts;
  for (int guard = 0; guard < 20 && !boxes().isEmpty(); ++guard) {
    QMessageBox *b = boxes().first();
    texts << b->text();
    QAbstractButton *ok = b->button(QMessageBox::Ok) ? static_cast<QAbstractButton *>(b->button(QMessageBox::Ok))
                                                     : b->buttons().value(0);
    if (!ok) break;
    ok->click();
    settle();
  }
  return texts;
}

inline QFileDialog *fileDialog() {
  const QList<QFileDialog *> open = shown<QFileDialog>("suiteFileDialog");
  return open.size() == 1 ? open[0] : nullptr;
}

}  // namespace shelltest
