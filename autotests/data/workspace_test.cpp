#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "autotests/formats/ankifixture.h"
#include "autotests/support/testsupport.h"
#include "common/inifile.h"
#include "tandril/data/workspace.h"

using testsupport::cp949;
using testsupport::readBytes;
using testsupport::writeBytes;

namespace {

QByteArray book(int entries, const QString &prefix = QStringLiteral("w")) {
  QString text;
  for (int i = 1; i <= entries; ++i) text += prefix + QString::number(i) + QStringLiteral("\r\n뜻") + QString::number(i) + QStringLiteral("\r\n");
  return cp949(text);
}

class WorkspaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QDir().mkpath(paths.folder);
    settings.LoadSetting();
    settings.SetFirstSetting();
    QObject::connect(&ws, &Workspace::openFailed, [this](const QString &text, const QString &title) {
      messages << title + u':' + text;
    });
  }
  QString write(const QString &name, const QByteArray &bytes) {
    const QString path = dir.filePath(name);
    writeBytes(path, bytes);
    return path;
  }
  QStringList countTexts() const {
    QStringList out;
    for (const OpenedWordBook &r : ws.rows()) out << r.countText;
    return out;
  }

  QTemporaryDir dir;
  SettingsPaths paths = SettingsPaths::inDocuments(dir.path());
  Settings settings{paths};
  Workspace ws{&settings};
  QStringList messages;
};

TEST_F(WorkspaceTest, TwoBooksFillTheTableInListOrder) {
  ws.addRow("a", write("a.ots", book(3, "a")));
  ws.addRow("b", write("b.txt", book(4, "b")));
  ws.table().marks[5] = MarkWrong;
  ws.OpenWordBook();
  ASSERT_EQ(ws.table().count(), 7);
  EXPECT_EQ(ws.table().entries[2].first, QStringLiteral("a3"));
  EXPECT_EQ(ws.table().entries[3].first, QStringLiteral("b1"));
  EXPECT_EQ(ws.table().entries[6].number, QStringLiteral("7"));
  EXPECT_EQ(ws.table().entries[6].second, QStringLiteral("뜻4"));
  EXPECT_EQ(ws.table().entries[0].folder, dir.path() + u'/');
  EXPECT_EQ(countTexts(), QStringList({QStringLiteral("3개"), QStringLiteral("4개")}));
  EXPECT_EQ(ws.lbcount(), QStringLiteral("총 7개의 항목"));
  EXPECT_EQ(ws.table().marks[5], MarkNone);
  EXPECT_FALSE(ws.dragDropHintVisible());
  EXPECT_TRUE(messages.isEmpty());

  // Unchecking re-runs the open without that book.
  ws.setChecked(0, false);
  ws.OpenWordBook();
  EXPECT_EQ(ws.table().count(), 4);
  EXPECT_EQ(ws.table().entries[0].first, QStringLiteral("b1"));
  EXPECT_EQ(ws.table().entries[0].number, QStringLiteral("1"));
}

TEST_F(WorkspaceTest, EveryEntryKnowsItsBookAndEveryRowItsEntries) {
  const QString a = write("a.ots", book(2, "a"));
  const QString none = write("none.txt", QByteArray());
  const QString b = write("b.txt", book(1, "b"));
  ws.addRow("a", a);
  ws.addRow("none", none);
  ws.addRow("b", b);
  ws.OpenWordBook();
  ASSERT_EQ(ws.table().count(), 3);
  EXPECT_EQ(ws.table().bookOf("1"), a);
  EXPECT_EQ(ws.table().bookOf("2"), a);
  EXPECT_EQ(ws.table().bookOf("3"), b);  // the empty book in between owns nothing
  EXPECT_EQ(ws.table().bookOf("4"), QString());
  EXPECT_EQ(ws.table().bookOf("x"), QString());
  const auto range = [this](int row) { return std::pair(ws.rows()[row].firstEntry, ws.rows()[row].entryCount); };
  EXPECT_EQ(range(0), std::pair(0, 2));
  EXPECT_EQ(range(1), std::pair(2, 0));
  EXPECT_EQ(range(2), std::pair(2, 1));

  ws.setChecked(0, false);
  ws.OpenWordBook();
  EXPECT_EQ(range(0), std::pair(0, 0));
  EXPECT_EQ(range(2), std::pair(0, 1));
  EXPECT_EQ(ws.table().bookOf("1"), b);
}

