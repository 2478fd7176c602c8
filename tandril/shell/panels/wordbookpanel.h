#pragma once
// Panel 2, the word book: the words of the open books, their count, and the
// note viewer and clip window buttons.

#include <QWidget>

#include "tandril/shell/logic/shelllogic.h"

class QLabel;

namespace shell {

class WordBookPanel : public QWidget {
  Q_OBJECT
 public:
  explicit WordBookPanel(ShellLogic *logic, QWidget *parent = nullptr);

  void renderWorkspace();

 Q_SIGNALS:
  void noteViewerWanted();
  void clipNoteWanted();

 private:
  ShellLogic *logic_;
  QLabel *lbcount_ = nullptr;
};

}  // namespace shell
