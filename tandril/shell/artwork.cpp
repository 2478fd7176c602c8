#include "tandril/shell/artwork.h"

#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <iterator>
#include <map>

namespace artwork {
namespace {

const char *const kListIconFiles[] = {"list-file", "list-address", "list-file-with-notes", "list-folder",
                                      "list-folder-up"};
const char *const kPictureFiles[] = {
    "subjective", "objective", "synonym", "question", "cards",   "note-viewer", "clip-note", "statistics",
    "about",      "clear-recent", "manager", "merge", "converter", "reset",      "details",
    "folder",     "recent",  "back",    "forward", "stop", "refresh",
};
static_assert(std::size(kListIconFiles) == static_cast<size_t>(ListIcon::FolderUp) + 1);
static_assert(std::size(kPictureFiles) == static_cast<size_t>(Picture::Refresh) + 1);

// The sizes the build renders the mark at (program_mark_sizes in this
// folder's CMakeLists.txt); others are scaled from the largest.
constexpr int kMarkSizes[] = {16, 18, 32, 34, 48, 72, 96};

// The pictures drawn over an area reach past it by this much on every side,
// so that a stroke along the area's edge is not cut off.
constexpr int kPlateBleed = 1;
constexpr int kTendrilBleed = 4;

// A compiled-in picture, read as PNG with no look at other formats: asked to
// detect the format, the reader would load every image format plug-in.
QPixmap readPng(const QString &path) {
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(reader.read());
}

// The picture for the screen: the one rendered at twice the density where
// there is more than one device pixel a pixel.
QPixmap load(const QString &stem) {
  const QString path = QStringLiteral(":/tandril/pictures/") + stem;
  if (qGuiApp && qGuiApp->devicePixelRatio() > 1.0) {
    QPixmap dense = readPng(path + QStringLiteral("@2x.png"));
    if (!dense.isNull()) {
      dense.setDevicePixelRatio(2.0);
      return dense;
    }
  }
  return readPng(path + QStringLiteral(".png"));
}

// Loaded once; a map's entries stay where they are, so listIcon can hand
// out references.
const QPixmap &cached(const char *stem) {
  static std::map<QByteArray, QPixmap> loaded;
  auto [at, added] = loaded.try_emplace(QByteArray(stem));
  if (added) at->second = load(QString::fromLatin1(stem));
  return at->second;
}

void drawOver(QPainter &p, const QRect &area, const QPixmap &pm, int bleed) {
  const QRect target = area.adjusted(-bleed, -bleed, bleed, bleed);
  if (pm.deviceIndependentSize().toSize() != target.size()) p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawPixmap(target, pm);
}

}  // namespace

const QPixmap &listIcon(ListIcon icon) { return cached(kListIconFiles[static_cast<size_t>(icon)]); }

QPixmap picture(Picture which) { return cached(kPictureFiles[static_cast<size_t>(which)]); }

QPixmap programMark(int size) {
  static QHash<int, QPixmap> made;
  if (const auto found = made.constFind(size); found != made.cend()) return *found;
  QPixmap pm;
  if (std::find(std::begin(kMarkSizes), std::end(kMarkSizes), size) != std::end(kMarkSizes)) {
    pm = load(QStringLiteral("program-mark-%1").arg(size));
  } else {
    const QPixmap largest = programMark(kMarkSizes[std::size(kMarkSizes) - 1]);
    pm = largest.scaled(QSize(size, size) * largest.devicePixelRatio(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    pm.setDevicePixelRatio(largest.devicePixelRatio());
  }
  return *made.insert(size, pm);
}

QIcon programIcon() {
  QIcon icon;
  for (int size : {16, 32, 48}) icon.addPixmap(programMark(size));
  return icon;
}

void paintMenu(QPainter &p, const QRect &area, int image, const QRect *entries, int entryCount) {
  // The ground is a plain gradient, faster filled than read from a picture.
  QLinearGradient ground(area.topLeft(), area.bottomLeft());
  ground.setColorAt(0, colour::kMenuTop);
  ground.setColorAt(1, colour::kMenuBottom);
  p.fillRect(area, ground);
  const QPixmap &foot = cached("menu-foot");
  p.drawPixmap(QPoint(area.left(), area.bottom() + 1 - foot.deviceIndependentSize().toSize().height()), foot);
  const int highlighted = image - 2;
  for (int i = 0; i < entryCount; ++i)
    drawOver(p, entries[i].adjusted(8, 2, -8, -2), cached(i == highlighted ? "menu-entry-highlighted" : "menu-entry"),
             kPlateBleed);
}

void paintFrontTendril(QPainter &p, const QRect &area) { drawOver(p, area, cached("front-tendril"), kTendrilBleed); }

}  // namespace artwork
