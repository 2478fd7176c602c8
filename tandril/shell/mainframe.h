#pragma once
// MainFrame: the chrome of the main window. The rounded outline, the title
// bar with its minimise and close labels, the left menu, the header strip
// with the panel's name, the notice (a ticker when it is too long) and the
// web page's navigation buttons, and the stack the six panels sit in.

#include <QObject>
#include <QString>

#include <array>

#include "tandril/shell/logic/shelllogic.h"

class QKeyEvent;
class QLabel;
class QPainter;
class QStackedWidget;
class QTimer;
class QWidget;
class userbt;

namespace shell {

class ClickLabel;
class MenuPicture;

class MainFrame : public QObject {
  Q_OBJECT
 public:
  static constexpr int kWidth = 851;     // 12765 twips
  static constexpr int kHeight = 551;    // 8270 twips
  static constexpr int kMenuWidth = 152;  // the panels' left edge, 2280 twips

  // Builds the chrome onto window, which must be kWidth by kHeight.
  MainFrame(ShellLogic *logic, QWidget *window);

  // The container of a panel, in the stack whether filled or not.
  QWidget *panel(int index) const { return pictab_[index]; }
  // The panel in front, its name, the menu picture and the navigation buttons
  // as the logic has them; the panel must be filled already.
  void render();
  // The notice as it stands; setAnnouncement also runs it as a ticker when
  // it is wider than its label.
  void setAnnouncementText(const QString &text);
  void setAnnouncement(const QString &text);
  // The background, title bar, header strip and border.
  void paint(QPainter &p) const;

 Q_SIGNALS:
  // wbnavi(index) was clicked: back, forward, stop, refresh.
  void webNavigation(int index);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void buildTitleBar();
  void buildMenu();
  void buildHeader();
  void buildPanels();
  bool moveAlongMenu(QObject *watched, QKeyEvent *key);

  ShellLogic *logic_;
  QWidget *window_;
  QLabel *lablabel_ = nullptr;
  QLabel *labannouncement_ = nullptr;
  QTimer *marquee_ = nullptr;  // scrolls a notice too long for its label
  QString announcement_;
  qsizetype marqueeOffset_ = 0;
  MenuPicture *picmenu_ = nullptr;
  std::array<ClickLabel *, ShellLogic::kMenuCount> labbutton_{};
  QStackedWidget *panels_ = nullptr;
  std::array<QWidget *, ShellLogic::kPanelCount> pictab_{};
  std::array<userbt *, 4> wbnavi_{};
};

}  // namespace shell
