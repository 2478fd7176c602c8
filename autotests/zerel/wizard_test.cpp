#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "autotests/formats/ankifixture.h"
#include "autotests/support/testsupport.h"
#include "autotests/zerel/waitfor.h"
#include "common/formats/formats.h"
#include "common/textfile.h"
#include "zerel/logic/manager.h"
#include "zerel/logic/wizard.h"

using namespace zerel;
using testsupport::readBytes;
using testsupport::writeBytes;

namespace {

const QString kTitle = QStringLiteral("//오르반 탄드릴 단어장 관리자 - 단어장 작성 마법사");

struct Message {
  QString text, title;
  MessageIcon icon;
};

// Records what a wizard tells the user and answers its save questions.
class zerelWizardTest : public ::testing::Test {
 protected:
  void watch(WizardLogic &w) {
    QObject::connect(&w, &WizardLogic::status, &w, [this](const QString &t) { statuses << t; });
    QObject::connect(&w, &WizardLogic::message, &w,
                     [this](const QString &t, const QString &title, MessageIcon i) { messages.append({t, title, i}); });
    QObject::connect(&w, &WizardLogic::askRemoveAll, &w,
                     [this](const QString &t, const QString &title, MessageIcon i) { questions.append({t, title, i}); });
    QObject::connect(&w, &WizardLogic::askOverwrite, &w, [this, &w](const QString &t, const QString &title,
                                                                    MessageIcon i) {
      questions.append({t, title, i});
      w.overwriteAnswered(overwrite);
    });
    QObject::connect(&w, &WizardLogic::askWriteBack, &w, [this, &w](const QString &t, const QString &title,
                                                                    MessageIcon i) {
      questions.append({t, title, i});
      w.writeBackAnswered(writeBack);
    });
    QObject::connect(&w, &WizardLogic::wantSavePath, &w,
                     [this, &w](const QString &folder, const QString &, const QString &) {
                       askedFolder = folder;
                       w.savePathChosen(chosenPath);
                     });
  }

  // Saves through the whole copy; false when it did not end in time.
  bool saveAll(WizardLogic &w, const QString &path) {
    chosenPath = path;
    w.save();
    return waitFor([&] { return !w.saving(); });
  }

  QString path(const QString &name) const { return dir.filePath(name); }

  QTemporaryDir dir;
  QStringList statuses;
  QList<Message> messages, questions;
  QString chosenPath, askedFolder;
  bool overwrite = true;
  bool writeBack = true;
};

bool makeFifo(const QString &path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }

TEST(zerelWizardCounter, NumbersFourKindsInOpeningOrderAndAnEditUsesANumber) {
  ManagerLogic manager{QString(), QString()};
  const WizardLogic a(WizardKind::Synonym, manager.nextBookNumber());
  const WizardLogic b(WizardKind::Normal, manager.nextBookNumber());
  const WizardLogic c(WizardKind::Objective, manager.nextBookNumber());
  const WizardLogic d(WizardKind::Multimedia, manager.nextBookNumber());
  EXPECT_EQ(a.caption(), QStringLiteral("동의어 단어장 1"));
  EXPECT_EQ(b.caption(), QStringLiteral("단어장 2"));
  EXPECT_EQ(c.caption(), QStringLiteral("지정객관식 단어장 3"));
  EXPECT_EQ(d.title(), QStringLiteral("멀티미디어 단어장 4"));
  const WizardLogic e(WizardKind::Edit, manager.nextBookNumber(), "/x/y.ots");
  EXPECT_EQ(e.caption(), "/x/y.ots");
  EXPECT_EQ(e.title(), "y.ots");
  EXPECT_EQ(WizardLogic(WizardKind::Normal, manager.nextBookNumber()).caption(), QStringLiteral("단어장 6"));
}

TEST(zerelWizardSetupTable, KindsDifferInLabelsHeadingsAndMedia) {
  const WizardSetup syn = wizardSetup(WizardKind::Synonym, 1);
  EXPECT_EQ(syn.wordLabel, QStringLiteral("단어 뜻 :"));
  EXPECT_EQ(syn.headings, (QStringList{QStringLiteral("단어 뜻"), QStringLiteral("동의어"), QStringLiteral("멀티미디어")}));
  EXPECT_TRUE(syn.guide.endsWith(QStringLiteral("\r\n예: 동의어1/동의어2/동의어3")));
  const WizardSetup obj = wizardSetup(WizardKind::Objective, 1);
  EXPECT_EQ(obj.meaningLabel, QStringLiteral("보기 :"));
  EXPECT_EQ(obj.headings[1], QStringLiteral("객관식 보기"));
  const WizardSetup mm = wizardSetup(WizardKind::Multimedia, 1);
  EXPECT_TRUE(mm.mediaColumn && mm.multimedia);
  for (WizardKind k : {WizardKind::Normal, WizardKind::Edit}) {
    const WizardSetup s = wizardSetup(k, 1);
    EXPECT_TRUE(s.guide.isEmpty());
    EXPECT_FALSE(s.mediaColumn || s.multimedia);
  }
  WizardLogic multimedia(WizardKind::Multimedia, 1);
  EXPECT_TRUE(multimedia.fields().multimediaOnly);
  EXPECT_EQ(multimedia.fields().date, WizardLogic::today());
  EXPECT_FALSE(WizardLogic(WizardKind::Normal, 1).fields().multimediaOnly);
}

TEST_F(zerelWizardTest, EnterRulesAddRowsOnlyWithAMeaning) {
  WizardLogic w(WizardKind::Normal, 1);
  EXPECT_FALSE(w.wordEntered(""));
  EXPECT_TRUE(w.wordEntered("apple"));
  EXPECT_FALSE(w.meaningEntered("apple", ""));
  EXPECT_EQ(w.rows()->count(), 0);
  EXPECT_TRUE(w.meaningEntered("", "m"));  // an empty word is not refused
  EXPECT_EQ(w.rows()->rows(), (QList<BookRow>{{"", "m", {}}}));
}

TEST_F(zerelWizardTest, EditTakesTheSelectedRowAndConfirmWritesItBack) {
  WizardLogic w(WizardKind::Normal, 1);
  watch(w);
  w.meaningEntered("apple", QStringLiteral("사과"));
  w.meaningEntered("pear", QStringLiteral("배"));

  const std::optional<BookRow> taken = w.beginEdit(2);
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->word, "pear");
  EXPECT_TRUE(w.editing());
  EXPECT_EQ(w.editCaption(), QStringLiteral("수정 확인"));
  EXPECT_FALSE(w.removeEnabled());
  EXPECT_EQ(statuses.last(), QStringLiteral("수정을 한 뒤 '수정 확인' 버튼을 눌러주세요."));
  w.confirmEdit("pears", QStringLiteral("배들"));
  EXPECT_EQ(w.rows()->row(2).word, "pears");
  EXPECT_EQ(w.editCaption(), QStringLiteral("선택 수정"));
  EXPECT_TRUE(w.removeEnabled());
  EXPECT_EQ(statuses.last(), QStringLiteral("수정되었습니다."));

