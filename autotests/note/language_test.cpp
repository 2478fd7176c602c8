// The study windows in either language: what they show is looked up when
// they are made, from the catalogue installed then, with the Korean texts as
// the sources.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

#include <memory>
#include <optional>

#include "autotests/support/studyfixture.h"
#include "autotests/support/testsupport.h"
#include "common/widgets/userbt.h"
#include "tandril/views/cards/cardwindow.h"
#include "tandril/views/clip/frmclip.h"
#include "tandril/views/note/notewindow.h"

namespace {

TEST(StudyWindowsLanguage, EachWindowSpeaksTheInstalledLanguage) {
  qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  const struct {
    bool english;
    const char *noteTitle, *noteButton, *cardsTitle, *slideButton, *clipTitle, *clipButton, *total, *rowCount;
  } cases[] = {
      {false, "오르반 탄드릴 단어장", "전체 원래순서", "오르반 탄드릴 암기카드", "슬라이드 시작", "오르반 탄드릴 클립보드",
       "선택 단어 삭제", "총 3개의 항목", "3개"},
      {true, "Orvane Tandril Word Book", "Original order", "Orvane Tandril Flash Cards", "Start slide show",
       "Orvane Tandril Clip Board", "Delete selected", "Total: 3 entries", "3"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.english ? "English" : "Korean");
    std::optional<testsupport::EnglishCatalogues> english;  // leaves the application with the case
    if (c.english) {
      english.emplace({"tandril_en"});
      ASSERT_TRUE(english->loaded()) << english->folder().toStdString();
    }
    StudyFixture f;
    f.openBook({"apple", "사과", "pear", "배", "plum", "자두"});
    EXPECT_EQ(f.workspace.lbcount(), QString::fromUtf8(c.total));
    ASSERT_EQ(f.workspace.rows().size(), 1);
    EXPECT_EQ(f.workspace.rows()[0].countText, QString::fromUtf8(c.rowCount));

    std::unique_ptr<QWidget> note(makeNoteViewer(f.context()));
    EXPECT_EQ(note->windowTitle(), QString::fromUtf8(c.noteTitle));
    EXPECT_EQ(note->findChild<QPushButton *>(QStringLiteral("command3"))->text(), QString::fromUtf8(c.noteButton));
    std::unique_ptr<QWidget> cards(makeFlashCards(f.context()));
    EXPECT_EQ(cards->windowTitle(), QString::fromUtf8(c.cardsTitle));
    EXPECT_EQ(cards->findChild<QPushButton *>(QStringLiteral("cmdsetslide"))->text(), QString::fromUtf8(c.slideButton));
    std::unique_ptr<QWidget> clip(makeClipNote(f.context()));
    EXPECT_EQ(clip->windowTitle(), QString::fromUtf8(c.clipTitle));
    EXPECT_EQ(clip->findChild<userbt *>(QStringLiteral("clipbtn0"))->text(), QString::fromUtf8(c.clipButton));
  }
}

}  // namespace
