#include "tandril/views/cards/cardwindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "common/widgets/messagebox.h"
#include "tandril/data/settings.h"
#include "tandril/data/workspace.h"
#include "tandril/host/studywindow.h"

namespace {


constexpr int kSplitterHeight = 6;
const int kStripBottomGap = twips(250);

}  // namespace

QString frmcard::title() { return tr("오르반 탄드릴 암기카드"); }

QWidget *makeFlashCards(const StudyContext &context) { return new frmcard(context); }

frmcard::frmcard(const StudyContext &context, RandomSource random, QWidget *parent)
    : QWidget(parent), context_(context) {
  setObjectName(QStringLiteral("frmcard"));
  setWindowTitle(title());
  setAttribute(Qt::WA_DeleteOnClose);

  const OptionValues options = context_.settings ? context_.settings->values : OptionValues{};
  multimedia_ = options.UseMultimedia;

  labcard_ = new QLabel(this);
  labcard_->setObjectName(QStringLiteral("labcard"));
  labcard_->setTextFormat(Qt::PlainText);
  labcard_->setAlignment(Qt::AlignCenter);
  labcard_->setWordWrap(true);
  QFont cardFont(options.FontName.isEmpty() ? QStringLiteral("Arial") : options.FontName);
  cardFont.setPointSize(std::max(1, 2 * options.FontSize));
  labcard_->setFont(cardFont);

  lne_ = new QWidget(this);
  lne_->setObjectName(QStringLiteral("lne"));
  lne_->setCursor(Qt::SplitVCursor);
  lne_->setAutoFillBackground(true);
  lne_->setBackgroundRole(QPalette::Mid);
  lne_->installEventFilter(this);

  pic_left_ = new QWidget(this);
  pic_left_->setObjectName(QStringLiteral("pic_left"));
  auto *paneLayout = new QVBoxLayout(pic_left_);
  paneLayout->setContentsMargins(0, 0, 0, 0);
  media_ = makeStudyMedia(context_, this);
  if (QWidget *pane = media_->pane()) paneLayout->addWidget(pane);

  picdown_ = new QWidget(this);
  picdown_->setObjectName(QStringLiteral("picdown"));
  auto *strip = new QHBoxLayout(picdown_);
  strip->setContentsMargins(4, 4, 4, 4);
  cmdback_ = new QPushButton(tr("이전"), picdown_);
  cmdback_->setObjectName(QStringLiteral("cmdback"));
  cmdnext_ = new QPushButton(tr("다음"), picdown_);
  cmdnext_->setObjectName(QStringLiteral("cmdnext"));
  txtnowslide_ = new QLineEdit(picdown_);
  txtnowslide_->setObjectName(QStringLiteral("txtnowslide"));
  txtnowslide_->setAlignment(Qt::AlignRight);
  labnum_ = new QLabel(picdown_);
  labnum_->setObjectName(QStringLiteral("labnum"));
  txtslide_ = new QLineEdit(picdown_);
  txtslide_->setObjectName(QStringLiteral("txtslide"));
  txtslide_->setAlignment(Qt::AlignRight);
  Label1_ = new QLabel(tr("초 간격"), picdown_);
  Label1_->setObjectName(QStringLiteral("Label1"));
  cmdsetslide_ = new QPushButton(CardRun::startCaption(), picdown_);
  cmdsetslide_->setObjectName(QStringLiteral("cmdsetslide"));
  // Enter presses the button with the focus, as Space does.
  for (QPushButton *b : {cmdback_, cmdnext_, cmdsetslide_}) b->setAutoDefault(true);
  chkrepeat_ = new QCheckBox(tr("반복"), picdown_);
  chkrepeat_->setObjectName(QStringLiteral("chkrepeat"));
  const int fieldWidth = fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12;
  txtnowslide_->setFixedWidth(fieldWidth);
  txtslide_->setFixedWidth(fieldWidth);
  // Wide enough for either caption, so the strip keeps its place when it changes.
  cmdsetslide_->setMinimumWidth(
      std::max(fontMetrics().horizontalAdvance(CardRun::startCaption()),
               fontMetrics().horizontalAdvance(CardRun::stopCaption())) +
      24);
  strip->addWidget(cmdback_);
  strip->addWidget(cmdnext_);
  strip->addSpacing(12);
  strip->addWidget(txtnowslide_);
  strip->addWidget(labnum_);
  strip->addSpacing(12);
  strip->addWidget(txtslide_);
  strip->addWidget(Label1_);
  strip->addWidget(cmdsetslide_);
  strip->addWidget(chkrepeat_);

  tmrslide_ = new QTimer(this);
  tmrslide_->setObjectName(QStringLiteral("tmrslide"));

  connect(cmdback_, &QPushButton::clicked, this, [this] {
    run_.back();
    showCardState();
  });
  connect(cmdnext_, &QPushButton::clicked, this, [this] {
    run_.next();
    showCardState();
  });
  // Paging from the keyboard, wherever the focus is; the number fields keep
  // their own use of the arrows, Home and End.
  const struct {
    QKeySequence key;
    void (CardRun::*step)();
  } keys[] = {{Qt::Key_Left, &CardRun::back},     {Qt::Key_PageUp, &CardRun::back}, {Qt::Key_Right, &CardRun::next},
              {Qt::Key_PageDown, &CardRun::next}, {Qt::Key_Home, &CardRun::first},  {Qt::Key_End, &CardRun::last}};
  for (const auto &k : keys) {
    auto *shortcut = new QShortcut(k.key, this);
    connect(shortcut, &QShortcut::activated, this, [this, step = k.step] {
      (run_.*step)();
      showCardState();
    });
  }
  connect(txtnowslide_, &QLineEdit::returnPressed, this, [this] {
    if (run_.jump(txtnowslide_->text())) showCardState();
  });
  connect(cmdsetslide_, &QPushButton::clicked, this, [this] {
    run_.toggleSlide(txtslide_->text());
    txtslide_->setText(run_.txtslide());
    showSlideState();
  });
  connect(chkrepeat_, &QCheckBox::toggled, this, [this](bool on) { run_.setRepeat(on); });
  connect(tmrslide_, &QTimer::timeout, this, &frmcard::tmrslide_Timer);

  run_.speak = [this](const QString &text) { media_->speakText(text); };
  run_.getMultimedia = [this](const QString &word, const QString &folder) { media_->getMultimedia(word, folder); };
  run_.recorder = context_.recorder;

  txtslide_->setText(run_.txtslide());
  lne_->setVisible(multimedia_);
  pic_left_->setVisible(multimedia_);
  resize(multimedia_ ? QSize(800, 640) : QSize(720, 480));
  // With media the card starts on the upper part; without, it takes the whole area.
  lneTop_ = multimedia_ ? stripTop() * 2 / 5 : lowestSplitterTop();

  if (WordTable *table = studyTable(context_)) run_.open(*table, options, random);
  labnum_->setText(run_.labnum());
  showCardState();
  showSlideState();
}

