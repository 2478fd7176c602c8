#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include <deque>

#include <sys/stat.h>

#include "autotests/support/messageboxes.h"
#include "autotests/support/testsupport.h"
#include "dovan/frmmain.h"

using testsupport::cp949;
using testsupport::readBytes;
using testsupport::writeBytes;

namespace {

using testsupport::Shown;
using testsupport::takeMessage;

class dovanWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each dialog takes the next prepared answer ("" = cancelled) and records its title.
    auto answer = [this](QWidget *, const QString &title, const QString &filter, const QString &folder,
                         std::function<void(const QString &)> done) {
      asked.push_back(title + " | " + filter);
      folders.push_back(folder);
      QString path;
      if (!answers.empty()) {
        path = answers.front();
        answers.pop_front();
      }
      done(path);
    };
    window.setFileChoosers(answer, answer);
    window.show();
  }
  template <typename T>
  T *child(const char *name) {
    T *found = window.findChild<T *>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  void click(const char *name) { child<QPushButton>(name)->click(); }
  QString book(const char *name, const QString &text) {
    const QString path = dir.filePath(name);
    writeBytes(path, cp949(text));
    return path;
  }

  testsupport::FakeHome home;
  QTemporaryDir dir;
  std::deque<QString> answers;
  QStringList asked, folders;
  dovan::frmmain window;
};

const QString kBookFilter =
    "오르반 탄드릴 단어장 파일(*.ots)|*.ots|텍스트 파일(*.txt)|*.txt|모든 형식(*.*)|*.*";

TEST_F(dovanWindow, MergePathEndsTheProgram) {
  EXPECT_EQ(window.windowTitle(), "오르반 탄드릴 단어장 합치기/나누기 마법사 v1.1");
  auto *combine = child<QPushButton>("cmdcombine");
  auto *txtPath = child<QLineEdit>("txtPath");
  auto *lst = child<QListWidget>("lst");
  EXPECT_FALSE(combine->isEnabled());

  const QString a = book("a.ots", "//제목\r\n#author\r\n김\r\napple\r\n사과\r\n");
  const QString b = book("b.ots", "dog\r\n개");
  answers = {a, "", b, a};
  for (int i = 0; i < 4; ++i) click("cmdAdd");  // the second is cancelled
  EXPECT_EQ(asked.first(), "단어장 열기 | 모든 파일(*.*)|*");
  ASSERT_EQ(lst->count(), 3);

  click("cmdRemove");  // nothing selected
  EXPECT_EQ(lst->count(), 3);
  lst->setCurrentRow(2);
  click("cmdRemove");
  EXPECT_EQ(lst->count(), 2);
  EXPECT_EQ(lst->item(1)->text(), b);

  answers = {""};
  txtPath->setText("typed.ots");
  EXPECT_TRUE(combine->isEnabled());
  click("cmdBrowse");  // cancelled: the field is emptied
  EXPECT_EQ(asked.last(), "단어장 저장 | " + kBookFilter);
  EXPECT_EQ(txtPath->text(), "");
  EXPECT_FALSE(combine->isEnabled());

  const QString out = dir.filePath("merged.ots");
  answers = {out};
  click("cmdBrowse");
  EXPECT_EQ(txtPath->text(), out);
  ASSERT_TRUE(combine->isEnabled());
  click("cmdcombine");
  EXPECT_EQ(readBytes(out), cp949("#author\r\n김\r\napple\r\n사과\r\ndog\r\n개\r\n"));
  const Shown done = takeMessage(&window);
  EXPECT_EQ(done.text, "저장되었습니다.");
  EXPECT_EQ(done.title, "완료");
  EXPECT_EQ(done.icon, QMessageBox::Information);
  EXPECT_FALSE(window.isVisible()) << "the program ends after a merge";
}

