#pragma once
// The smart converter's window: paste a list, pick the separator, convert in
// place, check by eye, save as a word book.

#include <QWidget>

#include <functional>

#include "kimo/converter.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace kimo {

class frmexample;

class frmmain : public QWidget {
  Q_OBJECT
 public:
  // Asks for the file to save to, starting in folder; chosen(path) only when
  // one was picked.
  using SaveChooser =
      std::function<void(QWidget *parent, const QString &folder, std::function<void(const QString &path)> chosen)>;

  explicit frmmain(QWidget *parent = nullptr);

  // Replaces the save dialog (tests pick the file without one).
  void setSaveChooser(SaveChooser chooser) { chooseSave_ = std::move(chooser); }
  frmexample *exampleWindow() const { return example_; }

 protected:
  void closeEvent(QCloseEvent *event) override;

 private:
  void syncChoices();
  void convert();
  void save();
  void showExample(int k);

  SmartConverter logic_;
  SaveChooser chooseSave_;
  QString lastFolder_;  // where the last save of this window went

  QLabel *Label1_, *Label2_, *Label3_, *Label5_, *Label6_;
  QPlainTextEdit *rtf_;
  QRadioButton *opt_[2];
  QLineEdit *tsep_;
  QGroupBox *Frame2_;
  QCheckBox *Check1_;
  QPushButton *Command1_, *Command2_;
  QPushButton *cmd_[4] = {};
  frmexample *example_;
};

}  // namespace kimo
