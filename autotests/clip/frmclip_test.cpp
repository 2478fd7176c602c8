// The clip window as the learner uses it: loading, deleting, saving as a
// word book, closing, and writes that fail.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTreeWidget>

#include "autotests/support/testsupport.h"
#include "autotests/tests/studyfixture.h"
#include "common/textfile.h"
#include "common/widgets/userbt.h"
#include "tandril/views/clip/frmclip.h"

using testsupport::cp949;
using testsupport::readBytes;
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
  button(0)->click();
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

TEST_F(ClipWindow, FailedWritesAreReportedAndTheWindowStays) {
  QDir().mkpath(note());  // a folder where the file should be: reading and writing fail
  open();
  delete box();
  w->append("a", "1");
  QMessageBox *b = box();
  ASSERT_TRUE(b);
  EXPECT_EQ(b->windowTitle(), QStringLiteral("오류"));
  EXPECT_EQ(b->icon(), QMessageBox::Critical);
  EXPECT_TRUE(b->text().startsWith(frmclip::kWriteFailed));
  EXPECT_EQ(rows(), QStringList{"a|1"}) << "the row stays in the list";
  EXPECT_TRUE(w->isVisible());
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

}  // namespace
