#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QHelpEvent>
#include <QComboBox>
#include <QDropEvent>
#include <QFile>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QStackedWidget>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include "autotests/shell/books.h"
#include "autotests/shell/boxes.h"
#include "autotests/support/testsupport.h"
#include "common/inifile.h"
#include "common/widgets/userbt.h"
#include "tandril/history/learninghistory.h"
#include "tandril/shell/frmmain.h"
#include "tandril/shell/frmabout.h"
#include "tandril/shell/look.h"
#include "tandril/shell/shellwidgets.h"
#include "tandril/shell/startup.h"

namespace {

using namespace shelltest;
using testsupport::readBytes;

// The main window over a fresh home, started as the program starts it.
class frmmainTest : public ::testing::Test {
 protected:
  void TearDown() override {
    answerAll();
    start.reset();
    settle();
  }
  // Writes the default word-book folder first unless asked not to, so that
  // no folder message comes up.
  frmmain *launch(const QString &tail = QString(), bool withNoteRoot = true) {
    if (withNoteRoot) QDir().mkpath(noteRoot(docs));
    start = std::make_unique<TandrilStart>(docs, programs.path());
    w = start->begin();
    EXPECT_NE(w, nullptr);
    w->setUrlOpener([this](const QUrl &url) {
      opened << url;
      return true;
    });
    w->setStudyFactory(StudyKind::About, &frmabout::create);
    w->startUp(tail);
    return w;
  }
  template <typename T = QWidget>
  T *find(const QString &name) const {
    // Panels are filled when first shown; control() fills them on demand.
    T *found = qobject_cast<T *>(w->control(name));
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
  }
  QAbstractItemModel *model(const QString &list) const { return find<QAbstractItemView>(list)->model(); }
  int rows(const QString &list) const { return model(list)->rowCount(); }
  QString cell(const QString &list, int row, int column = 0) const {
    QAbstractItemModel *m = model(list);
    return m->data(m->index(row, column)).toString();
  }
  void click(const QString &name) { find<QAbstractButton>(name)->click(); }
  // What a double-click on a row of a list does.
  void doubleClick(const QString &list, int row) {
    auto *view = find<QAbstractItemView>(list);
    Q_EMIT view->doubleClicked(view->model()->index(row, 0));
    settle();
  }
  // The pointer moving over a widget.
  static void hover(QWidget *widget) {
    QMouseEvent move(QEvent::MouseMove, QPointF(widget->rect().center()), widget->mapToGlobal(QPointF(widget->rect().center())),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
  }
  int panelInFront() const {
    for (int i = 0; i < ShellLogic::kPanelCount; ++i)
      if (find(QStringLiteral("pictab(%1)").arg(i))->isVisible()) return i;
    return -1;
  }
  void dropOnFlist(const QList<QUrl> &urls) {
    QWidget *viewport = find<QAbstractScrollArea>("lvflist")->viewport();
    QMimeData data;
    data.setUrls(urls);
    const QPoint at(20, 20);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &drop);
  }
  // A study window factory that records what it is given.
  StudyFactory recorder(StudyKind kind) {
    return [this, kind](const StudyContext &ctx) {
      contexts.append({kind, ctx});
      auto *window = new QWidget;
      window->setObjectName("fake study window");
      return window;
    };
  }
  void registerAll() {
    for (StudyKind kind : {StudyKind::Subjective, StudyKind::Objective, StudyKind::Synonym, StudyKind::Question,
                           StudyKind::Cards, StudyKind::NoteViewer, StudyKind::ClipNote})
      w->setStudyFactory(kind, recorder(kind));
  }

  testsupport::FakeHome home;
  QString docs = home.documents();
  QTemporaryDir programs;
  QTemporaryDir books;
  std::unique_ptr<TandrilStart> start;
  frmmain *w = nullptr;
  QList<QUrl> opened;
  QList<QPair<StudyKind, StudyContext>> contexts;
};

TEST_F(frmmainTest, FirstRunShowsTheStartPanelAfterCreatingTheWordBookFolder) {
  launch(QString(), false);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->size(), QSize(851, 551));
  EXPECT_EQ(w->windowTitle(), "오르반 탄드릴5");
  EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(panelInFront(), 0);
  EXPECT_EQ(find<QLabel>("lablabel")->text(), "오르반 탄드릴 시작");
  EXPECT_EQ(boxTexts(), QStringList({"지정된 단어장 폴더가 없습니다. \n" + noteRoot(docs) +
                                     "\n로 단어장 폴더를 이동(생성)합니다."}));
  EXPECT_TRUE(answer());
  EXPECT_TRUE(boxes().isEmpty());
  EXPECT_EQ(find<QLabel>("labnoteroot")->text(), noteRoot(docs));
  ASSERT_EQ(rows("lvfile"), 1);
  EXPECT_EQ(cell("lvfile", 0), "단어장 폴더 안내.txt");
  EXPECT_EQ(model("lvfile")->data(model("lvfile")->index(0, 0), Qt::ToolTipRole).toString(), "단어장 폴더 안내.txt");
  EXPECT_EQ(model("lvfile")->headerData(0, Qt::Horizontal).toString(), "단어장");
  EXPECT_EQ(model("lvdir")->headerData(0, Qt::Horizontal).toString(), "Dir");
  EXPECT_TRUE(find("lvdir")->isVisible());
  EXPECT_FALSE(find("lvrecent")->isVisible());
  EXPECT_FALSE(find("wbnavi(0)")->isVisible());
  EXPECT_EQ(w->findChild<QWidget *>("wb"), nullptr);  // no web engine at start-up
  auto *upd = w->findChild<QTimer *>("upd");
  ASSERT_NE(upd, nullptr);
  EXPECT_TRUE(upd->isActive());
  EXPECT_TRUE(upd->isSingleShot());
  EXPECT_EQ(upd->interval(), 2000);
  const QString settings = settingsFolder(docs);
  for (const char *file : {"qlpsetting.ini", "qlpdetail.ini", "dicurl.oti"})
    EXPECT_TRUE(QFileInfo::exists(settings + "/" + file)) << file;
}

