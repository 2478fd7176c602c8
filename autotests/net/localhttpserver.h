#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests and benchmarks. Each path
// answers as its route says: normally, slowly, never, byte by byte, or with
// an endless stream; unknown paths answer 404. Every connection is recorded
// with the bytes the server managed to hand to the system and whether the
// client closed it before the answer was complete, so tests can see on the
// wire that a stopped download stops.

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

#include <limits>

class QTcpServer;
class QTcpSocket;

class LocalHttpServer : public QObject {
  Q_OBJECT
 public:
  struct Route {
    enum Mode {
      Normal,  // the head, the body, then close
      Silent,  // nothing at all
      Stream,  // streamBytes of 'x' after the head, as fast as they are taken
      Drip,    // the body one byte every intervalMs
    };
    int status = 200;
    QByteArray body;
    bool sendLength = true;  // a Content-Length header for the body (Normal, Drip)
    QByteArray declaredLength;  // overrides the Content-Length value when set; Stream sends it too
    QList<QPair<QByteArray, QByteArray>> headers;
    Mode mode = Normal;
    qint64 streamBytes = 0;  // Stream: bytes sent; kEndless for a stream without end
    int delayMs = -1;        // -1: the server's delay
    int intervalMs = 0;      // Drip: between two bytes; Stream: between two chunks, 0 for no pause
  };
  static constexpr qint64 kEndless = std::numeric_limits<qint64>::max();
  static constexpr qint64 kStreamChunk = 512 * 1024;

  // One connection as the server saw it.
  struct Connection {
    QString path;             // of its request; empty until the request line came
    qint64 bytesSent = 0;     // head and body, as handed to the system
    bool complete = false;    // the whole answer was sent and the server closed
    bool closedByClient = false;  // the client went before that
    qint64 closedAtMs = -1;   // on the server's clock, -1 while open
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

  // Every connection so far, in arrival order.
  const QList<Connection> &connections() const { return connections_; }
  // The last connection that asked for path; an empty record when none did.
  Connection connection(const QString &path) const;
  // Milliseconds on the server's clock, the one closedAtMs is read on.
  qint64 now() const { return clock_.elapsed(); }

 private:
  struct Open {
    int index = -1;       // into connections_
    qint64 streamLeft = -1;  // Stream: bytes still to send
    int intervalMs = 0;      // Stream: between two chunks
    QByteArray drip;      // Drip: bytes still to send
    qint64 written = 0;   // bytes given to the socket
    bool answered = false;  // the server has written all it will
  };

  void onConnection();
  void onData(QTcpSocket *socket);
  void answer(QTcpSocket *socket, const Route &route);
  void pump(QTcpSocket *socket);
  void drip(QTcpSocket *socket, int intervalMs);
  void send(QTcpSocket *socket, const QByteArray &bytes);
  void close(QTcpSocket *socket);
  void onClosed(QTcpSocket *socket);

  QTcpServer *server_;
  QHash<QString, Route> routes_;
  QStringList requests_;
  QStringList rawRequests_;
  QHash<QTcpSocket *, QByteArray> buffers_;
  QHash<QTcpSocket *, Open> open_;
  QList<Connection> connections_;
  QElapsedTimer clock_;
  int delayMs_ = 0;
};
