// The texts spoken and the queue that keeps one text from cutting off another.
#include <gtest/gtest.h>

#include "tandril/media/desktopmedia.h"
#include "tandril/media/speechqueue.h"

using media::SpeechEngine;

namespace {

TEST(Speech, Texts) {
  EXPECT_EQ(media::questionSpeech(12, "first second"), QStringLiteral("Number  12,  first , second"));
  EXPECT_EQ(media::questionSpeech(1, "사과"), QStringLiteral("Number  1,  사과"));
  EXPECT_EQ(media::cardSpeech("a b  c"), QStringLiteral("a , b ,  , c"));
}

// An engine like the desktop's: say() interrupts, state changes come later.
class FakeEngine : public SpeechEngine {
 public:
  State state() const override { return state_; }
  void say(const QString &text) override {
    if (state_ == State::Speaking) interrupted << current;
    said << text;
    current = text;
  }
  void stop() override {
    ++stops;
    set(State::Ready);
  }
  void set(State s) {
    state_ = s;
    Q_EMIT stateChanged();
  }
  // The engine begins the text it was given, then finishes it.
  void speakOne() {
    set(State::Speaking);
    set(State::Ready);
  }

  State state_ = State::Ready;
  QStringList said, interrupted;
  QString current;
  int stops = 0;
};

struct Queue {
  FakeEngine *engine = nullptr;
  int made = 0;
  media::SpeechQueue queue{[this] {
    ++made;
    auto e = std::make_unique<FakeEngine>();
    engine = e.get();
    return e;
  }};
};

TEST(Speech, QuickTextsWaitTheirTurn) {
  Queue q;
  EXPECT_EQ(q.made, 0);  // made only when needed
  q.queue.speak("one");
  q.queue.speak("two");
  q.queue.speak("three");
  ASSERT_EQ(q.made, 1);
  EXPECT_EQ(q.engine->said, QStringList{"one"});
  q.engine->set(SpeechEngine::State::Speaking);
  q.queue.speak("four");
  EXPECT_EQ(q.engine->said, QStringList{"one"});
  q.engine->set(SpeechEngine::State::Ready);
  EXPECT_EQ(q.engine->said, (QStringList{"one", "two"}));
  q.engine->speakOne();
  q.engine->speakOne();
  q.engine->speakOne();
  EXPECT_EQ(q.engine->said, (QStringList{"one", "two", "three", "four"}));
  EXPECT_TRUE(q.engine->interrupted.isEmpty());
  EXPECT_EQ(q.queue.queued(), 0);
  // Idle again: the next text starts at once.
  q.queue.speak("five");
  EXPECT_EQ(q.engine->said.last(), "five");
  EXPECT_EQ(q.made, 1);
}

TEST(Speech, StopDropsWhatIsQueued) {
  Queue q;
  q.queue.speak("one");
  q.queue.speak("two");
  q.engine->set(SpeechEngine::State::Speaking);
  q.queue.stop();
  EXPECT_EQ(q.engine->stops, 1);
  EXPECT_EQ(q.queue.queued(), 0);
  EXPECT_EQ(q.engine->said, QStringList{"one"});
  q.queue.speak("three");
  EXPECT_EQ(q.engine->said, (QStringList{"one", "three"}));
}

TEST(Speech, WithoutAWorkingEngineNothingIsSpokenAndNothingFails) {
  media::SpeechQueue none([] { return std::unique_ptr<SpeechEngine>(); });
  none.speak("one");
  none.stop();
  EXPECT_EQ(none.queued(), 0);
  media::SpeechQueue noFactory(nullptr);
  noFactory.speak("one");
  EXPECT_EQ(noFactory.queued(), 0);

  Queue failing;
  failing.queue.speak("one");
  failing.queue.speak("two");
  failing.engine->set(SpeechEngine::State::Failed);
  EXPECT_EQ(failing.queue.queued(), 0);
  failing.queue.speak("three");
  EXPECT_EQ(failing.engine->said, QStringList{"one"});

  // Whatever this machine has: the desktop engine or none at all.
  media::SpeechQueue desktop(&media::makeDesktopSpeechEngine);
  desktop.speak("Number  1,  apple");
  desktop.stop();
}

TEST(Speech, EmptyTextsAreNotQueued) {
  Queue q;
  q.queue.speak("");
  q.queue.speak("   ");
  EXPECT_EQ(q.made, 0);
  EXPECT_EQ(q.queue.queued(), 0);
}

}  // namespace