TEST_F(frmmainTest, SameBookTwiceThroughTheDialogGivesTwoRowsAndTwoRecentPairs) {
  const QString book = writeBook(books.filePath("토익 단어.ots"), 3);
  launch();
  click("userctl1");
  for (int i = 0; i < 2; ++i) {
    QFileDialog *dialog = fileDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "단어장 열기");
    EXPECT_TRUE(dialog->nameFilters().first().startsWith("오르반 탄드릴 단어장 파일(*.ots;*.txt)"));
    dialog->selectFile(book);
    static_cast<QDialog *>(dialog)->accept();
    settle();
    if (i == 0) click("userctl1");
  }
  EXPECT_EQ(rows("lvflist"), 2);
  EXPECT_EQ(cell("lvflist", 1), book);
  EXPECT_EQ(cell("lvflist", 1, 1), "3개");
  EXPECT_EQ(rows("lvrecent"), 2);
  EXPECT_EQ(cell("lvrecent", 0, 1), book);
  const QStringList lines =
      QString::fromUtf8(readBytes(settingsFolder(docs) + "/recent.oti")).split("\r\n", Qt::SkipEmptyParts);
  EXPECT_EQ(lines.size(), 4);
  EXPECT_EQ(rows("lv"), 6);
  EXPECT_EQ(find<QLabel>("lbcount")->text(), "총 6개의 항목");

  // Cancelling adds nothing.
  click("userctl1");
  ASSERT_NE(fileDialog(), nullptr);
  fileDialog()->reject();
  settle();
  EXPECT_EQ(rows("lvflist"), 2);
}

