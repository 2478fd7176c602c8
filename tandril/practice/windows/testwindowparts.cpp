#include "tandril/practice/windows/testwindowparts.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "common/widgets/messagebox.h"
#include "common/widgets/userbt.h"
#include "tandril/practice/testrun.h"
#include "tandril/views/clip/frmclip.h"

namespace {

constexpr int kSplitterWidth = 6;      // pixels
const int kRightMargin = twips(1000);  // the splitter never goes closer to the right edge

}  // namespace

QFont studyFont(const QString &family, int points) {
  QFont font(family);
  font.setPointSize(std::max(1, points));
  return font;
}

// ---------------------------------------------------------------------------

StudySplitView::StudySplitView(QWidget *parent) : QWidget(parent) {
  pic_left_ = new QWidget(this);
  pic_left_->setObjectName(QStringLiteral("pic_left"));
  pic_splitter_ = new QFrame(this);
  pic_splitter_->setObjectName(QStringLiteral("pic_splitter"));
  static_cast<QFrame *>(pic_splitter_)->setFrameShape(QFrame::VLine);
  static_cast<QFrame *>(pic_splitter_)->setFrameShadow(QFrame::Raised);
  pic_splitter_->setCursor(Qt::SplitHCursor);
  pic_splitter_->installEventFilter(this);
  setSplitterShown(false);
}

void StudySplitView::setMedia(QWidget *paneWidget) {
  if (!paneWidget) return;
  media_ = paneWidget;
  media_->setParent(pic_left_);
  media_->show();
  relayout();
}

void StudySplitView::setContent(QWidget *content) {
  content_ = content;
  content_->setParent(this);
  content_->show();
  relayout();
}

int StudySplitView::splitterWidth() const { return pic_splitter_->isHidden() ? 0 : kSplitterWidth; }

void StudySplitView::setSplitterShown(bool shown) {
  pic_splitter_->setVisible(shown);
  centreOnResize_ = shown;
  splitterLeft_ = shown ? width() / 2 - kSplitterWidth / 2 : 0;
  relayout();
}

void StudySplitView::resizeEvent(QResizeEvent *) {
  if (centreOnResize_) splitterLeft_ = width() / 2 - kSplitterWidth / 2;
  relayout();
}

void StudySplitView::relayout() {
  const bool shown = !pic_splitter_->isHidden();
  const int sw = shown ? kSplitterWidth : 0;
  if (shown) splitterLeft_ = std::clamp(splitterLeft_, 0, std::max(0, width() - kRightMargin));
  pic_left_->setGeometry(0, 0, splitterLeft_, height());
  if (media_) media_->setGeometry(pic_left_->rect());
  pic_splitter_->setGeometry(splitterLeft_, 0, sw, height());
  if (content_) content_->setGeometry(splitterLeft_ + sw, 0, std::max(0, width() - splitterLeft_ - sw), height());
}

