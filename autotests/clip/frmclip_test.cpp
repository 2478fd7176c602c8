// The clip window as the learner uses it: loading, deleting, saving as a
// word book, closing, and writes that fail.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTreeWidget>

#include "autotests/support/testsupport.h"
#include "autotests/support/studyfixture.h"
#include "common/formats/formats.h"
#include "common/textfile.h"
#include "common/widgets/userbt.h"
#include "tandril/views/clip/frmclip.h"

#include <sys/stat.h>

using testsupport::cp949;
using testsupport::readBytes;
using testsupport::SmallDisk;
using testsupport::writeBytes;

namespace {

class ClipWindow : public ::testing::Test {
 protected:
  StudyFixture f;
  QPointer<frmclip> w;
  QString note() const { return f.settings.paths().noteFile; }

  void open() {
    w = qobject_cast<frmclip *>(makeClipNote(f.context()));
    ASSERT_TRUE(w);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    QCoreApplication::processEvents();  // the message about the file comes up after the window
  }
  QTreeWidget *list() const { return w->findChild<QTreeWidget *>(QStringLiteral("lv")); }
  QStringList rows() const {
    QStringList out;
    for (int i = 0; i < list()->topLevelItemCount(); ++i)
      out << list()->topLevelItem(i)->text(0) + u'|' + list()->topLevelItem(i)->text(1);
    return out;
  }
  QMessageBox *box() const { return w->findChild<QMessageBox *>(QStringLiteral("suiteMessageBox")); }
  userbt *button(int i) const { return w->findChild<userbt *>(QStringLiteral("clipbtn%1").arg(i)); }
  void TearDown() override { delete w; }
};

TEST_F(ClipWindow, AbsentFileIsReportedAndTheFirstClipCreatesIt) {
  open();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("오르반 탄드릴 클립보드"));
  QMessageBox *b = box();
  ASSERT_TRUE(b);
  EXPECT_EQ(b->text(), QStringLiteral("단어장 파일이 없습니다!"));
  EXPECT_EQ(b->windowTitle(), QStringLiteral("단어장"));
  EXPECT_EQ(b->icon(), QMessageBox::Information);
  w->append("apple", QStringLiteral("사과"));
  EXPECT_EQ(rows(), QStringList{QStringLiteral("apple|사과")});
  EXPECT_EQ(readBytes(note()), cp949(QStringLiteral("apple\r\n사과\r\n")));
}

TEST_F(ClipWindow, EmptyFileLoadsSilently) {
  writeBytes(note(), {});
  open();
  EXPECT_FALSE(box());
  EXPECT_TRUE(rows().isEmpty());
}

TEST_F(ClipWindow, LoadsPairsAndAppendsAfterThem) {
  writeBytes(note(), cp949(QStringLiteral("a\r\n1\r\nb\r\n2\r\norphan\r\n")));
  open();
  EXPECT_EQ(rows(), QStringList({"a|1", "b|2"}));
  EXPECT_EQ(w->findChild<QTreeWidget *>(QStringLiteral("lv"))->headerItem()->text(0), QStringLiteral("단어"));
  EXPECT_EQ(w->findChild<QTreeWidget *>(QStringLiteral("lv"))->headerItem()->text(1), QStringLiteral("뜻"));
  w->append("c", "");
  EXPECT_EQ(rows(), QStringList({"a|1", "b|2", "c|"}));
  w->close();
  EXPECT_EQ(readBytes(note()), QByteArray("a\r\n1\r\nb\r\n2\r\nc\r\n\r\n")) << "the orphan line is gone at the rewrite";
}

TEST_F(ClipWindow, DeleteSelectedRewritesTheFile) {
  writeBytes(note(), cp949(QStringLiteral("a\r\n1\r\nb\r\n2\r\nc\r\n3\r\n")));
  open();
  button(0)->click();  // nothing selected: the file is rewritten unchanged
  EXPECT_EQ(readBytes(note()), QByteArray("a\r\n1\r\nb\r\n2\r\nc\r\n3\r\n"));
  list()->setCurrentItem(list()->topLevelItem(1));
  button(0)->setFocus();
  QTest::keyClick(button(0), Qt::Key_Return);  // Enter presses the focused button
  EXPECT_EQ(rows(), QStringList({"a|1", "c|3"}));
  EXPECT_EQ(readBytes(note()), QByteArray("a\r\n1\r\nc\r\n3\r\n"));
}

