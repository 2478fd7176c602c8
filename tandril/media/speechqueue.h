#pragma once
// One voice per window. Texts are spoken one after the other: a new text
// waits until the engine has finished the one before, so nothing is cut off.
// Without a working engine nothing is spoken and nothing fails.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

namespace media {

// The text of a test's question: "Number  12,  first , second".
QString questionSpeech(int position, const QString &meaning);
// The text of a flash card: the meaning with every blank spoken as a pause.
QString cardSpeech(const QString &meaning);

// A speech engine that speaks one text at a time; say() may interrupt what
// it is saying, which is why the queue waits for Ready.
class SpeechEngine : public QObject {
  Q_OBJECT
 public:
  enum class State { Ready, Speaking, Failed };
  using QObject::QObject;
  virtual State state() const = 0;
  virtual void say(const QString &text) = 0;
  virtual void stop() = 0;
 Q_SIGNALS:
  void stateChanged();
};

using SpeechEngineFactory = std::function<std::unique_ptr<SpeechEngine>()>;

class SpeechQueue : public QObject {
  Q_OBJECT
 public:
  // An engine that never leaves Ready after say() is taken to have spoken
  // nothing after this long, so the queue goes on.
  static constexpr int kStartWaitMs = 3000;

  // The engine is made when the first text is spoken; the factory may be
  // empty or return null.
  explicit SpeechQueue(SpeechEngineFactory factory, QObject *parent = nullptr);
  ~SpeechQueue() override;

  void speak(const QString &text);
  // Drops what is queued and silences the engine.
  void stop();
  int queued() const { return int(queue_.size()); }

 private:
  bool ensureEngine();
  void next();
  void onStateChanged();

  SpeechEngineFactory factory_;
  std::unique_ptr<SpeechEngine> engine_;
  bool triedEngine_ = false;
  QStringList queue_;
  bool waiting_ = false;  // a text was handed over and has not finished
  bool started_ = false;  // the engine has been seen speaking it
  QTimer startWait_;
};

}  // namespace media
