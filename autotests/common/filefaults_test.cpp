// Files under faults: a full disk, a read-only file system, and things that
// are not text files. Every failed write must say why and leave the old file
// byte for byte as it was.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <sys/stat.h>

#include "autotests/support/testsupport.h"
#include "common/inifile.h"
#include "common/textfile.h"

using testsupport::readBytes;
using testsupport::SmallDisk;
using testsupport::writeBytes;

namespace {

struct WritePath {
  const char *name;
  std::function<bool(const QString &path, QString *error)> write;
};

const WritePath kWritePaths[] = {
    {"writeLines", [](const QString &p, QString *e) { return textfile::writeLines(p, {QStringLiteral("사과"), "apple"}, e); }},
    {"writeBytes", [](const QString &p, QString *e) { return textfile::writeBytes(p, QByteArray(100000, 'z'), e); }},
    {"appendLines", [](const QString &p, QString *e) { return textfile::appendLines(p, {QString(70000, u'가'), "b"}, e); }},
    {"appendLinesUpgrading", [](const QString &p, QString *e) { return textfile::appendLines(p, {QStringLiteral("café")}, e); }},
    {"iniWriteKeys", [](const QString &p, QString *e) {
       return ini::writeKeys(p, {{"Test Common Setting", "Reverse", "1"}, {"Variable", "NoteRoot", QString(300, u'x')}}, e);
     }},
    {"atomicFileInPieces", [](const QString &p, QString *e) {
       textfile::AtomicFile file(p);
       if (!file.open(e)) return false;
       for (int i = 0; i < 16; ++i)
         if (!file.write(QByteArray(4096, char('a' + i % 26)), e)) return false;
       return file.commit(e);
     }},
    {"unsyncedAtomicFile", [](const QString &p, QString *e) {
       textfile::AtomicFile file(p, textfile::AtomicFile::Durability::Unsynced);
       return file.open(e) && file.write(QByteArray(70000, 'm'), e) && file.commit(e);
     }},
};

const QByteArray kOld = "[Test Common Setting]\r\nReverse=0\r\napple\r\n";

TEST(FileFaults, FullDiskFailsWithReasonAndKeepsOldFile) {
  SmallDisk disk;
  if (!disk.mounted()) GTEST_SKIP() << disk.skipReason().toStdString();
  for (const WritePath &w : kWritePaths) {
    SCOPED_TRACE(w.name);
    const QString path = disk.filePath(QStringLiteral("book.ots"));
    writeBytes(path, kOld);
    disk.fill();
    QString error;
    EXPECT_FALSE(w.write(path, &error));
    EXPECT_EQ(error, QStringLiteral("저장 공간이 부족합니다"));
    EXPECT_EQ(readBytes(path), kOld);
    // No temporary file is left behind to hold the space.
    disk.unfill();
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"book.ots"});
    // With space again, the same write works.
    EXPECT_TRUE(w.write(path, &error)) << error.toStdString();
    QFile::remove(path);
  }
}

TEST(FileFaults, ReadOnlyFileSystemFailsWithReasonAndKeepsOldFile) {
  SmallDisk disk;
  if (!disk.mounted()) GTEST_SKIP() << disk.skipReason().toStdString();
  const QString path = disk.filePath(QStringLiteral("book.ots"));
  writeBytes(path, kOld);
  ASSERT_TRUE(disk.makeReadOnly());
  for (const WritePath &w : kWritePaths) {
    SCOPED_TRACE(w.name);
    QString error;
    EXPECT_FALSE(w.write(path, &error));
    EXPECT_EQ(error, QStringLiteral("읽기 전용 위치입니다"));
    EXPECT_EQ(readBytes(path), kOld);
  }
}

TEST(FileFaults, DescribedFailureNamesFileAndReason) {
  EXPECT_EQ(textfile::describeFailure(true, "/x/note.oti", QStringLiteral("저장 공간이 부족합니다")),
            QStringLiteral("파일을 저장하지 못했습니다.\n/x/note.oti\n(저장 공간이 부족합니다)"));
}