// Which dropped paths make rows and what removing does are the logic's cases;
// here the list, its check boxes and the remove button reach it.
TEST_F(frmmainTest, DropsThenRemovingCheckedRowsLeavesTheUncheckedRowAndAnEmptyTable) {
  launch();
  EXPECT_FALSE(find("picinfo_dragndrop")->isHidden());
  EXPECT_EQ(find<QLabel>("picinfo_dragndrop")->text(), "이곳에 파일을 드래그&드롭하여 여러개를 동시에 열 수 있습니다.");
  // Only local files leave the list; an address dropped with them is not one.
  dropOnFlist({QUrl::fromLocalFile(writeBook(books.filePath("a.txt"), 2)), QUrl("http://example.com/x.txt"),
               QUrl::fromLocalFile(writeBook(books.filePath("b.txt"), 3))});
  ASSERT_EQ(rows("lvflist"), 2);
  EXPECT_TRUE(find("picinfo_dragndrop")->isHidden());
  EXPECT_EQ(rows("lv"), 5);

  QAbstractItemModel *flist = model("lvflist");
  flist->setData(flist->index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
  EXPECT_EQ(rows("lv"), 3);
  click("userctl2");
  ASSERT_EQ(rows("lvflist"), 1);
  EXPECT_EQ(cell("lvflist", 0), books.filePath("a.txt"));
  EXPECT_EQ(flist->data(flist->index(0, 0), Qt::CheckStateRole).toInt(), Qt::Unchecked);
  EXPECT_EQ(rows("lv"), 0);
  EXPECT_EQ(find<QLabel>("lbcount")->text(), "총 0개의 항목");
  EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(frmmainTest, UpEntryAppearsOneLevelBelowTheWordBookFolderOnly) {
  QDir().mkpath(noteRoot(docs) + "/토익/1단원");
  launch();
  ASSERT_EQ(rows("lvdir"), 1);
  EXPECT_EQ(cell("lvdir", 0), "토익");
  doubleClick("lvdir", 0);
  ASSERT_EQ(rows("lvdir"), 2);
  EXPECT_EQ(cell("lvdir", 0), "...");
  EXPECT_EQ(cell("lvdir", 1), "1단원");
  doubleClick("lvdir", 0);
  EXPECT_EQ(rows("lvdir"), 1);
  EXPECT_EQ(cell("lvdir", 0), "토익");
}

// How the command tail is read is the logic's case; here its book shows.
TEST_F(frmmainTest, CommandTailOpensItsBookOnTheSetupPanel) {
  const QString book = writeBook(books.filePath("토익 기본 1.txt"), 5);
  launch(book);
  ASSERT_EQ(rows("lvflist"), 1);
  EXPECT_EQ(cell("lvflist", 0), book);
  EXPECT_EQ(cell("lvflist", 0, 1), "5개");
  EXPECT_EQ(panelInFront(), 1);
}

TEST_F(frmmainTest, FolderBrowserListsWordBooksOtsFilesToo) {
  writeBook(noteRoot(docs) + "/목록.ots", 1);
  writeBook(noteRoot(docs) + "/기초.txt", 1);
  writeBook(noteRoot(docs) + "/추가.qll", 1);
  writeBook(noteRoot(docs) + "/메모.md", 1);
  launch();
  ASSERT_EQ(rows("lvfile"), 3);
  EXPECT_EQ(cell("lvfile", 0), "기초.txt");
  EXPECT_EQ(cell("lvfile", 1), "목록.ots");
  EXPECT_EQ(cell("lvfile", 2), "추가.qll");
  doubleClick("lvfile", 2);
  ASSERT_EQ(rows("lvflist"), 1);
  EXPECT_EQ(cell("lvflist", 0), noteRoot(docs) + "/추가.qll");
  EXPECT_FALSE(QFileInfo::exists(settingsFolder(docs) + "/recent.oti"));
}

TEST_F(frmmainTest, EnterActsLikeADoubleClickOnEveryList) {
  QDir().mkpath(noteRoot(docs) + "/토익");
  writeBook(noteRoot(docs) + "/토익/1단원.ots", 2);
  const QString book = writeBook(books.filePath("a.txt"), 3);
  launch();
  auto enterOn = [this](const QString &list, int row) {
    auto *view = find<QAbstractItemView>(list);
    view->setCurrentIndex(view->model()->index(row, 0));
    QTest::keyClick(view, Qt::Key_Return);
    settle();
  };
  enterOn("lvdir", 0);  // into 토익
  ASSERT_EQ(rows("lvfile"), 1);
  EXPECT_EQ(cell("lvdir", 0), "...");
  enterOn("lvfile", 0);
  ASSERT_EQ(rows("lvflist"), 1);
  EXPECT_EQ(cell("lvflist", 0), noteRoot(docs) + "/토익/1단원.ots");
  enterOn("lvdir", 0);  // back up
  EXPECT_EQ(rows("lvfile"), 0);

  w->logic()->openFromDialog(book);
  w->logic()->bringPanel(0);
  click("btmaintab(1)");
  enterOn("lvrecent", 0);
  ASSERT_EQ(rows("lvflist"), 3);
  EXPECT_EQ(cell("lvflist", 2), book);
}

TEST_F(frmmainTest, LeftMenuWorksFromTheKeyboard) {
  launch();
  QApplication::setActiveWindow(w);
  auto *start = find<QWidget>("labbutton(0)");
  EXPECT_TRUE(start->focusPolicy() & Qt::TabFocus);
  find<QWidget>("labbutton(3)")->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(w->logic()->menuImage(), 1);  // a click's focus highlights nothing of its own
  start->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(w->logic()->menuImage(), 2);  // the entry the keyboard reached is highlighted
  QTest::keyClick(start, Qt::Key_Down);
  QWidget *setup = find<QWidget>("labbutton(1)");
  EXPECT_TRUE(setup->hasFocus());
  QTest::keyClick(setup, Qt::Key_Return);
  EXPECT_EQ(panelInFront(), 1);
  QTest::keyClick(setup, Qt::Key_Down);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(panelInFront(), 2);
  EXPECT_EQ(find<QLabel>("lablabel")->text(), "오르반 탄드릴 단어장");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);  // round to the last entry
  EXPECT_EQ(QApplication::focusWidget(), find<QWidget>("labbutton(3)"));
}

TEST_F(frmmainTest, NoSpeechEngineIsToldInThePronunciationTooltip) {
  for (bool available : {false, true}) {
    TearDown();
    launch();
    w->setSpeechCheck([available] { return available; });
    auto *box = find<QCheckBox>("chkall(4)");
    settle();
    // The engine is asked when the tooltip is wanted, as a hovering pointer asks.
    QHelpEvent hover(QEvent::ToolTip, QPoint(2, 2), box->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(box, &hover);
    EXPECT_EQ(box->text(), "발음 들려주기");
    EXPECT_EQ(box->toolTip().contains("음성 엔진"), !available) << box->toolTip().toStdString();
  }
}

TEST_F(frmmainTest, OptionsAreSavedWhenTheWindowCloses) {
  launch();
  find<QCheckBox>("chkall(0)")->setChecked(true);
  find<QComboBox>("cboobjective(0)")->setCurrentIndex(5);
  w->close();
  settle();
  const QString ini = settingsFolder(docs) + "/qlpsetting.ini";
  EXPECT_EQ(ini::readKey(ini, "Test Common Setting", "Reverse"), "1");
  EXPECT_EQ(ini::readKey(ini, "Objective Test", "Buttons"), "7");
}

TEST_F(frmmainTest, AFailedSaveAtCloseIsShownBeforeTheProgramEnds) {
  launch();
  const QString ini = settingsFolder(docs) + "/qlpsetting.ini";
  QFile::remove(ini);
  QDir().mkpath(ini);  // a folder in the file's place: the save fails
  find<QCheckBox>("chkall(0)")->setChecked(true);
  w->close();
  settle();
  EXPECT_TRUE(w->isVisible());
  const QStringList texts = boxTexts();
  ASSERT_EQ(texts.size(), 1);
  EXPECT_TRUE(texts[0].startsWith("파일을 저장하지 못했습니다.\n" + ini + "\n")) << texts[0].toStdString();
  EXPECT_TRUE(answer());
  settle();
  EXPECT_FALSE(w->isVisible());
}

TEST_F(frmmainTest, DisabledControlsLookDisabled) {
  tandril::applyLook(*qApp);
  const QPalette pal = QApplication::palette();
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    EXPECT_NE(pal.color(QPalette::Disabled, role), pal.color(QPalette::Active, role)) << int(role);
  launch();
  // The sorting box, disabled while the word list is off, draws unlike its enabled self.
  auto *list = find<QCheckBox>("chksubject(0)");
  auto *sorted = find<QCheckBox>("chksubject(1)");
  list->setChecked(true);
  const QImage enabled = sorted->grab().toImage();
  list->setChecked(false);
  ASSERT_FALSE(sorted->isEnabled());
  EXPECT_NE(sorted->grab().toImage(), enabled);
}

TEST_F(frmmainTest, RecentDatesFitTheirColumnAtAnyFontSize) {
  const QString book = writeBook(books.filePath("a.txt"), 1);
  QDir().mkpath(settingsFolder(docs));
  ASSERT_TRUE(Settings(SettingsPaths::inDocuments(docs)).writeDetailDefaults());
  for (const char *size : {"9", "16", "28"}) {
    TearDown();
    ini::writeKey(settingsFolder(docs) + "/qlpdetail.ini", "Mainform", "ListRecentFontsize", size);
    launch();
    w->logic()->openFromDialog(book);
    w->logic()->bringPanel(0);
    click("btmaintab(1)");
    settle();
    auto *recent = find<QTreeView>("lvrecent");
    const QString when = cell("lvrecent", 0, 0);
    const int needed = recent->fontMetrics().horizontalAdvance(when) + recent->iconSize().width();
    EXPECT_GE(recent->header()->sectionSize(0), needed) << size;
  }
}

TEST_F(frmmainTest, TheNoticeEndsBeforeTheWebButtons) {
  launch();
  const QRect notice = find("labannouncement")->geometry();
  for (int i = 0; i < 4; ++i)
    EXPECT_FALSE(notice.intersects(find(QStringLiteral("wbnavi(%1)").arg(i))->geometry())) << i;
}

TEST(shellPlaceBeside, WindowsBesideTheMainWindowNeverCoverItsMenu) {
  const QRect screen(0, 0, 1280, 1024);
  const QSize about(400, 300);
  const struct {
    QRect main;
    QPoint at;
  } cases[] = {
      {QRect(0, 100, 851, 551), QPoint(859, 100)},     // room on the right
      {QRect(420, 100, 851, 551), QPoint(12, 100)},    // room on the left only
      {QRect(200, 100, 851, 551), QPoint(360, 140)},   // neither: over the panels, right of the menu
      {QRect(0, 0, 1280, 1000), QPoint(160, 40)},      // a main window as wide as the screen
  };
  for (const auto &c : cases) {
    const QPoint at = shell::placeBeside(c.main, about, screen, 152);
    EXPECT_EQ(at, c.at) << c.main.x();
    const QRect placed(at, about);
    EXPECT_TRUE(screen.contains(placed)) << c.main.x();
    const QRect menu(c.main.left(), c.main.top(), 152, c.main.height());
    if (c.main.width() - 152 >= about.width()) {
      EXPECT_FALSE(placed.intersects(menu)) << c.main.x();
    }
  }
}

TEST_F(frmmainTest, DeletedWordBookFolderGivesTheMessageAndTheDefaultFolder) {
  QDir().mkpath(settingsFolder(docs));
  ini::writeKey(settingsFolder(docs) + "/qlpsetting.ini", "Variable", "NoteRoot", books.filePath("지워진 폴더"));
  launch(QString(), false);
  ASSERT_EQ(boxes().size(), 1);
  EXPECT_TRUE(boxes()[0]->text().contains(noteRoot(docs)));
  EXPECT_EQ(boxes()[0]->windowTitle(), "안내");
  EXPECT_EQ(find<QLabel>("labnoteroot")->text(), noteRoot(docs));
  EXPECT_EQ(cell("lvfile", 0), "단어장 폴더 안내.txt");
}

TEST_F(frmmainTest, ChangeButtonPicksAnotherWordBookFolder) {
  const QString other = books.filePath("새 단어장 폴더");
  writeBook(other + "/새 단어.txt", 1);
  launch();
  click("btmaintab(2)");
  QFileDialog *picker = fileDialog();
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->fileMode(), QFileDialog::Directory);
  picker->setDirectory(books.path());
  picker->selectFile(other);
  static_cast<QDialog *>(picker)->accept();
  settle();
  EXPECT_EQ(find<QLabel>("labnoteroot")->text(), other);
  EXPECT_EQ(ini::readKey(settingsFolder(docs) + "/qlpsetting.ini", "Variable", "NoteRoot"), other);
  ASSERT_EQ(rows("lvfile"), 1);
  EXPECT_EQ(cell("lvfile", 0), "새 단어.txt");

  // Cancelling the picker changes nothing.
  click("btmaintab(2)");
  ASSERT_NE(fileDialog(), nullptr);
  static_cast<QDialog *>(fileDialog())->reject();
  settle();
  EXPECT_EQ(find<QLabel>("labnoteroot")->text(), other);
}

TEST_F(frmmainTest, AddressBoxOpensTheTypedAddress) {
  launch();
  QStringList fetched;
  w->logic()->workspace().setFetcher([&](const QString &address, FetchDone done) {
    fetched << address;
    done("apple\r\n사과", {});
  });
  click("userctl3");
  auto inputs = shown<QInputDialog>("suiteInputBox");
  ASSERT_EQ(inputs.size(), 1);
  EXPECT_EQ(inputs[0]->windowTitle(), "인터넷에서 열기");
  EXPECT_EQ(inputs[0]->labelText(), "단어장 주소를 입력하세요. (http://???.com/xx.txt)");
  inputs[0]->setTextValue("example.com/words.txt");
  inputs[0]->accept();
  settle();
  EXPECT_EQ(fetched, QStringList({"http://example.com/words.txt"}));
  ASSERT_EQ(rows("lvflist"), 1);
  EXPECT_EQ(cell("lvflist", 0, 1), "1개");
  EXPECT_EQ(cell("lvrecent", 0, 1), "http://example.com/words.txt");
}

TEST_F(frmmainTest, FrontpageTwoPutsTheWordBookPanelInFront) {
  QDir().mkpath(settingsFolder(docs));
  ini::writeKey(settingsFolder(docs) + "/qlpdetail.ini", "Mainform", "Frontpage", "2");
  ini::writeKey(settingsFolder(docs) + "/qlpdetail.ini", "Mainform", "WordListFontsize", "10");
  ini::writeKey(settingsFolder(docs) + "/qlpdetail.ini", "Mainform", "WordListFontname", "tahoma");
  ini::writeKey(settingsFolder(docs) + "/qlpdetail.ini", "Mainform", "WordListForecolor", "&H000000FF&");
  ini::writeKey(settingsFolder(docs) + "/qlpdetail.ini", "Mainform", "ListRecentFontsize", "9");
  ini::writeKey(settingsFolder(docs) + "/qlpdetail.ini", "Mainform", "ListRecentFontname", "tahoma");
  ini::writeKey(settingsFolder(docs) + "/qlpdetail.ini", "Mainform", "ListRecentForecolor", "&H00000000&");
  launch();
  EXPECT_EQ(panelInFront(), 2);
  EXPECT_EQ(find<QLabel>("lablabel")->text(), "오르반 탄드릴 단어장");
  // The word list takes its font and colour from the detail file.
  auto *lv = find<QTreeView>("lv");
  EXPECT_EQ(lv->font().pointSizeF(), 10);
  EXPECT_EQ(lv->palette().color(QPalette::Text), QColor(255, 0, 0));
}

TEST_F(frmmainTest, WithoutAnyEntryEveryStudyButtonRefuses) {
  launch();
  registerAll();
  for (const char *button : {"userbt1(0)", "userbt1(1)", "userbt1(2)", "userbt1(4)", "userbt1(5)"}) {
    click(button);
    ASSERT_EQ(boxTexts(), QStringList({"단어장 파일을 하나 이상 열어주세요!"})) << button;
    EXPECT_EQ(boxes()[0]->windowTitle(), "오류");
    EXPECT_EQ(boxes()[0]->icon(), QMessageBox::Critical);
    answer();
  }
  click("userbt3");
  EXPECT_EQ(answerAll(), QStringList({"단어장 파일을 열고 시작하세요!"}));
  EXPECT_TRUE(contexts.isEmpty());
  EXPECT_TRUE(w->isVisible());
}

TEST_F(frmmainTest, OneEntryOpensEveryStudyButTheObjectiveTestAndHidesTheMainWindow) {
  launch(writeBook(books.filePath("one.txt"), 1));
  registerAll();
  click("userbt1(1)");
  EXPECT_EQ(answerAll(), QStringList({"객관식 테스트는 항목이 최소 2개 이상이어야 합니다!"}));
  EXPECT_TRUE(contexts.isEmpty());
  EXPECT_TRUE(w->isVisible());

  const struct {
    const char *button;
    StudyKind kind;
  } cases[] = {{"userbt1(0)", StudyKind::Subjective}, {"userbt1(2)", StudyKind::Synonym},
               {"userbt1(4)", StudyKind::Question},   {"userbt1(5)", StudyKind::Cards},
               {"userbt3", StudyKind::NoteViewer}};
  for (const auto &c : cases) {
    if (QString(c.button) == "userbt3") w->logic()->bringPanel(2);
    click(c.button);
    ASSERT_EQ(contexts.size(), 1) << c.button;
    EXPECT_EQ(contexts[0].first, c.kind);
    QWidget *study = w->studyWindow(c.kind);
    ASSERT_NE(study, nullptr);
    EXPECT_TRUE(study->isVisible());
    EXPECT_FALSE(w->isVisible()) << c.button;
    EXPECT_EQ(contexts[0].second.workspace->table().count(), 1);
    // The window gives the main window back when it closes.
    contexts[0].second.showMainWindow(1);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(panelInFront(), 1);
    study->close();
    settle();
    EXPECT_EQ(w->studyWindow(c.kind), nullptr);
    contexts.clear();
  }
}

TEST_F(frmmainTest, OneWindowOfEachKindAndAClosedOneStartsAfresh) {
  launch();
  registerAll();
  click("userbt6");
  QWidget *clip = w->studyWindow(StudyKind::ClipNote);
  ASSERT_NE(clip, nullptr);
  EXPECT_TRUE(w->isVisible());  // the clip note opens beside the main window
  click("userbt6");
  EXPECT_EQ(contexts.size(), 1);
  EXPECT_EQ(w->studyWindow(StudyKind::ClipNote), clip);
  // A study window may open another through its context.
  EXPECT_EQ(contexts[0].second.open(StudyKind::ClipNote), clip);
  clip->close();
  settle();
  click("userbt6");
  EXPECT_EQ(contexts.size(), 2);
  EXPECT_NE(w->studyWindow(StudyKind::ClipNote), nullptr);

  click("userbt5");
  QWidget *about = w->studyWindow(StudyKind::About);
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->findChild<QLabel *>("labname")->text(), "오르반 탄드릴5");
  EXPECT_TRUE(about->findChild<QLabel *>("labversion")->text().contains(frmabout::kVersion));
  EXPECT_TRUE(w->isVisible());
}

