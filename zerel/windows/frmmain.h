#pragma once
// The manager's main window: a multiple-document frame with the wizard
// buttons on the left, the folder browser on the right, the word-book folder
// on top and the status bar below. A thin view over ManagerLogic.

#include <QMainWindow>

#include "zerel/logic/manager.h"

class FolderListModel;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;
class QStatusBar;
class QTimer;
class QTreeView;
class frmzerel;

class frmmain : public QMainWindow {
  Q_OBJECT
 public:
  frmmain(const QString &settingsFile, const QString &documents, QWidget *parent = nullptr);

  zerel::ManagerLogic *logic() { return &logic_; }
  QMdiArea *mdi() const { return mdi_; }

  // Reads the settings, fills the browser and opens the start window.
  void start();

  // Opens a wizard of the given kind as a child window; an edit takes the path.
  frmzerel *openWizard(zerel::WizardKind kind, const QString &editPath = {});

  // Where the wizards look for tandril; this program's folder by default.
  void setProgramFolder(const QString &folder) { programFolder_ = folder; }

  void setStatus(const QString &text);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  QMdiSubWindow *addChild(QWidget *child);
  void render();
  void updatePanels();

  zerel::ManagerLogic logic_;
  QString programFolder_;

  QMdiArea *mdi_ = nullptr;
  QLabel *labnoteroot = nullptr, *labpath = nullptr;
  QPushButton *Command1 = nullptr, *Command4 = nullptr;
  QTreeView *lvdir = nullptr, *lvfile = nullptr;
  FolderListModel *dirModel_ = nullptr, *fileModel_ = nullptr;
  QStatusBar *sbar = nullptr;
  // The status bar's panels, left to right.
  enum StatusPanel { CapsPanel, NumPanel, InsertPanel, DatePanel, TimePanel, MessagePanel, PanelCount };
  QLabel *panels_[PanelCount] = {};
  QTimer *clock_ = nullptr;
};
