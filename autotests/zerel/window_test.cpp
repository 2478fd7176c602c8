#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QTreeView>
#include <QtTest/QTest>

#include <optional>

#include "autotests/support/testsupport.h"
#include "autotests/zerel/windowsupport.h"
#include "common/textfile.h"

using testsupport::readBytes;
using testsupport::writeBytes;
using zerel::WizardKind;

namespace {

template <class T>
T *child(QWidget *w, const char *name) {
  T *found = w->findChild<T *>(QString::fromLatin1(name));
  EXPECT_NE(found, nullptr) << name;
  return found;
}

void addRow(frmzerel *wizard, const QString &word, const QString &meaning) {
  auto *text1 = child<QLineEdit>(wizard, "Text1");
  auto *text2 = child<QLineEdit>(wizard, "Text2");
  text1->setText(word);
  QTest::keyClick(text1, Qt::Key_Return);
  text2->setText(meaning);
  QTest::keyClick(text2, Qt::Key_Return);
}

// A real double click: the view only takes one on the row it saw pressed.
void doubleClick(QTreeView *view, int row) {
  const QPoint at = view->visualRect(view->model()->index(row, 0)).center();
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
}

void selectRow(frmzerel *wizard, int number) {
  auto *lv = child<QTableView>(wizard, "lv");
  lv->selectRow(number - 1);
}

class zerelWizardWindow : public ::testing::Test, public ManagerFixture {};

TEST_F(zerelWizardWindow, TheButtonsOpenNumberedWizardsOfEachKind) {
  child<QPushButton>(window.get(), "Command2")->click();
  child<QPushButton>(window.get(), "Command5")->click();
  EXPECT_TRUE(takeMessage().startsWith(QStringLiteral("단어장에 멀티미디어 삽입은")));
  child<QPushButton>(window.get(), "Command6")->click();
  EXPECT_EQ(takeMessage(), QStringLiteral("동의어 칸에 해당하는 단어 뜻의 동의어를 슬래시(/)로 구분하여 적어주세요.\r\n"
                                          "예: 동의어1/동의어2/동의어3"));
  child<QPushButton>(window.get(), "Command7")->click();
  EXPECT_TRUE(takeMessage().startsWith(QStringLiteral("객관식 보기 칸에")));
  EXPECT_EQ(subWindowTitles(), (QStringList{QStringLiteral("단어장 관리자 시작"), QStringLiteral("단어장 1"),
                                            QStringLiteral("멀티미디어 단어장 2"), QStringLiteral("동의어 단어장 3"),
                                            QStringLiteral("지정객관식 단어장 4")}));

  auto *synonym = qobject_cast<frmzerel *>(window->mdi()->subWindowList()[3]->widget());
  ASSERT_NE(synonym, nullptr);
  auto *lv = child<QTableView>(synonym, "lv");
  EXPECT_EQ(lv->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("단어 뜻"));
  EXPECT_EQ(child<QLabel>(synonym, "Label3")->text(), QStringLiteral("동의어 :"));
  EXPECT_TRUE(lv->isColumnHidden(2));
  EXPECT_FALSE(child<QCheckBox>(synonym, "Check1")->isEnabled());
  EXPECT_EQ(child<QLineEdit>(synonym, "Text5")->text(), zerel::WizardLogic::today());

  auto *multimedia = qobject_cast<frmzerel *>(window->mdi()->subWindowList()[2]->widget());
  EXPECT_FALSE(child<QTableView>(multimedia, "lv")->isColumnHidden(2));
  EXPECT_TRUE(child<QCheckBox>(multimedia, "Check1")->isChecked());
  EXPECT_FALSE(child<QPushButton>(multimedia, "Command7")->isHidden());
  EXPECT_TRUE(child<QPushButton>(multimedia, "Command4")->isHidden());
  EXPECT_TRUE(child<QPushButton>(multimedia, "Command1")->isHidden());
}

TEST_F(zerelWizardWindow, EnterMovesBetweenTheFieldsAndAnEmptyMeaningSelectsTheWord) {
  frmzerel *wizard = window->openWizard(WizardKind::Normal);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  auto *text1 = child<QLineEdit>(wizard, "Text1");
  auto *text2 = child<QLineEdit>(wizard, "Text2");
  text1->setFocus();
  QTest::keyClick(text1, Qt::Key_Return);  // empty word: nothing
  EXPECT_TRUE(text1->hasFocus());
  text1->setText("apple");
  QTest::keyClick(text1, Qt::Key_Return);
  EXPECT_TRUE(text2->hasFocus());
  QTest::keyClick(text2, Qt::Key_Return);  // empty meaning
  EXPECT_TRUE(text1->hasFocus());
  EXPECT_EQ(text1->selectedText(), "apple");
  EXPECT_EQ(wizard->logic()->rows()->count(), 0);
  QTest::keyClick(text1, Qt::Key_Return);
  text2->insert(QStringLiteral("사과"));
  QTest::keyClick(text2, Qt::Key_Return);
  EXPECT_EQ(wizard->logic()->rows()->rows(), (QList<zerel::BookRow>{{"apple", QStringLiteral("사과"), {}}}));
  EXPECT_TRUE(text1->hasFocus());
  EXPECT_TRUE(text1->text().isEmpty() && text2->text().isEmpty());
}

TEST_F(zerelWizardWindow, RemovingWithoutASelectionOnlySetsTheStatus) {
  frmzerel *wizard = window->openWizard(WizardKind::Normal);
  addRow(wizard, "a", "1");
  addRow(wizard, "b", "2");
  child<QTableView>(wizard, "lv")->clearSelection();
  child<QPushButton>(wizard, "Command6")->click();
  EXPECT_EQ(wizard->logic()->rows()->count(), 2);
  EXPECT_EQ(status(), QStringLiteral("선택된 행이 제거되었습니다."));
  selectRow(wizard, 1);
  child<QPushButton>(wizard, "Command6")->click();
  EXPECT_EQ(wizard->logic()->rows()->rows(), (QList<zerel::BookRow>{{"b", "2", {}}}));

  child<QPushButton>(wizard, "Command5")->click();
  EXPECT_EQ(status(), QStringLiteral("단어장의 모든 내용을 제거합니다."));
  answer(true);
  EXPECT_EQ(wizard->logic()->rows()->count(), 0);
  EXPECT_EQ(status(), QStringLiteral("모든 내용이 제거되었습니다."));
}

TEST_F(zerelWizardWindow, EditingARowLocksRemovalUntilConfirmed) {
  frmzerel *wizard = window->openWizard(WizardKind::Normal);
  addRow(wizard, "a", "1");
  selectRow(wizard, 1);
  auto *command3 = child<QPushButton>(wizard, "Command3");
  command3->click();
  EXPECT_EQ(command3->text(), QStringLiteral("수정 확인"));
  EXPECT_EQ(child<QLineEdit>(wizard, "Text1")->text(), "a");
  EXPECT_FALSE(child<QPushButton>(wizard, "Command6")->isEnabled());
  child<QLineEdit>(wizard, "Text2")->setText("one");
  command3->click();
  EXPECT_EQ(wizard->logic()->rows()->row(1).meaning, "one");
  EXPECT_TRUE(child<QPushButton>(wizard, "Command6")->isEnabled());
  EXPECT_EQ(status(), QStringLiteral("수정되었습니다."));
}

TEST_F(zerelWizardWindow, ASaveWithMediaCopiesEveryFileWhileTheWindowStaysResponsive) {
  frmzerel *wizard = window->openWizard(WizardKind::Multimedia);
  takeMessage();
  QByteArray media(1 << 20, 'm');
  const QStringList words = {"apple", "pear", QStringLiteral("사과")};
  for (int i = 0; i < words.size(); ++i) {
    media[0] = char('0' + i);
    writeBytes(home.path() + QStringLiteral("/pic/%1.dot.jpg").arg(i), media);
    addRow(wizard, words[i], "m");
    selectRow(wizard, i + 1);
    child<QPushButton>(wizard, "Command7")->click();
    chooseFile(home.path() + QStringLiteral("/pic/%1.dot.jpg").arg(i));
    EXPECT_EQ(wizard->logic()->rows()->row(i + 1).media, home.path() + QStringLiteral("/pic/%1.dot.jpg").arg(i));
  }
  // Small steps make the copy take many ticks.
  wizard->logic()->setTickBudget(0);
  wizard->logic()->setChunkBytes(32 * 1024);

  auto *pbar = child<QProgressBar>(wizard, "pbar");
  const QString book = root() + QStringLiteral("/과일.ots");
  child<QPushButton>(wizard, "Command2")->click();
  chooseFile(book);
  EXPECT_TRUE(pbar->isVisible());
  EXPECT_TRUE(QFile::exists(book));  // written before the first tick

  int frames = 0, shownTicks = 0;
  QTimer frame;
  QObject::connect(&frame, &QTimer::timeout, [&] {
    ++frames;
    if (pbar->isVisible() && pbar->value() > 1) ++shownTicks;
  });
  frame.start(0);
  ASSERT_TRUE(waitFor([&] { return !wizard->logic()->saving(); }, 20000));
  frame.stop();
  EXPECT_GT(shownTicks, 10);
  EXPECT_GT(frames, 20);

  EXPECT_EQ(takeMessage(), QStringLiteral("완료되었습니다!"));
  for (int i = 0; i < words.size(); ++i) {
    media[0] = char('0' + i);
    EXPECT_EQ(readBytes(root() + "/" + words[i] + ".jpg"), media) << i;
  }
  EXPECT_FALSE(pbar->isVisible());
  EXPECT_EQ(pbar->value(), 0);
  EXPECT_EQ(wizard->windowTitle(), book);
  EXPECT_EQ(child<QLabel>(wizard, "labtitle")->text(), QStringLiteral("과일.ots"));
  EXPECT_FALSE(child<QPushButton>(wizard, "Command1")->isHidden());
  EXPECT_EQ(status(), QStringLiteral("단어장이 정상적으로 저장되었습니다."));
  EXPECT_EQ(textfile::readLines(book).lines.first(), "!multimedia");

  // Saved again in create mode: the dialog comes back and our question guards the file.
  child<QPushButton>(wizard, "Command2")->click();
  chooseFile(book);
  answer(false);
  EXPECT_FALSE(pbar->isVisible());
}

TEST_F(zerelWizardWindow, ADoubleClickedFileOpensForEditingAndSavesInPlace) {
  writeBytes(root() + "/a.txt", testsupport::cp949(QStringLiteral("#author\r\n김\r\napple\r\n사과\r\n")));
  window->logic()->refreshLists();
  auto *lvfile = child<QTreeView>(window.get(), "lvfile");
  ASSERT_EQ(lvfile->model()->rowCount(), 1);
  EXPECT_EQ(lvfile->model()->index(0, 0).data(Qt::ToolTipRole).toString(), "a.txt");
  doubleClick(lvfile, 0);
  ASSERT_EQ(window->mdi()->subWindowList().size(), 2);
  auto *wizard = qobject_cast<frmzerel *>(window->mdi()->subWindowList().last()->widget());
  ASSERT_NE(wizard, nullptr);
  EXPECT_EQ(wizard->windowTitle(), root() + "/a.txt");
  EXPECT_EQ(child<QLineEdit>(wizard, "Text4")->text(), QStringLiteral("김"));
  EXPECT_EQ(child<QPushButton>(wizard, "Command2")->text(), QStringLiteral("수정"));
  EXPECT_FALSE(child<QPushButton>(wizard, "Command4")->isHidden());
  EXPECT_EQ(wizard->logic()->rows()->count(), 1);

  addRow(wizard, "pear", QStringLiteral("배"));
  child<QLineEdit>(wizard, "Text6")->setText(QStringLiteral("과일"));
  child<QPushButton>(wizard, "Command2")->click();
  EXPECT_EQ(takeMessage(), QStringLiteral("완료되었습니다!"));
  const QStringList lines = textfile::readLines(root() + "/a.txt").lines;
  EXPECT_EQ(lines.mid(lines.size() - 6),
            (QStringList{"#comment", QStringLiteral("과일"), "apple", QStringLiteral("사과"), "pear", QStringLiteral("배")}));
}

TEST_F(zerelWizardWindow, TheFolderBrowserMakesFoldersAndGoesUp) {
  QDir().mkpath(root() + "/sub");
  window->logic()->refreshLists();
  auto *lvdir = child<QTreeView>(window.get(), "lvdir");
  EXPECT_EQ(lvdir->model()->headerData(0, Qt::Horizontal).toString(), "Dir");
  ASSERT_EQ(lvdir->model()->rowCount(), 2);
  EXPECT_EQ(lvdir->model()->index(0, 0).data().toString(), "...");
  doubleClick(lvdir, 1);
  EXPECT_EQ(child<QLabel>(window.get(), "labpath")->text(), root() + "/sub");

  child<QPushButton>(window.get(), "Command3")->click();
  EXPECT_EQ(status(), QStringLiteral("새 폴더를 작성합니다."));
  QInputDialog *input = nullptr;
  ASSERT_TRUE(waitFor([&] { return (input = visibleWindow<QInputDialog>()) != nullptr; }));
  EXPECT_EQ(input->textValue(), QStringLiteral("새 폴더"));
  input->setTextValue(QStringLiteral("영어"));
  input->accept();
  EXPECT_TRUE(QFileInfo(root() + QStringLiteral("/sub/영어")).isDir());
  EXPECT_EQ(child<QLabel>(window.get(), "labpath")->text(), root());
  EXPECT_EQ(status(), QStringLiteral("새 폴더 '영어'가 생성되었습니다."));
  EXPECT_EQ(child<QLabel>(window.get(), "labnoteroot")->text(), root());
}

// Enter and Return act on the browser's lists as a double click does.
TEST_F(zerelWizardWindow, EnterOpensTheFolderOrTheFileOfTheCurrentRow) {
  QDir().mkpath(root() + "/sub");
  writeBytes(root() + "/sub/a.txt", "apple\r\n사과\r\n");
  window->logic()->refreshLists();
  auto *lvdir = child<QTreeView>(window.get(), "lvdir");
  auto *lvfile = child<QTreeView>(window.get(), "lvfile");
  lvdir->setFocus();
  lvdir->setCurrentIndex(lvdir->model()->index(1, 0));
  QTest::keyClick(lvdir, Qt::Key_Return);
  ASSERT_EQ(child<QLabel>(window.get(), "labpath")->text(), root() + "/sub");
  ASSERT_EQ(lvfile->model()->rowCount(), 1);

  lvfile->setFocus();
  lvfile->setCurrentIndex(lvfile->model()->index(0, 0));
  QTest::keyClick(lvfile, Qt::Key_Enter, Qt::KeypadModifier);
  ASSERT_EQ(window->mdi()->subWindowList().size(), 2);
  EXPECT_EQ(window->mdi()->subWindowList().last()->widget()->windowTitle(), root() + "/sub/a.txt");

  lvdir->setFocus();
  lvdir->setCurrentIndex(lvdir->model()->index(0, 0));  // "..."
  QTest::keyClick(lvdir, Qt::Key_Return);
  EXPECT_EQ(child<QLabel>(window.get(), "labpath")->text(), root());
}

// A book saved from a wizard is listed at once (a name typed without an
// extension gets ".ots"); F5 lists what other programs put in the folder.
TEST_F(zerelWizardWindow, TheFileListFollowsSavesAndF5) {
  frmzerel *wizard = window->openWizard(WizardKind::Normal);
  addRow(wizard, "apple", QStringLiteral("사과"));
  child<QPushButton>(wizard, "Command2")->click();
  QFileDialog *dialog = nullptr;
  ASSERT_TRUE(waitFor([&] { return (dialog = visibleWindow<QFileDialog>()) != nullptr; }));
  EXPECT_EQ(dialog->directory().absolutePath(), root()) << "the save starts in the browsed folder";
  chooseFile(root() + QStringLiteral("/새 단어장"));
  EXPECT_EQ(takeMessage(), QStringLiteral("완료되었습니다!"));
  EXPECT_EQ(wizard->windowTitle(), root() + QStringLiteral("/새 단어장.ots"));
  auto *lvfile = child<QTreeView>(window.get(), "lvfile");
  auto names = [lvfile] {
    QStringList list;
    for (int i = 0; i < lvfile->model()->rowCount(); ++i) list << lvfile->model()->index(i, 0).data().toString();
    return list;
  };
  EXPECT_EQ(names(), QStringList{QStringLiteral("새 단어장.ots")});

  writeBytes(root() + "/other.txt", "a\r\nb\r\n");
  EXPECT_EQ(names().size(), 1);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QTest::keyClick(child<QTreeView>(window.get(), "lvdir"), Qt::Key_F5);
  EXPECT_EQ(names(), (QStringList{"other.txt", QStringLiteral("새 단어장.ots")}));
}

// The media column shows the file's name (its tooltip the path), long names
// are elided in the middle, and the three columns fill the grid.
TEST_F(zerelWizardWindow, TheMediaColumnShowsTheFileNameAndTheColumnsFillTheGrid) {
  frmzerel *wizard = window->openWizard(WizardKind::Multimedia);
  takeMessage();
  const QString media = home.path() + QStringLiteral("/사진/아주 긴 이름의 사진 파일입니다 - 사과 빨간색 큰 것.jpg");
  writeBytes(media, "JPEG");
  addRow(wizard, "apple", QStringLiteral("사과"));
  wizard->logic()->attachMediaChosen(1, media);
  auto *lv = child<QTableView>(wizard, "lv");
  const QModelIndex cell = lv->model()->index(0, 2);
  EXPECT_EQ(cell.data().toString(), QStringLiteral("아주 긴 이름의 사진 파일입니다 - 사과 빨간색 큰 것.jpg"));
  EXPECT_EQ(cell.data(Qt::ToolTipRole).toString(), media);
  EXPECT_EQ(lv->textElideMode(), Qt::ElideMiddle);
  for (const QSize size : {QSize(660, 520), QSize(900, 600)}) {
    wizard->parentWidget()->resize(size);
    QCoreApplication::processEvents();
    const int columns = lv->columnWidth(0) + lv->columnWidth(1) + lv->columnWidth(2);
    EXPECT_NEAR(columns, lv->viewport()->width(), 2) << size.width();
    EXPECT_NEAR(lv->columnWidth(0), lv->viewport()->width() / 4, 2);
  }
}

// A new wizard takes the keys in its word field; a button that appears after
// the first save ("원본 보기") grows the child window instead of squeezing the row.
TEST_F(zerelWizardWindow, ANewWizardTakesTheKeysAndItsButtonsKeepTheirRoom) {
  frmzerel *wizard = window->openWizard(WizardKind::Multimedia);
  takeMessage();
  EXPECT_EQ(wizard->focusWidget(), child<QLineEdit>(wizard, "Text1"));
  addRow(wizard, "apple", QStringLiteral("사과"));
  child<QPushButton>(wizard, "Command2")->click();
  chooseFile(root() + "/a.ots");
  EXPECT_EQ(takeMessage(), QStringLiteral("완료되었습니다!"));
  QCoreApplication::processEvents();
  auto *attach = child<QPushButton>(wizard, "Command7");
  auto *source = child<QPushButton>(wizard, "Command1");
  ASSERT_TRUE(source->isVisible());
  EXPECT_LE(attach->geometry().right(), source->geometry().left() - 2);
  EXPECT_GE(attach->width(), attach->minimumWidth());
}

// The names of the widgets Tab reaches from the given one, in order.
QStringList tabWalk(QWidget *from, int steps) {
  QStringList names;
  QWidget *w = from;
  while (names.size() < steps && (w = w->nextInFocusChain()) != from)
    if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(from->window())) names << w->objectName();
  return names;
}

