#include <gtest/gtest.h>

#include "autotests/practice/runfixture.h"
#include "tandril/practice/synonymrun.h"

using namespace runfixture;

namespace {

const QString R = QStringLiteral("\r\n");

struct Syn {
  WordTable words;
  TestOptions options;
  Sequence random;
  SynonymRun run{[this] {
    TestServices s;
    s.random = random.source();
    return s;
  }()};

  explicit Syn(WordTable t) : words(std::move(t)) {}
  void open() { run.open(&words, options); }
};

QString status(int right, int wrong, int rate, int found, int missed, int remaining = 0) {
  return QStringLiteral("정답 : %1개   틀린답 : %2개   전체정답률 : %3%   전체정답 : %4개   전체오답 : %5개   남은시간 : %6초")
      .arg(right)
      .arg(wrong)
      .arg(rate)
      .arg(found)
      .arg(missed)
      .arg(remaining);
}

TEST(Synonym, CirclesOnePerCharacterAndUncoversOnce) {
  Syn s(table({{"big", "big/large/huge"}, {"small", "little"}}));
  s.open();
  EXPECT_EQ(s.run.labq(), "big");
  EXPECT_EQ(s.run.txtnow(), R + QStringLiteral("1. ○○○") + R + QStringLiteral("2. ○○○○○") + R +
                                QStringLiteral("3. ○○○○") + R);
  EXPECT_EQ(s.run.txtpast(), "Start!" + R);
  EXPECT_EQ(s.run.labstatus(), status(0, 0, 0, 0, 0));
  EXPECT_EQ(s.run.labcount(), "1/2");

  s.run.enter("LARGE");
  EXPECT_EQ(s.run.txtnow(), R + QStringLiteral("1. ○○○") + R + "2. large" + R + QStringLiteral("3. ○○○○") + R);
  EXPECT_EQ(s.run.foundCount(), 1);
  s.run.enter(" large ");
  s.run.enter("enormous");
  EXPECT_EQ(s.run.foundCount(), 1) << "found once; other tries change nothing";
  EXPECT_EQ(s.run.labstatus(), status(0, 0, 100, 1, 0));
}

TEST(Synonym, SpacesInsideASynonym) {
  Syn s(table({{"dessert", "ice cream/sorbet"}}));
  s.options.ignoreSpace = false;
  s.open();
  EXPECT_EQ(s.run.txtnow(), R + QStringLiteral("1. ○○○ ○○○○○") + R + QStringLiteral("2. ○○○○○○") + R);
  s.run.enter("icecream");
  EXPECT_EQ(s.run.foundCount(), 0);
  s.run.enter("  ice cream ");
  EXPECT_EQ(s.run.foundCount(), 1);

  Syn ignoring(table({{"dessert", "ice cream/sorbet"}}));
  ignoring.options.ignoreSpace = true;
  ignoring.open();
  ignoring.run.enter("ICE CR EAM");
  EXPECT_EQ(ignoring.run.txtnow(), R + "1. ice cream" + R + QStringLiteral("2. ○○○○○○") + R);
}

TEST(Synonym, EmptyPartsAreSynonymsThatCanOnlyBeGivenUp) {
  Syn s(table({{"q", "a//b"}, {"next", "n"}}));
  s.options.ignoreSpace = true;
  s.open();
  EXPECT_EQ(s.run.txtnow(), R + QStringLiteral("1. ○") + R + "2. " + R + QStringLiteral("3. ○") + R);
  s.run.enter("a");
  s.run.enter("b");
  s.run.enter(" ");  // blank: gives up
  EXPECT_EQ(s.run.labq(), "next");
  EXPECT_EQ(s.run.totalMissed(), 1);
  EXPECT_EQ(s.run.rightCount(), 0);
  EXPECT_EQ(s.run.txtpast(), "[q]" + R + "a" + R + R + "b" + R + R);
}

TEST(Synonym, EmptyMeaningHasNoSynonymsAndCountsWrongWhenGivenUp) {
  EXPECT_TRUE(splitSynonyms(QString()).isEmpty());
  Syn s(table({{"q", ""}, {"next", "n"}}));
  s.open();
  EXPECT_EQ(s.run.txtnow(), R);
  s.run.giveUp();
  EXPECT_EQ(s.run.wrongCount(), 1);
  EXPECT_EQ(s.run.totalMissed(), 0);
}

TEST(Synonym, GivingUpCountsTheMissed) {
  Syn s(table({{"q1", "a/b/c/d/e"}, {"q2", "f/g"}, {"q3", "h"}}));
  s.open();
  s.run.enter("a");
  s.run.enter("c");
  s.run.giveUp();
  EXPECT_EQ(s.run.totalMissed(), 3);
  EXPECT_EQ(s.run.rightCount(), 0);
  EXPECT_EQ(s.run.wrongCount(), 0) << "some were found";
  s.run.enter("");  // none found
  EXPECT_EQ(s.run.totalMissed(), 5);
  EXPECT_EQ(s.run.wrongCount(), 1);
  EXPECT_EQ(s.run.labq(), "q3");
  EXPECT_EQ(s.run.labstatus(), status(0, 1, 28, 2, 5));
}

TEST(Synonym, RateOverFoundAndMissed) {
  // 9 found, 3 missed: 75%.
  Syn s(table({{"q1", "a/b/c/d/e"}, {"q2", "f/g/h/i/j/k/l"}, {"q3", "z"}}));
  s.open();
  s.run.enter("a");
  s.run.enter("b");
  s.run.giveUp();
  for (const char *w : {"l", "k", "j", "i", "h", "g", "f"}) s.run.enter(w);
  EXPECT_EQ(s.run.labq(), "q3");
  EXPECT_EQ(s.run.labstatus(), status(1, 0, 75, 9, 3));
  EXPECT_EQ(s.run.txtpast(), "[q2]" + R + QStringLiteral("f%1g%1h%1i%1j%1k%1l%1").arg(R) + R);
}

TEST(Synonym, FindingAllOfTheLastQuestionEndsTheTest) {
  Syn s(table({{"q1", "a"}, {"q2", "b/c"}, {"q3", "d"}}));
  s.words.marks[1] = MarkWrong;
  s.words.marks[2] = MarkWrong;
  s.open();
  EXPECT_EQ(s.words.marks[1], MarkWrong) << "the synonym test keeps the marks at open";
  s.run.giveUp();
  s.run.enter("b");
  s.run.enter("C");
  s.run.enter("d");
  EXPECT_TRUE(s.run.ended());
  EXPECT_EQ(s.run.endMessage(), QStringLiteral("동의어 테스트가 완료되었습니다."));
  EXPECT_EQ(s.run.rightCount(), 2);
  EXPECT_EQ(s.words.marks[1], MarkWrong) << "given up: left as it was";
  EXPECT_EQ(s.words.marks[2], MarkRight);
  EXPECT_EQ(s.words.marks[3], MarkRight);
  EXPECT_EQ(s.run.labstatus(), status(2, 1, 75, 3, 1));
  s.run.enter("d");
  EXPECT_EQ(s.run.rightCount(), 2) << "nothing is taken once ended";
}

TEST(Synonym, GivingUpTheLastQuestionEndsTheTest) {
  Syn s(table({{"q1", "a"}}));
  s.open();
  s.run.giveUp();
  EXPECT_TRUE(s.run.ended());
  EXPECT_EQ(s.run.endMessage(), QStringLiteral("동의어 테스트가 완료되었습니다."));
}

TEST(Synonym, TickDoesNotRefreshTheStatusLine) {
  Syn s(table({{"q1", "a/b"}, {"q2", "c"}}));
  s.options.useTimeLimit = true;
  s.options.timeLimit = 3;
  s.open();
  EXPECT_TRUE(s.run.timerRunning());
  s.run.tick();
  s.run.tick();
  EXPECT_EQ(s.run.labstatus(), status(0, 0, 0, 0, 0, 0));
  s.run.enter("nothing");
  EXPECT_EQ(s.run.labstatus(), status(0, 0, 0, 0, 0, 2)) << "shown at the next try";
  s.run.tick();
  s.run.tick();
  EXPECT_TRUE(s.run.ended());
  EXPECT_FALSE(s.run.timerRunning());
  EXPECT_EQ(s.run.endMessage(), QStringLiteral("허용시간을 초과하였습니다."));
}

TEST(Synonym, ReverseAsksTheMeaningAndSplitsTheWord) {
  Syn s(table({{"big/large", QStringLiteral("크다")}}));
  s.options.reverse = true;
  s.open();
  EXPECT_EQ(s.run.labq(), QStringLiteral("크다"));
  EXPECT_EQ(s.run.synonyms(), QStringList({"big", "large"}));
}

TEST(Synonym, ManySynonymsHaveNoFixedLimit) {
  QStringList parts;
  for (int i = 0; i < 150; ++i) parts << QStringLiteral("s%1").arg(i);
  Syn s(table({{"many", parts.join(u'/')}}));
  s.open();
  for (const QString &p : parts) s.run.enter(p);
  EXPECT_TRUE(s.run.ended());
  EXPECT_EQ(s.run.totalFound(), 150);
  EXPECT_EQ(s.run.rightCount(), 1);
}

TEST(Synonym, ClipTakesTheQuestionOnScreen) {
  QList<std::pair<QString, QString>> clips;
  TestServices services;
  services.clipEntry = [&](const QString &w, const QString &m) { clips.append({w, m}); };
  SynonymRun run(services);
  WordTable words = table({{"big", "large/huge"}, {"small", "little"}});
  run.open(&words, {});
  run.giveUp();
  run.clip();
  ASSERT_EQ(clips.size(), 1);
  EXPECT_EQ(clips[0], std::make_pair(QString("small"), QString("little")));
}

}  // namespace
