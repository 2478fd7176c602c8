#include "tandril/practice/objective/objectivewindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "common/vbvalue.h"
#include "common/widgets/messagebox.h"
#include "tandril/data/settings.h"
#include "tandril/data/workspace.h"
#include "tandril/practice/objective/choicebutton.h"
#include "tandril/practice/windows/testwindowparts.h"
#include "tandril/views/clip/frmclip.h"

namespace {

const QColor kLightBlue(159, 213, 255);
const QColor kLightRed(255, 192, 192);

constexpr int kLneHeight = 5;             // pixels
constexpr int kNumberButtonWidth = 44;    // pixels
constexpr int kDefaultWidth = 820;        // without the media pane
constexpr int kDefaultHeight = 640;

QColor rowColor(ObjectRun::RowColor c) {
  switch (c) {
    case ObjectRun::RowColor::LightBlue: return kLightBlue;
    case ObjectRun::RowColor::LightRed: return kLightRed;
    case ObjectRun::RowColor::White: break;
  }
  return Qt::white;
}

QColor buttonColor(const QString &stored, const QPalette &palette) {
  VbColor c;
  if (!parseVbColor(stored, &c)) return Qt::white;
  if (c.system) return palette.color(QPalette::Button);
  return {c.red, c.green, c.blue};
}

int detailNumber(const QString &text, int fallback) {
  const int n = vbInt(text);
  return n > 0 ? n : fallback;
}

}  // namespace

ObjectiveWindow::ObjectiveWindow(const StudyContext &context, Kind kind, QWidget *parent)
    : QWidget(parent), context_(context), kind_(kind) {
  setAttribute(Qt::WA_DeleteOnClose);
  const bool question = kind == Kind::Question;
  setObjectName(question ? QStringLiteral("test_question") : QStringLiteral("test_object"));
  setWindowTitle(question ? tr("오르반 탄드릴 지정객관식 테스트") : tr("오르반 탄드릴 객관식 테스트"));

  OptionValues values;
  DetailValues detail;
  if (context_.settings) {
    // The designated test always answers at once and reads the lines
    // exchanged; the note viewer opened from its end panel sees the same.
    if (question) {
      context_.settings->values.Feedback = true;
      context_.settings->values.Reverse = true;
    }
    values = context_.settings->values;
    detail = context_.settings->detail;
  }
  const TestOptions options = TestOptions::from(values);
  const ObjectiveOptions objective = ObjectiveOptions::from(values);
  choiceCount_ = objective.buttons;

  media_ = makeStudyMedia(context_, this);
  TestServices services;
  StudyMedia *media = media_.get();
  services.speakWord = [media](int position, const QString &meaning) { media->SpeakWord(position, meaning); };
  services.getMultimedia = [media](const TestRow &row) { media->getMultimedia(row.word, row.folder); };
  services.clipEntry = [this](const QString &word, const QString &meaning) { frmclip::clip(context_, word, meaning); };
  services.recorder = context_.recorder;
  if (question)
    run_ = std::make_unique<QuestionRun>(std::move(services));
  else
    run_ = std::make_unique<ObjectRun>(std::move(services));

  buildControls();

  // Fonts and colours.
  const QString family = values.FontName.isEmpty() ? QStringLiteral("Arial") : values.FontName;
  const int size = values.FontSize;
  labquestion_->setBaseFont(studyFont(family, size));
  labanswer_->setBaseFont(studyFont(family, size - 2));
  QFont choiceFont = studyFont(family, size);
  choiceFont.setBold(true);
  QFont numberFont = studyFont(QStringLiteral("Arial"), 14);
  numberFont.setBold(true);
  const QColor numberColor = buttonColor(detail.ButtonColor, palette());
  for (int i = 0; i < choiceCount_; ++i) {
    cmdanswer_[i]->setFont(choiceFont);
    cmdbutton_[i]->setFont(numberFont);
    QPalette pal = cmdbutton_[i]->palette();
    pal.setColor(QPalette::Button, numberColor);
    cmdbutton_[i]->setPalette(pal);
    cmdbutton_[i]->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid #a0a0a0; }"
                                                "QPushButton:focus { border: 2px solid #3070c0; }"
                                                "QPushButton:disabled { color: #a0a0a0; }")
                                     .arg(numberColor.name()));
  }
  dmotion_->configure(detailNumber(detail.SmileSize, 72), detailNumber(detail.SmileInterval, 2000));
  cmdspeak_->setVisible(options.pronunciation);
  cmdshowbefore_->setVisible(objective.feedback || question);

  connect(run_.get(), &TestRun::verdict, this, [this](bool right) {
    if (run_->immediateFeedback()) dmotion_->showVerdict(right);
  });
  media_->onPageLoaded = [this] {
    if (!cmdbutton_.isEmpty() && cmdbutton_[0]->isEnabled()) cmdbutton_[0]->setFocus();
  };

  // Window size: wide with the media pane beside a centred splitter.
  if (options.useMultimedia) {
    const QScreen *screen = QApplication::primaryScreen();
    const int wide = screen ? screen->availableGeometry().width() - twips(1000) : kDefaultWidth * 3 / 2;
    resize(std::max(wide, kDefaultWidth), kDefaultHeight);
    split_->setSplitterShown(true);
  } else {
    resize(kDefaultWidth, kDefaultHeight);
    split_->setSplitterShown(false);
  }

  WordTable *table = studyTable(context_);
  run_->open(table, options, objective);
  render();
}

