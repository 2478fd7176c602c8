#pragma once
// Panel 0, the start: the note folder and the recent books on the left,
// the companion programs and the program's own buttons on the right.

#include <QUrl>
#include <QWidget>

#include <array>

#include "tandril/shell/logic/shelllogic.h"

class QLabel;
class QTreeView;
class userbt;

namespace shell {

class RowListModel;

class StartPanel : public QWidget {
  Q_OBJECT
 public:
  explicit StartPanel(ShellLogic *logic, QWidget *parent = nullptr);

  // The folder view or the recent list in front, and the note folder shown.
  void render();
  // A button shows only while its page is known.
  void setOnlinePages(const QUrl &update, const QUrl &home);

 Q_SIGNALS:
  void aboutWanted();
  void pageWanted(const QUrl &page);

 private:
  void makeModels();
  void changeFolder();
  void askClearRecent();

  ShellLogic *logic_;
  RowListModel *dirModel_ = nullptr;
  RowListModel *fileModel_ = nullptr;
  RowListModel *recentModel_ = nullptr;
  std::array<userbt *, 3> btmaintab_{};
  QWidget *views_ = nullptr;
  QTreeView *lvdir_ = nullptr;
  QTreeView *lvfile_ = nullptr;
  QLabel *labnoteroot_ = nullptr;
  QTreeView *lvrecent_ = nullptr;
  userbt *cmdupdate_ = nullptr;
  userbt *cmdhome_ = nullptr;
  QUrl updatePage_, homePage_;
};

}  // namespace shell
