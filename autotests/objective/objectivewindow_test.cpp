#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <utility>
#include <vector>

#include "common/widgets/userbt.h"
#include "tandril/data/settings.h"
#include "tandril/data/workspace.h"
#include "tandril/practice/objective/choicebutton.h"
#include "tandril/practice/objective/objectivewindow.h"
#include "autotests/support/testsupport.h"

namespace {

class ObjectiveWindowTest : public testing::Test {
 protected:
  ObjectiveWindowTest() : settings(SettingsPaths::inDocuments(docs.path())), workspace(&settings) {
    QDir().mkpath(settings.paths().folder);
    settings.values.Randomize = false;
    settings.values.FontName = "Noto Sans CJK KR";
    settings.values.FontSize = 12;
    settings.values.Buttons = 4;
    settings.values.Feedback = true;
    settings.values.Reverse = false;
    settings.detail.SmileSize = "72";
    settings.detail.SmileInterval = "2000";
    settings.detail.ButtonColor = "&H0080FFFF&";
    context.workspace = &workspace;
    context.settings = &settings;
    context.showMainWindow = [this](int) { ++mainShown; };
    context.open = [this](StudyKind kind) -> QWidget * {
      opened.push_back(kind);
      return nullptr;
    };
  }

  void fill(const std::vector<std::pair<const char *, const char *>> &entries) {
    int i = 1;
    for (const auto &[first, second] : entries)
      workspace.table().entries.append(
          {QString::number(i++), QString::fromUtf8(first), QString::fromUtf8(second), docs.path() + "/"});
  }

  ObjectiveWindow *open(ObjectiveWindow::Kind kind) {
    auto *w = static_cast<ObjectiveWindow *>(kind == ObjectiveWindow::Kind::Objective ? makeObjectiveTest(context)
                                                                                       : makeQuestionTest(context));
    w->show();
    window = w;
    return w;
  }

  template <typename T>
  T *child(const char *name) {
    T *c = window->findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
  }
  ChoiceButton *answer(int k) { return child<ChoiceButton>(QStringLiteral("cmdanswer%1").arg(k).toLatin1()); }
  QPushButton *number(int k) { return child<QPushButton>(QStringLiteral("cmdbutton%1").arg(k).toLatin1()); }
  QWidget *endPanel() { return child<QWidget>("picsv"); }
  int rightRow() { return window->run()->choices().right; }
  int wrongRow() { return (rightRow() + 1) % window->run()->choiceCount(); }
  void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  testsupport::FakeHome home;
  QTemporaryDir docs;
  Settings settings;
  Workspace workspace;
  StudyContext context;
  int mainShown = 0;
  std::vector<StudyKind> opened;
  QPointer<ObjectiveWindow> window;
};

TEST_F(ObjectiveWindowTest, ObjectivePlayedToTheEndWithMouseAndKeys) {
  fill({{"apple", "사과"}, {"pear", "배"}, {"plum", "자두"}, {"peach", "복숭아"}});
  open(ObjectiveWindow::Kind::Objective);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("오르반 탄드릴 객관식 테스트"));
  EXPECT_EQ(window->objectName(), QStringLiteral("test_object"));
  EXPECT_EQ(child<QLabel>("labquestion")->text(), QStringLiteral("Q1 사과"));
  EXPECT_EQ(child<QLabel>("labcount")->text(), QStringLiteral("1/4"));
  EXPECT_TRUE(child<QLabel>("labstatus")->text().endsWith(QStringLiteral("초   0번 건너뜀")));
  EXPECT_TRUE(child<QPushButton>("cmdshowbefore")->isVisible());
  EXPECT_FALSE(child<QPushButton>("cmdspeak")->isVisible());
  EXPECT_EQ(window->findChild<QWidget *>("cmdanswer4"), nullptr);
  EXPECT_EQ(answer(rightRow())->text(), QStringLiteral("apple"));