ObjectiveWindow::~ObjectiveWindow() = default;

void ObjectiveWindow::buildControls() {
  split_ = new StudySplitView(this);
  auto *whole = new QVBoxLayout(this);
  whole->setContentsMargins(0, 0, 0, 0);
  whole->addWidget(split_);
  split_->setMedia(media_->pane());

  pic_right_ = new QWidget;
  pic_right_->setObjectName(QStringLiteral("pic_right"));
  pic_right_->installEventFilter(this);
  split_->setContent(pic_right_);

  // Status strip: counts and time, the counter, and the small commands.
  picstatus_ = new QFrame(pic_right_);
  picstatus_->setObjectName(QStringLiteral("picstatus"));
  static_cast<QFrame *>(picstatus_)->setFrameShape(QFrame::StyledPanel);
  labstatus_ = new QLabel(picstatus_);
  labstatus_->setObjectName(QStringLiteral("labstatus"));
  labstatus_->setWordWrap(true);
  labcount_ = new QLabel(picstatus_);
  labcount_->setObjectName(QStringLiteral("labcount"));
  auto *clip = new ClickLabel(tr("클립"), picstatus_);
  clip->setObjectName(QStringLiteral("labbt1"));
  connect(clip, &ClickLabel::clicked, this, [this] { run_->clip(); });
  labclip_ = clip;
  cmdshowbefore_ = new QPushButton(tr("이전문제 정답 보기"), picstatus_);
  cmdshowbefore_->setObjectName(QStringLiteral("cmdshowbefore"));
  cmdspeak_ = new QPushButton(tr("발음 다시 들려주기"), picstatus_);
  cmdspeak_->setObjectName(QStringLiteral("cmdspeak"));
  // The keyboard stays on the choices, where the digit keys answer.
  cmdshowbefore_->setFocusPolicy(Qt::NoFocus);
  cmdspeak_->setFocusPolicy(Qt::NoFocus);
  auto *strip = new QHBoxLayout(picstatus_);
  strip->setContentsMargins(8, 4, 8, 4);
  strip->setSpacing(12);
  strip->addWidget(labstatus_, 1);
  strip->addWidget(labcount_);
  strip->addWidget(labclip_);
  strip->addWidget(cmdshowbefore_);
  strip->addWidget(cmdspeak_);
  connect(cmdshowbefore_, &QPushButton::clicked, this, &ObjectiveWindow::showBefore);
  connect(cmdspeak_, &QPushButton::clicked, this, [this] {
    if (run_->asking()) media_->SpeakWord(run_->position(), run_->row(run_->position()).meaning);
  });

  // Question area.
  picq_ = new QWidget(pic_right_);
  picq_->setObjectName(QStringLiteral("picq"));
  labquestion_ = new FittedLabel(picq_);
  labquestion_->setObjectName(QStringLiteral("labquestion"));
  labanswer_ = new FittedLabel(picq_);
  labanswer_->setObjectName(QStringLiteral("labanswer"));
  dmotion_ = new FeedbackMark(picq_);

  lne_ = new QFrame(pic_right_);
  lne_->setObjectName(QStringLiteral("lne"));
  static_cast<QFrame *>(lne_)->setFrameShape(QFrame::HLine);
  static_cast<QFrame *>(lne_)->setFrameShadow(QFrame::Raised);
  lne_->setCursor(Qt::SplitVCursor);
  lne_->installEventFilter(this);

  for (int i = 0; i < choiceCount_; ++i) {
    auto *answer = new ChoiceButton(pic_right_);
    answer->setObjectName(QStringLiteral("cmdanswer%1").arg(i));
    // The first number also answers to Alt+1.
    auto *number = new QPushButton(i == 0 ? QStringLiteral("&1") : QString::number(i + 1), pic_right_);
    number->setObjectName(QStringLiteral("cmdbutton%1").arg(i));
    for (QWidget *w : {static_cast<QWidget *>(answer), static_cast<QWidget *>(number)}) w->installEventFilter(this);
    connect(answer, &QAbstractButton::clicked, this, [this, i] {
      run_->choose(i);
      render();
    });
    connect(number, &QAbstractButton::clicked, this, [this, i] {
      run_->choose(i);
      render();
    });
    cmdanswer_.append(answer);
    cmdbutton_.append(number);
  }

  picsv_ = new EndPanel(this, {0, 1, 2});
  EndPanelActions actions;
  actions.retest = [this] {
    run_->wrongAgain();
    render();
  };
  actions.askFirst = [this] { return run_->asksBeforeMainWindow(); };
  connectEndPanel(picsv_, this, run_.get(), context_, std::move(actions));

  tmr_ = makeTickTimer(this, run_.get(), [this] { render(); });
}

