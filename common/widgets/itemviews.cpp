#include "common/widgets/itemviews.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QKeyEvent>

namespace ui {
namespace {

// Lives as long as its view.
class EnterActivates : public QObject {
 public:
  EnterActivates(QAbstractItemView *view, std::function<void(const QModelIndex &)> act)
      : QObject(view), view_(view), act_(std::move(act)) {
    view->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched == view_ && event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent *>(event)->key();
      if ((key == Qt::Key_Return || key == Qt::Key_Enter) && view_->currentIndex().isValid()) {
        act_(view_->currentIndex());
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QAbstractItemView *view_;
  std::function<void(const QModelIndex &)> act_;
};

}  // namespace

void onActivate(QAbstractItemView *view, std::function<void(const QModelIndex &)> act) {
  QObject::connect(view, &QAbstractItemView::doubleClicked, view, act);
  new EnterActivates(view, std::move(act));
}

}  // namespace ui
