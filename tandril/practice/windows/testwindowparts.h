#pragma once
// Window pieces every test window shares: the media pane beside a draggable
// splitter, the feedback mark, the end panel, and a media stand-in for when
// no media module is present.

#include <QLabel>
#include <QList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

#include "tandril/host/studyhost.h"
#include "tandril/host/studywindow.h"

class TestRunBase;
class userbt;


// A font of the given family at a point size; sizes below 1 point become 1.
QFont studyFont(const QString &family, int points);


// The media pane pic_left at the left, the splitter pic_splitter, and the
// window's own content right of it. Dropping the splitter near the right
// edge snaps it to 1000 twips from that edge, at or left of 0 to 0.
class StudySplitView : public QWidget {
  Q_OBJECT
 public:
  explicit StudySplitView(QWidget *parent = nullptr);

  QWidget *mediaPane() const { return pic_left_; }
  // Puts the media module's widget into the pane; the pane owns it.
  void setMedia(QWidget *paneWidget);
  void setContent(QWidget *content);
  // Centred splitter for multimedia; else at the left edge and hidden.
  void setSplitterShown(bool shown);
  int splitterLeft() const { return splitterLeft_; }
  int splitterWidth() const;
  bool dragging() const { return dragging_; }

 protected:
  void resizeEvent(QResizeEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void relayout();

  QWidget *pic_left_;
  QWidget *pic_splitter_;
  QWidget *media_ = nullptr;
  QWidget *content_ = nullptr;
  int splitterLeft_ = 0;
  bool centreOnResize_ = false;
  bool dragging_ = false;
  int dragStartX_ = 0;
};

// dmotion: a smiling (right) or frowning (wrong) face that hides itself
// after the interval; showmotion is its timer.
class FeedbackMark : public QLabel {
  Q_OBJECT
 public:
  explicit FeedbackMark(QWidget *parent = nullptr);
  void configure(int points, int intervalMs);
  void showVerdict(bool right);
  QTimer *timer() const { return showmotion_; }

 private:
  QTimer *showmotion_;
};

// picsv: covers its parent when shown; picmsg, centred in it, holds the end
// message labendmsg and the buttons cmdend0.. cmdend2 that the test offers.
class EndPanel : public QWidget {
  Q_OBJECT
 public:
  // indexes: the cmdend buttons offered, of 0 "단어노트" (note viewer),
  // 1 "오답재시" (retest), 2 "메인화면" (main window).
  EndPanel(QWidget *parent, const QList<int> &indexes);
  void setMessage(const QString &text);
  QString message() const;
  void setButtonShown(int index, bool shown);
  userbt *button(int index) const;
  // Shows the panel over the whole parent and gives its first button the focus.
  // Enter or Space presses the button with the focus; Tab and the arrows move
  // among the panel's buttons only, never to the controls it covers.
  void open();

 Q_SIGNALS:
  void buttonClicked(int index);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  // Centres picmsg, sized for the message, in the panel.
  void placeMessage();

  QWidget *picmsg_;
  QLabel *labendmsg_;
  userbt *buttons_[3] = {nullptr, nullptr, nullptr};
};


// A label that is clicked like a button (labbt).
class TestLinkLabel : public QLabel {
  Q_OBJECT
 public:
  explicit TestLinkLabel(const QString &text, QWidget *parent = nullptr);

 Q_SIGNALS:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent *event) override;
};

// The former name of TestLinkLabel, kept while windows move over to it.
using ClickLabel = TestLinkLabel;


// What the end panel's buttons do, for every test window:
//  0 "단어노트": opens the note viewer, sets the leaving flag, closes the window;
//  1 "오답재시": retest();
//  2 "메인화면": closes the window, after asking first when askFirst() says so.
struct EndPanelActions {
  std::function<void()> retest;
  std::function<bool()> askFirst;
};
void connectEndPanel(EndPanel *panel, QWidget *window, TestRunBase *run, const StudyContext &context,
                     EndPanelActions actions);

// The one-second timer `tmr` that drives the run's tick: it runs while the
// run says so, and the window renders after every tick.
QTimer *makeTickTimer(QWidget *window, TestRunBase *run, std::function<void()> render);

// What closing a test window does: the media stop, and the main window comes
// back unless the learner left for the note viewer.
void closeTestWindow(const StudyContext &context, const TestRunBase &run, StudyMedia *media);
