#include "tandril/practice/objective/objectrun.h"

#include "tandril/data/settings.h"

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}

ObjectiveOptions ObjectiveOptions::from(const OptionValues &values) {
  ObjectiveOptions o;
  o.buttons = objective::choiceCount(values.Buttons);
  o.feedback = values.Feedback;
  return o;
}

// ---------------------------------------------------------------------------

ObjectRun::ObjectRun(TestServices services, QObject *parent)
    : ObjectRun(history::StudyMode::Objective, std::move(services), parent) {}

ObjectRun::ObjectRun(history::StudyMode mode, TestServices services, QObject *parent)
    : TestRun(mode, std::move(services), parent) {}

void ObjectRun::open(WordTable *table, const TestOptions &options, const ObjectiveOptions &objective) {
  choiceCount_ = objective::choiceCount(objective.buttons);
  feedback_ = objective.feedback;
  colors_.assign(static_cast<std::size_t>(choiceCount_), RowColor::White);
  TestRun::open(table, options);
}

QString ObjectRun::completionMessage() const { return tr("객관식 테스트가 완료되었습니다."); }

QString ObjectRun::caption(int k) const {
  if (k < 0 || k >= choices_.rows.size()) return {};
  const objective::ChoiceRow &row = choices_.rows[k];
  if (!row.enabled || feedback_) return row.text;
  // Without immediate feedback every caption keeps a second line for the
  // source the answer shows.
  QString text = row.text + kCrLf;
  if (awaiting_) text += u'(' + row.source + u')';
  return text;
}

bool ObjectRun::rowEnabled(int k) const { return k >= 0 && k < choices_.rows.size() && choices_.rows[k].enabled; }

ObjectRun::RowColor ObjectRun::rowColor(int k) const {
  return k >= 0 && static_cast<std::size_t>(k) < colors_.size() ? colors_[static_cast<std::size_t>(k)]
                                                                 : RowColor::White;
}

void ObjectRun::choose(int k) {
  if (!asking() || k < 0 || k >= choiceCount_) return;
  clicked_ = k;
  ConfirmQuestion();
}

bool ObjectRun::typeKey(const QString &text) {
  if (text.size() != 1 || text[0] < u'1' || text[0] > u'9') return false;
  const int d = text[0].unicode() - u'0';
  if (d > choiceCount_ || !asking()) return false;
  choose(d - 1);
  return true;
}

void ObjectRun::ConfirmQuestion() {
  if (!asking()) return;
  if (awaiting_) {
    awaiting_ = false;
    ++position_;
    ShowQuestion();
    return;
  }
  const int n = position_;
  answerMs_ = answerMs();
  savedQuestion_ = labquestion_;
  savedAnswer_ = answerToShow(n);
  const bool right = judge(n, choices_.rows.value(clicked_).mark);
  colors_[static_cast<std::size_t>(clicked_)] = right ? RowColor::LightBlue : RowColor::LightRed;
  colors_[static_cast<std::size_t>(choices_.right)] = RowColor::LightBlue;
  score(n, right);
  if (feedback_) {
    ++position_;
    ShowQuestion();
    return;
  }
  // The answer just given counts in the rate while its feedback is shown
  // (answeredCount), on every tick as well, so the status never claims more
  // than 100 per cent.
  awaiting_ = true;
  ShowStatus();
}

bool ObjectRun::judge(int p, const QString &) {
  // Only the right row carries a mark, so the clicked position decides.
  return objective::isRight(choices_, clicked_, row(p).word);
}

void ObjectRun::onStartTest() {
  awaiting_ = false;
  retestOffered_ = false;
  setLabanswer(QString());
}

void ObjectRun::onShowQuestion(int r) {
  choices_ = buildChoices(r);
  colors_.assign(static_cast<std::size_t>(choiceCount_), RowColor::White);
}

void ObjectRun::onEndTest() { retestOffered_ = wrongCount_ >= choiceCount_; }

//: How many questions were skipped, at the end of the status line.
QString ObjectRun::statusTail() const { return tr("%1번 건너뜀").arg(passCount_); }

objective::Choices ObjectRun::buildChoices(int r) {
  return objective::buildObjectiveChoices(rows_, testCount_, r - 1, choiceCount_, random());
}

QString ObjectRun::answerToShow(int r) const { return trimSpaces(row(r).word); }

QString ObjectRun::showBeforeText() const {
  return tr("이전문제 : ") + kCrLf + savedQuestion_ + kCrLf + kCrLf + tr("정답 : ") + kCrLf + savedAnswer_;
}

// ---------------------------------------------------------------------------

QString QuestionRun::completionMessage() const { return tr("지정객관식 테스트가 완료되었습니다."); }

QuestionRun::QuestionRun(TestServices services, QObject *parent)
    : ObjectRun(history::StudyMode::Question, std::move(services), parent) {}

void QuestionRun::open(WordTable *table, const TestOptions &options, const ObjectiveOptions &objective) {
  TestOptions exchanged = options;
  exchanged.reverse = true;
  ObjectiveOptions immediate = objective;
  immediate.feedback = true;
  ObjectRun::open(table, exchanged, immediate);
}

objective::Choices QuestionRun::buildChoices(int r) {
  return objective::buildDesignatedChoices(row(r).word, choiceCount(), random());
}

QString QuestionRun::answerToShow(int r) const { return objective::choiceParts(row(r).word).value(0); }
