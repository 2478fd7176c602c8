#include "tandril/net/httpclient.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

#include <memory>

#include "common/textfile.h"

namespace net {

namespace reason {
QString notFound() { return QCoreApplication::translate("httpclient", "단어장을 찾을 수 없습니다"); }
QString forbidden() { return QCoreApplication::translate("httpclient", "단어장을 열 권한이 없습니다"); }
QString refused() { return QCoreApplication::translate("httpclient", "서버가 단어장을 주지 않습니다"); }
QString tooLarge() { return QCoreApplication::translate("httpclient", "단어장이 너무 큽니다"); }
QString empty() { return QCoreApplication::translate("httpclient", "단어장이 비어 있습니다"); }
QString noAnswer() { return QCoreApplication::translate("httpclient", "제시간에 응답이 없습니다"); }
QString untrusted() { return QCoreApplication::translate("httpclient", "인증서를 신뢰할 수 없습니다"); }
QString noSecureLink() { return QCoreApplication::translate("httpclient", "안전한 연결을 맺을 수 없습니다"); }
QString notWebAddress() { return QCoreApplication::translate("httpclient", "웹 주소가 아닙니다"); }
QString cannotConnect() { return QCoreApplication::translate("httpclient", "서버에 연결할 수 없습니다"); }
QString noSuchServer() { return QCoreApplication::translate("httpclient", "서버를 찾을 수 없습니다"); }
QString unsafeRedirect() { return QCoreApplication::translate("httpclient", "안전하지 않은 주소로 넘겨집니다"); }
QString tooManyRedirects() { return QCoreApplication::translate("httpclient", "주소가 너무 여러 번 넘겨집니다"); }
QString connectionLost() { return QCoreApplication::translate("httpclient", "연결이 끊겼습니다"); }

QString forStatus(int status) {
  const QString text = status == 404 || status == 410   ? notFound()
                       : status == 401 || status == 403 ? forbidden()
                                                        : refused();
  return QStringLiteral("%1 (%2)").arg(text).arg(status);
}
}  // namespace reason

QUrl webUrl(const QString &address) {
  const QUrl url(address, QUrl::TolerantMode);
  if (!url.isValid() || url.host().isEmpty()) return {};
  const QString scheme = url.scheme().toLower();
  if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) return {};
  return url;
}

namespace {
// An error answer declared this short is read to its end, for at most this long.
constexpr qint64 kDrainLength = 64 * 1024;
constexpr int kDrainMs = 1000;
}  // namespace

struct HttpClient::Request {
  enum Kind { Text, Probe, Download };
  Kind kind = Text;
  QObject *client = nullptr;  // the receiver of our connections to the reply
  QNetworkReply *reply = nullptr;
  qint64 cap = kPageCap;
  QByteArray body;
  qint64 received = 0;
  bool certificateRefused = false;
  bool settled = false;  // decided at the headers: a probe's answer or a refusal
  QString refusal;
  bool drain = false;    // a short error answer, let finish rather than aborted
  std::unique_ptr<textfile::AtomicFile> file;  // a download, placed whole or not at all
  FetchDone textDone;
  std::function<void(qint64)> probeDone;
  std::function<void(const QString &)> downloadDone;

  // Stops the transfer. Only our own connections are cut: through Qt's own,
  // the abort reaches the thread that reads the socket, which then stops
  // reading and closes the connection. (Cutting every connection of the
  // reply left that thread reading the whole body.)
  ~Request() {
    if (!reply) return;
    QObject::disconnect(reply, nullptr, client, nullptr);
    if (drain && !reply->isFinished()) {
      // Qt warns when an error answer it has already read in full is
      // aborted; a short one is let run to its end instead, within a bound.
      QNetworkReply *const r = reply;
      QObject::connect(r, &QNetworkReply::finished, r, &QObject::deleteLater);
      QTimer::singleShot(kDrainMs, r, [r] { r->abort(); });
      return;
    }
    reply->abort();
    reply->deleteLater();
  }
};

