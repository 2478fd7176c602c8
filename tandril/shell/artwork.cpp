#include "tandril/shell/artwork.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>

namespace artwork {
namespace {

QPixmap blank(int size) {
  QPixmap pm(size, size);
  pm.fill(Qt::transparent);
  return pm;
}

void page(QPainter &p, const QRectF &r, const QColor &lines) {
  const qreal fold = r.width() * 0.32;
  QPainterPath outline;
  outline.moveTo(r.left(), r.top());
  outline.lineTo(r.right() - fold, r.top());
  outline.lineTo(r.right(), r.top() + fold);
  outline.lineTo(r.right(), r.bottom());
  outline.lineTo(r.left(), r.bottom());
  outline.closeSubpath();
  p.setPen(QPen(QColor(0x6b, 0x7b, 0x88), 1));
  p.setBrush(Qt::white);
  p.drawPath(outline);
  QPainterPath corner;
  corner.moveTo(r.right() - fold, r.top());
  corner.lineTo(r.right() - fold, r.top() + fold);
  corner.lineTo(r.right(), r.top() + fold);
  p.setBrush(QColor(0xdd, 0xe4, 0xea));
  p.drawPath(corner);
  p.setPen(QPen(lines, 1));
  const qreal step = r.height() / 5;
  for (int i = 2; i <= 4; ++i) {
    const qreal y = r.top() + step * i;
    p.drawLine(QPointF(r.left() + 2.5, y), QPointF(r.right() - 2.5, y));
  }
}

void folder(QPainter &p, const QRectF &r) {
  QPainterPath back;
  back.moveTo(r.left(), r.top() + 2);
  back.lineTo(r.left() + r.width() * 0.4, r.top() + 2);
  back.lineTo(r.left() + r.width() * 0.5, r.top() + 4);
  back.lineTo(r.right(), r.top() + 4);
  back.lineTo(r.right(), r.bottom());
  back.lineTo(r.left(), r.bottom());
  back.closeSubpath();
  p.setPen(QPen(QColor(0xb0, 0x80, 0x20), 1));
  p.setBrush(QColor(0xf0, 0xc0, 0x50));
  p.drawPath(back);
  p.setBrush(QColor(0xf8, 0xd7, 0x78));
  p.drawRect(QRectF(r.left(), r.top() + 6, r.width(), r.height() - 6));
}

QPixmap makeListIcon(ListIcon icon) {
  QPixmap pm = blank(16);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  switch (icon) {
    case ListIcon::File: page(p, QRectF(2.5, 0.5, 11, 15), QColor(0x4a, 0x8f, 0xc9)); break;
    case ListIcon::FileWithNotes:
      page(p, QRectF(1.5, 0.5, 11, 15), QColor(0x4a, 0x8f, 0xc9));
      p.setPen(QPen(QColor(0xa0, 0x70, 0x10), 1));
      p.setBrush(QColor(0xff, 0xd8, 0x4a));
      p.drawRoundedRect(QRectF(8.5, 8.5, 7, 7), 1.5, 1.5);
      p.drawLine(QPointF(10.5, 11), QPointF(13.5, 11));
      p.drawLine(QPointF(10.5, 13), QPointF(13.5, 13));
      break;
    case ListIcon::Address: {
      const QRectF globe(1.5, 1.5, 13, 13);
      p.setPen(QPen(QColor(0x1d, 0x6f, 0xa8), 1));
      p.setBrush(QColor(0x8c, 0xc8, 0xef));
      p.drawEllipse(globe);
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QRectF(5, 1.5, 6, 13));
      p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
      p.drawLine(QPointF(8, 1.5), QPointF(8, 14.5));
      p.drawLine(QPointF(3, 4.8), QPointF(13, 4.8));
      p.drawLine(QPointF(3, 11.2), QPointF(13, 11.2));
      break;
    }
    case ListIcon::Folder: folder(p, QRectF(0.5, 1.5, 15, 13)); break;
    case ListIcon::FolderUp:
      folder(p, QRectF(0.5, 1.5, 15, 13));
      p.setPen(QPen(QColor(0x6a, 0x4a, 0x10), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawLine(QPointF(8, 13), QPointF(8, 8));
      p.drawPolyline(QPolygonF({QPointF(5.5, 10), QPointF(8, 7.5), QPointF(10.5, 10)}));
      break;
  }
  return pm;
}

QPen strokePen(const QColor &c, qreal w = 1.8) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

const QColor kInk(0x2b, 0x4c, 0x5e);
const QColor kTeal(0x2f, 0x9c, 0x86);
const QColor kGold(0xe8, 0xa7, 0x2b);
const QColor kRed(0xd0, 0x4a, 0x3c);
const QColor kBlue(0x3a, 0x7f, 0xc1);

void drawPicture(QPainter &p, Picture which) {
  switch (which) {
    case Picture::Subjective: {  // a pencil over a line of writing
      p.setPen(strokePen(kInk, 1.4));
      p.drawLine(QPointF(3, 21), QPointF(13, 21));
      p.save();
      p.translate(14, 11);
      p.rotate(-45);
      p.setPen(strokePen(QColor(0x8a, 0x5a, 0x10), 1.2));
      p.setBrush(kGold);
      p.drawRect(QRectF(-9, -2.5, 14, 5));
      p.setBrush(QColor(0xf4, 0xd9, 0xa6));
      p.drawPolygon(QPolygonF({QPointF(-9, -2.5), QPointF(-13, 0), QPointF(-9, 2.5)}));
      p.setBrush(kRed);
      p.drawRect(QRectF(5, -2.5, 3, 5));
      p.restore();
      break;
    }
    case Picture::Objective:  // choices with one ticked
      for (int i = 0; i < 3; ++i) {
        const qreal y = 4 + i * 7;
        p.setPen(strokePen(kInk, 1.2));
        p.setBrush(i == 1 ? kTeal : QColor(Qt::white));
        p.drawEllipse(QRectF(2, y, 5, 5));
        p.setPen(strokePen(i == 1 ? kTeal : QColor(0x90, 0x9c, 0xa6), 1.6));
        p.drawLine(QPointF(10, y + 2.5), QPointF(21, y + 2.5));
      }
      break;
    case Picture::Synonym: {  // two speech bubbles that say the same
      p.setPen(strokePen(kInk, 1.2));
      p.setBrush(QColor(0xd8, 0xee, 0xe8));
      p.drawRoundedRect(QRectF(1.5, 2.5, 13, 10), 3, 3);
      p.setBrush(QColor(0xfd, 0xef, 0xcf));
      p.drawRoundedRect(QRectF(9.5, 10.5, 13, 10), 3, 3);
      p.setPen(strokePen(kTeal, 1.5));
      p.drawLine(QPointF(5, 6.5), QPointF(11, 6.5));
      p.drawLine(QPointF(5, 9), QPointF(11, 9));
      p.setPen(strokePen(kGold, 1.5));
      p.drawLine(QPointF(13, 14.5), QPointF(19, 14.5));
      p.drawLine(QPointF(13, 17), QPointF(19, 17));
      break;
    }
    case Picture::Question: {  // a question with its given choices
      p.setPen(strokePen(kBlue, 1.3));
      p.setBrush(QColor(0xdc, 0xea, 0xf8));
      p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
      QFont f = p.font();
      f.setPixelSize(11);
      p.setFont(f);
      p.drawText(QRectF(1.5, 1.5, 13, 13), Qt::AlignCenter, QStringLiteral("?"));
      p.setPen(strokePen(kInk, 1.6));
      p.drawLine(QPointF(17, 6), QPointF(22, 6));
      p.drawLine(QPointF(8, 19), QPointF(22, 19));
      p.setPen(strokePen(kTeal, 1.6));
      p.drawLine(QPointF(17, 11), QPointF(22, 11));
      break;
    }
    case Picture::Cards:  // a stack of cards
      p.setPen(strokePen(kInk, 1.1));
      p.setBrush(QColor(0xe3, 0xe8, 0xec));
      p.drawRoundedRect(QRectF(6.5, 2.5, 14, 11), 2, 2);
      p.setBrush(QColor(0xfd, 0xef, 0xcf));
      p.drawRoundedRect(QRectF(4.5, 6.5, 14, 11), 2, 2);
      p.setBrush(Qt::white);
      p.drawRoundedRect(QRectF(2.5, 10.5, 14, 11), 2, 2);
      p.setPen(strokePen(kTeal, 1.6));
      p.drawLine(QPointF(6, 16), QPointF(13, 16));
      break;
    case Picture::NoteViewer: {  // an open book
      p.setPen(strokePen(kInk, 1.2));
      p.setBrush(Qt::white);
      QPainterPath left;
      left.moveTo(12, 6);
      left.cubicTo(9, 4, 5, 4, 2, 5);
      left.lineTo(2, 20);
      left.cubicTo(5, 19, 9, 19, 12, 21);
      left.closeSubpath();
      QPainterPath right;
      right.moveTo(12, 6);
      right.cubicTo(15, 4, 19, 4, 22, 5);
      right.lineTo(22, 20);
      right.cubicTo(19, 19, 15, 19, 12, 21);
      right.closeSubpath();
      p.drawPath(left);
      p.drawPath(right);
      p.setPen(strokePen(kTeal, 1.1));
      for (int i = 0; i < 3; ++i) {
        p.drawLine(QPointF(4.5, 9 + i * 3.2), QPointF(9.5, 9.5 + i * 3.2));
        p.drawLine(QPointF(14.5, 9.5 + i * 3.2), QPointF(19.5, 9 + i * 3.2));
      }
      break;
    }
    case Picture::ClipNote:  // a clipboard
      p.setPen(strokePen(QColor(0x7a, 0x52, 0x22), 1.2));
      p.setBrush(QColor(0xd9, 0xa0, 0x5b));
      p.drawRoundedRect(QRectF(4.5, 3.5, 15, 19), 2, 2);
      p.setBrush(Qt::white);
      p.setPen(strokePen(kInk, 1));
      p.drawRect(QRectF(6.5, 6.5, 11, 14));
      p.setBrush(QColor(0x9a, 0xa8, 0xb3));
      p.drawRoundedRect(QRectF(8.5, 1.5, 7, 4), 1.5, 1.5);
      p.setPen(strokePen(kTeal, 1.3));
      p.drawLine(QPointF(8.5, 10.5), QPointF(15.5, 10.5));
      p.drawLine(QPointF(8.5, 13.5), QPointF(15.5, 13.5));
      p.drawLine(QPointF(8.5, 16.5), QPointF(13, 16.5));
      break;
    case Picture::About: {
      p.setPen(strokePen(kBlue, 1.4));
      p.setBrush(QColor(0xdc, 0xea, 0xf8));
      p.drawEllipse(QRectF(2, 2, 20, 20));
      p.setPen(Qt::NoPen);
      p.setBrush(kBlue);
      p.drawEllipse(QRectF(10.5, 6, 3, 3));
      p.drawRoundedRect(QRectF(10.6, 10.5, 2.8, 8), 1, 1);
      break;
    }
    case Picture::ClearRecent:  // a waste bin
      p.setPen(strokePen(kInk, 1.3));
      p.setBrush(QColor(0xe6, 0xea, 0xed));
      p.drawPolygon(QPolygonF({QPointF(6, 7), QPointF(18, 7), QPointF(16.5, 21.5), QPointF(7.5, 21.5)}));
      p.drawLine(QPointF(4, 5.5), QPointF(20, 5.5));
      p.drawLine(QPointF(10, 3), QPointF(14, 3));
      p.setPen(strokePen(kRed, 1.3));
      p.drawLine(QPointF(10, 10), QPointF(10.5, 18.5));
      p.drawLine(QPointF(14, 10), QPointF(13.5, 18.5));
      break;
    case Picture::Manager: {  // a word book with a star
      p.setPen(strokePen(kInk, 1.2));
      p.setBrush(kTeal);
      p.drawRoundedRect(QRectF(4.5, 2.5, 13, 19), 1.5, 1.5);
      p.setBrush(Qt::white);
      p.drawRect(QRectF(7.5, 5.5, 7, 4));
      p.setPen(strokePen(QColor(0xa0, 0x6a, 0x00), 1));
      p.setBrush(kGold);
      QPolygonF star;
      for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 ? 2.4 : 5.4;
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        star << QPointF(17.5 + r * std::cos(a), 16.5 + r * std::sin(a));
      }
      p.drawPolygon(star);
      break;
    }
    case Picture::Merge:  // two books that meet in one, and part again
      p.setPen(strokePen(kInk, 1.2));
      p.setBrush(QColor(0xd8, 0xee, 0xe8));
      p.drawRect(QRectF(1.5, 2.5, 7, 8));
      p.setBrush(QColor(0xfd, 0xef, 0xcf));
      p.drawRect(QRectF(1.5, 13.5, 7, 8));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(15.5, 7.5, 7, 9));
      p.setPen(strokePen(kTeal, 1.6));
      p.drawLine(QPointF(9.5, 6.5), QPointF(14, 10.5));
      p.drawLine(QPointF(9.5, 17.5), QPointF(14, 13.5));
      break;
    case Picture::Converter: {  // A into 가
      p.setPen(strokePen(kInk, 1.2));
      p.setBrush(QColor(0xe3, 0xe8, 0xec));
      p.drawRoundedRect(QRectF(1.5, 3.5, 9, 11), 2, 2);
      p.setBrush(QColor(0xd8, 0xee, 0xe8));
      p.drawRoundedRect(QRectF(13.5, 9.5, 9, 11), 2, 2);
      QFont f = p.font();
      f.setPixelSize(8);
      p.setFont(f);
      p.drawText(QRectF(1.5, 3.5, 9, 11), Qt::AlignCenter, QStringLiteral("A"));
      p.drawText(QRectF(13.5, 9.5, 9, 11), Qt::AlignCenter, QStringLiteral("가"));
      p.setPen(strokePen(kGold, 1.6));
      p.drawLine(QPointF(6, 17), QPointF(6, 20));
      p.drawLine(QPointF(6, 20), QPointF(11, 20));
      p.drawPolyline(QPolygonF({QPointF(9.5, 18.3), QPointF(11.5, 20), QPointF(9.5, 21.7)}));
      break;
    }
    case Picture::Reset: {  // an arrow turning back
      p.setPen(strokePen(kTeal, 2));
      p.setBrush(Qt::NoBrush);
      p.drawArc(QRectF(4, 4, 16, 16), 60 * 16, 280 * 16);
      p.setBrush(kTeal);
      p.setPen(Qt::NoPen);
      p.drawPolygon(QPolygonF({QPointF(14, 1.5), QPointF(19.5, 5.5), QPointF(13.5, 8.5)}));
      break;
    }
    case Picture::Details: {  // a gear
      p.setPen(strokePen(kInk, 1.2));
      p.setBrush(QColor(0xc9, 0xd3, 0xd9));
      QPolygonF gear;
      for (int i = 0; i < 16; ++i) {
        const qreal r = (i / 2) % 2 ? 7.2 : 9.6;
        const qreal a = i * M_PI / 8;
        gear << QPointF(12 + r * std::cos(a), 12 + r * std::sin(a));
      }
      p.drawPolygon(gear);
      p.setBrush(Qt::white);
      p.drawEllipse(QRectF(8.5, 8.5, 7, 7));
      break;
    }
    case Picture::Folder: folder(p, QRectF(2.5, 4.5, 19, 15)); break;
    case Picture::Recent: {  // a clock
      p.setPen(strokePen(kInk, 1.3));
      p.setBrush(Qt::white);
      p.drawEllipse(QRectF(3, 3, 18, 18));
      p.setPen(strokePen(kTeal, 1.7));
      p.drawLine(QPointF(12, 12), QPointF(12, 6.5));
      p.drawLine(QPointF(12, 12), QPointF(16, 14));
      break;
    }
    case Picture::Back:
    case Picture::Forward: {
      p.setPen(strokePen(kInk, 2));
      const bool back = which == Picture::Back;
      const qreal tip = back ? 3 : 13, tail = back ? 13 : 3, wing = back ? 7.5 : 8.5;
      p.drawLine(QPointF(tail, 8), QPointF(tip, 8));
      p.drawPolyline(QPolygonF({QPointF(wing, 3.5), QPointF(tip, 8), QPointF(wing, 12.5)}));
      break;
    }
    case Picture::Stop:
      p.setPen(strokePen(kRed, 2));
      p.drawLine(QPointF(4, 4), QPointF(12, 12));
      p.drawLine(QPointF(12, 4), QPointF(4, 12));
      break;
    case Picture::Refresh:
      p.setPen(strokePen(kTeal, 1.8));
      p.setBrush(Qt::NoBrush);
      p.drawArc(QRectF(3, 3, 10, 10), 90 * 16, 270 * 16);
      p.setPen(Qt::NoPen);
      p.setBrush(kTeal);
      p.drawPolygon(QPolygonF({QPointF(7, 0.5), QPointF(11, 3), QPointF(7, 5.5)}));
      break;
  }
}

}  // namespace

