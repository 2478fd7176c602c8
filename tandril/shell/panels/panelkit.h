#pragma once
// The pieces the main window's frame and panels are built from: captioned
// picture buttons, headings, label looks and the lists' detail-file look.

#include <QColor>
#include <QMargins>
#include <QString>

#include "tandril/shell/artwork.h"

class QCheckBox;
class QLabel;
class QTreeView;
class QWidget;
class userbt;

namespace shell::kit {

// The program's name as its title bar and front page show it.
QString programName();
// Space between a panel's edge and what it shows.
inline constexpr QMargins kPanelMargins{14, 10, 16, 16};
// Headings and counts take the title bar's deeper colour.
inline const QColor kHeadingText{0x1f, 0x62, 0x73};

// "name(index)", the names of controls that come in arrays.
QString indexed(const char *name, int index);
userbt *imageButton(const QString &caption, artwork::Picture picture, const QString &name, QWidget *parent);
QCheckBox *checkBox(const QString &caption, const QString &name, QWidget *parent);
// A label's text colour, size in points (0 keeps it) and weight.
void textLook(QWidget *widget, const QColor &colour, qreal points = 0, bool bold = false);
QLabel *heading(const QString &text, QWidget *parent);
// A list's font and text colour from the detail values; failures leave the
// list as it was (the values were checked when the program started).
void applyListLook(QTreeView *view, const QString &family, const QString &size, const QString &colour);

}  // namespace shell::kit
