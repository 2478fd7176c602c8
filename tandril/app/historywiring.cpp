#include "tandril/app/historywiring.h"

#include <QScreen>

#include "tandril/data/settings.h"
#include "tandril/history/ui/frmstats.h"
#include "tandril/shell/frmmain.h"

history::HistoryOptions HistoryWiring::optionsOf(const DetailValues &detail) {
  return history::HistoryOptions::fromText(detail.RequestedRetention, detail.NewPerDay);
}

HistoryWiring::HistoryWiring(frmmain *main, std::unique_ptr<history::LearningHistory> history)
    : main_(main), history_(std::move(history)) {
  main->setHistory(history_.get());
  connect(main, &frmmain::statisticsWanted, this, &HistoryWiring::openStatistics);
}

HistoryWiring::~HistoryWiring() {
  // The window reads the history; the history then writes what is queued.
  delete stats_.data();
}

frmstats *HistoryWiring::openStatistics() {
  if (stats_) {
    stats_->refresh();
  } else {
    stats_ = new frmstats(history_.get());
    connect(stats_, &frmstats::studyRequested, this, [this](const QList<std::pair<QString, QString>> &entries) {
      if (main_ && main_->studyEntries(entries) && stats_) stats_->close();
    });
    // Over the main window's screen, within it where it fits.
    if (main_ && main_->screen()) {
      const QRect area = main_->screen()->availableGeometry();
      stats_->resize(stats_->size().boundedTo(area.size()));
      stats_->move(area.center() - QPoint(stats_->width() / 2, stats_->height() / 2));
    }
  }
  if (stats_->isMinimized()) stats_->showNormal();
  stats_->show();
  stats_->raise();
  stats_->activateWindow();
  return stats_;
}
