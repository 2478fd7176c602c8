#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>

#include <algorithm>

#include <sys/stat.h>

#include "autotests/shell/books.h"
#include "autotests/support/testsupport.h"
#include "common/inifile.h"
#include "tandril/shell/logic/shelllogic.h"

namespace {

using shelltest::noteRoot;
using shelltest::settingsFolder;
using shelltest::writeBook;
using testsupport::cp949;
using testsupport::readBytes;

struct Message {
  QString text, title;
  ShellLogic::MessageIcon icon;
};

// A logic object over a fresh documents folder, recording its messages.
class ShellLogicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    docs = dir.filePath("Documents");
    QDir().mkpath(docs);
  }
  ShellLogic &make(const QString &programFolder = QString()) {
    logic = std::make_unique<ShellLogic>(docs, programFolder.isEmpty() ? dir.path() : programFolder);
    QObject::connect(logic.get(), &ShellLogic::notify,
                     [this](const QString &text, const QString &title, ShellLogic::MessageIcon icon) {
                       messages.append({text, title, icon});
                     });
    return *logic;
  }
  // The program as it starts: instance, detail, settings, lists.
  ShellLogic &start(const QString &tail = QString()) {
    ShellLogic &l = make();
    EXPECT_EQ(l.acquireInstance(), ShellLogic::Instance::Acquired);
    EXPECT_TRUE(l.loadDetail());
    l.startUp(tail);
    return l;
  }
  QString setting(const char *section, const char *key) const {
    return ini::readKey(settingsFolder(docs) + "/qlpsetting.ini", section, key);
  }
  QStringList texts() const {
    QStringList all;
    for (const Message &m : messages) all << m.text;
    return all;
  }

  QTemporaryDir dir;
  QString docs;
  std::unique_ptr<ShellLogic> logic;
  QList<Message> messages;
};

TEST_F(ShellLogicTest, FirstRunWritesTheSettingsTheDetailsAndTheWordBookFolder) {
  ShellLogic &l = start();
  const QString settings = settingsFolder(docs);
  const struct {
    const char *section, *key, *value;
  } firstRun[] = {
      {"Test Common Setting", "Reverse", "0"},      {"Test Common Setting", "UseTimeLimit", "0"},
      {"Test Common Setting", "ValueTimeLimit", "1800"}, {"Test Common Setting", "Randomize", "1"},
      {"Test Common Setting", "FontName", "Arial"}, {"Test Common Setting", "FontSize", "12"},
      {"Test Common Setting", "UseMultimedia", "0"}, {"Test Common Setting", "IgnoreSpace", "1"},
      {"Objective Test", "Feedback", "1"},          {"Objective Test", "Buttons", "4"},
      {"Subjective Test", "ShowList", "1"},         {"Subjective Test", "Sorting", "1"},
      {"Synonym Test", "UseUnlimit", "0"},          {"Question Test", "RandChoice", "0"},
  };
  for (const auto &k : firstRun) EXPECT_EQ(setting(k.section, k.key), k.value) << k.key;
  EXPECT_EQ(ini::readKey(settings + "/qlpdetail.ini", "Mainform", "WordListFontsize"), "10");
  EXPECT_EQ(ini::readKey(settings + "/qlpdetail.ini", "Objective Test", "ButtonColor"), "&H00FFFFFF&");
  EXPECT_TRUE(readBytes(settings + "/dicurl.oti").endsWith("query=\r\n"));
  EXPECT_EQ(readBytes(noteRoot(docs) + "/단어장 폴더 안내.txt"), cp949("이 곳은 단어장폴더 입니다.\r\n"));

  // The folder message is the only message; nothing asks for a repair.
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0].text, "지정된 단어장 폴더가 없습니다. \n" + noteRoot(docs) + "\n로 단어장 폴더를 이동(생성)합니다.");
  EXPECT_EQ(messages[0].title, "안내");
  EXPECT_EQ(l.panel(), ShellLogic::StartPanel);
  EXPECT_EQ(l.lablabel(), "오르반 탄드릴 시작");
  EXPECT_EQ(l.settings().values.NoteRoot, noteRoot(docs));
  EXPECT_EQ(l.browser().current(), noteRoot(docs));
  EXPECT_EQ(l.browser().files(), QStringList({"단어장 폴더 안내.txt"}));
  EXPECT_TRUE(l.folderView());
}