TEST_F(ClipWindow, SaveAsWordBookWritesTheListAndProposesTheLastName) {
  writeBytes(note(), cp949(QStringLiteral("a\r\n1\r\n")));
  open();
  w->append("b", "");
  w->append(QStringLiteral("é"), QStringLiteral("에"));
  button(1)->click();
  auto *dialog = w->findChild<QFileDialog *>(QStringLiteral("suiteFileDialog"));
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("텍스트 단어장으로 저장"));
  EXPECT_EQ(dialog->nameFilters(), QStringList{QStringLiteral("오르반 탄드릴 단어장 파일(*.ots;*.txt) (*.ots *.txt)")});
  const QString target = f.dir.filePath(QStringLiteral("clipped.ots"));
  dialog->selectFile(target);
  static_cast<QDialog *>(dialog)->accept();  // the OK button
  QMessageBox *b = box();
  ASSERT_TRUE(b);
  EXPECT_EQ(b->text(), QStringLiteral("저장되었습니다."));
  EXPECT_EQ(b->windowTitle(), QStringLiteral("저장"));
  b->accept();
  const textfile::ReadResult saved = textfile::readLines(target);
  EXPECT_EQ(saved.lines, QStringList({"a", "1", "b", "", QStringLiteral("é"), QStringLiteral("에")}));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  button(1)->click();
  dialog = w->findChild<QFileDialog *>(QStringLiteral("suiteFileDialog"));
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->selectedFiles().value(0), target);
  dialog->reject();  // cancelled: nothing happens
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(box());
}

TEST_F(ClipWindow, ExportWritesTheChosenFormatBesideTheSaves) {
  const QString books = f.dir.filePath(QStringLiteral("books"));
  ASSERT_TRUE(QDir().mkpath(books));
  f.settings.values.NoteRoot = books;
  writeBytes(note(), cp949(QStringLiteral("apple\r\n사과\r\n")));
  open();
  auto *exportButton = w->findChild<userbt *>(QStringLiteral("cmdexport"));
  ASSERT_TRUE(exportButton);
  EXPECT_GT(exportButton->x(), button(1)->x() + button(1)->width() - 1);  // after the suite's own buttons
  exportButton->click();
  auto *dialog = w->findChild<QFileDialog *>(QStringLiteral("suiteFileDialog"));
  ASSERT_TRUE(dialog);
  EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(books).canonicalPath());
  EXPECT_EQ(dialog->nameFilters(), (QStringList{QStringLiteral("CSV 파일(*.csv) (*.csv)"), QStringLiteral("KVTML 파일(*.kvtml) (*.kvtml)"),
                                                QStringLiteral("Anki 가져오기용 텍스트(*.tsv) (*.tsv)")}));
  const QString target = books + QStringLiteral("/clipped.csv");
  dialog->selectFile(target);
  static_cast<QDialog *>(dialog)->accept();
  QMessageBox *b = box();
  ASSERT_TRUE(b);
  EXPECT_EQ(b->text(), QStringLiteral("저장되었습니다."));
  b->accept();
  EXPECT_EQ(readBytes(target), QByteArray("\xEF\xBB\xBF") + QStringLiteral("단어,뜻\r\napple,사과\r\n").toUtf8());
  EXPECT_EQ(readBytes(note()), cp949(QStringLiteral("apple\r\n사과\r\n")));
}

TEST_F(ClipWindow, AFileThatCannotBeReadIsToldOnceAndKeptAtClosing) {
  const QByteArray binary("a\r\n\0\x01\r\n", 7);
  writeBytes(note(), binary);
  open();
  QMessageBox *b = box();
  ASSERT_TRUE(b);
  EXPECT_EQ(b->windowTitle(), QStringLiteral("주의"));
  EXPECT_TRUE(b->text().startsWith(
      textfile::describeFailure(false, QDir::toNativeSeparators(note()), textfile::reason::notText())))
      << b->text().toStdString();
  EXPECT_TRUE(b->text().endsWith(frmclip::keptUnreadableText()));
  delete b;
  w->append("b", "2");
  list()->setCurrentItem(list()->topLevelItem(0));
  button(0)->click();
  w->append("c", "3");
  EXPECT_FALSE(box()) << "told once only";
  EXPECT_EQ(rows(), QStringList{"c|3"});
  w->close();
  EXPECT_EQ(readBytes(note()), binary);
}

TEST_F(ClipWindow, AFifoIsToldApartFromAMissingFileAndNeverWaitedFor) {
  ASSERT_EQ(::mkfifo(QFile::encodeName(note()).constData(), 0600), 0);
  open();
  QMessageBox *b = box();
  ASSERT_TRUE(b);
  EXPECT_NE(b->text(), frmclip::noFileText());
  EXPECT_TRUE(b->text().contains(textfile::reason::notRegular()));
  delete b;
  w->close();
  EXPECT_FALSE(QFileInfo(note()).isFile()) << "still the FIFO";
}