// A failed merge names the file and the reason under its message and keeps
// the window with its list, so the learner can mend it and merge again.
TEST_F(dovanWindow, FailedMergeNamesTheFileAndKeepsTheList) {
  const QString good = book("good.ots", "a\r\n1\r\n");
  const QString fifo = dir.filePath("pipe.ots");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  answers = {good, fifo};
  click("cmdAdd");
  click("cmdAdd");
  child<QLineEdit>("txtPath")->setText(dir.filePath("out.ots"));
  click("cmdcombine");
  const Shown failed = takeMessage(&window);
  EXPECT_EQ(failed.text, "오류가 발생하였습니다.\n파일을 읽지 못했습니다.\n" + fifo + "\n(일반 파일이 아닙니다)");
  EXPECT_EQ(failed.title, "오류");
  EXPECT_EQ(failed.icon, QMessageBox::Critical);
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(QFile::exists(dir.filePath("out.ots")));
  EXPECT_EQ(child<QListWidget>("lst")->count(), 2);

  // The FIFO taken out, the same list merges and the program ends.
  child<QListWidget>("lst")->setCurrentRow(1);
  click("cmdRemove");
  click("cmdcombine");
  EXPECT_EQ(takeMessage(&window).text, "저장되었습니다.");
  EXPECT_EQ(readBytes(dir.filePath("out.ots")), "a\r\n1\r\n");
  EXPECT_FALSE(window.isVisible());
}

// A FIFO or a folder given to the divide tool gives the program's message
// with the file and the reason, and the window goes on.
TEST_F(dovanWindow, DivideRefusesWhatIsNotAWordBookAndGoesOn) {
  const QString fifo = dir.filePath("pipe.ots");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  for (const QString &path : {fifo, dir.path()}) {
    answers = {path};
    click("cmdDbrowse");
    const Shown failed = takeMessage(&window);
    EXPECT_EQ(failed.text, "오류가 발생하였습니다.\n파일을 읽지 못했습니다.\n" + path + "\n(일반 파일이 아닙니다)");
    EXPECT_EQ(failed.title, "오류");
    EXPECT_EQ(child<QTableView>("lv")->model()->rowCount(), 0);
  }
  answers = {book("b.ots", "a\r\n1\r\n")};
  click("cmdDbrowse");
  EXPECT_TRUE(takeMessage(&window).title.isEmpty());
  EXPECT_EQ(child<QTableView>("lv")->model()->rowCount(), 1);
}

// Every dialog starts in the word-book folder until one was used; then in
// the folder used last in this window.
TEST_F(dovanWindow, DialogsStartInTheWordBookFolderThenWhereTheLastWent) {
  const QString books = home.documents() + "/오르반 탄드릴 단어장";
  QDir().mkpath(books);
  const QString other = dir.filePath("other");
  QDir().mkpath(other);
  answers = {""};
  click("cmdBrowse");
  answers = {other + "/merged.ots"};
  click("cmdBrowse");
  answers = {""};
  click("cmdAdd");
  click("cmdDbrowse");
  EXPECT_EQ(folders, (QStringList{books, books, other, other}));

  // The main program's own word-book folder wins when it names one.
  const QString chosen = dir.filePath("mine");
  QDir().mkpath(chosen);
  writeBytes(home.documents() + "/오르반 탄드릴 사용자설정/qlpsetting.ini",
             cp949("[Variable]\r\nNoteRoot=" + chosen + "\r\n"));
  EXPECT_EQ(dovan::wordBookFolder(home.documents()), chosen);
}

