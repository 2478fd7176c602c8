#include "tandril/shell/artwork.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include <array>
#include <memory>

namespace artwork {
namespace {

// The drawings are SVG files in pictures/, compiled in as resources; each is
// parsed once, and the fixed-size pictures are rendered once into pixmaps.
QString resourcePath(const char *name) {
  return QStringLiteral(":/tandril/pictures/%1.svg").arg(QLatin1StringView(name));
}

const char *const kListIconFiles[] = {"list-file", "list-address", "list-file-with-notes", "list-folder",
                                      "list-folder-up"};
const char *const kPictureFiles[] = {
    "subjective", "objective", "synonym", "question", "cards",   "note-viewer", "clip-note",
    "about",      "clear-recent", "manager", "merge", "converter", "reset",      "details",
    "folder",     "recent",  "back",    "forward", "stop", "refresh",
};
static_assert(std::size(kListIconFiles) == static_cast<size_t>(ListIcon::FolderUp) + 1);
static_assert(std::size(kPictureFiles) == static_cast<size_t>(Picture::Refresh) + 1);

QSvgRenderer &renderer(const char *name) {
  static QHash<QByteArray, std::shared_ptr<QSvgRenderer>> loaded;
  std::shared_ptr<QSvgRenderer> &found = loaded[QByteArray(name)];
  if (!found) found = std::make_shared<QSvgRenderer>(resourcePath(name));
  return *found;
}

QPixmap render(QSvgRenderer &svg, QSize size) {
  QPixmap pm(size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  svg.render(&p, QRectF(QPointF(0, 0), size));
  return pm;
}

QPixmap renderAtOwnSize(const char *name) {
  QSvgRenderer &svg = renderer(name);
  return render(svg, svg.defaultSize());
}

// The tendril in one colour and stroke width: the file draws it in opaque
// white, four pixels wide, the leaf filled at half the opacity; those values
// are replaced in its text, so that a stroke over the leaf's fill blends as
// two separate alphas do.
QSvgRenderer &tendril(const QColor &colour, qreal weight) {
  static QHash<QString, std::shared_ptr<QSvgRenderer>> made;
  const QString key = QStringLiteral("%1/%2").arg(colour.rgba()).arg(weight);
  std::shared_ptr<QSvgRenderer> &found = made[key];
  if (!found) {
    static const QByteArray drawing = [] {
      QFile file(resourcePath("tendril"));
      return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QByteArray text = drawing;
    text.replace("#ffffff", colour.name(QColor::HexRgb).toLatin1());
    text.replace("stroke-opacity=\"1\"", "stroke-opacity=\"" + QByteArray::number(colour.alphaF(), 'g', 6) + '"');
    // Half the alpha, as a whole number the way the colour holds it.
    text.replace("fill-opacity=\"0.5\"", "fill-opacity=\"" + QByteArray::number((colour.alpha() / 2) / 255.0, 'g', 6) + '"');
    text.replace("stroke-width=\"4\"", "stroke-width=\"" + QByteArray::number(weight, 'g', 6) + '"');
    found = std::make_shared<QSvgRenderer>(text);
  }
  return *found;
}

}  // namespace

const QPixmap &listIcon(ListIcon icon) {
  static std::array<QPixmap, std::size(kListIconFiles)> icons;
  const auto index = static_cast<size_t>(icon);
  QPixmap &pm = icons[index];
  if (pm.isNull()) pm = renderAtOwnSize(kListIconFiles[index]);
  return pm;
}

QPixmap picture(Picture which) {
  static std::array<QPixmap, std::size(kPictureFiles)> pictures;
  const auto index = static_cast<size_t>(which);
  QPixmap &pm = pictures[index];
  if (pm.isNull()) pm = renderAtOwnSize(kPictureFiles[index]);
  return pm;
}

QPixmap programMark(int size) {
  // Rendered once per size: the title bar and the menu paint it often.
  static QHash<int, QPixmap> made;
  if (const auto found = made.constFind(size); found != made.cend()) return *found;
  return *made.insert(size, render(renderer("program-mark"), QSize(size, size)));
}

QIcon programIcon() {
  QIcon icon;
  for (int size : {16, 32, 48}) icon.addPixmap(programMark(size));
  return icon;
}

void paintMenu(QPainter &p, const QRect &area, int image, const QRect *entries, int entryCount) {
  renderer("menu").render(&p, QRectF(area));
  paintTendril(p, QRect(area.left() - 20, area.bottom() - 170, area.width() + 30, 170), QColor(255, 255, 255, 22), 3);
  const int highlighted = image - 2;
  for (int i = 0; i < entryCount; ++i)
    renderer(i == highlighted ? "menu-entry-highlighted" : "menu-entry")
        .render(&p, QRectF(entries[i]).adjusted(8, 2, -8, -2));
}

void paintTendril(QPainter &p, const QRect &area, const QColor &colour, qreal weight) {
  tendril(colour, weight).render(&p, QRectF(area));
}

}  // namespace artwork
