#include "localhttpserver.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

LocalHttpServer::LocalHttpServer(QObject *parent) : QObject(parent), server_(new QTcpServer(this)) {
  server_->listen(QHostAddress::LocalHost, 0);
  connect(server_, &QTcpServer::newConnection, this, &LocalHttpServer::onConnection);
}

LocalHttpServer::~LocalHttpServer() = default;

quint16 LocalHttpServer::port() const { return server_->serverPort(); }

QString LocalHttpServer::url(const QString &path) const {
  return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path);
}

void LocalHttpServer::onConnection() {
  while (QTcpSocket *socket = server_->nextPendingConnection()) {
    socket->setParent(this);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onData(socket); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
      buffers_.remove(socket);
      streamLeft_.remove(socket);
      socket->deleteLater();
    });
  }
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
  const Route route = routes_.value(path, Route{404, "not found", true, {}, {}, Route::Normal, 0, -1});
  if (route.mode == Route::Silent) return;
  const int delay = route.delayMs >= 0 ? route.delayMs : delayMs_;
  if (delay <= 0) {
    answer(socket, route);
    return;
  }
  QPointer<QTcpSocket> guard(socket);
  QTimer::singleShot(delay, this, [this, guard, route] {
    if (guard) answer(guard, route);
  });
}

void LocalHttpServer::answer(QTcpSocket *socket, const Route &route) {
  QByteArray head = "HTTP/1.1 " + QByteArray::number(route.status) + " Status\r\nConnection: close\r\n";
  head += "Content-Type: text/plain\r\n";
  if (route.mode == Route::Normal && route.sendLength)
    head += "Content-Length: " +
            (route.declaredLength.isEmpty() ? QByteArray::number(route.body.size()) : route.declaredLength) + "\r\n";
  for (const auto &[name, value] : route.headers) head += name + ": " + value + "\r\n";
  head += "\r\n";
  socket->write(head);
  if (route.mode == Route::Stream) {
    streamLeft_[socket] = route.streamBytes;
    connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] {
      if (socket->bytesToWrite() < 256 * 1024) pump(socket);
    });
    pump(socket);
    return;
  }
  socket->write(route.body);
  socket->disconnectFromHost();
}

void LocalHttpServer::pump(QTcpSocket *socket) {
  if (!streamLeft_.contains(socket)) return;
  qint64 &left = streamLeft_[socket];
  if (left <= 0) {
    streamLeft_.remove(socket);
    socket->disconnectFromHost();
    return;
  }
  const qint64 n = qMin<qint64>(left, 512 * 1024);
  left -= n;
  socket->write(QByteArray(n, 'x'));
}
