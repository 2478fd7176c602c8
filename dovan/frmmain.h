#pragma once
// The add-and-divide wizard's window: merge word books on the left, divide
// one on the right.

#include <QWidget>

#include <functional>

#include "dovan/wizard.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableView;

namespace dovan {

class frmmain : public QWidget {
  Q_OBJECT
 public:
  // Shows a file dialog starting in folder; done(path) afterwards, with an
  // empty path when it was cancelled.
  using FileChooser = std::function<void(QWidget *parent, const QString &title, const QString &filter,
                                         const QString &folder, std::function<void(const QString &path)> done)>;

  explicit frmmain(QWidget *parent = nullptr);

  // Replace the open and save dialogs (tests answer them directly).
  void setFileChoosers(FileChooser open, FileChooser save);
  const AddDivideWizard &logic() const { return logic_; }

 private:
  void add();
  void removeSource();
  void browseOutput();
  void combine();
  void browseDivision();
  void removeRows();
  void saveRows();
  void refreshSources();
  RowMarks selectedRows() const;
  // The folder a dialog starts in; remember() keeps the folder of a chosen path.
  QString startFolder() const;
  void remember(const QString &path);
  void showError(const QString &what);

  AddDivideWizard logic_;
  FileChooser chooseOpen_, chooseSave_;
  QString lastFolder_;

  QGroupBox *Frame1_, *Frame2_;
  QListWidget *lst_;
  QLabel *Label1_, *Label2_;
  QLineEdit *txtPath_, *txtdPath_;
  QPushButton *cmdAdd_, *cmdRemove_, *cmdBrowse_, *cmdcombine_;
  QPushButton *cmdDbrowse_, *cmdDelLst_, *cmdSaveAs_;
  QTableView *lv_;
};

}  // namespace dovan
