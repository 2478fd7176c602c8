#include "tandril/history/ui/frmstats.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "common/pluginlibrary.h"
#include "common/texts.h"
#include "common/widgets/messagebox.h"
#include "tandril/history/charts/chartentry.h"
#include "tandril/history/learninghistory.h"

QString frmstats::title() { return tr("학습 통계"); }

namespace {

// Noon of the day at an offset from today, so no time zone shift moves a
// point to the neighbouring day.
qreal dayMs(qint64 today, qreal offset) {
  const QDate date = QDate::fromJulianDay(today + static_cast<qint64>(offset));
  return static_cast<qreal>(QDateTime(date, QTime(12, 0)).toMSecsSinceEpoch());
}

// A chart from the chart plugin, or in its place a line saying there is none.
QWidget *makeChartView(const QString &name, const QString &title, history::ChartControls **controls) {
  static PluginLibrary plugin(PluginLibrary::fileNameOf(QLatin1String(history::kChartPluginName)),
                              PluginLibrary::searchPath());
  QWidget *view = plugin.make<history::ChartControls, history::ChartViewFactory>(history::kChartEntry, nullptr, title);
  *controls = view ? qobject_cast<history::ChartControls *>(view) : nullptr;
  if (!*controls) {
    qWarning("tandril: no chart plugin, the statistics are shown without charts (%s)",
             qPrintable(plugin.errorString()));
    auto *none =
        new QLabel(title + u'\n' + QCoreApplication::translate("frmstats", "(그래프를 그리는 모듈을 찾지 못했습니다)"));
    none->setAlignment(Qt::AlignCenter);
    view = none;
  }
  view->setObjectName(name);
  view->setMinimumHeight(240);
  return view;
}

QTreeWidget *makeList(const QString &name, const QStringList &headers) {
  auto *list = new QTreeWidget;
  list->setObjectName(name);
  list->setHeaderLabels(headers);
  list->setRootIsDecorated(false);
  list->setUniformRowHeights(true);
  list->setSelectionMode(QAbstractItemView::NoSelection);
  list->header()->setStretchLastSection(false);
  list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  return list;
}

// A list row whose cells after the first textColumns are numbers, set right.
QTreeWidgetItem *row(const QStringList &cells, int textColumns) {
  auto *item = new QTreeWidgetItem(cells);
  for (int c = textColumns; c < cells.size(); ++c) item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
  return item;
}

}  // namespace

frmstats::frmstats(history::LearningHistory *history, QWidget *parent) : QWidget(parent), history_(history) {
  setObjectName(QStringLiteral("frmstats"));
  setWindowTitle(title());
  setAttribute(Qt::WA_DeleteOnClose);
  resize(1000, 800);

  labsummary_ = new QLabel(tr("학습 기록을 읽는 중입니다..."));
  labsummary_->setObjectName(QStringLiteral("labsummary"));
  labsummary_->setWordWrap(true);

  chtrecent_ = makeChartView(QStringLiteral("chtrecent"), tr("최근 90일 동안 푼 문제와 정답률"), &recent_);
  chtforecast_ = makeChartView(QStringLiteral("chtforecast"), tr("앞으로 30일 동안 복습할 단어"), &forecast_);

  lvhard_ = makeList(QStringLiteral("lvhard"), {tr("단어"), tr("뜻"), tr("틀린 횟수"), tr("기억할 확률")});
  cmdhardtest_ = new QPushButton(tr("이 단어들로 주관식 테스트"));
  cmdhardtest_->setObjectName(QStringLiteral("cmdhardtest"));
  cmdhardtest_->setEnabled(false);
  auto *hardBox = new QGroupBox(tr("가장 어려운 단어 20개"));
  auto *hardLayout = new QVBoxLayout(hardBox);
  hardLayout->addWidget(lvhard_);
  hardLayout->addWidget(cmdhardtest_, 0, Qt::AlignRight);

  lvbooks_ = makeList(QStringLiteral("lvbooks"), {tr("단어장"), tr("푼 문제"), tr("정답률"), tr("카드 본 횟수")});
  auto *booksBox = new QGroupBox(tr("단어장별 합계"));
  auto *booksLayout = new QVBoxLayout(booksBox);
  booksLayout->addWidget(lvbooks_);

  cmdexport_ = new QPushButton(tr("내보내기"));
  cmdexport_->setObjectName(QStringLiteral("cmdexport"));
  cmdexport_->setToolTip(tr("모든 학습 기록을 CSV 파일로 저장합니다"));
  cmdclose_ = new QPushButton(tr("닫기"));
  cmdclose_->setObjectName(QStringLiteral("cmdclose"));
  auto *buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdexport_);
  buttons->addWidget(cmdclose_);

  auto *grid = new QGridLayout(this);
  grid->addWidget(labsummary_, 0, 0, 1, 2);
  grid->addWidget(chtrecent_, 1, 0, 1, 2);
  grid->addWidget(chtforecast_, 2, 0);
  grid->addWidget(hardBox, 2, 1);
  grid->addWidget(booksBox, 3, 0, 1, 2);
  grid->addLayout(buttons, 4, 0, 1, 2);
  grid->setRowStretch(1, 3);
  grid->setRowStretch(2, 3);
  grid->setRowStretch(3, 2);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);

  connect(cmdclose_, &QPushButton::clicked, this, &QWidget::close);
  connect(cmdexport_, &QPushButton::clicked, this, &frmstats::chooseExportFile);
  connect(cmdhardtest_, &QPushButton::clicked, this, [this] {
    if (view_ && !view_->data().hardest.isEmpty()) emit studyRequested(view_->hardestPairs());
  });
  refresh();
}