TEST_F(ShellLogicTest, WordBookFolderCases) {
  const QString fallback = noteRoot(docs);
  const QString guide = fallback + "/단어장 폴더 안내.txt";
  struct Case {
    const char *name;
    std::function<QString()> noteRootValue;  // prepares the disk, gives NoteRoot
    bool message;
    bool guideWritten;
  };
  const QList<Case> cases = {
      {"empty, default present", [&] { QDir().mkpath(fallback); return QString(); }, false, false},
      {"deleted folder, default missing", [&] { return dir.filePath("gone"); }, true, true},
      {"deleted folder, default present", [&] { QDir().mkpath(fallback); return dir.filePath("gone"); }, true, false},
      {"a file", [&] {
         writeBook(dir.filePath("a.txt"), 1);
         return dir.filePath("a.txt");
       }, true, true},
  };
  for (const Case &c : cases) {
    QDir(docs).removeRecursively();
    QDir().mkpath(settingsFolder(docs));
    const QString value = c.noteRootValue();
    ini::writeKey(settingsFolder(docs) + "/qlpsetting.ini", "Variable", "NoteRoot", value);
    messages.clear();
    ShellLogic &l = start();
    EXPECT_EQ(!messages.isEmpty(), c.message) << c.name;
    if (c.message) {
      EXPECT_TRUE(messages[0].text.contains(fallback)) << c.name;
    }
    EXPECT_EQ(QFileInfo::exists(guide), c.guideWritten) << c.name;
    EXPECT_EQ(l.settings().values.NoteRoot, fallback) << c.name;
    EXPECT_EQ(l.browser().root(), fallback) << c.name;
    logic.reset();
  }
}

TEST_F(ShellLogicTest, FrontpageChoosesThePanelInFront) {
  const struct {
    const char *value;
    int panel;
  } cases[] = {{"2", 2}, {"0", 0}, {"4", 4}, {"9", 0}, {"abc", 0}, {"-1", 0}};
  for (const auto &c : cases) {
    QDir(docs).removeRecursively();
    QDir().mkpath(noteRoot(docs));
    QDir().mkpath(settingsFolder(docs));
    ShellLogic &writer = make();
    writer.settings().writeDetailDefaults();
    logic.reset();
    ini::writeKey(settingsFolder(docs) + "/qlpdetail.ini", "Mainform", "Frontpage", c.value);
    ShellLogic &l = start();
    EXPECT_EQ(l.panel(), c.panel) << c.value;
    EXPECT_EQ(l.lablabel(), ShellLogic::panelTitle(c.panel)) << c.value;
    logic.reset();
  }
}

TEST_F(ShellLogicTest, CommandTailWithBlanksOpensOneRowAndShowsTheSetupPanel) {
  const QString book = writeBook(dir.filePath("my books/토익 단어 2.ots"), 3);
  const QStringList args = {"/usr/bin/tandril", dir.filePath("my"), "books/토익", "단어", "2.ots"};
  EXPECT_EQ(ShellLogic::commandTail(args), book);
  EXPECT_EQ(ShellLogic::commandTail({"/usr/bin/tandril"}), QString());
  ShellLogic &l = start(ShellLogic::commandTail(args));
  ASSERT_EQ(l.workspace().rows().size(), 1);
  EXPECT_EQ(l.workspace().rows()[0].source, book);
  EXPECT_EQ(l.workspace().rows()[0].displayText, book);
  EXPECT_EQ(l.workspace().rows()[0].countText, "3개");
  EXPECT_EQ(l.workspace().table().count(), 3);
  EXPECT_EQ(l.panel(), ShellLogic::SetupPanel);
  EXPECT_EQ(l.lablabel(), "오르반 탄드릴 테스트 준비");
}

TEST_F(ShellLogicTest, DialogOpensAddRowsAndRecentPairsEveryTime) {
  const QString book = writeBook(dir.filePath("a.txt"), 2);
  ShellLogic &l = start();
  l.openFromDialog(book);
  l.openFromDialog(book);
  EXPECT_EQ(l.workspace().rows().size(), 2);
  EXPECT_EQ(l.workspace().table().count(), 4);
  ASSERT_EQ(l.recent().rows().size(), 2);
  EXPECT_EQ(l.recent().rows()[0].source, book);
  const QStringList recentLines = QString::fromUtf8(readBytes(l.settings().paths().recentFile)).split("\r\n");
  EXPECT_EQ(recentLines.size(), 5);  // two pairs and the end of the last line
}

TEST_F(ShellLogicTest, RemovingCheckedRowsLeavesTheUncheckedOneAndAnEmptyTable) {
  ShellLogic &l = start();
  for (const char *name : {"a.txt", "b.txt", "c.txt"}) l.dropFiles({writeBook(dir.filePath(name), 2)});
  ASSERT_EQ(l.workspace().table().count(), 6);
  l.setChecked(0, false);
  EXPECT_EQ(l.workspace().table().count(), 4);
  l.removeChecked();
  ASSERT_EQ(l.workspace().rows().size(), 1);
  EXPECT_EQ(l.workspace().rows()[0].source, dir.filePath("a.txt"));
  EXPECT_FALSE(l.workspace().rows()[0].checked);
  EXPECT_EQ(l.workspace().table().count(), 0);
  EXPECT_EQ(l.workspace().lbcount(), "총 0개의 항목");
}

