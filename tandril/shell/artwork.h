#pragma once
// The main window's pictures: list icons, button pictures, the menu's
// images, the front page's tendril and the program icon. They are drawn as
// SVG files in pictures/ and compiled in as PNGs; this is their loader.

#include <QColor>
#include <QIcon>
#include <QPixmap>

class QPainter;
class QRect;

namespace artwork {

// The colours the main window paints with itself; those of the pictures
// are in their files.
namespace colour {
inline const QColor kTitleTop{0x17, 0x4a, 0x5c};
inline const QColor kTitleBottom{0x1f, 0x62, 0x73};
inline const QColor kMenuTop{0x25, 0x33, 0x42};
inline const QColor kMenuBottom{0x1a, 0x24, 0x2f};
inline const QColor kHeader{0xf7, 0xf9, 0xfa};
inline const QColor kPanel{0xf1, 0xf4, 0xf6};
inline const QColor kLine{0xc9, 0xd3, 0xd9};
inline const QColor kText{0x22, 0x2b, 0x33};
inline const QColor kSubtleText{0x5b, 0x68, 0x73};
}  // namespace colour

enum class ListIcon { File, Address, FileWithNotes, Folder, FolderUp };
// 16 x 16 icons of the lists.
const QPixmap &listIcon(ListIcon icon);

enum class Picture {
  Subjective, Objective, Synonym, Question, Cards,
  NoteViewer, ClipNote, Statistics, About, ClearRecent,
  Manager, Merge, Converter,
  Reset, Details, Folder, Recent,
  Back, Forward, Stop, Refresh,
};
// Pictures of the image buttons at their files' size (24 x 24, the
// navigation arrows 16 x 16).
QPixmap picture(Picture picture);

// The program's icon, and its mark size pixels square.
QIcon programIcon();
QPixmap programMark(int size);

// Paints image `image` of the menu picture (1: nothing highlighted, n + 2:
// entry n highlighted); entries are the rectangles of the four entries.
void paintMenu(QPainter &p, const QRect &area, int image, const QRect *entries, int entryCount);

// The decorative tendril of the front page's card, drawn over area.
void paintFrontTendril(QPainter &p, const QRect &area);

}  // namespace artwork
