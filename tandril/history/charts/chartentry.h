#pragma once
// What the chart plugin shows of itself: one exported function that makes a
// chart view, the typed controls the view offers and the plain figures it
// draws. Only the plugin links Qt Charts, so a start of tandril loads it only
// when the statistics window is first opened.

#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>

#include <utility>

class QWidget;

namespace history {

// Answers per day as an area and accuracy in percent as a line; x is in
// milliseconds since the epoch.
struct RecentFigures {
  QList<QPointF> answers;
  QList<QPointF> accuracy;
  qint64 fromMs = 0, toMs = 0;
  int highestCount = 0;
};

// Entries due on each of the next days, with a label under some of them.
struct ForecastFigures {
  QList<qreal> perDay;
  QList<std::pair<QString, int>> labels;  // text and day index
  int highestCount = 0;
};

class ChartControls {
 public:
  virtual ~ChartControls() = default;
  // Each replaces what the view shows.
  virtual void showRecent(const RecentFigures &figures) = 0;
  virtual void showForecast(const ForecastFigures &figures) = 0;
  // How many series the chart holds now.
  virtual int seriesCount() const = 0;
};

// Makes a chart view with a title, as a child of parent.
using ChartViewFactory = QWidget *(*)(QWidget *parent, const QString &title);

inline constexpr char kChartEntry[] = "tandril_create_chart_view";
inline constexpr char kChartPluginName[] = "tandril_charts";

}  // namespace history

#define TANDRIL_CHART_CONTROLS_IID "org.tandril.history.ChartControls/1"
Q_DECLARE_INTERFACE(history::ChartControls, TANDRIL_CHART_CONTROLS_IID)