TEST_F(ShellLogicTest, DropsKeepFilesInOrderAndSkipEverythingElse) {
  ShellLogic &l = start();
  const QString a = writeBook(dir.filePath("a.txt"), 1);
  const QString b = writeBook(dir.filePath("b.ots"), 2);
  QDir().mkpath(dir.filePath("folder"));
  EXPECT_EQ(l.dropFiles({b, dir.filePath("folder"), dir.filePath("missing.txt"), QString(), a}), 2);
  ASSERT_EQ(l.workspace().rows().size(), 2);
  EXPECT_EQ(l.workspace().rows()[0].source, b);
  EXPECT_EQ(l.workspace().rows()[1].source, a);
  EXPECT_EQ(l.workspace().table().count(), 3);
  EXPECT_EQ(l.dropFiles({dir.filePath("folder")}), 0);
  EXPECT_TRUE(messages.size() <= 1);  // only the first-run folder message
}

TEST_F(ShellLogicTest, ADroppedFifoOrDeviceIsARowWhoseOpenFails) {
  ShellLogic &l = start();
  const QString fifo = dir.filePath("pipe.txt");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  messages.clear();
  EXPECT_EQ(l.dropFiles({fifo, "/dev/zero"}), 2);
  ASSERT_EQ(l.workspace().rows().size(), 2);
  EXPECT_EQ(texts(), QStringList({"열기에 실패하였습니다."}));  // the open ends at the first
  l.openFromDialog(fifo);  // the open dialog's path goes the same way
  EXPECT_EQ(texts().last(), "열기에 실패하였습니다.");
}

TEST_F(ShellLogicTest, FolderAndRecentRowsOpenTheirSources) {
  QDir().mkpath(noteRoot(docs) + "/sub");
  writeBook(noteRoot(docs) + "/sub/in sub.txt", 2);
  ShellLogic &l = start();
  l.enterFolder(0);
  ASSERT_EQ(l.browser().files(), QStringList({"in sub.txt"}));
  l.openFromFolder(0);
  ASSERT_EQ(l.workspace().rows().size(), 1);
  EXPECT_EQ(l.workspace().rows()[0].source, noteRoot(docs) + "/sub/in sub.txt");
  EXPECT_EQ(l.recent().rows().size(), 0);  // the folder browser leaves the recent list alone

  testsupport::writeBytes(l.settings().paths().recentFile,
                          cp949("d1\r\n" + noteRoot(docs) + "/sub/in sub.txt\r\nd2\r\nHTTP://example.com/w.txt\r\n"));
  l.clearRecent();  // reloads: the file is gone again
  EXPECT_TRUE(l.recent().rows().isEmpty());
  testsupport::writeBytes(l.settings().paths().recentFile,
                          cp949("d1\r\n" + noteRoot(docs) + "/sub/in sub.txt\r\nd2\r\nHTTP://example.com/w.txt\r\n"));
  l.showFolderView(false);
  EXPECT_FALSE(l.folderView());
  l.openFromDialog(writeBook(dir.filePath("c.txt"), 1));  // reloads the recent list
  ASSERT_EQ(l.recent().rows().size(), 3);
  l.openRecent(1);  // the address: icon 2 and the pending text, then the open fails without a fetcher
  EXPECT_EQ(messages.last().text, "올바른 단어장 주소가 아닙니다.");
  l.openRecent(2);
  EXPECT_EQ(l.workspace().rows().last().icon, OpenedWordBook::FileIcon);
  EXPECT_EQ(l.workspace().rows().size(), 3);
}

TEST_F(ShellLogicTest, AddressesGetTheirSchemeAndAreFetched) {
  ShellLogic &l = start();
  QStringList fetched;
  l.workspace().setFetcher([&](const QString &address, FetchDone done) {
    fetched << address;
    done("apple\r\n사과\r\npear\r\n배", {});
  });
  EXPECT_FALSE(l.openByAddress(QString()));
  EXPECT_TRUE(l.openByAddress("example.com/words.txt"));
  EXPECT_TRUE(l.openByAddress("HTTP://EXAMPLE.COM/W.TXT"));
  EXPECT_EQ(fetched.mid(0, 1), QStringList({"http://example.com/words.txt"}));
  EXPECT_EQ(l.workspace().rows()[1].source, "HTTP://EXAMPLE.COM/W.TXT");
  EXPECT_EQ(l.workspace().rows()[0].icon, OpenedWordBook::AddressIcon);
  EXPECT_EQ(l.workspace().table().count(), 4);
  ASSERT_EQ(l.recent().rows().size(), 2);
  EXPECT_EQ(l.recent().rows()[0].source, "HTTP://EXAMPLE.COM/W.TXT");
}

