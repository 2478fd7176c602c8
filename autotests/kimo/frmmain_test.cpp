#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "autotests/support/messageboxes.h"
#include "autotests/support/testsupport.h"
#include "kimo/frmexample.h"
#include "kimo/frmmain.h"

namespace {

using testsupport::Shown;
using testsupport::takeMessage;

template <typename T>
T *child(QWidget *window, const char *name) {
  T *found = window->findChild<T *>(name);
  EXPECT_NE(found, nullptr) << name;
  return found;
}

class kimoWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    window.show();
    rtf = child<QPlainTextEdit>(&window, "rtf");
  }
  void click(const char *name) { child<QPushButton>(&window, name)->click(); }

  testsupport::FakeHome home;
  kimo::frmmain window;
  QPlainTextEdit *rtf = nullptr;
};

TEST_F(kimoWindow, ConvertsInPlaceAndWarnsEveryTime) {
  rtf->setPlainText("apple red fruit\nbanana yellow");
  click("Command1");
  EXPECT_EQ(rtf->toPlainText(), "apple\nred fruit\nbanana\nyellow\n");
  const Shown warning = takeMessage(&window);
  EXPECT_EQ(warning.title, "주의");
  EXPECT_EQ(warning.icon, QMessageBox::Information);
  EXPECT_EQ(warning.text, "변환된 내용에 예외가 있을 수 있습니다.\n변환된 텍스트를 확인해 보시기 바랍니다.");

  // The character separator with the line mode off splits at every one.
  child<QRadioButton>(&window, "opt(1)")->setChecked(true);
  child<QLineEdit>(&window, "tsep")->setText(";");
  child<QCheckBox>(&window, "Check1")->setChecked(false);
  rtf->setPlainText("a;b;c");
  click("Command1");
  EXPECT_EQ(rtf->toPlainText(), "a\nb\nc");
  EXPECT_EQ(takeMessage(&window).title, "주의");
}

TEST_F(kimoWindow, SavesThroughTheDialogAndOnlyWhenAFileIsChosen) {
  QTemporaryDir dir;
  const QString path = dir.filePath("out.ots");
  QString pick;
  QStringList folders;
  int asked = 0;
  window.setSaveChooser([&](QWidget *, const QString &folder, std::function<void(const QString &)> chosen) {
    ++asked;
    folders << folder;
    if (!pick.isEmpty()) chosen(pick);
  });

  rtf->setPlainText("사과 apple");
  click("Command1");
  takeMessage(&window);
  click("Command2");  // cancelled
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(QFile::exists(path));

  pick = path;
  click("Command2");
  const QString date = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
  EXPECT_EQ(testsupport::readBytes(path),
            testsupport::cp949("#author\r\n오르반 탄드릴 SmartConverter\r\n#date\r\n" + date + "\r\n사과\r\napple\r\n\r\n"));
  EXPECT_TRUE(takeMessage(&window).title.isEmpty()) << "a save shows no message";

  pick = dir.filePath("no/such/folder/out.ots");
  click("Command2");
  const Shown failure = takeMessage(&window);
  EXPECT_EQ(failure.title, "오류");
  EXPECT_EQ(failure.text, "파일을 저장하지 못했습니다.\n" + pick + "\n(폴더가 없습니다)");

  // The first dialog opened in the documents folder (no word-book folder yet),
  // the later ones where the last save went.
  EXPECT_EQ(folders, (QStringList{home.documents(), home.documents(), dir.path()}));
}

// On a full disk and a read-only one the save says so with the file and the
// reason; the old book stays byte for byte and the text stays in the editor.
TEST_F(kimoWindow, AFailedSaveOnAFullOrReadOnlyDiskSaysWhyAndKeepsEverything) {
  testsupport::SmallDisk disk;
  if (!disk.mounted()) GTEST_SKIP() << disk.skipReason().toStdString();
  const QString path = disk.filePath("book.ots");
  const QByteArray old = testsupport::cp949("#author\r\n김\r\napple\r\n사과\r\n");
  testsupport::writeBytes(path, old);
  window.setSaveChooser([&](QWidget *, const QString &, std::function<void(const QString &)> chosen) { chosen(path); });
  const QString text = QString("사과 apple\n").repeated(20000);
  rtf->setPlainText(text);
  disk.fill();
  click("Command2");
  Shown failure = takeMessage(&window);
  EXPECT_EQ(failure.title, "오류");
  EXPECT_EQ(failure.text, "파일을 저장하지 못했습니다.\n" + path + "\n(저장 공간이 부족합니다)");
  EXPECT_EQ(testsupport::readBytes(path), old);
  disk.unfill();
  ASSERT_TRUE(disk.makeReadOnly());
  click("Command2");
  failure = takeMessage(&window);
  EXPECT_EQ(failure.text, "파일을 저장하지 못했습니다.\n" + path + "\n(읽기 전용 위치입니다)");
  EXPECT_EQ(testsupport::readBytes(path), old);
  EXPECT_EQ(rtf->toPlainText(), text);
}

