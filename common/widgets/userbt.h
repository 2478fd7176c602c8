#pragma once
// The suite's two custom buttons.
//
// userbt: an image button with a caption. Released it is a white box with a
// silver border; pressed it is a light grey (F3F3F3) box with the caption
// moved one pixel right and down. It raises one clicked() per click.
//
// userctl: a flat caption button, used under the opened-files list.

#include <QAbstractButton>
#include <QPixmap>

class userbt : public QAbstractButton {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ caption WRITE setCaption)
  Q_PROPERTY(QPixmap Picture READ picture WRITE setPicture)
 public:
  explicit userbt(QWidget *parent = nullptr);
  userbt(const QString &caption, QWidget *parent = nullptr);

  QString caption() const { return text(); }
  void setCaption(const QString &caption);
  QPixmap picture() const { return picture_; }
  void setPicture(const QPixmap &picture);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent *event) override;

 private:
  QPixmap picture_;
};

class userctl : public QAbstractButton {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ caption WRITE setCaption)
 public:
  explicit userctl(QWidget *parent = nullptr);
  userctl(const QString &caption, QWidget *parent = nullptr);

  QString caption() const { return text(); }
  void setCaption(const QString &caption);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent *event) override;
  void enterEvent(QEnterEvent *event) override;
  void leaveEvent(QEvent *event) override;

 private:
  bool hover_ = false;
};
