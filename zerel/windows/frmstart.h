#pragma once
// The manager's start window: a picture and five guide texts.

#include <QWidget>

class frmstart : public QWidget {
  Q_OBJECT
 public:
  explicit frmstart(QWidget *parent = nullptr);
  static QStringList guideTexts();
};
