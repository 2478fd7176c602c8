#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "autotests/support/studyfixture.h"
#include "autotests/support/testsupport.h"
#include "common/print/printpreview.h"
#include "common/textfile.h"
#include "tandril/views/clip/frmclip.h"
#include "tandril/views/note/notewindow.h"
#include "tandril/web/webview.h"

namespace {

struct NoteWindowTest : ::testing::Test, StudyFixture {
  static void SetUpTestSuite() {
    // The web engine refuses to start as root with its sandbox on, as on CI machines.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  }
  frmnote *open() {
    auto *w = static_cast<frmnote *>(makeNoteViewer(context()));
    w->show();
    return w;
  }
  template <typename T = QWidget>
  static T *child(QWidget *w, const QString &name) {
    T *c = w->findChild<T *>(name);
    EXPECT_NE(c, nullptr) << name.toStdString();
    return c;
  }
  static QLabel *word(QWidget *w, int k) { return child<QLabel>(w, QStringLiteral("xword%1").arg(k)); }
  static QLabel *meaning(QWidget *w, int k) { return child<QLabel>(w, QStringLiteral("xmeaning%1").arg(k)); }
  static QString number(QWidget *w, int k) { return child<QLabel>(w, QStringLiteral("xnum%1").arg(k))->text(); }
  static void click(QWidget *w, const char *name) {
    QTest::mouseClick(child<QPushButton>(w, QString::fromLatin1(name)), Qt::LeftButton);
  }
  static QColor colour(QLabel *label) { return label->palette().color(QPalette::WindowText); }
  static void wheel(QWidget *target, int delta) {
    const QPointF at(5, 5);
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
  }
  // The message box on screen, if any (closed ones wait for their deletion).
  static QMessageBox *takeMessage(QWidget *w) {
    for (QMessageBox *box : w->findChildren<QMessageBox *>())
      if (box->isVisible()) return box;
    return nullptr;
  }
};

TEST_F(NoteWindowTest, AShortBookFreshlyOpenedIsOnePageAllRed) {
  openNumbered(5);
  frmnote *w = open();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("오르반 탄드릴 단어장"));
  auto *vscroll = child<QScrollBar>(w, QStringLiteral("vscroll"));
  EXPECT_EQ(vscroll->maximum(), 0);
  EXPECT_EQ(word(w, 0)->text(), QStringLiteral("w1"));
  EXPECT_EQ(meaning(w, 4)->text(), QStringLiteral("뜻 5"));
  for (int k = 5; k < 8; ++k) {
    EXPECT_TRUE(word(w, k)->text().isEmpty());
    EXPECT_TRUE(meaning(w, k)->text().isEmpty());
  }
  for (int k = 0; k < 5; ++k) EXPECT_EQ(colour(word(w, k)), QColor(255, 0, 0));
  EXPECT_EQ(workspace.table().marks[3], MarkWrong);

  click(w, "cmdright");
  EXPECT_TRUE(word(w, 0)->text().isEmpty());
  click(w, "command3");
  EXPECT_EQ(word(w, 0)->text(), QStringLiteral("w1"));

