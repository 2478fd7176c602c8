#include "tandril/history/answer.h"

namespace history {

Clock systemClock() {
  return [] { return QDateTime::currentDateTime(); };
}

QString outcomeText(Outcome outcome) {
  switch (outcome) {
    case Outcome::Right:
      return QStringLiteral("정답");
    case Outcome::Wrong:
      return QStringLiteral("오답");
    case Outcome::Passed:
      return QStringLiteral("건너뜀");
    case Outcome::GaveUp:
      return QStringLiteral("포기");
    case Outcome::Shown:
      return QStringLiteral("카드 봄");
  }
  return QString();
}

QString modeText(StudyMode mode) {
  switch (mode) {
    case StudyMode::Subjective:
      return QStringLiteral("주관식");
    case StudyMode::Objective:
      return QStringLiteral("객관식");
    case StudyMode::Synonym:
      return QStringLiteral("동의어");
    case StudyMode::Question:
      return QStringLiteral("지정객관식");
    case StudyMode::Cards:
      return QStringLiteral("플래시카드");
  }
  return QString();
}

}  // namespace history
