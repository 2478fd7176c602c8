#include "zerel/windows/frmstart.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// The start window's picture: the manager's name on a calm gradient.
class StartPicture : public QWidget {
 public:
  explicit StartPicture(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Image1"));
    setMinimumHeight(96);
  }

 protected:
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(rect().topLeft(), rect().bottomRight());
    g.setColorAt(0, QColor(0x2f, 0x5d, 0x8a));
    g.setColorAt(1, QColor(0x6f, 0xa8, 0xdc));
    p.fillRect(rect(), g);
    QFont f = font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.8);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(rect().adjusted(16, 0, -16, -18), Qt::AlignLeft | Qt::AlignVCenter,
               QCoreApplication::translate("frmstart", "오르반 탄드릴 단어장 관리자"));
    QFont small = font();
    p.setFont(small);
    p.drawText(rect().adjusted(18, 0, -16, -10), Qt::AlignLeft | Qt::AlignBottom,
               QCoreApplication::translate("frmstart", "단어장을 만들고, 고치고, 정리합니다."));
  }
};

}  // namespace

QStringList frmstart::guideTexts() {
  return {
      tr(" 왼쪽의 '새 폴더'메뉴를 통해 오른쪽 현재 폴더에 새로운 폴더를 추가 할 수 있습니다."),
      tr(" 왼쪽의 '새 노트 작성' 메뉴를 통해 일반적인 브리샤PLUS 단어암기장, 용어암기장, 주관식 테스트 문항을 만들 "
         "수 있습니다."),
      tr(" 왼쪽의 '새 멀티미디어 노트 작성' 메뉴를 통해 동영상, 소리, 이미지, 웹페이지와 연동되는 단어장, "
         "암기장, 테스트 문항을 만들 수 있습니다."),
      tr(" 왼쪽의 '새 동의어 노트 작성' 메뉴를 통해 토플 등의 동의어, 반의어, 유의어 단어장을 만들 수 "
         "있습니다."),
      tr(" 오른쪽 탐색기에서 파일을 더블클릭하면 기존의 노트를 열고 편집 할 수 있습니다."),
  };
}

frmstart::frmstart(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmstart"));
  setWindowTitle(tr("단어장 관리자 시작"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 12);
  layout->setSpacing(10);
  layout->addWidget(new StartPicture(this));
  int i = 1;
  for (const QString &text : guideTexts()) {
    auto *label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("Label%1").arg(i++));
    label->setWordWrap(true);
    label->setContentsMargins(12, 0, 12, 0);
    layout->addWidget(label);
  }
  layout->addStretch(1);
  resize(520, 420);
}
