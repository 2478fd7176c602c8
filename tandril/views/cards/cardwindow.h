#pragma once
// frmcard, the flash-card window: the card above, the entry's media below a
// draggable splitter, and a strip with paging, the jump by number and the
// slide show.

#include <QWidget>

#include <memory>

#include "tandril/host/studyhost.h"
#include "tandril/views/cards/cardrun.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// The factory for StudyKind::Cards.
QWidget *makeFlashCards(const StudyContext &context);

class frmcard : public QWidget {
  Q_OBJECT
 public:
  static QString title();  // "오르반 탄드릴 암기카드"

  explicit frmcard(const StudyContext &context, RandomSource random = timeSeededRandom(), QWidget *parent = nullptr);
  ~frmcard() override;

  const CardRun &run() const { return run_; }
  int splitterTop() const { return lneTop_; }

  // One tick of the slide timer (tmrslide's handler).
  void tmrslide_Timer();

 protected:
  void closeEvent(QCloseEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void showCardState();
  void showSlideState();
  void relayout();
  int stripTop() const;
  int lowestSplitterTop() const;

  StudyContext context_;
  CardRun run_;
  std::unique_ptr<StudyMedia> media_;
  bool multimedia_ = false;
  int shownCard_ = -1;
  bool closed_ = false;

  QLabel *labcard_;
  QWidget *lne_;
  QWidget *pic_left_;
  QWidget *picdown_;
  QPushButton *cmdback_;
  QPushButton *cmdnext_;
  QLineEdit *txtnowslide_;
  QLabel *labnum_;
  QLineEdit *txtslide_;
  QLabel *Label1_;
  QPushButton *cmdsetslide_;
  QCheckBox *chkrepeat_;
  QTimer *tmrslide_;

  int lneTop_ = 0;
  bool dragging_ = false;
  int dragStartY_ = 0;
  int dragStartTop_ = 0;
};
