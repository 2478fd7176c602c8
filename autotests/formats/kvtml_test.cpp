// KVTML 2 documents written here from the format's description.
#include <gtest/gtest.h>

#include "autotests/formats/readhelpers.h"

#include "common/formats/kvtml.h"

namespace {

Collected read(const QByteArray &bytes) {
  return collect([&](const WordBookSink &sink) { return formats::readKvtml(bytes, sink); });
}

const QByteArray kDocument = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE kvtml PUBLIC "kvtml2.dtd" "http://edu.kde.org/kvtml/kvtml2.dtd">
<kvtml version="2.0">
 <information>
  <generator>test</generator>
  <title>과일 &amp; 채소</title>
  <author>김 선생</author>
  <author>Lee</author>
  <comment>1과
   낱말</comment>
  <date>2024-03-01</date>
 </information>
 <identifiers>
  <identifier id="0"><name>English</name><locale>en</locale></identifier>
  <identifier id="1"><name>Korean</name><locale>ko</locale></identifier>
  <identifier id="2"><name>German</name><locale>de</locale></identifier>
 </identifiers>
 <entries>
  <entry id="0">
   <translation id="1"><text>사과</text></translation>
   <translation id="0"><text>apple</text><comment>a fruit</comment></translation>
   <translation id="2"><text>Apfel</text></translation>
  </entry>
  <entry id="1">
   <translation id="0"><text>big</text>
    <comparison><comparative><text>bigger</text></comparative></comparison>
   </translation>
   <translation id="1"><text>큰 &lt;형용사&gt; &#xD07C;</text></translation>
  </entry>
  <entry id="2">
   <translation id="0"><text>lonely</text></translation>
  </entry>
  <entry id="3"><translation id="0"><text></text></translation></entry>
 </entries>
 <lessons><container><name>1</name><entry id="0"/></container></lessons>
</kvtml>
)";

TEST(kvtmlReader, TakesTheFirstTwoTranslationsAndTheDetails) {
  const Collected r = read(kDocument);
  ASSERT_TRUE(r.result.ok) << r.result.error.toStdString();
  EXPECT_EQ(r.entries, (QList<WordBookEntry>{{"apple", "사과"}, {"big", "큰 <형용사> 큼"}, {"lonely", ""}}));
  EXPECT_EQ(r.result.book.info, QStringLiteral("작성자 : 김 선생\r\n작성자 : Lee\r\n작성일 : 2024-03-01\r\n"
                                               "설명 : 과일 & 채소\r\n설명 : 1과 낱말\r\n"));
  EXPECT_EQ(r.result.details.title, QStringLiteral("과일 & 채소"));
}

TEST(kvtmlReader, RefusesWhatIsNotASafeKvtmlDocument) {
  const struct {
    const char *name;
    QByteArray bytes;
    const char *message;
  } cases[] = {
      {"entity bomb",
       R"(<?xml version="1.0"?><!DOCTYPE kvtml [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;">
<!ENTITY c "&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;">]><kvtml><entries><entry><translation id="0"><text>&c;</text></translation></entry></entries></kvtml>)",
       "엔티티를 선언한"},
      {"outside entity", R"(<?xml version="1.0"?><!DOCTYPE kvtml [<!ENTITY x SYSTEM "file:///etc/passwd">]><kvtml>&x;</kvtml>)",
       "엔티티를 선언한"},
      {"undeclared entity", "<kvtml><entries><entry><translation id=\"0\"><text>&nbsp;</text></translation></entry></entries></kvtml>",
       "XML"},
      {"malformed", "<kvtml><entries><entry></kvtml>", "XML 문서가 올바르지 않습니다"},
      {"another root", "<?xml version=\"1.0\"?><html><body/></html>", "KVTML 단어장이 아닙니다"},
      {"no XML at all", "apple,사과", "XML"},
  };
  for (const auto &c : cases) {
    const Collected r = read(c.bytes);
    EXPECT_FALSE(r.result.ok) << c.name;
    EXPECT_TRUE(r.result.error.contains(QString::fromUtf8(c.message))) << c.name << ": " << r.result.error.toStdString();
  }
}

TEST(kvtmlWriter, WritesADocumentTheReaderTakesBack) {
  const QList<WordBookEntry> entries = {{"apple", "사과 & <능금>"}, {"say \"hi\"", "인사"}, {"", "빈"}};
  formats::BookInfo info;
  info.title = QStringLiteral("과일");
  info.authors = {QStringLiteral("김")};
  info.comments = {QStringLiteral("설명")};
  info.date = QStringLiteral("2024-01-02");
  const QByteArray xml = formats::encodeKvtml(entries, info);
  EXPECT_TRUE(xml.contains("<kvtml version=\"2.0\">"));
  const Collected r = read(xml);
  ASSERT_TRUE(r.result.ok) << r.result.error.toStdString();
  EXPECT_EQ(r.entries, entries);
  EXPECT_EQ(r.result.details, info);
}

// Texts from other formats may hold what XML cannot: the document must stay
// whole, with those characters made U+FFFD or dropped.
TEST(kvtmlWriter, TextsXmlCannotHoldLeaveTheDocumentWhole) {
  const QChar lone(char16_t(0xde97));
  const QList<WordBookEntry> entries = {{QStringLiteral("a") + lone + QStringLiteral("b"), QStringLiteral("뜻\x01끝")},
                                        {"next", QStringLiteral("x") + QChar(char16_t(0xffff)) + QStringLiteral("y")}};
  formats::BookInfo info;
  info.title = QStringLiteral("제목") + lone;
  info.date = QStringLiteral("2024\x7f-01");
  const Collected r = read(formats::encodeKvtml(entries, info));
  ASSERT_TRUE(r.result.ok) << r.result.error.toStdString();
  const QString replaced(QChar::ReplacementCharacter);
  const QList<WordBookEntry> expected = {{QStringLiteral("a") + replaced + QStringLiteral("b"), QStringLiteral("뜻끝")},
                                         {"next", QStringLiteral("x") + replaced + QStringLiteral("y")}};
  EXPECT_EQ(r.entries, expected);
  EXPECT_EQ(r.result.details.title, QStringLiteral("제목") + replaced);
  EXPECT_EQ(r.result.details.date, QStringLiteral("2024-01"));
  // A detail read with such a character is cleaned the same way.
  const Collected again = read(QByteArrayLiteral("<?xml version=\"1.0\"?><kvtml version=\"2.0\"><information>"
                                                 "<date>2024\x7f-01</date></information><entries/></kvtml>"));
  EXPECT_EQ(again.result.details.date, QStringLiteral("2024-01"));
}

}  // namespace