  w->close();
  EXPECT_EQ(mainWindowShown, (QList<int>{2}));
}

TEST_F(NoteWindowTest, PagesScrollBarAndWheel) {
  openNumbered(20);
  frmnote *w = open();
  auto *vscroll = child<QScrollBar>(w, QStringLiteral("vscroll"));
  EXPECT_EQ(vscroll->maximum(), 12);
  vscroll->setValue(12);
  EXPECT_EQ(number(w, 0), QStringLiteral("13"));
  EXPECT_EQ(word(w, 7)->text(), QStringLiteral("w20"));
  click(w, "cmdforward");
  EXPECT_EQ(vscroll->value(), 12);
  click(w, "cmdbackward");
  EXPECT_EQ(vscroll->value(), 4);
  EXPECT_EQ(number(w, 0), QStringLiteral("5"));
  click(w, "cmdbackward");
  EXPECT_EQ(vscroll->value(), 0);

  // One row per notch, over a row or over the scroll bar alike; nothing past the top.
  wheel(word(w, 2), -120);
  EXPECT_EQ(vscroll->value(), 1);
  wheel(vscroll, -120);
  EXPECT_EQ(vscroll->value(), 2);
  wheel(w, 120);
  wheel(w, 120);
  wheel(w, 120);
  EXPECT_EQ(vscroll->value(), 0);
  EXPECT_EQ(word(w, 0)->text(), QStringLiteral("w1"));
  w->close();
}

// Up/Down one row, PageUp/PageDown a page, Home/End the ends, wherever the
// focus is in the list view; off while the dictionary page has the keys.
TEST_F(NoteWindowTest, TheKeyboardScrollsTheList) {
  openNumbered(20);
  frmnote *w = open();
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  auto *vscroll = child<QScrollBar>(w, QStringLiteral("vscroll"));
  child<QPushButton>(w, QStringLiteral("cmdrev"))->setFocus();
  const struct {
    Qt::Key key;
    int offset;
  } steps[] = {{Qt::Key_Down, 1},   {Qt::Key_Down, 2},  {Qt::Key_Up, 1},     {Qt::Key_Up, 0},  {Qt::Key_Up, 0},
               {Qt::Key_PageDown, 8}, {Qt::Key_PageDown, 12}, {Qt::Key_Down, 12}, {Qt::Key_PageUp, 4},
               {Qt::Key_Home, 0},   {Qt::Key_End, 12}};
  for (const auto &step : steps) {
    QTest::keyClick(w->focusWidget(), step.key);
    EXPECT_EQ(vscroll->value(), step.offset) << step.key;
  }
  EXPECT_EQ(number(w, 0), QStringLiteral("13"));
  auto *find = child<QLineEdit>(w, QStringLiteral("Text1"));
  find->setFocus();
  find->setText(QStringLiteral("w1"));
  QTest::keyClick(find, Qt::Key_Home);
  EXPECT_EQ(vscroll->value(), 12) << "Home stays in the find field";
  EXPECT_EQ(find->cursorPosition(), 0);

  // Enter on a focused button presses it.
  child<QPushButton>(w, QStringLiteral("cmdbackward"))->setFocus();
  QTest::keyClick(w->focusWidget(), Qt::Key_Return);
  EXPECT_EQ(vscroll->value(), 4);
  w->close();
}

TEST_F(NoteWindowTest, FindShowsTheRowLastOnThePage) {
  openNumbered(40);
  frmnote *w = open();
  auto *text1 = child<QLineEdit>(w, QStringLiteral("Text1"));
  text1->setText(QStringLiteral("w30"));
  QTest::keyClick(text1, Qt::Key_Return);
  EXPECT_EQ(number(w, 0), QStringLiteral("23"));
  EXPECT_EQ(word(w, 7)->text(), QStringLiteral("w30"));
  EXPECT_TRUE(text1->text().isEmpty());

  text1->setText(QStringLiteral("W5"));  // letter case differs: no match, the page stays
  click(w, "cmdfind");
  EXPECT_EQ(number(w, 0), QStringLiteral("23"));
  EXPECT_TRUE(text1->text().isEmpty());
  w->close();
}

TEST_F(NoteWindowTest, ListOperationsAfterATest) {
  openBook({"b", "뜻b", "c", "뜻c", "a", "뜻a", "d", "뜻d"});
  workspace.table().marks[2] = MarkRight;  // "c" answered right, "d" wrong, the rest untested
  workspace.table().marks[4] = MarkWrong;
  frmnote *w = open();
  EXPECT_EQ(colour(word(w, 1)), QColor(0, 0, 255));
  EXPECT_EQ(colour(word(w, 0)), QColor(255, 0, 0));

  click(w, "cmdwrong");
  EXPECT_EQ((QStringList{word(w, 0)->text(), word(w, 1)->text(), word(w, 2)->text(), word(w, 3)->text()}),
            (QStringList{"b", "a", "d", ""}));
  click(w, "Command2");
  EXPECT_EQ((QStringList{word(w, 0)->text(), word(w, 1)->text(), word(w, 2)->text()}), (QStringList{"a", "b", "d"}));
  click(w, "command3");
  click(w, "Command1");
  EXPECT_EQ((QStringList{word(w, 0)->text(), word(w, 1)->text(), word(w, 2)->text(), word(w, 3)->text()}),
            (QStringList{"d", "c", "b", "a"}));
  EXPECT_EQ(colour(word(w, 1)), QColor(0, 0, 255));  // the mark went with its row
  EXPECT_EQ(meaning(w, 1)->text(), QStringLiteral("뜻c"));

  click(w, "cmdrev");
  EXPECT_EQ(word(w, 0)->text(), QStringLiteral("뜻d"));
  EXPECT_EQ(meaning(w, 0)->text(), QStringLiteral("d"));
  click(w, "cmdrev");
  EXPECT_EQ(word(w, 0)->text(), QStringLiteral("d"));
  w->close();
}

TEST_F(NoteWindowTest, FontsAndColoursFromTheDetailValues) {
  openNumbered(3);
  settings.detail.WordFontname = QStringLiteral("DejaVu Serif");
  settings.detail.WordFontsize = QStringLiteral("17");
  settings.detail.MeaningFontsize = QStringLiteral("11");
  settings.detail.MeaningForecolor = QStringLiteral("&H00102030&");
  settings.values.Reverse = true;
  frmnote *w = open();
  EXPECT_EQ(word(w, 0)->font().family(), QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(word(w, 0)->font().pointSize(), 17);
  EXPECT_EQ(meaning(w, 7)->font().pointSize(), 11);
  EXPECT_EQ(colour(meaning(w, 0)), QColor(0x30, 0x20, 0x10));
  EXPECT_EQ(word(w, 0)->text(), QStringLiteral("뜻 1"));  // Reverse: the meaning first
  // Eight rows fit, each with room for its two lines.
  for (int k = 0; k < 8; ++k) {
    QWidget *box = child(w, QStringLiteral("xbox%1").arg(k));
    EXPECT_LE(box->geometry().bottom(), child(w, QStringLiteral("picbox"))->height()) << k;
    EXPECT_GE(word(w, k)->height(), word(w, k)->fontMetrics().height()) << k;
    EXPECT_LE(meaning(w, k)->geometry().bottom(), box->height()) << k;
  }
  w->close();
}

TEST_F(NoteWindowTest, DictionaryViewIsMadeAtTheFirstLookup) {
  openNumbered(3);
  settings.values.Dictionary = QStringLiteral("http://127.0.0.1:9/search?query=");
  frmnote *w = open();
  EXPECT_EQ(w->webView(), nullptr);
  w->selectRow(1);
  auto *menu = child<QMenu>(w, QStringLiteral("mnupopup"));
  EXPECT_TRUE(menu->isVisible());
  menu->close();
  child<QAction>(w, QStringLiteral("mnudic"))->trigger();
  ASSERT_NE(w->webView(), nullptr);
  EXPECT_EQ(w->dictionaryAddress(), QStringLiteral("http://127.0.0.1:9/search?query=w2"));
  EXPECT_EQ(w->webView()->url(), QUrl(QStringLiteral("http://127.0.0.1:9/search?query=w2")));
  EXPECT_TRUE(w->webView()->isVisible());
  EXPECT_TRUE(child(w, QStringLiteral("picweb"))->isVisible());
  EXPECT_FALSE(child(w, QStringLiteral("picnormal"))->isVisible());
  EXPECT_FALSE(child(w, QStringLiteral("vscroll"))->isVisible());
  EXPECT_EQ(w->webView()->geometry(), child(w, QStringLiteral("picbox"))->rect().intersected(w->webView()->geometry()));

  // The page buttons still move the hidden list; going back shows it as it is.
  click(w, "cmdtonote");
  EXPECT_FALSE(w->webView()->isVisible());
  EXPECT_TRUE(child(w, QStringLiteral("picnormal"))->isVisible());
  EXPECT_EQ(word(w, 0)->text(), QStringLiteral("w1"));

  // A blank row looks up the bare query address.
  web::WebView *view = w->webView();
  w->selectRow(6);
  child<QMenu>(w, QStringLiteral("mnupopup"))->close();
  child<QAction>(w, QStringLiteral("mnudic"))->trigger();
  EXPECT_EQ(w->dictionaryAddress(), QStringLiteral("http://127.0.0.1:9/search?query="));
  EXPECT_EQ(w->webView(), view);  // the same view again
  EXPECT_EQ(view->url(), QUrl(QStringLiteral("http://127.0.0.1:9/search?query=")));
  w->close();
}

TEST_F(NoteWindowTest, ClipAddsTheShownTextsToTheClipNote) {
  openNumbered(3);
  testsupport::writeBytes(paths.noteFile, QByteArray());
  QPointer<QWidget> clipWindow;
  openWindow = [&](StudyKind kind) -> QWidget * {
    if (kind != StudyKind::ClipNote) return nullptr;
    if (!clipWindow) clipWindow = makeClipNote(context());
    clipWindow->show();
    return clipWindow;
  };
  frmnote *w = open();
  w->selectRow(2);
  child<QMenu>(w, QStringLiteral("mnupopup"))->close();
  child<QAction>(w, QStringLiteral("mnuclip"))->trigger();
  click(w, "cmdrev");
  w->selectRow(0);
  child<QMenu>(w, QStringLiteral("mnupopup"))->close();
  child<QAction>(w, QStringLiteral("mnuclip"))->trigger();

  ASSERT_TRUE(clipWindow);
  const QList<ClipRow> rows = static_cast<frmclip *>(clipWindow.data())->note().rows();
  EXPECT_EQ(rows, (QList<ClipRow>{{"w3", "뜻 3"}, {"뜻 1", "w1"}}));
  EXPECT_EQ(textfile::readLines(paths.noteFile).lines, (QStringList{"w3", "뜻 3", "뜻 1", "w1"}));
  EXPECT_EQ(opened, (QList<StudyKind>{StudyKind::ClipNote, StudyKind::ClipNote}));
  w->close();
  clipWindow->close();
}

TEST_F(NoteWindowTest, ChangeDictionarySavesTheAddressAtOnce) {
  openNumbered(2);
  frmnote *w = open();
  auto answer = [&](const QString &text, bool accept) {
    click(w, "cmddicurl");
    auto *input = w->findChild<QInputDialog *>(QStringLiteral("suiteInputBox"));
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->windowTitle(), QStringLiteral("사전 변경"));
    EXPECT_EQ(input->labelText(), QStringLiteral("새로운 사전의 쿼리 주소를 입력해 주세요."));
    EXPECT_EQ(input->textValue(), settings.values.Dictionary);
    input->setObjectName(QString());
    input->setTextValue(text);
    accept ? input->accept() : input->reject();
  };

  answer(QStringLiteral("https://dict.example/?q="), true);
  QMessageBox *box = takeMessage(w);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text(), QStringLiteral("변경되었습니다."));
  EXPECT_EQ(box->windowTitle(), QStringLiteral("완료"));
  box->close();
  EXPECT_EQ(settings.values.Dictionary, QStringLiteral("https://dict.example/?q="));
  EXPECT_EQ(textfile::readLines(paths.dicurlFile).lines.value(0), QStringLiteral("https://dict.example/?q="));

