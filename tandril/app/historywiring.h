#pragma once
// The learning history of a run and its window, plugged into the main
// window: the history is made in the user's data folder with the tuning of
// the detail file, and the word-book panel's button opens "학습 통계", whose
// list of the hardest entries starts a subjective test.

#include <QObject>
#include <QPointer>

#include <memory>

#include "tandril/history/learninghistory.h"

class frmmain;
class frmstats;
struct DetailValues;

class HistoryWiring : public QObject {
  Q_OBJECT
 public:
  // The history's options as the detail file gives them.
  static history::HistoryOptions optionsOf(const DetailValues &detail);

  // Takes the history and hands it to the main window. Ended before the
  // main window, so that the history writes what is queued as the program
  // ends; the main window forgets it then.
  HistoryWiring(frmmain *main, std::unique_ptr<history::LearningHistory> history);
  ~HistoryWiring() override;

  history::LearningHistory *history() const { return history_.get(); }
  // Opens the statistics window, or brings the open one forward.
  frmstats *openStatistics();

 private:
  QPointer<frmmain> main_;
  std::unique_ptr<history::LearningHistory> history_;
  QPointer<frmstats> stats_;
};
