// The HTTP client against a local server: bodies, failures and their
// reasons, time-outs, caps, redirects, probes, the download cache, and on the
// wire that a stopped transfer stops.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTemporaryDir>

#include <memory>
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

struct Answer {
  QByteArray body;
  QString reason;
};

std::optional<Answer> fetchAnswer(net::HttpClient &client, const QString &address, int timeoutMs = 10000) {
  std::optional<Answer> result;
  client.fetchText(address, [&](const QByteArray &body, const QString &reason) { result = Answer{body, reason}; });
  waitUntil([&] { return result.has_value(); }, timeoutMs);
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
  EXPECT_EQ(net::HttpClient().totalTimeout(), 120000);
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

// A TLS server on 127.0.0.1 with a certificate nobody trusts.
class UntrustedTlsServer {
 public:
  UntrustedTlsServer() {
    static const char kCertificate[] =
        "-----BEGIN CERTIFICATE-----\n"
        "MIIBhjCCASugAwIBAgIUMFSp23QzGGomIHqF9Uc3hTSzQ4EwCgYIKoZIzj0EAwIw\n"
        "FzEVMBMGA1UEAwwMdGFuZHJpbC10ZXN0MCAXDTI2MTIyNDA2NTcxNVoYDzIxMjYx\n"
        "MTMwMDY1NzE1WjAXMRUwEwYDVQQDDAx0YW5kcmlsLXRlc3QwWTATBgcqhkjOPQIB\n"
        "BggqhkjOPQMBBwNCAAR7Ghn41za2qUtNRN9OCChpD6ErlVjAM6DJIKlDEBmzjJTR\n"
        "nN11+4HV983YWGBMXoXRWJopgdA6qV2lIRt8vcjKo1MwUTAdBgNVHQ4EFgQU5KOZ\n"
        "39G0h7dLLxPlLvxevnKo+z8wHwYDVR0jBBgwFoAU5KOZ39G0h7dLLxPlLvxevnKo\n"
        "+z8wDwYDVR0TAQH/BAUwAwEB/zAKBggqhkjOPQQDAgNJADBGAiEAh+G7p4SFqV/g\n"
        "zkE9iqWws6xrfKuoB+y+RFF8nQTGRHICIQDdtS3Gkwp1uJhAuECRBMTWDliFzj7R\n"
        "7e7hfliu1mPMNw==\n"
        "-----END CERTIFICATE-----\n";
    static const char kKey[] =
        "-----BEGIN PRIVATE KEY-----\n"
        "MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgibY/eypWvZnzB7/a\n"
        "6U40crneyZzi7Y3yTYzhVdB6zyShRANCAAR7Ghn41za2qUtNRN9OCChpD6ErlVjA\n"
        "M6DJIKlDEBmzjJTRnN11+4HV983YWGBMXoXRWJopgdA6qV2lIRt8vcjK\n"
        "-----END PRIVATE KEY-----\n";
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificate(QSslCertificate(QByteArray(kCertificate)));
    config.setPrivateKey(QSslKey(QByteArray(kKey), QSsl::Ec));
    server_.setSslConfiguration(config);
    server_.listen(QHostAddress::LocalHost, 0);
  }
  QString url() const { return QStringLiteral("https://127.0.0.1:%1/book.txt").arg(server_.serverPort()); }

 private:
  QSslServer server_;
};

TEST(HttpClient, FailuresSayWhy) {
  LocalHttpServer server;
  server.page("/book.txt", "apple\r\n사과");
  server.page("/empty.txt", "");
  for (int status : {404, 410, 401, 403, 500, 302})
    server.page(QStringLiteral("/%1.txt").arg(status), "an error page", status);
  Route tooBig;
  tooBig.declaredLength = QByteArray::number(net::kPageCap + 1);
  server.route("/big.txt", tooBig);
  Route silent;
  silent.mode = Route::Silent;
  server.route("/silent.txt", silent);
  Route toFile;
  toFile.status = 302;
  toFile.headers = {{"Location", "file:///etc/hostname"}};
  server.route("/local.txt", toFile);
  Route loop;
  loop.status = 302;
  loop.headers = {{"Location", "/loop.txt"}};
  server.route("/loop.txt", loop);
  UntrustedTlsServer tls;

  const struct {
    QString address, reason;
  } cases[] = {
      {server.url("/book.txt"), ""},
      {server.url("/404.txt"), "단어장을 찾을 수 없습니다 (404)"},
      {server.url("/410.txt"), "단어장을 찾을 수 없습니다 (410)"},
      {server.url("/401.txt"), "단어장을 열 권한이 없습니다 (401)"},
      {server.url("/403.txt"), "단어장을 열 권한이 없습니다 (403)"},
      {server.url("/500.txt"), "서버가 단어장을 주지 않습니다 (500)"},
      {server.url("/302.txt"), "서버가 단어장을 주지 않습니다 (302)"},  // a redirect to nowhere
      {server.url("/empty.txt"), "단어장이 비어 있습니다"},
      {server.url("/big.txt"), "단어장이 너무 큽니다"},
      {server.url("/silent.txt"), "제시간에 응답이 없습니다"},
      {server.url("/local.txt"), "안전하지 않은 주소로 넘겨집니다"},
      {server.url("/loop.txt"), "주소가 너무 여러 번 넘겨집니다"},
      {QStringLiteral("http://127.0.0.1:%1/x.txt").arg(closedPort()), "서버에 연결할 수 없습니다"},
      {tls.url(), "인증서를 신뢰할 수 없습니다"},
      {"file:///etc/hostname", "웹 주소가 아닙니다"},
      {"/etc/passwd", "웹 주소가 아닙니다"},
      {"http:///dev/zero", "웹 주소가 아닙니다"},
  };
  net::HttpClient client;
  client.setTransferTimeout(500);
  for (const auto &c : cases) {
    const auto answer = fetchAnswer(client, c.address);
    ASSERT_TRUE(answer.has_value()) << qPrintable(c.address);
    EXPECT_EQ(answer->reason, c.reason) << qPrintable(c.address);
    EXPECT_EQ(answer->body.isEmpty(), !c.reason.isEmpty()) << qPrintable(c.address);
  }
  // The fetcher the opens use passes the reason on.
  std::optional<Answer> answer;
  client.fetcher()(server.url("/404.txt"), [&](const QByteArray &body, const QString &reason) {
    answer = Answer{body, reason};
  });
  ASSERT_TRUE(waitUntil([&] { return answer.has_value(); }));
  EXPECT_EQ(answer->reason, QStringLiteral("단어장을 찾을 수 없습니다 (404)"));
}

// Qt warns ("must only be called once") when a reply it has read in full is
// aborted after an error status; a short error answer is let end instead.
QStringList qtWarnings;
void keepWarnings(QtMsgType type, const QMessageLogContext &, const QString &message) {
  if (type == QtWarningMsg) qtWarnings << message;
}

TEST(HttpClient, ShortErrorAnswersEndWithoutWarnings) {
  LocalHttpServer server;
  net::HttpClient client;
  qtWarnings.clear();
  const QtMessageHandler before = qInstallMessageHandler(keepWarnings);
  for (int status : {404, 403, 500}) {
    const QString path = QStringLiteral("/%1.htm").arg(status);
    server.page(path, "a short error page", status);
    for (int i = 0; i < 5; ++i) {
      ASSERT_TRUE(probe(client, server.url(path)).has_value());
      ASSERT_TRUE(fetchAnswer(client, server.url(path)).has_value());
    }
  }
  runFor(100);
  qInstallMessageHandler(before);
  EXPECT_EQ(qtWarnings, QStringList());
}

TEST(HttpClient, ATrickleEndsAtTheTotalLimitButMediaMayStream) {
  LocalHttpServer server;
  Route trickle;  // one byte every 50 ms: never silent for long
  trickle.mode = Route::Drip;
  trickle.body = QByteArray(30, 'x');
  trickle.intervalMs = 50;
  server.route("/book.txt", trickle);
  server.route("/song.mp3", trickle);
  net::HttpClient client;
  client.setTransferTimeout(1000);
  client.setTotalTimeout(600);
  QElapsedTimer clock;
  clock.start();
  const auto answer = fetchAnswer(client, server.url("/book.txt"));
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->reason, QStringLiteral("제시간에 응답이 없습니다"));
  EXPECT_GE(clock.elapsed(), 550);
  EXPECT_LT(clock.elapsed(), 30 * 50);

  std::optional<QString> saved;
  QTemporaryDir cache;
  client.setCacheFolder(cache.path());
  client.downloadToCache(server.url("/song.mp3"), [&](const QString &path) { saved = path; });
  ASSERT_TRUE(waitUntil([&] { return saved.has_value(); }));
  EXPECT_EQ(testsupport::readBytes(*saved), trickle.body);
}

