#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <sys/stat.h>

#include "autotests/support/testsupport.h"
#include "common/formats/formats.h"
#include "common/textfile.h"
#include "tandril/views/clip/clipnote.h"

using testsupport::cp949;
using testsupport::readBytes;
using testsupport::SmallDisk;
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

TEST_F(ClipNoteFile, ExportsWriteOtherProgramsFormatsByTheirNames) {
  ClipNote note(file);
  note.append("say \"hi\"", QStringLiteral("인사, 안부"));
  note.append("#1", QStringLiteral("하나"));
  // A save under such a name is an export too: our lines there could not be read back.
  for (const char *name : {"out.csv", "out.kvtml", "out.tsv", "saved.csv"}) {
    const QString target = dir.filePath(QString::fromUtf8(name));
    QString error;
    ASSERT_TRUE(QByteArray(name).startsWith("saved") ? note.SaveTXT(target, &error) : note.exportTo(target, &error))
        << name << error.toStdString();
    formats::Book back;
    ASSERT_TRUE(formats::readBook(target, &back, &error)) << name << error.toStdString();
    EXPECT_EQ(back.entries, (QList<WordBookEntry>{{"say \"hi\"", QStringLiteral("인사, 안부")}, {"#1", QStringLiteral("하나")}}))
        << name;
  }
  EXPECT_TRUE(readBytes(dir.filePath(QStringLiteral("out.csv"))).startsWith("\xEF\xBB\xBF"));
  QString error;
  EXPECT_FALSE(note.exportTo(dir.filePath(QStringLiteral("deck.apkg")), &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("deck.apkg"))));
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
  QString error;
  EXPECT_FALSE(note.append("a", "1", &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(note.rows().size(), 1);
  EXPECT_FALSE(note.unreadable()) << "a missing file is not an unreadable one";
  EXPECT_FALSE(note.save());
  EXPECT_FALSE(note.SaveTXT(dir.path()));
}

// Every write of the clip note on a disk that is full, then read-only: each
// fails with its reason, the list keeps every row, the old file stays whole.
TEST(ClipNoteFaults, FullAndReadOnlyDisksKeepTheListAndTheOldFile) {
  SmallDisk disk;
  if (!disk.mounted()) GTEST_SKIP() << disk.skipReason().toStdString();
  const QString file = disk.filePath(QStringLiteral("note.oti"));
  const QByteArray old = cp949(QStringLiteral("apple\r\n사과\r\npear\r\n배\r\n"));
  writeBytes(file, old);
  ClipNote note(file);
  ASSERT_TRUE(note.LoadTXT());

  struct Fault {
    const char *name;
    std::function<void()> make;
    QString reason;
  };
  const Fault faults[] = {{"full", [&] { disk.fill(); }, QStringLiteral("저장 공간이 부족합니다")},
                          {"read-only", [&] {
                             disk.unfill();
                             ASSERT_TRUE(disk.makeReadOnly());
                           },
                           QStringLiteral("읽기 전용 위치입니다")}};
  for (const Fault &fault : faults) {
    SCOPED_TRACE(fault.name);
    fault.make();
    const qsizetype before = note.rows().size();
    QString error;
    EXPECT_FALSE(note.append(QString(3000, u'가'), "long", &error));
    EXPECT_EQ(error, fault.reason);
    EXPECT_EQ(note.rows().size(), before + 1);
    error.clear();
    EXPECT_FALSE(note.removeRow(0, &error));
    EXPECT_EQ(error, fault.reason);
    error.clear();
    EXPECT_FALSE(note.SaveTXT(disk.filePath(QStringLiteral("saved.ots")), &error));
    EXPECT_EQ(error, fault.reason);
    EXPECT_EQ(readBytes(file), old);
    EXPECT_FALSE(QFileInfo::exists(disk.filePath(QStringLiteral("saved.ots"))));
  }
}

// A clip note file that is there but cannot be read is never written over
// from the empty list, by a clip, a deletion or the rewrite at closing.
TEST(ClipNoteFaults, AFileThatCannotBeReadIsNeverRewritten) {
  struct Case {
    const char *name;
    std::function<void(const QString &path)> make;
  };
  const Case cases[] = {
      {"not text", [](const QString &p) { writeBytes(p, QByteArray("apple\r\n\0\0\x01\r\n", 11)); }},
      {"too large", [](const QString &p) {
         QFile f(p);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         ASSERT_TRUE(f.resize(textfile::kMaxTextFileSize + 1));  // sparse
       }},
      {"FIFO", [](const QString &p) { ASSERT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0); }},
      {"folder", [](const QString &p) { ASSERT_TRUE(QDir().mkpath(p)); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("note.oti"));
    c.make(file);
    const QFileInfo before(file);
    const QByteArray bytes = before.isFile() && before.size() < 1000 ? readBytes(file) : QByteArray();

    ClipNote note(file);
    QString error;
    EXPECT_FALSE(note.LoadTXT(&error));  // never blocks on the FIFO
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(note.unreadable());
    EXPECT_FALSE(note.append("pear", QStringLiteral("배")));
    EXPECT_EQ(note.rows().size(), 1) << "the clip is kept in the list";
    EXPECT_FALSE(note.removeRow(-1, &error));
    EXPECT_EQ(error, ClipNote::keptUnreadable());
    EXPECT_FALSE(note.save());

    const QFileInfo after(file);
    EXPECT_EQ(after.isFile(), before.isFile());
    EXPECT_EQ(after.isDir(), before.isDir());
    EXPECT_EQ(after.size(), before.size());
    if (!bytes.isEmpty()) {
      EXPECT_EQ(readBytes(file), bytes);
    }
  }
}

}  // namespace