const QPixmap &listIcon(ListIcon icon) {
  static std::array<QPixmap, 5> icons;
  QPixmap &pm = icons[static_cast<size_t>(icon)];
  if (pm.isNull()) pm = makeListIcon(icon);
  return pm;
}

QPixmap picture(Picture which) {
  const bool small = which == Picture::Back || which == Picture::Forward || which == Picture::Stop ||
                     which == Picture::Refresh;
  QPixmap pm = blank(small ? 16 : 24);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  drawPicture(p, which);
  return pm;
}

QPixmap programMark(int size) {
  // Drawn once per size: the title bar and the menu paint it often.
  static QHash<int, QPixmap> made;
  if (const auto found = made.constFind(size); found != made.cend()) return *found;
  QPixmap pm = blank(size);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal s = size / 64.0;
  p.scale(s, s);
  QLinearGradient g(0, 0, 0, 64);
  g.setColorAt(0, QColor(0x2f, 0xa8, 0x8e));
  g.setColorAt(1, QColor(0x17, 0x5f, 0x6f));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRoundedRect(QRectF(2, 2, 60, 60), 14, 14);
  // A tendril curling out of a leaf.
  QPainterPath stem;
  stem.moveTo(16, 52);
  stem.cubicTo(24, 38, 34, 34, 40, 24);
  stem.cubicTo(45, 16, 40, 9, 34, 12);
  stem.cubicTo(29, 15, 32, 22, 37, 19);
  p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(stem);
  QPainterPath leaf;
  leaf.moveTo(24, 42);
  leaf.cubicTo(30, 44, 44, 44, 50, 34);
  leaf.cubicTo(42, 30, 30, 32, 24, 42);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xd9, 0xf5, 0xdc));
  p.drawPath(leaf);
  p.end();
  made.insert(size, pm);
  return pm;
}

