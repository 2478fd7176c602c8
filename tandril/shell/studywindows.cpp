#include "tandril/shell/studywindows.h"

#include <QScreen>

#include "tandril/shell/shellwidgets.h"

namespace shell {

StudyWindows::StudyWindows(QWidget *mainWindow, ShellLogic *logic, int keepClear,
                           std::function<void(int panel)> showMain)
    : QObject(mainWindow), main_(mainWindow), logic_(logic), keepClear_(keepClear), showMain_(std::move(showMain)) {}

void StudyWindows::setFactory(StudyKind kind, StudyFactory factory) {
  factories_[static_cast<size_t>(kind)] = std::move(factory);
}

bool StudyWindows::hidesMainWindow(StudyKind kind) {
  switch (kind) {
    case StudyKind::Subjective:
    case StudyKind::Objective:
    case StudyKind::Synonym:
    case StudyKind::Question:
    case StudyKind::Cards:
    case StudyKind::NoteViewer: return true;
    case StudyKind::ClipNote:
    case StudyKind::About: break;
  }
  return false;
}

StudyContext StudyWindows::context(StudyKind kind) {
  StudyContext ctx;
  ctx.workspace = &logic_->workspace();
  ctx.settings = &logic_->settings();
  ctx.recorder = logic_->recorder();
  // Only the tests and the flash cards study the narrowed table.
  if (kind != StudyKind::NoteViewer && hidesMainWindow(kind)) ctx.table = logic_->studyTable();
  QPointer<StudyWindows> self(this);
  ctx.showMainWindow = [self](int panel) {
    if (self) self->showMain_(panel);
  };
  ctx.open = [self](StudyKind kind) -> QWidget * { return self ? self->open(kind) : nullptr; };
  ctx.media = media_;
  return ctx;
}

QWidget *StudyWindows::open(StudyKind kind) {
  const auto k = static_cast<size_t>(kind);
  if (QWidget *open = windows_[k]) {
    if (open->isMinimized()) open->showNormal();
    bringForward(open);
    return open;
  }
  // The note viewer shows the marks a review test has just given.
  if (kind == StudyKind::NoteViewer) logic_->returnReviewMarks();
  if (!factories_[k]) return nullptr;
  QWidget *window = factories_[k](context(kind));
  if (!window) return nullptr;
  window->setAttribute(Qt::WA_DeleteOnClose);
  windows_[k] = window;
  if (hidesMainWindow(kind)) {
    connect(window, &QObject::destroyed, this, [this, k] {
      windows_[k] = nullptr;
      logic_->returnReviewMarks();
      closed();
    });
  } else if (main_->isVisible()) {
    // Beside the main window where the screen allows, never over its menu.
    const QRect screen = main_->screen() ? main_->screen()->availableGeometry() : QRect();
    window->move(placeBeside(main_->frameGeometry(), window->size(), screen, keepClear_));
  }
  bringForward(window);
  return window;
}

void StudyWindows::bringForward(QWidget *window) {
  window->show();
  window->raise();
  // A window that shows without activating (the clip window, opened by a
  // clip from a test) leaves the keyboard where the learner types.
  if (!window->testAttribute(Qt::WA_ShowWithoutActivating)) window->activateWindow();
}

void StudyWindows::closed() {
  // A study window that closed without giving the main window back must not
  // leave the program without any window.
  if (ending_ || main_->isVisible()) return;
  for (size_t k = 0; k < windows_.size(); ++k)
    if (windows_[k] && hidesMainWindow(static_cast<StudyKind>(k))) return;
  showMain_(-1);
}

void StudyWindows::closeAll() {
  for (QPointer<QWidget> &w : windows_)
    if (w) w->close();
}

}  // namespace shell