void ObjectiveWindow::layoutPane() {
  const int w = pic_right_->width();
  const int h = pic_right_->height();
  if (w <= 0 || h <= 0) return;

  QLayout *strip = picstatus_->layout();
  const int statusH = strip->hasHeightForWidth() ? strip->totalHeightForWidth(w) : strip->totalSizeHint().height();
  picstatus_->setGeometry(0, 0, w, statusH);

  const int lowest = statusH + twips(100);
  if (lneTop_ < 0) lneTop_ = statusH + std::max(twips(1500), (h - statusH) * 35 / 100);
  lneTop_ = std::clamp(lneTop_, lowest, std::max(lowest, h - kLneHeight));
  lne_->setGeometry(0, lneTop_, w, kLneHeight);

  const int qh = lneTop_ - statusH;
  picq_->setGeometry(0, statusH, w, qh);
  const int qTop = twips(100);
  const int half = qh / 2;
  // The texts end before the feedback mark, which would cover a long line.
  const int markLeft = w - twips(200) - dmotion_->width();
  const int beforeMark = markLeft - twips(100) - twips(100);
  labquestion_->setGeometry(twips(100), qTop, std::max(0, std::min(w - twips(400), beforeMark)), std::max(0, half - qTop));
  labanswer_->setGeometry(twips(100), half, std::max(0, std::min(w - twips(500), beforeMark)), std::max(0, half - qTop));
  dmotion_->move(markLeft, std::max(0, (qh - dmotion_->height()) / 2));

  const int n = choiceCount_;
  const int below = h - qh - statusH;
  const int step = (below - twips(200)) / n;
  const int rowH = std::max(1, below / n - twips(100));
  const int answerLeft = twips(100) + kNumberButtonWidth + twips(100);
  const int answerW = std::max(1, w - twips(300) - kNumberButtonWidth);
  for (int i = 0; i < n; ++i) {
    const int top = i * step + qh + twips(100) + statusH;
    cmdbutton_[i]->setGeometry(twips(100), top, kNumberButtonWidth, rowH);
    cmdanswer_[i]->setGeometry(answerLeft, top, answerW, rowH);
  }
}

