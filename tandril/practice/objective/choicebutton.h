#pragma once
// The choice rows of the objective tests and a label that keeps its text in
// view: both wrap their text and shrink the font as far as needed to show it
// whole, since choices and questions come from word books of any length.

#include <QAbstractButton>
#include <QColor>
#include <QLabel>

// The font, at most as large as font, at which text wrapped into size shows
// whole; at the smallest size text may break anywhere.
QFont fittingFont(const QString &text, const QFont &font, const QSize &size, int *flags);

// cmdanswer(i): a flat row with a background colour and wrapped, fitted text.
class ChoiceButton : public QAbstractButton {
  Q_OBJECT
 public:
  explicit ChoiceButton(QWidget *parent = nullptr);

  void setBackground(const QColor &color);
  QColor background() const { return background_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent *event) override;

 private:
  QColor background_ = Qt::white;
  // The fitted font of the last paint, kept while text, size and font stay.
  QString fittedText_;
  QSize fittedSize_;
  QFont fittedBase_;
  QFont fitted_;
  int fittedFlags_ = 0;
};

// labquestion, labanswer: a label whose font shrinks until the text fits.
class FittedLabel : public QLabel {
  Q_OBJECT
 public:
  explicit FittedLabel(QWidget *parent = nullptr);
  // The largest font the text may take.
  void setBaseFont(const QFont &font);
  void setFittedText(const QString &text);

 protected:
  void resizeEvent(QResizeEvent *event) override;
  void paintEvent(QPaintEvent *event) override;

 private:
  void refit();
  QFont base_;
  int flags_ = Qt::TextWordWrap;
};
