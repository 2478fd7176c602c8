#pragma once
// Panel 2, the word book: the words of the open books, their count, and the
// note viewer and clip window buttons.

#include <QWidget>

#include "tandril/shell/logic/shelllogic.h"

class QLabel;
class userbt;

namespace shell {

class WordBookPanel : public QWidget {
  Q_OBJECT
 public:
  explicit WordBookPanel(ShellLogic *logic, QWidget *parent = nullptr);

  void renderWorkspace();
  // The statistics button works while there is a history.
  void renderHistory();

 Q_SIGNALS:
  void noteViewerWanted();
  void clipNoteWanted();
  void statisticsWanted();

 private:
  ShellLogic *logic_;
  QLabel *lbcount_ = nullptr;
  userbt *cmdstats_ = nullptr;
};

}  // namespace shell