TEST_F(WorkspaceTest, NoRowsShowsTheHintAndAnEmptyTotal) {
  ws.OpenWordBook();
  EXPECT_TRUE(ws.dragDropHintVisible());
  EXPECT_EQ(ws.table().count(), 0);
  EXPECT_EQ(ws.lbcount(), QStringLiteral("총 0개의 항목"));
}

TEST_F(WorkspaceTest, LimitOfTenThousandEntriesRemovesTheLastRow) {
  ws.addRow("a", write("a.ots", book(6000)));
  ws.addRow("b", write("b.ots", book(5000)));
  ws.table().marks[1] = MarkRight;
  ws.OpenWordBook();
  EXPECT_EQ(ws.table().count(), kMaxEntries);
  EXPECT_EQ(messages, QStringList({QStringLiteral("오류:10000개 이상의 항목을 한번에 열 수 없습니다.")}));
  ASSERT_EQ(ws.rows().size(), 1);
  EXPECT_EQ(ws.lbcount(), QStringLiteral("총 10000개의 항목"));
  EXPECT_EQ(ws.table().marks[1], MarkRight);  // the open ended before the reset
}

TEST_F(WorkspaceTest, FailingRowStopsThisAndEveryLaterOpen) {
  ws.addRow("a", write("a.ots", book(2)));
  ws.OpenWordBook();
  ws.addRow("gone", dir.filePath("missing.ots"));
  ws.addRow("c", write("c.ots", book(3)));
  for (int round = 0; round < 2; ++round) {
    messages.clear();
    ws.OpenWordBook();
    EXPECT_EQ(messages, QStringList({QStringLiteral("오류:열기에 실패하였습니다.")}));
    EXPECT_EQ(ws.rows().size(), 3);  // the failing row stays
    EXPECT_EQ(ws.table().count(), 2);
    EXPECT_EQ(ws.lbcount(), QStringLiteral("총 2개의 항목"));
    EXPECT_EQ(ws.rows()[2].countText, QString());
  }
}

TEST_F(WorkspaceTest, BadSourcesNeverCrash) {
  const QString folder = dir.filePath("a-folder");
  QDir().mkpath(folder);
  ws.addRow("folder", folder);
  ws.OpenWordBook();
  EXPECT_EQ(messages.size(), 1);
  ws.setChecked(0, false);

  QByteArray binary(4096, '\0');
  for (int i = 0; i < binary.size(); ++i) binary[i] = char((i * 131) & 0xFF);
  ws.addRow("bin", write("bin.ots", binary));
  messages.clear();
  ws.OpenWordBook();
  // A file with NUL bytes is not a word book: the open's failure, no garbage entries.
  EXPECT_EQ(messages, QStringList{QStringLiteral("오류:열기에 실패하였습니다.")});
  EXPECT_EQ(ws.table().count(), 0);
}

TEST_F(WorkspaceTest, HugeFileStopsAtTheLimit) {
  // About 50 MB: the open reads it and stops at the limit without trouble.
  QByteArray line(2500, 'x');
  QByteArray big;
  big.reserve(52 * 1024 * 1024);
  while (big.size() < 50 * 1024 * 1024) big += line + "\r\n";
  ws.addRow("big", write("big.ots", big));
  ws.OpenWordBook();
  EXPECT_EQ(ws.table().count(), kMaxEntries);
  EXPECT_TRUE(ws.rows().isEmpty());
}

