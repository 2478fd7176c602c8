// The subjective and synonym test windows, played as a learner plays them.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <optional>

#include "autotests/support/testsupport.h"
#include "autotests/support/studyfixture.h"
#include "common/widgets/userbt.h"
#include "tandril/practice/objective/objectivewindow.h"
#include "tandril/practice/testwindows.h"
#include "tandril/practice/windows/test_subject.h"
#include "tandril/practice/windows/test_syn.h"

namespace {

template <typename T = QWidget>
T *child(QWidget *w, const char *name) {
  T *found = w->findChild<T *>(QString::fromLatin1(name));
  EXPECT_TRUE(found) << name;
  return found;
}

void answer(QWidget *w, const QString &text) {
  auto *box = child<QLineEdit>(w, "txtanswer");
  box->clear();
  QTest::keyClicks(box, text);
  QTest::keyClick(box, Qt::Key_Return);
}

QString text(QWidget *w, const char *label) { return child<QLabel>(w, label)->text(); }

bool endPanelShown(QWidget *w) { return child(w, "picsv")->isVisible(); }

void clickEnd(QWidget *w, int index) { child<userbt>(w, QStringLiteral("cmdend%1").arg(index).toLatin1().constData())->click(); }

QMessageBox *openBox(QWidget *w) { return w->findChild<QMessageBox *>(QStringLiteral("suiteMessageBox")); }

// Texts and colours of the word list, as the visible view shows them.
QList<std::pair<QString, QColor>> wordList(QWidget *w) {
  auto *stack = child<QStackedWidget>(w, "lv");
  auto *view = qobject_cast<QAbstractItemView *>(stack->currentWidget());
  QList<std::pair<QString, QColor>> items;
  for (int r = 0; r < view->model()->rowCount(); ++r) {
    const QModelIndex i = view->model()->index(r, 0);
    items.append({i.data().toString(), i.data(Qt::ForegroundRole).value<QColor>()});
  }
  return items;
}

void tick(QWidget *w) { QMetaObject::invokeMethod(child<QTimer>(w, "tmr"), "timeout"); }

const QColor kWaiting(64, 64, 64);
const QColor kGrey(224, 224, 224);
const QString kFruit[3][2] = {{"apple", "사과"}, {"pear", "배"}, {"plum", "자두"}};

class SubjectWindow : public ::testing::Test {
 protected:
  StudyFixture f;
  QPointer<QWidget> w;

  void open(int rows = 3) {
    QList<std::pair<QString, QString>> pairs;
    for (int i = 0; i < rows; ++i) pairs.append({kFruit[i][0], kFruit[i][1]});
    f.load(pairs);
  }
  void show() {
    w = makeSubjectiveTest(f.context());
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  }
  void TearDown() override { delete w; }
};

TEST_F(SubjectWindow, PlaysToTheEndAndRetestsTheWrongAnswers) {
  open();
  show();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("오르반 탄드릴 주관식 테스트"));
  EXPECT_EQ(text(w, "labquestion"), QStringLiteral("Q1 사과"));
  EXPECT_EQ(text(w, "labcount"), "1/3");