TEST_F(ShellLogicTest, StudyChecksInTheirOrder) {
  ShellLogic &l = start();
  messages.clear();
  for (int index : {0, 1, 2, 4, 5}) EXPECT_FALSE(l.startStudy(index)) << index;
  ASSERT_EQ(messages.size(), 5);
  for (const Message &m : messages) {
    EXPECT_EQ(m.text, "단어장 파일을 하나 이상 열어주세요!");
    EXPECT_EQ(m.title, "오류");
    EXPECT_EQ(m.icon, ShellLogic::MessageIcon::Error);
  }
  messages.clear();
  EXPECT_FALSE(l.startNoteViewer());
  EXPECT_EQ(texts(), QStringList({"단어장 파일을 열고 시작하세요!"}));

  l.dropFiles({writeBook(dir.filePath("one.txt"), 1)});
  messages.clear();
  for (int index : {0, 2, 4, 5}) EXPECT_TRUE(l.startStudy(index)) << index;
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_FALSE(l.startStudy(1));
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0].text, "객관식 테스트는 항목이 최소 2개 이상이어야 합니다!");
  EXPECT_EQ(messages[0].title, "안내");
  EXPECT_FALSE(l.startStudy(3));  // no such button
  EXPECT_TRUE(l.startNoteViewer());

  // No number of choices, neither in the box nor in the values.
  messages.clear();
  l.chooseChoiceItem(-1);
  l.settings().values.Buttons = 0;
  EXPECT_FALSE(l.startStudy(0));
  EXPECT_EQ(texts(), QStringList({"보기 갯수를 반드시 지정하여야 합니다."}));
  // A number chosen in the box counts before it has been saved.
  l.chooseChoiceItem(1);
  EXPECT_TRUE(l.startStudy(0));
  EXPECT_EQ(setting("Objective Test", "Buttons"), "3");
}

TEST_F(ShellLogicTest, StartingATestAppliesAndSavesTheTimeLimit) {
  ShellLogic &l = start();
  l.dropFiles({writeBook(dir.filePath("one.txt"), 1)});
  const struct {
    const char *minutes, *shown, *seconds;
  } cases[] = {{"0", "30", "1800"}, {"400", "30", "1800"}, {"333", "333", "19980"}, {"abc", "30", "1800"}};
  for (const auto &c : cases) {
    QFile::remove(l.settings().paths().settingsFile);
    l.setTimeLimitText(c.minutes);
    ASSERT_TRUE(l.startStudy(0));
    EXPECT_EQ(l.settings().panel.txttlimit, c.shown) << c.minutes;
    EXPECT_EQ(QString::number(l.settings().values.ValueTimeLimit), c.seconds) << c.minutes;
    EXPECT_EQ(setting("Test Common Setting", "ValueTimeLimit"), c.seconds) << c.minutes;
  }
}

