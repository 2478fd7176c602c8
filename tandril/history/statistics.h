#pragma once
// What the statistics window shows, as plain data computed from the history,
// and the series its charts draw.

#include <QList>
#include <QPointF>
#include <QString>

#include "tandril/history/scheduling.h"

namespace history {

struct DayTotal {
  qint64 day = 0;
  int answers = 0;  // judged answers (cards shown are not answers)
  int right = 0;
  int shown = 0;  // flash cards shown
};

struct BookTotal {
  QString book;
  qint64 answers = 0;
  qint64 right = 0;
  qint64 shown = 0;
};

struct HardEntry {
  QString word, meaning;
  int lapses = 0;
  int reps = 0;
  double retrievability = 0;  // today
};

struct StatisticsData {
  qint64 today = 0;
  QList<DayTotal> days;    // days with answers in the last kRecentDays, oldest first
  QList<int> forecast;     // forecast[i]: entries due on today + i; overdue ones count today
  QList<HardEntry> hardest;
  QList<BookTotal> books;  // by answers, most first
  int entries = 0;         // entries with a schedule
};

inline constexpr int kRecentDays = 90;
inline constexpr int kForecastDays = 30;
inline constexpr int kHardestCount = 20;

// Forecast and hardest entries from the schedules; the day and book totals
// come from the store.
QList<int> dueForecast(const EntryStates &states, qint64 today, int days = kForecastDays);
// Most lapses first, then the lowest chance of recall today; entries never
// forgotten are not hard.
QList<HardEntry> hardestEntries(const EntryStates &states, qint64 today, const fsrs::Model &model,
                                int count = kHardestCount);

// The window's series: x is the day counted from today (-89..0, 0..29).
class StatisticsView {
 public:
  explicit StatisticsView(StatisticsData data);

  const StatisticsData &data() const { return data_; }
  // One point a day of the last 90, zero where nothing was answered.
  QList<QPointF> answersPerDay() const;
  // Accuracy in percent on the days with answers.
  QList<QPointF> accuracyPerDay() const;
  QList<QPointF> forecastPerDay() const;
  int maxAnswersPerDay() const;
  int maxForecast() const;
  // "3월 5일" style label of the day at an offset from today.
  QString dayLabel(int offset) const;
  // A line under the title: answers in all, accuracy, entries studied.
  QString summary() const;
  // Word and meaning of the hardest entries, for a test on them.
  QList<std::pair<QString, QString>> hardestPairs() const;

  static int percent(qint64 part, qint64 whole);

 private:
  StatisticsData data_;
};

}  // namespace history