// The window's own save dialog: a name typed without an extension is saved
// as ".ots"; Tab walks the window as it reads.
TEST_F(kimoWindow, TheRealSaveDialogAddsTheExtensionAndTabFollowsTheLayout) {
  QTemporaryDir dir;
  rtf->setPlainText("apple\n사과");
  click("Command2");
  auto *dialog = window.findChild<QFileDialog *>("suiteFileDialog");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->directory().absolutePath(), home.documents());
  dialog->setDirectory(dir.path());
  dialog->selectFile("fruit");
  static_cast<QDialog *>(dialog)->accept();
  EXPECT_TRUE(QFile::exists(dir.filePath("fruit.ots")));

  QStringList walk;
  QWidget *w = rtf;
  while ((w = w->nextInFocusChain()) != rtf && walk.size() < 9)
    if (w->focusPolicy() & Qt::TabFocus) walk << w->objectName();
  EXPECT_EQ(walk, (QStringList{"opt(0)", "cmd(0)", "opt(1)", "cmd(1)", "tsep", "Check1", "cmd(3)", "Command1",
                               "Command2"}));
}

TEST(kimoWordBookFolder, TheMainProgramsFolderThenItsDefaultThenTheDocuments) {
  testsupport::FakeHome home;
  const QString docs = home.documents();
  EXPECT_EQ(kimo::wordBookFolder(docs), docs);
  QDir(docs).removeRecursively();
  EXPECT_EQ(kimo::wordBookFolder(docs), QDir::homePath()) << "a fresh home may have no documents folder";
  QDir().mkpath(docs + "/오르반 탄드릴 단어장");
  EXPECT_EQ(kimo::wordBookFolder(docs), docs + "/오르반 탄드릴 단어장");
  QTemporaryDir mine;
  testsupport::writeBytes(docs + "/오르반 탄드릴 사용자설정/qlpsetting.ini",
                          testsupport::cp949("[Variable]\r\nNoteRoot=" + mine.path() + "\r\n"));
  EXPECT_EQ(kimo::wordBookFolder(docs), mine.path());
}

TEST_F(kimoWindow, ExampleWindowShowsReplacesClosesAndEndsWithTheMainWindow) {
  kimo::frmexample *example = window.exampleWindow();
  ASSERT_NE(example, nullptr);
  EXPECT_FALSE(example->isVisible());
  auto *txt = child<QPlainTextEdit>(example, "txt");

  click("cmd(3)");
  EXPECT_TRUE(example->isVisible());
  EXPECT_EQ(example->windowTitle(), "변환할 수 있는 파일의 예");
  EXPECT_TRUE(txt->toPlainText().startsWith("//스페이스나 특정문자가 한 줄의 뜻에 중복 포함된 경우\n\n단어1 Meaning1, "
                                            "Second Meaning\n"));
  click("cmd(0)");
  EXPECT_TRUE(txt->toPlainText().startsWith("//스페이스로 단어와 뜻이 구분되어 있을 경우\n\n단어1 Meaning1\n"));
  EXPECT_TRUE(txt->toPlainText().endsWith("단어10 Meaning10\n"));

  child<QPushButton>(example, "Command1")->click();  // 닫기
  EXPECT_FALSE(example->isVisible());

  click("cmd(1)");
  EXPECT_TRUE(txt->toPlainText().contains("단어2,Meaning2\n"));
  window.close();
  EXPECT_FALSE(example->isVisible());
}

TEST_F(kimoWindow, ControlsCarryTheirCaptions) {
  EXPECT_EQ(window.windowTitle(), "오르반 탄드릴 Smart Converter v0.5");
  EXPECT_EQ(child<QRadioButton>(&window, "opt(0)")->text(), "단어 abc");
  EXPECT_TRUE(child<QRadioButton>(&window, "opt(0)")->isChecked());
  EXPECT_EQ(child<QRadioButton>(&window, "opt(1)")->text(), "단어,abc");
  EXPECT_EQ(child<QLineEdit>(&window, "tsep")->text(), ",");
  EXPECT_TRUE(child<QCheckBox>(&window, "Check1")->isChecked());
  EXPECT_EQ(child<QPushButton>(&window, "Command1")->text(), "변환 시작(&C)");
  EXPECT_EQ(child<QPushButton>(&window, "Command2")->text(), "단어장으로 저장");
  EXPECT_EQ(rtf->font().family(), "Tahoma");
  // The save keeps what code page 949 cannot hold as UTF-8, and the label says so.
  EXPECT_EQ(child<QLabel>(&window, "Label5")->text(), "ANSI(CP949)로 저장, CP949에 없는 글자가 있으면 UTF-8로 저장");
}

}  // namespace