bool StudySplitView::eventFilter(QObject *watched, QEvent *event) {
  const QEvent::Type type = event->type();
  if (watched != pic_splitter_ ||
      (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease))
    return QWidget::eventFilter(watched, event);
  auto *mouse = static_cast<QMouseEvent *>(event);
  switch (type) {
    case QEvent::MouseButtonPress:
      if (mouse->button() != Qt::LeftButton) break;
      dragging_ = true;
      dragStartX_ = static_cast<int>(mouse->position().x());
      return true;
    case QEvent::MouseMove:
      if (!dragging_) break;
      pic_splitter_->move(pic_splitter_->x() + static_cast<int>(mouse->position().x()) - dragStartX_, 0);
      return true;
    case QEvent::MouseButtonRelease: {
      if (!dragging_) break;
      int left = pic_splitter_->x();
      if (left >= width() - kSplitterWidth - kRightMargin)
        left = width() - kRightMargin;
      else if (left <= 0)
        left = 0;
      splitterLeft_ = left;
      centreOnResize_ = false;
      relayout();
      dragging_ = false;
      return true;
    }
    default: break;
  }
  return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------

FeedbackMark::FeedbackMark(QWidget *parent) : QLabel(parent) {
  setObjectName(QStringLiteral("dmotion"));
  setAlignment(Qt::AlignCenter);
  showmotion_ = new QTimer(this);
  showmotion_->setObjectName(QStringLiteral("showmotion"));
  showmotion_->setSingleShot(true);
  connect(showmotion_, &QTimer::timeout, this, &QWidget::hide);
  configure(72, 2000);
  hide();
}

void FeedbackMark::configure(int points, int intervalMs) {
  // DejaVu Sans draws both faces; any font with them would do.
  setFont(studyFont(QStringLiteral("DejaVu Sans"), points));
  showmotion_->setInterval(std::max(0, intervalMs));
  const QFontMetrics fm(font());
  setFixedSize(fm.horizontalAdvance(QChar(0x263A)) + 4, fm.height());
}

void FeedbackMark::showVerdict(bool right) {
  showmotion_->stop();
  setText(right ? QStringLiteral("☺") : QStringLiteral("☹"));
  setStyleSheet(right ? QStringLiteral("color: rgb(0,0,255);") : QStringLiteral("color: rgb(255,0,0);"));
  show();
  raise();
  showmotion_->start();
}

// ---------------------------------------------------------------------------


EndPanel::EndPanel(QWidget *parent, const QList<int> &indexes) : QWidget(parent) {
  setObjectName(QStringLiteral("picsv"));
  setAutoFillBackground(true);
  picmsg_ = new QFrame(this);
  picmsg_->setObjectName(QStringLiteral("picmsg"));
  static_cast<QFrame *>(picmsg_)->setFrameShape(QFrame::StyledPanel);
  picmsg_->setAutoFillBackground(true);
  QPalette pal = picmsg_->palette();
  pal.setColor(QPalette::Window, Qt::white);
  picmsg_->setPalette(pal);

  labendmsg_ = new QLabel(picmsg_);
  labendmsg_->setObjectName(QStringLiteral("labendmsg"));
  labendmsg_->setAlignment(Qt::AlignCenter);
  labendmsg_->setWordWrap(true);
  QFont big = labendmsg_->font();
  big.setPointSize(big.pointSize() + 4);
  big.setBold(true);
  labendmsg_->setFont(big);

  auto *row = new QHBoxLayout;
  row->setSpacing(12);
  const QString captions[3] = {tr("단어노트"), tr("오답재시"), tr("메인화면")};
  const QStyle::StandardPixmap pictures[3] = {QStyle::SP_FileDialogDetailedView, QStyle::SP_BrowserReload,
                                              QStyle::SP_ArrowBack};
  for (int index : indexes) {
    if (index < 0 || index > 2) continue;
    auto *b = new userbt(captions[index], picmsg_);
    b->setObjectName(QStringLiteral("cmdend%1").arg(index));
    b->setPicture(style()->standardIcon(pictures[index]).pixmap(20, 20));
    b->setMinimumWidth(120);
    connect(b, &QAbstractButton::clicked, this, [this, index] { Q_EMIT buttonClicked(index); });
    buttons_[index] = b;
    row->addWidget(b);
  }
  auto *box = new QVBoxLayout(picmsg_);
  box->setContentsMargins(28, 24, 28, 24);
  box->setSpacing(20);
  box->addWidget(labendmsg_);
  box->addLayout(row);

  if (parent) parent->installEventFilter(this);
  hide();
}

void EndPanel::setMessage(const QString &text) {
  labendmsg_->setText(text);
  placeMessage();
}
QString EndPanel::message() const { return labendmsg_->text(); }

void EndPanel::setButtonShown(int index, bool shown) {
  if (index >= 0 && index <= 2 && buttons_[index]) buttons_[index]->setVisible(shown);
}

userbt *EndPanel::button(int index) const { return index >= 0 && index <= 2 ? buttons_[index] : nullptr; }

void EndPanel::open() {
  if (parentWidget()) setGeometry(parentWidget()->rect());
  show();
  raise();
  for (userbt *b : buttons_) {
    if (b && !b->isHidden()) {
      b->setFocus();
      break;
    }
  }
}

void EndPanel::keyPressEvent(QKeyEvent *event) {
  const int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    // An Enter still held from the last answer presses nothing.
    if (event->isAutoRepeat()) return;
    for (userbt *b : buttons_) {
      if (b && b == window()->focusWidget() && b->isVisible() && b->isEnabled()) {
        b->click();
        return;
      }
    }
  }
  QWidget::keyPressEvent(event);
}