frmcard::~frmcard() = default;

void frmcard::showCardState() {
  if (run_.shown() == shownCard_) return;
  shownCard_ = run_.shown();
  labcard_->setText(displayLines(run_.labcard()));
  txtnowslide_->setText(run_.txtnowslide());
  labnum_->setText(run_.labnum());
}

void frmcard::showSlideState() {
  cmdsetslide_->setText(run_.cmdsetslide());
  txtnowslide_->setReadOnly(run_.fieldsLocked());
  txtslide_->setReadOnly(run_.fieldsLocked());
  // A show with interval 0 stands still: the timer is not started at all.
  if (run_.running() && run_.intervalMs() > 0) {
    if (!tmrslide_->isActive() || tmrslide_->interval() != run_.intervalMs()) tmrslide_->start(run_.intervalMs());
  } else {
    tmrslide_->stop();
  }
}

void frmcard::tmrslide_Timer() {
  const bool goesOn = run_.tick();
  showCardState();
  showSlideState();
  if (!goesOn) ui::message(this, CardRun::slideEndText(), tr("알림"), ui::Icon::Information);
}

int frmcard::stripTop() const { return height() - picdown_->sizeHint().height() - kStripBottomGap; }

int frmcard::lowestSplitterTop() const { return stripTop() - kSplitterHeight; }

void frmcard::relayout() {
  const QSize strip = picdown_->sizeHint();
  const int top = stripTop();
  picdown_->setGeometry((width() - strip.width()) / 2, top, strip.width(), strip.height());
  if (!multimedia_) lneTop_ = lowestSplitterTop();
  lne_->setGeometry(0, lneTop_, width(), kSplitterHeight);
  labcard_->setGeometry(0, 0, width(), std::max(0, lneTop_));
  const int paneTop = lneTop_ + kSplitterHeight;
  pic_left_->setGeometry(0, paneTop, width(), std::max(0, top - paneTop));
}

void frmcard::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  if (!dragging_) lneTop_ = std::clamp(lneTop_, 0, std::max(0, lowestSplitterTop()));
  relayout();
}

bool frmcard::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lne_ && multimedia_) {
    switch (event->type()) {
      case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        dragging_ = true;
        dragStartY_ = qRound(mouse->globalPosition().y());
        dragStartTop_ = lneTop_;
        return true;
      }
      case QEvent::MouseMove:
        if (dragging_) {
          auto *mouse = static_cast<QMouseEvent *>(event);
          lneTop_ = dragStartTop_ + qRound(mouse->globalPosition().y()) - dragStartY_;
          relayout();
        }
        return true;
      case QEvent::MouseButtonRelease:
        if (dragging_) {
          if (lneTop_ < 0)
            lneTop_ = 0;
          else if (lneTop_ > lowestSplitterTop())
            lneTop_ = lowestSplitterTop();
          dragging_ = false;
          relayout();
        }
        return true;
      default: break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void frmcard::closeEvent(QCloseEvent *event) {
  QWidget::closeEvent(event);
  if (!event->isAccepted() || closed_) return;
  closed_ = true;
  tmrslide_->stop();
  media_->stop();
  if (context_.showMainWindow) context_.showMainWindow(-1);
}