void ObjectiveWindow::render() {
  labquestion_->setFittedText(displayLines(run_->labquestion()));
  labanswer_->setFittedText(displayLines(run_->labanswer()));
  QPalette pal = labanswer_->palette();
  switch (run_->labanswerColor()) {
    case TestRun::AnswerColor::Blue: pal.setColor(QPalette::WindowText, QColor(0, 0, 255)); break;
    case TestRun::AnswerColor::Red: pal.setColor(QPalette::WindowText, QColor(255, 0, 0)); break;
    case TestRun::AnswerColor::Default: pal.setColor(QPalette::WindowText, palette().color(QPalette::WindowText)); break;
  }
  labanswer_->setPalette(pal);
  labstatus_->setText(run_->labstatus());
  labcount_->setText(run_->labcount());
  renderChoices();

  if (run_->ended()) {
    picsv_->setMessage(run_->endMessage());
    picsv_->setButtonShown(1, run_->retestOffered());
    if (picsv_->isHidden()) picsv_->open();
  } else if (!picsv_->isHidden()) {
    picsv_->hide();
    focusFirstChoice();
  }
}

void ObjectiveWindow::renderChoices() {
  for (int k = 0; k < choiceCount_; ++k) {
    cmdanswer_[k]->setText(run_->caption(k));
    cmdanswer_[k]->setBackground(rowColor(run_->rowColor(k)));
    const bool enabled = run_->rowEnabled(k);
    cmdanswer_[k]->setEnabled(enabled);
    cmdbutton_[k]->setEnabled(enabled);
  }
  QWidget *focus = focusWidget();
  if (!run_->ended() && (!focus || !focus->isEnabled() || !focus->isVisible())) focusFirstChoice();
}

void ObjectiveWindow::focusFirstChoice() {
  for (QPushButton *b : cmdbutton_) {
    if (b->isEnabled()) {
      b->setFocus();
      return;
    }
  }
}

bool ObjectiveWindow::eventFilter(QObject *watched, QEvent *event) {
  if (watched == pic_right_ && event->type() == QEvent::Resize) {
    layoutPane();
    return false;
  }
  const QEvent::Type type = event->type();
  if (watched == lne_ &&
      (type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease)) {
    auto *mouse = static_cast<QMouseEvent *>(event);
    switch (type) {
      case QEvent::MouseButtonPress:
        if (mouse->button() != Qt::LeftButton) break;
        draggingLne_ = true;
        dragOffset_ = static_cast<int>(mouse->position().y());
        return true;
      case QEvent::MouseMove:
        if (!draggingLne_) break;
        lne_->move(0, lne_->y() + static_cast<int>(mouse->position().y()) - dragOffset_);
        return true;
      case QEvent::MouseButtonRelease: {
        if (!draggingLne_) break;
        draggingLne_ = false;
        const int statusH = picstatus_->height();
        int top = lne_->y();
        if (top <= statusH + twips(100))
          top = statusH + twips(100);
        else if (top > pic_right_->height() - lne_->height())
          top = pic_right_->height() - lne_->height();
        lneTop_ = top;
        layoutPane();
        return true;
      }
      default: break;
    }
    return false;
  }
  if (event->type() == QEvent::KeyPress) {
    const bool choice = cmdanswer_.contains(watched) || cmdbutton_.contains(watched);
    if (choice && run_->typeKey(static_cast<QKeyEvent *>(event)->text())) {
      render();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void ObjectiveWindow::showBefore() {
  ui::message(this, displayLines(run_->showBeforeText()), tr("정답확인"), ui::Icon::Information);
}

void ObjectiveWindow::closeEvent(QCloseEvent *event) {
  tmr_->stop();
  closeTestWindow(context_, *run_, media_.get());
  event->accept();
}

QWidget *makeObjectiveTest(const StudyContext &context) {
  return new ObjectiveWindow(context, ObjectiveWindow::Kind::Objective);
}

QWidget *makeQuestionTest(const StudyContext &context) {
  return new ObjectiveWindow(context, ObjectiveWindow::Kind::Question);
}