  answer(w, " Apple");
  EXPECT_EQ(text(w, "labquestion"), QStringLiteral("Q2 배"));
  EXPECT_EQ(text(w, "labanswer"), QStringLiteral("이전 문제 : 사과\n정답(맞았음) : apple"));
  EXPECT_EQ(child<QLabel>(w, "labanswer")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  EXPECT_TRUE(child(w, "dmotion")->isVisible());
  EXPECT_EQ(text(w, "dmotion"), QStringLiteral("☺"));
  EXPECT_TRUE(child<QLineEdit>(w, "txtanswer")->text().isEmpty());

  answer(w, "peach");
  EXPECT_EQ(text(w, "dmotion"), QStringLiteral("☹"));
  EXPECT_EQ(child<QLabel>(w, "labanswer")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_EQ(wordList(w), (QList<std::pair<QString, QColor>>{{"plum", kWaiting}, {"pear", kGrey}}))
      << "sorted descending; the right word is gone, the wrong one grey";

  answer(w, "plum");
  ASSERT_TRUE(endPanelShown(w));
  EXPECT_EQ(text(w, "labendmsg"), QStringLiteral("주관식 테스트가 완료되었습니다."));
  EXPECT_EQ(text(w, "labstatus"), QStringLiteral("정답 : 2개   틀린답 : 1개   정답률 : 66%   남은시간 : 0초   "));
  EXPECT_EQ(f.workspace.table().marks[2], MarkWrong);

  clickEnd(w, 1);
  EXPECT_FALSE(endPanelShown(w));
  EXPECT_EQ(text(w, "labquestion"), QStringLiteral("Q1 배"));
  EXPECT_EQ(text(w, "labcount"), "1/1");
  EXPECT_TRUE(text(w, "labanswer").isEmpty());
  EXPECT_EQ(wordList(w), (QList<std::pair<QString, QColor>>{{"pear", kWaiting}}));

  answer(w, "pear");
  ASSERT_TRUE(endPanelShown(w));
  EXPECT_EQ(f.workspace.table().marks[2], MarkRight);
  clickEnd(w, 2);  // no wrong answer in this run: no question
  EXPECT_FALSE(openBox(w));
  EXPECT_EQ(f.mainWindowShown, QList<int>{-1});
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.isNull()) << "the window deletes itself on close";
}

TEST_F(SubjectWindow, MainWindowButtonAsksAfterWrongAnswers) {
  open(1);
  show();
  answer(w, "wrong");
  ASSERT_TRUE(endPanelShown(w));
  clickEnd(w, 2);
  QMessageBox *box = openBox(w);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->text(), QStringLiteral("오답테스트를 하지 않고 메인으로 돌아가시겠습니까?"));
  EXPECT_EQ(box->windowTitle(), QStringLiteral("물음"));
  EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
  box->button(QMessageBox::No)->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(endPanelShown(w));
  EXPECT_TRUE(f.mainWindowShown.isEmpty());

  clickEnd(w, 2);
  box = openBox(w);
  ASSERT_TRUE(box);
  box->button(QMessageBox::Yes)->click();
  EXPECT_EQ(f.mainWindowShown, QList<int>{-1});
}

TEST_F(SubjectWindow, NoteViewerButtonLeavesWithoutTheMainWindow) {
  open(1);
  show();
  answer(w, "apple");
  clickEnd(w, 0);
  EXPECT_EQ(f.opened, QList<StudyKind>{StudyKind::NoteViewer});
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(f.mainWindowShown.isEmpty());
}

TEST_F(SubjectWindow, ClosingMidTestShowsTheMainWindow) {
  open();
  show();
  w->close();
  EXPECT_EQ(f.mainWindowShown, QList<int>{-1});
}

TEST_F(SubjectWindow, WordListClickDoubleClickAndEnter) {
  open();
  show();
  auto *view = child<QAbstractItemView>(w, "lvflow");
  view->doItemsLayout();
  auto indexOf = [&](const QString &word) {
    for (int r = 0; r < view->model()->rowCount(); ++r)
      if (view->model()->index(r, 0).data().toString() == word) return view->model()->index(r, 0);
    return QModelIndex();
  };

  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(indexOf("pear")).center());
  EXPECT_EQ(child<QLineEdit>(w, "txtanswer")->text(), "pear");

  // Double-clicking a word submits it: Q1 is apple. A double-click arrives
  // as a click, then the second press as a double-click, then its release.
  const QPoint apple = view->visualRect(indexOf("apple")).center();
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, apple);
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, apple);
  QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, apple);
  EXPECT_EQ(text(w, "labquestion"), QStringLiteral("Q2 배"));
  EXPECT_EQ(text(w, "labanswer"), QStringLiteral("이전 문제 : 사과\n정답(맞았음) : apple"));
  EXPECT_FALSE(indexOf("apple").isValid());
  EXPECT_TRUE(child<QLineEdit>(w, "txtanswer")->text().isEmpty());

  // Enter in the list answers with the selected word: plum for pear is wrong.
  view->selectionModel()->select(indexOf("plum"), QItemSelectionModel::ClearAndSelect);
  QTest::keyClick(view, Qt::Key_Return);
  EXPECT_EQ(text(w, "labquestion"), QStringLiteral("Q3 자두"));
  EXPECT_EQ(wordList(w), (QList<std::pair<QString, QColor>>{{"plum", kWaiting}, {"pear", kGrey}}));
  EXPECT_TRUE(child<QLineEdit>(w, "txtanswer")->text().isEmpty());

  // With nothing selected Enter does nothing.
  view->selectionModel()->clear();
  QTest::keyClick(view, Qt::Key_Return);
  EXPECT_EQ(text(w, "labquestion"), QStringLiteral("Q3 자두"));
}

