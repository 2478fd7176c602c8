#pragma once
// The mechanics every test window runs on, without any window.
//
// A run copies the word table into its own test table, walks a position
// through it one question at a time, scores the answers into the row results
// and the word table's entry marks, keeps the counters and the clock, and
// ends with an end message. The window forwards its events (answers, passes,
// clips, timer ticks, end-panel buttons) and renders the texts and states it
// reads back. The run owns no timer: the window's one-second timer calls
// tick() while timerRunning() is true.
//
// TestRunBase holds what all tests share (table, position, clock, end state,
// clip, leaving flag). TestRun adds the question-and-answer frame of the
// subjective and objective tests, with small virtual hooks for what differs
// between them.

#include <QList>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

#include "common/texts.h"
#include "tandril/data/testtable.h"
#include "tandril/data/wordtable.h"
#include "tandril/history/answer.h"

struct OptionValues;

// The option values a test reads, as numbers and flags.
struct TestOptions {
  bool reverse = false;
  bool randomize = false;
  bool useTimeLimit = false;
  int timeLimit = 0;  // seconds
  bool pronunciation = false;
  bool useMultimedia = false;
  bool ignoreSpace = false;
  bool showList = false;
  bool sorting = false;

  static TestOptions from(const OptionValues &values);
};

// What a run needs from outside; every member may be left empty.
struct TestServices {
  RandomSource random;  // defaults to a generator seeded from the time of day
  // SpeakWord: called for every question shown while the pronunciation option is on.
  std::function<void(int position, const QString &meaning)> speakWord;
  // getMultimedia: called for every question shown.
  std::function<void(const TestRow &row)> getMultimedia;
  // Adds an entry to the clip note.
  std::function<void(const QString &word, const QString &meaning)> clipEntry;
  // Told every judged answer and every pass; none keeps no history.
  history::AnswerRecorder *recorder = nullptr;
  // A steady clock in milliseconds, for the time from a question to its
  // answer; defaults to one started with the run.
  std::function<qint64()> steadyMs;
};

// floor(part / whole * 100) in double precision, in that order.
int ratePercent(int part, int whole);

class TestRunBase : public QObject {
  Q_OBJECT
 public:
  TestRunBase(history::StudyMode mode, TestServices services, QObject *parent = nullptr);

  const TestOptions &options() const { return options_; }
  // Row r of the test table, 1-based; r must be within 1..testCount().
  const TestRow &row(int r) const { return rows_[r - 1]; }
  const QList<TestRow> &rows() const { return rows_; }
  int testCount() const { return testCount_; }
  int position() const { return position_; }
  int rightCount() const { return rightCount_; }
  int wrongCount() const { return wrongCount_; }
  int elapsedSeconds() const { return elapsed_; }
  int remainingSeconds() const { return remaining_; }
  bool timerRunning() const { return timerRunning_; }
  bool ended() const { return ended_; }
  QString endMessage() const { return labendmsg_; }
  QString labstatus() const { return labstatus_; }
  // The position and the test count, as "3/20".
  QString labcount() const;
  // Whether a question is on screen: not ended and the position names a row.
  bool asking() const { return !ended_ && position_ >= 1 && position_ <= testCount_; }

  // One second of the clock; ignored while the timer is off.
  virtual void tick() = 0;

  // Clips the row of the question on screen; nothing once the test has ended.
  void clip();

  // Leaving for the note viewer: the main window must not come back on close.
  void leaveForNoteViewer() { leaving_ = true; }
  void clearLeaving() { leaving_ = false; }
  bool leaving() const { return leaving_; }
  // What close does: show the main window unless the learner left for the note viewer.
  bool showsMainWindowOnClose() const { return !leaving_; }

  // The end message when the time limit is passed, in the language in effect.
  static QString timeUpMessage();  // "허용시간을 초과하였습니다."

 Q_SIGNALS:
  // The window starts or stops its one-second timer.
  void timerRunningChanged(bool running);

