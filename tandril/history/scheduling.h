#pragma once
// Per-entry schedule: how answers of our four tests become FSRS reviews, and
// when an entry is due again.
//
// Outcomes map to grades as follows. A right answer is Good: the learner
// recalled the meaning without help, which is what Good means in FSRS. A
// wrong answer and a synonym question given up are Again: the memory failed.
// A passed question is Hard: the learner saw it and chose to wait, a recall
// that did not come at once, and the run brings the question back. A flash
// card shown is recorded but grades nothing: seeing a card is not a test of
// recall. Every answer on the day of the entry's last review, such as a
// right answer in the retest of wrong answers, is a short-term review.

#include <QHash>
#include <QString>

#include <optional>

#include "tandril/history/answer.h"
#include "tandril/history/fsrs.h"

namespace history {

// Values the learner may tune in the detail file.
struct HistoryOptions {
  static constexpr double kMinRetention = 0.7;
  static constexpr double kMaxRetention = 0.99;
  static constexpr int kMaxNewPerDay = 10000;

  double requestedRetention = 0.9;
  int newPerDay = 20;  // entries without history that the review adds each day

  // The detail file's texts; one that is missing, not a number or out of
  // range (retention 0.7..0.99, new entries 0..10000 a day) keeps its default.
  static HistoryOptions fromText(const QString &retention, const QString &newPerDay);
};

struct EntryState {
  QString word, meaning;  // the text as last seen
  double stability = 0;   // 0 until the first graded review
  double difficulty = 0;
  qint64 firstDay = 0;  // day of the first graded review
  qint64 lastDay = 0;   // day of the last graded review
  qint64 dueDay = 0;
  int reps = 0;    // graded reviews
  int lapses = 0;  // reviews graded Again: wrong answers and give-ups

  bool scheduled() const { return reps > 0; }
};

// Key -> state of every entry with history.
using EntryStates = QHash<QString, EntryState>;

// The grade of an outcome; none for a card shown.
std::optional<fsrs::Grade> gradeOf(Outcome outcome);

// Applies one answer given on the given day to the entry's state.
void applyAnswer(EntryState &state, Outcome outcome, qint64 day, const fsrs::Model &model,
                 const HistoryOptions &options);

// The chance of recall of a scheduled entry on the given day.
double retrievabilityOn(const EntryState &state, qint64 day, const fsrs::Model &model);

}  // namespace history