TEST_F(frmmainTest, StudyWindowThatClosesWithoutGivingBackStillBringsTheMainWindowBack) {
  launch(writeBook(books.filePath("two.txt"), 2));
  registerAll();
  click("userbt1(5)");
  ASSERT_FALSE(w->isVisible());
  w->studyWindow(StudyKind::Cards)->close();
  settle();
  EXPECT_TRUE(w->isVisible());
}

TEST_F(frmmainTest, TimeLimitOfZeroStartsWithThirtyMinutes) {
  launch(writeBook(books.filePath("two.txt"), 2));
  registerAll();
  auto *limit = find<QLineEdit>("txttlimit");
  EXPECT_EQ(limit->text(), "30");
  limit->setText("0");
  QFile::remove(settingsFolder(docs) + "/qlpsetting.ini");
  click("userbt1(0)");
  ASSERT_EQ(contexts.size(), 1);
  EXPECT_EQ(limit->text(), "30");
  EXPECT_EQ(contexts[0].second.settings->values.ValueTimeLimit, 1800);
  EXPECT_EQ(ini::readKey(settingsFolder(docs) + "/qlpsetting.ini", "Test Common Setting", "ValueTimeLimit"), "1800");
}

TEST_F(frmmainTest, WithoutAStudyWindowTheLaunchAppliesAndSavesAndTheMainWindowStays) {
  launch(writeBook(books.filePath("two.txt"), 2));
  find<QCheckBox>("chkall(0)")->setChecked(true);
  QFile::remove(settingsFolder(docs) + "/qlpsetting.ini");
  click("userbt1(1)");
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(boxes().isEmpty());
  EXPECT_EQ(ini::readKey(settingsFolder(docs) + "/qlpsetting.ini", "Test Common Setting", "Reverse"), "1");
}