TEST_F(ShellLogicTest, CompanionsStartFromTheProgramFolder) {
  QTemporaryDir programs;
  ShellLogic &l = make(programs.path());
  QStringList started;
  l.setProcessStarter([&](const QString &program) {
    started << program;
    return true;
  });
  for (int i = 0; i < ShellLogic::kCompanionCount; ++i) EXPECT_FALSE(l.startCompanion(i));
  EXPECT_EQ(texts(), QStringList(3, "추가기능이 설치되어 있지 않습니다!"));
  EXPECT_TRUE(started.isEmpty());

  for (const char *name : {"zerel", "dovan", "kimo"}) {
    QFile f(programs.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  messages.clear();
  for (int i = 0; i < ShellLogic::kCompanionCount; ++i) EXPECT_TRUE(l.startCompanion(i));
  EXPECT_EQ(started, QStringList({programs.filePath("zerel"), programs.filePath("dovan"), programs.filePath("kimo")}));
  EXPECT_TRUE(messages.isEmpty());

  // A program that cannot be run (no execute permission, or refused) gets the message too.
  QFile(programs.filePath("kimo")).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  EXPECT_FALSE(l.startCompanion(2));
  l.setProcessStarter([](const QString &) { return false; });
  EXPECT_FALSE(l.startCompanion(0));
  EXPECT_EQ(messages.size(), 2);
}

TEST_F(ShellLogicTest, MenuEntriesPanelsAndHighlight) {
  ShellLogic &l = start();
  QStringList navigated;
  QObject::connect(&l, &ShellLogic::navigateNetwork, [&](const QString &a) { navigated << a; });
  const struct {
    int entry, panel;
    const char *title;
    bool navi;
  } cases[] = {{3, 5, "브리샤 네트워크", true},
               {1, 1, "오르반 탄드릴 테스트 준비", false},
               {2, 2, "오르반 탄드릴 단어장", false},
               {0, 0, "오르반 탄드릴 시작", false}};
  for (const auto &c : cases) {
    l.clickMenu(c.entry);
    EXPECT_EQ(l.panel(), c.panel) << c.entry;
    EXPECT_EQ(l.lablabel(), c.title) << c.entry;
    EXPECT_EQ(l.wbnaviVisible(), c.navi) << c.entry;
  }
  EXPECT_EQ(navigated, QStringList({QString()}));
  l.setNetworkPage("http://example.com/net");
  l.clickMenu(3);
  l.showNetwork();  // the network button leaves the navigation buttons as they are
  EXPECT_TRUE(l.wbnaviVisible());
  l.clickMenu(0);
  l.showNetwork();
  EXPECT_FALSE(l.wbnaviVisible());
  EXPECT_EQ(l.panel(), ShellLogic::WebPanel);
  EXPECT_EQ(navigated.size(), 4);
  EXPECT_EQ(navigated.last(), "http://example.com/net");

  EXPECT_EQ(l.menuImage(), 1);
  for (int n = 0; n < ShellLogic::kMenuCount; ++n) {
    l.hoverMenu(n);
    EXPECT_EQ(l.menuImage(), n + 2);
  }
  l.hoverMenu(-1);
  EXPECT_EQ(l.menuImage(), 1);
}

TEST_F(ShellLogicTest, OneRunAtATimeAndACrashedRunDoesNotBlock) {
  ShellLogic &first = make();
  ASSERT_EQ(first.acquireInstance(), ShellLogic::Instance::Acquired);
  ShellLogic second(docs, dir.path());
  EXPECT_EQ(second.acquireInstance(), ShellLogic::Instance::Running);
  logic.reset();  // the first run ends and gives the lock back
  ShellLogic third(docs, dir.path());
  EXPECT_EQ(third.acquireInstance(), ShellLogic::Instance::Acquired);
}

TEST_F(ShellLogicTest, StaleLockOfACrashedRunIsTakenOver) {
  // A process that has ended leaves its number in the lock, as a crash would.
  QProcess gone;
  gone.start("/bin/true");
  ASSERT_TRUE(gone.waitForFinished(5000));
  const qint64 pid = gone.processId() > 0 ? gone.processId() : 999999;
  QDir().mkpath(settingsFolder(docs));
  testsupport::writeBytes(settingsFolder(docs) + "/tandril.lock",
                          QByteArray::number(pid) + "\n" + QCoreApplication::applicationName().toUtf8() + "\n" +
                              QSysInfo::machineHostName().toUtf8() + "\n");
  ShellLogic &l = make();
  EXPECT_EQ(l.acquireInstance(), ShellLogic::Instance::Acquired);
}

TEST_F(ShellLogicTest, DamagedDetailFileIsReportedAndLeftAlone) {
  QDir().mkpath(settingsFolder(docs));
  const QString detail = settingsFolder(docs) + "/qlpdetail.ini";
  {
    ShellLogic &writer = make();
    writer.settings().writeDetailDefaults();
    logic.reset();
  }
  ini::writeKey(detail, "Mainform", "WordListFontsize", "abc");
  const QByteArray before = readBytes(detail);
  ShellLogic &l = make();
  EXPECT_FALSE(l.loadDetail());
  EXPECT_EQ(readBytes(detail), before);
  EXPECT_FALSE(QFileInfo::exists(settingsFolder(docs) + "/qlpsetting.ini"));
  l.repairDetail();
  EXPECT_TRUE(l.loadDetail());
}

TEST_F(ShellLogicTest, UnwritableSettingsAreToldOncePerFileAndTheValuesHoldForTheRun) {
  // Folders in place of the files make every write fail, even for root.
  const QString settings = settingsFolder(docs);
  for (const char *name : {"qlpsetting.ini", "qlpdetail.ini", "dicurl.oti", "recent.oti"})
    QDir().mkpath(settings + "/" + name);
  QDir().mkpath(noteRoot(docs));
  ShellLogic &l = start();
  EXPECT_TRUE(l.settings().values.Randomize);
  EXPECT_EQ(l.settings().values.ValueTimeLimit, 1800);
  EXPECT_EQ(l.settings().detail.WordListFontsize, "10");
  l.setOptionChecked(OptionsPanel::Box::Reverse, true);
  l.setTimeLimitText("12");
  l.dropFiles({writeBook(dir.filePath("a.txt"), 2)});
  EXPECT_TRUE(l.startStudy(0));
  EXPECT_TRUE(l.settings().values.Reverse);
  EXPECT_EQ(l.settings().values.ValueTimeLimit, 720);
  l.openFromDialog(dir.filePath("a.txt"));
  l.openFromDialog(dir.filePath("a.txt"));
  EXPECT_TRUE(l.recent().rows().isEmpty());
  EXPECT_EQ(l.workspace().table().count(), 6);  // the opens went on

  // One box per file, however often it was saved, each naming it and why.
  QStringList told;
  for (const Message &m : messages) {
    EXPECT_EQ(m.title, "오류");
    EXPECT_EQ(m.icon, ShellLogic::MessageIcon::Error);
    EXPECT_TRUE(m.text.startsWith("파일을 저장하지 못했습니다.\n")) << m.text.toStdString();
    EXPECT_TRUE(m.text.section('\n', 2).startsWith('(') && m.text.endsWith(')')) << m.text.toStdString();
    told << m.text.section('\n', 1, 1);
  }
  std::sort(told.begin(), told.end());
  EXPECT_EQ(told, QStringList({settings + "/dicurl.oti", settings + "/qlpdetail.ini", settings + "/qlpsetting.ini",
                               settings + "/recent.oti"}));
}

// A real file system that fills up or turns read-only under the program.
class ShellLogicDiskTest : public ShellLogicTest {
 protected:
  void SetUp() override {
    if (!disk.mounted()) GTEST_SKIP() << disk.skipReason().toStdString();
    docs = disk.path();
    QDir().mkpath(noteRoot(docs));
  }
  QString settingsFile() const { return settingsFolder(docs) + "/qlpsetting.ini"; }
  testsupport::SmallDisk disk;
};

TEST_F(ShellLogicDiskTest, SavesOnAFullOrReadOnlyDiskKeepTheOldFilesAndAreTold) {
  // Without the lock, whose open file would keep the disk from turning read-only.
  QDir().mkpath(settingsFolder(docs));
  ShellLogic &l = make();
  ASSERT_TRUE(l.loadDetail());
  l.startUp(QString());
  const QString book = writeBook(dir.filePath("a.txt"), 2);
  l.openFromDialog(book);
  ASSERT_TRUE(messages.isEmpty());
  const QString recentFile = l.settings().paths().recentFile;
  for (const char *fault : {"full", "read-only"}) {
    const QByteArray settingsBefore = readBytes(settingsFile());
    const QByteArray recentBefore = readBytes(recentFile);
    ASSERT_FALSE(settingsBefore.isEmpty());
    messages.clear();
    if (QByteArray(fault) == "full") disk.fill();
    else ASSERT_TRUE(disk.makeReadOnly());
    l.setOptionChecked(OptionsPanel::Box::Reverse, !l.settings().panel.chkall[0]);
    l.openFromDialog(book);  // applies and saves the options, appends to the recent list
    l.openFromDialog(book);
    EXPECT_EQ(readBytes(settingsFile()), settingsBefore) << fault;
    // A short append may still fit the full disk's last page; a read-only one refuses it.
    if (QByteArray(fault) == "read-only") {
      EXPECT_EQ(readBytes(recentFile), recentBefore);
    }
    // What is in memory is kept: the option and the opened rows.
    EXPECT_EQ(l.settings().values.Reverse, l.settings().panel.chkall[0]) << fault;
    EXPECT_EQ(l.workspace().table().count(), 2 * l.workspace().rows().size()) << fault;
    const QString reason = QByteArray(fault) == "full" ? "(저장 공간이 부족합니다)" : "(읽기 전용 위치입니다)";
    QStringList files;
    for (const Message &m : messages) {
      EXPECT_TRUE(m.text.endsWith(reason)) << m.text.toStdString();
      files << m.text.section('\n', 1, 1);
    }
    EXPECT_TRUE(files.contains(settingsFile())) << fault;
    if (QByteArray(fault) == "read-only") {
      EXPECT_TRUE(files.contains(recentFile));
    }
    EXPECT_EQ(files.count(settingsFile()), 1) << fault;  // told once, not at every save
    if (QByteArray(fault) == "full") {
      disk.unfill();
      l.applyOptions();  // a save that works again: the next failure is told anew
    }
  }
}

TEST_F(ShellLogicDiskTest, FullDiskFirstRunTellsEachFileAndTheGuideFile) {
  QDir(noteRoot(docs)).removeRecursively();
  QDir().mkpath(settingsFolder(docs));
  disk.fill();
  ShellLogic &l = make();
  EXPECT_EQ(l.acquireInstance(), ShellLogic::Instance::Unavailable);
  EXPECT_TRUE(l.loadDetail());
  EXPECT_TRUE(messages.isEmpty());  // held until the window is there
  l.startUp(QString());
  QStringList files;
  for (const Message &m : messages) files << m.text.section('\n', 1, 1);
  for (const QString &file : {settingsFolder(docs), settingsFolder(docs) + "/qlpdetail.ini",
                              settingsFolder(docs) + "/qlpsetting.ini", settingsFolder(docs) + "/dicurl.oti",
                              l.guideFile()})
    EXPECT_TRUE(files.contains(file)) << file.toStdString();
  EXPECT_EQ(l.settings().values.Buttons, 4);  // the first-run values hold for the run
}

TEST_F(ShellLogicDiskTest, LockOfAKilledRunOnAFullDiskIsNoOtherRun) {
  QDir().mkpath(settingsFolder(docs));
  const QString lockFile = settingsFolder(docs) + "/tandril.lock";
  QProcess gone;
  gone.start("/bin/true");
  ASSERT_TRUE(gone.waitForStarted(5000));
  const qint64 pid = gone.processId();
  ASSERT_TRUE(gone.waitForFinished(5000));
  testsupport::writeBytes(lockFile, QByteArray::number(pid) + "\ntandril\n" +
                                        QSysInfo::machineHostName().toUtf8() + "\n");
  disk.fill();
  ShellLogic &l = make();
  EXPECT_EQ(l.acquireInstance(), ShellLogic::Instance::Unavailable);
  l.startUp(QString());
  ASSERT_FALSE(messages.isEmpty());
  EXPECT_EQ(messages[0].title, "주의");
  EXPECT_TRUE(messages[0].text.contains(settingsFolder(docs))) << messages[0].text.toStdString();
  EXPECT_TRUE(messages[0].text.contains("(저장 공간이 부족합니다)")) << messages[0].text.toStdString();
  EXPECT_FALSE(messages[0].text.contains("이미 실행중입니다."));

  // A lock whose run is alive still means another run, full disk or not.
  testsupport::writeBytes(lockFile, QByteArray::number(QCoreApplication::applicationPid()) + "\ntandril\n" +
                                        QSysInfo::machineHostName().toUtf8() + "\n");
  ShellLogic other(docs, dir.path());
  EXPECT_EQ(other.acquireInstance(), ShellLogic::Instance::Running);
}

TEST_F(ShellLogicTest, RecentListKeepsOutLineBreaksAndNeverRewritesAnUnreadableFile) {
  ShellLogic &l = start();
  const QString book = writeBook(dir.filePath("a.txt"), 1);
  l.openFromDialog(book);
  for (const char *odd : {"\n", "\r", "\r\n"}) {
    const QString path = dir.filePath(QStringLiteral("two%1lines.txt").arg(QString::fromLatin1(odd)));
    writeBook(path, 1);
    l.openFromDialog(path);
    EXPECT_EQ(l.workspace().rows().last().source, path);  // opened all the same
  }
  l.openFromDialog(book);
  ASSERT_EQ(l.recent().rows().size(), 2);
  EXPECT_EQ(l.recent().rows()[0].source, book);
  EXPECT_EQ(l.recent().rows()[1].source, book);

  // A list that holds NUL bytes cannot be read: it stays byte for byte.
  const QString recent = l.settings().paths().recentFile;
  const QByteArray binary("d1\r\n/a.ots\r\n\0\0\0\x01", 15);
  testsupport::writeBytes(recent, binary);
  messages.clear();
  l.openFromDialog(book);
  EXPECT_EQ(readBytes(recent), binary);
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].text.contains(recent));
}