TEST_F(zerelWizardWindow, TabWalksTheWizardInReadingOrder) {
  frmzerel *wizard = window->openWizard(WizardKind::Multimedia);
  takeMessage();
  EXPECT_EQ(tabWalk(child<QLineEdit>(wizard, "Text1"), 10),
            (QStringList{"Text2", "Text4", "Text5", "Text6", "Check1", "Command3", "Command6", "Command5", "Command7",
                         "Command2"}));
}

// In the window too: "수정" on a book read only up to an empty line asks
// first, and No leaves the file as it was.
TEST_F(zerelWizardWindow, WritingBackAPartlyReadBookAsksFirst) {
  const QByteArray original = "a\r\n1\r\n\r\nb\r\n2\r\n";
  writeBytes(root() + "/b.txt", original);
  frmzerel *wizard = window->openWizard(WizardKind::Edit, root() + "/b.txt");
  EXPECT_EQ(takeMessage(), QStringLiteral("파일이 손상되었거나 존재하지 않습니다."));
  child<QPushButton>(wizard, "Command2")->click();
  QMessageBox *box = nullptr;
  ASSERT_TRUE(waitFor([&] { return (box = visibleWindow<QMessageBox>()) != nullptr; }));
  EXPECT_EQ(box->windowTitle(), QStringLiteral("질문"));
  EXPECT_TRUE(box->text().contains(QStringLiteral("그 뒤의 2줄을 불러오지 못했습니다.")));
  answer(false);
  EXPECT_EQ(readBytes(root() + "/b.txt"), original);
  child<QPushButton>(wizard, "Command2")->click();
  answer(true);
  EXPECT_EQ(takeMessage(), QStringLiteral("완료되었습니다!"));
  EXPECT_EQ(textfile::readLines(root() + "/b.txt").lines.last(), "1");
}

}  // namespace

