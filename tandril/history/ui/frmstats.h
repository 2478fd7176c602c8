#pragma once
// The statistics window "학습 통계": answers and accuracy of the last 90
// days, the review forecast of the next 30, the hardest entries and the
// totals per word book, with the export of the whole history as CSV.
//
// The window asks the history for its figures when it opens and draws them
// when they come; all counting is done by the history and StatisticsView.

#include <QList>
#include <QWidget>

#include <optional>
#include <utility>

#include "tandril/history/statistics.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace history {
class ChartControls;
class LearningHistory;
}

class frmstats : public QWidget {
  Q_OBJECT
 public:
  explicit frmstats(history::LearningHistory *history, QWidget *parent = nullptr);

  // Draws the figures; called when the history answers.
  void showStatistics(const history::StatisticsData &data);
  // The figures on screen, once they have come.
  const history::StatisticsView *view() const { return view_ ? &*view_ : nullptr; }
  // Asks the history for fresh figures.
  void refresh();
  // Starts the export into a file (the window's button asks for the name first).
  void exportTo(const QString &file);

  static QString title();  // "학습 통계"

 Q_SIGNALS:
  // The learner asked for a subjective test on these entries (word, meaning).
  void studyRequested(const QList<std::pair<QString, QString>> &entries);
  // The figures have been put into the charts and lists.
  void statisticsShown();
  // An export has ended; the window has told the learner.
  void exported(bool ok);

 private:
  void buildCharts();
  void fillRecent();
  void fillForecast();
  void fillLists();
  void chooseExportFile();

  history::LearningHistory *history_;
  std::optional<history::StatisticsView> view_;
  QLabel *labsummary_ = nullptr;
  // Charts from the chart plugin (controls null when there is none).
  QWidget *chtrecent_ = nullptr;
  QWidget *chtforecast_ = nullptr;
  history::ChartControls *recent_ = nullptr;
  history::ChartControls *forecast_ = nullptr;
  QTreeWidget *lvhard_ = nullptr;
  QTreeWidget *lvbooks_ = nullptr;
  QPushButton *cmdhardtest_ = nullptr;
  QPushButton *cmdexport_ = nullptr;
  QPushButton *cmdclose_ = nullptr;
};
