#pragma once
// Copies one media file in bounded steps, so a large video never holds the
// window for longer than one step. The copy goes to a temporary file beside
// the destination and is renamed over it at the end: a failed or abandoned
// copy leaves any previous file of that name whole, and the source is only
// ever read. (Unlike a word book, a media copy is not synced to disk first:
// that wait could hold the window for seconds.)

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryFile>

#include <memory>

namespace zerel {

class MediaCopy {
 public:
  enum class Step { More, Done, Failed };

  // Opens both files; false when either cannot be opened (nothing is changed).
  bool begin(const QString &source, const QString &destination);
  // Copies at most maxBytes more; Done once the destination is in place.
  Step step(qint64 maxBytes);
  // Drops a copy in progress; the destination is left as it was.
  void abort();
  bool active() const { return bool(partial_); }

 private:
  QFile source_;
  QString destination_;
  std::unique_ptr<QTemporaryFile> partial_;
  QByteArray buffer_;
};

}  // namespace zerel
