#include "tandril/practice/objective/choicebutton.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace {

constexpr int kSmallestPoints = 7;
constexpr int kPadding = 6;  // pixels between the frame and the text

bool fits(const QString &text, const QFont &font, const QSize &size, int flags) {
  const QRect bound = QFontMetrics(font).boundingRect(QRect(QPoint(), size), flags, text);
  return bound.width() <= size.width() && bound.height() <= size.height();
}

}  // namespace

QFont fittingFont(const QString &text, const QFont &font, const QSize &size, int *flags) {
  const int wrap = Qt::TextWordWrap;
  QFont f = font;
  const int start = std::max(font.pointSize(), kSmallestPoints);
  for (int points = start; points >= kSmallestPoints; --points) {
    f.setPointSize(points);
    if (fits(text, f, size, wrap)) {
      *flags = wrap;
      return f;
    }
  }
  // A word longer than the row: let it break between any two letters.
  *flags = Qt::TextWrapAnywhere;
  for (int points = start; points > kSmallestPoints; --points) {
    f.setPointSize(points);
    if (fits(text, f, size, Qt::TextWrapAnywhere)) return f;
  }
  f.setPointSize(kSmallestPoints);
  return f;
}

// ---------------------------------------------------------------------------

ChoiceButton::ChoiceButton(QWidget *parent) : QAbstractButton(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ChoiceButton::setBackground(const QColor &color) {
  if (background_ == color) return;
  background_ = color;
  update();
}

QSize ChoiceButton::sizeHint() const {
  const QFontMetrics fm(font());
  return {fm.horizontalAdvance(text()) + 2 * kPadding + 2, fm.height() + 2 * kPadding};
}

QSize ChoiceButton::minimumSizeHint() const { return {40, QFontMetrics(font()).height()}; }

void ChoiceButton::paintEvent(QPaintEvent *) {
  QPainter p(this);
  const QRect frame = rect().adjusted(0, 0, -1, -1);
  QColor fill = background_;
  if (isDown()) fill = fill.darker(108);
  p.fillRect(rect(), fill);
  p.setPen(isDown() ? QColor(128, 128, 128) : QColor(192, 192, 192));
  p.drawRect(frame);

  const QRect area = rect().adjusted(kPadding, kPadding / 2, -kPadding, -kPadding / 2);
  QString shown = text();
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (shown != fittedText_ || area.size() != fittedSize_ || font() != fittedBase_) {
    fittedText_ = shown;
    fittedSize_ = area.size();
    fittedBase_ = font();
    fitted_ = fittingFont(shown, font(), area.size(), &fittedFlags_);
  }
  p.setFont(fitted_);
  p.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : QColor(150, 150, 150));
  p.drawText(area.translated(isDown() ? 1 : 0, isDown() ? 1 : 0), fittedFlags_ | Qt::AlignLeft | Qt::AlignVCenter,
             shown);

  if (hasFocus()) {
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect().adjusted(2, 2, -2, -2);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
  }
}

// ---------------------------------------------------------------------------

FittedLabel::FittedLabel(QWidget *parent) : QLabel(parent) {
  setWordWrap(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

void FittedLabel::setBaseFont(const QFont &font) {
  base_ = font;
  refit();
}

void FittedLabel::setFittedText(const QString &text) {
  setText(text);
  refit();
}

void FittedLabel::resizeEvent(QResizeEvent *event) {
  QLabel::resizeEvent(event);
  refit();
}

void FittedLabel::refit() {
  if (width() <= 0 || height() <= 0) return;
  setFont(fittingFont(text(), base_, contentsRect().size(), &flags_));
}

void FittedLabel::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.setFont(font());
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(contentsRect(), flags_ | static_cast<int>(alignment()), text());
}
