// FSRS-6 against values worked by hand from the published formulas and the
// default weights, and our outcomes on top of it.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "tandril/history/fsrs.h"
#include "tandril/history/scheduling.h"

using fsrs::Grade;

namespace {

struct Step {
  Grade grade;
  int elapsedDays;  // since the step before; ignored for the first
};

struct Worked {
  const char *name;
  std::vector<Step> steps;
  double stability, difficulty;
  int intervalDays;  // at retention 0.9
};

// Each row was worked out by hand: S0 = w[G-1]; D0 = w4 - e^(w5 (G-1)) + 1;
// R = (1 + F t / S)^-w20 with F = 0.9^(-1/w20) - 1; the recall, forget and
// same-day stability formulas; difficulty with linear damping and mean
// reversion towards the unclamped D0(Easy) = -4.7716.
const Worked kWorked[] = {
    {"first Again", {{Grade::Again, 0}}, 0.212, 6.4133, 1},
    {"first Hard", {{Grade::Hard, 0}}, 1.2931, 5.112170705601055, 1},
    {"first Good", {{Grade::Good, 0}}, 2.3065, 2.118103970459015, 2},
    {"first Easy clamps D to 1", {{Grade::Easy, 0}}, 8.2956, 1.0, 8},
    // R(2, 2.3065) = 0.909493
    {"Good, Good two days on", {{Grade::Good, 0}, {Grade::Good, 2}}, 10.964332335820703, 2.1112142357853942, 11},
    {"Good, Hard two days on", {{Grade::Good, 0}, {Grade::Hard, 2}}, 7.513320366762571, 4.752858488532556, 8},
    {"Good, Easy two days on", {{Grade::Good, 0}, {Grade::Easy, 2}}, 18.521754181758595, 1.0, 19},
    {"Good, Again two days on", {{Grade::Good, 0}, {Grade::Again, 2}}, 0.6075801062519337, 7.394502741279718, 1},
    // Same day: S e^(w17 (G - 3 + w18)) S^-w19, at least S for Good.
    {"Good, Good same day keeps S", {{Grade::Good, 0}, {Grade::Good, 0}}, 2.3065, 2.1112142357853942, 2},
    {"Again, Good same day", {{Grade::Again, 0}, {Grade::Good, 0}}, 0.24668918777567272, 6.402115069296838, 1},
    {"Again, Again same day", {{Grade::Again, 0}, {Grade::Again, 0}}, 0.08335671711031603, 8.806304468856837, 1},
    {"three Goods on schedule", {{Grade::Good, 0}, {Grade::Good, 2}, {Grade::Good, 11}}, 46.28021728755687,
     2.1043313908464474, 46},
};

}  // namespace

TEST(Fsrs, HandWorkedReviews) {
  const fsrs::Model model;
  for (const Worked &w : kWorked) {
    SCOPED_TRACE(w.name);
    std::optional<fsrs::Memory> memory;
    for (const Step &s : w.steps) memory = model.review(memory, s.grade, s.elapsedDays);
    EXPECT_NEAR(memory->stability, w.stability, 1e-9);
    EXPECT_NEAR(memory->difficulty, w.difficulty, 1e-9);
    EXPECT_EQ(model.intervalDays(memory->stability, 0.9), w.intervalDays);
  }
}

TEST(Fsrs, ForgettingCurveAndInterval) {
  const fsrs::Model model;
  // Stability is the day recall falls to 90 %.
  EXPECT_NEAR(model.retrievability(10, 10), 0.9, 1e-12);
  EXPECT_DOUBLE_EQ(model.retrievability(0, 5), 1.0);
  EXPECT_NEAR(model.retrievability(3, 10), 0.9610242690473834, 1e-12);
  EXPECT_EQ(model.intervalDays(10, 0.9), 10);
  EXPECT_EQ(model.intervalDays(10, 0.8), 33);  // 33.16 days
  EXPECT_EQ(model.intervalDays(10, 0.95), 4);  // 4.03 days
  EXPECT_EQ(model.intervalDays(0.001, 0.9), 1);
  EXPECT_EQ(model.intervalDays(1e9, 0.9), fsrs::kMaxIntervalDays);
}

TEST(Schedule, OutcomesBecomeGrades) {
  EXPECT_EQ(history::gradeOf(history::Outcome::Right), Grade::Good);
  EXPECT_EQ(history::gradeOf(history::Outcome::Wrong), Grade::Again);
  EXPECT_EQ(history::gradeOf(history::Outcome::GaveUp), Grade::Again);
  EXPECT_EQ(history::gradeOf(history::Outcome::Passed), Grade::Hard);
  EXPECT_FALSE(history::gradeOf(history::Outcome::Shown).has_value());
}

TEST(Schedule, RetestOfWrongAnswersIsShortTerm) {
  const fsrs::Model model;
  const history::HistoryOptions options;
  history::EntryState s;
  const qint64 day = 2460000;
  history::applyAnswer(s, history::Outcome::Wrong, day, model, options);
  history::applyAnswer(s, history::Outcome::Shown, day, model, options);  // a card shown changes nothing
  history::applyAnswer(s, history::Outcome::Right, day, model, options);
  EXPECT_NEAR(s.stability, 0.24668918777567272, 1e-12);
  EXPECT_EQ(s.reps, 2);
  EXPECT_EQ(s.lapses, 1);
  EXPECT_EQ(s.firstDay, day);
  EXPECT_EQ(s.lastDay, day);
  EXPECT_EQ(s.dueDay, day + 1);

  // Three days on, a right answer is a long-term recall.
  history::applyAnswer(s, history::Outcome::Right, day + 3, model, options);
  const double r = model.retrievability(3, 0.24668918777567272);
  EXPECT_NEAR(s.stability, model.recallStability(6.402115069296838, 0.24668918777567272, r, Grade::Good), 1e-12);
  EXPECT_EQ(s.lastDay, day + 3);

  // A clock set back never moves the last review backwards.
  history::applyAnswer(s, history::Outcome::Wrong, day, model, options);
  EXPECT_EQ(s.lastDay, day + 3);
  EXPECT_EQ(s.lapses, 2);
}

TEST(Schedule, RequestedRetentionSetsTheDueDay) {
  const fsrs::Model model;
  history::HistoryOptions options;
  options.requestedRetention = 0.8;
  history::EntryState s;
  history::applyAnswer(s, history::Outcome::Right, 100, model, options);
  EXPECT_EQ(s.dueDay, 100 + model.intervalDays(2.3065, 0.8));
  EXPECT_GT(s.dueDay, 102);
}