TEST_F(SubjectWindow, ViewSwitchKeepsOrderAndColours) {
  open();
  f.settings.values.Sorting = false;
  show();
  answer(w, "x");
  const auto before = wordList(w);
  EXPECT_EQ(before, (QList<std::pair<QString, QColor>>{{"apple", kGrey}, {"pear", kWaiting}, {"plum", kWaiting}}))
      << "table order without sorting";
  child<QRadioButton>(w, "optlst1")->click();
  auto *stack = child<QStackedWidget>(w, "lv");
  auto *column = child<QTreeView>(w, "lvcolumn");
  EXPECT_EQ(stack->currentWidget(), column);
  EXPECT_EQ(column->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("목록"));
  EXPECT_EQ(wordList(w), before);
  child<QRadioButton>(w, "optlst0")->click();
  EXPECT_EQ(stack->currentWidget(), child(w, "lvflow"));
  EXPECT_EQ(wordList(w), before);
}

TEST_F(SubjectWindow, AnswerListsReplaceTheWordListWhenItIsOff) {
  open();
  f.settings.values.ShowList = false;
  show();
  EXPECT_FALSE(child(w, "picpanel0")->isVisible());
  EXPECT_TRUE(child(w, "picpanel1")->isVisible());
  answer(w, "aple");
  answer(w, " p e a r ");
  auto *wrong = child<QListWidget>(w, "lst1");
  auto *right = child<QListWidget>(w, "lst0");
  ASSERT_EQ(wrong->count(), 1);
  EXPECT_EQ(wrong->item(0)->text(), QStringLiteral("aple → apple"));
  EXPECT_EQ(wrong->palette().color(QPalette::Text), QColor(255, 0, 0));
  ASSERT_EQ(right->count(), 1);
  EXPECT_EQ(right->item(0)->text(), "pear");
  EXPECT_EQ(right->palette().color(QPalette::Text), QColor(0, 0, 255));
}

TEST_F(SubjectWindow, ClipButtonClipsTheQuestionOnScreen) {
  open();
  show();
  QTest::keyClicks(child<QLineEdit>(w, "txtanswer"), "typed but not sent");
  QTest::mouseClick(child(w, "labbt1"), Qt::LeftButton);
  ASSERT_TRUE(f.clip);
  answer(w, "apple");
  QTest::mouseClick(child(w, "labbt1"), Qt::LeftButton);
  EXPECT_EQ(f.clip->note().rows(), (QList<ClipRow>{{"apple", QStringLiteral("사과")}, {"pear", QStringLiteral("배")}}));
  EXPECT_EQ(testsupport::readBytes(f.settings.paths().noteFile),
            testsupport::cp949(QStringLiteral("apple\r\n사과\r\npear\r\n배\r\n")));
  EXPECT_EQ(text(w, "labquestion"), QStringLiteral("Q2 배")) << "clipping does not answer";
}

TEST_F(SubjectWindow, PassLabelMovesTheQuestionToTheEnd) {
  open();
  show();
  QTest::mouseClick(child(w, "labbt0"), Qt::LeftButton);
  EXPECT_EQ(text(w, "labquestion"), QStringLiteral("Q1 배"));
  EXPECT_EQ(text(w, "labcount"), "1/3");
}

TEST_F(SubjectWindow, TimerCountsDownAndEndsTheTest) {
  open();
  f.settings.values.UseTimeLimit = true;
  f.settings.values.ValueTimeLimit = 2;
  show();
  auto *tmr = child<QTimer>(w, "tmr");
  EXPECT_TRUE(tmr->isActive());
  EXPECT_EQ(tmr->interval(), 1000);
  tick(w);
  EXPECT_TRUE(text(w, "labstatus").contains(QStringLiteral("남은시간 : 2초")));
  tick(w);
  tick(w);
  ASSERT_TRUE(endPanelShown(w));
  EXPECT_EQ(text(w, "labendmsg"), QStringLiteral("허용시간을 초과하였습니다."));
  EXPECT_FALSE(tmr->isActive());
}

