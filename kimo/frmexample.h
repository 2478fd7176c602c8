#pragma once
// The example window: a sample of text the converter understands.

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace kimo {

class frmexample : public QWidget {
  Q_OBJECT
 public:
  explicit frmexample(QWidget *parent = nullptr);

  // Replaces the text with the example of button k.
  void showExample(int k);

 private:
  QPlainTextEdit *txt_;
  QPushButton *Command1_;
};

}  // namespace kimo
