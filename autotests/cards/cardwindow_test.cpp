#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "autotests/support/studyfixture.h"
#include "tandril/views/cards/cardwindow.h"

namespace {

// Records what the window asks of its media module.
class RecordingMedia : public StudyMedia {
 public:
  explicit RecordingMedia(QStringList *log) : log_(log) {}
  QWidget *pane() override {
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("mediaPane"));
    return w;
  }
  void getMultimedia(const QString &word, const QString &) override { *log_ << QStringLiteral("media ") + word; }
  void SpeakWord(int, const QString &) override {}
  void speakText(const QString &text) override { *log_ << QStringLiteral("say ") + text; }
  void stop() override { *log_ << QStringLiteral("stop"); }

 private:
  QStringList *log_;
};

struct CardWindowTest : ::testing::Test, StudyFixture {
  frmcard *open() {
    auto *w = static_cast<frmcard *>(makeFlashCards(context()));
    w->show();
    return w;
  }
  template <typename T>
  static T *child(QWidget *w, const char *name) {
    T *c = w->findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
  }
  static QMessageBox *messageBox(QWidget *w) { return w->findChild<QMessageBox *>(); }
};

// Left/Right and PageUp/PageDown page, Home and End jump to the ends,
// wherever the focus is; the number field keeps its own arrows and Home/End.
TEST_F(CardWindowTest, TheKeyboardPagesTheCards) {
  openNumbered(12);
  settings.values.Randomize = false;
  QPointer<frmcard> w = open();
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  child<QPushButton>(w, "cmdnext")->setFocus();
  const struct {
    Qt::Key key;
    int card;
  } steps[] = {{Qt::Key_Right, 2}, {Qt::Key_PageDown, 3}, {Qt::Key_Left, 2}, {Qt::Key_PageUp, 1},
               {Qt::Key_Left, 1},  {Qt::Key_End, 12},     {Qt::Key_Right, 12}, {Qt::Key_Home, 1}};
  for (const auto &step : steps) {
    QTest::keyClick(w->focusWidget(), step.key);
    EXPECT_EQ(w->run().current(), step.card) << step.key;
  }
  EXPECT_EQ(child<QLabel>(w, "labcard")->text(), QStringLiteral("w1\n뜻 1"));
  EXPECT_EQ(child<QLineEdit>(w, "txtnowslide")->text(), QStringLiteral("1"));

  auto *field = child<QLineEdit>(w, "txtnowslide");
  field->setFocus();
  field->setText(QStringLiteral("12"));
  for (Qt::Key key : {Qt::Key_Home, Qt::Key_Right, Qt::Key_End, Qt::Key_Left}) QTest::keyClick(field, key);
  EXPECT_EQ(w->run().current(), 1) << "the field's own keys move its cursor";
  EXPECT_EQ(field->cursorPosition(), 1);
  QTest::keyClick(field, Qt::Key_PageDown);
  EXPECT_EQ(w->run().current(), 2);

  // Enter on a focused button presses it.
  child<QPushButton>(w, "cmdnext")->setFocus();
  QTest::keyClick(w->focusWidget(), Qt::Key_Return);
  EXPECT_EQ(w->run().current(), 3);
  child<QPushButton>(w, "cmdsetslide")->setFocus();
  QTest::keyClick(w->focusWidget(), Qt::Key_Enter);
  EXPECT_TRUE(w->run().running());
  delete w;
}

TEST_F(CardWindowTest, PagingJumpingAndClosing) {
  openNumbered(12);
  settings.values.Randomize = false;
  QPointer<frmcard> w = open();
  EXPECT_EQ(w->windowTitle(), frmcard::title());
  auto *labcard = child<QLabel>(w, "labcard");
  auto *txtnowslide = child<QLineEdit>(w, "txtnowslide");
  EXPECT_EQ(labcard->text(), QStringLiteral("w1\n뜻 1"));
  EXPECT_EQ(child<QLabel>(w, "labnum")->text(), QStringLiteral("/12"));
  EXPECT_EQ(labcard->font().pointSize(), 24);  // twice the option's 12 points

  QTest::mouseClick(child<QPushButton>(w, "cmdnext"), Qt::LeftButton);
  EXPECT_EQ(labcard->text(), QStringLiteral("w2\n뜻 2"));
  EXPECT_EQ(txtnowslide->text(), QStringLiteral("2"));

  for (const char *typed : {"0", "13", "abc"}) {
    txtnowslide->setText(QString::fromLatin1(typed));
    QTest::keyClick(txtnowslide, Qt::Key_Return);
    EXPECT_EQ(labcard->text(), QStringLiteral("w2\n뜻 2")) << typed;
    EXPECT_EQ(txtnowslide->text(), QString::fromLatin1(typed));  // the field keeps what was typed
  }
  txtnowslide->setText(QStringLiteral("12"));
  QTest::keyClick(txtnowslide, Qt::Key_Enter);
  EXPECT_EQ(labcard->text(), QStringLiteral("w12\n뜻 12"));
  QTest::mouseClick(child<QPushButton>(w, "cmdnext"), Qt::LeftButton);
  EXPECT_EQ(w->run().current(), 12);

  // Closing shows the main window with no panel chosen.
  w->close();
  EXPECT_EQ(mainWindowShown, (QList<int>{-1}));
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.isNull());
}

