// Anki packages built here: the collection with SQLite, zstd, a zip.
#include <gtest/gtest.h>

#include "autotests/formats/readhelpers.h"

#include <QDir>
#include <QTemporaryDir>

#include "autotests/formats/ankifixture.h"
#include "autotests/support/testsupport.h"
#include "common/formats/anki.h"

namespace {

using ankifixture::Member;

Collected read(const QByteArray &bytes) {
  return collect([&](const WordBookSink &sink) { return formats::readAnkiPackageBytes(bytes, sink); });
}

const QList<QStringList> kNotes = {
    {QStringLiteral("<b>apple</b>"), QStringLiteral("사과<br>능금 [sound:apple.mp3]"), QStringLiteral("third field")},
    {QStringLiteral("{{c1::Seoul::city}} is big"), QStringLiteral("서울&nbsp;&amp; <div>수도</div>")},
    {QStringLiteral("alone")},
    {QString(), QString()},
};
const QList<WordBookEntry> kEntries = {
    {"apple", "사과 능금"}, {"Seoul is big", "서울 & 수도"}, {"alone", ""}};

TEST(ankiReader, ReadsEveryKindOfPackage) {
  const QByteArray legacy = ankifixture::collection(kNotes);
  const QList<QStringList> placeholder = {{QStringLiteral("Please update"), QString()}};
  const struct {
    const char *name;
    QByteArray package;
  } cases[] = {
      {"collection.anki2", ankifixture::zip({{"collection.anki2", legacy}, {"media", "{}"}})},
      {"collection.anki21 before anki2",
       ankifixture::zip({{"collection.anki2", ankifixture::collection(placeholder)}, {"collection.anki21", legacy}})},
      {"collection.anki21b, zstd, before the placeholder", ankifixture::modernPackage(kNotes)},
      {"stored instead of deflated", ankifixture::zip({{"collection.anki2", legacy, true}})},
  };
  for (const auto &c : cases) {
    const Collected r = read(c.package);
    ASSERT_TRUE(r.result.ok) << c.name << ": " << r.result.error.toStdString();
    EXPECT_EQ(r.entries, kEntries) << c.name;
    EXPECT_EQ(r.result.entries, kEntries.size()) << c.name;
  }
}

TEST(ankiReader, ReadsFromAFileAndLeavesNothingBehind) {
  QTemporaryDir folder;
  QTemporaryDir tmp;
  const QByteArray oldTmp = qgetenv("TMPDIR");
  qputenv("TMPDIR", QFile::encodeName(tmp.path()));
  const QString path = folder.filePath(QStringLiteral("덱.apkg"));
  testsupport::writeBytes(path, ankifixture::modernPackage(kNotes));
  QList<WordBookEntry> entries;
  const formats::ReadResult result = formats::readAnkiPackage(path, [&](QString a, QString b) {
    entries.append({a, b});
    return entries.size() < 2;
  });
  qputenv("TMPDIR", oldTmp);
  ASSERT_TRUE(result.ok) << result.error.toStdString();
  EXPECT_TRUE(result.book.stopped);
  EXPECT_EQ(entries, kEntries.mid(0, 2));
  EXPECT_TRUE(QDir(tmp.path()).isEmpty()) << QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(u' ').toStdString();
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("덱.apkg")});

  EXPECT_FALSE(formats::readAnkiPackage(folder.filePath(QStringLiteral("none.apkg")), [](QString, QString) { return true; }).ok);
  EXPECT_FALSE(formats::readAnkiPackage(folder.path(), [](QString, QString) { return true; }).ok);
}

TEST(ankiReader, RefusesBadPackagesWithAReason) {
  const QByteArray legacy = ankifixture::collection(kNotes);
  const QByteArray deflatedZeros = ankifixture::zip({{"collection.anki2", QByteArray(20 * 1024 * 1024, '\0')}});
  const struct {
    const char *name;
    QByteArray package;
    const char *message;
  } cases[] = {
      {"not a zip", "apple,사과\n", "zip 압축 파일이 아닙니다"},
      {"a cut zip", ankifixture::zip({{"collection.anki2", legacy}}).first(300), "zip"},
      {"no collection", ankifixture::zip({{"media", "{}"}}), "모음(collection.anki2)이 들어 있지 않습니다"},
      {"a name leaving the folder", ankifixture::zip({{"collection.anki2", legacy}, {"../../.bashrc", "rm -rf ~"}}),
       "폴더 밖을 가리키는 이름(../../.bashrc)"},
      {"an absolute name", ankifixture::zip({{"/etc/x", "1"}, {"collection.anki2", legacy}}), "폴더 밖을"},
      {"a database that is not a collection", ankifixture::zip({{"collection.anki2", ankifixture::otherDatabase()}}),
       "Anki 모음이 아닙니다"},
      {"a collection that is not a database", ankifixture::zip({{"collection.anki2", QByteArray(8192, 'x')}}),
       "SQLite 데이터베이스가 아닙니다"},
      {"a zip bomb by ratio", deflatedZeros, "zip 폭탄"},
      {"a size above the bound", ankifixture::withDeclaredSize(ankifixture::zip({{"collection.anki2", legacy}}), 0xF0000000u),
       "zip 폭탄"},
      {"a member larger than it says", ankifixture::withDeclaredSize(ankifixture::zip({{"collection.anki2", legacy, true}}), 1000),
       "모음"},
      {"a zstd bomb", ankifixture::zip({{"collection.anki21b", ankifixture::zstdZeros(300 * 1024 * 1024), true}}),
       "너무 큽니다"},
      {"a broken zstd frame", ankifixture::zip({{"collection.anki21b", ankifixture::zstd(legacy).first(100), true}}),
       "끊겼습니다"},
  };
  for (const auto &c : cases) {
    const Collected r = read(c.package);
    EXPECT_FALSE(r.result.ok) << c.name;
    EXPECT_TRUE(r.entries.isEmpty()) << c.name;
    EXPECT_TRUE(r.result.error.contains(QString::fromUtf8(c.message))) << c.name << ": " << r.result.error.toStdString();
  }
}

}  // namespace
