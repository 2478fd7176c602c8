// The chart plugin: the only code of the suite that links Qt Charts.

#include <QAreaSeries>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <type_traits>

#include "tandril/history/charts/chartentry.h"

namespace {

// A y axis of counts from 0, with a little room above the highest value.
QValueAxis *countAxis(int highest) {
  auto *axis = new QValueAxis;
  axis->setRange(0, std::max(5, highest + highest / 10 + 1));
  axis->setLabelFormat(QStringLiteral("%d"));
  axis->applyNiceNumbers();
  return axis;
}

class ChartView : public QChartView, public history::ChartControls {
  Q_OBJECT
  Q_INTERFACES(history::ChartControls)

 public:
  ChartView(QWidget *parent, const QString &title) : QChartView(new QChart, parent) {
    chart()->setTitle(title);
    chart()->legend()->setAlignment(Qt::AlignBottom);
    chart()->setAnimationOptions(QChart::NoAnimation);
    setRenderHint(QPainter::Antialiasing);
  }

  void showRecent(const history::RecentFigures &figures) override {
    clear();
    // The area does not own the line it fills under; the line is its child,
    // so both go when the chart's series are removed.
    auto *area = new QAreaSeries;
    auto *answers = new QLineSeries(area);
    answers->append(figures.answers);
    area->setUpperSeries(answers);
    area->setName(tr("푼 문제 수"));
    area->setColor(QColor(0x4a, 0x90, 0xd9, 0xa0));
    area->setBorderColor(QColor(0x2f, 0x6f, 0xb5));
    auto *accuracy = new QLineSeries;
    accuracy->setName(tr("정답률(%)"));
    accuracy->setColor(QColor(0xe0, 0x7b, 0x39));
    accuracy->setPointsVisible(true);
    accuracy->append(figures.accuracy);
    chart()->addSeries(area);
    chart()->addSeries(accuracy);

    auto *x = new QDateTimeAxis;
    x->setFormat(QStringLiteral("M/d"));
    x->setTickCount(10);
    x->setRange(QDateTime::fromMSecsSinceEpoch(figures.fromMs), QDateTime::fromMSecsSinceEpoch(figures.toMs));
    chart()->addAxis(x, Qt::AlignBottom);
    QValueAxis *count = countAxis(figures.highestCount);
    chart()->addAxis(count, Qt::AlignLeft);
    auto *percent = new QValueAxis;
    percent->setRange(0, 100);
    percent->setLabelFormat(QStringLiteral("%d%%"));
    chart()->addAxis(percent, Qt::AlignRight);
    area->attachAxis(x);
    area->attachAxis(count);
    accuracy->attachAxis(x);
    accuracy->attachAxis(percent);
  }

  void showForecast(const history::ForecastFigures &figures) override {
    clear();
    auto *set = new QBarSet(tr("복습할 단어 수"));
    set->setColor(QColor(0x5c, 0xb8, 0x5c));
    set->append(figures.perDay);
    auto *bars = new QBarSeries;
    bars->append(set);
    bars->setBarWidth(0.8);
    chart()->addSeries(bars);
    auto *x = new QCategoryAxis;
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    x->setRange(-0.5, static_cast<qreal>(figures.perDay.size()) - 0.5);
    for (const auto &[text, day] : figures.labels) x->append(text, day);
    x->setGridLineVisible(false);
    chart()->addAxis(x, Qt::AlignBottom);
    QValueAxis *y = countAxis(figures.highestCount);
    chart()->addAxis(y, Qt::AlignLeft);
    bars->attachAxis(x);
    bars->attachAxis(y);
    chart()->legend()->setVisible(false);
  }

  int seriesCount() const override { return static_cast<int>(chart()->series().size()); }

 private:
  void clear() {
    chart()->removeAllSeries();
    for (QAbstractAxis *axis : chart()->axes()) {
      chart()->removeAxis(axis);
      delete axis;
    }
  }
};

}  // namespace

extern "C" Q_DECL_EXPORT QWidget *tandril_create_chart_view(QWidget *parent, const QString &title) {
  return new ChartView(parent, title);
}

// The loader calls through this type; a changed signature fails here.
static_assert(std::is_same_v<decltype(&tandril_create_chart_view), history::ChartViewFactory>);

#include "chartplugin.moc"