namespace {

int statusOf(const QNetworkReply *reply) {
  return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

bool isRedirect(int status) { return status >= 300 && status < 400; }
bool isSuccess(int status) { return status >= 200 && status < 300; }

// The declared length, or -1 when there is none or it is no number.
qint64 declaredLength(const QNetworkReply *reply) {
  if (!reply->hasRawHeader("Content-Length")) return -1;
  bool ok = false;
  const qint64 length = reply->rawHeader("Content-Length").trimmed().toLongLong(&ok);
  return ok && length >= 0 ? length : -1;
}

QString reasonFor(QNetworkReply::NetworkError error, bool redirected, bool certificateRefused) {
  if (redirected && error != QNetworkReply::TooManyRedirectsError) return reason::unsafeRedirect();
  switch (error) {
    case QNetworkReply::ConnectionRefusedError:
      return reason::cannotConnect();
    case QNetworkReply::HostNotFoundError:
      return reason::noSuchServer();
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:  // how Qt ends a silent transfer
      return reason::noAnswer();
    case QNetworkReply::SslHandshakeFailedError:
      return certificateRefused ? reason::untrusted() : reason::noSecureLink();
    case QNetworkReply::InsecureRedirectError:
      return reason::unsafeRedirect();
    case QNetworkReply::TooManyRedirectsError:
      return reason::tooManyRedirects();
    case QNetworkReply::ProtocolUnknownError:
      return reason::notWebAddress();
    default:
      return reason::connectionLost();
  }
}

QString cacheFileName(const QUrl &url) {
  QString name = QString::fromLatin1(
      QCryptographicHash::hash(url.toEncoded(), QCryptographicHash::Sha1).toHex());
  static const QRegularExpression plainSuffix(QStringLiteral("^[A-Za-z0-9]{1,8}$"));
  const QString suffix = QFileInfo(url.path()).suffix();
  if (plainSuffix.match(suffix).hasMatch()) name += QLatin1Char('.') + suffix.toLower();
  return name;
}

}  // namespace

HttpClient::HttpClient(QObject *parent) : QObject(parent), cacheFolder_(defaultCacheFolder()) {}

QNetworkAccessManager *HttpClient::manager() {
  // Made on the first request: a start without network use pays nothing for it.
  if (!manager_) {
    manager_ = new QNetworkAccessManager(this);
    manager_->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
  }
  return manager_;
}

HttpClient::~HttpClient() { qDeleteAll(requests_); }

QString HttpClient::defaultCacheFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/media");
}

HttpClient::RequestId HttpClient::fetchText(const QString &address, FetchDone done) {
  auto *request = new Request;
  request->kind = Request::Text;
  request->cap = kPageCap;
  request->textDone = std::move(done);
  return start(address, request);
}

HttpClient::RequestId HttpClient::fetchText(const QString &address, std::function<void(const QByteArray &)> done) {
  return fetchText(address, [done = std::move(done)](const QByteArray &body, const QString &) {
    if (done) done(body);
  });
}

HttpClient::RequestId HttpClient::probeAddress(const QString &address, std::function<void(qint64)> done) {
  auto *request = new Request;
  request->kind = Request::Probe;
  request->probeDone = std::move(done);
  return start(address, request);
}

HttpClient::RequestId HttpClient::downloadToCache(const QString &address, std::function<void(const QString &)> done) {
  auto *request = new Request;
  request->kind = Request::Download;
  request->cap = kMediaCap;
  request->downloadDone = std::move(done);
  return start(address, request);
}

Fetch HttpClient::fetcher() {
  auto running = std::make_shared<RequestId>(0);
  return [client = QPointer<HttpClient>(this), running](const QString &address, FetchDone done) {
    if (!client) return;  // the program is closing
    if (*running) client->cancel(*running);
    // Answers come later, so the id is known by then.
    auto mine = std::make_shared<RequestId>(0);
    *mine = *running = client->fetchText(address, [running, mine, done = std::move(done)](const QByteArray &body,
                                                                                           const QString &why) {
      if (*running == *mine) *running = 0;
      if (done) done(body, why);
    });
  };
}

void HttpClient::cancel(RequestId id) { delete requests_.take(id); }

HttpClient::RequestId HttpClient::start(const QString &address, Request *request) {
  const RequestId id = ++lastId_;
  request->client = this;
  requests_.insert(id, request);
  const QUrl url = webUrl(address);
  if (request->kind == Request::Download && url.isValid()) {
    QDir().mkpath(cacheFolder_);
    request->file = std::make_unique<textfile::AtomicFile>(cacheFolder_ + QLatin1Char('/') + cacheFileName(url),
                                                           textfile::AtomicFile::Durability::Unsynced);
    if (!request->file->open()) request->file.reset();
  }
  if (!url.isValid() || (request->kind == Request::Download && !request->file)) {
    QTimer::singleShot(0, this, [this, id] { fail(id, reason::notWebAddress()); });
    return id;
  }

  QNetworkRequest networkRequest(url);
  networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  networkRequest.setMaximumRedirectsAllowed(kMaxRedirects);
  networkRequest.setTransferTimeout(timeoutMs_);
  QNetworkReply *reply = manager()->get(networkRequest);
  request->reply = reply;

  connect(reply, &QNetworkReply::metaDataChanged, this, [this, id] { onHeaders(id); });
  connect(reply, &QNetworkReply::readyRead, this, [this, id] { onBody(id); });
  connect(reply, &QNetworkReply::finished, this, [this, id] { onFinished(id); });
#if QT_CONFIG(ssl)
  connect(reply, &QNetworkReply::sslErrors, this, [this, id] {
    if (Request *r = requests_.value(id)) r->certificateRefused = true;
  });
#endif
  // A trickle that never falls silent still ends; media may stream.
  if (totalMs_ > 0 && request->kind != Request::Download)
    QTimer::singleShot(totalMs_, reply, [this, id] { fail(id, reason::noAnswer()); });
  return id;
}