  answer(QString(), true);  // empty: nothing changes, nothing is said
  answer(QStringLiteral("http://other/?q="), false);
  EXPECT_EQ(takeMessage(w), nullptr);
  EXPECT_EQ(settings.values.Dictionary, QStringLiteral("https://dict.example/?q="));

  // A settings folder that cannot take the file: the error, not the success.
  QFile::remove(paths.dicurlFile);
  QDir().mkpath(paths.dicurlFile);
  answer(QStringLiteral("http://third/?q="), true);
  box = takeMessage(w);
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->text().startsWith(QStringLiteral("오류가 발생하였습니다.\n\n")));
  EXPECT_TRUE(box->text().contains(paths.dicurlFile));
  EXPECT_EQ(box->windowTitle(), QStringLiteral("오류"));
  box->close();
  w->close();
}

// On a full or read-only disk the old files stay, so the address read back
// would still be the one entered when the learner keeps it: the save's own
// outcome decides, and the box names the file that failed and why.
TEST(NoteWindowOnADisk, AKeptAddressThatCannotBeSavedIsAnError) {
  testsupport::SmallDisk disk;
  if (!disk.mounted()) GTEST_SKIP() << disk.skipReason().toStdString();
  const SettingsPaths paths = SettingsPaths::inDocuments(disk.path());
  QDir().mkpath(paths.folder);
  Settings settings(paths);
  settings.LoadSetting();
  settings.SetFirstSetting();
  settings.loadOrCreateDetail();
  Workspace workspace(&settings);
  StudyContext context;
  context.workspace = &workspace;
  context.settings = &settings;
  QStringList told;  // what the main window would show later, once per file
  QObject::connect(&settings.writeFailures(), &WriteFailures::failed, [&](const QString &m) { told << m; });

  for (const char *fault : {"full", "read-only"}) {
    const bool full = QByteArray(fault) == "full";
    if (full) disk.fill();
    else ASSERT_TRUE(disk.makeReadOnly());
    QPointer<QWidget> w = makeNoteViewer(context);
    w->show();
    QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("cmddicurl")), Qt::LeftButton);
    auto *input = w->findChild<QInputDialog *>(QStringLiteral("suiteInputBox"));
    ASSERT_NE(input, nullptr) << fault;
    input->setObjectName(QString());
    input->accept();  // the address as it stands
    QMessageBox *box = nullptr;
    for (QMessageBox *b : w->findChildren<QMessageBox *>())
      if (b->isVisible()) box = b;
    ASSERT_NE(box, nullptr) << fault;
    EXPECT_EQ(box->windowTitle(), QStringLiteral("오류")) << fault;
    EXPECT_EQ(box->icon(), QMessageBox::Critical) << fault;
    const QString reason = full ? QStringLiteral("(저장 공간이 부족합니다)") : QStringLiteral("(읽기 전용 위치입니다)");
    EXPECT_EQ(box->text(), QStringLiteral("오류가 발생하였습니다.\n\n파일을 저장하지 못했습니다.\n") +
                               paths.settingsFile + u'\n' + reason)
        << fault;
    box->close();
    delete w;
    if (full) disk.unfill();
  }
  EXPECT_FALSE(told.isEmpty());
}

}  // namespace

