#pragma once
// The synonym test: the question is a word and the learner enters every
// synonym listed in its meaning ("big/large/huge"), one at a time, in any
// order. Missing synonyms show as circles, one per character. A question is
// right when all are found; giving it up counts the rest as missed.

#include <QString>
#include <QStringList>

#include <vector>

#include "tandril/practice/testrun.h"

// The meaning split at every "/", parts unchanged; an empty meaning has none.
QStringList splitSynonyms(const QString &meaning);

class SynonymRun : public TestRunBase {
  Q_OBJECT
 public:
  // The end message after the last question, in the language in effect.
  static QString completionMessage();  // "동의어 테스트가 완료되었습니다."
  static const QString kStartPast;  // "Start!" and a line break

  explicit SynonymRun(TestServices services, QObject *parent = nullptr);

  // Builds the test table (the entry marks are kept) and starts the run.
  void open(WordTable *table, const TestOptions &options);

  void StartTest();
  void ShowQuestion();
  void ShowNow();
  void ShowStatus();
  // Enter in the answer box: a synonym tried, or the question given up when blank.
  void enter(const QString &text);
  // Image1 "다음 동의어", or Enter on a blank box.
  void giveUp();
  void tick() override;

  QString labq() const { return labq_; }
  QString txtnow() const { return txtnow_; }
  QString txtpast() const { return txtpast_; }
  const QStringList &synonyms() const { return synonyms_; }
  bool found(int i) const { return found_[static_cast<std::size_t>(i)] != 0; }
  int foundCount() const { return foundCount_; }
  int totalFound() const { return totalFound_; }
  int totalMissed() const { return totalMissed_; }

 private:
  // Moves on to the next question, or ends the run after the last one.
  void nextQuestion();

  QString labq_, txtnow_, txtpast_ = kStartPast;
  QStringList synonyms_;
  std::vector<char> found_;
  int foundCount_ = 0;
  int totalFound_ = 0;
  int totalMissed_ = 0;
};
