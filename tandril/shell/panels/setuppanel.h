#pragma once
// Panel 1, the test setup: the opened books, the options of the tests (kept
// in step with the options panel of the settings both ways) and the buttons
// that start a study.

#include <QWidget>

#include <array>
#include <functional>

#include "tandril/host/studyhost.h"
#include "tandril/shell/logic/shelllogic.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class userbt;
class userctl;

namespace shell {

class FileDropList;
class FlistModel;
class NoticeQueue;

class SetupPanel : public QWidget {
  Q_OBJECT
 public:
  SetupPanel(ShellLogic *logic, NoticeQueue *notices, QWidget *parent = nullptr);

  // The study button of an index: subjective 0, objective 1, synonym 2,
  // designated objective 4, flash cards 5.
  static bool studyKindOfButton(int index, StudyKind *kind);

  // Tells whether a speech engine works; asked once, after the panel is
  // built, for the pronunciation option's tooltip.
  void setSpeechCheck(std::function<bool()> available) { speechCheck_ = std::move(available); }

  // The controls from the options panel of the settings.
  void renderOptions();
  // The drop hint, shown while no book is open.
  void renderWorkspace();
  // The review box, and the due counts beside the books while it is on.
  void renderReview();

 Q_SIGNALS:
  // A study button was used (its index, as studyKindOfButton reads it).
  void studyWanted(int index);
  // The detail file is to open in the desktop's application for it.
  void detailFileWanted(const QString &path);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void connectOptions();
  void checkSpeech();
  void openFileDialog();
  void openAddressBox();
  void openDetailFile();

  ShellLogic *logic_;
  NoticeQueue *notices_;
  std::function<bool()> speechCheck_;
  bool speechChecked_ = false;
  FlistModel *flistModel_ = nullptr;
  FileDropList *lvflist_ = nullptr;
  QLabel *picinfo_dragndrop_ = nullptr;
  std::array<QCheckBox *, 6> chkall_{};
  QLineEdit *txttlimit_ = nullptr;
  QComboBox *cbofont_ = nullptr;
  QLineEdit *txtsize_ = nullptr;
  std::array<QCheckBox *, 2> chksubject_{};
  QCheckBox *chkobjective0_ = nullptr;
  QComboBox *cboobjective0_ = nullptr;
  QCheckBox *chkreview_ = nullptr;
};

}  // namespace shell