TEST(FileFaults, OnlyRegularTextFilesWithinTheCapAreRead) {
  QTemporaryDir dir;
  const QString fifo = dir.filePath(QStringLiteral("pipe.ots"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString big = dir.filePath(QStringLiteral("big.ots"));
  {
    QFile f(big);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(textfile::kMaxTextFileSize + 1));  // sparse: costs no disk
  }
  const QString utf16Nuls = dir.filePath(QStringLiteral("nuls.ots"));
  writeBytes(utf16Nuls, QByteArray("\xFF\xFE\0\0\0\0r\0", 8));
  const QString binary = dir.filePath(QStringLiteral("picture.ots"));
  writeBytes(binary, QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));

  const struct {
    QString path;
    QString reason;
  } cases[] = {
      {fifo, textfile::reason::notRegular()},        // would block for ever
      {"/dev/zero", textfile::reason::notRegular()},  // would never end
      {dir.path(), textfile::reason::notRegular()},
      {big, textfile::reason::tooLarge()},
      {binary, textfile::reason::notText()},
      {utf16Nuls, textfile::reason::notText()},  // found by fuzzing: could not be written back
      {dir.filePath("missing.ots"), textfile::reason::missing()},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    const textfile::ReadResult r = textfile::readLines(c.path);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, c.reason);
    EXPECT_EQ(r.missing, c.reason == textfile::reason::missing());
    // The settings reader refuses them the same way and reads nothing.
    QString error;
    EXPECT_EQ(ini::Snapshot::load(c.path, &error).value("S", "k"), QString());
  }
  // A regular file that reports no size (as /proc's do) is still read whole.
  QByteArray status;
  ASSERT_TRUE(textfile::readBytes(QStringLiteral("/proc/self/status"), &status));
  EXPECT_TRUE(status.contains("VmHWM"));

  // Appending to what is not a text file would damage it.
  QString error;
  EXPECT_FALSE(textfile::appendLines(binary, {"a", "b"}, &error));
  EXPECT_EQ(error, textfile::reason::notText());
  EXPECT_EQ(readBytes(binary).size(), 16);
  EXPECT_FALSE(textfile::appendLines(utf16Nuls, {"a", "b"}, &error));
  EXPECT_EQ(readBytes(utf16Nuls).size(), 8);
}

TEST(FileFaults, Utf16FilesAppendInTheirOwnEncoding) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("note.oti"));
  const QByteArray le = QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char *>(u"사과\r\n"), 8);
  writeBytes(path, le);
  ASSERT_TRUE(textfile::appendLines(path, {QStringLiteral("apple")}));
  EXPECT_EQ(readBytes(path), le + QByteArray(reinterpret_cast<const char *>(u"apple\r\n"), 14));
  EXPECT_EQ(textfile::readLines(path).lines, QStringList({QStringLiteral("사과"), QStringLiteral("apple")}));
}

TEST(IniFaults, ManyKeysInOneWriteReadBackAndKeepTheirOrder) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("big.ini"));
  writeBytes(path, "[B]\r\nold=1\r\n\r\n[A]\r\nx=0");
  QList<ini::KeyValue> keys;
  for (int i = 0; i < 20000; ++i)
    keys.append({i % 2 ? "A" : "C", QStringLiteral("k%1").arg(i), QString::number(i)});
  keys.append({"b", "NEW", "2"});
  keys.append({"a", "X", "9"});
  ASSERT_TRUE(ini::writeKeys(path, keys));
  const ini::Snapshot file = ini::Snapshot::load(path);
  for (int i = 0; i < 20000; i += 997) EXPECT_EQ(file.value(i % 2 ? "a" : "c", QStringLiteral("K%1").arg(i)), QString::number(i));
  const QByteArray bytes = readBytes(path);
  EXPECT_TRUE(bytes.startsWith("[B]\r\nold=1\r\nNEW=2\r\n\r\n[A]\r\nX=9\r\nk1=1\r\nk3=3\r\n"));
  EXPECT_TRUE(bytes.contains("k19999=19999\r\n[C]\r\nk0=0\r\nk2=2\r\n"));
}

TEST(IniFaults, Utf16SettingsFileIsReadAndKeptAsUtf8) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("qlpsetting.ini"));
  writeBytes(path, QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char *>(u"[S]\r\nk=가\r\n"), 20));
  EXPECT_EQ(ini::readKey(path, "S", "k"), QStringLiteral("가"));
  ASSERT_TRUE(ini::writeKey(path, "S", "j", "1"));
  EXPECT_EQ(readBytes(path), QByteArray("\xEF\xBB\xBF") + QStringLiteral("[S]\r\nk=가\r\nj=1\r\n").toUtf8());
}

}  // namespace