  // No selection: the edit still starts and the old index is kept.
  EXPECT_FALSE(w.beginEdit(0));
  EXPECT_TRUE(w.editing());
  w.confirmEdit("x", "y");
  EXPECT_EQ(w.rows()->row(2).word, "x");
  EXPECT_EQ(w.rows()->row(1).word, "apple");
}

TEST_F(zerelWizardTest, RemovingRowsSetsStatusesAndAsksBeforeRemovingAll) {
  WizardLogic w(WizardKind::Normal, 1);
  watch(w);
  w.meaningEntered("a", "1");
  w.meaningEntered("b", "2");
  w.removeSelected(0);
  EXPECT_EQ(w.rows()->count(), 2);
  EXPECT_EQ(statuses.last(), QStringLiteral("선택된 행이 제거되었습니다."));
  w.removeSelected(1);
  EXPECT_EQ(w.rows()->rows(), (QList<BookRow>{{"b", "2", {}}}));

  w.removeAllClicked();
  EXPECT_EQ(statuses.last(), QStringLiteral("단어장의 모든 내용을 제거합니다."));
  ASSERT_EQ(questions.size(), 1);
  EXPECT_EQ(questions[0].text, QStringLiteral("정말로 모든 내용을 제거하시겠습니까?"));
  EXPECT_EQ(questions[0].title, QStringLiteral("질문"));
  EXPECT_EQ(questions[0].icon, MessageIcon::Error);
  w.removeAllAnswered(false);
  EXPECT_EQ(w.rows()->count(), 1);
  w.removeAllAnswered(true);
  EXPECT_EQ(w.rows()->count(), 0);
  EXPECT_EQ(statuses.last(), QStringLiteral("모든 내용이 제거되었습니다."));
}

TEST_F(zerelWizardTest, AttachingMediaNeedsASelectedRow) {
  WizardLogic w(WizardKind::Multimedia, 1);
  watch(w);
  w.meaningEntered("apple", "m");
  w.attachMediaChosen(0, "/p/a.jpg");
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0].text, QStringLiteral("멀티미디어 파일을 여는데 오류가 발생하였습니다.\r\n"
                                             "멀티미디어와 연결할 단어가 선택되었는지 확인해 주세요."));
  EXPECT_EQ(messages[0].icon, MessageIcon::Error);
  // The media dialog starts at home, then where the last attached file was.
  EXPECT_EQ(w.mediaFolder(), QDir::homePath());
  w.attachMediaChosen(1, "/p/a.jpg");
  EXPECT_EQ(w.rows()->row(1).media, "/p/a.jpg");
  EXPECT_EQ(w.mediaFolder(), "/p");
}

