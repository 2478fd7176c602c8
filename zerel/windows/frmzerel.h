#pragma once
// The creation wizard window: a thin view over WizardLogic.

#include <QWidget>

#include "zerel/logic/wizard.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;

class frmzerel : public QWidget {
  Q_OBJECT
 public:
  frmzerel(zerel::WizardKind kind, int number, const QString &editPath = {}, QWidget *parent = nullptr);

  zerel::WizardLogic *logic() { return &logic_; }
  // Called once the window is shown: the guide message or the book's content.
  void start();

 signals:
  void status(const QString &text);

 protected:
  void resizeEvent(QResizeEvent *event) override;
  void showEvent(QShowEvent *event) override;

 private:
  int selectedRow() const;
  void chooseSavePath(const QString &folder, const QString &title, const QString &filter);
  void render();
  void fillFields();
  void resizeColumns();
  void fitButtons();
  void word_Enter();
  void meaning_Enter();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();
  void Command6_Click();
  void Command7_Click();

  zerel::WizardLogic logic_;

  QLabel *labtitle = nullptr;
  QTableView *lv = nullptr;
  QWidget *Picture1 = nullptr, *Picture2 = nullptr, *Picture3 = nullptr;
  QLabel *Label2 = nullptr, *Label3 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr;
  QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text4 = nullptr, *Text5 = nullptr, *Text6 = nullptr;
  QCheckBox *Check1 = nullptr;
  QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr,
              *Command5 = nullptr, *Command6 = nullptr, *Command7 = nullptr, *cmdprint = nullptr,
              *cmdexport = nullptr;
  QProgressBar *pbar = nullptr;
};