namespace {

// "인쇄" beside the title: an empty grid is told, rows open the preview, which
// saves its PDF through the save dialog.
TEST_F(zerelWizardWindow, PrintOpensThePreviewOfTheGridAndSavesItsPdf) {
  child<QPushButton>(window.get(), "Command2")->click();
  auto *wizard = qobject_cast<frmzerel *>(window->mdi()->subWindowList().last()->widget());
  ASSERT_NE(wizard, nullptr);
  auto *cmdprint = child<QPushButton>(wizard, "cmdprint");
  EXPECT_EQ(cmdprint->text(), QStringLiteral("인쇄"));
  EXPECT_GE(cmdprint->geometry().left(), child<QLabel>(wizard, "labtitle")->geometry().right());

  wizard->findChild<QAction *>(QStringLiteral("mnuprintlist"))->trigger();
  EXPECT_EQ(takeMessage(), QStringLiteral("인쇄할 단어가 없습니다."));
  EXPECT_EQ(visibleWindow<QDialog>(QStringLiteral("printPreview")), nullptr);

  addRow(wizard, "apple", QStringLiteral("사과"));
  cmdprint->click();
  auto *menu = wizard->findChild<QMenu *>(QStringLiteral("mnuprint"));
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->isVisible());
  menu->findChild<QAction *>(QStringLiteral("mnuprinttest"))->trigger();
  menu->close();
  auto *preview = visibleWindow<QDialog>(QStringLiteral("printPreview"));
  ASSERT_NE(preview, nullptr);
  preview->findChild<QAction *>(QStringLiteral("actpdf"))->trigger();
  const QString pdf = home.path() + QStringLiteral("/단어장 1 시험지.pdf");
  chooseFile(pdf);
  EXPECT_TRUE(testsupport::readBytes(pdf).startsWith("%PDF"));
  preview->close();
}

