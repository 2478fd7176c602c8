#pragma once
// The program's one HTTP client: asynchronous GET requests with a time-out
// for silence and one for the whole transfer, a body cap and safe redirects
// only.
//
// Every operation answers through its callback, always later (never from
// inside the call), exactly once unless the request is cancelled. Failures
// answer with an empty result; a text fetch also says why, in a short Korean
// reason for the learner. A request that ends early for any cause (refused,
// over its cap, timed out, cancelled, the client destroyed) stops reading and
// closes its connection.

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
constexpr int kTotalTimeoutMs = 120000;              // a text fetch or a probe takes no longer
constexpr qint64 kPageCap = qint64(16) * 1024 * 1024;   // word books, pages, list pages
constexpr qint64 kMediaCap = qint64(64) * 1024 * 1024;  // downloaded media
constexpr int kMaxRedirects = 10;

// The reasons a text fetch gives for its failure (the status is added to
// the first three as " (404)"), in the language in effect.
namespace reason {
QString notFound();        // "단어장을 찾을 수 없습니다": 404, 410
QString forbidden();       // "단어장을 열 권한이 없습니다": 401, 403
QString refused();         // "서버가 단어장을 주지 않습니다": any other status
QString tooLarge();        // "단어장이 너무 큽니다"
QString empty();           // "단어장이 비어 있습니다"
QString noAnswer();        // "제시간에 응답이 없습니다"
QString untrusted();       // "인증서를 신뢰할 수 없습니다"
QString noSecureLink();    // "안전한 연결을 맺을 수 없습니다"
QString notWebAddress();   // "웹 주소가 아닙니다"
QString cannotConnect();   // "서버에 연결할 수 없습니다"
QString noSuchServer();    // "서버를 찾을 수 없습니다"
QString unsafeRedirect();  // "안전하지 않은 주소로 넘겨집니다"
QString tooManyRedirects();  // "주소가 너무 여러 번 넘겨집니다"
QString connectionLost();  // "연결이 끊겼습니다"
// The reason for an answer with this status, which is no success.
QString forStatus(int status);
}  // namespace reason

// The same shape as the word table's fetcher: the body, or empty and a reason.
using Fetch = ::Fetcher;

// An http or https address as a URL; invalid for anything else.
QUrl webUrl(const QString &address);

class HttpClient : public QObject {
  Q_OBJECT
 public:
  using RequestId = quint64;

  explicit HttpClient(QObject *parent = nullptr);
  ~HttpClient() override;

  // Both apply to requests started afterwards; 0 switches the total limit off.
  void setTransferTimeout(int ms) { timeoutMs_ = ms; }
  int transferTimeout() const { return timeoutMs_; }
  void setTotalTimeout(int ms) { totalMs_ = ms; }
  int totalTimeout() const { return totalMs_; }
  // Where downloadToCache puts its files; by default a folder of ours in
  // the user's cache location.
  void setCacheFolder(const QString &folder) { cacheFolder_ = folder; }
  QString cacheFolder() const { return cacheFolder_; }
  static QString defaultCacheFolder();

  // The whole body of a 2xx answer, at most kPageCap bytes, within the total
  // time; otherwise empty, with the reason.
  RequestId fetchText(const QString &address, FetchDone done);
  // The same without the reason.
  RequestId fetchText(const QString &address, std::function<void(const QByteArray &body)> done);
  // The answer's Content-Length, or 0 when the status is 401, 403 or 404,
  // when the header is missing or no number, or when the request fails.
  // The body is never read.
  RequestId probeAddress(const QString &address, std::function<void(qint64 length)> done);
  // Saves the body of a 2xx answer (at most kMediaCap bytes) in the cache
  // folder and answers its path; empty on failure. Media may stream: only
  // the silence time-out applies.
  RequestId downloadToCache(const QString &address, std::function<void(const QString &path)> done);

  // Ends a request without answering it. Unknown or finished ids are ignored.
  void cancel(RequestId id);
  int pendingCount() const { return int(requests_.size()); }

  // A fetcher for the word table's opens, the network list or the online
  // services. Each one runs one fetch at a time: a new call ends the fetch
  // it still runs, whose done is then never called (its caller has moved on).
  Fetch fetcher();

 private:
  struct Request;
  RequestId start(const QString &address, Request *request);
  void onHeaders(RequestId id);
  void onBody(RequestId id);
  void onFinished(RequestId id);
  bool take(Request *r, const QByteArray &chunk);
  void finish(RequestId id);
  void fail(RequestId id, QString why);  // a copy: it may be the request's own refusal

  QNetworkAccessManager *manager();
  QNetworkAccessManager *manager_ = nullptr;
  QHash<RequestId, Request *> requests_;
  RequestId lastId_ = 0;
  int timeoutMs_ = kTransferTimeoutMs;
  int totalMs_ = kTotalTimeoutMs;
  QString cacheFolder_;
};

}  // namespace net
