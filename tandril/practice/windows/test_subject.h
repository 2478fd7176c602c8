#pragma once
// test_subject: the subjective test window ("오르반 탄드릴 주관식 테스트").
//
// A thin view over SubjectRun: the media pane and splitter at the left, and
// right of it the question area (picq), the answer row (picdown) and one of
// the two list panels (picpanel0, the word list; picpanel1, the answer lists).

#include <QWidget>

#include <memory>

#include "tandril/host/studyhost.h"
#include "tandril/practice/subjectrun.h"

class EndPanel;
class FeedbackMark;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTimer;
class QAbstractItemView;
class StudySplitView;

class test_subject : public QWidget {
  Q_OBJECT
 public:
  explicit test_subject(const StudyContext &context, QWidget *parent = nullptr);
  ~test_subject() override;

  SubjectRun &run() { return run_; }

 protected:
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void buildQuestionArea();
  void buildAnswerRow();
  void buildPanels();
  void applyFonts();
  void layoutContent();
  void render();
  // Enter in txtanswer or a double-click on the word list.
  void submit();
  void showListView();

  StudyContext context_;
  std::unique_ptr<StudyMedia> media_;
  SubjectRun run_;
  QTimer *tmr_;

  StudySplitView *split_;
  QWidget *content_;
  QWidget *picq_;
  QLabel *labquestion_;
  QLabel *labanswer_;
  FeedbackMark *dmotion_;
  QPushButton *cmdspeak_;
  QWidget *picdown_;
  QLineEdit *txtanswer_;
  QLabel *labstatus_;
  QLabel *labcount_;
  QWidget *picpanel_[2];
  QRadioButton *optlst_[2];
  QStackedWidget *lv_;
  QAbstractItemView *lvflow_;
  QAbstractItemView *lvcolumn_;
  QListWidget *lst_[2];
  EndPanel *picsv_;
};
