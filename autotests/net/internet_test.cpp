// Opening word books by address through the real client, the sharing
// network's list pages and the online services document.
#include <gtest/gtest.h>

#include <QDir>
#include <QTcpServer>
#include <QTemporaryDir>

#include "autotests/net/localhttpserver.h"
#include "autotests/net/waituntil.h"
#include "autotests/support/testsupport.h"
#include "tandril/data/workspace.h"
#include "tandril/net/internet.h"

using testsupport::cp949;

namespace {

TEST(Internet, TypedAddressesGetAScheme) {
  const struct {
    QString typed, source;
  } cases[] = {
      {"example.org/words.txt", "http://example.org/words.txt"},
      {"HTTP://example.org/words.txt", "HTTP://example.org/words.txt"},
      {"https://example.org/a.txt", "https://example.org/a.txt"},
      {"Https://example.org/a.txt", "Https://example.org/a.txt"},
      {"", ""},
  };
  for (const auto &c : cases) EXPECT_EQ(net::addressFromInput(c.typed), c.source) << qPrintable(c.typed);
}

TEST(Internet, ListPages) {
  const struct {
    QString text;
    bool isList;
    QString title;
    QStringList names, addresses;
  } cases[] = {
      {"wordfile$토익 단어$Day 1$http://h/1.txt", true, "토익 단어", {"Day 1"}, {"http://h/1.txt"}},
      {"wordfile$토익 단어$Day 1", true, "토익 단어", {}, {}},
      {"wordfile$t$a$http://h/a$b$http://h/b$c", true, "t", {"a", "b"}, {"http://h/a", "http://h/b"}},
      {"wordfile$t$a$http://h/a$", true, "t", {"a"}, {"http://h/a"}},
      {"wordfile$t$a$", true, "t", {"a"}, {""}},
      {"WORDFILE$t$a$http://h/a", false, "", {}, {}},
      {"<html>wordfile$t$a$b</html>", false, "", {}, {}},
      {"", false, "", {}, {}},
  };
  for (const auto &c : cases) {
    const net::ListPage page = net::parseListPage(c.text);
    EXPECT_EQ(page.isListPage, c.isList) << qPrintable(c.text);
    EXPECT_EQ(page.title, c.title) << qPrintable(c.text);
    EXPECT_EQ(page.names, c.names) << qPrintable(c.text);
    EXPECT_EQ(page.addresses, c.addresses) << qPrintable(c.text);
  }
}

TEST(Internet, ServiceDocument) {
  const net::ServiceDocument doc = net::parseServiceDocument(
      "TanDril$새 단어장이 올라왔습니다$http://n/notice$http://n/update$http://n/home$http://n/network");
  EXPECT_TRUE(doc.valid);
  EXPECT_EQ(doc.notice, QStringLiteral("새 단어장이 올라왔습니다"));
  EXPECT_EQ(doc.noticeLink, "http://n/notice");
  EXPECT_EQ(doc.updatePage, "http://n/update");
  EXPECT_EQ(doc.homePage, "http://n/home");
  EXPECT_EQ(doc.networkPage, "http://n/network");
  EXPECT_FALSE(net::parseServiceDocument("zerel$a$b$c$d$e").valid);
  const net::ServiceDocument shortDoc = net::parseServiceDocument("tandril$only a notice");
  EXPECT_TRUE(shortDoc.valid);
  EXPECT_EQ(shortDoc.networkPage, QString());
  // Only web pages go to the desktop's browser.
  EXPECT_TRUE(net::browserUrl("https://n/home").isValid());
  EXPECT_FALSE(net::browserUrl("file:///etc/passwd").isValid());
  EXPECT_FALSE(net::browserUrl("javascript:alert(1)").isValid());
}

// Opens through the real client against the local server.
class OpenByAddress : public ::testing::Test {
 protected:
  void SetUp() override {
    QDir().mkpath(paths.folder);
    settings.LoadSetting();
    settings.SetFirstSetting();
    ws.setFetcher(client.fetcher());
    QObject::connect(&ws, &Workspace::openFailed,
                     [this](const QString &text, const QString &title) { messages << title + u':' + text; });
    QObject::connect(&ws, &Workspace::openFinished, [this] { ++finished; });
  }
  // openByAddress as the main window runs it.
  void open(const QString &typed) {
    const QString source = net::addressFromInput(typed);
    ws.addRow(source, source, OpenedWordBook::AddressIcon);
    ws.OpenWordBook();
  }
  bool waitForOpen() {
    const int before = finished;
    return waitUntil([&] { return finished > before; }, 10000);
  }

