#include "tandril/shell/noticequeue.h"

#include <QTimer>
#include <QWidget>

#include "common/widgets/messagebox.h"

namespace shell {

namespace {
ui::Icon uiIcon(ShellLogic::MessageIcon icon) {
  switch (icon) {
    case ShellLogic::MessageIcon::Error: return ui::Icon::Error;
    case ShellLogic::MessageIcon::Information: return ui::Icon::Information;
    case ShellLogic::MessageIcon::Warning: return ui::Icon::Warning;
    case ShellLogic::MessageIcon::Question: return ui::Icon::Question;
    case ShellLogic::MessageIcon::None: break;
  }
  return ui::Icon::None;
}
}  // namespace

NoticeQueue::NoticeQueue(QWidget *window) : QObject(window), window_(window) {}

void NoticeQueue::show(const QString &text, const QString &title, ShellLogic::MessageIcon icon,
                       std::function<void()> then) {
  notices_.push_back({text, title, icon, std::move(then)});
  ++raised_;
  if (!open_) showNext();
}

void NoticeQueue::resume() {
  if (!open_ && !notices_.empty()) showNext();
}

void NoticeQueue::showNext() {
  // Messages wait for the window they belong to; start-up shows them over it.
  if (!window_->isVisible()) {
    open_ = false;
    return;
  }
  if (notices_.empty()) {
    open_ = false;
    if (closeWhenDone_) QTimer::singleShot(0, window_, &QWidget::close);
    return;
  }
  Notice next = std::move(notices_.front());
  notices_.pop_front();
  open_ = true;
  ui::message(window_, next.text, next.title, uiIcon(next.icon), [this, then = std::move(next.then)] {
    if (then) then();
    showNext();
  });
}

}  // namespace shell
