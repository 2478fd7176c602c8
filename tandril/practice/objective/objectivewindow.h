#pragma once
// The windows test_object and test_question: a thin view over ObjectRun or
// QuestionRun. Controls carry the names the runs speak of (cmdanswer0..7,
// cmdbutton0..7, labquestion, labanswer, labstatus, labcount, cmdshowbefore,
// cmdspeak, lne, picsv ...), so tests find them by objectName.

#include <QList>
#include <QWidget>

#include <memory>

#include "tandril/host/studyhost.h"
#include "tandril/practice/objective/objectrun.h"

class ChoiceButton;
class EndPanel;
class FeedbackMark;
class FittedLabel;
class QLabel;
class QPushButton;
class QTimer;
class StudySplitView;

class ObjectiveWindow : public QWidget {
  Q_OBJECT
 public:
  enum class Kind { Objective, Question };

  ObjectiveWindow(const StudyContext &context, Kind kind, QWidget *parent = nullptr);
  ~ObjectiveWindow() override;

  ObjectRun *run() const { return run_.get(); }
  // Top of the horizontal splitter lne, in pixels of the question pane.
  int splitterTop() const { return lneTop_; }

 protected:
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void buildControls();
  void layoutPane();
  void render();
  void renderChoices();
  void focusFirstChoice();
  void showBefore();

  StudyContext context_;
  Kind kind_;
  std::unique_ptr<StudyMedia> media_;
  std::unique_ptr<ObjectRun> run_;
  int choiceCount_ = 4;

  StudySplitView *split_ = nullptr;
  QWidget *pic_right_ = nullptr;
  QWidget *picstatus_ = nullptr;
  QWidget *picq_ = nullptr;
  QWidget *lne_ = nullptr;
  FittedLabel *labquestion_ = nullptr;
  FittedLabel *labanswer_ = nullptr;
  QLabel *labstatus_ = nullptr;
  QLabel *labcount_ = nullptr;
  QLabel *labclip_ = nullptr;  // labbt(1) "클립"
  QPushButton *cmdshowbefore_ = nullptr;
  QPushButton *cmdspeak_ = nullptr;
  FeedbackMark *dmotion_ = nullptr;
  QList<ChoiceButton *> cmdanswer_;
  QList<QPushButton *> cmdbutton_;
  EndPanel *picsv_ = nullptr;
  QTimer *tmr_ = nullptr;

  int lneTop_ = -1;  // -1 until the first layout places it
  bool draggingLne_ = false;
  int dragOffset_ = 0;
};

// Factories of the two windows, for the main window's table of study windows.
QWidget *makeObjectiveTest(const StudyContext &context);
QWidget *makeQuestionTest(const StudyContext &context);
