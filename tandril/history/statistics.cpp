#include "tandril/history/statistics.h"

#include <QCoreApplication>
#include <QDate>

#include <algorithm>

namespace history {

QList<int> dueForecast(const EntryStates &states, qint64 today, int days) {
  QList<int> counts(days, 0);
  for (const EntryState &s : states) {
    if (!s.scheduled()) continue;
    const qint64 offset = std::max<qint64>(s.dueDay - today, 0);
    if (offset < days) ++counts[offset];
  }
  return counts;
}

QList<HardEntry> hardestEntries(const EntryStates &states, qint64 today, const fsrs::Model &model, int count) {
  QList<HardEntry> all;
  for (const EntryState &s : states) {
    if (!s.scheduled() || s.lapses == 0) continue;
    all.append({s.word, s.meaning, s.lapses, s.reps, retrievabilityOn(s, today, model)});
  }
  const auto harder = [](const HardEntry &a, const HardEntry &b) {
    if (a.lapses != b.lapses) return a.lapses > b.lapses;
    if (a.retrievability != b.retrievability) return a.retrievability < b.retrievability;
    return a.word < b.word;
  };
  const qsizetype n = std::min<qsizetype>(count, all.size());
  std::partial_sort(all.begin(), all.begin() + n, all.end(), harder);
  all.resize(n);
  return all;
}

StatisticsView::StatisticsView(StatisticsData data) : data_(std::move(data)) {}

int StatisticsView::percent(qint64 part, qint64 whole) {
  return whole > 0 ? static_cast<int>(part * 100 / whole) : 0;
}

QList<QPointF> StatisticsView::answersPerDay() const {
  QList<QPointF> points;
  points.reserve(kRecentDays);
  for (int offset = -(kRecentDays - 1); offset <= 0; ++offset) points.append(QPointF(offset, 0));
  for (const DayTotal &d : data_.days) {
    const qint64 offset = d.day - data_.today;
    if (offset > -kRecentDays && offset <= 0) points[offset + kRecentDays - 1].setY(d.answers);
  }
  return points;
}

QList<QPointF> StatisticsView::accuracyPerDay() const {
  QList<QPointF> points;
  for (const DayTotal &d : data_.days) {
    const qint64 offset = d.day - data_.today;
    if (d.answers > 0 && offset > -kRecentDays && offset <= 0)
      points.append(QPointF(static_cast<double>(offset), d.right * 100.0 / d.answers));
  }
  return points;
}

QList<QPointF> StatisticsView::forecastPerDay() const {
  QList<QPointF> points;
  for (qsizetype i = 0; i < data_.forecast.size(); ++i) points.append(QPointF(static_cast<double>(i), data_.forecast[i]));
  return points;
}

int StatisticsView::maxAnswersPerDay() const {
  int m = 0;
  for (const DayTotal &d : data_.days) m = std::max(m, d.answers);
  return m;
}

int StatisticsView::maxForecast() const {
  int m = 0;
  for (int n : data_.forecast) m = std::max(m, n);
  return m;
}

QString StatisticsView::dayLabel(int offset) const {
  const QDate date = QDate::fromJulianDay(data_.today + offset);
  return QCoreApplication::translate("StatisticsView", "%1월 %2일").arg(date.month()).arg(date.day());
}

QString StatisticsView::summary() const {
  qint64 answers = 0, right = 0;
  for (const BookTotal &b : data_.books) {
    answers += b.answers;
    right += b.right;
  }
  if (answers == 0) return QCoreApplication::translate("StatisticsView", "아직 학습 기록이 없습니다.");
  return QCoreApplication::translate("StatisticsView",
                                     "지금까지 %1문제를 풀었고 정답률은 %2%입니다. 기록이 있는 단어는 %3개입니다.")
      .arg(answers)
      .arg(percent(right, answers))
      .arg(data_.entries);
}

QList<std::pair<QString, QString>> StatisticsView::hardestPairs() const {
  QList<std::pair<QString, QString>> pairs;
  for (const HardEntry &h : data_.hardest) pairs.append({h.word, h.meaning});
  return pairs;
}

}  // namespace history
