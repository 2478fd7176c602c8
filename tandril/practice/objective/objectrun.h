#pragma once
// The objective test (test_object) and its designated twin (test_question)
// as test runs without a window.
//
// ObjectRun offers the word of each row among N choices drawn from the whole
// table and judges the clicked row. With the feedback option on it moves on
// at once; with it off it stays on the answered question, colours the rows,
// shows each choice's source on a second line and waits for one more click
// or digit. QuestionRun takes the choices from the row's own choice list and
// always gives immediate feedback.

#include <QString>

#include "tandril/practice/objective/choices.h"
#include "tandril/practice/testrun.h"

struct OptionValues;

// The options of the objective tests besides the common ones.
struct ObjectiveOptions {
  int buttons = 4;       // choice count N, 2..8
  bool feedback = true;  // "이전 답 보여주기": advance at once

  static ObjectiveOptions from(const OptionValues &values);
};

class ObjectRun : public TestRun {
  Q_OBJECT
 public:
  enum class RowColor { White, LightBlue, LightRed };

  explicit ObjectRun(TestServices services, QObject *parent = nullptr);

  // Builds the test table and starts the first run.
  virtual void open(WordTable *table, const TestOptions &options, const ObjectiveOptions &objective);

  int choiceCount() const { return choiceCount_; }
  // Whether the test advances at once and shows the feedback mark.
  bool immediateFeedback() const { return feedback_; }
  const objective::Choices &choices() const { return choices_; }
  // Caption of cmdanswer(k), lines ended by CR LF.
  QString caption(int k) const;
  bool rowEnabled(int k) const;
  RowColor rowColor(int k) const;
  bool awaitingContinue() const { return awaiting_; }
  int clickedPosition() const { return clicked_; }

  // A click on cmdanswer(k) or cmdbutton(k): clicked position k, then
  // ConfirmQuestion. Ignored once the test has ended.
  void choose(int k);
  // A key typed on any choice control, as its text. A digit 1..N chooses
  // (or only continues while awaiting); everything else is ignored.
  // Returns whether the key was taken.
  bool typeKey(const QString &text);
  // Judges the choice at the clicked position, or continues after the
  // feedback of the last answer.
  void ConfirmQuestion();

  QString savedQuestion() const { return savedQuestion_; }
  QString savedAnswer() const { return savedAnswer_; }
  // Text of the "정답확인" box of cmdshowbefore.
  QString showBeforeText() const;

  // Whether the end panel offers "오답재시": wrong count at least N.
  bool retestOffered() const { return retestOffered_; }

 protected:
  QString completionMessage() const override;
  // The answer is the clicked row's answer mark.
  bool judge(int p, const QString &mark) override;
  void onStartTest() override;
  void onShowQuestion(int r) override;
  void onEndTest() override;
  QString statusTail() const override;
  int answeredCount() const override { return awaiting_ ? position_ : position_ - 1; }

  // The designated test records its answers under its own mode.
  ObjectRun(history::StudyMode mode, TestServices services, QObject *parent);

  // The choices of row r (1-based).
  virtual objective::Choices buildChoices(int r);
  // The answer cmdshowbefore shows for row r.
  virtual QString answerToShow(int r) const;

 private:
  int choiceCount_ = 4;
  bool feedback_ = true;
  objective::Choices choices_;
  std::vector<RowColor> colors_;
  bool awaiting_ = false;
  int clicked_ = 0;
  bool retestOffered_ = false;
  QString savedQuestion_;
  QString savedAnswer_;
};

class QuestionRun : public ObjectRun {
  Q_OBJECT
 public:
  explicit QuestionRun(TestServices services, QObject *parent = nullptr);

  // The lines of every entry exchanged and immediate feedback, whatever the
  // options say.
  void open(WordTable *table, const TestOptions &options, const ObjectiveOptions &objective) override;

 protected:
  QString completionMessage() const override;
  QString statusTail() const override { return {}; }
  objective::Choices buildChoices(int r) override;
  QString answerToShow(int r) const override;
};