TEST_F(WorkspaceTest, UnpairedLastLineIsDroppedAndLaterRowsAreRead) {
  ws.addRow("odd", write("odd.ots", cp949(QStringLiteral("a\r\n1\r\nb\r\n2\r\nc\r\n"))));
  ws.addRow("b", write("b.ots", book(4)));
  ws.table().marks[6] = MarkWrong;
  ws.OpenWordBook();
  ASSERT_EQ(ws.table().count(), 6);
  EXPECT_EQ(ws.table().entries[1].first, QStringLiteral("b"));
  EXPECT_EQ(ws.table().entries[2].first, QStringLiteral("w1"));  // "c" was dropped
  EXPECT_EQ(countTexts(), QStringList({QStringLiteral("2개"), QStringLiteral("4개")}));
  EXPECT_EQ(ws.lbcount(), QStringLiteral("총 6개의 항목"));
  EXPECT_EQ(ws.table().marks[6], MarkNone);  // the open ran to its end
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(WorkspaceTest, FifoAndDevicesFailTheOpenWithoutBlocking) {
  const QString fifo = dir.filePath("pipe.ots");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  for (const QString &source : {fifo, QStringLiteral("/dev/zero"), QStringLiteral("/dev/null")}) {
    messages.clear();
    ws.addRow(source, source);
    ws.OpenWordBook();  // returns: nothing waits for a writer or reads for ever
    EXPECT_EQ(messages, QStringList{QStringLiteral("오류:열기에 실패하였습니다.")}) << source.toStdString();
    EXPECT_EQ(ws.rows().size(), 1);  // the failing row stays, as for any unreadable book
    ws.removeCheckedRows();
  }
}

TEST_F(WorkspaceTest, PathWithoutFolderAndCompanionFile) {
  const QString old = QDir::currentPath();
  QDir::setCurrent(dir.path());
  write("plain.ots", book(1));
  ws.addRow("plain.ots", "plain.ots");
  ws.OpenWordBook();
  QDir::setCurrent(old);
  ASSERT_EQ(ws.table().count(), 1);
  EXPECT_EQ(ws.table().entries[0].folder, QString());
  EXPECT_EQ(ws.rows()[0].icon, OpenedWordBook::FileIcon);

  const QString withNotes = write("notes.ots", book(1));
  write("notes.ots.md", "notes");
  ws.setChecked(0, false);  // relative to the folder left above
  ws.addRow("notes", withNotes);
  ws.OpenWordBook();
  EXPECT_EQ(ws.rows()[1].icon, OpenedWordBook::FileWithNotesIcon);
}

TEST_F(WorkspaceTest, InfoTextAndMultimediaMarker) {
  ws.addRow("m", write("m.ots", cp949(QStringLiteral("!multimedia\r\n#author\r\n김\r\napple\r\n사과\r\n"))));
  ASSERT_FALSE(settings.panel.chkall[3]);
  ws.OpenWordBook();
  EXPECT_EQ(ws.rows()[0].info, QStringLiteral("작성자 : 김\r\n"));
  EXPECT_TRUE(settings.panel.chkall[3]);
  EXPECT_EQ(ini::readKey(paths.settingsFile, "Test Common Setting", "UseMultimedia"), QStringLiteral("1"));
}

// Other programs' books, written from their formats' descriptions, open
// beside ours: counted, their details as info text, notes beside them seen.
TEST_F(WorkspaceTest, OtherProgramsBooksOpenWithCountsAndInfo) {
  const QByteArray kvtml = R"(<?xml version="1.0" encoding="UTF-8"?>
<kvtml version="2.0">
 <information><title>과일</title><author>김</author></information>
 <identifiers><identifier id="0"/><identifier id="1"/></identifiers>
 <entries>
  <entry id="0"><translation id="0"><text>apple</text></translation><translation id="1"><text>사과</text></translation></entry>
  <entry id="1"><translation id="0"><text>pear</text></translation><translation id="1"><text>배</text></translation></entry>
 </entries>
</kvtml>
)";
  const struct {
    const char *name;
    QByteArray bytes;
    int entries;
    const char *info;
    const char *firstMeaning;
  } cases[] = {
      {"a.csv", "\xEF\xBB\xBF" "apple,사과\r\n\"say \"\"hi\"\"\",\"인사, 안부\"\r\n#1,하나\r\n", 3, "", "사과"},
      {"b.kvtml", kvtml, 2, "작성자 : 김\r\n설명 : 과일\r\n", "사과"},
      {"c.apkg", ankifixture::zip({{"collection.anki2", ankifixture::collection({{"dog", "개"}, {"cat", "고양이"}})}}), 2, "",
       "개"},
  };
  for (const auto &c : cases) {
    const QString path = write(QString::fromUtf8(c.name), c.bytes);
    write(QString::fromUtf8(c.name) + ".md", "notes");
    ws.addRow(QString::fromUtf8(c.name), path);
  }
  ws.addRow("own", write("own.ots", book(2)));
  ws.OpenWordBook();
  ASSERT_TRUE(messages.isEmpty()) << messages.join(u' ').toStdString();
  ASSERT_EQ(ws.rows().size(), 4);
  EXPECT_EQ(countTexts(), QStringList({"3개", "2개", "2개", "2개"}));
  for (int i = 0; i < 3; ++i) {
    const OpenedWordBook &row = ws.rows()[i];
    EXPECT_EQ(row.info, QString::fromUtf8(cases[i].info)) << cases[i].name;
    EXPECT_EQ(row.icon, OpenedWordBook::FileWithNotesIcon) << cases[i].name;
    EXPECT_EQ(ws.table().entries[row.firstEntry].second, QString::fromUtf8(cases[i].firstMeaning)) << cases[i].name;
    EXPECT_EQ(ws.table().entries[row.firstEntry].folder, dir.path() + u'/') << cases[i].name;
  }
  EXPECT_EQ(ws.table().entries[1].first, QStringLiteral("say \"hi\""));
  EXPECT_EQ(ws.table().entries[1].second, QStringLiteral("인사, 안부"));
  // A word our format would take for a header stays a word, led by a space.
  EXPECT_EQ(ws.table().entries[2].first, QStringLiteral(" #1"));
  EXPECT_EQ(ws.table().count(), 9);
}

