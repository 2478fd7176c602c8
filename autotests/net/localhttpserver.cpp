#include "localhttpserver.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

LocalHttpServer::LocalHttpServer(QObject *parent) : QObject(parent), server_(new QTcpServer(this)) {
  clock_.start();
  server_->listen(QHostAddress::LocalHost, 0);
  connect(server_, &QTcpServer::newConnection, this, &LocalHttpServer::onConnection);
}

LocalHttpServer::~LocalHttpServer() = default;

quint16 LocalHttpServer::port() const { return server_->serverPort(); }

QString LocalHttpServer::url(const QString &path) const {
  return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path);
}

LocalHttpServer::Connection LocalHttpServer::connection(const QString &path) const {
  for (qsizetype i = connections_.size() - 1; i >= 0; --i)
    if (connections_[i].path == path) return connections_[i];
  return {};
}

void LocalHttpServer::onConnection() {
  while (QTcpSocket *socket = server_->nextPendingConnection()) {
    socket->setParent(this);
    Open &open = open_[socket];
    open.index = int(connections_.size());
    connections_.append(Connection{});
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onData(socket); });
    connect(socket, &QTcpSocket::bytesWritten, this, [this, socket](qint64 n) {
      if (open_.contains(socket)) connections_[open_[socket].index].bytesSent += n;
    });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] { onClosed(socket); });
  }
}

void LocalHttpServer::onClosed(QTcpSocket *socket) {
  if (!open_.contains(socket)) return;
  const Open open = open_.take(socket);
  Connection &c = connections_[open.index];
  c.closedAtMs = clock_.elapsed();
  // Complete only when every byte written was also handed to the system.
  c.complete = open.answered && c.bytesSent == open.written;
  c.closedByClient = !c.complete;
  buffers_.remove(socket);
  socket->deleteLater();
}

void LocalHttpServer::onData(QTcpSocket *socket) {
  QByteArray &buffer = buffers_[socket];
  buffer += socket->readAll();
  const qsizetype end = buffer.indexOf("\r\n\r\n");
  if (end < 0) return;
  const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
  buffer.clear();
  const QString path = QUrl::fromPercentEncoding(requestLine.value(1));
  requests_.append(path);
  rawRequests_.append(QString::fromLatin1(requestLine.value(1)));
  if (open_.contains(socket)) connections_[open_[socket].index].path = path;
  Route route;
  route.status = 404;
  route.body = "not found";
  route = routes_.value(path, route);
  if (route.mode == Route::Silent) return;
  const int delay = route.delayMs >= 0 ? route.delayMs : delayMs_;
  if (delay <= 0) {
    answer(socket, route);
    return;
  }
  QPointer<QTcpSocket> guard(socket);
  QTimer::singleShot(delay, this, [this, guard, route] {
    if (guard && open_.contains(guard)) answer(guard, route);
  });
}

void LocalHttpServer::answer(QTcpSocket *socket, const Route &route) {
  QByteArray head = "HTTP/1.1 " + QByteArray::number(route.status) + " Status\r\nConnection: close\r\n";
  head += "Content-Type: text/plain\r\n";
  const bool bodyLength = route.mode != Route::Stream && route.sendLength;
  if (bodyLength || !route.declaredLength.isEmpty())
    head += "Content-Length: " +
            (route.declaredLength.isEmpty() ? QByteArray::number(route.body.size()) : route.declaredLength) + "\r\n";
  for (const auto &[name, value] : route.headers) head += name + ": " + value + "\r\n";
  head += "\r\n";
  send(socket, head);
  switch (route.mode) {
    case Route::Stream:
      open_[socket].streamLeft = route.streamBytes;
      open_[socket].intervalMs = route.intervalMs;
      if (route.intervalMs <= 0) {
        connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] {
          if (socket->bytesToWrite() < 256 * 1024) pump(socket);
        });
      }
      pump(socket);
      return;
    case Route::Drip:
      open_[socket].drip = route.body;
      drip(socket, route.intervalMs);
      return;
    default:
      send(socket, route.body);
      close(socket);
  }
}

void LocalHttpServer::pump(QTcpSocket *socket) {
  if (!open_.contains(socket)) return;
  qint64 &left = open_[socket].streamLeft;
  if (left < 0) return;
  if (left == 0) {
    left = -1;
    close(socket);
    return;
  }
  const qint64 n = qMin<qint64>(left, kStreamChunk);
  if (left != kEndless) left -= n;
  send(socket, QByteArray(n, 'x'));
  const int interval = open_[socket].intervalMs;
  if (interval <= 0) return;
  QPointer<QTcpSocket> guard(socket);
  QTimer::singleShot(interval, this, [this, guard] {
    if (guard) pump(guard);
  });
}

void LocalHttpServer::drip(QTcpSocket *socket, int intervalMs) {
  if (!open_.contains(socket)) return;
  QByteArray &rest = open_[socket].drip;
  if (rest.isEmpty()) {
    close(socket);
    return;
  }
  send(socket, rest.left(1));
  rest.remove(0, 1);
  QPointer<QTcpSocket> guard(socket);
  QTimer::singleShot(intervalMs, this, [this, guard, intervalMs] {
    if (guard) drip(guard, intervalMs);
  });
}

void LocalHttpServer::close(QTcpSocket *socket) {
  open_[socket].answered = true;
  socket->disconnectFromHost();
}

void LocalHttpServer::send(QTcpSocket *socket, const QByteArray &bytes) {
  open_[socket].written += bytes.size();
  socket->write(bytes);
}
