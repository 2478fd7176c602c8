// Finding an entry's media beside its word book, on disk and on the web.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <optional>
#include <sys/stat.h>

#include "autotests/media/mediafixtures.h"
#include "autotests/net/localhttpserver.h"
#include "autotests/net/waituntil.h"
#include "autotests/support/testsupport.h"
#include "tandril/data/testtable.h"
#include "tandril/media/mediapane.h"
#include "tandril/net/httpclient.h"

using media::MediaResult;
using testsupport::writeBytes;

namespace {

QByteArray fileFor(const QString &extension) {
  if (extension == ".gif") return fixtures::redGif();
  if (extension == ".bmp") return fixtures::picture(4, 3, "BMP");
  if (extension == ".jpg") return fixtures::picture(5, 5, "JPG");
  if (extension == ".png") return fixtures::picture(6, 2, "PNG");
  if (extension == ".webp") return fixtures::picture(7, 7, "WEBP");
  if (extension == ".wav") return fixtures::wav();
  return "content of " + extension.toLatin1();
}

class LocalLookup : public ::testing::Test {
 protected:
  QString folder() const { return dir.path() + u'/'; }
  void put(const QString &name) { writeBytes(dir.filePath(name), fileFor(u'.' + QFileInfo(name).suffix())); }
  MediaResult lookup(const QString &word) {
    return media::lookupLocal(word, folder(), media::realFiles(&media::MediaPane::loadPicture));
  }
  QTemporaryDir dir;
};

TEST_F(LocalLookup, GroupsAndTheirRules) {
  const struct {
    QStringList files;
    QString picture;  // extension of the picture shown, empty for none
    int kind;
    QString address;  // extension of the media address
  } cases[] = {
      {{"apple.bmp", "apple.gif"}, ".gif", media::NoMedia, ""},
      {{"apple.bmp", "apple.jpg"}, ".jpg", media::NoMedia, ""},
      // PNG and WebP after the older three, in that order.
      {{"apple.gif", "apple.png"}, ".png", media::NoMedia, ""},
      {{"apple.png", "apple.webp", "apple.bmp"}, ".webp", media::NoMedia, ""},
      {{"apple.jpg", "apple.webp"}, ".webp", media::NoMedia, ""},
      {{"apple.txt", "apple.mp3"}, "", media::PlayerMedia, ".mp3"},
      {{"apple.htm", "apple.html"}, "", media::PageMedia, ".html"},
      {{"apple.txt", "apple.htm"}, "", media::PageMedia, ".htm"},
      {{"apple.asf", "apple.wav", "apple.html"}, "", media::PlayerMedia, ".wav"},
      {{"apple.gif", "apple.txt"}, ".gif", media::PageMedia, ".txt"},
      {{"Apple.gif", "apples.mp3", "apple.GIF"}, "", media::NoMedia, ""},  // names are exact
      {{}, "", media::NoMedia, ""},
  };
  for (const auto &c : cases) {
    QDir(dir.path()).removeRecursively();
    QDir().mkpath(dir.path());
    for (const QString &f : c.files) put(f);
    const MediaResult r = lookup(QStringLiteral("apple"));
    const QString label = c.files.join(u',');
    EXPECT_EQ(r.kind, c.kind) << qPrintable(label);
    EXPECT_EQ(r.address, c.address.isEmpty() ? QString() : folder() + "apple" + c.address) << qPrintable(label);
    EXPECT_EQ(r.picturePath, c.picture.isEmpty() ? QString() : folder() + "apple" + c.picture) << qPrintable(label);
    EXPECT_EQ(r.picture.isValid(), !c.picture.isEmpty()) << qPrintable(label);
  }
}

TEST_F(LocalLookup, APictureThatDoesNotLoadIsPassedOver) {
  put("apple.bmp");
  writeBytes(dir.filePath("apple.gif"), "not a picture");
  const MediaResult r = lookup(QStringLiteral("apple"));
  EXPECT_EQ(r.picturePath, folder() + "apple.bmp");
  EXPECT_EQ(r.picture.value<QImage>().size(), QSize(4, 3));
}

TEST_F(LocalLookup, APngAndAWebpPictureLoadAtTheirOwnSize) {
  put("apple.png");
  EXPECT_EQ(lookup(QStringLiteral("apple")).picture.value<QImage>().size(), QSize(6, 2));
  put("apple.webp");
  EXPECT_EQ(lookup(QStringLiteral("apple")).picture.value<QImage>().size(), QSize(7, 7)) << "WebP needs its image plugin";
}

// Something named like a picture that is not a regular file is passed over
// at once; the lookup never waits for a FIFO's writer.
TEST_F(LocalLookup, AFifoOrDeviceNamedLikeMediaIsPassedOver) {
  put("apple.bmp");
  ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("apple.gif")).constData(), 0600), 0);
  ASSERT_TRUE(QFile::link("/dev/zero", dir.filePath("apple.png")));
  ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("apple.html")).constData(), 0600), 0);
  ASSERT_TRUE(QFile::link("/dev/zero", dir.filePath("apple.mp3")));
  const MediaResult r = lookup(QStringLiteral("apple"));
  EXPECT_EQ(r.picturePath, folder() + "apple.bmp");
  EXPECT_EQ(r.kind, media::NoMedia);
}