TEST_F(WorkspaceTest, AnotherProgramsBookThatIsNotWhatItClaimsSaysWhy) {
  ws.addRow("bad", write("bad.apkg", "apple,사과\n"));
  ws.OpenWordBook();
  EXPECT_EQ(messages, QStringList{QStringLiteral("오류:열기에 실패하였습니다.\nAnki 꾸러미 파일이라는 이름이지만 내용은 텍스트입니다.")});
  EXPECT_EQ(ws.table().count(), 0);
}

TEST_F(WorkspaceTest, RemoveCheckedRowsKeepsUncheckedOnes) {
  ws.addRow("a", write("a.ots", book(1)));
  ws.addRow("b", write("b.ots", book(1)));
  ws.addRow("c", write("c.ots", book(1)));
  ws.setChecked(0, false);
  ws.removeCheckedRows();
  ASSERT_EQ(ws.rows().size(), 1);
  EXPECT_EQ(ws.rows()[0].displayText, QStringLiteral("a"));
  EXPECT_EQ(ws.table().count(), 0);
}

// Addresses come through the fetcher, which may answer later.
class AddressTest : public WorkspaceTest {
 protected:
  void SetUp() override {
    WorkspaceTest::SetUp();
    ws.setFetcher([this](const QString &address, FetchDone done) {
      requests << address;
      pending.append(std::move(done));
    });
  }
  void answer(int i, const QByteArray &body) { pending[i](body, {}); }
  QStringList requests;
  QList<FetchDone> pending;
};

TEST_F(AddressTest, DownloadIsReadThroughTheTemporaryFile) {
  ws.addRow("a", write("a.ots", book(1)));
  ws.addSourceRow("http://host.test/books/list.txt");
  EXPECT_EQ(ws.rows()[1].icon, OpenedWordBook::AddressIcon);
  EXPECT_EQ(ws.rows()[1].countText, QStringLiteral("연결중..."));
  ws.OpenWordBook();
  EXPECT_TRUE(ws.opening());
  ASSERT_EQ(requests, QStringList({"http://host.test/books/list.txt"}));
  answer(0, cp949(QStringLiteral("x\r\n엑스\r\ny\r\n와이")));
  EXPECT_FALSE(ws.opening());
  ASSERT_EQ(ws.table().count(), 3);
  EXPECT_EQ(ws.table().entries[2].folder, QStringLiteral("http://host.test/books/"));
  EXPECT_EQ(ws.rows()[1].countText, QStringLiteral("2개"));
  EXPECT_EQ(readBytes(paths.tempDownload), cp949(QStringLiteral("x\r\n엑스\r\ny\r\n와이\r\n")));
}

