#include "zerel/logic/mediacopy.h"

namespace zerel {

bool MediaCopy::begin(const QString &source, const QString &destination, QString *error) {
  abort();
  source_.setFileName(source);
  sourceFailed_ = true;
  if (!textfile::openForReading(source_, kMaxMediaFileSize, error)) return false;
  sourceFailed_ = false;
  // Media files are many and large: replaced atomically, without a wait for
  // the disk per file.
  target_ = std::make_unique<textfile::AtomicFile>(destination, textfile::AtomicFile::Durability::Unsynced);
  if (!target_->open(error)) {
    abort();
    return false;
  }
  return true;
}

MediaCopy::Step MediaCopy::step(qint64 maxBytes, QString *error) {
  if (!target_) return Step::Failed;
  buffer_.resize(qMax<qint64>(1, maxBytes));
  const qint64 got = source_.read(buffer_.data(), buffer_.size());
  if (got < 0) {
    sourceFailed_ = true;
    if (error) *error = textfile::reason::unreadable();
    abort();
    return Step::Failed;
  }
  if (got > 0 && !target_->write(buffer_.constData(), got, error)) {
    abort();
    return Step::Failed;
  }
  if (got > 0 && !source_.atEnd()) return Step::More;
  const bool placed = target_->commit(error);
  abort();
  return placed ? Step::Done : Step::Failed;
}

void MediaCopy::abort() {
  target_.reset();  // without a commit the destination stays as it was
  source_.close();
}

}  // namespace zerel
