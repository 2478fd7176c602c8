#include "zerel/logic/mediacopy.h"

#include <QByteArray>

namespace zerel {

bool MediaCopy::begin(const QString &source, const QString &destination) {
  abort();
  source_.setFileName(source);
  if (!source_.open(QIODevice::ReadOnly)) return false;
  destination_ = std::make_unique<QSaveFile>(destination);
  if (!destination_->open(QIODevice::WriteOnly)) {
    abort();
    return false;
  }
  return true;
}

MediaCopy::Step MediaCopy::step(qint64 maxBytes) {
  if (!destination_) return Step::Failed;
  QByteArray buffer;
  buffer.resize(qMax<qint64>(1, maxBytes));
  const qint64 got = source_.read(buffer.data(), buffer.size());
  if (got < 0 || (got > 0 && destination_->write(buffer.constData(), got) != got)) {
    abort();
    return Step::Failed;
  }
  if (got > 0 && !source_.atEnd()) return Step::More;
  const bool committed = destination_->commit();
  destination_.reset();
  source_.close();
  return committed ? Step::Done : Step::Failed;
}

void MediaCopy::abort() {
  if (destination_) destination_->cancelWriting();
  destination_.reset();
  source_.close();
}

}  // namespace zerel
