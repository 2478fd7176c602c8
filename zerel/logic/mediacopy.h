#pragma once
// Copies one media file in bounded steps, so a large video never holds the
// window for longer than one step. The destination is replaced atomically:
// a failed or abandoned copy leaves any previous file of that name whole, and
// the source is only ever read.

#include <QFile>
#include <QSaveFile>
#include <QString>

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
  bool active() const { return bool(destination_); }

 private:
  QFile source_;
  std::unique_ptr<QSaveFile> destination_;
};

}  // namespace zerel