TEST_F(SubjectWindow, FeedbackMarkTakesItsSizeAndHidesAfterTheInterval) {
  open();
  f.settings.detail.SmileSize = QStringLiteral("40");
  f.settings.detail.SmileInterval = QStringLiteral("30");
  show();
  auto *mark = child<QLabel>(w, "dmotion");
  EXPECT_FALSE(mark->isVisible());
  answer(w, "apple");
  EXPECT_TRUE(mark->isVisible());
  EXPECT_EQ(mark->font().pointSize(), 40);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !mark->isVisible(); }, 3000));
}

// Records what the window asks of its media.
struct RecordingMedia : StudyMedia {
  QStringList *log;
  explicit RecordingMedia(QStringList *l) : log(l) {}
  QWidget *pane() override {
    auto *p = new QWidget;
    p->setObjectName(QStringLiteral("recordingPane"));
    return p;
  }
  void getMultimedia(const QString &word, const QString &folder) override { log->append("media " + word + " " + folder); }
  void SpeakWord(int position, const QString &meaning) override { log->append(QStringLiteral("speak %1 ").arg(position) + meaning); }
  void speakText(const QString &text) override { log->append("text " + text); }
  void stop() override { log->append("stop"); }
};

TEST_F(SubjectWindow, MediaAndSpeechForEveryQuestion) {
  open(2);
  f.settings.values.UseMultimedia = true;
  f.settings.values.pronunciation = true;
  QStringList log;
  StudyContext c = f.context();
  c.media = [&log](QWidget *) { return std::make_unique<RecordingMedia>(&log); };
  w = makeSubjectiveTest(c);
  w->show();
  const QString folder = f.dir.path() + u'/';
  EXPECT_EQ(log, QStringList({QStringLiteral("speak 1 사과"), "media apple " + folder}));
  EXPECT_TRUE(child(w, "recordingPane")->isVisible());
  auto *splitter = child(w, "pic_splitter");
  EXPECT_TRUE(splitter->isVisible());
  EXPECT_NEAR(splitter->x(), child(w, "pic_left")->parentWidget()->width() / 2, 4) << "centred";

  child<QPushButton>(w, "cmdspeak")->click();
  answer(w, "apple");
  w->close();
  EXPECT_EQ(log, QStringList({QStringLiteral("speak 1 사과"), "media apple " + folder, QStringLiteral("speak 1 사과"),
                              QStringLiteral("speak 2 배"), "media pear " + folder, "stop"}));
}

TEST_F(SubjectWindow, SplitterSnapsAtTheEdges) {
  open(1);
  f.settings.values.UseMultimedia = true;
  show();
  auto *splitter = child(w, "pic_splitter");
  auto *pane = child(w, "pic_left");
  const int width = pane->parentWidget()->width();
  auto drag = [&](int dx) {
    const QPoint at(2, 50);
    QTest::mousePress(splitter, Qt::LeftButton, {}, at);
    QTest::mouseMove(splitter, at + QPoint(dx, 0));
    QTest::mouseRelease(splitter, Qt::LeftButton, {}, at);
  };
  drag(-40);
  const int left = width / 2 - 3 - 40;
  EXPECT_EQ(splitter->x(), left);
  EXPECT_EQ(pane->width(), left) << "the pane follows the splitter on release";
  drag(width);  // dropped beyond the right edge
  EXPECT_EQ(splitter->x(), width - 1000 / 15);
  drag(-2 * width);  // beyond the left edge
  EXPECT_EQ(splitter->x(), 0);
  EXPECT_EQ(pane->width(), 0);
  EXPECT_TRUE(splitter->isVisible());
}

TEST_F(SubjectWindow, WithoutMultimediaThePaneHasNoWidthAndNothingIsSpoken) {
  open(1);
  show();
  EXPECT_FALSE(child(w, "pic_splitter")->isVisible());
  EXPECT_EQ(child(w, "pic_left")->width(), 0);
  EXPECT_FALSE(child(w, "cmdspeak")->isVisible());
}

// ---------------------------------------------------------------------------

class SynonymWindow : public ::testing::Test {
 protected:
  StudyFixture f;
  QPointer<QWidget> w;

  void show() {
    f.load({{"big", "large/huge"}, {"small", "little/tiny/wee"}});
    w = makeSynonymTest(f.context());
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  }
  QString box(const char *name) { return child<QPlainTextEdit>(w, name)->toPlainText(); }
  void TearDown() override { delete w; }
};