TEST_F(ShellLogicTest, ChangingTheWordBookFolderSavesItAndMovesThere) {
  ShellLogic &l = start();
  const QString other = dir.filePath("다른 폴더");
  writeBook(other + "/x.txt", 1);
  l.changeNoteRoot(other);
  EXPECT_EQ(setting("Variable", "NoteRoot"), other);
  EXPECT_EQ(l.browser().root(), other);
  EXPECT_EQ(l.browser().files(), QStringList({"x.txt"}));
  l.changeNoteRoot(QString());  // cancelled
  EXPECT_EQ(l.browser().root(), other);
}

TEST_F(ShellLogicTest, InfoTextOfARow) {
  ShellLogic &l = start();
  l.dropFiles({writeBook(dir.filePath("a.txt"), 1, {"#author", "김선생", "#date", "2008-11-16"}),
               writeBook(dir.filePath("b.txt"), 1)});
  EXPECT_EQ(l.infoOf(0), "작성자 : 김선생\r\n작성일 : 2008-11-16\r\n");
  EXPECT_EQ(l.infoOf(1), QString());
  EXPECT_EQ(l.infoOf(7), QString());
}

TEST_F(ShellLogicTest, OptionControlsSetThePanelAndAnnounceEachChange) {
  ShellLogic &l = start();
  int changes = 0;
  QObject::connect(&l, &ShellLogic::optionsChanged, [&changes] { ++changes; });
  const OptionsPanel &p = l.settings().panel;
  ASSERT_TRUE(p.chksubject[0] && p.chksubject1Enabled);

  // The sorting box is enabled with the list box, whichever box changed.
  l.setOptionChecked(OptionsPanel::Box::ShowList, false);
  EXPECT_FALSE(p.chksubject[0]);
  EXPECT_FALSE(p.chksubject1Enabled);
  EXPECT_EQ(changes, 1);
  l.setOptionChecked(OptionsPanel::Box::ShowList, false);  // no change, nothing to show
  EXPECT_EQ(changes, 1);
  l.setOptionChecked(OptionsPanel::Box::Sorting, false);
  l.setOptionChecked(OptionsPanel::Box::ShowList, true);
  EXPECT_TRUE(p.chksubject1Enabled);
  EXPECT_FALSE(p.chksubject[1]);
  EXPECT_EQ(changes, 3);

  // Each box reaches its own field, and the values only with the apply.
  const struct {
    OptionsPanel::Box box;
    const bool *field;
    bool OptionValues::*value;
  } boxes[] = {
      {OptionsPanel::Box::Reverse, &p.chkall[0], &OptionValues::Reverse},
      {OptionsPanel::Box::UseTimeLimit, &p.chkall[1], &OptionValues::UseTimeLimit},
      {OptionsPanel::Box::Randomize, &p.chkall[2], &OptionValues::Randomize},
      {OptionsPanel::Box::UseMultimedia, &p.chkall[3], &OptionValues::UseMultimedia},
      {OptionsPanel::Box::Pronunciation, &p.chkall[4], &OptionValues::pronunciation},
      {OptionsPanel::Box::IgnoreSpace, &p.chkall[5], &OptionValues::IgnoreSpace},
      {OptionsPanel::Box::ShowList, &p.chksubject[0], &OptionValues::ShowList},
      {OptionsPanel::Box::Sorting, &p.chksubject[1], &OptionValues::Sorting},
      {OptionsPanel::Box::Feedback, &p.chkobjective0, &OptionValues::Feedback},
  };
  for (const auto &b : boxes) {
    const bool before = *b.field;
    l.setOptionChecked(b.box, !before);
    EXPECT_EQ(*b.field, !before) << int(b.box);
    EXPECT_EQ(l.settings().values.*b.value, before) << int(b.box);
    l.applyOptions();
    EXPECT_EQ(l.settings().values.*b.value, !before) << int(b.box);
  }

  // The text boxes keep the text as typed; the apply reads it.
  changes = 0;
  l.setTimeLimitText("12");
  l.setFontSizeText("20");
  l.setFontName("Noto Sans");
  l.chooseChoiceItem(5);
  EXPECT_EQ(changes, 4);
  EXPECT_EQ(p.txttlimit, "12");
  EXPECT_EQ(p.txtsize, "20");
  EXPECT_EQ(l.settings().values.ValueTimeLimit, 1800);
  l.applyOptions();
  EXPECT_EQ(l.settings().values.ValueTimeLimit, 720);
  EXPECT_EQ(l.settings().values.FontSize, 20);
  EXPECT_EQ(l.settings().values.FontName, "Noto Sans");
  EXPECT_EQ(l.settings().values.Buttons, 7);
  EXPECT_EQ(setting("Objective Test", "Buttons"), "7");
}

TEST_F(ShellLogicTest, DefaultsButtonPutsTheFirstRunOptionsBack) {
  ShellLogic &l = start();
  const OptionsPanel &p = l.settings().panel;
  l.setOptionChecked(OptionsPanel::Box::Reverse, true);
  l.setOptionChecked(OptionsPanel::Box::Pronunciation, true);
  l.setOptionChecked(OptionsPanel::Box::ShowList, false);
  l.chooseChoiceItem(6);
  l.setTimeLimitText("5");
  l.setFontName("Noto Sans");
  l.applyOptions();
  EXPECT_EQ(setting("Objective Test", "Buttons"), "8");
  l.resetOptions();
  EXPECT_FALSE(p.chkall[0]);
  EXPECT_TRUE(p.chkall[4]);  // pronunciation keeps its state
  EXPECT_TRUE(p.chksubject[0]);
  EXPECT_TRUE(p.chksubject1Enabled);
  EXPECT_EQ(p.cboobjective, 2);
  EXPECT_EQ(p.txttlimit, "30");
  EXPECT_EQ(setting("Objective Test", "Buttons"), "4");
  EXPECT_EQ(setting("Test Common Setting", "FontName"), "Arial");
}

}  // namespace