// The language changes what the wizard says, never the book it writes.
TEST_F(zerelWizardWindow, AWizardInEnglishWritesTheSameBookAsInKorean) {
  const QString saveCaption[] = {QStringLiteral("작성"), QStringLiteral("Save")};
  const QString done[] = {QStringLiteral("완료되었습니다!"), QStringLiteral("Done!")};
  QByteArray written[2];
  for (int i = 0; i < 2; ++i) {
    std::optional<testsupport::EnglishCatalogues> english;  // leaves the application with the turn
    if (i == 1) {
      english.emplace({"zerel_en", "common_en"});
      ASSERT_TRUE(english->loaded()) << english->folder().toStdString();
    }
    frmzerel *wizard = window->openWizard(WizardKind::Multimedia);
    takeMessage();  // the guide of the multimedia book
    EXPECT_EQ(child<QPushButton>(wizard, "Command2")->text(), saveCaption[i]);
    addRow(wizard, "apple", QStringLiteral("사과"));
    addRow(wizard, "pear", QStringLiteral("배"));
    child<QLineEdit>(wizard, "Text4")->setText(QStringLiteral("김"));
    child<QLineEdit>(wizard, "Text5")->setText(QStringLiteral("2026. 12. 24."));
    child<QLineEdit>(wizard, "Text6")->setText(QStringLiteral("과일"));
    child<QPushButton>(wizard, "Command2")->click();
    const QString book = root() + QStringLiteral("/책%1.ots").arg(i);
    chooseFile(book);
    EXPECT_EQ(takeMessage(), done[i]);
    written[i] = readBytes(book);
  }
  ASSERT_FALSE(written[0].isEmpty());
  EXPECT_TRUE(written[0].startsWith("!multimedia\r\n"));
  EXPECT_EQ(written[0], written[1]);
}

}  // namespace