TEST_F(SynonymWindow, PlaysToTheEndPanel) {
  show();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("오르반 탄드릴 동의어 테스트"));
  EXPECT_EQ(text(w, "labq"), "big");
  EXPECT_EQ(box("txtnow"), QStringLiteral("\n1. ○○○○○\n2. ○○○○\n"));
  EXPECT_EQ(box("txtpast"), "Start!\n");

  answer(w, "HUGE");
  EXPECT_EQ(box("txtnow"), QStringLiteral("\n1. ○○○○○\n2. huge\n"));
  answer(w, "large");
  EXPECT_EQ(text(w, "labq"), "small") << "all found: the next question";
  EXPECT_EQ(box("txtpast"), "[big]\nlarge\nhuge\n\n");
  EXPECT_EQ(text(w, "labcount"), "2/2");

  answer(w, "tiny");
  child<userbt>(w, "Image1")->click();  // gives up the last question
  ASSERT_TRUE(endPanelShown(w));
  EXPECT_EQ(text(w, "labendmsg"), QStringLiteral("동의어 테스트가 완료되었습니다."));
  EXPECT_TRUE(child(w, "cmdend0"));
  EXPECT_FALSE(w->findChild<QWidget *>(QStringLiteral("cmdend1"))) << "no retest";
  EXPECT_EQ(f.workspace.table().marks[1], MarkRight);
  EXPECT_EQ(f.workspace.table().marks[2], MarkNone);

  clickEnd(w, 2);
  EXPECT_FALSE(openBox(w)) << "back to the main window without a question";
  EXPECT_EQ(f.mainWindowShown, QList<int>{-1});
}

TEST_F(SynonymWindow, BlankEnterGivesUpAndTheStatusFollows) {
  show();
  answer(w, "huge");
  answer(w, "   ");
  EXPECT_EQ(text(w, "labq"), "small");
  EXPECT_EQ(text(w, "labstatus"),
            QStringLiteral("정답 : 0개   틀린답 : 0개   전체정답률 : 50%   전체정답 : 1개   전체오답 : 1개   남은시간 : 0초"));
}

TEST_F(SynonymWindow, NoteViewerButtonLeavesWithoutTheMainWindow) {
  show();
  answer(w, "");
  answer(w, "");
  ASSERT_TRUE(endPanelShown(w));
  clickEnd(w, 0);
  EXPECT_EQ(f.opened, QList<StudyKind>{StudyKind::NoteViewer});
  EXPECT_TRUE(f.mainWindowShown.isEmpty());
}

TEST_F(SynonymWindow, ClipTakesTheQuestionOnScreen) {
  show();
  answer(w, "");
  QTest::mouseClick(child(w, "labbt"), Qt::LeftButton);
  ASSERT_TRUE(f.clip);
  EXPECT_EQ(f.clip->note().rows(), (QList<ClipRow>{{"small", "little/tiny/wee"}}));
}

// The end panel from the keyboard alone: the first button has the focus, Tab
// and the arrows go round the panel's buttons only, Enter presses one.
TEST_F(SubjectWindow, TheEndPanelIsWorkedWithTheKeyboard) {
  open();
  show();
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  for (const char *word : {"apple", "pear", "plum"}) answer(w, word);
  ASSERT_TRUE(endPanelShown(w));
  auto focused = [&] { return w->focusWidget() ? w->focusWidget()->objectName() : QString(); };
  EXPECT_EQ(focused(), "cmdend0");
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char *then;
  } steps[] = {{Qt::Key_Tab, Qt::NoModifier, "cmdend1"},  {Qt::Key_Tab, Qt::NoModifier, "cmdend2"},
               {Qt::Key_Tab, Qt::NoModifier, "cmdend0"},  {Qt::Key_Backtab, Qt::ShiftModifier, "cmdend2"},
               {Qt::Key_Right, Qt::NoModifier, "cmdend0"}, {Qt::Key_Left, Qt::NoModifier, "cmdend2"}};
  for (const auto &step : steps) {
    QTest::keyClick(w->focusWidget(), step.key, step.modifiers);
    EXPECT_EQ(focused(), step.then) << step.then;
  }
  // An Enter held down since the last answer repeats: that presses nothing.
  QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
  QApplication::sendEvent(w->focusWidget(), &held);
  EXPECT_TRUE(f.mainWindowShown.isEmpty());
  QTest::keyClick(w->focusWidget(), Qt::Key_Return);  // "메인화면"
  EXPECT_EQ(f.mainWindowShown, QList<int>{-1});
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.isNull());
}

