#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests and benchmarks. Each path
// answers as its route says: normally, slowly, never, or with an endless
// stream; unknown paths answer 404.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

class QTcpServer;
class QTcpSocket;

class LocalHttpServer : public QObject {
  Q_OBJECT
 public:
  struct Route {
    enum Mode { Normal, Silent, Stream };
    int status = 200;
    QByteArray body;
    bool sendLength = true;  // a Content-Length header for the body
    QByteArray declaredLength;  // overrides the Content-Length value when set
    QList<QPair<QByteArray, QByteArray>> headers;
    Mode mode = Normal;
    qint64 streamBytes = 0;  // Stream: bytes sent without a length
    int delayMs = -1;        // -1: the server's delay
  };

  explicit LocalHttpServer(QObject *parent = nullptr);
  ~LocalHttpServer() override;

  quint16 port() const;
  // "http://127.0.0.1:<port>" + path
  QString url(const QString &path) const;

  void route(const QString &path, const Route &route) { routes_[path] = route; }
  void page(const QString &path, const QByteArray &body, int status = 200) {
    Route r;
    r.status = status;
    r.body = body;
    routes_[path] = r;
  }
  // Every answer waits this long before it is sent.
  void setDelay(int ms) { delayMs_ = ms; }

  // Paths requested so far, decoded, in arrival order.
  const QStringList &requests() const { return requests_; }
  // The same, as they came on the request line.
  const QStringList &rawRequests() const { return rawRequests_; }
  void clearRequests() {
    requests_.clear();
    rawRequests_.clear();
  }

 private:
  void onConnection();
  void onData(QTcpSocket *socket);
  void answer(QTcpSocket *socket, const Route &route);
  void pump(QTcpSocket *socket);

  QTcpServer *server_;
  QHash<QString, Route> routes_;
  QStringList requests_;
  QStringList rawRequests_;
  QHash<QTcpSocket *, QByteArray> buffers_;
  QHash<QTcpSocket *, qint64> streamLeft_;
  int delayMs_ = 0;
};
