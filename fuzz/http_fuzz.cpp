// The HTTP client over arbitrary answers. A server on 127.0.0.1 in this
// process answers every request with the input as the raw HTTP response; the
// part after the first "\0\0" answers the requests after the first one, so a
// redirect is followed into it. The server is also the client's HTTP proxy:
// whatever address an answer redirects to, no request leaves 127.0.0.1.
// The first byte picks fetchText, probeAddress or downloadToCache.
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "tandril/net/httpclient.h"

namespace {

struct Server {
  QTcpServer tcp;
  QByteArray first, rest;  // the first answer, the answer to every later request
  int served = 0;

  Server() {
    if (!tcp.listen(QHostAddress::LocalHost)) std::abort();
    QObject::connect(&tcp, &QTcpServer::newConnection, [this] {
      while (QTcpSocket *socket = tcp.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
          // Answer once the request's header is in, then close.
          if (socket->property("answered").toBool()) return socket->readAll(), void();
          socket->setProperty("head", socket->property("head").toByteArray() + socket->readAll());
          if (!socket->property("head").toByteArray().contains("\r\n\r\n")) return;
          socket->setProperty("answered", true);
          socket->write(served++ == 0 ? first : rest);
          socket->disconnectFromHost();
        });
      }
    });
  }
};

// What a status line plainly says, or 0 when it is not plainly one.
int plainStatus(const QByteArray &answer) {
  if (!answer.startsWith("HTTP/1.1 ") && !answer.startsWith("HTTP/1.0 ")) return 0;
  const QByteArray code = answer.mid(9, 4);
  if (code.size() < 4 || code[3] != ' ') return 0;
  bool ok;
  const int status = code.left(3).toInt(&ok);
  return ok && status >= 100 ? status : 0;
}

// Whether a body may differ from the bytes sent: chunked or compressed.
bool mayBeRecoded(const QByteArray &input) { return input.toLower().contains("encoding"); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static int argc = 1;
  static char name[] = "fuzz_http";
  static char *argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  static QTemporaryDir cache(QDir::tempPath() + QStringLiteral("/fuzz-http-XXXXXX"));
  static Server server;
  static const bool proxied = [] {
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"),
                                                     server.tcp.serverPort()));
    return true;
  }();
  (void)proxied;
  if (size < 1) return 0;

  const int kind = data[0] % 3;
  const QByteArray input(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
  const qsizetype cut = input.indexOf(QByteArrayLiteral("\0\0"));
  server.first = cut < 0 ? input : input.left(cut);
  server.rest = cut < 0 ? input : input.mid(cut + 2);
  server.served = 0;

  // A client of its own for every input: no cookie, connection or
  // authentication state is carried from one input to the next.
  auto *client = new net::HttpClient;
  client->setTransferTimeout(2000);
  client->setCacheFolder(cache.path());
  QEventLoop loop;
  int answers = 0;
  QByteArray body;
  qint64 length = 0;
  QString saved;
  const QString address = QStringLiteral("http://words.example/book.txt");
  if (kind == 0)
    client->fetchText(address, [&](const QByteArray &b) { ++answers, body = b, loop.quit(); });
  else if (kind == 1)
    client->probeAddress(address, [&](qint64 l) { ++answers, length = l, loop.quit(); });
  else
    client->downloadToCache(address, [&](const QString &p) { ++answers, saved = p, loop.quit(); });
  QTimer::singleShot(8000, &loop, &QEventLoop::quit);  // far beyond the transfer time-out
  loop.exec();
  if (answers == 0) {
    std::fprintf(stderr, "no answer within 8 s\n");
    std::abort();
  }
  delete client;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  if (answers != 1) std::abort();

  // The answer the request ended on (a redirect moves on to the next one).
  // Qt sends a request again when its answer broke off, and then keeps the
  // status of the broken answer for the next: the status is not checked then.
  const QByteArray &last = server.served > 1 ? server.rest : server.first;
  const int firstStatus = plainStatus(server.first);
  const bool resent = server.served > 1 && !(firstStatus >= 300 && firstStatus < 400);
  const int status = resent ? 0 : plainStatus(last);
  if (kind == 2 && !saved.isEmpty()) {
    QFile file(saved);
    if (!saved.startsWith(cache.path() + u'/') || !file.open(QIODevice::ReadOnly)) std::abort();
    body = file.readAll();
    file.close();
    QFile::remove(saved);
  }
  if (kind != 1 && !body.isEmpty()) {
    // A body only from a success, and only bytes that were sent.
    if (status >= 300 || (!mayBeRecoded(input) && !last.contains(body))) std::abort();
    if (body.size() > (kind == 0 ? net::kPageCap : net::kMediaCap)) std::abort();
  }
  if (kind == 1) {
    // A probe's length is a number the answer gave, never one of a refusal.
    if (length < 0) std::abort();
    if (length > 0 && (status == 401 || status == 403 || status == 404 || !last.contains(QByteArray::number(length))))
      std::abort();
  }
  return 0;
}