TEST_F(dovanWindow, DividePath) {
  auto *lv = child<QTableView>("lv");
  auto *txtdPath = child<QLineEdit>("txtdPath");
  const QString source = book("big.ots", "#author\r\n김\r\na\r\n1\r\nb\r\n2\r\nc\r\n3\r\n");
  answers = {source};
  click("cmdDbrowse");
  EXPECT_EQ(asked.last(), "단어장 열기 | 오르반 탄드릴 단어장 파일(*.ots)|*.ots|텍스트 파일(*.txt)|*.txt|"
                          "다른 프로그램의 단어장(*.csv *.tsv *.kvtml *.apkg *.colpkg)|*.csv;*.tsv;*.kvtml;*.apkg;*.colpkg|"
                          "모든 형식(*.*)|*.*");
  EXPECT_EQ(txtdPath->text(), source);
  ASSERT_EQ(lv->model()->rowCount(), 4);
  EXPECT_EQ(lv->model()->headerData(1, Qt::Horizontal).toString(), "뜻");

  auto selectRows = [lv](std::initializer_list<int> rows) {
    lv->clearSelection();
    for (int row : rows)
      lv->selectionModel()->select(lv->model()->index(row, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
  };

  // Cancelled save: an error, nothing written.
  selectRows({1, 3});
  answers = {""};
  click("cmdSaveAs");
  const Shown wrong = takeMessage(&window);
  EXPECT_EQ(wrong.text, "잘못되었습니다");
  EXPECT_EQ(wrong.title, "오류");
  EXPECT_EQ(wrong.icon, QMessageBox::Critical);

  const QString part = dir.filePath("part.ots");
  answers = {part};
  click("cmdSaveAs");
  EXPECT_EQ(readBytes(part), "#author\r\nPellamar Quillo Plus - Adding and Dividing Wizard 1.0\r\na\r\n1\r\nc\r\n3\r\n");
  const Shown saved = takeMessage(&window);
  EXPECT_EQ(saved.text, "저장되었습니다");
  EXPECT_EQ(saved.title, "저장");
  EXPECT_EQ(saved.icon, QMessageBox::Information);

  click("cmdDelLst");
  ASSERT_EQ(lv->model()->rowCount(), 2);
  EXPECT_EQ(lv->model()->index(0, 0).data().toString(), "#author");
  EXPECT_EQ(lv->model()->index(1, 0).data().toString(), "b");
  EXPECT_TRUE(window.isVisible()) << "the divide tool can go on";

  // A failed write is reported with the file and why, not passed off as saved.
  selectRows({1});
  answers = {dir.path()};
  click("cmdSaveAs");
  EXPECT_EQ(takeMessage(&window).text,
            "오류가 발생하였습니다.\n파일을 저장하지 못했습니다.\n" + dir.path() + "\n(같은 이름의 폴더가 있습니다)");
  EXPECT_EQ(lv->model()->rowCount(), 2) << "the list is kept";

  answers = {""};
  click("cmdDbrowse");
  EXPECT_EQ(txtdPath->text(), "");
  EXPECT_EQ(lv->model()->rowCount(), 0);
}

// The window's own dialogs: an accepted open reads the file, a cancelled one
// empties the list; a cancelled save empties the output path.
TEST(dovanDialogs, RealDialogsReportChoiceAndCancel) {
  testsupport::FakeHome home;
  QTemporaryDir dir;
  const QString path = dir.filePath("book.ots");
  writeBytes(path, cp949("apple\r\n사과\r\n"));
  dovan::frmmain window;
  window.show();
  auto dialog = [&window]() { return window.findChild<QFileDialog *>("suiteFileDialog"); };

  window.findChild<QPushButton *>("cmdDbrowse")->click();
  ASSERT_NE(dialog(), nullptr);
  EXPECT_EQ(dialog()->windowTitle(), "단어장 열기");
  dialog()->selectFile(path);
  static_cast<QDialog *>(dialog())->accept();  // QFileDialog hides accept()
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(window.logic().divisionList()->rowCount(), 1);
  EXPECT_EQ(window.findChild<QLineEdit *>("txtdPath")->text(), path);

  window.findChild<QPushButton *>("cmdDbrowse")->click();
  ASSERT_NE(dialog(), nullptr);
  dialog()->reject();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(window.logic().divisionList()->rowCount(), 0);
  EXPECT_EQ(window.findChild<QLineEdit *>("txtdPath")->text(), "");

  // A name typed without an extension gets the chosen filter's.
  window.findChild<QPushButton *>("cmdBrowse")->click();
  ASSERT_NE(dialog(), nullptr);
  EXPECT_EQ(dialog()->directory().absolutePath(), dir.path()) << "the folder used last";
  dialog()->selectNameFilter(dialog()->nameFilters().at(1));
  emit dialog()->filterSelected(dialog()->nameFilters().at(1));
  dialog()->selectFile("merged");
  static_cast<QDialog *>(dialog())->accept();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(window.findChild<QLineEdit *>("txtPath")->text(), dir.filePath("merged.txt"));

  window.findChild<QLineEdit *>("txtPath")->setText("typed.ots");
  window.findChild<QPushButton *>("cmdBrowse")->click();
  ASSERT_NE(dialog(), nullptr);
  EXPECT_EQ(dialog()->windowTitle(), "단어장 저장");
  dialog()->reject();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(window.findChild<QLineEdit *>("txtPath")->text(), "");
  EXPECT_FALSE(window.findChild<QPushButton *>("cmdcombine")->isEnabled());
}

}  // namespace
