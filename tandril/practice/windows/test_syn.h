#pragma once
// test_syn: the synonym test window ("오르반 탄드릴 동의어 테스트").
//
// A thin view over SynonymRun: the question block piccenter (the word, the
// entry box, "다음 동의어", the status line) above the current synonyms
// txtnow and the previous question txtpast, all centred.

#include <QWidget>

#include "tandril/host/studyhost.h"
#include "tandril/practice/synonymrun.h"

class EndPanel;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTimer;
class userbt;

class test_syn : public QWidget {
  Q_OBJECT
 public:
  explicit test_syn(const StudyContext &context, QWidget *parent = nullptr);

  SynonymRun &run() { return run_; }

 protected:
  void closeEvent(QCloseEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

 private:
  void render();
  void applyFonts();

  StudyContext context_;
  SynonymRun run_;
  QTimer *tmr_;
  QWidget *piccenter_;
  QLabel *labq_;
  QLineEdit *txtanswer_;
  userbt *image1_;
  QLabel *labstatus_;
  QLabel *labcount_;
  QPlainTextEdit *txtnow_;
  QPlainTextEdit *txtpast_;
  EndPanel *picsv_;
};
