#include "tandril/views/cards/cardrun.h"

#include <QCoreApplication>

#include <cmath>

#include "common/vbvalue.h"
#include "tandril/data/settings.h"

QString CardRun::startCaption() { return QCoreApplication::translate("CardRun", "슬라이드 시작"); }
QString CardRun::stopCaption() { return QCoreApplication::translate("CardRun", "슬라이드 중지"); }
QString CardRun::slideEndText() { return QCoreApplication::translate("CardRun", "슬라이드가 끝났습니다"); }

void CardRun::open(WordTable &table, const OptionValues &options, const RandomSource &random) {
  cards_ = makeTestTable(table, options.Reverse);
  for (const TestRow &row : cards_) table.setMark(row.number, MarkNone);
  if (options.Randomize && random) randomizeWord(cards_, cards_.size(), random);
  pronunciation_ = options.pronunciation;
  reverse_ = options.Reverse;
  table_ = &table;
  c_ = cards_.isEmpty() ? 0 : 1;
  txtnowslide_ = QString::number(c_);
  ShowCard();
}

QString CardRun::speechText(const QString &meaning) {
  QString text = meaning;
  text.replace(u' ', QStringLiteral(" , "));
  return text;
}

void CardRun::ShowCard() {
  ++shown_;
  if (c_ < 1 || c_ > count()) {
    labcard_.clear();
    return;
  }
  const TestRow &row = cards_[c_ - 1];
  labcard_ = row.word + QStringLiteral("\r\n") + row.meaning;
  if (pronunciation_ && speak) speak(speechText(row.meaning));
  txtnowslide_ = QString::number(c_);
  if (getMultimedia) getMultimedia(row.word, row.folder);
  if (recorder) {
    history::Answer shown;
    shown.word = reverse_ ? row.meaning : row.word;
    shown.meaning = reverse_ ? row.word : row.meaning;
    if (table_) shown.book = table_->bookOf(row.number);
    shown.mode = history::StudyMode::Cards;
    shown.outcome = history::Outcome::Shown;
    recorder->record(shown);
  }
}

void CardRun::back() {
  if (c_ > 1) {
    --c_;
    ShowCard();
  }
}

void CardRun::next() {
  if (c_ < count()) {
    ++c_;
    ShowCard();
  }
}

void CardRun::first() {
  if (c_ > 1) {
    c_ = 1;
    ShowCard();
  }
}

void CardRun::last() {
  if (c_ < count()) {
    c_ = count();
    ShowCard();
  }
}

bool CardRun::jump(const QString &text) {
  const double v = vbVal(text);
  if (v < 1 || v > count()) return false;
  // A fraction is rounded as an integer card number takes it (half to even).
  c_ = static_cast<int>(std::nearbyint(v));
  ShowCard();
  return true;
}

void CardRun::toggleSlide(const QString &txtslide) {
  txtslide_ = txtslide;
  if (running_) {
    stopShow();
    return;
  }
  const double s = vbVal(txtslide);
  if (s == 0) return;
  if (s >= 1 && s <= kMaxSeconds)
    intervalMs_ = static_cast<int>(std::lround(s * 1000.0));
  else
    txtslide_ = QString::number(intervalMs_ / 1000.0);
  running_ = true;
}

bool CardRun::tick() {
  if (!running_) return true;
  if (c_ < count()) {
    ++c_;
    ShowCard();
    return true;
  }
  if (repeat_ && count() > 0) {
    c_ = 1;
    ShowCard();
    return true;
  }
  stopShow();
  return false;
}

void CardRun::stopShow() { running_ = false; }