TEST_F(zerelWizardTest, AnEmptyGridIsNotSaved) {
  WizardLogic w(WizardKind::Normal, 1);
  watch(w);
  bool asked = false;
  QObject::connect(&w, &WizardLogic::wantSavePath, &w, [&] { asked = true; });
  w.save();
  EXPECT_FALSE(asked);
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0].text, QStringLiteral("단어가 최소 한 개 이상이어야 합니다."));
  EXPECT_EQ(messages[0].title, QStringLiteral("안내"));
}

TEST_F(zerelWizardTest, ACreatedBookIsSavedInTheBrowsedFolderAndStaysInCreateMode) {
  WizardLogic w(WizardKind::Normal, 3);
  watch(w);
  w.setBrowsedFolder([this] { return dir.path(); });
  w.meaningEntered("apple", QStringLiteral("사과"));
  w.setDate({});

  // A cancelled dialog changes nothing.
  w.save();
  EXPECT_EQ(askedFolder, dir.path());
  EXPECT_FALSE(w.saving());
  EXPECT_FALSE(w.progressShown());

  ASSERT_TRUE(saveAll(w, path("fruit.ots")));
  EXPECT_EQ(textfile::readLines(path("fruit.ots")).lines, (QStringList{kTitle, "apple", QStringLiteral("사과")}));
  EXPECT_EQ(statuses.last(), QStringLiteral("단어장이 정상적으로 저장되었습니다."));
  EXPECT_TRUE(statuses.contains(QStringLiteral("2번째 행 작성 및 멀티미디어 파일 복사중...")));
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0].text, QStringLiteral("완료되었습니다!"));
  EXPECT_EQ(w.caption(), path("fruit.ots"));
  EXPECT_EQ(w.title(), "fruit.ots");
  EXPECT_TRUE(w.sourceShown());
  EXPECT_FALSE(w.tandrilShown());
  EXPECT_EQ(w.saveCaption(), QStringLiteral("작성"));
  EXPECT_FALSE(w.progressShown());
  EXPECT_EQ(w.progressValue(), 0);
}

TEST_F(zerelWizardTest, AnExistingFileIsOverwrittenOnlyWhenTheUserSaysYes) {
  WizardLogic w(WizardKind::Normal, 1);
  watch(w);
  w.meaningEntered("a", "1");
  writeBytes(path("old.ots"), "old\r\n");
  overwrite = false;
  ASSERT_TRUE(saveAll(w, path("old.ots")));
  ASSERT_EQ(questions.size(), 1);
  EXPECT_EQ(questions[0].text, QStringLiteral("파일이 이미 존재합니다. 덮어쓰기 하시겠습니까?"));
  EXPECT_EQ(questions[0].icon, MessageIcon::Information);
  EXPECT_EQ(readBytes(path("old.ots")), "old\r\n");
  EXPECT_FALSE(w.progressShown());
  EXPECT_EQ(w.caption(), QStringLiteral("단어장 1"));

  overwrite = true;
  ASSERT_TRUE(saveAll(w, path("old.ots")));
  EXPECT_EQ(textfile::readLines(path("old.ots")).lines.last(), "1");
}

TEST_F(zerelWizardTest, ABookEditedAndSavedUnchangedKeepsOnlyItsEntriesAndHeaders) {
  writeBytes(path("b.ots"), testsupport::cp949(QStringLiteral(
                                "!object\r\n//다른 설명\r\n#ltime\r\n30\r\n#url\r\nhttp://x\r\n#Author\r\n김\r\n"
                                "apple\r\n사과\r\n!multimedia\r\n#comment\r\n과일\r\npear\r\n\r\n")));
  WizardLogic w(WizardKind::Edit, 1, path("b.ots"));
  watch(w);
  w.start();
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_EQ(w.fields().author, QStringLiteral("김"));
  EXPECT_EQ(w.fields().date, WizardLogic::today());  // the file has no date tag
  ASSERT_TRUE(saveAll(w, QString()));                // edit mode saves to its caption without asking
  EXPECT_TRUE(questions.isEmpty());
  EXPECT_EQ(textfile::readLines(path("b.ots")).lines,
            (QStringList{kTitle, "#author", QStringLiteral("김"), "#date", WizardLogic::today(), "#comment",
                         QStringLiteral("과일"), "apple", QStringLiteral("사과"), "pear", ""}));
  EXPECT_EQ(w.saveCaption(), QStringLiteral("수정"));
  EXPECT_TRUE(w.tandrilShown());
}

