// The zip reader on archives written by another zip library, then damaged
// record by record.
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>

#include <functional>

#include "autotests/formats/ankifixture.h"
#include "autotests/formats/readhelpers.h"
#include "autotests/support/testsupport.h"
#include "common/formats/ziparchive.h"

namespace {

using formats::ZipArchive;

// Incompressible enough that deflate yields many output chunks from many
// input blocks.
QByteArray noise(qsizetype size) {
  QByteArray bytes(size, '\0');
  QRandomGenerator random(7);
  for (qsizetype i = 0; i < size; ++i) bytes[i] = char('a' + random.bounded(6));
  return bytes;
}

const QByteArray kFirst = noise(160 * 1024);
const QByteArray kSecond = "second member";

QByteArray sample() { return ankifixture::zip({{"first.bin", kFirst}, {"dir/second.txt", kSecond, true}}); }

// Record offsets in the sample.
qsizetype localHeader(const QByteArray &zip) { return zip.indexOf("PK\x03\x04"); }
qsizetype centralHeader(const QByteArray &zip) { return zip.indexOf("PK\x01\x02"); }
qsizetype endRecord(const QByteArray &zip) { return zip.lastIndexOf("PK\x05\x06"); }
qsizetype firstData(const QByteArray &zip) {
  const qsizetype local = localHeader(zip);
  return local + 30 + qFromLittleEndian<quint16>(zip.constData() + local + 26) +
         qFromLittleEndian<quint16>(zip.constData() + local + 28);
}

template <class T>
void put(QByteArray &bytes, qsizetype at, T value) {
  qToLittleEndian<T>(value, bytes.data() + at);
}
template <class T>
T get(const QByteArray &bytes, qsizetype at) {
  return qFromLittleEndian<T>(bytes.constData() + at);
}

bool extractAll(ZipArchive &zip, qsizetype index, QByteArray *out) {
  return zip.extract(index, [&](const char *data, qsizetype size) {
    out->append(data, size);
    return true;
  });
}

TEST(zipArchive, ListsAndUnpacksStoredAndDeflatedMembers) {
  const QByteArray bytes = sample();
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("묶음.zip"));
  testsupport::writeBytes(path, bytes);

  ZipArchive fromBytes, fromFile;
  ASSERT_TRUE(fromBytes.open(bytes)) << fromBytes.error().toStdString();
  ASSERT_TRUE(fromFile.openFile(path, bytes.size())) << fromFile.error().toStdString();
  for (ZipArchive *zip : {&fromBytes, &fromFile}) {
    ASSERT_EQ(zip->entries().size(), 2);
    EXPECT_EQ(zip->entries()[0].name, "first.bin");
    EXPECT_EQ(zip->entries()[0].method, 8);
    EXPECT_LT(zip->entries()[0].compressedSize, quint64(kFirst.size()));
    EXPECT_EQ(zip->entries()[1].name, "dir/second.txt");
    EXPECT_EQ(zip->entries()[1].method, 0);
    QByteArray first, second;
    ASSERT_TRUE(extractAll(*zip, 0, &first)) << zip->error().toStdString();
    ASSERT_TRUE(extractAll(*zip, 1, &second)) << zip->error().toStdString();
    EXPECT_EQ(first, kFirst);
    EXPECT_EQ(second, kSecond);
  }

  // A sink that stops ends the unpacking without a fault of the archive.
  int calls = 0;
  EXPECT_FALSE(fromBytes.extract(0, [&](const char *, qsizetype) { return ++calls < 2; }));
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(fromBytes.error().isEmpty());

  // A file above the cap or missing is refused with the text files' reasons.
  ZipArchive capped, missing;
  EXPECT_FALSE(capped.openFile(path, bytes.size() - 1));
  EXPECT_EQ(capped.fault(), ZipArchive::Fault::Unreadable);
  EXPECT_FALSE(missing.openFile(folder.filePath(QStringLiteral("없음.zip")), bytes.size()));
  EXPECT_EQ(missing.fault(), ZipArchive::Fault::Unreadable);
}

TEST(zipArchive, FindsTheEndRecordBeforeAComment) {
  QByteArray bytes = sample();
  // A comment that itself holds an end record's signature.
  const QByteArray comment = QByteArray("note PK\x05\x06 ") + QByteArray(40000, 'c');
  put<quint16>(bytes, endRecord(bytes) + 20, quint16(comment.size()));
  bytes += comment;
  ZipArchive zip;
  ASSERT_TRUE(zip.open(bytes)) << zip.error().toStdString();
  QByteArray second;
  ASSERT_TRUE(extractAll(zip, 1, &second));
  EXPECT_EQ(second, kSecond);

  // Bytes after the end record that its comment length does not cover.
  ZipArchive trailing;
  EXPECT_FALSE(trailing.open(sample() + "xx"));
  EXPECT_EQ(trailing.fault(), ZipArchive::Fault::NotZip);
}