void frmstats::refresh() {
  if (history_) history_->fetchStatistics(this, [this](const history::StatisticsData &data) { showStatistics(data); });
}

void frmstats::showStatistics(const history::StatisticsData &data) {
  view_.emplace(data);
  labsummary_->setText(view_->summary());
  fillRecent();
  fillForecast();
  fillLists();
  emit statisticsShown();
}

void frmstats::fillRecent() {
  if (!recent_) return;
  const qint64 today = view_->data().today;
  history::RecentFigures figures;
  for (const QPointF &p : view_->answersPerDay()) figures.answers.append({dayMs(today, p.x()), p.y()});
  for (const QPointF &p : view_->accuracyPerDay()) figures.accuracy.append({dayMs(today, p.x()), p.y()});
  figures.fromMs = static_cast<qint64>(dayMs(today, -(history::kRecentDays - 1)));
  figures.toMs = static_cast<qint64>(dayMs(today, 0));
  figures.highestCount = view_->maxAnswersPerDay();
  recent_->showRecent(figures);
}

void frmstats::fillForecast() {
  if (!forecast_) return;
  history::ForecastFigures figures;
  for (const QPointF &p : view_->forecastPerDay()) figures.perDay.append(p.y());
  while (figures.perDay.size() < history::kForecastDays) figures.perDay.append(0);
  // Thirty dates do not fit under the bars; a date a week is enough.
  figures.labels.append({tr("오늘"), 0});
  for (int offset = 7; offset < history::kForecastDays; offset += 7) figures.labels.append({view_->dayLabel(offset), offset});
  figures.highestCount = view_->maxForecast();
  forecast_->showForecast(figures);
}

void frmstats::fillLists() {
  lvhard_->clear();
  for (const history::HardEntry &h : view_->data().hardest)
    lvhard_->addTopLevelItem(row({h.word, h.meaning, QString::number(h.lapses),
                                  QStringLiteral("%1%").arg(static_cast<int>(h.retrievability * 100))},
                                 2));
  cmdhardtest_->setEnabled(!view_->data().hardest.isEmpty());

  lvbooks_->clear();
  for (const history::BookTotal &b : view_->data().books)
    lvbooks_->addTopLevelItem(row({QDir::toNativeSeparators(b.book), QString::number(b.answers),
                                   b.answers > 0 ? QStringLiteral("%1%").arg(history::StatisticsView::percent(b.right, b.answers))
                                                 : QStringLiteral("-"),
                                   QString::number(b.shown)},
                                  1));
}

void frmstats::chooseExportFile() {
  const QString proposed = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                           QStringLiteral("/학습 기록 %1.csv").arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
  ui::chooseSaveFile(this, tr("학습 기록 내보내기"), tr("CSV 파일 (*.csv)|*.csv"),
                     [this](const QString &file) { exportTo(file); }, proposed);
}

void frmstats::exportTo(const QString &file) {
  if (!history_) return;
  cmdexport_->setEnabled(false);
  history_->exportCsv(file, this, [this, file](bool ok, const QString &error) {
    cmdexport_->setEnabled(true);
    if (ok) {
      ui::message(this, tr("학습 기록을 내보냈습니다.\n%1").arg(QDir::toNativeSeparators(file)),
                  tr("완료"), ui::Icon::Information);
    } else {
      ui::message(this, tr("내보내기에 실패하였습니다.\n%1\n(%2)").arg(QDir::toNativeSeparators(file), error),
                  titles::error(), ui::Icon::Error);
    }
    emit exported(ok);
  });
}