TEST_F(zerelWizardTest, AnEmptyLineOrAMissingFileStopsTheReadingWithItsMessage) {
  writeBytes(path("b.ots"), "a\r\n1\r\n\r\nb\r\n2\r\n");
  writeBytes(path("binary.ots"), QByteArray("a\0b\r\n", 5));
  ASSERT_TRUE(makeFifo(path("pipe.ots")));
  QFile huge(path("huge.ots"));  // sparse: no disk space is used
  ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(65 * 1024 * 1024));
  huge.close();
  const QString kStop = QStringLiteral("파일이 손상되었거나 존재하지 않습니다.");
  struct Case {
    QString file, message;
    int rows;
  };
  // A file that cannot be read says which and why; none of them blocks.
  const Case cases[] = {
      {path("b.ots"), kStop, 1},
      {path("none.ots"), kStop + "\n" + path("none.ots") + QStringLiteral("\n(파일이 없습니다)"), 0},
      {path("pipe.ots"), kStop + "\n" + path("pipe.ots") + QStringLiteral("\n(일반 파일이 아닙니다)"), 0},
      {"/dev/zero", kStop + QStringLiteral("\n/dev/zero\n(일반 파일이 아닙니다)"), 0},
      {dir.path(), kStop + "\n" + dir.path() + QStringLiteral("\n(일반 파일이 아닙니다)"), 0},
      {path("binary.ots"), kStop + "\n" + path("binary.ots") + QStringLiteral("\n(텍스트 파일이 아닙니다)"), 0},
      {path("huge.ots"), kStop + "\n" + path("huge.ots") + QStringLiteral("\n(파일이 너무 큽니다)"), 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.file.toStdString());
    messages.clear();
    WizardLogic w(WizardKind::Edit, 1, c.file);
    watch(w);
    w.start();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].text, c.message);
    EXPECT_EQ(messages[0].title, QStringLiteral("오류"));
    EXPECT_EQ(statuses.last(), QStringLiteral("파일 내용에 공백 행이 있거나 올바른 오르반 탄드릴 단어장 파일이 아닙니다."));
    EXPECT_EQ(w.rows()->count(), c.rows);
  }
}

// A book read only up to an empty line is not written back over its unread
// rows without the learner's word; the question says how many would go.
TEST_F(zerelWizardTest, AnEditThatStoppedAtAnEmptyLineAsksBeforeWritingBack) {
  const QByteArray original = "a\r\n1\r\n\r\nb\r\n2\r\n\r\nc\r\n";
  writeBytes(path("b.ots"), original);
  WizardLogic w(WizardKind::Edit, 1, path("b.ots"));
  watch(w);
  w.start();
  EXPECT_TRUE(w.partlyRead());
  writeBack = false;
  ASSERT_TRUE(saveAll(w, QString()));
  ASSERT_EQ(questions.size(), 1);
  EXPECT_EQ(questions[0].text,
            QStringLiteral("이 단어장은 3번째 줄의 빈 줄에서 읽기를 멈추어, 그 뒤의 3줄을 불러오지 못했습니다.\n"
                           "지금 저장하면 불러오지 못한 3줄이 파일에서 사라집니다. 그래도 저장하시겠습니까?"));
  EXPECT_EQ(questions[0].title, QStringLiteral("질문"));
  EXPECT_EQ(readBytes(path("b.ots")), original) << "No writes nothing";

  writeBack = true;
  ASSERT_TRUE(saveAll(w, QString()));
  EXPECT_EQ(questions.size(), 2);
  EXPECT_EQ(textfile::readLines(path("b.ots")).lines.last(), "1");
  EXPECT_FALSE(w.partlyRead()) << "the file now holds exactly the rows";
  ASSERT_TRUE(saveAll(w, QString()));
  EXPECT_EQ(questions.size(), 2);

  // Only empty lines after the stop: nothing would be lost, nothing is asked.
  questions.clear();
  writeBytes(path("c.ots"), "a\r\n1\r\n\r\n\r\n");
  WizardLogic tail(WizardKind::Edit, 1, path("c.ots"));
  watch(tail);
  tail.start();
  ASSERT_TRUE(saveAll(tail, QString()));
  EXPECT_TRUE(questions.isEmpty());
}

// A file that exists but could not be read is not replaced by the rows typed
// since without a question; a missing one is simply written.
TEST_F(zerelWizardTest, AnEditOfAnUnreadableFileAsksBeforeReplacingIt) {
  const QByteArray binary("PK\0\x03binary", 10);
  writeBytes(path("x.ots"), binary);
  WizardLogic w(WizardKind::Edit, 1, path("x.ots"));
  watch(w);
  w.start();
  w.meaningEntered("a", "1");
  writeBack = false;
  ASSERT_TRUE(saveAll(w, QString()));
  ASSERT_EQ(questions.size(), 1);
  EXPECT_TRUE(questions[0].text.startsWith(QStringLiteral("이 파일은 읽지 못했습니다. (텍스트 파일이 아닙니다)\n")));
  EXPECT_EQ(readBytes(path("x.ots")), binary);

  questions.clear();
  WizardLogic gone(WizardKind::Edit, 1, path("gone.ots"));
  watch(gone);
  gone.start();
  gone.meaningEntered("a", "1");
  ASSERT_TRUE(saveAll(gone, QString()));
  EXPECT_TRUE(questions.isEmpty());
  EXPECT_EQ(textfile::readLines(path("gone.ots")).lines.last(), "1");
}

