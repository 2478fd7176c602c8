// The HTTP client against a local server: bodies, failures, time-out, caps,
// redirects, probes and the download cache.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTcpServer>
#include <QTemporaryDir>

#include <optional>

#include "autotests/net/localhttpserver.h"
#include "autotests/net/waituntil.h"
#include "autotests/support/testsupport.h"
#include "tandril/net/httpclient.h"

namespace {

using Route = LocalHttpServer::Route;

std::optional<QByteArray> fetch(net::HttpClient &client, const QString &address, int timeoutMs = 5000) {
  std::optional<QByteArray> result;
  client.fetchText(address, [&](const QByteArray &body) { result = body; });
  waitUntil([&] { return result.has_value(); }, timeoutMs);
  return result;
}

std::optional<qint64> probe(net::HttpClient &client, const QString &address) {
  std::optional<qint64> result;
  client.probeAddress(address, [&](qint64 length) { result = length; });
  waitUntil([&] { return result.has_value(); });
  return result;
}

// A port on which nothing listens.
quint16 closedPort() {
  QTcpServer server;
  server.listen(QHostAddress::LocalHost, 0);
  const quint16 port = server.serverPort();
  server.close();
  return port;
}

TEST(HttpClient, FetchAnswersTheBodyOrEmpty) {
  LocalHttpServer server;
  server.page("/book.txt", "apple\r\n사과\r\n");
  server.page("/gone.txt", "an error page", 404);
  server.page("/broken.txt", "oops", 500);
  net::HttpClient client;
  EXPECT_EQ(fetch(client, server.url("/book.txt")), QByteArray("apple\r\n사과\r\n"));
  EXPECT_EQ(fetch(client, server.url("/gone.txt")), QByteArray());
  EXPECT_EQ(fetch(client, server.url("/broken.txt")), QByteArray());
  EXPECT_EQ(fetch(client, QStringLiteral("http://127.0.0.1:%1/x.txt").arg(closedPort())), QByteArray());
  EXPECT_EQ(client.pendingCount(), 0);
}

TEST(HttpClient, OnlyWebAddressesAreRequestedAndTheAnswerComesLater) {
  LocalHttpServer server;
  net::HttpClient client;
  for (const QString &address : {QStringLiteral("file:///etc/hostname"), QStringLiteral("ftp://127.0.0.1/x"),
                                 QStringLiteral("127.0.0.1/x"), QString()}) {
    bool answered = false;
    QByteArray body = "unset";
    client.fetchText(address, [&](const QByteArray &b) {
      answered = true;
      body = b;
    });
    EXPECT_FALSE(answered) << qPrintable(address);  // never from inside the call
    ASSERT_TRUE(waitUntil([&] { return answered; })) << qPrintable(address);
    EXPECT_TRUE(body.isEmpty());
  }
  EXPECT_TRUE(server.requests().isEmpty());
}

TEST(HttpClient, SilentServerGivesUpAfterTheTimeOut) {
  EXPECT_EQ(net::HttpClient().transferTimeout(), 20000);
  LocalHttpServer server;
  Route silent;
  silent.mode = Route::Silent;
  server.route("/silent.txt", silent);
  net::HttpClient client;
  client.setTransferTimeout(300);
  QElapsedTimer clock;
  clock.start();
  const auto body = fetch(client, server.url("/silent.txt"), 10000);
  ASSERT_TRUE(body.has_value());
  EXPECT_TRUE(body->isEmpty());
  EXPECT_GE(clock.elapsed(), 250);
}

TEST(HttpClient, OversizedBodiesAreRefused) {
  LocalHttpServer server;
  Route declared;  // says so in its header
  declared.declaredLength = QByteArray::number(net::kPageCap + 1);
  declared.body = "short";
  server.route("/declared.txt", declared);
  Route stream;  // no length, just too much
  stream.mode = Route::Stream;
  stream.streamBytes = net::kPageCap + 1024 * 1024;
  server.route("/stream.txt", stream);
  Route justFits;
  justFits.mode = Route::Stream;
  justFits.streamBytes = 1024 * 1024;
  server.route("/fits.txt", justFits);
  net::HttpClient client;
  EXPECT_EQ(fetch(client, server.url("/declared.txt")), QByteArray());
  EXPECT_EQ(fetch(client, server.url("/stream.txt"), 20000), QByteArray());
  const auto fits = fetch(client, server.url("/fits.txt"));
  ASSERT_TRUE(fits.has_value());
  EXPECT_EQ(fits->size(), 1024 * 1024);
}

TEST(HttpClient, FollowsWebRedirectsOnly) {
  LocalHttpServer server;
  server.page("/moved/book.txt", "a\r\nb\r\n");
  Route toWeb;
  toWeb.status = 302;
  toWeb.headers = {{"Location", server.url("/moved/book.txt").toLatin1()}};
  server.route("/book.txt", toWeb);
  Route toFile;
  toFile.status = 302;
  toFile.headers = {{"Location", "file:///etc/hostname"}};
  server.route("/local.txt", toFile);
  Route loop;
  loop.status = 302;
  loop.headers = {{"Location", "/loop.txt"}};
  server.route("/loop.txt", loop);
  net::HttpClient client;
  EXPECT_EQ(fetch(client, server.url("/book.txt")), QByteArray("a\r\nb\r\n"));
  EXPECT_EQ(fetch(client, server.url("/local.txt")), QByteArray());
  EXPECT_EQ(fetch(client, server.url("/loop.txt")), QByteArray());
  // The loop ends after kMaxRedirects hops; Qt may resend a request once when
  // the server closes a kept-alive connection first, so allow for that.
  EXPECT_LE(server.requests().count(QStringLiteral("/loop.txt")), 2 * (net::kMaxRedirects + 1));
}

TEST(HttpClient, ProbeAnswersTheContentLength) {
  LocalHttpServer server;
  const struct {
    const char *path;
    int status;
    bool sendLength;
    QByteArray body;
    qint64 expected;
  } cases[] = {
      {"/found.htm", 200, true, "0123456789", 10},
      {"/nolength.htm", 200, false, "0123456789", 0},
      {"/empty.htm", 200, true, "", 0},
      {"/missing.htm", 404, true, "not here", 0},
      {"/locked.htm", 401, true, "login", 0},
      {"/refused.htm", 403, true, "no", 0},
      {"/error.htm", 500, true, "fault", 5},  // any other status counts by its length
  };
  for (const auto &c : cases) {
    Route r;
    r.status = c.status;
    r.sendLength = c.sendLength;
    r.body = c.body;
    server.route(QString::fromLatin1(c.path), r);
  }
  net::HttpClient client;
  for (const auto &c : cases) EXPECT_EQ(probe(client, server.url(QString::fromLatin1(c.path))), c.expected) << c.path;
  EXPECT_EQ(probe(client, QStringLiteral("http://127.0.0.1:%1/x.htm").arg(closedPort())), 0);
}

TEST(HttpClient, ProbeDoesNotWaitForTheBody) {
  LocalHttpServer server;
  Route big;
  big.declaredLength = QByteArray::number(net::kMediaCap * 4);
  big.body = QByteArray(1024, 'x');  // then the server keeps the connection open
  server.route("/big.avi", big);
  net::HttpClient client;
  EXPECT_EQ(probe(client, server.url("/big.avi")), net::kMediaCap * 4);
}

TEST(HttpClient, DownloadToCacheSavesTheBody) {
  testsupport::FakeHome home;
  EXPECT_TRUE(net::HttpClient::defaultCacheFolder().startsWith(home.path()));
  LocalHttpServer server;
  server.page("/pic/apple.gif", "GIF89a-bytes");
  Route tooBig;
  tooBig.declaredLength = QByteArray::number(net::kMediaCap + 1);
  server.route("/pic/huge.gif", tooBig);
  QTemporaryDir cache;
  net::HttpClient client;
  client.setCacheFolder(cache.path() + QStringLiteral("/media"));

  auto download = [&](const QString &path) {
    std::optional<QString> result;
    client.downloadToCache(server.url(path), [&](const QString &p) { result = p; });
    waitUntil([&] { return result.has_value(); });
    return result.value_or(QStringLiteral("no answer"));
  };
  const QString saved = download(QStringLiteral("/pic/apple.gif"));
  ASSERT_FALSE(saved.isEmpty());
  EXPECT_EQ(QFileInfo(saved).absolutePath(), cache.path() + QStringLiteral("/media"));
  EXPECT_TRUE(saved.endsWith(QStringLiteral(".gif")));
  EXPECT_EQ(testsupport::readBytes(saved), QByteArray("GIF89a-bytes"));
  EXPECT_EQ(download(QStringLiteral("/pic/missing.gif")), QString());
  EXPECT_EQ(download(QStringLiteral("/pic/huge.gif")), QString());
  // Failed downloads leave nothing behind.
  EXPECT_EQ(QDir(cache.path() + QStringLiteral("/media")).entryList(QDir::Files).size(), 1);
}

TEST(HttpClient, CancelledRequestsNeverAnswer) {
  LocalHttpServer server;
  server.page("/slow.txt", "late");
  server.setDelay(100);
  net::HttpClient client;
  bool answered = false;
  const auto id = client.fetchText(server.url("/slow.txt"), [&](const QByteArray &) { answered = true; });
  client.cancel(id);
  runFor(300);
  EXPECT_FALSE(answered);
  EXPECT_EQ(client.pendingCount(), 0);
}

}  // namespace
