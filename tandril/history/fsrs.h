#pragma once
// The memory model of the Free Spaced Repetition Scheduler, version 6.
//
// An entry's memory is two numbers: stability S (the days after which the
// chance of recall has fallen to 90 %) and difficulty D (1 to 10). Every
// graded review moves both; the chance of recall t days after the last
// review is the forgetting curve R(t, S), and the next review is set for the
// day on which R reaches the requested retention.
//
// The formulas and the 21 default weights are those FSRS-6 publishes
// (open-spaced-repetition, "The Algorithm", FSRS-6). Time is counted in whole
// days: a review on the day of the one before is a short-term (same-day)
// review, which FSRS-6 treats with its own formula.

#include <array>
#include <optional>

namespace fsrs {

// The four grades of FSRS, numbered as FSRS numbers them.
enum class Grade { Again = 1, Hard = 2, Good = 3, Easy = 4 };

// FSRS-6 default parameters w0..w20.
inline constexpr std::array<double, 21> kDefaultWeights = {
    0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001,  1.8722, 0.1666, 0.796,
    1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542,
};

inline constexpr double kMinStability = 0.001;
inline constexpr double kMinDifficulty = 1.0;
inline constexpr double kMaxDifficulty = 10.0;
inline constexpr int kMaxIntervalDays = 36500;

struct Memory {
  double stability = 0;
  double difficulty = 0;
};

class Model {
 public:
  explicit Model(const std::array<double, 21> &weights = kDefaultWeights);

  // R(t, S) = (1 + F * t / S) ^ -w20, with F chosen so that R(S, S) = 0.9.
  double retrievability(double elapsedDays, double stability) const;
  // Days until R falls to the requested retention, rounded, 1..36500.
  int intervalDays(double stability, double requestedRetention) const;

  // The memory after a review graded g, elapsedDays after the previous one
  // (none for the first review of an entry).
  Memory review(const std::optional<Memory> &before, Grade g, int elapsedDays) const;

  // The single steps, exposed for tests and for reasoning about a schedule.
  double initialStability(Grade g) const;
  double initialDifficulty(Grade g) const;  // clamped to 1..10
  double nextDifficulty(double d, Grade g) const;
  double recallStability(double d, double s, double r, Grade g) const;
  double forgetStability(double d, double s, double r) const;
  double shortTermStability(double s, Grade g) const;

  const std::array<double, 21> &weights() const { return w_; }

 private:
  double rawInitialDifficulty(Grade g) const;

  std::array<double, 21> w_;
  double decay_;   // -w20
  double factor_;  // 0.9 ^ (1 / decay) - 1
};

}  // namespace fsrs