TEST_F(zerelWizardTest, AFailedWriteIsReportedAndNothingIsCopied) {
  WizardLogic w(WizardKind::Normal, 1);
  watch(w);
  w.meaningEntered("a", "1");
  ASSERT_TRUE(saveAll(w, path("missing/b.ots")));
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0].text, "파일을 저장하지 못했습니다.\n" + path("missing/b.ots") + QStringLiteral("\n(폴더가 없습니다)"));
  EXPECT_EQ(messages[0].icon, MessageIcon::Error);
  EXPECT_FALSE(w.progressShown());
  EXPECT_EQ(w.caption(), QStringLiteral("단어장 1"));
}

// A full disk and a read-only one: the book's save fails with the file and
// the reason, the old book stays byte for byte, the rows stay in the grid,
// and "완료되었습니다!" is never said.
TEST_F(zerelWizardTest, AFullOrReadOnlyDiskFailsTheSaveAndKeepsTheOldBook) {
  testsupport::SmallDisk disk;
  if (!disk.mounted()) GTEST_SKIP() << disk.skipReason().toStdString();
  const QString book = disk.filePath("fruit.ots");
  const QByteArray old = testsupport::cp949(kTitle + "\r\napple\r\n사과\r\n");
  writeBytes(book, old);
  WizardLogic w(WizardKind::Edit, 1, book);
  watch(w);
  w.start();
  for (int i = 0; i < 3000; ++i) w.meaningEntered(QStringLiteral("단어%1").arg(i), QStringLiteral("뜻%1").arg(i));
  disk.fill();
  ASSERT_TRUE(saveAll(w, QString()));
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0].text, "파일을 저장하지 못했습니다.\n" + book + QStringLiteral("\n(저장 공간이 부족합니다)"));
  EXPECT_EQ(readBytes(book), old);
  EXPECT_EQ(w.rows()->count(), 3001);

  disk.unfill();
  ASSERT_TRUE(disk.makeReadOnly());
  ASSERT_TRUE(saveAll(w, QString()));
  ASSERT_EQ(messages.size(), 2);
  EXPECT_EQ(messages[1].text, "파일을 저장하지 못했습니다.\n" + book + QStringLiteral("\n(읽기 전용 위치입니다)"));
  EXPECT_EQ(readBytes(book), old);
  for (const Message &m : messages) EXPECT_NE(m.text, QStringLiteral("완료되었습니다!"));
}

// The book fits but its media does not: the book is saved, the copy fails
// with the file and the reason, and an older media file of that name stays.
TEST_F(zerelWizardTest, AMediaCopyThatDoesNotFitIsToldAndLeavesTheOldCopy) {
  testsupport::SmallDisk disk;
  if (!disk.mounted()) GTEST_SKIP() << disk.skipReason().toStdString();
  writeBytes(path("pic/big.jpg"), QByteArray(400 * 1024, 'J'));
  writeBytes(disk.filePath("apple.jpg"), "older");
  WizardLogic w(WizardKind::Multimedia, 1);
  watch(w);
  w.meaningEntered("apple", QStringLiteral("사과"));
  w.attachMediaChosen(1, path("pic/big.jpg"));
  ASSERT_TRUE(saveAll(w, disk.filePath("fruit.ots")));
  EXPECT_EQ(textfile::readLines(disk.filePath("fruit.ots")).lines.last(), QStringLiteral("사과"));
  EXPECT_EQ(readBytes(disk.filePath("apple.jpg")), "older");
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0].title, QStringLiteral("주의"));
  EXPECT_EQ(messages[0].icon, MessageIcon::Warning);
  EXPECT_EQ(messages[0].text, QStringLiteral("단어장은 저장되었지만 멀티미디어 파일 1개를 복사하지 못했습니다.\n\n") +
                                  "파일을 저장하지 못했습니다.\n" + disk.filePath("apple.jpg") +
                                  QStringLiteral("\n(저장 공간이 부족합니다)"));
  EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"apple.jpg", "fruit.ots"}));
}

TEST_F(zerelWizardTest, MediaIsCopiedBesideTheBookUnderTheWord) {
  QDir().mkpath(path("books"));
  writeBytes(path("pic/red.apple.jpg"), "JPEG");
  writeBytes(path("books/apple.jpg"), "older");
  WizardLogic w(WizardKind::Multimedia, 1);
  watch(w);
  w.meaningEntered("apple", QStringLiteral("사과"));
  w.meaningEntered("pear", QStringLiteral("배"));
  w.attachMediaChosen(1, path("pic/red.apple.jpg"));
  w.attachMediaChosen(2, path("pic/gone.png"));  // no longer exists: skipped without a message
  ASSERT_TRUE(saveAll(w, path("books/fruit.ots")));
  EXPECT_EQ(readBytes(path("books/apple.jpg")), "JPEG");
  EXPECT_FALSE(QFile::exists(path("books/pear.png")));
  EXPECT_EQ(readBytes(path("pic/red.apple.jpg")), "JPEG");
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages.last().text, QStringLiteral("완료되었습니다!"));
  EXPECT_EQ(textfile::readLines(path("books/fruit.ots")).lines.first(), "!multimedia");
}