TEST_F(LocalLookup, AtMostOneLoadPerPictureExtensionAndEightExistenceTests) {
  for (const QStringList *group : {&media::kPictureExtensions, &media::kPageExtensions, &media::kPlayerExtensions})
    for (const QString &ext : *group) put("apple" + ext);
  int loads = 0, tests = 0;
  media::LocalFiles files = media::realFiles([&](const QString &path) {
    ++loads;
    return media::MediaPane::loadPicture(path);
  });
  const auto exists = files.exists;
  files.exists = [&](const QString &path) {
    ++tests;
    return exists(path);
  };
  media::lookupLocal("apple", folder(), files);
  EXPECT_LE(loads, 5);
  EXPECT_LE(tests, 8);
  // Nothing there: every test runs, still within the bound.
  loads = tests = 0;
  const MediaResult none = media::lookupLocal("pear", folder(), files);
  EXPECT_EQ(none.kind, media::NoMedia);
  EXPECT_LE(loads, 5);
  EXPECT_LE(tests, 8);
}

TEST_F(LocalLookup, AWordNeverLeavesTheFolder) {
  // Media beside the parent folder that a crafted word would reach.
  QDir(dir.path()).mkpath("book");
  for (const char *name : {"x.gif", "x.html", "x.mp3", "..gif", "..html", "...gif", "...html"})
    writeBytes(dir.filePath(name), fileFor(u'.' + QFileInfo(QString::fromLatin1(name)).suffix()));
  const QString book = dir.path() + "/book/";
  int calls = 0;
  media::LocalFiles files = media::realFiles([&](const QString &path) {
    ++calls;
    return media::MediaPane::loadPicture(path);
  });
  for (const QString &word : {QStringLiteral("../x"), QStringLiteral(".."), QStringLiteral("."),
                              QStringLiteral("a/../../x"), QStringLiteral("x") + QChar(0)}) {
    const MediaResult r = media::lookupLocal(word, book, files);
    EXPECT_EQ(r.kind, media::NoMedia) << qPrintable(word);
    EXPECT_FALSE(r.picture.isValid()) << qPrintable(word);
  }
  EXPECT_EQ(calls, 0);
}

TEST_F(LocalLookup, ReverseFindsMediaNamedAfterTheMeaning) {
  put("사과.gif");
  put("apple.mp3");
  WordTable table;
  table.entries.append({"1", "apple", "사과", folder()});
  for (bool reverse : {false, true}) {
    const TestRow row = makeTestTable(table, reverse).first();
    const MediaResult r = lookup(row.word);
    EXPECT_EQ(r.picture.isValid(), reverse);
    EXPECT_EQ(r.kind, reverse ? media::NoMedia : media::PlayerMedia);
  }
}