TEST_F(ClipWindow, TheLabelNamesWhereTheClipNoteFileIs) {
  writeBytes(note(), {});
  open();
  auto *label = w->findChild<QLabel *>(QStringLiteral("Label1"));
  ASSERT_TRUE(label);
  EXPECT_TRUE(label->text().contains(QDir::toNativeSeparators(note()))) << label->text().toStdString();
  EXPECT_FALSE(label->text().contains(QStringLiteral("note.txt")));
  // The whole text shows: the bar under it is as tall as the wrapped label needs.
  w->resize(420, 300);
  QCoreApplication::processEvents();
  EXPECT_GE(label->height(), label->heightForWidth(label->width()));
  EXPECT_LE(label->geometry().bottom(), list()->geometry().top());
}

// A disk that fills while the window is open: each write names the file and
// the reason, the list keeps every row, and the old file stays as it was.
// The rewrite at closing that fails keeps the window, with its list, for the
// next time it is opened.
TEST(ClipWindowFaults, AFullDiskKeepsTheListAndTheOldFile) {
  SmallDisk disk;
  if (!disk.mounted()) GTEST_SKIP() << disk.skipReason().toStdString();
  Settings settings{SettingsPaths::inDocuments(disk.path())};
  ASSERT_TRUE(QDir().mkpath(settings.paths().folder));
  const QString file = settings.paths().noteFile;
  const QByteArray old = "a\r\n1\r\n";
  writeBytes(file, old);
  StudyContext context;
  context.settings = &settings;
  QPointer<frmclip> w = qobject_cast<frmclip *>(makeClipNote(context));
  ASSERT_TRUE(w);
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  auto box = [&]() -> QMessageBox * {
    for (QWidget *top : QApplication::topLevelWidgets())
      if (auto *b = qobject_cast<QMessageBox *>(top); b && b->isVisible()) return b;
    return w ? w->findChild<QMessageBox *>(QStringLiteral("suiteMessageBox")) : nullptr;
  };
  const QString full = textfile::describeFailure(true, QDir::toNativeSeparators(file), QStringLiteral("저장 공간이 부족합니다"));

  disk.fill();
  const QString longWord(3000, u'가');  // more than the page the file already has
  w->append(longWord, "2");
  ASSERT_TRUE(box());
  EXPECT_EQ(box()->text(), full);
  EXPECT_EQ(box()->windowTitle(), QStringLiteral("오류"));
  delete box();
  auto *lv = w->findChild<QTreeWidget *>(QStringLiteral("lv"));
  lv->setCurrentItem(lv->topLevelItem(0));
  w->findChild<userbt *>(QStringLiteral("clipbtn0"))->click();
  ASSERT_TRUE(box());
  EXPECT_EQ(box()->text(), full);
  delete box();
  EXPECT_EQ(readBytes(file), old);

  w->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(w) << "the window lives on, hidden, with its list";
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(w->note().rows(), (QList<ClipRow>{{longWord, "2"}}));
  EXPECT_EQ(readBytes(file), old);
  QMessageBox *question = box();
  ASSERT_TRUE(question);
  EXPECT_TRUE(question->text().startsWith(full));
  question->button(QMessageBox::Yes)->click();
  EXPECT_TRUE(w->isVisible()) << "Yes opens the list again";

  disk.unfill();
  w->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(w) << "saved at last, the window goes";
  EXPECT_EQ(readBytes(file), cp949(longWord) + "\r\n2\r\n");
}

TEST(ClipWindowFaults, SavingAsWordBookOnAReadOnlyDiskNamesTheReason) {
  SmallDisk disk;
  if (!disk.mounted()) GTEST_SKIP() << disk.skipReason().toStdString();
  StudyFixture f;
  writeBytes(f.settings.paths().noteFile, "a\r\n1\r\n");
  const QString target = disk.filePath(QStringLiteral("clipped.ots"));
  ASSERT_TRUE(disk.makeReadOnly());
  QPointer<frmclip> w = qobject_cast<frmclip *>(makeClipNote(f.context()));
  w->show();
  w->findChild<userbt *>(QStringLiteral("clipbtn1"))->click();
  auto *dialog = w->findChild<QFileDialog *>(QStringLiteral("suiteFileDialog"));
  ASSERT_TRUE(dialog);
  dialog->selectFile(target);
  static_cast<QDialog *>(dialog)->accept();
  auto *b = w->findChild<QMessageBox *>(QStringLiteral("suiteMessageBox"));
  ASSERT_TRUE(b);
  EXPECT_EQ(b->text(), textfile::describeFailure(true, QDir::toNativeSeparators(target), QStringLiteral("읽기 전용 위치입니다")));
  EXPECT_FALSE(QFileInfo::exists(target));
  delete w;
}