namespace {

// "인쇄" offers the two sheets of the list as shown; the preview saves a PDF
// through the suite's save dialog. An empty list prints nothing.
TEST_F(NoteWindowTest, PrintOffersTheShownListAndSavesItsPdf) {
  openBook({"apple", "사과", "pear", "배"});
  frmnote *w = open();
  click(w, "cmdprint");
  auto *menu = child<QMenu>(w, QStringLiteral("mnuprint"));
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->isVisible());
  menu->close();

  click(w, "cmdrev");
  const print::SheetSource source = w->sheetSource();
  EXPECT_EQ(source.bookName, QStringLiteral("book"));
  ASSERT_EQ(source.entries.size(), 2);
  EXPECT_EQ(source.entries[0].word, QStringLiteral("사과"));
  EXPECT_EQ(source.entries[0].meaning, QStringLiteral("apple"));

  child<QAction>(w, QStringLiteral("mnuprinttest"))->trigger();
  auto *preview = w->findChild<print::PrintPreview *>(QStringLiteral("printPreview"));
  ASSERT_NE(preview, nullptr);
  EXPECT_TRUE(preview->isVisible());
  EXPECT_TRUE(preview->proposedPdfPath().endsWith(QStringLiteral("book 시험지.pdf")));
  child<QAction>(preview, QStringLiteral("actpdf"))->trigger();
  auto *dialog = preview->findChild<QFileDialog *>(QStringLiteral("suiteFileDialog"));
  ASSERT_NE(dialog, nullptr);
  const QString path = dir.filePath(QStringLiteral("시험지.pdf"));
  dialog->selectFile(path);
  static_cast<QDialog *>(dialog)->accept();
  EXPECT_TRUE(testsupport::readBytes(path).startsWith("%PDF"));
  EXPECT_TRUE(preview->statusText().contains(path));
  preview->close();

  click(w, "cmdright");  // nothing answered right yet: an empty list
  child<QAction>(w, QStringLiteral("mnuprintlist"))->trigger();
  QMessageBox *box = takeMessage(w);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text(), QStringLiteral("인쇄할 단어가 없습니다."));
  EXPECT_EQ(box->windowTitle(), QStringLiteral("안내"));
  box->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(w->findChild<print::PrintPreview *>(QStringLiteral("printPreview")), nullptr);
  w->close();
}

}  // namespace
