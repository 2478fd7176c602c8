#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>

#include "tandril/shell/artwork.h"

namespace {

using artwork::ListIcon;
using artwork::Picture;

// The share of a picture's pixels that are painted at all; a file that did
// not load or drew nothing comes out null or blank.
double paintedShare(const QPixmap &pm) {
  const QImage image = pm.toImage().convertToFormat(QImage::Format_ARGB32);
  qsizetype painted = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) painted += qAlpha(image.pixel(x, y)) > 0;
  return image.isNull() ? 0 : double(painted) / (image.width() * image.height());
}

TEST(Artwork, EveryListIconAndPictureLoadsAtItsSize) {
  for (ListIcon icon : {ListIcon::File, ListIcon::Address, ListIcon::FileWithNotes, ListIcon::Folder,
                        ListIcon::FolderUp}) {
    const QPixmap &pm = artwork::listIcon(icon);
    EXPECT_EQ(pm.size(), QSize(16, 16)) << int(icon);
    EXPECT_GT(paintedShare(pm), 0.2) << int(icon);
  }
  const struct {
    Picture picture;
    int size;
  } pictures[] = {
      {Picture::Subjective, 24}, {Picture::Objective, 24},   {Picture::Synonym, 24}, {Picture::Question, 24},
      {Picture::Cards, 24},      {Picture::NoteViewer, 24},  {Picture::ClipNote, 24}, {Picture::Statistics, 24}, {Picture::About, 24},
      {Picture::ClearRecent, 24}, {Picture::Manager, 24},    {Picture::Merge, 24},   {Picture::Converter, 24},
      {Picture::Reset, 24},      {Picture::Details, 24},     {Picture::Folder, 24},  {Picture::Recent, 24},
      {Picture::Back, 16},       {Picture::Forward, 16},     {Picture::Stop, 16},    {Picture::Refresh, 16},
  };
  for (const auto &c : pictures) {
    const QPixmap pm = artwork::picture(c.picture);
    EXPECT_EQ(pm.size(), QSize(c.size, c.size)) << int(c.picture);
    EXPECT_GT(paintedShare(pm), 0.1) << int(c.picture);
  }
  for (int size : {16, 34, 96, 20}) {  // 20 is not rendered by the build: scaled
    EXPECT_EQ(artwork::programMark(size).size(), QSize(size, size));
    EXPECT_GT(paintedShare(artwork::programMark(size)), 0.8) << size;
  }
  EXPECT_EQ(artwork::programIcon().availableSizes().size(), 3);
}

// Every picture the build rendered loads; the front page's tendril keeps to
// its area, and the menu's highlight lands on the entry it names.
TEST(Artwork, RenderedPicturesLoadAndLandWhereAsked) {
  const QStringList files = QDir(QStringLiteral(":/tandril/pictures")).entryList();
  EXPECT_GE(files.size(), 2 * 30);
  for (const QString &file : files) EXPECT_FALSE(QImage(QStringLiteral(":/tandril/pictures/") + file).isNull()) << file.toStdString();

  QImage card(600, 500, QImage::Format_ARGB32_Premultiplied);
  card.fill(Qt::transparent);
  const QRect area(100, 50, 358, 416);
  {
    QPainter p(&card);
    artwork::paintFrontTendril(p, area);
  }
  qsizetype inside = 0, outside = 0;
  for (int y = 0; y < card.height(); ++y)
    for (int x = 0; x < card.width(); ++x)
      if (qAlpha(card.pixel(x, y)) > 0) (area.adjusted(-4, -4, 4, 4).contains(x, y) ? inside : outside)++;
  EXPECT_GT(inside, 2000);
  EXPECT_EQ(outside, 0);

  const QRect entries[2] = {QRect(0, 10, 152, 50), QRect(0, 70, 152, 50)};
  auto menu = [&](int image) {
    QImage out(152, 300, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&out);
    artwork::paintMenu(p, out.rect(), image, entries, 2);
    return out;
  };
  const QImage plain = menu(1), second = menu(3);
  EXPECT_EQ(plain.copy(entries[0]), second.copy(entries[0]));
  EXPECT_NE(plain.copy(entries[1]), second.copy(entries[1]));
  EXPECT_EQ(plain.copy(0, 140, 152, 160), second.copy(0, 140, 152, 160));
}

}  // namespace
