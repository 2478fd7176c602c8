#pragma once
// The program's one HTTP client: asynchronous GET requests with a transfer
// time-out, a body cap and safe redirects only.
//
// Every operation answers through its callback, always later (never from
// inside the call), exactly once unless the request is cancelled. Failures
// answer with an empty result; nothing is reported otherwise.

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

#include "common/fetch.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace net {

constexpr int kTransferTimeoutMs = 20000;            // no byte for this long ends a request
constexpr qint64 kPageCap = qint64(16) * 1024 * 1024;   // word books, pages, list pages
constexpr qint64 kMediaCap = qint64(64) * 1024 * 1024;  // downloaded media
constexpr int kMaxRedirects = 10;

// The same shape as the word table's fetcher: the body, or empty on failure.
using Fetch = ::Fetcher;

// An http or https address as a URL; invalid for anything else.
QUrl webUrl(const QString &address);

class HttpClient : public QObject {
  Q_OBJECT
 public:
  using RequestId = quint64;

  explicit HttpClient(QObject *parent = nullptr);
  ~HttpClient() override;

  void setTransferTimeout(int ms) { timeoutMs_ = ms; }
  int transferTimeout() const { return timeoutMs_; }
  // Where downloadToCache puts its files; by default a folder of ours in
  // the user's cache location.
  void setCacheFolder(const QString &folder) { cacheFolder_ = folder; }
  QString cacheFolder() const { return cacheFolder_; }
  static QString defaultCacheFolder();

  // The whole body of a 2xx answer, at most kPageCap bytes; empty otherwise.
  RequestId fetchText(const QString &address, std::function<void(const QByteArray &body)> done);
  // The answer's Content-Length, or 0 when the status is 401, 403 or 404,
  // when the header is missing or no number, or when the request fails.
  // The body is never read.
  RequestId probeAddress(const QString &address, std::function<void(qint64 length)> done);
  // Saves the body of a 2xx answer (at most kMediaCap bytes) in the cache
  // folder and answers its path; empty on failure.
  RequestId downloadToCache(const QString &address, std::function<void(const QString &path)> done);

  // Ends a request without answering it. Unknown or finished ids are ignored.
  void cancel(RequestId id);
  int pendingCount() const { return int(requests_.size()); }

  // A fetcher for the word table's opens.
  Fetch fetcher();

 private:
  struct Request;
  RequestId start(const QString &address, Request *request);
  void finish(RequestId id);
  void fail(RequestId id);

  QNetworkAccessManager *manager();
  QNetworkAccessManager *manager_ = nullptr;
  QHash<RequestId, Request *> requests_;
  RequestId lastId_ = 0;
  int timeoutMs_ = kTransferTimeoutMs;
  QString cacheFolder_;
};

}  // namespace net
