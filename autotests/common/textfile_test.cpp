#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "autotests/support/testsupport.h"
#include "common/textfile.h"

using testsupport::cp949;
using testsupport::readBytes;
using testsupport::writeBytes;

namespace {

struct DecodeCase {
  const char *name;
  QByteArray bytes;
  QStringList lines;
  textfile::Encoding encoding;
};

void PrintTo(const DecodeCase &c, std::ostream *os) { *os << c.name; }

class ReadLines : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(ReadLines, DecodesAndSplits) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("book.ots"));
  writeBytes(path, GetParam().bytes);
  const textfile::ReadResult r = textfile::readLines(path);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.lines, GetParam().lines);
  EXPECT_EQ(r.encoding, GetParam().encoding);
}

const QString kTtom = QStringLiteral("똠방각하");

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadLines,
    ::testing::Values(
        DecodeCase{"empty", QByteArray(), {}, textfile::Encoding::Cp949},
        DecodeCase{"crlf_cp949_beyond_euckr", cp949(kTtom + QStringLiteral("\r\n뜻\r\n")), {kTtom, QStringLiteral("뜻")},
                   textfile::Encoding::Cp949},
        DecodeCase{"utf8_lf", QStringLiteral("사과\napple\n").toUtf8(), {QStringLiteral("사과"), QStringLiteral("apple")},
                   textfile::Encoding::Utf8},
        DecodeCase{"utf8_bom_cr", QByteArray("\xEF\xBB\xBF") + QStringLiteral("é\rü").toUtf8(),
                   {QStringLiteral("é"), QStringLiteral("ü")}, textfile::Encoding::Utf8Bom},
        DecodeCase{"blank_lines_kept", QByteArray("a\r\n\r\nb\r\n\r\n"), {"a", "", "b", ""}, textfile::Encoding::Cp949},
        DecodeCase{"no_final_break", QByteArray("a\r\nb"), {"a", "b"}, textfile::Encoding::Cp949},
        DecodeCase{"mixed_breaks", QByteArray("a\rb\nc\r\nd"), {"a", "b", "c", "d"}, textfile::Encoding::Cp949},
        DecodeCase{"utf16le_bom", QByteArray("\xFF\xFE", 2) + QByteArray::fromRawData(reinterpret_cast<const char *>(u"사과\r\napple\r\n"), 22),
                   {QStringLiteral("사과"), QStringLiteral("apple")}, textfile::Encoding::Utf16Le},
        DecodeCase{"utf16be_bom", QByteArray("\xFE\xFF\xC0\xAC\xAC\xFC\x00\x0A\x00\x61", 10),
                   {QStringLiteral("사과"), QStringLiteral("a")}, textfile::Encoding::Utf16Be}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ReadLinesFailure, MissingFolderAndInvalidBytes) {
  QTemporaryDir dir;
  EXPECT_FALSE(textfile::readLines(dir.filePath(QStringLiteral("missing.ots"))).ok);
  EXPECT_FALSE(textfile::readLines(dir.path()).ok);
  EXPECT_FALSE(textfile::readLines(QString()).ok);

  // Bytes valid in neither encoding still give lines, never a crash.
  const QString junk = dir.filePath(QStringLiteral("junk.ots"));
  writeBytes(junk, QByteArray("\x80\xC8\xFF\r\nok\r\n\xFE", 10));
  const auto r = textfile::readLines(junk);
  ASSERT_TRUE(r.ok);
  ASSERT_EQ(r.lines.size(), 3);
  EXPECT_EQ(r.lines[1], QStringLiteral("ok"));
}

TEST(WriteLines, Cp949WithCrLfOrUtf8WithBom) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("out.ots"));
  ASSERT_TRUE(textfile::writeLines(path, {kTtom, QStringLiteral("뜻"), QString()}));
  EXPECT_EQ(readBytes(path), cp949(kTtom + QStringLiteral("\r\n뜻\r\n\r\n")));
  EXPECT_TRUE(readBytes(path).contains(QByteArray("\x8C\x63")));  // 똠

  ASSERT_TRUE(textfile::writeLines(path, {QStringLiteral("café"), QStringLiteral("😀")}));
  EXPECT_EQ(readBytes(path), QByteArray("\xEF\xBB\xBF") + QStringLiteral("café\r\n😀\r\n").toUtf8());
  EXPECT_EQ(textfile::readLines(path).lines, QStringList({QStringLiteral("café"), QStringLiteral("😀")}));
}

TEST(WriteLines, FailedWriteKeepsOldFile) {
  QTemporaryDir dir;
  // A target inside a missing folder cannot be written.
  EXPECT_FALSE(textfile::writeLines(dir.filePath(QStringLiteral("no/such/out.ots")), {"a"}));
  // A folder in the way of the target.
  QDir(dir.path()).mkdir(QStringLiteral("taken"));
  EXPECT_FALSE(textfile::writeLines(dir.filePath(QStringLiteral("taken")), {"a"}));
  EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("taken"))).isDir());
}

