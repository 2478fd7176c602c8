#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "autotests/support/testsupport.h"
#include "common/textfile.h"
#include "tandril/views/clip/clipnote.h"

using testsupport::cp949;
using testsupport::readBytes;
using testsupport::writeBytes;

namespace {

class ClipNoteFile : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString file = dir.filePath(QStringLiteral("note.oti"));
};

TEST_F(ClipNoteFile, LoadsPairsAndDropsAnUnpairedLastLineAtTheNextRewrite) {
  writeBytes(file, cp949(QStringLiteral("apple\r\n사과\r\npear\r\n배\r\nplum\r\n")));
  ClipNote note(file);
  ASSERT_TRUE(note.LoadTXT());
  EXPECT_EQ(note.rows(), (QList<ClipRow>{{"apple", QStringLiteral("사과")}, {"pear", QStringLiteral("배")}}));
  ASSERT_TRUE(note.removeRow(-1)) << "no row selected: the file is rewritten unchanged";
  EXPECT_EQ(readBytes(file), cp949(QStringLiteral("apple\r\n사과\r\npear\r\n배\r\n")));
}

TEST_F(ClipNoteFile, EmptyFileIsAnEmptyListAndAnAbsentOneFails) {
  ClipNote absent(file);
  EXPECT_FALSE(absent.LoadTXT());
  EXPECT_TRUE(absent.rows().isEmpty());

  writeBytes(file, {});
  ClipNote empty(file);
  EXPECT_TRUE(empty.LoadTXT());
  EXPECT_TRUE(empty.rows().isEmpty());

  ClipNote folder(dir.path());
  EXPECT_FALSE(folder.LoadTXT());
}

TEST_F(ClipNoteFile, AppendAddsToListAndFileAndCreatesTheFile) {
  ClipNote note(file);
  EXPECT_FALSE(note.LoadTXT());
  ASSERT_TRUE(note.append("apple", QStringLiteral("사과")));
  ASSERT_TRUE(note.append("apple", QStringLiteral("사과")));  // no duplicate check
  EXPECT_EQ(note.rows().size(), 2);
  EXPECT_EQ(readBytes(file), cp949(QStringLiteral("apple\r\n사과\r\napple\r\n사과\r\n")));

  ClipNote later(file);
  ASSERT_TRUE(later.LoadTXT());
  ASSERT_TRUE(later.append("pear", QStringLiteral("배")));
  EXPECT_EQ(later.rows().size(), 3) << "earlier rows first, then the new one";
  EXPECT_EQ(later.rows().last(), (ClipRow{"pear", QStringLiteral("배")}));
}

TEST_F(ClipNoteFile, SavingThreeRowsWritesSixLines) {
  ClipNote note(file);
  note.append("a", "1");
  note.append("b", "");
  note.append(QStringLiteral("café"), QStringLiteral("카페"));
  const QString target = dir.filePath(QStringLiteral("saved.ots"));
  ASSERT_TRUE(note.SaveTXT(target));
  const textfile::ReadResult saved = textfile::readLines(target);
  ASSERT_TRUE(saved.ok);
  EXPECT_EQ(saved.lines, QStringList({"a", "1", "b", "", QStringLiteral("café"), QStringLiteral("카페")}));

  // Both the saved word book and the clip note load back whole.
  for (const QString &path : {target, file}) {
    ClipNote back(path);
    ASSERT_TRUE(back.LoadTXT());
    EXPECT_EQ(back.rows(), note.rows()) << path.toStdString();
  }
}

TEST_F(ClipNoteFile, DeletingRewritesTheFileFromTheList) {
  writeBytes(file, cp949(QStringLiteral("a\r\n1\r\nb\r\n2\r\nc\r\n3\r\n")));
  ClipNote note(file);
  ASSERT_TRUE(note.LoadTXT());
  ASSERT_TRUE(note.removeRow(1));
  EXPECT_EQ(readBytes(file), QByteArray("a\r\n1\r\nc\r\n3\r\n"));
}

TEST_F(ClipNoteFile, FailedWritesAreReportedAndKeepTheList) {
  ClipNote note(dir.filePath(QStringLiteral("missing/note.oti")));
  EXPECT_FALSE(note.append("a", "1"));
  EXPECT_EQ(note.rows().size(), 1);
  EXPECT_FALSE(note.save());
  EXPECT_FALSE(note.SaveTXT(dir.path()));
}

}  // namespace