// The web lookup against a local server, through the real client.
class WebLookupTest : public ::testing::Test {
 protected:
  std::optional<MediaResult> lookup(const QString &word, int timeoutMs = 5000) {
    std::optional<MediaResult> result;
    web.start(word, server.url("/m/"), [&](const MediaResult &r) { result = r; });
    waitUntil([&] { return result.has_value(); }, timeoutMs);
    return result;
  }
  void found(const QString &path, const QByteArray &body = "0123456789", int delayMs = -1) {
    LocalHttpServer::Route r;
    r.body = body;
    r.delayMs = delayMs;
    server.route(path, r);
  }

  testsupport::FakeHome home;
  LocalHttpServer server;
  net::HttpClient client;
  media::WebLookup web{media::webAccess(&client, &media::MediaPane::loadPicture)};
};

TEST_F(WebLookupTest, APageAfterA404AndOneWithoutLengthIsNotFound) {
  server.page("/m/apple.html", "missing", 404);
  found("/m/apple.htm");
  LocalHttpServer::Route noLength;
  noLength.body = "text";
  noLength.sendLength = false;
  server.route("/m/pear.html", noLength);
  const auto apple = lookup("apple");
  ASSERT_TRUE(apple.has_value());
  EXPECT_EQ(apple->kind, media::PageMedia);
  EXPECT_EQ(apple->address, server.url("/m/apple.htm"));
  const auto pear = lookup("pear");
  ASSERT_TRUE(pear.has_value());
  EXPECT_EQ(pear->kind, media::NoMedia);
  EXPECT_EQ(client.pendingCount(), 0);
}

TEST_F(WebLookupTest, TheOrderDecidesNotTheArrival) {
  found("/m/apple.html", "page", 250);  // slow, but first in order
  found("/m/apple.htm");
  found("/m/apple.bmp", fixtures::picture(4, 3, "BMP"));
  found("/m/apple.gif", fixtures::redGif(), 250);  // slow, but the last picture
  const auto r = lookup("apple");
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->kind, media::PageMedia);
  EXPECT_EQ(r->address, server.url("/m/apple.html"));
  EXPECT_EQ(r->picture.value<QImage>().size(), QSize(1, 1));
  EXPECT_EQ(r->picture.value<QImage>().pixelColor(0, 0), QColor(Qt::red));
  EXPECT_TRUE(r->picturePath.startsWith(client.cacheFolder()));
  EXPECT_TRUE(QDir(client.cacheFolder()).entryList(QDir::Files).isEmpty());
}

TEST_F(WebLookupTest, ASoundOverridesAPage) {
  found("/m/apple.html");
  found("/m/apple.wav", fixtures::wav());
  found("/m/apple.asf");
  const auto r = lookup("apple");
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->kind, media::PlayerMedia);
  EXPECT_EQ(r->address, server.url("/m/apple.wav"));
}

TEST_F(WebLookupTest, TheWordIsOneEncodedPathSegment) {
  lookup("../x");
  lookup("사과 a");
  for (const QString &raw : server.rawRequests()) EXPECT_TRUE(raw.startsWith("/m/")) << qPrintable(raw);
  EXPECT_TRUE(server.rawRequests().contains("/m/..%2Fx.gif"));
  EXPECT_TRUE(server.rawRequests().contains("/m/%EC%82%AC%EA%B3%BC%20a.mp3"));
}

TEST_F(WebLookupTest, ANewLookupDropsTheOldOne) {
  found("/m/apple.html", "page", 200);
  int oldAnswers = 0;
  web.start("apple", server.url("/m/"), [&](const MediaResult &) { ++oldAnswers; });
  const auto r = lookup("pear");
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->kind, media::NoMedia);
  runFor(400);
  EXPECT_EQ(oldAnswers, 0);
  EXPECT_EQ(client.pendingCount(), 0);
}

TEST_F(WebLookupTest, ASilentServerEndsAfterTheTimeOut) {
  LocalHttpServer::Route silent;
  silent.mode = LocalHttpServer::Route::Silent;
  server.route("/m/apple.htm", silent);
  found("/m/apple.txt");
  client.setTransferTimeout(300);
  const auto r = lookup("apple", 10000);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->kind, media::PageMedia);
  EXPECT_EQ(r->address, server.url("/m/apple.txt"));
}

}  // namespace
