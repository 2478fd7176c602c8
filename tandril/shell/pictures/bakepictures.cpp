// Renders the SVG pictures into the PNGs the program compiles in, at one and
// at two device pixels a pixel (name.png, name@2x.png), so that the program
// itself neither draws them nor loads an SVG renderer at start-up.
//
//   bakepictures OUTDIR FILE.svg[=SIZE,SIZE...] ...
//
// A file given sizes is rendered square at each (name-SIZE.png,
// name-SIZE@2x.png) in place of its own size. Exit status 1 when a file
// does not load or a picture cannot be written.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

bool bake(QSvgRenderer &svg, QSize size, const QString &path, int scale) {
  QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  svg.render(&p, QRectF(QPointF(0, 0), size * scale));
  p.end();
  if (image.save(path, "PNG")) return true;
  std::fprintf(stderr, "bakepictures: cannot write %s\n", qPrintable(path));
  return false;
}

}  // namespace

int main(int argc, char **argv) {
  // Rendered the same on a build machine without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  if (args.size() < 2) {
    std::fprintf(stderr, "usage: bakepictures OUTDIR FILE.svg[=SIZE,SIZE...] ...\n");
    return 2;
  }
  const QDir out(args[0]);
  if (!QDir().mkpath(out.path())) return 1;
  bool ok = true;
  for (const QString &arg : args.mid(1)) {
    const QString file = arg.section(QLatin1Char('='), 0, 0);
    const QString sizes = arg.section(QLatin1Char('='), 1);
    QSvgRenderer svg(file);
    if (!svg.isValid()) {
      std::fprintf(stderr, "bakepictures: %s is not a picture SVG can draw\n", qPrintable(file));
      ok = false;
      continue;
    }
    const QString name = QFileInfo(file).completeBaseName();
    QList<QPair<QString, QSize>> targets;
    if (sizes.isEmpty()) {
      targets.append({name, svg.defaultSize()});
    } else {
      for (const QString &size : sizes.split(QLatin1Char(',')))
        targets.append({name + QLatin1Char('-') + size, QSize(size.toInt(), size.toInt())});
    }
    for (const auto &[stem, size] : targets) {
      ok = bake(svg, size, out.filePath(stem + QStringLiteral(".png")), 1) && ok;
      ok = bake(svg, size, out.filePath(stem + QStringLiteral("@2x.png")), 2) && ok;
    }
  }
  return ok ? 0 : 1;
}