TEST_F(frmmainTest, OptionsPanelControlsAndTheirRules) {
  launch();
  static const char *const captions[] = {"단어-뜻 거꾸로", "타이머 사용", "단어 무작위 배열", "멀티미디어 확장",
                                         "발음 들려주기", "공백 무시"};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(find<QCheckBox>(QStringLiteral("chkall(%1)").arg(i))->text(), QString::fromUtf8(captions[i]));
  EXPECT_EQ(find<QLabel>("Label2")->text(), "주 글꼴 :");
  auto *list = find<QCheckBox>("chksubject(0)");
  auto *sorted = find<QCheckBox>("chksubject(1)");
  EXPECT_EQ(sorted->text(), "단어목록 내림차순 배열");
  EXPECT_TRUE(list->isChecked());
  EXPECT_TRUE(sorted->isEnabled());
  list->setChecked(false);
  EXPECT_FALSE(sorted->isEnabled());
  list->setChecked(true);
  EXPECT_TRUE(sorted->isEnabled());

  auto *choices = find<QComboBox>("cboobjective(0)");
  EXPECT_EQ(choices->count(), 7);
  EXPECT_EQ(choices->currentText(), "4");
  EXPECT_EQ(choices->currentIndex(), 2);

  // The font list fills when the box first gets the focus.
  auto *fonts = find<QComboBox>("cbofont");
  EXPECT_EQ(fonts->count(), 1);
  QFocusEvent focus(QEvent::FocusIn);
  QCoreApplication::sendEvent(fonts, &focus);
  EXPECT_GT(fonts->count(), 1);
  EXPECT_EQ(fonts->currentText(), "Arial");

  // The defaults button puts the first-run options back.
  find<QCheckBox>("chkall(0)")->setChecked(true);
  choices->setCurrentIndex(6);
  find<QLineEdit>("txtsize")->setText("20");
  click("cmdclear");
  EXPECT_FALSE(find<QCheckBox>("chkall(0)")->isChecked());
  EXPECT_EQ(choices->currentText(), "4");
  EXPECT_EQ(find<QLineEdit>("txtsize")->text(), "12");
  EXPECT_EQ(ini::readKey(settingsFolder(docs) + "/qlpsetting.ini", "Test Common Setting", "FontSize"), "12");
}

