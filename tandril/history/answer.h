#pragma once
// What the study windows tell the learning history: one record per judged
// answer and per flash card shown, and the interface they hand it to.

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <functional>

namespace history {

// Stored as numbers; never renumber.
enum class Outcome : std::uint8_t { Right = 1, Wrong = 2, Passed = 3, GaveUp = 4, Shown = 5 };
enum class StudyMode : std::uint8_t { Subjective = 1, Objective = 2, Synonym = 3, Question = 4, Cards = 5 };

struct Answer {
  // The entry as the word book has it (first and second line), never
  // exchanged by the reverse option: the entry's identity is its text.
  QString word;
  QString meaning;
  QString book;  // the word book's source, a path or an address
  StudyMode mode = StudyMode::Subjective;
  Outcome outcome = Outcome::Right;
  QDateTime at;        // when the answer was given; the recorder's clock when invalid
  int durationMs = 0;  // from the question shown to the answer
};

// Given to the study runs. record() returns at once and never fails: a
// history that cannot be written tells the learner by itself, once.
class AnswerRecorder {
 public:
  virtual ~AnswerRecorder() = default;
  virtual void record(const Answer &answer) = 0;
};

// The time of day; tests and a faked date pass their own.
using Clock = std::function<QDateTime()>;
Clock systemClock();

// The learner's day of a moment: the local calendar date as a Julian day number.
inline qint64 dayOf(const QDateTime &when) { return when.toLocalTime().date().toJulianDay(); }

// The export's texts of a mode and an outcome: Korean in either language,
// like the rest of the file.
QString outcomeText(Outcome outcome);
QString modeText(StudyMode mode);

}  // namespace history
