// A study window's media: what getMultimedia shows in the pane.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>

#include "autotests/media/mediafixtures.h"
#include "autotests/net/localhttpserver.h"
#include "autotests/net/waituntil.h"
#include "autotests/support/testsupport.h"
#include "tandril/data/settings.h"
#include "tandril/media/engine/mediaentry.h"
#include "tandril/media/studymedia.h"
#include "tandril/net/httpclient.h"
#include "tandril/web/webview.h"

using testsupport::writeBytes;

namespace {

class MediaSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    settings.values.UseMultimedia = true;
    session.pane()->resize(200, 100);
  }
  QString folder() const { return dir.path() + u'/'; }
  void put(const QString &name, const QByteArray &bytes) { writeBytes(dir.filePath(name), bytes); }
  media::MediaPane *pane() { return session.mediaPane(); }
  bool visible(QWidget *w) { return w && !w->isHidden(); }
  QImage shownPicture() { return pane()->imgbox()->pixmap().toImage(); }

  testsupport::FakeHome home;
  QTemporaryDir dir;
  Settings settings{SettingsPaths::inDocuments(dir.path())};
  net::HttpClient client;
  media::MediaSession session{&settings, &client, nullptr};
  LocalHttpServer server;
};

TEST_F(MediaSessionTest, OffMeansNoLookupAndNoTraffic) {
  settings.values.UseMultimedia = false;
  put("apple.gif", fixtures::redGif());
  session.getMultimedia("apple", folder());
  EXPECT_EQ(shownPicture().size(), QSize(1, 1));
  EXPECT_NE(shownPicture().pixelColor(0, 0), QColor(Qt::red));
  session.getMultimedia("apple", server.url("/m/"));
  runFor(200);
  EXPECT_TRUE(server.requests().isEmpty());
  EXPECT_EQ(client.pendingCount(), 0);
}

TEST_F(MediaSessionTest, APictureIsCentredAtItsOwnSize) {
  put("apple.bmp", fixtures::picture(4, 3, "BMP"));
  put("apple.gif", fixtures::redGif());
  put("pear.jpg", fixtures::picture(40, 30, "JPG"));
  session.getMultimedia("apple", folder());
  EXPECT_EQ(shownPicture().pixelColor(0, 0), QColor(Qt::red));
  session.getMultimedia("pear", folder());
  EXPECT_EQ(pane()->imgbox()->geometry(), QRect(80, 35, 40, 30));
  EXPECT_EQ(pane()->wb(), nullptr);   // no page yet: no web view made
  EXPECT_EQ(pane()->wmv(), nullptr);  // nor a player
}

TEST_F(MediaSessionTest, ASoundPlaysAndThePageStaysHidden) {
  put("apple.txt", "a page");
  put("apple.mp3", fixtures::wav());
  put("pear.wav", fixtures::wav(2000));
  session.getMultimedia("apple", folder());
  ASSERT_TRUE(visible(pane()->wmv()));
  EXPECT_FALSE(visible(pane()->wb()));
  ASSERT_NE(pane()->player(), nullptr);  // a real player, from the plugin
  EXPECT_EQ(pane()->player()->source(), QUrl::fromLocalFile(folder() + "apple.mp3"));

  bool played = false;
  QObject context;
  pane()->player()->onChanged(&context, [&](bool playing, bool) { played = played || playing; });
  session.getMultimedia("pear", folder());
  EXPECT_EQ(pane()->player()->source(), QUrl::fromLocalFile(folder() + "pear.wav"));
  EXPECT_TRUE(waitUntil([&] { return played || pane()->player()->playing(); }));

  // The next entry without media stops and hides the player.
  session.getMultimedia("plum", folder());
  EXPECT_FALSE(visible(pane()->wmv()));
  EXPECT_FALSE(pane()->player()->playing());
  EXPECT_TRUE(pane()->player()->source().isEmpty());
}

TEST_F(MediaSessionTest, APageIsShownAndReportsWhenLoaded) {
  put("apple.htm", "<p>htm</p>");
  put("apple.html", "<p>html</p>");
  int loaded = 0;
  session.onPageLoaded = [&] { ++loaded; };
  session.getMultimedia("apple", folder());
  ASSERT_NE(pane()->wb(), nullptr);
  EXPECT_NE(pane()->wb()->engineView(), nullptr);  // a real browser, from the plugin
  EXPECT_TRUE(visible(pane()->wb()));
  EXPECT_FALSE(visible(pane()->wmv()));
  EXPECT_EQ(pane()->wb()->url(), QUrl::fromLocalFile(folder() + "apple.html"));
  EXPECT_EQ(pane()->wb()->geometry(), pane()->rect());
  EXPECT_TRUE(waitUntil([&] { return loaded > 0; }, 20000));
  session.getMultimedia("pear", folder());
  EXPECT_FALSE(visible(pane()->wb()));
}

TEST_F(MediaSessionTest, AWebWordBookShowsThePageItFinds) {
  server.page("/m/apple.html", "missing", 404);
  server.page("/m/apple.htm", "<p>page</p>");
  session.getMultimedia("apple", server.url("/m/"));
  EXPECT_TRUE(session.lookupRunning());
  ASSERT_TRUE(waitUntil([&] { return !session.lookupRunning(); }));
  ASSERT_NE(pane()->wb(), nullptr);
  EXPECT_TRUE(visible(pane()->wb()));
  EXPECT_EQ(pane()->wb()->url(), QUrl(server.url("/m/apple.htm")));
}

TEST_F(MediaSessionTest, ALateAnswerForAnEarlierQuestionIsDropped) {
  LocalHttpServer::Route slow;
  slow.body = fixtures::redGif();
  slow.delayMs = 200;
  server.route("/m/apple.gif", slow);
  put("pear.jpg", fixtures::picture(40, 30, "JPG"));
  session.getMultimedia("apple", server.url("/m/"));
  session.getMultimedia("pear", folder());
  runFor(500);
  EXPECT_EQ(shownPicture().size(), QSize(40, 30));
  EXPECT_EQ(client.pendingCount(), 0);
}

TEST_F(MediaSessionTest, TheFactoryMakesOneSessionPerWindow) {
  const auto factory = media::makeStudyMediaFactory(&settings, &client);
  QWidget window;
  std::unique_ptr<StudyMedia> a = factory(&window);
  std::unique_ptr<StudyMedia> b = factory(&window);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a->pane(), b->pane());
  a->pane()->setParent(&window);  // placed in the window, which owns it from now on
  a.reset();
  EXPECT_EQ(window.findChildren<media::MediaPane *>().size(), 1);
  b->SpeakWord(1, "apple");  // whatever engine this machine has, or none
  b->stop();
}

}  // namespace