TEST_F(frmmainTest, DetailButtonTellsToRestartThenOpensTheDetailFile) {
  launch();
  click("cmddetailset");
  ASSERT_EQ(boxTexts(), QStringList({"설정을 수정, 저장한 뒤 오르반 탄드릴를 재시작 해 주어야 적용이 됩니다."}));
  EXPECT_TRUE(opened.isEmpty());
  answer();
  EXPECT_EQ(opened, QList<QUrl>({QUrl::fromLocalFile(settingsFolder(docs) + "/qlpdetail.ini")}));
}

TEST_F(frmmainTest, RightPressOnARowShowsItsInfoText) {
  launch();
  w->logic()->dropFiles({writeBook(books.filePath("a.txt"), 1, {"#author", "김선생", "#comment", "기초 단어"}),
                         writeBook(books.filePath("b.txt"), 1)});
  w->logic()->bringPanel(1);
  auto *flist = find<QTreeView>("lvflist");
  auto pressRow = [&](int row) {
    QTest::mousePress(flist->viewport(), Qt::RightButton, {}, flist->visualRect(flist->model()->index(row, 0)).center());
    QTest::mouseRelease(flist->viewport(), Qt::RightButton, {}, flist->visualRect(flist->model()->index(row, 0)).center());
    settle();
  };
  pressRow(1);
  EXPECT_TRUE(boxes().isEmpty());
  pressRow(0);
  ASSERT_EQ(boxes().size(), 1);
  EXPECT_EQ(boxes()[0]->windowTitle(), "단어장 정보");
  EXPECT_EQ(boxes()[0]->text(), "작성자 : 김선생\r\n설명 : 기초 단어\r\n");
}