  QTest::mouseClick(answer(rightRow()), Qt::LeftButton);  // right
  EXPECT_TRUE(child<QLabel>("dmotion")->isVisible());
  EXPECT_EQ(child<QLabel>("labanswer")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  QTest::mouseClick(number(wrongRow()), Qt::LeftButton);  // wrong
  EXPECT_EQ(child<QLabel>("labanswer")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_EQ(child<QLabel>("labquestion")->text(), QStringLiteral("Q3 자두"));

  // Digits on a choice control answer; other keys and other controls do not.
  QTest::keyClick(answer(0), Qt::Key_9);
  QTest::keyClick(answer(0), Qt::Key_A);
  EXPECT_EQ(window->run()->position(), 3);
  QTest::keyClick(number(2), static_cast<Qt::Key>(Qt::Key_1 + rightRow()));
  QTest::keyClick(answer(1), static_cast<Qt::Key>(Qt::Key_1 + wrongRow()));
  ASSERT_TRUE(endPanel()->isVisible());
  EXPECT_EQ(child<QLabel>("labendmsg")->text(), QStringLiteral("객관식 테스트가 완료되었습니다."));
  EXPECT_FALSE(child<userbt>("cmdend1")->isVisible());  // 2 wrong of 4 choices
  EXPECT_EQ(workspace.table().marks[1], MarkRight);
  EXPECT_EQ(workspace.table().marks[2], MarkWrong);

  // Back to the main window asks first after wrong answers.
  QTest::mouseClick(child<userbt>("cmdend2"), Qt::LeftButton);
  auto *box = window->findChild<QMessageBox *>("suiteMessageBox");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text(), QStringLiteral("오답테스트를 하지 않고 메인으로 돌아가시겠습니까?"));
  box->button(QMessageBox::Yes)->click();
  flushDeletes();
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(mainShown, 1);
}

TEST_F(ObjectiveWindowTest, EnterOnMainWindowAsksAndTheQuestionIsAnsweredFromTheKeyboard) {
  fill({{"apple", "사과"}, {"pear", "배"}});
  settings.values.Buttons = 2;
  open(ObjectiveWindow::Kind::Objective);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  QTest::keyClick(window->focusWidget(), static_cast<Qt::Key>(Qt::Key_1 + wrongRow()));
  QTest::keyClick(window->focusWidget(), static_cast<Qt::Key>(Qt::Key_1 + wrongRow()));
  ASSERT_TRUE(endPanel()->isVisible());
  ASSERT_EQ(window->focusWidget(), child<userbt>("cmdend0"));
  QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(window->focusWidget(), child<userbt>("cmdend1")) << "two wrong of two choices: the retest is offered";
  QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
  QTest::keyClick(window->focusWidget(), Qt::Key_Return);
  auto *box = window->findChild<QMessageBox *>("suiteMessageBox");
  ASSERT_NE(box, nullptr) << "Enter pressed \"메인화면\", which asks after wrong answers";
  box->button(QMessageBox::Yes)->click();
  flushDeletes();
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(mainShown, 1);
}

TEST_F(ObjectiveWindowTest, WithoutImmediateFeedbackRowsShowTheVerdictUntilTheNextClick) {
  settings.values.Feedback = false;
  settings.values.Buttons = 3;
  fill({{"apple", "사과"}, {"pear", "배"}, {"plum", "자두"}});
  open(ObjectiveWindow::Kind::Objective);
  EXPECT_FALSE(child<QPushButton>("cmdshowbefore")->isVisible());
  const int right = rightRow(), wrong = wrongRow();
  QTest::mouseClick(answer(wrong), Qt::LeftButton);
  EXPECT_EQ(answer(wrong)->background(), QColor(255, 192, 192));
  EXPECT_EQ(answer(right)->background(), QColor(159, 213, 255));
  EXPECT_EQ(answer(right)->text(), QStringLiteral("apple\r\n(사과)"));
  EXPECT_FALSE(child<QLabel>("dmotion")->isVisible());
  EXPECT_EQ(child<QLabel>("labanswer")->text(), QStringLiteral("정답(틀렸음) : apple"));

  QTest::mouseClick(number(right), Qt::LeftButton);  // goes on, counts nothing
  EXPECT_EQ(child<QLabel>("labquestion")->text(), QStringLiteral("Q2 배"));
  EXPECT_EQ(answer(right)->background(), QColor(Qt::white));
  EXPECT_EQ(window->run()->rightCount() + window->run()->wrongCount(), 1);
}

TEST_F(ObjectiveWindowTest, RetestOfferedFromAsManyWrongAnswersAsChoices) {
  settings.values.Buttons = 2;
  fill({{"apple", "사과"}, {"pear", "배"}, {"plum", "자두"}});
  open(ObjectiveWindow::Kind::Objective);
  QTest::mouseClick(answer(wrongRow()), Qt::LeftButton);
  QTest::mouseClick(answer(rightRow()), Qt::LeftButton);
  QTest::mouseClick(answer(wrongRow()), Qt::LeftButton);
  ASSERT_TRUE(endPanel()->isVisible());
  ASSERT_TRUE(child<userbt>("cmdend1")->isVisible());
  QTest::mouseClick(child<userbt>("cmdend1"), Qt::LeftButton);
  EXPECT_FALSE(endPanel()->isVisible());
  EXPECT_EQ(child<QLabel>("labcount")->text(), QStringLiteral("1/2"));
  EXPECT_TRUE(window->focusWidget() == number(0) || window->focusWidget() == number(1));
}

TEST_F(ObjectiveWindowTest, QuestionWindowTakesTheBooksChoicesAndLeavesForTheNoteViewer) {
  settings.values.Feedback = false;
  settings.values.Buttons = 5;
  fill({{"가장 큰 행성은?", "목성/토성/화성"}, {"물의 화학식은?", "H2O"}});
  open(ObjectiveWindow::Kind::Question);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("오르반 탄드릴 지정객관식 테스트"));
  // Set for this run, so the note viewer opened from here reads the lines exchanged too.
  EXPECT_TRUE(settings.values.Feedback);
  EXPECT_TRUE(settings.values.Reverse);
  EXPECT_TRUE(child<QPushButton>("cmdshowbefore")->isVisible());
  EXPECT_EQ(child<QLabel>("labquestion")->text(), QStringLiteral("Q1 가장 큰 행성은?"));
  EXPECT_TRUE(child<QLabel>("labstatus")->text().endsWith(QStringLiteral("초   ")));
  EXPECT_EQ(answer(rightRow())->text(), QStringLiteral("목성"));
  for (int k : {3, 4}) {
    EXPECT_EQ(answer(k)->text(), QStringLiteral("보기 없음"));
    EXPECT_FALSE(answer(k)->isEnabled());
    EXPECT_FALSE(number(k)->isEnabled());
  }