TEST_F(ClipWindow, SaveAsStartsInTheWordBookFolder) {
  const QString books = f.dir.filePath(QStringLiteral("books"));
  ASSERT_TRUE(QDir().mkpath(books));
  f.settings.values.NoteRoot = books;
  writeBytes(note(), {});
  open();
  button(1)->click();
  auto *dialog = w->findChild<QFileDialog *>(QStringLiteral("suiteFileDialog"));
  ASSERT_TRUE(dialog);
  EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(books).canonicalPath());
  dialog->reject();
}

TEST_F(ClipWindow, SaveAsFailureWithholdsTheSuccessMessage) {
  writeBytes(note(), {});
  open();
  w->append("a", "1");
  button(1)->click();
  auto *dialog = w->findChild<QFileDialog *>(QStringLiteral("suiteFileDialog"));
  ASSERT_TRUE(dialog);
  dialog->selectFile(f.dir.filePath(QStringLiteral("missing/clipped.ots")));
  static_cast<QDialog *>(dialog)->accept();  // the OK button
  QMessageBox *b = box();
  ASSERT_TRUE(b);
  EXPECT_EQ(b->windowTitle(), QStringLiteral("오류"));
}

TEST_F(ClipWindow, ColourAndSizeComeFromTheDetailFile) {
  f.settings.detail.ClipForecolor = QStringLiteral("&H000000FF&");
  f.settings.detail.ClipFontsize = QStringLiteral("20");
  writeBytes(note(), {});
  open();
  EXPECT_EQ(list()->palette().color(QPalette::Text), QColor(255, 0, 0));
  EXPECT_EQ(list()->font().pointSize(), 20);
}

}  // namespace

namespace {

TEST(ClipThroughContext, WithoutAClipWindowTheEntryStillReachesTheFile) {
  StudyFixture f;
  StudyContext context = f.context();
  context.open = nullptr;
  frmclip::clip(context, "apple", QStringLiteral("사과"));
  EXPECT_EQ(readBytes(f.settings.paths().noteFile), cp949(QStringLiteral("apple\r\n사과\r\n")));
}

TEST(ClipThroughContext, GoesThroughTheOneClipWindow) {
  StudyFixture f;
  writeBytes(f.settings.paths().noteFile, cp949(QStringLiteral("a\r\n1\r\n")));
  frmclip::clip(f.context(), "b", "2");
  frmclip::clip(f.context(), "c", "3");
  ASSERT_TRUE(f.clip);
  EXPECT_EQ(f.opened.size(), 2);
  EXPECT_EQ(f.clip->note().rows(), (QList<ClipRow>{{"a", "1"}, {"b", "2"}, {"c", "3"}}));
  EXPECT_EQ(readBytes(f.settings.paths().noteFile), QByteArray("a\r\n1\r\nb\r\n2\r\nc\r\n3\r\n"));
}

// A clip from a test leaves the keyboard in the test; a message the clip
// window has to show takes it only until it is closed.
TEST(ClipThroughContext, TheWindowThatClipsKeepsTheKeyboard) {
  StudyFixture f;
  QWidget test;
  auto *answer = new QLineEdit(&test);
  test.show();
  test.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&test));
  answer->setFocus();

  frmclip::clip(f.context(), "a", "1");  // no clip note yet: "단어장 파일이 없습니다!"
  ASSERT_TRUE(f.clip);
  QTest::qWait(50);
  EXPECT_NE(QApplication::activeWindow(), &test) << "the message has the keyboard until it is closed";
  EXPECT_TRUE(f.clip->testAttribute(Qt::WA_ShowWithoutActivating));
  auto *b = f.clip->findChild<QMessageBox *>(QStringLiteral("suiteMessageBox"));
  ASSERT_TRUE(b);
  b->accept();
  QTest::qWait(50);  // activation is reported through the event queue
  EXPECT_EQ(QApplication::activeWindow(), &test);

  frmclip::clip(f.context(), "b", "2");
  QTest::qWait(50);
  EXPECT_EQ(QApplication::activeWindow(), &test);
  EXPECT_EQ(QApplication::focusWidget(), answer);
  EXPECT_TRUE(f.clip->isVisible());
  EXPECT_EQ(f.clip->note().rows().size(), 2);
}

}  // namespace
