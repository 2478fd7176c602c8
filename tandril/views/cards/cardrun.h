#pragma once
// The flash cards without their window: the card set, the current card, the
// jump by number and the timed slide show.
//
// The window forwards clicks, Enter and timer ticks here and shows the texts
// and states kept here. Speech and media come in as callbacks.

#include <QList>
#include <QString>

#include <functional>

#include "tandril/data/testtable.h"
#include "tandril/data/wordtable.h"
#include "tandril/history/answer.h"

struct OptionValues;

class CardRun {
 public:
  // The slide button's two captions and the message at the end of a show,
  // in the language in effect.
  static QString startCaption();  // "슬라이드 시작"
  static QString stopCaption();   // "슬라이드 중지"
  static QString slideEndText();  // "슬라이드가 끝났습니다"
  static constexpr int kMaxSeconds = 60;

  // Called by ShowCard for the card shown.
  std::function<void(const QString &text)> speak;
  std::function<void(const QString &word, const QString &folder)> getMultimedia;
  // Told every card shown; none keeps no history.
  history::AnswerRecorder *recorder = nullptr;

  // Copies the table (word and meaning exchanged with Reverse), resets the
  // entry marks of the entries copied, shuffles with Randomize, then shows card 1.
  void open(WordTable &table, const OptionValues &options, const RandomSource &random);

  void ShowCard();
  void back();  // cmdback
  void next();  // cmdnext
  // The first and the last card (Home and End); nothing when already there.
  void first();
  void last();
  // Enter in txtnowslide with its text: jumps when the number names a card.
  bool jump(const QString &text);
  // cmdsetslide with the text of txtslide.
  void toggleSlide(const QString &txtslide);
  // A tick of tmrslide. Returns false when the show ended at the last card
  // (the show is stopped then and the window tells the learner).
  bool tick();
  void setRepeat(bool on) { repeat_ = on; }

  const QList<TestRow> &cards() const { return cards_; }
  int count() const { return static_cast<int>(cards_.size()); }
  int current() const { return c_; }  // 1-based; 0 when there are no cards
  // How many times a card was shown; the window redraws the card when it changed.
  int shown() const { return shown_; }

  // What the window shows.
  QString labcard() const { return labcard_; }  // word, CR LF, meaning
  QString txtnowslide() const { return txtnowslide_; }
  QString labnum() const { return QStringLiteral("/") + QString::number(count()); }
  QString txtslide() const { return txtslide_; }
  QString cmdsetslide() const { return running_ ? stopCaption() : startCaption(); }
  bool running() const { return running_; }
  bool fieldsLocked() const { return running_; }
  // The slide timer's interval; a running show with 0 stands still.
  int intervalMs() const { return intervalMs_; }

  // The spoken form of a meaning: every space read as a pause.
  static QString speechText(const QString &meaning);

 private:
  void stopShow();

  QList<TestRow> cards_;
  int c_ = 0;
  int shown_ = 0;
  bool pronunciation_ = false;
  bool reverse_ = false;
  const WordTable *table_ = nullptr;  // the books of the cards, for the history
  bool repeat_ = false;
  bool running_ = false;
  int intervalMs_ = 0;
  QString labcard_;
  QString txtnowslide_;
  QString txtslide_ = QStringLiteral("5");
};