TEST_F(SynonymWindow, EnterOnTheEndPanelOpensTheNoteViewer) {
  show();
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  answer(w, "");
  answer(w, "");
  ASSERT_TRUE(endPanelShown(w));
  QTest::keyClick(w->focusWidget(), Qt::Key_Enter);  // the keypad's Enter, on "단어노트"
  EXPECT_EQ(f.opened, QList<StudyKind>{StudyKind::NoteViewer});
}

// ---------------------------------------------------------------------------

// Every test window speaks English with tandril's English catalogue installed
// and Korean without it, from its caption to the end of the run; the word
// table's marks come out the same in either language.
TEST(TestWindowLanguage, EachWindowSpeaksTheLanguageOfTheCatalogue) {
  const struct {
    const char *name;
    QWidget *(*make)(const StudyContext &);
    const char *title[2];
    const char *ended[2];
    const char *status[2];  // how the status line starts (no English line breaks within an item)
  } windows[] = {
      {"subject", makeSubjectiveTest,
       {"오르반 탄드릴 주관식 테스트", "Orvane Tandril Typed-Answer Test"},
       {"주관식 테스트가 완료되었습니다.", "The typed-answer test is complete."},
       {"정답 : 0개   틀린답 : ", "Right:\u00a00   Wrong:\u00a0"}},
      {"syn", makeSynonymTest,
       {"오르반 탄드릴 동의어 테스트", "Orvane Tandril Synonym Test"},
       {"동의어 테스트가 완료되었습니다.", "The synonym test is complete."},
       {"정답 : 0개   틀린답 : ", "Right:\u00a00   Wrong:\u00a0"}},
      {"object", makeObjectiveTest,
       {"오르반 탄드릴 객관식 테스트", "Orvane Tandril Multiple-Choice Test"},
       {"객관식 테스트가 완료되었습니다.", "The multiple-choice test is complete."},
       {"정답 : 0개   틀린답 : ", "Right:\u00a00   Wrong:\u00a0"}},
      {"question", makeQuestionTest,
       {"오르반 탄드릴 지정객관식 테스트", "Orvane Tandril Custom Multiple-Choice Test"},
       {"지정객관식 테스트가 완료되었습니다.", "The custom multiple-choice test is complete."},
       {"정답 : 0개   틀린답 : ", "Right:\u00a00   Wrong:\u00a0"}},
  };
  const char *mainCaption[2] = {"메인화면", "Main Window"};
  for (const auto &window : windows) {
    std::vector<std::uint8_t> marks[2];
    for (int english = 0; english < 2; ++english) {
      SCOPED_TRACE(std::string(window.name) + (english ? " in English" : " in Korean"));
      std::optional<testsupport::EnglishCatalogues> catalogues;  // leaves the application with the loop's turn
      if (english) {
        catalogues.emplace({"tandril_en"});
        ASSERT_TRUE(catalogues->loaded()) << catalogues->folder().toStdString();
      }
      StudyFixture f;
      f.load({{QStringLiteral("사과"), "apple/pear"}, {QStringLiteral("배"), "pear/plum"}});
      QPointer<QWidget> w = window.make(f.context());
      w->show();
      EXPECT_EQ(w->windowTitle(), QString::fromUtf8(window.title[english]));
      // Two wrong answers end the run (a give-up in the synonym test).
      for (int i = 0; i < 2; ++i) {
        if (auto *choices = qobject_cast<ObjectiveWindow *>(w.data())) {
          const int wrong = choices->run()->choices().right == 0 ? 1 : 0;
          child<QPushButton>(w, QStringLiteral("cmdbutton%1").arg(wrong).toLatin1().constData())->click();
        } else if (QString(window.name) == QLatin1String("syn"))
          child<userbt>(w, "Image1")->click();
        else
          answer(w, "x");
      }
      ASSERT_TRUE(endPanelShown(w));
      EXPECT_EQ(text(w, "labendmsg"), QString::fromUtf8(window.ended[english]));
      EXPECT_TRUE(text(w, "labstatus").startsWith(QString::fromUtf8(window.status[english]))) << text(w, "labstatus").toStdString();
      EXPECT_EQ(child<userbt>(w, "cmdend2")->text(), QString::fromUtf8(mainCaption[english]));
      marks[english] = f.workspace.table().marks;
      delete w;
    }
    EXPECT_EQ(marks[0], marks[1]) << window.name;
  }
}

}  // namespace
