#include "tandril/practice/testrun.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "tandril/data/settings.h"

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}

QString TestRunBase::timeUpMessage() { return tr("허용시간을 초과하였습니다."); }

TestOptions TestOptions::from(const OptionValues &v) {
  TestOptions o;
  o.reverse = v.Reverse;
  o.randomize = v.Randomize;
  o.useTimeLimit = v.UseTimeLimit;
  o.timeLimit = v.ValueTimeLimit;
  o.pronunciation = v.pronunciation;
  o.useMultimedia = v.UseMultimedia;
  o.ignoreSpace = v.IgnoreSpace;
  o.showList = v.ShowList;
  o.sorting = v.Sorting;
  return o;
}

int ratePercent(int part, int whole) {
  return static_cast<int>(std::floor(static_cast<double>(part) / static_cast<double>(whole) * 100.0));
}

// ---------------------------------------------------------------------------

TestRunBase::TestRunBase(history::StudyMode mode, TestServices services, QObject *parent)
    : QObject(parent), mode_(mode), services_(std::move(services)) {
  if (!services_.random) services_.random = timeSeededRandom();
  if (!services_.steadyMs) {
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    services_.steadyMs = [timer] { return timer->elapsed(); };
  }
}

void TestRunBase::questionShown() { shownAt_ = services_.steadyMs(); }

int TestRunBase::answerMs() const {
  const qint64 ms = services_.steadyMs() - shownAt_;
  return static_cast<int>(std::clamp<qint64>(ms, 0, std::numeric_limits<int>::max()));
}

void TestRunBase::recordAnswer(const TestRow &r, history::Outcome outcome, int durationMs) {
  if (!services_.recorder) return;
  history::Answer a;
  a.word = options_.reverse ? r.meaning : r.word;
  a.meaning = options_.reverse ? r.word : r.meaning;
  if (table_) a.book = table_->bookOf(r.number);
  a.mode = mode_;
  a.outcome = outcome;
  a.durationMs = durationMs;
  services_.recorder->record(a);
}

QString TestRunBase::labcount() const {
  return QString::number(position_) + u'/' + QString::number(testCount_);
}

void TestRunBase::clip() {
  if (!asking() || !services_.clipEntry) return;
  const TestRow &r = row(position_);
  services_.clipEntry(r.word, r.meaning);
}

void TestRunBase::openTable(WordTable *table, const TestOptions &options, bool resetMarks) {
  table_ = table;
  options_ = options;
  leaving_ = false;
  rows_ = table ? makeTestTable(*table, options.reverse) : QList<TestRow>();
  testCount_ = static_cast<int>(rows_.size());
  if (table && resetMarks) {
    const std::size_t last = std::min<std::size_t>(static_cast<std::size_t>(testCount_), table->marks.size() - 1);
    std::fill(table->marks.begin() + 1, table->marks.begin() + 1 + static_cast<std::ptrdiff_t>(last), MarkNone);
  }
  if (options.randomize) ::randomizeWord(rows_, testCount_, services_.random);
}

void TestRunBase::setTimerRunning(bool running) {
  if (timerRunning_ == running) return;
  timerRunning_ = running;
  Q_EMIT timerRunningChanged(running);
}

void TestRunBase::startClock() {
  elapsed_ = 0;
  remaining_ = 0;
  if (options_.useTimeLimit) setTimerRunning(true);
}

bool TestRunBase::advanceClock() {
  remaining_ = options_.timeLimit - elapsed_;
  ++elapsed_;
  return elapsed_ > options_.timeLimit;
}

void TestRunBase::finish(const QString &message) {
  ended_ = true;
  setTimerRunning(false);
  labendmsg_ = message;
}

void TestRunBase::setMark(const TestRow &r, std::uint8_t mark) {
  if (table_) table_->setMark(r.number, mark);
}

// ---------------------------------------------------------------------------

TestRun::TestRun(history::StudyMode mode, TestServices services, QObject *parent)
    : TestRunBase(mode, std::move(services), parent) {}

void TestRun::open(WordTable *table, const TestOptions &options) {
  openTable(table, options, true);
  results_.assign(static_cast<std::size_t>(testCount_) + 1, 0);
  StartTest();
}