TEST_F(AddressTest, BodyEndingWithLineBreakGetsNoSecondOne) {
  const struct {
    QByteArray body, kept;
    int entries;
  } cases[] = {
      {"x\r\ny\r\n", "x\r\ny\r\n", 1},
      {"x\ny\n", "x\ny\n", 1},
      {"x\ry\r", "x\ry\r", 1},
      {"x\r\ny", "x\r\ny\r\n", 1},
      // A word with an empty meaning at the end stays an entry.
      {"x\r\ny\r\nz\r\n\r\n", "x\r\ny\r\nz\r\n\r\n", 2},
  };
  for (const auto &c : cases) {
    while (!ws.rows().isEmpty()) {
      ws.setChecked(0, true);
      ws.removeCheckedRows();
    }
    pending.clear();
    ws.addSourceRow("https://host.test/a.txt");
    ws.addRow("later", write("later.ots", book(2)));
    ws.OpenWordBook();
    answer(0, c.body);
    EXPECT_EQ(readBytes(paths.tempDownload), c.kept) << c.body.toStdString();
    EXPECT_EQ(ws.table().count(), c.entries + 2) << c.body.toStdString();
    EXPECT_EQ(countTexts(), QStringList({QString::number(c.entries) + "개", QStringLiteral("2개")}))
        << c.body.toStdString();
  }
}

TEST_F(AddressTest, FailureRemovesTheFailingRowAndTellsWhy) {
  ws.addSourceRow("http://host.test/old.txt");
  ws.OpenWordBook();
  ws.addSourceRow("http://host.test/new.txt");
  ws.OpenWordBook();  // overlaps the first open, which is asked again
  ASSERT_EQ(requests.size(), 2);
  // The older row fails in the newer open: it goes, the newer row stays.
  pending[1](QByteArray(), QStringLiteral("찾을 수 없는 주소입니다"));
  EXPECT_EQ(messages, QStringList{QStringLiteral("오류:올바른 단어장 주소가 아닙니다.\n찾을 수 없는 주소입니다")});
  ASSERT_EQ(ws.rows().size(), 1);
  EXPECT_EQ(ws.rows()[0].source, QStringLiteral("http://host.test/new.txt"));
}

TEST_F(AddressTest, DownloadedBooksOfOtherFormatsAreReadByTheirAddress) {
  ws.addSourceRow("https://host.test/list.csv?x=1");
  ws.addSourceRow("https://host.test/deck.apkg");
  ws.OpenWordBook();
  answer(0, "apple,사과\nsay,말하다");
  ASSERT_EQ(pending.size(), 2);
  EXPECT_EQ(readBytes(paths.tempDownload), QByteArray("apple,사과\nsay,말하다"));  // kept as it came
  pending[1]("not a zip", {});
  EXPECT_EQ(countTexts(), QStringList{QStringLiteral("2개")});
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].startsWith(QStringLiteral("오류:올바른 단어장 주소가 아닙니다.\n"))) << messages[0].toStdString();
  EXPECT_EQ(ws.table().entries[1].second, QStringLiteral("말하다"));
}

TEST_F(AddressTest, EmptyBodyRemovesTheLastRow) {
  ws.addSourceRow("http://host.test/empty.txt");
  ws.OpenWordBook();
  answer(0, QByteArray());
  EXPECT_EQ(messages, QStringList({QStringLiteral("오류:올바른 단어장 주소가 아닙니다.")}));  // no reason, no second line
  EXPECT_TRUE(ws.rows().isEmpty());
}

TEST_F(AddressTest, NewerOpenDropsTheLateAnswer) {
  ws.addSourceRow("http://host.test/slow.txt");
  ws.OpenWordBook();
  ws.OpenWordBook();
  ASSERT_EQ(pending.size(), 2);
  answer(0, "old\r\nanswer");
  EXPECT_EQ(ws.table().count(), 0);
  EXPECT_TRUE(ws.opening());
  answer(1, "new\r\nanswer");
  ASSERT_EQ(ws.table().count(), 1);
  EXPECT_EQ(ws.table().entries[0].first, QStringLiteral("new"));
}

}  // namespace
