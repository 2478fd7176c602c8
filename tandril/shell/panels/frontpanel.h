#pragma once
// Panel 4, the front page: a picture with the program's name.

#include <QWidget>

namespace shell {

class FrontPanel : public QWidget {
 public:
  explicit FrontPanel(QWidget *parent = nullptr);

 protected:
  void paintEvent(QPaintEvent *event) override;
};

}  // namespace shell