// A transfer the client ends, for any cause, stops on the wire: the server
// sees the connection closed within a second of the end, having sent little.
struct StopCase {
  const char *name;
  Route route;
  // Starts the request on the address and calls ended() when the client has
  // ended it (its answer, or the cancel).
  std::function<void(std::unique_ptr<net::HttpClient> &client, LocalHttpServer &server, const QString &address,
                     std::function<void()> ended)>
      run;
  qint64 maxSent = 0;  // a bound on what the server sent, 0 for none
};

void PrintTo(const StopCase &c, std::ostream *os) { *os << c.name; }

Route stream(qint64 bytes) {
  Route r;
  r.mode = Route::Stream;
  r.streamBytes = bytes;
  return r;
}

// 100 MiB declared, sent at about 100 MiB/s: a client that reads it all
// takes a second, one that stops at the headers closes after a few chunks.
constexpr qint64 kHundredMiB = qint64(100) * 1024 * 1024;
Route declaredHundredMiB(int status = 200) {
  Route r = stream(kHundredMiB);
  r.status = status;
  r.declaredLength = QByteArray::number(kHundredMiB);
  r.intervalMs = 5;
  return r;
}

Route endlessTrickle() {
  Route r;
  r.mode = Route::Drip;
  r.body = QByteArray(100000, 'x');
  r.intervalMs = 10;
  return r;
}

