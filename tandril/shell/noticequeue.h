#pragma once
// NoticeQueue: the main window's message boxes, one at a time in the order
// the messages arose. A message raised while its window is hidden waits until
// the window shows again.

#include <QObject>
#include <QString>

#include <deque>
#include <functional>

#include "tandril/shell/logic/shelllogic.h"

class QWidget;

namespace shell {

class NoticeQueue : public QObject {
  Q_OBJECT
 public:
  explicit NoticeQueue(QWidget *window);

  // Queues a box; then runs when it is answered.
  void show(const QString &text, const QString &title, ShellLogic::MessageIcon icon,
            std::function<void()> then = {});
  // The window came to the screen: waiting boxes show now.
  void resume();
  // The window closes once the last waiting box is answered.
  void closeWhenDone() { closeWhenDone_ = true; }
  // How many messages were raised so far, to tell whether a step raised one.
  quint64 raised() const { return raised_; }

 private:
  void showNext();

  struct Notice {
    QString text, title;
    ShellLogic::MessageIcon icon;
    std::function<void()> then;
  };
  QWidget *window_;
  std::deque<Notice> notices_;
  bool open_ = false;
  bool closeWhenDone_ = false;
  quint64 raised_ = 0;
};

}  // namespace shell