TEST_F(zerelWizardTest, UnsafeOrImpossibleCopiesLeaveTheBookAndSourcesWholeAndTheRestGoesOn) {
  QDir().mkpath(path("books/blocked.jpg"));  // a folder where a copy would go
  writeBytes(path("pic/p.jpg"), "PIC");
  writeBytes(path("pic/book.ots"), "not a book");
  writeBytes(path("books/self.jpg"), "SELF");
  WizardLogic w(WizardKind::Multimedia, 1);
  watch(w);
  const QList<std::pair<QString, QString>> rows = {
      {"../up", path("pic/p.jpg")},          // would leave the folder
      {"..", path("pic/p.jpg")},             // names the parent
      {"fruit", path("pic/book.ots")},       // would replace the book just written
      {"blocked", path("pic/p.jpg")},        // the destination is a folder
      {"self", path("books/self.jpg")},      // already in place: never truncated
      {"last", path("pic/p.jpg")},           // still copied after the failures
  };
  for (int i = 0; i < rows.size(); ++i) {
    w.meaningEntered(rows[i].first, "m");
    w.attachMediaChosen(i + 1, rows[i].second);
  }
  ASSERT_TRUE(saveAll(w, path("books/fruit.ots")));
  const QStringList book = textfile::readLines(path("books/fruit.ots")).lines;
  EXPECT_EQ(book.size(), 4 + 2 * rows.size());  // title, today's date, the rows
  EXPECT_EQ(book.last(), "m");
  EXPECT_FALSE(QFile::exists(path("up.jpg")));
  EXPECT_FALSE(QFile::exists(path("books/...jpg")));
  EXPECT_EQ(readBytes(path("books/self.jpg")), "SELF");
  EXPECT_EQ(readBytes(path("books/last.jpg")), "PIC");
  EXPECT_EQ(readBytes(path("pic/p.jpg")), "PIC");
  // Each failure names its file and why; the first three are shown.
  const QString save = QStringLiteral("\n\n파일을 저장하지 못했습니다.\n");
  EXPECT_EQ(messages.last().text,
            QStringLiteral("단어장은 저장되었지만 멀티미디어 파일 4개를 복사하지 못했습니다.") + save + path("books/../up.jpg") +
                QStringLiteral("\n(단어에 파일 이름으로 쓸 수 없는 글자가 있습니다)") + save + path("books/...jpg") +
                QStringLiteral("\n(단어에 파일 이름으로 쓸 수 없는 글자가 있습니다)") + save + path("books/fruit.ots") +
                QStringLiteral("\n(단어장 파일과 이름이 같습니다)\n\n그 밖에 1개"));
  EXPECT_EQ(messages.last().title, QStringLiteral("주의"));
}

// A FIFO or a device chosen as media is refused at once: no copy blocks the window.
TEST_F(zerelWizardTest, MediaThatIsNotARegularFileIsRefusedWithoutBlocking) {
  ASSERT_TRUE(makeFifo(path("pipe.mp3")));
  WizardLogic w(WizardKind::Multimedia, 1);
  watch(w);
  w.meaningEntered("song", "m");
  w.attachMediaChosen(1, path("pipe.mp3"));
  w.meaningEntered("zero", "m");
  w.attachMediaChosen(2, "/dev/zero");
  ASSERT_TRUE(saveAll(w, path("book.ots")));
  EXPECT_EQ(messages.last().text, QStringLiteral("단어장은 저장되었지만 멀티미디어 파일 2개를 복사하지 못했습니다.\n\n") +
                                      "파일을 읽지 못했습니다.\n" + path("pipe.mp3") +
                                      QStringLiteral("\n(일반 파일이 아닙니다)\n\n파일을 읽지 못했습니다.\n/dev/zero\n(일반 파일이 아닙니다)"));
  EXPECT_FALSE(QFile::exists(path("song.mp3")));
}

// After a save the next one starts where it went, not in the browser's folder.
TEST_F(zerelWizardTest, TheNextSaveStartsInTheFolderUsedLast) {
  QDir().mkpath(path("elsewhere"));
  WizardLogic w(WizardKind::Normal, 1);
  watch(w);
  w.setBrowsedFolder([this] { return path("browsed"); });
  w.meaningEntered("a", "1");
  ASSERT_TRUE(saveAll(w, path("elsewhere/a.ots")));
  EXPECT_EQ(askedFolder, path("browsed"));
  ASSERT_TRUE(saveAll(w, path("elsewhere/b.ots")));
  EXPECT_EQ(askedFolder, path("elsewhere"));
}

