#include "tandril/practice/synonymrun.h"

namespace {
const QString kCrLf = QStringLiteral("\r\n");

// One circle per character (a surrogate pair is one character), a space for a space.
QString circles(const QString &synonym) {
  QString out;
  out.reserve(synonym.size());
  for (qsizetype i = 0; i < synonym.size(); ++i) {
    const QChar c = synonym[i];
    if (c.isHighSurrogate() && i + 1 < synonym.size() && synonym[i + 1].isLowSurrogate()) ++i;
    out += c == u' ' ? u' ' : u'○';
  }
  return out;
}

QString comparable(const QString &text, bool ignoreSpace) {
  if (ignoreSpace) return QString(text).remove(u' ').toUpper();
  return trimSpaces(text).toUpper();
}
}  // namespace

const QString SynonymRun::kStartPast = QStringLiteral("Start!\r\n");

QString SynonymRun::completionMessage() { return tr("동의어 테스트가 완료되었습니다."); }

QStringList splitSynonyms(const QString &meaning) {
  if (meaning.isEmpty()) return {};
  return meaning.split(u'/');
}

SynonymRun::SynonymRun(TestServices services, QObject *parent)
    : TestRunBase(history::StudyMode::Synonym, std::move(services), parent) {}

void SynonymRun::open(WordTable *table, const TestOptions &options) {
  openTable(table, options, false);
  elapsed_ = 0;
  StartTest();
}

void SynonymRun::StartTest() {
  ended_ = false;
  labendmsg_.clear();
  rightCount_ = wrongCount_ = totalFound_ = totalMissed_ = 0;
  position_ = 1;
  remaining_ = 0;
  if (options_.useTimeLimit) setTimerRunning(true);
  if (testCount_ == 0) {  // nothing to ask: the run is over at once
    finish(completionMessage());
    ShowStatus();
    return;
  }
  ShowQuestion();
}

void SynonymRun::ShowQuestion() {
  const TestRow &r = row(position_);
  questionShown();
  labq_ = r.word;
  foundCount_ = 0;
  if (position_ != 1) {
    QString past = u'[' + row(position_ - 1).word + u']' + kCrLf;
    for (const QString &s : synonyms_) past += s + kCrLf;
    txtpast_ = past + kCrLf;
  }
  synonyms_ = splitSynonyms(r.meaning);
  found_.assign(static_cast<std::size_t>(synonyms_.size()), 0);
  ShowNow();
  ShowStatus();
}

void SynonymRun::ShowNow() {
  QString now = kCrLf;
  for (qsizetype i = 0; i < synonyms_.size(); ++i) {
    now += QString::number(i + 1) + QStringLiteral(". ");
    now += found_[static_cast<std::size_t>(i)] ? synonyms_[i] : circles(synonyms_[i]);
    now += kCrLf;
  }
  txtnow_ = now;
}

void SynonymRun::ShowStatus() {
  const int tried = totalFound_ + totalMissed_;
  const QString rate = tried == 0 ? QStringLiteral("0") : QString::number(ratePercent(totalFound_, tried));
  //: The status line of the synonym test: questions right and wrong, the rate over all synonyms
  //: in per cent, the synonyms found and missed, the seconds left.
  labstatus_ = tr("정답 : %1개   틀린답 : %2개   전체정답률 : %3%   전체정답 : %4개   전체오답 : %5개   남은시간 : %6초")
                   .arg(QString::number(rightCount_), QString::number(wrongCount_), rate, QString::number(totalFound_),
                        QString::number(totalMissed_), QString::number(remaining_));
}

void SynonymRun::nextQuestion() {
  if (position_ >= testCount_) {
    finish(completionMessage());
  } else {
    ++position_;
    ShowQuestion();
  }
}

void SynonymRun::enter(const QString &text) {
  if (!asking()) return;
  if (trimSpaces(text).isEmpty()) {
    giveUp();
    return;
  }
  const QString typed = comparable(text, options_.ignoreSpace);
  for (qsizetype i = 0; i < synonyms_.size(); ++i) {
    auto &flag = found_[static_cast<std::size_t>(i)];
    if (flag || comparable(synonyms_[i], options_.ignoreSpace) != typed) continue;
    flag = 1;
    ShowNow();
    ++foundCount_;
    ++totalFound_;
    if (foundCount_ == synonyms_.size()) {
      ++rightCount_;
      setMark(row(position_), MarkRight);
      recordAnswer(row(position_), history::Outcome::Right, answerMs());
      nextQuestion();
    }
    break;
  }
  ShowStatus();
}

void SynonymRun::giveUp() {
  if (!asking()) return;
  totalMissed_ += static_cast<int>(synonyms_.size()) - foundCount_;
  if (foundCount_ == 0) ++wrongCount_;
  recordAnswer(row(position_), history::Outcome::GaveUp, answerMs());
  nextQuestion();
}

void SynonymRun::tick() {
  if (!timerRunning_) return;
  if (advanceClock()) finish(timeUpMessage());
}
