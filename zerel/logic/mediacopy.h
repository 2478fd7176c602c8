#pragma once
// Copies one media file in bounded steps, so a large video never holds the
// window for longer than one step. The copy goes through the suite's atomic
// file: a failed or abandoned copy leaves any previous file of that name
// whole, and the source is only ever read. Only a regular file is copied, so
// a FIFO or a device chosen as media never blocks the window.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>

#include "common/textfile.h"

namespace zerel {

// The largest media file copied beside a book.
constexpr qint64 kMaxMediaFileSize = qint64(4) << 30;

class MediaCopy {
 public:
  enum class Step { More, Done, Failed };

  // Opens both files; false, with the reason, when either cannot be opened
  // (nothing is changed).
  bool begin(const QString &source, const QString &destination, QString *error = nullptr);
  // Copies at most maxBytes more; Done once the destination is in place,
  // Failed (with the reason) when a read or a write failed.
  Step step(qint64 maxBytes, QString *error = nullptr);
  // Drops a copy in progress; the destination is left as it was.
  void abort();
  bool active() const { return bool(target_); }
  // Whether the last failure was the source's (it could not be read) rather
  // than the destination's.
  bool sourceFailed() const { return sourceFailed_; }

 private:
  QFile source_;
  std::unique_ptr<textfile::AtomicFile> target_;
  QByteArray buffer_;
  bool sourceFailed_ = false;
};

}  // namespace zerel
