#include "tandril/history/fsrs.h"

#include <algorithm>
#include <cmath>

namespace fsrs {

namespace {

int gradeValue(Grade g) { return static_cast<int>(g); }
double clampDifficulty(double d) { return std::clamp(d, kMinDifficulty, kMaxDifficulty); }
double clampStability(double s) { return std::max(s, kMinStability); }

}  // namespace

Model::Model(const std::array<double, 21> &weights)
    : w_(weights), decay_(-weights[20]), factor_(std::pow(0.9, 1.0 / decay_) - 1.0) {}

double Model::retrievability(double elapsedDays, double stability) const {
  const double t = std::max(elapsedDays, 0.0);
  return std::pow(1.0 + factor_ * t / clampStability(stability), decay_);
}

int Model::intervalDays(double stability, double requestedRetention) const {
  const double days = clampStability(stability) / factor_ * (std::pow(requestedRetention, 1.0 / decay_) - 1.0);
  return std::clamp(static_cast<int>(std::lround(days)), 1, kMaxIntervalDays);
}

double Model::initialStability(Grade g) const { return clampStability(w_[gradeValue(g) - 1]); }

double Model::rawInitialDifficulty(Grade g) const { return w_[4] - std::exp(w_[5] * (gradeValue(g) - 1)) + 1.0; }

double Model::initialDifficulty(Grade g) const { return clampDifficulty(rawInitialDifficulty(g)); }

double Model::nextDifficulty(double d, Grade g) const {
  const double delta = -w_[6] * (gradeValue(g) - 3);
  const double damped = d + (10.0 - d) * delta / 9.0;
  // Mean reversion towards the unclamped initial difficulty of Easy.
  return clampDifficulty(w_[7] * rawInitialDifficulty(Grade::Easy) + (1.0 - w_[7]) * damped);
}

double Model::recallStability(double d, double s, double r, Grade g) const {
  const double hardPenalty = g == Grade::Hard ? w_[15] : 1.0;
  const double easyBonus = g == Grade::Easy ? w_[16] : 1.0;
  const double gain = std::exp(w_[8]) * (11.0 - d) * std::pow(s, -w_[9]) * (std::exp((1.0 - r) * w_[10]) - 1.0);
  return clampStability(s * (1.0 + gain * hardPenalty * easyBonus));
}

double Model::forgetStability(double d, double s, double r) const {
  const double longTerm = w_[11] * std::pow(d, -w_[12]) * (std::pow(s + 1.0, w_[13]) - 1.0) * std::exp((1.0 - r) * w_[14]);
  const double shortTerm = s / std::exp(w_[17] * w_[18]);
  return clampStability(std::min(longTerm, shortTerm));
}

double Model::shortTermStability(double s, Grade g) const {
  double increase = std::exp(w_[17] * (gradeValue(g) - 3 + w_[18])) * std::pow(s, -w_[19]);
  if (g == Grade::Good || g == Grade::Easy) increase = std::max(increase, 1.0);
  return clampStability(s * increase);
}

Memory Model::review(const std::optional<Memory> &before, Grade g, int elapsedDays) const {
  if (!before) return {initialStability(g), initialDifficulty(g)};
  const Memory &m = *before;
  Memory next;
  next.difficulty = nextDifficulty(m.difficulty, g);
  if (elapsedDays < 1) {
    next.stability = shortTermStability(m.stability, g);
  } else {
    const double r = retrievability(elapsedDays, m.stability);
    next.stability = g == Grade::Again ? forgetStability(m.difficulty, m.stability, r)
                                       : recallStability(m.difficulty, m.stability, r, g);
  }
  return next;
}

}  // namespace fsrs