bool EndPanel::focusNextPrevChild(bool next) {
  QList<userbt *> shown;
  for (userbt *b : buttons_)
    if (b && b->isVisible() && b->isEnabled()) shown.append(b);
  if (isHidden() || shown.isEmpty()) return QWidget::focusNextPrevChild(next);
  qsizetype at = -1;
  for (qsizetype i = 0; i < shown.size(); ++i)
    if (shown[i] == window()->focusWidget()) at = i;
  const qsizetype n = shown.size();
  const qsizetype to = at < 0 ? 0 : (at + (next ? 1 : n - 1)) % n;
  shown[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

bool EndPanel::eventFilter(QObject *watched, QEvent *event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
  return QWidget::eventFilter(watched, event);
}

void EndPanel::resizeEvent(QResizeEvent *) { placeMessage(); }

void EndPanel::placeMessage() {
  // Wide enough for the message on one line where the panel allows, so a
  // longer message (English) wraps only when it must; the height follows
  // the width the box gets.
  QLayout *box = picmsg_->layout();
  const QMargins margins = box->contentsMargins();
  const int oneLine = labendmsg_->fontMetrics().horizontalAdvance(labendmsg_->text()) + margins.left() +
                      margins.right() + 2 * labendmsg_->frameWidth() + 2;
  const int w = std::min(std::max({picmsg_->sizeHint().width(), oneLine, 420}), width());
  const int h = std::min(std::max(box->hasHeightForWidth() ? box->totalHeightForWidth(w) : picmsg_->sizeHint().height(), 160),
                         height());
  picmsg_->setGeometry((width() - w) / 2, (height() - h) / 2, w, h);
}

// ---------------------------------------------------------------------------

TestLinkLabel::TestLinkLabel(const QString &text, QWidget *parent) : QLabel(text, parent) {
  setCursor(Qt::PointingHandCursor);
  QFont f = font();
  f.setUnderline(true);
  setFont(f);
  setStyleSheet(QStringLiteral("color: rgb(0,0,160);"));
}

void TestLinkLabel::mouseReleaseEvent(QMouseEvent *event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Q_EMIT clicked();
}

void connectEndPanel(EndPanel *panel, QWidget *window, TestRunBase *run, const StudyContext &context,
                     EndPanelActions actions) {
  QObject::connect(panel, &EndPanel::buttonClicked, window, [=](int index) {
    switch (index) {
      case 0:
        if (context.open) context.open(StudyKind::NoteViewer);
        run->leaveForNoteViewer();
        window->close();
        break;
      case 1:
        if (actions.retest) actions.retest();
        break;
      case 2:
        if (actions.askFirst && actions.askFirst()) {
          ui::ask(window, EndPanel::tr("오답테스트를 하지 않고 메인으로 돌아가시겠습니까?"), EndPanel::tr("물음"),
                  ui::Icon::None, [window, run](bool yes) {
                    if (!yes) return;
                    run->clearLeaving();
                    window->close();
                  });
        } else {
          run->clearLeaving();
          window->close();
        }
        break;
      default: break;
    }
  });
}

QTimer *makeTickTimer(QWidget *window, TestRunBase *run, std::function<void()> render) {
  auto *tmr = new QTimer(window);
  tmr->setObjectName(QStringLiteral("tmr"));
  tmr->setInterval(1000);
  QObject::connect(tmr, &QTimer::timeout, window, [run, render = std::move(render)] {
    run->tick();
    render();
  });
  QObject::connect(run, &TestRunBase::timerRunningChanged, tmr, [tmr](bool on) { on ? tmr->start() : tmr->stop(); });
  return tmr;
}

void closeTestWindow(const StudyContext &context, const TestRunBase &run, StudyMedia *media) {
  if (media) media->stop();
  if (run.showsMainWindowOnClose() && context.showMainWindow) context.showMainWindow(-1);
}
