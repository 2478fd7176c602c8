// Spreadsheet lists: quoting, separators, header rows, encodings and the
// Anki text headers, then what fails.
#include <gtest/gtest.h>

#include "autotests/formats/readhelpers.h"

#include <QStringConverter>

#include "autotests/support/testsupport.h"
#include "common/formats/csv.h"

namespace {

Collected read(const QByteArray &bytes, QChar separator = QChar()) {
  return collect([&](const WordBookSink &sink) { return formats::readCsv(bytes, separator, sink); });
}

QByteArray utf8(const char *text) { return QByteArray(text); }

struct Case {
  const char *name;
  QByteArray bytes;
  QList<WordBookEntry> entries;
  QString info;
};

TEST(csvReader, ReadsWhatSpreadsheetsWrite) {
  const QString info = QStringLiteral("설명 : 과일\r\n설명 : 노란 과일\r\n");
  const Case cases[] = {
      {"header row dropped, quoting by RFC 4180", utf8("word,meaning\r\napple,\"사과, 능금\"\r\n\"say \"\"hi\"\"\",인사\r\n"),
       {{"apple", "사과, 능금"}, {"say \"hi\"", "인사"}}, {}},
      {"a line break inside quotes becomes a space", utf8("a,\"첫 줄\r\n둘째 줄\"\nb,c"),
       {{"a", "첫 줄 둘째 줄"}, {"b", "c"}}, {}},
      {"semicolons found", utf8("apple;사과\nbanana;바나나\n"), {{"apple", "사과"}, {"banana", "바나나"}}, {}},
      {"tabs found, commas kept in fields", utf8("a, b\t사과, 능금\nc\td\n"), {{"a, b", "사과, 능금"}, {"c", "d"}}, {}},
      {"a third column is the info comment", utf8("단어,뜻,설명\napple,사과,과일\nbanana,바나나,노란 과일\nkiwi,키위\n"),
       {{"apple", "사과"}, {"banana", "바나나"}, {"kiwi", "키위"}}, info},
      {"unquoted fields lose their spaces, quoted keep them, empty rows go",
       utf8("  apple , 사과 \n\n,,\n\" pear \",배\n"), {{"apple", "사과"}, {" pear ", "배"}}, {}},
      {"one column gives an empty meaning", utf8("apple\nbanana\n"), {{"apple", ""}, {"banana", ""}}, {}},
      {"Anki's headers: separator, html", utf8("#separator:Pipe\n#html:true\n<b>apple</b>|사과<br>능금&amp;\n"),
       {{"apple", "사과 능금&"}}, {}},
      {"Anki's #columns is the header", utf8("#separator:tab\n#columns:word\tmeaning\nword\t단어\n"), {{"word", "단어"}}, {}},
      {"a lone CR ends a row", utf8("a,b\rc,d"), {{"a", "b"}, {"c", "d"}}, {}},
  };
  for (const Case &c : cases) {
    const Collected r = read(c.bytes);
    ASSERT_TRUE(r.result.ok) << c.name << ": " << r.result.error.toStdString();
    EXPECT_EQ(r.entries, c.entries) << c.name;
    EXPECT_EQ(r.result.book.info, c.info) << c.name;
    EXPECT_EQ(r.result.entries, c.entries.size()) << c.name;
  }
}

TEST(csvReader, DecodesBySuiteRule) {
  const QList<WordBookEntry> expected = {{QStringLiteral("똠"), QStringLiteral("뜻")}};
  auto utf16 = QStringEncoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
  const QByteArray forms[] = {
      testsupport::cp949(QStringLiteral("똠,뜻\r\n")),
      QByteArray("\xEF\xBB\xBF") + QStringLiteral("똠,뜻\r\n").toUtf8(),
      QByteArray(utf16(QStringLiteral("똠,뜻\r\n"))),
  };
  for (const QByteArray &bytes : forms) {
    const Collected r = read(bytes);
    ASSERT_TRUE(r.result.ok) << r.result.error.toStdString();
    EXPECT_EQ(r.entries, expected);
  }
}

TEST(csvReader, TsvKeepsCommasAndSemicolons) {
  const Collected r = read("a,b;c\td,e\n", u'\t');
  ASSERT_TRUE(r.result.ok);
  EXPECT_EQ(r.entries, (QList<WordBookEntry>{{"a,b;c", "d,e"}}));
}

TEST(csvReader, StopsWhenTheSinkStops) {
  int taken = 0;
  const formats::ReadResult result = formats::readCsv("a,1\nb,2\nc,3\n", QChar(), [&](QString, QString) { return ++taken < 2; });
  EXPECT_TRUE(result.ok);
  EXPECT_TRUE(result.book.stopped);
  EXPECT_EQ(result.entries, 1);
}

TEST(csvReader, FailsOnBrokenInput) {
  const Collected unclosed = read("a,b\nc,\"never closed\nd,e\n");
  EXPECT_FALSE(unclosed.result.ok);
  EXPECT_EQ(unclosed.result.error, QStringLiteral("2번째 줄에서 연 따옴표가 닫히지 않았습니다."));

  const QByteArray huge = "a,\"" + QByteArray(10 * 1024 * 1024, 'x') + "\"\n";
  const Collected tooLong = read(huge);
  EXPECT_FALSE(tooLong.result.ok);
  EXPECT_TRUE(tooLong.result.error.contains(QStringLiteral("너무 깁니다"))) << tooLong.result.error.toStdString();

  const Collected unquotedLong = read("a," + QByteArray(10 * 1024 * 1024, 'y'));
  EXPECT_FALSE(unquotedLong.result.ok);

  const Collected binary = read(QByteArray("a,b\0c", 5));
  EXPECT_FALSE(binary.result.ok);
}

TEST(csvWriter, WritesWhatTheReaderAndSpreadsheetsTakeBack) {
  const QList<WordBookEntry> entries = {{"apple", "사과, 능금"},   {"say \"hi\"", "인사"}, {" #tag", "꼬리표 "},
                                        {"#first", "x"},           {"tab\there", "é"},     {"", "빈 단어"}};
  const QByteArray csv = formats::encodeCsv(entries);
  EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBF" + QStringLiteral("단어,뜻\r\napple,\"사과, 능금\"\r\n").toUtf8()));
  const Collected back = read(csv);
  ASSERT_TRUE(back.result.ok) << back.result.error.toStdString();
  QList<WordBookEntry> oneLine = entries;
  oneLine[4].first = QStringLiteral("tab here");
  EXPECT_EQ(back.entries, oneLine);

  const QByteArray anki = formats::encodeAnkiText(entries);
  EXPECT_TRUE(anki.startsWith("#separator:tab\n#html:false\n"));
  const Collected ankiBack = read(anki);
  ASSERT_TRUE(ankiBack.result.ok) << ankiBack.result.error.toStdString();
  EXPECT_EQ(ankiBack.entries, oneLine);
}

}  // namespace
