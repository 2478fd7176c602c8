#include "tandril/shell/panels/panelkit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QTreeView>

#include "common/vbvalue.h"
#include "common/widgets/userbt.h"
#include "tandril/data/settings.h"

namespace shell::kit {

QString programName() { return QCoreApplication::translate("shell::kit", "오르반 탄드릴5"); }

QString indexed(const char *name, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }

userbt *imageButton(const QString &caption, artwork::Picture picture, const QString &name, QWidget *parent) {
  auto *button = new userbt(caption, parent);
  button->setObjectName(name);
  button->setPicture(artwork::picture(picture));
  button->setMinimumHeight(34);
  return button;
}

QCheckBox *checkBox(const QString &caption, const QString &name, QWidget *parent) {
  auto *box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  return box;
}

void textLook(QWidget *widget, const QColor &colour, qreal points, bool bold) {
  QPalette pal = widget->palette();
  pal.setColor(QPalette::WindowText, colour);
  widget->setPalette(pal);
  if (points > 0 || bold) {
    QFont f = widget->font();
    if (points > 0) f.setPointSizeF(points);
    f.setBold(bold);
    widget->setFont(f);
  }
}

QLabel *heading(const QString &text, QWidget *parent) {
  auto *label = new QLabel(text, parent);
  // Size and colour rather than weight: the start-up needs only the regular face.
  textLook(label, kHeadingText, 9.5);
  return label;
}

void applyListLook(QTreeView *view, const QString &family, const QString &size, const QString &colour) {
  QFont f = view->font();
  if (!family.trimmed().isEmpty()) f.setFamilies({family.trimmed(), QStringLiteral("Noto Sans CJK KR")});
  if (const double points = detailFontSize(size); points > 0) f.setPointSizeF(points);
  view->setFont(f);
  VbColor c;
  if (parseVbColor(colour, &c) && !c.system) {
    QPalette pal = view->palette();
    pal.setColor(QPalette::Text, QColor(c.red, c.green, c.blue));
    view->setPalette(pal);
  }
}

}  // namespace shell::kit