  QTest::keyClick(number(0), static_cast<Qt::Key>(Qt::Key_1 + rightRow()));
  EXPECT_TRUE(child<QLabel>("dmotion")->isVisible());
  EXPECT_EQ(answer(0)->text(), QStringLiteral("H2O"));
  QTest::keyClick(number(0), Qt::Key_5);  // a "보기 없음" row: wrong
  ASSERT_TRUE(endPanel()->isVisible());
  EXPECT_EQ(child<QLabel>("labendmsg")->text(), QStringLiteral("지정객관식 테스트가 완료되었습니다."));
  EXPECT_EQ(window->run()->savedAnswer(), QStringLiteral("H2O"));

  QTest::mouseClick(child<userbt>("cmdend0"), Qt::LeftButton);
  flushDeletes();
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(opened, std::vector<StudyKind>({StudyKind::NoteViewer}));
  EXPECT_EQ(mainShown, 0);
}

TEST_F(ObjectiveWindowTest, ClippingWritesTheQuestionOnScreenToTheClipNote) {
  fill({{"apple", "사과"}, {"pear", "배"}});
  open(ObjectiveWindow::Kind::Objective);
  QTest::mouseClick(child<QLabel>("labbt1"), Qt::LeftButton);
  const QByteArray note = testsupport::readBytes(settings.paths().noteFile);
  EXPECT_TRUE(note.startsWith("apple\r\n")) << note.toStdString();
  window->close();
  flushDeletes();
  EXPECT_EQ(mainShown, 1);  // closed by its title bar
}

void dragBy(QWidget *w, int dy) {
  const QPointF start(5, 2), end(5, 2 + dy);
  QMouseEvent press(QEvent::MouseButtonPress, start, w->mapToGlobal(start), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QMouseEvent move(QEvent::MouseMove, end, w->mapToGlobal(end), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, end, w->mapToGlobal(end), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QApplication::sendEvent(w, &move);
  QApplication::sendEvent(w, &release);
}

TEST_F(ObjectiveWindowTest, HorizontalSplitterSnapsAndRowsFollow) {
  settings.values.Buttons = 8;
  fill({{"apple", "사과"}, {"pear", "배"}});
  open(ObjectiveWindow::Kind::Objective);
  QWidget *lne = child<QWidget>("lne");
  QWidget *status = child<QWidget>("picstatus");
  QWidget *pane = child<QWidget>("pic_right");

  dragBy(lne, -2000);  // at or above the status strip: just under it
  EXPECT_EQ(lne->y(), status->height() + 100 / 15);
  EXPECT_EQ(child<QWidget>("picq")->height(), lne->y() - status->height());
  EXPECT_GT(answer(0)->y(), lne->y());

  dragBy(lne, 60);
  const int dropped = lne->y();
  EXPECT_EQ(dropped, status->height() + 100 / 15 + 60);

  dragBy(lne, 5000);  // below the pane: at its bottom
  EXPECT_EQ(lne->y(), pane->height() - lne->height());
  for (int k = 0; k < 8; ++k) EXPECT_GE(answer(k)->height(), 1);
}

// The face shown after an answer stands beside the question and the verdict
// line, never over them, however long the line and whether the media pane
// halves the window or not.
TEST_F(ObjectiveWindowTest, TheFeedbackMarkCoversNoText) {
  fill({{"apple", "사과"}, {"pear", "배"}});
  for (bool media : {false, true}) {
    settings.values.UseMultimedia = media;
    open(ObjectiveWindow::Kind::Objective);
    QWidget *mark = child<QWidget>("dmotion");
    for (const char *name : {"labquestion", "labanswer"})
      EXPECT_LT(child<QWidget>(name)->geometry().right(), mark->x()) << name << (media ? " with media" : "");
    window->close();
    flushDeletes();
  }
}

TEST(FittingFont, ShrinksLongTextUntilItFits) {
  QFont base("Noto Sans CJK KR");
  base.setPointSize(14);
  const QString text = QString(QStringLiteral("아주 긴 보기 문장입니다 ")).repeated(8);
  const QSize room(300, 60);
  int flags = 0;
  const QFont fitted = fittingFont(text, base, room, &flags);
  EXPECT_LT(fitted.pointSize(), 14);
  const QRect bound = QFontMetrics(fitted).boundingRect(QRect(QPoint(), room), flags, text);
  EXPECT_LE(bound.height(), room.height());
  EXPECT_LE(bound.width(), room.width());

  // A short text keeps its size.
  EXPECT_EQ(fittingFont(QStringLiteral("사과"), base, room, &flags).pointSize(), 14);
}

}  // namespace
