#include "common/widgets/userbt.h"

#include <QEnterEvent>
#include <QPainter>

userbt::userbt(QWidget *parent) : QAbstractButton(parent) {
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
}

userbt::userbt(const QString &caption, QWidget *parent) : userbt(parent) { setCaption(caption); }

void userbt::setCaption(const QString &caption) {
  setText(caption);
  setAccessibleName(caption);
  updateGeometry();
  update();
}

void userbt::setPicture(const QPixmap &picture) {
  picture_ = picture;
  updateGeometry();
  update();
}

QSize userbt::sizeHint() const {
  const QFontMetrics fm(font());
  const QSize text = fm.size(Qt::TextShowMnemonic, caption());
  // In pixels of the layout: a picture for a dense screen has more of its own.
  const QSize picture = picture_.deviceIndependentSize().toSize();
  const int pic = picture_.isNull() ? 0 : picture.width() + 6;
  const int h = std::max(text.height(), picture_.isNull() ? 0 : picture.height());
  return {text.width() + pic + 20, h + 12};
}

void userbt::paintEvent(QPaintEvent *) {
  QPainter p(this);
  const bool pressed = isDown() || isChecked();
  const QRect box = rect().adjusted(0, 0, -1, -1);
  p.fillRect(rect(), pressed ? QColor(0xF3, 0xF3, 0xF3) : QColor(Qt::white));
  p.setPen(pressed ? QColor(0xA0, 0xA0, 0xA0) : QColor(0xC0, 0xC0, 0xC0));
  p.drawRect(box);
  if (hasFocus()) {
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1, Qt::DotLine));
    p.drawRect(box.adjusted(2, 2, -2, -2));
  }
  const int shift = pressed ? 1 : 0;
  QRect area = rect().adjusted(6 + shift, 2 + shift, -6 + shift, -2 + shift);
  const QFontMetrics fm(font());
  const int textWidth = fm.horizontalAdvance(caption());
  const int picWidth = picture_.isNull() ? 0 : picture_.width() / picture_.devicePixelRatio() + 6;
  int x = area.left() + std::max(0, (area.width() - textWidth - picWidth) / 2);
  if (!picture_.isNull()) {
    const QSize ps = picture_.deviceIndependentSize().toSize();
    p.drawPixmap(QPoint(x, area.top() + (area.height() - ps.height()) / 2), picture_);
    x += picWidth;
  }
  p.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : QColor(0xA0, 0xA0, 0xA0));
  p.drawText(QRect(x, area.top(), area.right() - x + 1, area.height()), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextShowMnemonic,
             caption());
}

userctl::userctl(QWidget *parent) : QAbstractButton(parent) {
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
}

userctl::userctl(const QString &caption, QWidget *parent) : userctl(parent) { setCaption(caption); }

void userctl::setCaption(const QString &caption) {
  setText(caption);
  setAccessibleName(caption);
  updateGeometry();
  update();
}

QSize userctl::sizeHint() const {
  const QFontMetrics fm(font());
  const QSize text = fm.size(Qt::TextShowMnemonic, caption());
  return {text.width() + 16, text.height() + 8};
}

void userctl::paintEvent(QPaintEvent *) {
  QPainter p(this);
  const bool pressed = isDown();
  QColor fill = pressed ? QColor(0xE4, 0xE4, 0xE4) : hover_ ? QColor(0xF3, 0xF3, 0xF3) : palette().color(QPalette::Window);
  p.fillRect(rect(), fill);
  if (hover_ || pressed || hasFocus()) {
    p.setPen(QColor(0xC0, 0xC0, 0xC0));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  p.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : QColor(0xA0, 0xA0, 0xA0));
  p.drawText(rect().translated(pressed ? 1 : 0, pressed ? 1 : 0), Qt::AlignCenter | Qt::TextShowMnemonic, caption());
}

void userctl::enterEvent(QEnterEvent *event) {
  hover_ = true;
  update();
  QAbstractButton::enterEvent(event);
}

void userctl::leaveEvent(QEvent *event) {
  hover_ = false;
  update();
  QAbstractButton::leaveEvent(event);
}