TEST(zipArchive, RefusesADirectoryThatDoesNotFit) {
  const struct {
    const char *name;
    std::function<void(QByteArray &)> damage;
    ZipArchive::Fault fault;
  } cases[] = {
      {"empty", [](QByteArray &z) { z.clear(); }, ZipArchive::Fault::NotZip},
      {"cut before the end record", [](QByteArray &z) { z.chop(30); }, ZipArchive::Fault::NotZip},
      {"directory shorter than its entries",
       [](QByteArray &z) { put<quint32>(z, endRecord(z) + 12, get<quint32>(z, endRecord(z) + 12) - 10); },
       ZipArchive::Fault::Damaged},
      {"more entries than the directory holds",
       [](QByteArray &z) {
         put<quint16>(z, endRecord(z) + 8, 3);
         put<quint16>(z, endRecord(z) + 10, 3);
       },
       ZipArchive::Fault::Damaged},
      {"directory offset past the end", [](QByteArray &z) { put<quint32>(z, endRecord(z) + 16, quint32(z.size())); },
       ZipArchive::Fault::Damaged},
      {"directory offset wrapping around", [](QByteArray &z) { put<quint32>(z, endRecord(z) + 16, 0xFFFFFFF0u); },
       ZipArchive::Fault::Damaged},
      {"entry's local header out of range",
       [](QByteArray &z) { put<quint32>(z, centralHeader(z) + 42, quint32(centralHeader(z))); },
       ZipArchive::Fault::Damaged},
      {"entry's name running past the directory",
       [](QByteArray &z) { put<quint16>(z, centralHeader(z) + 28, 0xFFFF); }, ZipArchive::Fault::Damaged},
      {"a split archive", [](QByteArray &z) { put<quint16>(z, endRecord(z) + 4, 1); }, ZipArchive::Fault::Damaged},
      {"ZIP64 sizes without their extra field",
       [](QByteArray &z) { put<quint32>(z, centralHeader(z) + 20, 0xFFFFFFFFu); }, ZipArchive::Fault::Damaged},
  };
  for (const auto &c : cases) {
    QByteArray bytes = sample();
    c.damage(bytes);
    ZipArchive zip;
    EXPECT_FALSE(zip.open(bytes)) << c.name;
    EXPECT_EQ(zip.fault(), c.fault) << c.name;
    EXPECT_TRUE(zip.entries().isEmpty()) << c.name;
    EXPECT_FALSE(zip.error().isEmpty()) << c.name;
  }
}

TEST(zipArchive, RefusesAMemberThatLies) {
  const struct {
    const char *name;
    qsizetype member;
    std::function<void(QByteArray &)> damage;
    const char *reason;
  } cases[] = {
      {"CRC mismatch, deflated", 0,
       [](QByteArray &z) {
         put<quint32>(z, localHeader(z) + 14, 0x12345678u);
         put<quint32>(z, centralHeader(z) + 16, 0x12345678u);
       },
       "CRC"},
      {"a changed stored byte", 1,
       [](QByteArray &z) {
         const qsizetype at = z.indexOf(kSecond);
         z[at] = 'S';
       },
       "CRC"},
      {"damaged deflate data", 0, [](QByteArray &z) { z[firstData(z) + 5] ^= char(0xFF); }, "압축"},
      {"deflate stream cut short", 0,
       [](QByteArray &z) {
         const quint32 packed = get<quint32>(z, centralHeader(z) + 20) / 2;
         put<quint32>(z, localHeader(z) + 18, packed);
         put<quint32>(z, centralHeader(z) + 20, packed);
       },
       "끊겼습니다"},
      {"more bytes than declared, deflated", 0,
       [](QByteArray &z) { z = ankifixture::withDeclaredSize(z, 1000); }, "크기보다 큽니다"},
      {"fewer bytes than declared", 0,
       [](QByteArray &z) { z = ankifixture::withDeclaredSize(z, quint32(kFirst.size() + 1)); }, "크기보다 작습니다"},
      {"local name differs", 0, [](QByteArray &z) { z[localHeader(z) + 30] = 'F'; }, "머리"},
      {"local size differs", 0, [](QByteArray &z) { put<quint32>(z, localHeader(z) + 22, 5); }, "머리"},
      {"encrypted", 0, [](QByteArray &z) { put<quint16>(z, centralHeader(z) + 8, 1); }, "암호화"},
      {"unknown method", 0,
       [](QByteArray &z) {
         put<quint16>(z, localHeader(z) + 8, 12);
         put<quint16>(z, centralHeader(z) + 10, 12);
       },
       "압축 방식"},
      {"data running into the directory", 0,
       [](QByteArray &z) {
         put<quint32>(z, localHeader(z) + 18, 0x7FFFFFFFu);
         put<quint32>(z, centralHeader(z) + 20, 0x7FFFFFFFu);
       },
       "파일 밖"},
  };
  for (const auto &c : cases) {
    QByteArray bytes = sample();
    c.damage(bytes);
    ZipArchive zip;
    ASSERT_TRUE(zip.open(bytes)) << c.name << ": " << zip.error().toStdString();
    QByteArray out;
    EXPECT_FALSE(extractAll(zip, c.member, &out)) << c.name;
    EXPECT_TRUE(zip.error().contains(QString::fromUtf8(c.reason))) << c.name << ": " << zip.error().toStdString();
    const quint64 declared = zip.entries()[c.member].uncompressedSize;
    EXPECT_LE(quint64(out.size()), declared) << c.name;
  }
}

}  // namespace
