#include "tandril/shell/look.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include "tandril/shell/artwork.h"

namespace tandril {

void applyLook(QApplication &app) {
  if (QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(fusion);
  // Hangul first; the fallbacks cover machines without the Noto CJK fonts.
  QFont font;
  font.setFamilies({QStringLiteral("Noto Sans CJK KR"), QStringLiteral("Noto Sans KR"), QStringLiteral("NanumGothic"),
                    QStringLiteral("Sans Serif")});
  font.setPointSizeF(9);
  app.setFont(font);
  QPalette pal = app.style()->standardPalette();
  pal.setColor(QPalette::Window, artwork::colour::kPanel);
  pal.setColor(QPalette::WindowText, artwork::colour::kText);
  pal.setColor(QPalette::Base, Qt::white);
  pal.setColor(QPalette::AlternateBase, QColor(0xf6, 0xf9, 0xfa));
  pal.setColor(QPalette::Text, artwork::colour::kText);
  pal.setColor(QPalette::Button, QColor(0xfa, 0xfb, 0xfc));
  pal.setColor(QPalette::ButtonText, artwork::colour::kText);
  pal.setColor(QPalette::Highlight, QColor(0x2f, 0x8f, 0x7d));
  pal.setColor(QPalette::HighlightedText, Qt::white);
  pal.setColor(QPalette::ToolTipBase, QColor(0xff, 0xfd, 0xe8));
  pal.setColor(QPalette::ToolTipText, artwork::colour::kText);
  // The colours above are set for every state; a disabled control must
  // still look disabled (a greyed check box, caption and field).
  const QColor greyText(0x9a, 0xa3, 0xa8);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    pal.setColor(QPalette::Disabled, role, greyText);
  pal.setColor(QPalette::Disabled, QPalette::Base, QColor(0xf0, 0xf2, 0xf3));
  pal.setColor(QPalette::Disabled, QPalette::Button, QColor(0xf0, 0xf2, 0xf3));
  pal.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0xb8, 0xc4, 0xc8));
  app.setPalette(pal);
}

}  // namespace tandril