QIcon programIcon() {
  QIcon icon;
  for (int size : {16, 32, 48}) icon.addPixmap(programMark(size));
  return icon;
}

void paintMenu(QPainter &p, const QRect &area, int image, const QRect *entries, int entryCount) {
  QLinearGradient bg(area.topLeft(), area.bottomLeft());
  bg.setColorAt(0, colour::kMenuTop);
  bg.setColorAt(1, colour::kMenuBottom);
  p.fillRect(area, bg);
  p.setRenderHint(QPainter::Antialiasing);
  paintTendril(p, QRect(area.left() - 20, area.bottom() - 170, area.width() + 30, 170), QColor(255, 255, 255, 22), 3);
  const int highlighted = image - 2;
  for (int i = 0; i < entryCount; ++i) {
    const QRectF r = QRectF(entries[i]).adjusted(8, 2, -8, -2);
    if (i == highlighted) {
      QLinearGradient g(r.topLeft(), r.topRight());
      g.setColorAt(0, colour::kAccent);
      g.setColorAt(1, colour::kAccent.darker(125));
      p.setPen(Qt::NoPen);
      p.setBrush(g);
      p.drawRoundedRect(r, 7, 7);
      p.setBrush(colour::kAccentLight);
      p.drawRoundedRect(QRectF(r.left() + 4, r.top() + 8, 4, r.height() - 16), 2, 2);
    } else {
      p.setPen(QPen(QColor(255, 255, 255, 26), 1));
      p.setBrush(QColor(255, 255, 255, 10));
      p.drawRoundedRect(r, 7, 7);
    }
  }
}

