#include "tandril/shell/panels/frontpanel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "tandril/shell/artwork.h"
#include "tandril/shell/panels/panelkit.h"

namespace shell {

using namespace kit;

FrontPanel::FrontPanel(QWidget *parent) : QWidget(parent) {
  auto *v = new QVBoxLayout(this);
  v->setContentsMargins(56, 180, 40, 50);
  v->setSpacing(6);
  auto *name = new QLabel(programName(), this);
  name->setObjectName(QStringLiteral("labfrontname"));
  textLook(name, Qt::white, 24, true);
  auto *line = new QLabel(QCoreApplication::translate("shell::FrontPanel", "단어장을 열고, 시험 보고, 외우세요."), this);
  line->setObjectName(QStringLiteral("labfrontline"));
  textLook(line, QColor(0xe6, 0xf6, 0xf1), 12);
  auto *hint = new QLabel(QCoreApplication::translate("shell::FrontPanel", "왼쪽 메뉴에서 시작하세요."), this);
  textLook(hint, QColor(0xcf, 0xee, 0xe5));
  v->addWidget(name);
  v->addWidget(line);
  v->addStretch();
  v->addWidget(hint);
}

void FrontPanel::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF card = QRectF(rect()).adjusted(14, 10, -16, -16);
  QLinearGradient g(card.topLeft(), card.bottomRight());
  g.setColorAt(0, QColor(0x1f, 0x62, 0x73));
  g.setColorAt(1, QColor(0x2f, 0xa8, 0x8e));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRoundedRect(card, 12, 12);
  artwork::paintFrontTendril(p, card.toRect().adjusted(card.width() * 0.45, 20, -10, -10));
  p.drawPixmap(QPointF(card.left() + 40, card.top() + 60), artwork::programMark(96));
}

}  // namespace shell
