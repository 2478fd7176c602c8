#include "tandril/shell/shellwidgets.h"

#include <QDragEnterEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QFontMetricsF>

#include <algorithm>
#include <QHeaderView>
#include <QMimeData>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QUrl>
#include <QWindow>

#include "tandril/shell/artwork.h"

namespace shell {

ClickLabel::ClickLabel(const QString &text, QWidget *parent) : QLabel(text, parent) { setMouseTracking(true); }

void ClickLabel::setHoverColours(const QColor &normal, const QColor &hover) {
  normal_ = normal;
  hover_ = hover;
  setAutoFillBackground(true);
  paintHover(false);
}

void ClickLabel::paintHover(bool hover) {
  if (!normal_.isValid()) return;
  QPalette pal = palette();
  pal.setColor(QPalette::Window, hover ? hover_ : normal_);
  setPalette(pal);
}

void ClickLabel::mousePressEvent(QMouseEvent *event) {
  if (event->button() != Qt::LeftButton) return QLabel::mousePressEvent(event);
  pressed_ = true;
  if (movesWindow_) {
    // The window manager moves the window as if its caption were dragged;
    // without one the label moves it itself.
    QWindow *handle = window()->windowHandle();
    dragging_ = !(handle && handle->startSystemMove());
    grab_ = event->globalPosition().toPoint() - window()->frameGeometry().topLeft();
  }
  event->accept();
}

void ClickLabel::mouseMoveEvent(QMouseEvent *event) {
  if (dragging_ && (event->buttons() & Qt::LeftButton)) window()->move(event->globalPosition().toPoint() - grab_);
  Q_EMIT hovered();
  // Taken here, so that the picture under the label does not see the move too.
  event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event) {
  const bool wasPressed = pressed_;
  pressed_ = false;
  dragging_ = false;
  if (event->button() == Qt::LeftButton && wasPressed && rect().contains(event->position().toPoint()))
    Q_EMIT clicked();
  QLabel::mouseReleaseEvent(event);
}

void ClickLabel::enterEvent(QEnterEvent *event) {
  paintHover(true);
  Q_EMIT hovered();
  QLabel::enterEvent(event);
}

void ClickLabel::leaveEvent(QEvent *event) {
  paintHover(false);
  Q_EMIT left();
  QLabel::leaveEvent(event);
}

void ClickLabel::setKeyboardUse(bool on) { setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus); }

void ClickLabel::keyPressEvent(QKeyEvent *event) {
  if (focusPolicy() != Qt::NoFocus &&
      (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)) {
    if (!keyboardFocus_) {
      // The keyboard is in use now: show where it is.
      keyboardFocus_ = true;
      paintHover(true);
      Q_EMIT hovered();
      update();
    }
    event->accept();
    Q_EMIT clicked();
    return;
  }
  QLabel::keyPressEvent(event);
}

void ClickLabel::focusInEvent(QFocusEvent *event) {
  // Shown only when the keyboard brought the focus, not for a click or the
  // window becoming active.
  keyboardFocus_ = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason ||
                   event->reason() == Qt::ShortcutFocusReason;
  if (keyboardFocus_) {
    paintHover(true);
    Q_EMIT hovered();
  }
  QLabel::focusInEvent(event);
}

void ClickLabel::focusOutEvent(QFocusEvent *event) {
  if (keyboardFocus_ && !underMouse()) {
    paintHover(false);
    Q_EMIT left();
  }
  keyboardFocus_ = false;
  QLabel::focusOutEvent(event);
}

void ClickLabel::paintEvent(QPaintEvent *event) {
  QLabel::paintEvent(event);
  if (!hasFocus() || !keyboardFocus_) return;
  // A thin frame shows where the keyboard is, on any background.
  QPainter p(this);
  QPen pen(palette().color(foregroundRole()), 1, Qt::DotLine);
  p.setPen(pen);
  p.drawRect(rect().adjusted(3, 3, -4, -4));
}

QPoint placeBeside(const QRect &main, const QSize &window, const QRect &screen, int keepClear) {
  constexpr int kGap = 8;
  const QPoint right(main.right() + 1 + kGap, main.top());
  if (!screen.isValid() || right.x() + window.width() - 1 <= screen.right()) return right;
  const QPoint left(main.left() - kGap - window.width(), main.top());
  if (left.x() >= screen.left()) return left;
  // Over the panels: as far left as the menu allows, pushed back inside the
  // screen only where the window is wider than the room right of the menu.
  int x = main.left() + keepClear + kGap;
  if (x + window.width() - 1 > screen.right()) x = std::max(screen.left(), screen.right() + 1 - window.width());
  int y = main.top() + 40;
  if (y + window.height() - 1 > screen.bottom()) y = std::max(screen.top(), screen.bottom() + 1 - window.height());
  return {x, y};
}