TEST_F(zerelWizardTest, CopyTicksStayShortAndSurviveRowsRemovedMeanwhile) {
  QByteArray big(1 << 20, 'x');
  for (int i = 0; i < big.size(); i += 4096) big[i] = char(i / 4096);
  writeBytes(path("pic/big.avi"), big);
  WizardLogic w(WizardKind::Multimedia, 1);
  watch(w);
  w.setTickBudget(0);
  w.setChunkBytes(64 * 1024);
  for (const char *word : {"one", "two", "three"}) {
    w.meaningEntered(word, "m");
    w.attachMediaChosen(w.rows()->count(), path("pic/big.avi"));
  }
  chosenPath = path("books.ots");
  w.save();
  EXPECT_TRUE(w.progressShown());
  EXPECT_EQ(w.progressMaximum(), 4);
  EXPECT_EQ(w.progressValue(), 1);
  // Clear the grid after the first tick: the copies follow the rows as written.
  ASSERT_TRUE(waitFor([&] { return w.progressValue() >= 2; }));
  EXPECT_TRUE(w.saving());
  w.rows()->clear();
  ASSERT_TRUE(waitFor([&] { return !w.saving(); }));
  for (const char *word : {"one", "two", "three"})
    EXPECT_EQ(readBytes(path(QString::fromLatin1(word) + ".avi")), big) << word;
  EXPECT_EQ(textfile::readLines(path("books.ots")).lines.size(), 4 + 6);
}

TEST_F(zerelWizardTest, TandrilIsStartedBesideTheManagerWithTheBookAsItsOnlyArgument) {
  WizardLogic w(WizardKind::Edit, 1, "/books/a b.ots");
  watch(w);
  w.setProgramFolder("/opt/suite");
  QString program;
  QStringList arguments;
  w.setLauncher([&](const QString &p, const QStringList &a, qint64 *pid) {
    program = p;
    arguments = a;
    *pid = 42;
    return true;
  });
  qint64 started = 0;
  QObject::connect(&w, &WizardLogic::tandrilStarted, &w, [&](qint64 pid) { started = pid; });
  w.startTandril();
  EXPECT_EQ(program, "/opt/suite/tandril");
  EXPECT_EQ(arguments, QStringList{"/books/a b.ots"});
  EXPECT_EQ(started, 42);
  EXPECT_TRUE(messages.isEmpty());

  w.setLauncher({});
  w.setProgramFolder(path("nowhere"));
  WizardLogic real(WizardKind::Edit, 2, "/books/a.ots");
  watch(real);
  real.setProgramFolder(path("nowhere"));
  real.startTandril();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0].text, QStringLiteral("오르반 탄드릴를 실행하는데 실패하였습니다.\r\n"
                                             "올바른 위치에 파일이 존재하는지 확인해 주세요."));
}

TEST_F(zerelWizardTest, TheSourceOpensInTheEditorOrTellsItCouldNot) {
  WizardLogic w(WizardKind::Edit, 1, "/books/a.ots");
  watch(w);
  QString opened;
  w.setEditorOpener([&](const QString &p) {
    opened = p;
    return true;
  });
  w.showSource();
  EXPECT_EQ(opened, "/books/a.ots");
  EXPECT_EQ(statuses.last(), QStringLiteral("메모장에서 파일을 수정할 경우 관리자에서 파일을 다시 열어야 합니다."));
  w.setEditorOpener([](const QString &) { return false; });
  w.showSource();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0].text, QStringLiteral("메모장을 여는데 실패하였습니다."));
}

}  // namespace

