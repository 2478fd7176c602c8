// The main window with the internet module plugged in, against a local server.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>

#include "autotests/net/localhttpserver.h"
#include "autotests/net/waituntil.h"
#include "autotests/support/testsupport.h"
#include "common/inifile.h"
#include "tandril/app/internetwiring.h"
#include "tandril/data/settings.h"
#include "tandril/shell/frmmain.h"
#include "tandril/shell/startup.h"

namespace {

class InternetWiringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    paths = SettingsPaths::inDocuments(docs);
    QDir().mkpath(paths.folder);
    QDir().mkpath(SettingsPaths::defaultNoteRoot(docs));
  }
  void TearDown() override {
    start.reset();
    for (QWidget *w : QApplication::topLevelWidgets()) w->deleteLater();
    runFor(20);
  }
  // The main window with the wiring, before its start-up reads the settings.
  void prepare() {
    start = std::make_unique<TandrilStart>(docs, programs.path());
    window = start->begin();
    ASSERT_NE(window, nullptr);
    window->setUrlOpener([this](const QUrl &url) {
      opened << url;
      return true;
    });
    wiring = new InternetWiring(window);
  }
  frmmain *launch() {
    prepare();
    if (window) window->startUp(QString());
    return window;
  }

  testsupport::FakeHome home;
  QString docs = home.documents();
  SettingsPaths paths;
  QTemporaryDir programs;
  LocalHttpServer server;
  std::unique_ptr<TandrilStart> start;
  frmmain *window = nullptr;
  InternetWiring *wiring = nullptr;
  QList<QUrl> opened;
};

TEST_F(InternetWiringTest, OnlineServicesFillTheNoticeAndThePageButtons) {
  server.page("/svc.txt", QStringLiteral("Tandril$새 단어장이 올라왔습니다$%1$%2$%3$%4")
                              .arg(server.url("/notice"), server.url("/update"), server.url("/home"),
                                   server.url("/network"))
                              .toUtf8());
  ini::writeKey(paths.settingsFile, "Variable", "ServiceAddress", server.url("/svc.txt"));
  launch();
  auto *notice = qobject_cast<QLabel *>(window->control("labannouncement"));
  ASSERT_NE(notice, nullptr);
  // The services start two seconds after the window.
  ASSERT_TRUE(waitUntil([&] { return notice->text() == QStringLiteral("새 단어장이 올라왔습니다"); }, 8000));
  EXPECT_TRUE(window->control("cmdupdate")->isVisibleTo(window->control("pictab(0)")));
  qobject_cast<QAbstractButton *>(window->control("cmdhome"))->click();
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0].toString(), server.url("/home"));
  EXPECT_EQ(window->logic()->networkPage(), server.url("/network"));
  EXPECT_EQ(server.requests(), QStringList({"/svc.txt"}));
}

// The services fetch from the address the start-up read with the options:
// what the settings file said before it does not count.
TEST_F(InternetWiringTest, TheServicesUseTheAddressTheStartUpRead) {
  server.page("/svc.txt", QStringLiteral("Tandril$오늘의 공지$$$$").toUtf8());
  prepare();
  ASSERT_NE(window, nullptr);
  ini::writeKey(paths.settingsFile, "Variable", "ServiceAddress", server.url("/svc.txt"));
  window->startUp(QString());
  auto *notice = qobject_cast<QLabel *>(window->control("labannouncement"));
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->text(), QStringLiteral("공지글을 열어오는 중입니다..."));
  ASSERT_TRUE(waitUntil([&] { return notice->text() == QStringLiteral("오늘의 공지"); }, 8000));
  EXPECT_EQ(server.requests(), QStringList({"/svc.txt"}));
}

TEST_F(InternetWiringTest, WithoutServiceAddressNothingIsFetched) {
  launch();
  runFor(2500);
  EXPECT_TRUE(server.requests().isEmpty());
  EXPECT_FALSE(window->control("cmdupdate")->isVisibleTo(window->control("pictab(0)")));
}

TEST_F(InternetWiringTest, AddressesAreDownloadedIntoTheWordTable) {
  server.page("/books/fruit.txt", testsupport::cp949(QStringLiteral("apple\r\n사과\r\npear\r\n배")));
  launch();
  Workspace &ws = window->logic()->workspace();
  ASSERT_TRUE(window->logic()->openByAddress(server.url("/books/fruit.txt")));
  EXPECT_EQ(ws.rows().last().countText, QStringLiteral("연결중..."));
  ASSERT_TRUE(waitUntil([&] { return ws.table().count() == 2; }));
  EXPECT_EQ(ws.table().entries[1].second, QStringLiteral("배"));
  EXPECT_EQ(ws.table().entries[0].folder, server.url("/books/"));
  EXPECT_EQ(ws.rows().last().countText, QStringLiteral("2개"));
}

TEST_F(InternetWiringTest, AStartPageThatIsAListPageIsRecognisedOnEveryVisit) {
  server.page("/network", "wordfile$공유 단어장$1과$http://h/1.txt");
  server.page("/svc.txt", QStringLiteral("tandril$$$$$%1").arg(server.url("/network")).toUtf8());
  ini::writeKey(paths.settingsFile, "Variable", "ServiceAddress", server.url("/svc.txt"));
  launch();
  window->show();
  ShellLogic *logic = window->logic();
  ASSERT_TRUE(waitUntil([&] { return !logic->networkPage().isEmpty(); }, 8000));
  for (int visit = 1; visit <= 3; ++visit) {
    logic->bringPanel(0);
    logic->showNetwork();
    EXPECT_EQ(logic->panel(), 5);
    ASSERT_TRUE(waitUntil([&] { return logic->panel() == 3; }, 20000)) << "visit " << visit;
  }
  auto *list = window->panelContent(3)->findChild<QListWidget *>("net_list");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->count(), 1);
}

TEST_F(InternetWiringTest, TheWebPanelSaysWhatBecameOfTheNetworkAddress) {
  ini::writeKey(paths.settingsFile, "Variable", "ServiceAddress", server.url("/missing.txt"));
  launch();
  window->logic()->showNetwork();
  QWidget *panel = window->panelContent(5);
  ASSERT_NE(panel, nullptr);
  auto *note = panel->findChild<QLabel *>("labwebnote");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->text(), QStringLiteral("브리샤 네트워크의 주소를 아직 받지 못했습니다."));
  // After the services document failed, it is no longer awaited.
  ASSERT_TRUE(waitUntil([&] { return !server.requests().isEmpty(); }, 8000));
  ASSERT_TRUE(waitUntil([&] { return note->text() == QStringLiteral("브리샤 네트워크의 주소를 받지 못했습니다."); }));
  EXPECT_TRUE(note->isVisibleTo(panel));
}

}  // namespace
