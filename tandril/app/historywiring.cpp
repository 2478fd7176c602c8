#include "tandril/app/historywiring.h"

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
  }
  if (stats_->isMinimized()) stats_->showNormal();
  stats_->show();
  stats_->raise();
  stats_->activateWindow();
  return stats_;
}