void ElidedLabel::paintEvent(QPaintEvent *) {
  QPainter p(this);
  const QRect area = contentsRect();
  p.setPen(palette().color(foregroundRole()));
  p.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width()));
}

HintLabel::HintLabel(const QString &text, QWidget *parent) : QLabel(text, parent) {
  setAlignment(Qt::AlignCenter);
  setWordWrap(true);
  setMargin(12);
}

void HintLabel::paintEvent(QPaintEvent *event) {
  {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x9f, 0xb4, 0xbf), 1, Qt::DashLine));
    p.setBrush(QColor(0xf9, 0xfb, 0xfc));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
  }
  QLabel::paintEvent(event);
}

MenuPicture::MenuPicture(QWidget *parent) : QWidget(parent) { setMouseTracking(true); }

void MenuPicture::setImage(int image) {
  if (image == image_) return;
  image_ = image;
  update();
}

void MenuPicture::setEntries(const QList<QRect> &entries) {
  entries_ = entries;
  update();
}

void MenuPicture::paintEvent(QPaintEvent *) {
  QPainter p(this);
  artwork::paintMenu(p, rect(), image_, entries_.constData(), static_cast<int>(entries_.size()));
  // The program's mark and name at the top of the menu.
  p.drawPixmap(18, 18, artwork::programMark(34));
  QFont f = font();
  f.setPointSizeF(13);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRect(60, 14, width() - 62, 24), Qt::AlignLeft | Qt::AlignVCenter, tr("탄드릴 5"));
  const QString tagline = tr("오르반 단어 학습");
  const QRect taglineArea(60, 36, width() - 62, 18);
  // A longer translation gets a smaller size rather than running off the edge.
  f.setPointSizeF(7.5);
  while (f.pointSizeF() > 6 && QFontMetricsF(f).horizontalAdvance(tagline) > taglineArea.width())
    f.setPointSizeF(f.pointSizeF() - 0.25);
  p.setFont(f);
  p.setPen(QColor(255, 255, 255, 150));
  p.drawText(taglineArea, Qt::AlignLeft | Qt::AlignVCenter, tagline);
}

void MenuPicture::mouseMoveEvent(QMouseEvent *event) {
  Q_EMIT hovered();
  QWidget::mouseMoveEvent(event);
}

QStringList droppedFiles(const QMimeData *data) {
  QStringList paths;
  if (!data || !data->hasUrls()) return paths;
  for (const QUrl &url : data->urls())
    if (url.isLocalFile()) paths << url.toLocalFile();
  return paths;
}

FileDropList::FileDropList(QWidget *parent) : QTreeView(parent) {
  setAcceptDrops(true);
  setDropIndicatorShown(false);
}

void FileDropList::dragEnterEvent(QDragEnterEvent *event) {
  if (!droppedFiles(event->mimeData()).isEmpty())
    event->acceptProposedAction();
  else
    event->ignore();
}

void FileDropList::dragMoveEvent(QDragMoveEvent *event) {
  if (!droppedFiles(event->mimeData()).isEmpty())
    event->acceptProposedAction();
  else
    event->ignore();
}

void FileDropList::dropEvent(QDropEvent *event) {
  const QStringList paths = droppedFiles(event->mimeData());
  if (paths.isEmpty()) return event->ignore();
  event->acceptProposedAction();
  Q_EMIT filesDropped(paths);
}

void FileDropList::mousePressEvent(QMouseEvent *event) {
  QTreeView::mousePressEvent(event);
  if (event->button() != Qt::RightButton) return;
  const QModelIndex index = indexAt(event->position().toPoint());
  if (!index.isValid()) return;
  setCurrentIndex(index);
  Q_EMIT rightPressed(index.row());
}

namespace {
// A list header measured in the font it is drawn in. The stock header sizes
// its sections for a bold face, which would load a second font file at
// start-up only to measure.
class PlainHeader : public QHeaderView {
 public:
  using QHeaderView::QHeaderView;

 protected:
  QSize sectionSizeFromContents(int logicalIndex) const override {
    QStyleOptionHeader opt;
    initStyleOption(&opt);
    opt.section = logicalIndex;
    opt.text = model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString() : QString();
    opt.fontMetrics = fontMetrics();
    const QSize size = style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), this);
    return size.expandedTo(minimumSize());
  }
};
}  // namespace

void setUpListView(QTreeView *view) {
  auto *header = new PlainHeader(Qt::Horizontal, view);
  header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  view->setHeader(header);
  view->setRootIsDecorated(false);
  view->setUniformRowHeights(true);
  view->setItemsExpandable(false);
  view->setAllColumnsShowFocus(true);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setTextElideMode(Qt::ElideMiddle);
  view->header()->setStretchLastSection(true);
  view->header()->setSectionsMovable(false);
  view->header()->setHighlightSections(false);
}

}  // namespace shell