Route silence() {
  Route r;
  r.mode = Route::Silent;
  return r;
}

void fetchThenEnd(std::unique_ptr<net::HttpClient> &client, LocalHttpServer &, const QString &address,
                  std::function<void()> ended) {
  client->fetchText(address, [ended](const QByteArray &) { ended(); });
}

// Waits until the server is answering the request, then runs stop.
void whileAnswering(LocalHttpServer &server, const QString &address, const std::function<void()> &stop) {
  const QString path = QUrl(address).path();
  ASSERT_TRUE(waitUntil([&] { return server.connection(path).bytesSent > 0; }));
  stop();
}

const StopCase kStopCases[] = {
    {"AnEndlessBodyAtItsCap", stream(LocalHttpServer::kEndless), fetchThenEnd},
    {"ABodyRefusedAtItsHeaders", declaredHundredMiB(), fetchThenEnd, kHundredMiB / 2},
    {"AnErrorPageRefusedAtItsHeaders", declaredHundredMiB(404), fetchThenEnd, kHundredMiB / 2},
    {"AProbe", declaredHundredMiB(),
     [](auto &client, auto &, const QString &address, auto ended) {
       client->probeAddress(address, [ended](qint64) { ended(); });
     },
     kHundredMiB / 2},
    {"ADownloadAtItsCap", stream(LocalHttpServer::kEndless),
     [](auto &client, auto &, const QString &address, auto ended) {
       client->downloadToCache(address, [ended](const QString &) { ended(); });
     }},
    {"ASilenceTimeOut", silence(),
     [](auto &client, auto &server, const QString &address, auto ended) {
       client->setTransferTimeout(300);
       fetchThenEnd(client, server, address, ended);
     }},
    {"ATotalTimeOut", endlessTrickle(),
     [](auto &client, auto &server, const QString &address, auto ended) {
       client->setTotalTimeout(300);
       fetchThenEnd(client, server, address, ended);
     }},
    {"ACancel", endlessTrickle(),
     [](auto &client, auto &server, const QString &address, auto ended) {
       const auto id = client->fetchText(address, [](const QByteArray &) { ADD_FAILURE() << "answered"; });
       whileAnswering(server, address, [&] {
         client->cancel(id);
         ended();
       });
     }},
    {"ASupersededFetch", endlessTrickle(),
     [](auto &client, auto &server, const QString &address, auto ended) {
       const net::Fetch fetch = client->fetcher();
       fetch(address, [](const QByteArray &, const QString &) { ADD_FAILURE() << "the older fetch answered"; });
       whileAnswering(server, address, [&] {
         fetch(server.url("/other.txt"), [](const QByteArray &, const QString &) {});
         ended();
       });
     }},
    {"TheClientGone", endlessTrickle(),
     [](auto &client, auto &server, const QString &address, auto ended) {
       client->fetchText(address, [](const QByteArray &) { ADD_FAILURE() << "answered"; });
       whileAnswering(server, address, [&] {
         client.reset();
         ended();
       });
     }},
};

class StoppedTransfer : public ::testing::TestWithParam<StopCase> {};

TEST_P(StoppedTransfer, ClosesTheConnectionAtOnce) {
  const StopCase &c = GetParam();
  LocalHttpServer server;
  server.route("/body", c.route);
  QTemporaryDir cache;
  auto client = std::make_unique<net::HttpClient>();
  client->setCacheFolder(cache.path());
  qint64 endedAt = -1;
  c.run(client, server, server.url("/body"), [&] { endedAt = server.now(); });
  ASSERT_TRUE(waitUntil([&] { return endedAt >= 0; }, 30000));
  // A second of grace, and as long again to tell a late close from none.
  waitUntil([&] { return server.connection("/body").closedAtMs >= 0; }, 2000);
  const LocalHttpServer::Connection connection = server.connection("/body");
  ASSERT_GE(connection.closedAtMs, 0) << "the server is still sending, " << connection.bytesSent << " bytes so far";
  EXPECT_TRUE(connection.closedByClient);
  EXPECT_LE(connection.closedAtMs - endedAt, 1000);
  if (c.maxSent) {
    EXPECT_LT(connection.bytesSent, c.maxSent);
  }
}

INSTANTIATE_TEST_SUITE_P(ByCause, StoppedTransfer, ::testing::ValuesIn(kStopCases),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
