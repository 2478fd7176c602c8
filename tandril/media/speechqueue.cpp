#include "tandril/media/speechqueue.h"

namespace media {

QString questionSpeech(int position, const QString &meaning) {
  return QStringLiteral("Number  ") + QString::number(position) + QStringLiteral(",  ") + cardSpeech(meaning);
}

QString cardSpeech(const QString &meaning) {
  QString text = meaning;
  return text.replace(QLatin1Char(' '), QStringLiteral(" , "));
}

SpeechQueue::SpeechQueue(SpeechEngineFactory factory, QObject *parent) : QObject(parent), factory_(std::move(factory)) {
  startWait_.setSingleShot(true);
  startWait_.setInterval(kStartWaitMs);
  connect(&startWait_, &QTimer::timeout, this, [this] {
    if (waiting_ && !started_) {
      waiting_ = false;
      next();
    }
  });
}

SpeechQueue::~SpeechQueue() {
  if (engine_) engine_->disconnect(this);
}

bool SpeechQueue::ensureEngine() {
  if (!triedEngine_) {
    triedEngine_ = true;
    if (factory_) engine_ = factory_();
    if (engine_) connect(engine_.get(), &SpeechEngine::stateChanged, this, &SpeechQueue::onStateChanged);
  }
  return engine_ && engine_->state() != SpeechEngine::State::Failed;
}

void SpeechQueue::speak(const QString &text) {
  if (text.trimmed().isEmpty() || !ensureEngine()) return;
  queue_.append(text);
  next();
}

void SpeechQueue::stop() {
  queue_.clear();
  waiting_ = false;
  startWait_.stop();
  if (engine_ && engine_->state() == SpeechEngine::State::Speaking) engine_->stop();
}

void SpeechQueue::next() {
  if (waiting_ || queue_.isEmpty() || !engine_) return;
  if (engine_->state() == SpeechEngine::State::Failed) {
    queue_.clear();
    return;
  }
  if (engine_->state() != SpeechEngine::State::Ready) return;
  waiting_ = true;
  started_ = false;
  startWait_.start();
  engine_->say(queue_.takeFirst());
}

void SpeechQueue::onStateChanged() {
  switch (engine_->state()) {
    case SpeechEngine::State::Speaking:
      started_ = true;
      startWait_.stop();
      break;
    case SpeechEngine::State::Ready:
      if (waiting_ && !started_) break;  // not begun yet
      waiting_ = false;
      next();
      break;
    case SpeechEngine::State::Failed:
      waiting_ = false;
      startWait_.stop();
      queue_.clear();
      break;
  }
}

}  // namespace media