TEST_F(CardWindowTest, SlideShowLocksTheFieldsAndEndsWithAMessage) {
  openNumbered(1);
  settings.values.Randomize = false;
  frmcard *w = open();
  auto *cmdsetslide = child<QPushButton>(w, "cmdsetslide");
  auto *txtslide = child<QLineEdit>(w, "txtslide");
  auto *tmrslide = child<QTimer>(w, "tmrslide");
  EXPECT_EQ(txtslide->text(), QStringLiteral("5"));
  EXPECT_EQ(cmdsetslide->text(), QStringLiteral("슬라이드 시작"));

  QTest::mouseClick(cmdsetslide, Qt::LeftButton);
  EXPECT_EQ(cmdsetslide->text(), QStringLiteral("슬라이드 중지"));
  EXPECT_TRUE(txtslide->isReadOnly());
  EXPECT_TRUE(child<QLineEdit>(w, "txtnowslide")->isReadOnly());
  EXPECT_TRUE(tmrslide->isActive());
  EXPECT_EQ(tmrslide->interval(), 5000);

  // One entry, repeat off: the first tick ends the show.
  w->tmrslide_Timer();
  EXPECT_FALSE(tmrslide->isActive());
  EXPECT_EQ(cmdsetslide->text(), QStringLiteral("슬라이드 시작"));
  EXPECT_FALSE(txtslide->isReadOnly());
  QMessageBox *box = messageBox(w);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text(), QStringLiteral("슬라이드가 끝났습니다"));
  EXPECT_EQ(box->windowTitle(), QStringLiteral("알림"));
  EXPECT_EQ(box->icon(), QMessageBox::Information);
  box->close();

  // Repeat on: card 1 again at every tick, and the show goes on.
  child<QCheckBox>(w, "chkrepeat")->setChecked(true);
  QTest::mouseClick(cmdsetslide, Qt::LeftButton);
  w->tmrslide_Timer();
  EXPECT_TRUE(tmrslide->isActive());
  EXPECT_EQ(child<QLabel>(w, "labcard")->text(), QStringLiteral("w1\n뜻 1"));
  w->close();
}

TEST_F(CardWindowTest, AnIntervalOutOfRangeAsTheFirstActionStandsStill) {
  openNumbered(3);
  frmcard *w = open();
  auto *txtslide = child<QLineEdit>(w, "txtslide");
  auto *cmdsetslide = child<QPushButton>(w, "cmdsetslide");
  txtslide->setText(QStringLiteral("61"));
  QTest::mouseClick(cmdsetslide, Qt::LeftButton);
  EXPECT_EQ(txtslide->text(), QStringLiteral("0"));
  EXPECT_EQ(cmdsetslide->text(), QStringLiteral("슬라이드 중지"));
  // A timer of interval 0 would fire at once; the show stands still instead.
  EXPECT_FALSE(child<QTimer>(w, "tmrslide")->isActive());
  QTest::mouseClick(cmdsetslide, Qt::LeftButton);
  for (const char *typed : {"0", ""}) {
    txtslide->setText(QString::fromLatin1(typed));
    QTest::mouseClick(cmdsetslide, Qt::LeftButton);
    EXPECT_EQ(cmdsetslide->text(), QStringLiteral("슬라이드 시작")) << typed;
  }
  w->close();
}

TEST_F(CardWindowTest, MediaPaneSpeechAndReverse) {
  openNumbered(2);
  settings.values.Reverse = true;
  settings.values.Randomize = false;
  settings.values.UseMultimedia = true;
  settings.values.pronunciation = true;
  QStringList log;
  StudyContext c = context();
  c.media = [&log](QWidget *) { return std::make_unique<RecordingMedia>(&log); };
  auto *w = static_cast<frmcard *>(makeFlashCards(c));
  w->show();
  EXPECT_EQ(child<QLabel>(w, "labcard")->text(), QStringLiteral("뜻 1\nw1"));
  EXPECT_EQ(log, (QStringList{"say w1", "media 뜻 1"}));
  QWidget *pane = child<QWidget>(w, "pic_left");
  EXPECT_TRUE(pane->isVisible());
  EXPECT_NE(pane->findChild<QWidget *>(QStringLiteral("mediaPane")), nullptr);
  auto *lne = child<QWidget>(w, "lne");
  EXPECT_TRUE(lne->isVisible());

  // Dragging the splitter below the strip snaps it back onto the strip's top.
  const int lowest = child<QWidget>(w, "picdown")->y() - lne->height();
  QTest::mousePress(lne, Qt::LeftButton, {}, QPoint(5, 2));
  QMouseEvent move(QEvent::MouseMove, QPointF(5, 2 + 2000), lne->mapToGlobal(QPointF(5, 2 + 2000)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(lne, &move);
  QTest::mouseRelease(lne, Qt::LeftButton, {}, QPoint(5, 2 + 2000));
  EXPECT_EQ(w->splitterTop(), lowest);
  EXPECT_EQ(lne->y(), lowest);

  w->close();
  EXPECT_TRUE(log.contains(QStringLiteral("stop")));
}

TEST_F(CardWindowTest, WithoutMultimediaTheCardTakesTheWholeArea) {
  openNumbered(2);
  settings.values.UseMultimedia = false;
  frmcard *w = open();
  EXPECT_FALSE(child<QWidget>(w, "pic_left")->isVisible());
  EXPECT_FALSE(child<QWidget>(w, "lne")->isVisible());
  const int stripTop = child<QWidget>(w, "picdown")->y();
  EXPECT_GE(child<QLabel>(w, "labcard")->height(), stripTop - 10);
  w->close();
}

}  // namespace