 protected:
  // Copies the table (word and meaning exchanged when reversed), optionally
  // clearing the entries' marks, and shuffles it when the option asks.
  void openTable(WordTable *table, const TestOptions &options, bool resetMarks);
  void setTimerRunning(bool running);
  void startClock();  // elapsed and remaining to 0, timer on when the option asks
  // Steps one second; true when the time limit has now been passed.
  bool advanceClock();
  // Ends the run with the given message; the timer stops.
  void finish(const QString &message);
  void setMark(const TestRow &row, std::uint8_t mark);
  const RandomSource &random() const { return services_.random; }
  const TestServices &services() const { return services_; }
  // The question on screen has just been shown: its answer time starts.
  void questionShown();
  // Milliseconds since the question on screen was shown.
  int answerMs() const;
  // Tells the recorder the outcome for a row, with the entry's own lines
  // (exchanged back when the test shows them reversed).
  void recordAnswer(const TestRow &row, history::Outcome outcome, int durationMs);

  history::StudyMode mode_;
  TestServices services_;
  qint64 shownAt_ = 0;
  TestOptions options_;
  WordTable *table_ = nullptr;
  QList<TestRow> rows_;
  int testCount_ = 0;
  int position_ = 1;
  int rightCount_ = 0;
  int wrongCount_ = 0;
  int elapsed_ = 0;
  int remaining_ = 0;
  bool timerRunning_ = false;
  bool ended_ = false;
  bool leaving_ = false;
  QString labendmsg_;
  QString labstatus_;
};

class TestRun : public TestRunBase {
  Q_OBJECT
 public:
  enum class AnswerColor { Default, Blue, Red };

  TestRun(history::StudyMode mode, TestServices services, QObject *parent = nullptr);

  // Builds the test table from the word table and starts the first run.
  void open(WordTable *table, const TestOptions &options);

  void randomizeWord();
  void StartTest();
  void ShowQuestion();
  // Scores the answer to the question on screen and moves on; refused once ended.
  void ConfirmQuestion(const QString &answer);
  // Moves the question on screen to the end of the table; refused once ended.
  void PassQuestion();
  void ShowStatus();
  void tick() override;
  void endTest();
  // A fresh run over the rows answered wrong, shuffled.
  void wrongAgain();

  int passCount() const { return passCount_; }
  int retestCount() const { return retestCount_; }
  // Row result r (1-based): 0 not answered, 1 right, 2 wrong.
  int rowResult(int r) const { return results_[static_cast<std::size_t>(r)]; }
  QString labquestion() const { return labquestion_; }
  // The previous question and its verdict; lines end in CR LF.
  QString labanswer() const { return labanswer_; }
  AnswerColor labanswerColor() const { return labanswerColor_; }
  // "메인화면" asks before leaving only after wrong answers.
  bool asksBeforeMainWindow() const { return wrongCount_ > 0; }

 Q_SIGNALS:
  // A verdict was given: the window shows the smiling (right) or frowning mark.
  void verdict(bool right);

 protected:
  // The end message after the last question, e.g. "주관식 테스트가 완료되었습니다.".
  virtual QString completionMessage() const = 0;
  // Judges the answer to row p.
  virtual bool judge(int p, const QString &answer) = 0;
  // After a verdict on row p (the subjective test updates its lists).
  virtual void afterVerdict(int p, bool right, const QString &answer);
  // StartTest, before the first question (lists reloaded, feedback cleared).
  virtual void onStartTest();
  // wrongAgain, before the wrong rows are gathered.
  virtual void onWrongAgain();
  // ShowQuestion, after the question line is set (choices of the objective tests).
  virtual void onShowQuestion(int r);
  // endTest, after the end panel is up (the objective test decides its retest button).
  virtual void onEndTest();
  // Appended to the status line (the objective test's pass count).
  virtual QString statusTail() const;
  // How many questions the rate counts: those before the one on screen (the
  // objective test also counts the answer whose verdict is waiting).
  virtual int answeredCount() const { return position_ - 1; }

  // Counts, feedback line, row result and entry mark of a verdict on row p,
  // recorded with the answer time taken when the answer came (answerMs_).
  void score(int p, bool right);
  void setLabanswer(const QString &text) { labanswer_ = text; }

  std::vector<std::uint8_t> results_;  // index 0 unused
  int passCount_ = 0;
  int retestCount_ = 0;
  int answerMs_ = 0;
  QString labquestion_;
  QString labanswer_;
  AnswerColor labanswerColor_ = AnswerColor::Default;
};
