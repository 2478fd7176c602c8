#include "tandril/net/httpclient.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

#include <memory>

namespace net {

QUrl webUrl(const QString &address) {
  const QUrl url(address, QUrl::TolerantMode);
  if (!url.isValid() || url.host().isEmpty()) return {};
  const QString scheme = url.scheme().toLower();
  if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) return {};
  return url;
}

struct HttpClient::Request {
  enum Kind { Text, Probe, Download };
  Kind kind = Text;
  QNetworkReply *reply = nullptr;
  qint64 cap = kPageCap;
  QByteArray body;
  qint64 received = 0;
  std::unique_ptr<QSaveFile> file;
  std::function<void(const QByteArray &)> textDone;
  std::function<void(qint64)> probeDone;
  std::function<void(const QString &)> downloadDone;

  ~Request() {
    if (!reply) return;
    QObject::disconnect(reply, nullptr, nullptr, nullptr);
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

HttpClient::RequestId HttpClient::fetchText(const QString &address, std::function<void(const QByteArray &)> done) {
  auto *request = new Request;
  request->kind = Request::Text;
  request->cap = kPageCap;
  request->textDone = std::move(done);
  return start(address, request);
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
  return [this](const QString &address, FetchDone done) {
    fetchText(address, [done = std::move(done)](const QByteArray &body) { done(body, QString()); });
  };
}

void HttpClient::cancel(RequestId id) { delete requests_.take(id); }

HttpClient::RequestId HttpClient::start(const QString &address, Request *request) {
  const RequestId id = ++lastId_;
  requests_.insert(id, request);
  const QUrl url = webUrl(address);
  if (request->kind == Request::Download && url.isValid()) {
    QDir().mkpath(cacheFolder_);
    request->file = std::make_unique<QSaveFile>(cacheFolder_ + QLatin1Char('/') + cacheFileName(url));
    if (!request->file->open(QIODevice::WriteOnly)) request->file.reset();
  }
  if (!url.isValid() || (request->kind == Request::Download && !request->file)) {
    QTimer::singleShot(0, this, [this, id] { fail(id); });
    return id;
  }

  QNetworkRequest networkRequest(url);
  networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  networkRequest.setMaximumRedirectsAllowed(kMaxRedirects);
  networkRequest.setTransferTimeout(timeoutMs_);
  QNetworkReply *reply = manager()->get(networkRequest);
  request->reply = reply;

  connect(reply, &QNetworkReply::metaDataChanged, this, [this, id] {
    Request *r = requests_.value(id);
    if (!r) return;
    const int status = statusOf(r->reply);
    if (isRedirect(status)) return;  // being followed
    if (r->kind == Request::Probe) {
      finish(id);
      return;
    }
    // Refuse early what cannot succeed, before any of the body arrives.
    if (!isSuccess(status) || declaredLength(r->reply) > r->cap) fail(id);
  });
  connect(reply, &QNetworkReply::readyRead, this, [this, id] {
    Request *r = requests_.value(id);
    if (!r || r->kind == Request::Probe) return;
    const QByteArray chunk = r->reply->readAll();
    r->received += chunk.size();
    if (r->received > r->cap) {
      fail(id);
      return;
    }
    if (r->kind == Request::Text) {
      r->body += chunk;
    } else if (r->file->write(chunk) != chunk.size()) {
      fail(id);
    }
  });
  connect(reply, &QNetworkReply::finished, this, [this, id] {
    Request *r = requests_.value(id);
    if (!r) return;
    if (r->kind != Request::Probe && (r->reply->error() != QNetworkReply::NoError || !isSuccess(statusOf(r->reply)))) {
      fail(id);
      return;
    }
    if (r->kind != Request::Probe) {
      const QByteArray rest = r->reply->readAll();
      r->received += rest.size();
      if (r->received > r->cap) {
        fail(id);
        return;
      }
      if (r->kind == Request::Text) r->body += rest;
      else if (r->file->write(rest) != rest.size()) {
        fail(id);
        return;
      }
    }
    finish(id);
  });
  return id;
}

void HttpClient::finish(RequestId id) {
  std::unique_ptr<Request> r(requests_.take(id));
  if (!r) return;
  switch (r->kind) {
    case Request::Text:
      if (r->textDone) r->textDone(r->body);
      break;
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
      const QString path = r->file->fileName();
      const bool saved = r->file->commit();
      if (r->downloadDone) r->downloadDone(saved ? path : QString());
      break;
    }
  }
}

void HttpClient::fail(RequestId id) {
  std::unique_ptr<Request> r(requests_.take(id));
  if (!r) return;
  if (r->file) r->file->cancelWriting();
  if (r->textDone) r->textDone({});
  if (r->probeDone) r->probeDone(0);
  if (r->downloadDone) r->downloadDone({});
}

}  // namespace net