  testsupport::FakeHome home;
  QTemporaryDir dir;
  SettingsPaths paths = SettingsPaths::inDocuments(dir.path());
  Settings settings{paths};
  Workspace ws{&settings};
  net::HttpClient client;
  LocalHttpServer server;
  QStringList messages;
  int finished = 0;
};

TEST_F(OpenByAddress, WithAndWithoutScheme) {
  server.page("/books/토익.txt", cp949("apple\r\n사과\r\npear\r\n배"));
  const QString bare = server.url("/books/토익.txt").mid(7);
  for (const QString &typed : {bare, QStringLiteral("http://") + bare, QStringLiteral("HTTP://") + bare}) {
    open(typed);
    EXPECT_EQ(ws.rows().last().countText, Workspace::pendingText());
    ASSERT_TRUE(waitForOpen()) << qPrintable(typed);
    EXPECT_TRUE(messages.isEmpty()) << qPrintable(messages.join(u'|'));
    ASSERT_EQ(ws.table().count(), 2 * ws.rows().size()) << qPrintable(typed);
    EXPECT_EQ(ws.table().entries.last().second, QStringLiteral("배"));
    EXPECT_EQ(ws.rows().last().countText, QStringLiteral("2개"));
    EXPECT_TRUE(ws.table().entries.last().folder.endsWith(QStringLiteral("/books/")));
  }
  EXPECT_EQ(ws.rows()[0].source, QStringLiteral("http://") + bare);
  EXPECT_EQ(ws.rows()[2].source, QStringLiteral("HTTP://") + bare);
}

TEST_F(OpenByAddress, FailuresRemoveTheRow) {
  server.page("/empty.txt", "");
  server.page("/missing.txt", "not found", 404);
  QTcpServer closed;
  closed.listen(QHostAddress::LocalHost, 0);
  const quint16 port = closed.serverPort();
  closed.close();
  for (const QString &address : {server.url("/empty.txt"), server.url("/missing.txt"),
                                 QStringLiteral("https://127.0.0.1:%1/book.txt").arg(port)}) {
    messages.clear();
    open(address);
    ASSERT_TRUE(waitForOpen()) << qPrintable(address);
    ASSERT_EQ(messages.size(), 1) << qPrintable(address);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("오류:올바른 단어장 주소가 아닙니다."))) << qPrintable(address);
    EXPECT_TRUE(ws.rows().isEmpty());
  }
}

TEST_F(OpenByAddress, AServerThatNeverAnswersDoesNotHoldTheWindow) {
  LocalHttpServer::Route silent;
  silent.mode = LocalHttpServer::Route::Silent;
  server.route("/silent.txt", silent);
  server.page("/book.txt", cp949("apple\r\n사과"));
  client.setTransferTimeout(400);
  open(server.url("/silent.txt"));
  EXPECT_TRUE(ws.opening());  // the call came back at once
  ASSERT_TRUE(waitForOpen());
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].startsWith(QStringLiteral("오류:올바른 단어장 주소가 아닙니다.")));
  EXPECT_TRUE(ws.rows().isEmpty());
  open(server.url("/book.txt"));
  ASSERT_TRUE(waitForOpen());
  EXPECT_EQ(ws.table().count(), 1);
}

TEST(NetworkBrowser, ListPageFillsTheListAndNewerPagesWin) {
  LocalHttpServer server;
  server.page("/list", cp949("wordfile$중학 영단어$1과$http://h/1.txt$2과$http://h/2.txt"));
  LocalHttpServer::Route slowList;
  slowList.body = "wordfile$old$x$http://h/x.txt";
  slowList.delayMs = 300;
  server.route("/slow", slowList);
  server.page("/plain.html", "<html>hello</html>");
  net::HttpClient client;
  net::NetworkBrowser browser(client.fetcher());
  int shown = 0;
  QObject::connect(&browser, &net::NetworkBrowser::listPageShown, [&] { ++shown; });
  EXPECT_EQ(browser.labbookname(), QStringLiteral("브리샤 네트워크 인터넷 단어장"));
  EXPECT_FALSE(browser.pick(0).error.isEmpty());  // nothing listed yet

  browser.onPageLoaded(server.url("/slow"));
  browser.onPageLoaded(server.url("/list"));
  ASSERT_TRUE(waitUntil([&] { return shown == 1; }));
  runFor(500);  // the older page's answer arrives and is dropped
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(browser.labbookname(), QStringLiteral("중학 영단어"));
  EXPECT_EQ(browser.names(), (QStringList{"1과", "2과"}));
  const auto pick = browser.pick(1);
  EXPECT_EQ(pick.error, QString());
  EXPECT_EQ(pick.displayText, QStringLiteral("[브리샤 네트워크] 2과"));
  EXPECT_EQ(pick.source, QStringLiteral("http://h/2.txt"));

  // An ordinary page leaves the list as it is.
  browser.onPageLoaded(server.url("/plain.html"));
  runFor(200);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(browser.names().size(), 2);
  EXPECT_EQ(net::networkListTitle(), QStringLiteral("브리샤 네트워크에서 단어장 열기"));
}