void HttpClient::onHeaders(RequestId id) {
  Request *r = requests_.value(id);
  if (!r || r->settled) return;
  const int status = statusOf(r->reply);
  if (isRedirect(status) && r->reply->hasRawHeader("Location")) return;  // being followed
  // Settled now, acted on once the events already queued for the reply have
  // run: when its transfer has already ended, it finishes as it is instead
  // of being aborted after its end (which Qt warns about).
  if (r->kind == Request::Probe) {
    r->settled = true;
  } else if (status != 0 && !isSuccess(status)) {
    r->refusal = reason::forStatus(status);  // refused early, before the body
  } else if (declaredLength(r->reply) > r->cap) {
    r->refusal = reason::tooLarge();
  }
  if (!r->settled && r->refusal.isEmpty()) return;
  r->settled = true;
  const qint64 length = declaredLength(r->reply);
  r->drain = status >= 400 && length >= 0 && length <= kDrainLength;
  QMetaObject::invokeMethod(this, [this, id] { onFinished(id); }, Qt::QueuedConnection);
}

// Keeps a chunk of the body; false when it goes over the cap (or, for a
// download, cannot be saved).
bool HttpClient::take(Request *r, const QByteArray &chunk) {
  r->received += chunk.size();
  if (r->received > r->cap) return false;
  if (r->kind == Request::Text) {
    r->body += chunk;
    return true;
  }
  return r->file->write(chunk);
}

void HttpClient::onBody(RequestId id) {
  Request *r = requests_.value(id);
  // A probe or a refusal wants no body; a probe may see one before its
  // headers settle it (a redirect that is not followed).
  if (!r || r->settled || r->kind == Request::Probe) return;
  if (!take(r, r->reply->readAll())) fail(id, reason::tooLarge());
}

void HttpClient::onFinished(RequestId id) {
  Request *r = requests_.value(id);
  if (!r) return;
  if (r->kind == Request::Probe) {
    finish(id);
    return;
  }
  if (!r->refusal.isEmpty()) {
    fail(id, r->refusal);
    return;
  }
  const int status = statusOf(r->reply);
  const QNetworkReply::NetworkError error = r->reply->error();
  if (error != QNetworkReply::NoError || !isSuccess(status)) {
    // A redirect that was not followed says why through the error, any
    // other answer through its status.
    const bool redirected = isRedirect(status) && error != QNetworkReply::NoError;
    const bool statusSays = status != 0 && !isSuccess(status) && !redirected;
    fail(id, statusSays ? reason::forStatus(status) : reasonFor(error, redirected, r->certificateRefused));
    return;
  }
  if (!take(r, r->reply->readAll())) {
    fail(id, reason::tooLarge());
    return;
  }
  if (r->kind == Request::Text && r->body.isEmpty()) {
    fail(id, reason::empty());
    return;
  }
  finish(id);
}

void HttpClient::finish(RequestId id) {
  std::unique_ptr<Request> r(requests_.take(id));
  if (!r) return;
  switch (r->kind) {
    case Request::Text: {
      auto done = std::move(r->textDone);
      const QByteArray body = std::move(r->body);
      r.reset();
      if (done) done(body, QString());
      break;
    }
    case Request::Probe: {
      const int status = statusOf(r->reply);
      qint64 length = 0;
      if (status != 0 && status != 401 && status != 403 && status != 404) length = qMax<qint64>(0, declaredLength(r->reply));
      auto done = std::move(r->probeDone);
      r.reset();  // aborts the transfer: the body is not wanted
      if (done) done(length);
      break;
    }
    case Request::Download: {
      const QString path = r->file->path();
      const bool saved = r->file->commit();
      auto done = std::move(r->downloadDone);
      r.reset();
      if (done) done(saved ? path : QString());
      break;
    }
  }
}

void HttpClient::fail(RequestId id, QString why) {
  std::unique_ptr<Request> r(requests_.take(id));
  if (!r) return;
  if (r->file) r->file->cancel();
  auto textDone = std::move(r->textDone);
  auto probeDone = std::move(r->probeDone);
  auto downloadDone = std::move(r->downloadDone);
  r.reset();  // stops the transfer before anyone hears of it
  if (textDone) textDone({}, why);
  if (probeDone) probeDone(0);
  if (downloadDone) downloadDone({});
}

}  // namespace net