TEST(AppendLines, KeepsEncodingAndUpgradesWhenNeeded) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("note.oti"));
  ASSERT_TRUE(textfile::appendLines(path, {QStringLiteral("사과"), QStringLiteral("apple")}));
  ASSERT_TRUE(textfile::appendLines(path, {QStringLiteral("똠"), QStringLiteral("x")}));
  EXPECT_EQ(readBytes(path), cp949(QStringLiteral("사과\r\napple\r\n똠\r\nx\r\n")));

  // New lines that need UTF-8 turn the whole file into UTF-8 with a mark.
  ASSERT_TRUE(textfile::appendLines(path, {QStringLiteral("naïve"), QStringLiteral("뜻")}));
  EXPECT_EQ(readBytes(path),
            QByteArray("\xEF\xBB\xBF") + QStringLiteral("사과\r\napple\r\n똠\r\nx\r\nnaïve\r\n뜻\r\n").toUtf8());
  // Further appends stay UTF-8, even when they would fit code page 949.
  ASSERT_TRUE(textfile::appendLines(path, {QStringLiteral("배")}));
  EXPECT_TRUE(readBytes(path).endsWith(QStringLiteral("뜻\r\n배\r\n").toUtf8()));
}

TEST(AppendLines, AddsMissingFinalBreak) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("recent.oti"));
  writeBytes(path, "a\r\nb");
  ASSERT_TRUE(textfile::appendLines(path, {"c"}));
  EXPECT_EQ(readBytes(path), QByteArray("a\r\nb\r\nc\r\n"));
}

}  // namespace

namespace {

// Each line is a string of its own, terminated, and outlives the list.
TEST(SplitLines, LinesAreTerminatedAndIndependent) {
  QStringList lines = textfile::splitLines(QStringLiteral("apple\r\n사과\n\rpear"));
  ASSERT_EQ(lines.size(), 4);
  for (const QString &line : lines) EXPECT_EQ(line.utf16()[line.size()], 0) << line.toStdString();
  lines[0] += QStringLiteral("pie");
  lines[1].replace(0, 1, QStringLiteral("X"));
  EXPECT_EQ(lines, QStringList({QStringLiteral("applepie"), QStringLiteral("X과"), QString(), QStringLiteral("pear")}));
  const QString kept = lines[3];
  lines.clear();
  EXPECT_EQ(kept, QStringLiteral("pear"));
}

}  // namespace

namespace {

// Found by fuzzing: some Hangul syllables encode to code page 949 bytes that
// are valid UTF-8 as well (U+D6FF is C4 8E) and were read back garbled.
TEST(WriteLines, TextWhoseCp949BytesLookLikeUtf8RoundTrips) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("x.ots"));
  const QString tricky = QString::fromUtf8("\xED\x9B\xBF");
  ASSERT_TRUE(textfile::writeLines(path, {tricky}));
  EXPECT_EQ(textfile::readLines(path).lines, QStringList({tricky}));

  // Appending it to a file of plain ASCII must not turn that file ambiguous either.
  const QString note = dir.filePath(QStringLiteral("note.oti"));
  ASSERT_TRUE(textfile::writeLines(note, {"apple"}));
  ASSERT_TRUE(textfile::appendLines(note, {tricky}));
  EXPECT_EQ(textfile::readLines(note).lines, QStringList({"apple", tricky}));
}

}  // namespace

namespace {

// Found by fuzzing: a text beginning with U+FEFF lost it when read back,
// because the decoder took it for a second byte-order mark.
TEST(WriteLines, LeadingZeroWidthNoBreakSpaceSurvives) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("x.ots"));
  const QString line = QString(QChar(0xFEFF)) + QStringLiteral("word");
  ASSERT_TRUE(textfile::writeLines(path, {line, QStringLiteral("뜻")}));
  EXPECT_EQ(textfile::readLines(path).lines, QStringList({line, QStringLiteral("뜻")}));
}

}  // namespace

namespace {

// Found by fuzzing: text whose code page 949 bytes begin like a UTF-8 mark
// ("癤" is EF BB, "에" is BF A1) must not come back as UTF-8 without it, and a
// UTF-8 character cut short at the end of a file is read as U+FFFD, not dropped.
TEST(TextFileRoundTrip, FaultsFoundByFuzzing) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("book.ots"));
  const QStringList lines{QStringLiteral("癤에"), QStringLiteral("뜻")};
  ASSERT_TRUE(textfile::writeLines(path, lines));
  EXPECT_EQ(textfile::readLines(path).lines, lines);
  ASSERT_TRUE(textfile::writeLines(path, {}));
  ASSERT_TRUE(textfile::appendLines(path, lines));
  EXPECT_EQ(textfile::readLines(path).lines, lines);

  writeBytes(path, QByteArray("\xEF\xBB\xBF\xED\x95\x9C\xEA", 7));
  EXPECT_EQ(textfile::readLines(path).lines, QStringList{QStringLiteral("한\uFFFD")});
}

}  // namespace
