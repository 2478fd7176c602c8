#include <gtest/gtest.h>

#include <QDir>
#include <QItemSelectionModel>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "autotests/support/testsupport.h"
#include "dovan/wizard.h"

using testsupport::cp949;
using testsupport::readBytes;
using testsupport::writeBytes;

namespace {

using Rows = std::vector<std::pair<QString, QString>>;

Rows rowsOf(const dovan::DivisionModel &model) {
  Rows rows;
  for (const dovan::DivisionRow &row : model.rows()) rows.emplace_back(row.word, row.meaning);
  return rows;
}

class dovanDivision : public ::testing::Test {
 protected:
  QString file(const char *name, const QString &text) {
    const QString path = dir.filePath(name);
    writeBytes(path, cp949(text));
    return path;
  }
  QTemporaryDir dir;
  dovan::AddDivideWizard wizard;
};

TEST_F(dovanDivision, ReadsTwoLinesPerRowWhateverTheyHold) {
  struct Case {
    const char *name;
    QString text;
    Rows rows;
  };
  const Case cases[] = {
      {"even header: whole header rows, then true entries",
       "#author\r\n김\r\napple\r\n사과\r\n",
       {{"#author", "김"}, {"apple", "사과"}}},
      {"odd header shifts every entry after it",
       "//제목\r\napple\r\n사과\r\ndog\r\n개\r\n",
       {{"//제목", "apple"}, {"사과", "dog"}, {"개", ""}}},
      {"markers and empty lines pair like any line", "!multimedia\r\n\r\n", {{"!multimedia", ""}}},
      {"no final break", "a\r\nb", {{"a", "b"}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = file("book.ots", c.text);
    wizard.readForDivision(path);
    EXPECT_EQ(wizard.divisionPath(), path);
    EXPECT_EQ(rowsOf(*wizard.divisionList()), c.rows);
  }
}

TEST_F(dovanDivision, CancelledOrUnreadableReadLeavesAnEmptyList) {
  wizard.readForDivision(file("book.ots", "a\r\nb\r\n"));
  ASSERT_EQ(wizard.divisionList()->rowCount(), 1);
  wizard.readForDivision({});
  EXPECT_EQ(wizard.divisionPath(), "");
  EXPECT_EQ(wizard.divisionList()->rowCount(), 0);

  wizard.readForDivision(file("book.ots", "a\r\nb\r\n"));
  wizard.readForDivision(dir.filePath("missing.ots"));
  EXPECT_EQ(wizard.divisionPath(), dir.filePath("missing.ots"));
  EXPECT_EQ(wizard.divisionList()->rowCount(), 0);
  wizard.readForDivision(file("empty.ots", ""));
  EXPECT_EQ(wizard.divisionList()->rowCount(), 0);
}

// What is not a regular text file is refused at once, with the file and why;
// a FIFO never blocks the read.
TEST_F(dovanDivision, WhatIsNotAWordBookIsRefusedWithTheFileAndTheReason) {
  const QString fifo = dir.filePath("pipe.ots");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString huge = dir.filePath("huge.ots");  // sparse: no disk space is used
  QFile hugeFile(huge);
  ASSERT_TRUE(hugeFile.open(QIODevice::WriteOnly) && hugeFile.resize(65 * 1024 * 1024));
  hugeFile.close();
  struct Case {
    QString path, reason;
  };
  const Case cases[] = {
      {fifo, QStringLiteral("일반 파일이 아닙니다")},
      {QStringLiteral("/dev/zero"), QStringLiteral("일반 파일이 아닙니다")},
      {dir.path(), QStringLiteral("일반 파일이 아닙니다")},
      {huge, QStringLiteral("파일이 너무 큽니다")},
      {file("binary.ots", QString(QChar(0)) + "abc"), QStringLiteral("텍스트 파일이 아닙니다")},
      {dir.filePath("missing.ots"), QStringLiteral("파일이 없습니다")},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    wizard.readForDivision(file("book.ots", "a\r\nb\r\n"));
    QString error;
    EXPECT_FALSE(wizard.readForDivision(c.path, &error));
    EXPECT_EQ(error, QStringLiteral("파일을 읽지 못했습니다.\n") + c.path + "\n(" + c.reason + ")");
    EXPECT_EQ(wizard.divisionList()->rowCount(), 0);
  }
  QString error;
  EXPECT_TRUE(wizard.readForDivision({}, &error)) << "a cancelled dialog is no failure";
  EXPECT_TRUE(wizard.readForDivision(file("empty.ots", ""), &error)) << "an empty file is no failure";
}

TEST_F(dovanDivision, ModelShowsWordAndMeaningColumns) {
  wizard.readForDivision(file("book.ots", "apple\r\n사과\r\n"));
  const dovan::DivisionModel &model = *wizard.divisionList();
  EXPECT_EQ(model.columnCount(), 2);
  EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "단어");
  EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "뜻");
  EXPECT_EQ(model.data(model.index(0, 0)).toString(), "apple");
  EXPECT_EQ(model.data(model.index(0, 1)).toString(), "사과");
  EXPECT_FALSE(model.data(model.index(1, 0)).isValid());
}

TEST_F(dovanDivision, RemovingKeepsTheOrderOfTheOthers) {
  wizard.readForDivision(file("book.ots", "a\r\n1\r\nb\r\n2\r\nc\r\n3\r\nd\r\n4\r\n"));
  int resets = 0;
  QObject::connect(wizard.divisionList(), &QAbstractItemModel::modelReset, [&resets] { ++resets; });
  wizard.removeSelected({0, 0, 0, 0});
  wizard.removeSelected({});
  EXPECT_EQ(resets, 0) << "nothing selected changes nothing";
  EXPECT_EQ(wizard.divisionList()->rowCount(), 4);

  wizard.removeSelected({1, 0, 1});  // marks shorter than the list: the rest is kept
  EXPECT_EQ(rowsOf(*wizard.divisionList()), (Rows{{"b", "2"}, {"d", "4"}}));
}

TEST_F(dovanDivision, KeptRowsHaveNoFixedLimit) {
  QStringList lines;
  for (int i = 0; i < 100002; ++i) lines << QString::number(i) << QStringLiteral("뜻");
  dovan::DivisionModel model;
  model.setLines(lines);
  dovan::RowMarks marks(100002, 0);
  marks[5] = 1;
  model.removeMarked(marks);
  ASSERT_EQ(model.rowCount(), 100001);
  EXPECT_EQ(model.rows()[5].word, "6");
  EXPECT_EQ(model.rows().back().word, "100001");
}

TEST(dovanRowMarks, CoversEveryRowOfEveryRangeInsideTheList) {
  dovan::DivisionModel model;
  model.setLines({"a", "1", "b", "2", "c", "3", "d", "4", "e", "5"});
  QItemSelection selection;
  selection.select(model.index(0, 0), model.index(0, 1));
  selection.select(model.index(2, 1), model.index(3, 1));  // one column only still selects the rows
  selection.select(model.index(3, 0), model.index(3, 1));  // overlapping
  EXPECT_EQ(dovan::rowMarks(selection, model.rowCount()), (dovan::RowMarks{1, 0, 1, 1, 0}));
  EXPECT_EQ(dovan::rowMarks(selection, 2), (dovan::RowMarks{1, 0})) << "rows past the list are ignored";
  EXPECT_EQ(dovan::rowMarks({}, 3), (dovan::RowMarks{0, 0, 0}));
}

TEST_F(dovanDivision, SavesTheAuthorTagAndTheSelectedRowsInOrder) {
  wizard.readForDivision(file("book.ots", "a\r\n1\r\nb\r\n2\r\nc\r\n"));
  const QString out = dir.filePath("part.ots");
  const QByteArray header = "#author\r\nPellamar Quillo Plus - Adding and Dividing Wizard 1.0\r\n";

  ASSERT_TRUE(wizard.saveSelected(out, {0, 0, 0}));
  EXPECT_EQ(readBytes(out), header);

  ASSERT_TRUE(wizard.saveSelected(out, {1, 0, 1}));
  EXPECT_EQ(readBytes(out), header + "a\r\n1\r\nc\r\n\r\n");
  EXPECT_EQ(rowsOf(*wizard.divisionList()).size(), 3u) << "saving leaves the list alone";

  EXPECT_FALSE(wizard.saveSelected(dir.path(), {1}));
  QString error;
  EXPECT_FALSE(wizard.saveSelected(dir.filePath("no/such/part.ots"), {1}, &error));
  EXPECT_EQ(error, "파일을 저장하지 못했습니다.\n" + dir.filePath("no/such/part.ots") + "\n(폴더가 없습니다)");
}

// On a full disk and on a read-only one the division's save says why and the
// file that was there stays byte for byte.
TEST_F(dovanDivision, AFailedSaveOnAFullOrReadOnlyDiskKeepsTheOldFile) {
  testsupport::SmallDisk disk;
  if (!disk.mounted()) GTEST_SKIP() << disk.skipReason().toStdString();
  const QString out = disk.filePath("part.ots");
  const QByteArray old = cp949("old\r\n옛날\r\n");
  writeBytes(out, old);
  QStringList big;
  for (int i = 0; i < 20000; ++i) big << QStringLiteral("단어%1").arg(i);
  wizard.readForDivision(file("big.ots", big.join("\r\n")));
  const dovan::RowMarks all(10000, 1);
  disk.fill();
  QString error;
  EXPECT_FALSE(wizard.saveSelected(out, all, &error));
  EXPECT_EQ(error, "파일을 저장하지 못했습니다.\n" + out + "\n(저장 공간이 부족합니다)");
  EXPECT_EQ(readBytes(out), old);
  disk.unfill();
  ASSERT_TRUE(disk.makeReadOnly());
  EXPECT_FALSE(wizard.saveSelected(out, all, &error));
  EXPECT_EQ(error, "파일을 저장하지 못했습니다.\n" + out + "\n(읽기 전용 위치입니다)");
  EXPECT_EQ(readBytes(out), old);
}

TEST(dovanSources, AddRemoveAndTheCombineRule) {
  dovan::AddDivideWizard wizard;
  wizard.addSource("/a.ots");
  wizard.addSource("");
  wizard.addSource("/b.ots");
  wizard.addSource("/a.ots");
  EXPECT_EQ(wizard.sources(), (QStringList{"/a.ots", "/b.ots", "/a.ots"}));
  wizard.removeSource(-1);
  wizard.removeSource(3);
  wizard.removeSource(1);
  EXPECT_EQ(wizard.sources(), (QStringList{"/a.ots", "/a.ots"}));

  EXPECT_FALSE(wizard.canCombine());
  wizard.setOutputPath("/out.ots");
  EXPECT_TRUE(wizard.canCombine());
  wizard.setOutputPath("");
  EXPECT_FALSE(wizard.canCombine());
}

}  // namespace