void paintTendril(QPainter &p, const QRect &area, const QColor &c, qreal weight) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(area.topLeft());
  const qreal w = area.width(), h = area.height();
  QPainterPath vine;
  vine.moveTo(0, h * 0.95);
  vine.cubicTo(w * 0.3, h * 0.9, w * 0.45, h * 0.55, w * 0.62, h * 0.45);
  vine.cubicTo(w * 0.8, h * 0.35, w * 0.92, h * 0.12, w * 0.78, h * 0.06);
  vine.cubicTo(w * 0.66, h * 0.02, w * 0.62, h * 0.2, w * 0.72, h * 0.22);
  p.setPen(QPen(c, weight, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(vine);
  QPainterPath curl;
  curl.moveTo(w * 0.38, h * 0.72);
  curl.cubicTo(w * 0.3, h * 0.55, w * 0.12, h * 0.5, w * 0.1, h * 0.62);
  curl.cubicTo(w * 0.08, h * 0.7, w * 0.18, h * 0.72, w * 0.2, h * 0.65);
  p.drawPath(curl);
  QPainterPath leaf;
  leaf.moveTo(w * 0.55, h * 0.5);
  leaf.cubicTo(w * 0.6, h * 0.62, w * 0.78, h * 0.66, w * 0.9, h * 0.6);
  leaf.cubicTo(w * 0.82, h * 0.48, w * 0.64, h * 0.44, w * 0.55, h * 0.5);
  QColor fill = c;
  fill.setAlpha(c.alpha() / 2);
  p.setBrush(fill);
  p.drawPath(leaf);
  p.restore();
}

}  // namespace artwork
