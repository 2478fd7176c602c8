// The one entry point: which reader a name chooses, what a file that claims
// another format gives, the drop-in text and lines of our own format, and
// the writers.
#include <gtest/gtest.h>

#include "autotests/formats/readhelpers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "autotests/formats/ankifixture.h"
#include "autotests/support/testsupport.h"
#include "common/formats/formats.h"
#include "common/formats/html.h"

namespace {

using formats::Format;

TEST(formats, ChoosesTheFormatByExtension) {
  const struct {
    const char *name;
    Format format;
  } cases[] = {
      {"/a/b.ots", Format::WordBook},          {"/a/b.txt", Format::WordBook},     {"/a/b.qll", Format::WordBook},
      {"/a.csv/b", Format::WordBook},          {"/a/B.CSV", Format::Csv},          {"/a/b.tsv", Format::Tsv},
      {"/a/b.kvtml", Format::Kvtml},           {"/a/b.apkg", Format::Anki},        {"/a/b.colpkg", Format::Anki},
      {"https://x.org/l.csv?x=1#f", Format::Csv}, {"http://x.org/l.ots", Format::WordBook},
  };
  for (const auto &c : cases) EXPECT_EQ(formats::formatOf(QString::fromUtf8(c.name)), c.format) << c.name;
  EXPECT_EQ(formats::otherFormatsFilter(), QStringLiteral("다른 프로그램의 단어장(*.csv *.tsv *.kvtml *.apkg *.colpkg)"));
}

TEST(formats, HtmlBecomesOneLineOfText) {
  const struct {
    const char *html;
    const char *text;
  } cases[] = {
      {"<b>bold</b> <i>it</i>", "bold it"},
      {"a<br>b<br/>c<div>d</div>e", "a b c d e"},
      {"<style>.x{color:red}</style>text<script>alert(1)</script>", "text"},
      {"&lt;tag&gt; &amp; &quot;q&quot; &#54620;&#xAE00; &unknown; &", "<tag> & \"q\" 한글 &unknown; &"},
      {"x [sound:a.mp3] y", "x y"},
      {"{{c1::answer::hint}} and {{c2::two}}", "answer and two"},
      {"1 < 2 and <!-- note --> done", "1 < 2 and done"},
      {"  spaced \n\t out  ", "spaced out"},
      {"&#0; &#xD800; &#99999999;", "\xEF\xBF\xBD \xEF\xBF\xBD \xEF\xBF\xBD"},
  };
  for (const auto &c : cases) EXPECT_EQ(formats::htmlToText(QString::fromUtf8(c.html)), QString::fromUtf8(c.text)) << c.html;
}

class FormatFiles : public ::testing::Test {
 protected:
  QString write(const QString &name, const QByteArray &bytes) {
    const QString path = dir_.filePath(name);
    testsupport::writeBytes(path, bytes);
    return path;
  }
  QString path(const QString &name) const { return dir_.filePath(name); }
  QTemporaryDir dir_;
};

TEST_F(FormatFiles, AFileThatClaimsAnotherFormatSaysWhatItHolds) {
  const QByteArray zip = ankifixture::zip({{"collection.anki2", ankifixture::collection({{"a", "b"}})}});
  const struct {
    const char *name;
    QByteArray bytes;
    const char *message;
  } cases[] = {
      {"book.csv", zip, "CSV 파일이라는 이름이지만 내용은 zip 압축 파일입니다."},
      {"book.tsv", QByteArray("SQLite format 3\0xxxx", 20), "TSV 파일이라는 이름이지만 내용은 SQLite 데이터베이스입니다."},
      {"book.csv", "<?xml version=\"1.0\"?>\n<kvtml version=\"2.0\"></kvtml>", "CSV 파일이라는 이름이지만 내용은 KVTML 단어장입니다."},
      {"book.kvtml", zip, "KVTML 파일이라는 이름이지만 내용은 zip 압축 파일입니다."},
      {"book.apkg", "apple,사과\n", "Anki 꾸러미 파일이라는 이름이지만 내용은 텍스트입니다."},
      {"book.apkg", "<?xml version=\"1.0\"?><kvtml/>", "Anki 꾸러미 파일이라는 이름이지만 내용은 KVTML 단어장입니다."},
  };
  for (const auto &c : cases) {
    const QString file = write(QString::fromUtf8(c.name), c.bytes);
    const formats::ReadResult result = formats::readWordBook(file, [](QString, QString) { return true; });
    EXPECT_FALSE(result.ok) << c.name;
    EXPECT_EQ(result.error, QString::fromUtf8(c.message)) << c.name;
  }
}

// Every format read through the drop-ins gives what our own reader makes of
// the same book.
TEST_F(FormatFiles, DropInsGiveOurFormatsLinesOfEveryFormat) {
  const QList<WordBookEntry> entries = {{"apple", "사과"}, {"#hash", "해시"}, {"!bang", "느낌표"}, {"//slash", "빗금"}};
  formats::Book book;
  book.entries = entries;
  book.info.title = QStringLiteral("과일");
  book.info.authors = {QStringLiteral("김")};
  const QString kvtml = write(QStringLiteral("b.kvtml"), formats::encodeBook(book, Format::Kvtml));
  const QString csv = write(QStringLiteral("b.csv"), formats::encodeBook(book, Format::Csv));
  QList<QStringList> notes;
  for (const WordBookEntry &e : entries) notes.append({e.first, e.second});
  const QString apkg = write(QStringLiteral("b.apkg"), ankifixture::zip({{"collection.anki2", ankifixture::collection(notes)}}));

  QList<WordBookEntry> spaced;
  for (const WordBookEntry &e : entries)
    spaced.append({e.first.startsWith(u'a') ? e.first : u' ' + e.first, e.second});
  for (const QString &file : {kvtml, csv, apkg}) {
    textfile::Decoded text;
    QString error;
    ASSERT_TRUE(formats::readText(file, &text, &error)) << file.toStdString() << ": " << error.toStdString();
    QList<WordBookEntry> fromText;
    const WordBookResult parsed = parseWordBookText(text.text, [&](QString a, QString b) {
      fromText.append({a, b});
      return true;
    });
    EXPECT_EQ(fromText, spaced) << file.toStdString();
    EXPECT_FALSE(parsed.unpairedEnd);
    if (file == kvtml) {
      EXPECT_EQ(parsed.info, QStringLiteral("작성자 : 김\r\n설명 : 과일\r\n"));
    }

    const textfile::ReadResult lines = formats::readLines(file);
    ASSERT_TRUE(lines.ok) << lines.error.toStdString();
    EXPECT_EQ(lines.lines, textfile::splitLines(text.text)) << file.toStdString();
  }

  // Our own format passes through untouched, failures keep their contract.
  const QString own = write(QStringLiteral("own.ots"), testsupport::cp949(QStringLiteral("#author\r\n나\r\n단어\r\n뜻\r\n")));
  EXPECT_EQ(formats::readLines(own).lines, textfile::readLines(own).lines);
  const textfile::ReadResult missing = formats::readLines(path(QStringLiteral("none.csv")));
  EXPECT_FALSE(missing.ok);
  EXPECT_TRUE(missing.missing);
  const QString broken = write(QStringLiteral("broken.csv"), "a,\"b\n");
  textfile::Decoded text;
  QString error;
  EXPECT_FALSE(formats::readText(broken, &text, &error));
  EXPECT_FALSE(error.isEmpty());
}

TEST_F(FormatFiles, DownloadsAreReadByTheirAddress) {
  textfile::Decoded text;
  QString error;
  ASSERT_TRUE(formats::decodeBook("word,meaning\napple,사과\n", QStringLiteral("https://x.org/l.csv"), &text, &error));
  EXPECT_EQ(text.text, QStringLiteral("apple\r\n사과\r\n"));
  ASSERT_TRUE(formats::decodeBook("apple\r\n", QStringLiteral("https://x.org/l"), &text, &error));
  EXPECT_EQ(text.text, QStringLiteral("apple\r\n"));
  EXPECT_FALSE(formats::decodeBook("not a zip", QStringLiteral("https://x.org/d.apkg"), &text, &error));
}

TEST_F(FormatFiles, WritesEveryWritableFormatAndReadsItBack) {
  formats::Book book;
  book.entries = {{"apple", "사과, 능금"}, {"say \"hi\"", "인사"}, {"café", "카페"}, {"#1", "하나"}};
  book.info.authors = {QStringLiteral("김 선생")};
  book.info.comments = {QStringLiteral("1과")};
  for (const char *name : {"out.ots", "out.csv", "out.tsv", "out.kvtml"}) {
    const QString file = path(QString::fromUtf8(name));
    QString error;
    ASSERT_TRUE(formats::writeBook(file, book, &error)) << name << ": " << error.toStdString();
    formats::Book back;
    ASSERT_TRUE(formats::readBook(file, &back, &error)) << name << ": " << error.toStdString();
    QList<WordBookEntry> expected = book.entries;
    if (QByteArray(name) == "out.ots") expected[3].first = QStringLiteral(" #1");
    EXPECT_EQ(back.entries, expected) << name;
    if (QByteArray(name) == "out.ots" || QByteArray(name) == "out.kvtml") {
      EXPECT_EQ(back.info, book.info) << name;
    }
  }
  EXPECT_TRUE(testsupport::readBytes(path(QStringLiteral("out.csv"))).startsWith("\xEF\xBB\xBF"));

  QString error;
  EXPECT_FALSE(formats::writeBook(path(QStringLiteral("out.apkg")), book, &error));
  EXPECT_TRUE(error.contains(QStringLiteral(".tsv")));
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("out.apkg"))));
  EXPECT_FALSE(formats::writeBook(path(QStringLiteral("missing/out.csv")), book, &error));
  EXPECT_FALSE(error.isEmpty());
}

TEST_F(FormatFiles, AFullDiskLeavesThePreviousExportWhole) {
  testsupport::SmallDisk disk(64 * 1024);
  if (!disk.mounted()) GTEST_SKIP() << disk.skipReason().toStdString();
  const QString file = disk.filePath(QStringLiteral("out.kvtml"));
  formats::Book small;
  small.entries = {{"a", "b"}};
  ASSERT_TRUE(formats::writeBook(file, small));
  const QByteArray before = testsupport::readBytes(file);
  formats::Book big;
  for (int i = 0; i < 5000; ++i) big.entries.append({QString::number(i), QStringLiteral("뜻 %1").arg(i)});
  QString error;
  EXPECT_FALSE(formats::writeBook(file, big, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(testsupport::readBytes(file), before);
}

}  // namespace