TEST(NetworkBrowser, OnlyWebAddressesOfAListPageAreOpened) {
  const QString badAddress = QStringLiteral("올바른 단어장 주소가 아닙니다.\n웹 주소가 아닙니다");
  const QString choose = QStringLiteral("열 단어장을 목록에서 선택하세요.");
  const struct {
    QString address;
    int index;  // -1: nothing selected
    QString source, error;
  } cases[] = {
      {"http://h/2.txt", 0, "http://h/2.txt", ""},
      {"HTTPS://h/3.txt", 0, "HTTPS://h/3.txt", ""},
      {"/etc/passwd", 0, "", badAddress},
      {"/dev/zero", 0, "", badAddress},
      {"file:///etc/passwd", 0, "", badAddress},
      {"http:///dev/zero", 0, "", badAddress},
      {"ftp://h/a.txt", 0, "", badAddress},
      {"", 0, "", badAddress},
      {"http://h/2.txt", -1, "", choose},
      {"http://h/2.txt", 1, "", choose},
  };
  for (const auto &c : cases) {
    net::NetworkBrowser browser(
        [&](const QString &, FetchDone done) { done(("wordfile$t$책$" + c.address).toUtf8(), {}); });
    browser.onPageLoaded("http://h/list");
    ASSERT_EQ(browser.names().size(), 1);
    const auto pick = browser.pick(c.index);
    EXPECT_EQ(pick.source, c.source) << qPrintable(c.address);
    EXPECT_EQ(pick.error, c.error) << qPrintable(c.address);
    EXPECT_EQ(pick.displayText, c.error.isEmpty() ? QStringLiteral("[브리샤 네트워크] 책") : QString());
  }
}

TEST(OnlineServices, NothingIsFetchedWithoutTheSetting) {
  int fetches = 0;
  net::OnlineServices services([&](const QString &, FetchDone) { ++fetches; });
  services.setServiceAddress(QStringLiteral(" \t"));
  EXPECT_EQ(services.labannouncement(), QString());
  services.start();
  EXPECT_EQ(fetches, 0);
  EXPECT_EQ(services.networkPageAddress(), QString());
  EXPECT_FALSE(services.updateUrl().isValid());
  EXPECT_EQ(services.networkPageNote(), QStringLiteral("브리샤 네트워크의 주소가 설정되어 있지 않습니다."));
}

TEST(OnlineServices, TheDocumentIsFetchedOnce) {
  LocalHttpServer server;
  server.page("/service", cp949("Tandril$공지: 새 단어장$" + server.url("/notice") + "$" + server.url("/update") +
                                "$file:///etc/passwd$" + server.url("/network")));
  net::HttpClient client;
  net::OnlineServices services(client.fetcher());
  EXPECT_EQ(services.networkPageNote(), QStringLiteral("브리샤 네트워크의 주소가 설정되어 있지 않습니다."));
  services.setServiceAddress(server.url("/service"));
  int changed = 0;
  QObject::connect(&services, &net::OnlineServices::changed, [&] { ++changed; });
  EXPECT_EQ(services.labannouncement(), QStringLiteral("공지글을 열어오는 중입니다..."));
  EXPECT_EQ(services.networkPageNote(), QStringLiteral("브리샤 네트워크의 주소를 아직 받지 못했습니다."));
  services.start();
  services.setServiceAddress(server.url("/other"));  // too late: the fetch has begun
  services.start();
  ASSERT_TRUE(waitUntil([&] { return changed > 0; }));
  runFor(100);
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(server.requests(), QStringList{"/service"});
  EXPECT_EQ(services.labannouncement(), QStringLiteral("공지: 새 단어장"));
  EXPECT_EQ(services.noticeUrl(), QUrl(server.url("/notice")));
  EXPECT_EQ(services.updateUrl(), QUrl(server.url("/update")));
  EXPECT_FALSE(services.homeUrl().isValid());  // not a web page
  EXPECT_EQ(services.networkPageAddress(), server.url("/network"));
  EXPECT_EQ(services.networkPageNote(), QString());
}

TEST(OnlineServices, AFailedFetchEmptiesTheNoticeAndSaysSo) {
  LocalHttpServer server;
  server.page("/other", "zerel$not for us$$$$http://h/n");
  // Addresses from the document are used only when they are web addresses.
  server.page("/local", "tandril$공지$/etc/passwd$/dev/zero$file:///etc/passwd$/dev/zero");
  net::HttpClient client;
  for (const QString &path : {QStringLiteral("/missing"), QStringLiteral("/other"), QStringLiteral("/local")}) {
    net::OnlineServices services(client.fetcher());
    services.setServiceAddress(server.url(path));
    bool changed = false;
    QObject::connect(&services, &net::OnlineServices::changed, [&] { changed = true; });
    services.start();
    ASSERT_TRUE(waitUntil([&] { return changed; })) << qPrintable(path);
    EXPECT_EQ(services.labannouncement(), path == "/local" ? QStringLiteral("공지") : QString()) << qPrintable(path);
    EXPECT_EQ(services.networkPageAddress(), QString()) << qPrintable(path);
    EXPECT_FALSE(services.noticeUrl().isValid() || services.updateUrl().isValid() || services.homeUrl().isValid());
    // The web panel no longer says the address is still to come.
    EXPECT_EQ(services.networkPageNote(), QStringLiteral("브리샤 네트워크의 주소를 받지 못했습니다.")) << qPrintable(path);
  }
}

}  // namespace