namespace {

TEST_F(zerelWizardTest, PrintingTakesTheGridUnderTheNewTitleThenTheSavedBooksName) {
  WizardLogic w(WizardKind::Synonym, 2);
  watch(w);
  w.meaningEntered("apple", QStringLiteral("사과"));
  w.meaningEntered("pear", QStringLiteral("배"));
  print::SheetSource sheet = w.sheetSource();
  EXPECT_EQ(sheet.bookName, QStringLiteral("동의어 단어장 2"));
  EXPECT_EQ(sheet.date, WizardLogic::today());
  ASSERT_EQ(sheet.entries.size(), 2);
  EXPECT_EQ(sheet.entries[1].word, "pear");
  EXPECT_EQ(sheet.entries[1].meaning, QStringLiteral("배"));

  ASSERT_TRUE(saveAll(w, path("과일.ots")));
  EXPECT_EQ(w.sheetSource().bookName, QStringLiteral("과일"));
}

// Other programs' books, written from their formats' descriptions, load for
// editing; the edit is saved as our own book, the original left as it was.
TEST_F(zerelWizardTest, OtherProgramsBooksLoadAndTheirEditIsSavedAsOurOwnBook) {
  const struct {
    const char *name;
    QByteArray bytes;
    const char *author, *comment;
  } cases[] = {
      {"a.csv", "\xEF\xBB\xBF" "apple,사과\r\n\"pear, green\",\"배, 서양배\"\r\n", "", ""},
      {"b.kvtml",
       "<?xml version=\"1.0\"?><kvtml version=\"2.0\"><information><author>김</author><comment>과일</comment>"
       "</information><entries><entry id=\"0\"><translation id=\"0\"><text>apple</text></translation>"
       "<translation id=\"1\"><text>사과</text></translation></entry><entry id=\"1\"><translation id=\"0\">"
       "<text>pear, green</text></translation><translation id=\"1\"><text>배, 서양배</text></translation></entry>"
       "</entries></kvtml>",
       "김", "과일"},
      {"c.apkg", ankifixture::zip({{"collection.anki2", ankifixture::collection({{"apple", "사과"}, {"pear, green", "배, 서양배"}})}}),
       "", ""},
  };
  for (const auto &c : cases) {
    const QString book = path(QString::fromUtf8(c.name));
    writeBytes(book, c.bytes);
    WizardLogic w(WizardKind::Edit, 1, book);
    watch(w);
    w.start();
    EXPECT_TRUE(messages.isEmpty()) << c.name;
    ASSERT_EQ(w.rows()->count(), 2) << c.name;
    EXPECT_EQ(w.rows()->rows()[1].word, "pear, green") << c.name;
    EXPECT_EQ(w.rows()->rows()[1].meaning, QStringLiteral("배, 서양배")) << c.name;
    EXPECT_EQ(w.fields().author, QString::fromUtf8(c.author)) << c.name;
    EXPECT_EQ(w.fields().comment, QString::fromUtf8(c.comment)) << c.name;

    askedFolder.clear();
    const QString saved = path(QString::fromUtf8(c.name) + ".ots");
    ASSERT_TRUE(saveAll(w, saved));
    EXPECT_EQ(askedFolder, dir.path()) << c.name;
    EXPECT_EQ(readBytes(book), c.bytes) << c.name;
    EXPECT_EQ(textfile::readLines(saved).lines.mid(0, 1), QStringList{kTitle}) << c.name;
    EXPECT_EQ(textfile::readLines(saved).lines.last(), QStringLiteral("배, 서양배")) << c.name;
    EXPECT_EQ(w.caption(), saved) << c.name;
    messages.clear();
  }
}

TEST_F(zerelWizardTest, ExportWritesTheChosenFormatAndLeavesTheBookAsItIs) {
  WizardLogic w(WizardKind::Normal, 1);
  watch(w);
  QString exportFilter;
  QObject::connect(&w, &WizardLogic::wantExportPath, &w,
                   [&](const QString &, const QString &, const QString &filter) { exportFilter = filter; });
  w.exportBook();
  EXPECT_TRUE(exportFilter.isEmpty());  // nothing to export yet
  ASSERT_EQ(messages.size(), 1);
  messages.clear();

  w.meaningEntered("say \"hi\"", QStringLiteral("인사, 안부"));
  w.meaningEntered("#1", QStringLiteral("하나"));
  w.setAuthor(QStringLiteral("김"));
  w.exportBook();
  EXPECT_EQ(exportFilter, QStringLiteral("CSV 파일(*.csv)|*.csv|KVTML 파일(*.kvtml)|*.kvtml|"
                                         "Anki 가져오기용 텍스트(*.tsv)|*.tsv"));
  for (const char *name : {"out.csv", "out.kvtml", "out.tsv"}) {
    w.exportPathChosen(path(QString::fromUtf8(name)));
    formats::Book back;
    QString error;
    ASSERT_TRUE(formats::readBook(path(QString::fromUtf8(name)), &back, &error)) << name << error.toStdString();
    ASSERT_EQ(back.entries.size(), 2) << name;
    EXPECT_EQ(back.entries[0].first, "say \"hi\"") << name;
    EXPECT_EQ(back.entries[0].second, QStringLiteral("인사, 안부")) << name;
    EXPECT_EQ(back.entries[1].first, "#1") << name;
  }
  EXPECT_TRUE(readBytes(path("out.csv")).startsWith("\xEF\xBB\xBF"));
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_EQ(w.caption(), QStringLiteral("단어장 1"));
  EXPECT_FALSE(w.sourceShown());

  // A package cannot be written, a missing folder cannot be written to: both say why.
  for (const QString &target : {path("deck.apkg"), path("missing/out.csv")}) {
    messages.clear();
    w.exportPathChosen(target);
    ASSERT_EQ(messages.size(), 1) << target.toStdString();
    EXPECT_EQ(messages[0].title, QStringLiteral("오류"));
    EXPECT_TRUE(messages[0].text.contains(target)) << messages[0].text.toStdString();
    EXPECT_FALSE(QFile::exists(target));
  }

  // A save under another format's name writes that format, not our text.
  ASSERT_TRUE(saveAll(w, path("saved.csv")));
  formats::Book back;
  ASSERT_TRUE(formats::readBook(path("saved.csv"), &back));
  EXPECT_EQ(back.entries.size(), 2);
}

}  // namespace