void TestRun::randomizeWord() { ::randomizeWord(rows_, testCount_, random()); }

void TestRun::StartTest() {
  ended_ = false;
  labendmsg_.clear();
  rightCount_ = wrongCount_ = passCount_ = 0;
  startClock();
  position_ = 1;
  onStartTest();
  ShowQuestion();
}

void TestRun::ShowQuestion() {
  if (position_ > 1) {
    labanswer_ = tr("이전 문제 : %1").arg(row(position_ - 1).meaning) + kCrLf;
  }
  if (position_ > testCount_) {
    endTest();
    labendmsg_ = completionMessage();
    return;
  }
  const TestRow &r = row(position_);
  questionShown();
  labquestion_ = u'Q' + QString::number(position_) + u' ' + r.meaning;
  onShowQuestion(position_);
  if (options_.pronunciation && services_.speakWord) services_.speakWord(position_, r.meaning);
  if (services_.getMultimedia) services_.getMultimedia(r);
  ShowStatus();
}

void TestRun::ConfirmQuestion(const QString &answer) {
  if (!asking()) return;
  answerMs_ = answerMs();
  ++position_;
  ShowQuestion();
  const int p = position_ - 1;
  const bool right = judge(p, answer);
  score(p, right);
  afterVerdict(p, right, answer);
  ShowStatus();
}

void TestRun::score(int p, bool right) {
  const TestRow &r = row(p);
  if (right) {
    ++rightCount_;
    labanswerColor_ = AnswerColor::Blue;
    labanswer_ += tr("정답(맞았음) : %1").arg(r.word);
  } else {
    ++wrongCount_;
    labanswerColor_ = AnswerColor::Red;
    labanswer_ += tr("정답(틀렸음) : %1").arg(r.word);
  }
  results_[static_cast<std::size_t>(p)] = right ? MarkRight : MarkWrong;
  setMark(r, right ? MarkRight : MarkWrong);
  recordAnswer(r, right ? history::Outcome::Right : history::Outcome::Wrong, answerMs_);
  Q_EMIT verdict(right);
}

void TestRun::PassQuestion() {
  if (!asking()) return;
  recordAnswer(row(position_), history::Outcome::Passed, answerMs());
  rows_.move(position_ - 1, testCount_ - 1);
  ++passCount_;
  ShowQuestion();
}

void TestRun::ShowStatus() {
  const int answered = answeredCount();
  const QString rate = answered <= 0 ? QStringLiteral("0") : QString::number(ratePercent(rightCount_, answered));
  //: The status line of a test: right and wrong answers, the rate in per cent, the seconds left.
  labstatus_ = tr("정답 : %1개   틀린답 : %2개   정답률 : %3%   남은시간 : %4초   ")
                   .arg(QString::number(rightCount_), QString::number(wrongCount_), rate, QString::number(remaining_)) +
               statusTail();
}

void TestRun::tick() {
  if (!timerRunning_) return;
  const bool over = advanceClock();
  ShowStatus();
  if (over) {
    endTest();
    labendmsg_ = timeUpMessage();
  }
}

void TestRun::endTest() {
  ended_ = true;
  setTimerRunning(false);
  onEndTest();
}

void TestRun::wrongAgain() {
  retestCount_ = 0;
  onWrongAgain();
  QList<TestRow> again;
  for (int r = 1; r <= testCount_; ++r) {
    if (results_[static_cast<std::size_t>(r)] != MarkWrong) continue;
    ++retestCount_;
    again.append(rows_[r - 1]);
    results_[static_cast<std::size_t>(retestCount_)] = MarkWrong;
  }
  for (int i = 0; i < retestCount_; ++i) rows_[i] = again[i];
  testCount_ = retestCount_;
  randomizeWord();
  StartTest();
}

void TestRun::afterVerdict(int, bool, const QString &) {}
void TestRun::onStartTest() {}
void TestRun::onWrongAgain() {}
void TestRun::onShowQuestion(int) {}
void TestRun::onEndTest() {}
QString TestRun::statusTail() const { return {}; }
