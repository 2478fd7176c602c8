#include "zerel/logic/mediacopy.h"

#include <QFileInfo>

#include <cstdio>

namespace zerel {

bool MediaCopy::begin(const QString &source, const QString &destination) {
  abort();
  source_.setFileName(source);
  if (!source_.open(QIODevice::ReadOnly)) return false;
  const QFileInfo target(destination);
  if (target.isDir()) {
    abort();
    return false;
  }
  destination_ = destination;
  partial_ = std::make_unique<QTemporaryFile>(target.absolutePath() + QStringLiteral("/.zerel-copy-XXXXXX"));
  if (!partial_->open()) {
    abort();
    return false;
  }
  return true;
}

MediaCopy::Step MediaCopy::step(qint64 maxBytes) {
  if (!partial_) return Step::Failed;
  buffer_.resize(qMax<qint64>(1, maxBytes));
  const qint64 got = source_.read(buffer_.data(), buffer_.size());
  if (got < 0 || (got > 0 && partial_->write(buffer_.constData(), got) != got)) {
    abort();
    return Step::Failed;
  }
  if (got > 0 && !source_.atEnd()) return Step::More;

  partial_->setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  const QString partialName = partial_->fileName();
  if (!partial_->flush()) {
    abort();
    return Step::Failed;
  }
  partial_->close();
  // rename() replaces the destination in one step, which QFile::rename does not.
  const bool placed =
      std::rename(QFile::encodeName(partialName).constData(), QFile::encodeName(destination_).constData()) == 0;
  if (placed) partial_->setAutoRemove(false);
  partial_.reset();  // removes the temporary file when it was not placed
  source_.close();
  return placed ? Step::Done : Step::Failed;
}

void MediaCopy::abort() {
  partial_.reset();
  source_.close();
}

}  // namespace zerel