TEST_F(frmmainTest, MissingCompanionProgramIsReported) {
  launch();
  EXPECT_EQ(find<userbt>("btstart(0)")->caption(), "노트 관리자 (작성-수정 마법사)");
  EXPECT_EQ(find<userbt>("btstart(1)")->caption(), "단어장 병합/분할 마법사");
  EXPECT_EQ(find<userbt>("btstart(2)")->caption(), "스마트컨버터");
  for (const char *button : {"btstart(0)", "btstart(1)", "btstart(2)"}) {
    click(button);
    EXPECT_EQ(answerAll(), QStringList({"추가기능이 설치되어 있지 않습니다!"})) << button;
  }
}

TEST_F(frmmainTest, MenuLabelsSwitchPanelsAndHighlightTheMenu) {
  launch();
  auto *menu = find<shell::MenuPicture>("picmenu");
  const struct {
    int entry, panel;
    const char *title;
  } cases[] = {{1, 1, "오르반 탄드릴 테스트 준비"}, {2, 2, "오르반 탄드릴 단어장"}, {3, 5, "브리샤 네트워크"},
               {0, 0, "오르반 탄드릴 시작"}};
  for (const auto &c : cases) {
    auto *label = find<QLabel>(QStringLiteral("labbutton(%1)").arg(c.entry));
    hover(label);
    EXPECT_EQ(menu->image(), c.entry + 2);
    QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
    EXPECT_EQ(panelInFront(), c.panel) << c.entry;
    EXPECT_EQ(find<QLabel>("lablabel")->text(), c.title);
    EXPECT_EQ(find("wbnavi(0)")->isVisible(), c.entry == 3);
  }
  // Over another panel the web page's buttons are not shown, and they come
  // back with the page.
  w->logic()->clickMenu(3);
  w->logic()->bringPanel(1);
  EXPECT_FALSE(find("wbnavi(0)")->isVisible());
  click("userctl4");
  EXPECT_EQ(panelInFront(), 5);
  EXPECT_TRUE(find("wbnavi(0)")->isVisible());
  hover(menu);
  EXPECT_EQ(menu->image(), 1);
  // No network page yet: the web panel explains, and the web engine is not started.
  EXPECT_EQ(w->findChild<QWidget *>("wb"), nullptr);
}

TEST_F(frmmainTest, RecentViewAndClearingItsList) {
  const QString book = writeBook(books.filePath("a.txt"), 1);
  launch();
  w->logic()->openFromDialog(book);
  w->logic()->bringPanel(0);
  click("btmaintab(1)");
  EXPECT_TRUE(find("lvrecent")->isVisible());
  EXPECT_FALSE(find("lvdir")->isVisible());
  EXPECT_FALSE(find("picnroot")->isVisible());
  EXPECT_EQ(model("lvrecent")->headerData(0, Qt::Horizontal).toString(), "날짜");
  EXPECT_EQ(rows("lvrecent"), 1);

  doubleClick("lvrecent", 0);
  EXPECT_EQ(rows("lvflist"), 2);

  click("userbt4");
  ASSERT_EQ(boxTexts(), QStringList({"기록을 모두 삭제하시겠습니까?"}));
  EXPECT_EQ(boxes()[0]->windowTitle(), "제거");
  EXPECT_TRUE(answer(QMessageBox::No));
  EXPECT_EQ(rows("lvrecent"), 1);
  click("userbt4");
  EXPECT_TRUE(answer(QMessageBox::Yes));
  EXPECT_EQ(rows("lvrecent"), 0);
  EXPECT_FALSE(QFileInfo::exists(settingsFolder(docs) + "/recent.oti"));
  click("btmaintab(0)");
  EXPECT_TRUE(find("lvdir")->isVisible());
}

TEST_F(frmmainTest, TenThousandEntriesFillTheWordList) {
  launch(writeBook(books.filePath("big.txt"), 10000));
  EXPECT_EQ(rows("lv"), 10000);
  EXPECT_EQ(cell("lv", 9999, 1), "뜻10000");
  EXPECT_EQ(find<QLabel>("lbcount")->text(), "총 10000개의 항목");
  EXPECT_EQ(model("lv")->headerData(1, Qt::Horizontal).toString(), "뜻");
}

TEST_F(frmmainTest, TitleBarMovesAndMinimisesTheWindow) {
  launch();
  const QPoint before = w->pos();
  for (const char *handle : {"labtitle", "Label2"}) {
    auto *label = find<QLabel>(handle);
    if (!label->isVisible()) w->logic()->clickMenu(1);
    const QPointF grab(10, 10);
    auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
      QMouseEvent e(type, at, label->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
      QCoreApplication::sendEvent(label, &e);
    };
    const QPoint start = w->pos();
    send(QEvent::MouseButtonPress, grab, Qt::LeftButton);
    send(QEvent::MouseMove, grab + QPointF(50, 30), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, grab + QPointF(50, 30), Qt::NoButton);
    EXPECT_EQ(w->pos(), start + QPoint(50, 30)) << handle;
  }
  EXPECT_EQ(w->pos(), before + QPoint(100, 60));
  auto *minimize = find<QLabel>("labminimize");
  QTest::mouseClick(minimize, Qt::LeftButton, {}, minimize->rect().center());
  EXPECT_TRUE(w->isMinimized());
}

