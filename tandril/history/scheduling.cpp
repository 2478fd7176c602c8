#include "tandril/history/scheduling.h"

#include <algorithm>

namespace history {

HistoryOptions HistoryOptions::fromText(const QString &retention, const QString &newPerDay) {
  HistoryOptions o;
  bool ok = false;
  const double r = retention.trimmed().toDouble(&ok);
  if (ok && r >= kMinRetention && r <= kMaxRetention) o.requestedRetention = r;
  const int n = newPerDay.trimmed().toInt(&ok);
  if (ok && n >= 0 && n <= kMaxNewPerDay) o.newPerDay = n;
  return o;
}

std::optional<fsrs::Grade> gradeOf(Outcome outcome) {
  switch (outcome) {
    case Outcome::Right:
      return fsrs::Grade::Good;
    case Outcome::Wrong:
    case Outcome::GaveUp:
      return fsrs::Grade::Again;
    case Outcome::Passed:
      return fsrs::Grade::Hard;
    case Outcome::Shown:
      break;
  }
  return std::nullopt;
}

void applyAnswer(EntryState &state, Outcome outcome, qint64 day, const fsrs::Model &model,
                 const HistoryOptions &options) {
  const std::optional<fsrs::Grade> grade = gradeOf(outcome);
  if (!grade) return;
  std::optional<fsrs::Memory> before;
  if (state.scheduled()) before = fsrs::Memory{state.stability, state.difficulty};
  // An answer dated before the last review (a clock set back) counts as same-day.
  const int elapsed = state.scheduled() ? static_cast<int>(std::max<qint64>(day - state.lastDay, 0)) : 0;
  const fsrs::Memory after = model.review(before, *grade, elapsed);
  if (!state.scheduled()) state.firstDay = day;
  if (*grade == fsrs::Grade::Again) ++state.lapses;
  state.stability = after.stability;
  state.difficulty = after.difficulty;
  state.lastDay = std::max(day, state.lastDay);
  state.dueDay = state.lastDay + model.intervalDays(after.stability, options.requestedRetention);
  ++state.reps;
}

double retrievabilityOn(const EntryState &state, qint64 day, const fsrs::Model &model) {
  if (!state.scheduled()) return 0;
  return model.retrievability(static_cast<double>(std::max<qint64>(day - state.lastDay, 0)), state.stability);
}

}  // namespace history