// A clip from a study window brings the clip window up beside it without
// taking the keyboard from it; the main window's own button gives the clip
// window the keyboard.
TEST_F(frmmainTest, AWindowThatShowsWithoutActivatingLeavesTheKeyboardWhereItIs) {
  launch();
  registerAll();
  QWidget *study = w->openStudy(StudyKind::Cards);
  ASSERT_NE(study, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(study));
  // The offscreen platform activates every window it shows, whatever the
  // attribute says; this factory shows its window itself and hands the
  // keyboard back, so that only what the main window asks for can move it.
  w->setStudyFactory(StudyKind::ClipNote, [study](const StudyContext &) {
    auto *clip = new QWidget;
    clip->setAttribute(Qt::WA_ShowWithoutActivating);
    clip->show();
    study->activateWindow();
    return clip;
  });
  const StudyContext &context = contexts[0].second;
  for (const char *time : {"opened", "brought forward"}) {
    QWidget *clip = context.open(StudyKind::ClipNote);
    ASSERT_NE(clip, nullptr) << time;
    QTest::qWait(50);  // activation is reported through the event queue
    EXPECT_TRUE(clip->isVisible()) << time;
    EXPECT_EQ(QApplication::activeWindow(), study) << time;
  }

  context.showMainWindow(-1);
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  click("userbt6");
  EXPECT_TRUE(QTest::qWaitForWindowActive(w->studyWindow(StudyKind::ClipNote)));
}

TEST_F(frmmainTest, MultimediaMarkerTicksItsOptionAfterTheOpen) {
  launch(writeBook(books.filePath("media.ots"), 2, {"!multimedia"}));
  EXPECT_TRUE(find<QCheckBox>("chkall(3)")->isChecked());
  EXPECT_EQ(ini::readKey(settingsFolder(docs) + "/qlpsetting.ini", "Test Common Setting", "UseMultimedia"), "1");
}

TEST_F(frmmainTest, ClosingTheMainWindowClosesEveryOtherWindow) {
  launch();
  registerAll();
  click("userbt6");
  click("userbt5");
  QPointer<QWidget> clip = w->studyWindow(StudyKind::ClipNote);
  QPointer<QWidget> about = w->studyWindow(StudyKind::About);
  ASSERT_TRUE(clip && about);
  auto *exit = find<QLabel>("labexit");
  QTest::mouseClick(exit, Qt::LeftButton, {}, exit->rect().center());
  settle();
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(clip.isNull());
  EXPECT_TRUE(about.isNull());
}

TEST_F(frmmainTest, TheReviewBoxNarrowsTheStudiesAndTheWordBookPanelOpensTheStatistics) {
  launch(writeBook(books.filePath("three.txt"), 3));
  history::LearningHistory::Setup setup;
  setup.path = books.filePath("history.sqlite");
  setup.clock = [] { return QDateTime(QDate(2024, 3, 4), QTime(12, 0)); };
  setup.options.newPerDay = 2;
  history::LearningHistory history(setup);
  w->setHistory(&history);
  registerAll();

  auto *box = find<QCheckBox>("chkreview");
  auto *flist = find<QTreeView>("lvflist");
  EXPECT_TRUE(box->isEnabled());
  EXPECT_FALSE(box->isChecked());
  EXPECT_TRUE(flist->isColumnHidden(2));  // the list as it always was
  click("userbt1(0)");
  ASSERT_EQ(contexts.size(), 1);
  EXPECT_EQ(contexts[0].second.table, nullptr);
  EXPECT_EQ(contexts[0].second.recorder, &history);
  w->studyWindow(StudyKind::Subjective)->close();
  settle();
  contexts.clear();

  box->click();
  EXPECT_FALSE(flist->isColumnHidden(2));
  EXPECT_EQ(cell("lvflist", 0, 2), QStringLiteral("0개"));  // nothing due yet, all new
  click("userbt1(5)");
  ASSERT_EQ(contexts.size(), 1);
  const WordTable *due = studyTable(contexts[0].second);
  ASSERT_NE(due, nullptr);
  EXPECT_EQ(due->count(), 2);  // the day's new entries
  EXPECT_EQ(due->entries[1].first, QStringLiteral("word2"));
  w->studyWindow(StudyKind::Cards)->close();
  settle();
  contexts.clear();

  // A history that cannot write tells the learner under "주의".
  Q_EMIT history.trouble(QStringLiteral("학습 기록을 저장할 수 없습니다."));
  ASSERT_EQ(boxes().size(), 1);
  EXPECT_EQ(boxes()[0]->windowTitle(), QStringLiteral("주의"));
  EXPECT_EQ(answerAll(), QStringList({QStringLiteral("학습 기록을 저장할 수 없습니다.")}));

  QSignalSpy statistics(w, &frmmain::statisticsWanted);
  w->logic()->bringPanel(2);
  click("cmdstats");
  EXPECT_EQ(statistics.size(), 1);
  w->setHistory(nullptr);
  EXPECT_FALSE(find<QWidget>("cmdstats")->isEnabled());
  EXPECT_FALSE(box->isEnabled());
}

}  // namespace
