// The sharing network's list and web panels as the main window embeds them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include "autotests/net/waituntil.h"
#include "common/widgets/userbt.h"
#include "tandril/data/workspace.h"
#include "tandril/net/internet.h"
#include "tandril/net/widgets/networkpanels.h"
#include "tandril/web/webview.h"

namespace {

class NetworkPanels : public ::testing::Test {
 protected:
  void SetUp() override {
    QDir().mkpath(paths.folder);
    settings.LoadSetting();
    settings.SetFirstSetting();
    ws.setFetcher([this](const QString &address, FetchDone done) {
      fetched << address;
      done("apple\r\n사과", {});
    });
  }
  QTemporaryDir dir;
  SettingsPaths paths = SettingsPaths::inDocuments(dir.path());
  Settings settings{paths};
  Workspace ws{&settings};
  QStringList fetched;
  net::NetworkBrowser browser{[](const QString &, FetchDone done) {
    done("wordfile$고등 영단어$1과$http://h/1.txt$2과$http://h/2.txt", {});
  }};
};

TEST_F(NetworkPanels, TheListOpensTheSelectedEntry) {
  net::NetworkListPanel panel(&browser, &ws);
  auto *list = panel.findChild<QListWidget *>("net_list");
  auto *title = panel.findChild<QLabel *>("labbookname");
  ASSERT_TRUE(list && title && panel.findChild<userbt *>("net_cmdadd") && panel.findChild<QLabel *>("Label19"));
  EXPECT_EQ(title->text(), QStringLiteral("브리샤 네트워크 인터넷 단어장"));
  browser.onPageLoaded("http://h/list");
  EXPECT_EQ(title->text(), QStringLiteral("고등 영단어"));
  ASSERT_EQ(list->count(), 2);
  list->setCurrentRow(1);
  panel.addFromNetwork();
  ASSERT_EQ(ws.rows().size(), 1);
  EXPECT_EQ(ws.rows()[0].displayText, QStringLiteral("[브리샤 네트워크] 2과"));
  EXPECT_EQ(ws.rows()[0].source, QStringLiteral("http://h/2.txt"));
  EXPECT_EQ(ws.rows()[0].icon, int(OpenedWordBook::AddressIcon));
  EXPECT_EQ(fetched, QStringList{"http://h/2.txt"});
  EXPECT_EQ(ws.table().count(), 1);
}

// Enter on an entry does what a double-click does; without an entry it does nothing.
TEST_F(NetworkPanels, EnterInTheListOpensTheEntry) {
  net::NetworkListPanel panel(&browser, &ws);
  panel.show();
  auto *list = panel.findChild<QListWidget *>("net_list");
  ASSERT_NE(list, nullptr);
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_TRUE(ws.rows().isEmpty());
  EXPECT_EQ(panel.findChild<QMessageBox *>(), nullptr);

  browser.onPageLoaded("http://h/list");
  int added = 0;
  QObject::connect(&panel, &net::NetworkListPanel::added, [&] { ++added; });
  const struct {
    Qt::Key key;
    int row;
    const char *shown;
  } presses[] = {{Qt::Key_Return, 1, "[브리샤 네트워크] 2과"}, {Qt::Key_Enter, 0, "[브리샤 네트워크] 1과"}};
  for (const auto &press : presses) {
    const qsizetype before = ws.rows().size();
    list->setCurrentRow(press.row);
    QTest::keyClick(list, press.key);
    ASSERT_EQ(ws.rows().size(), before + 1) << press.key;
    EXPECT_EQ(ws.rows().last().displayText, QString::fromUtf8(press.shown)) << press.key;
  }
  EXPECT_EQ(added, 2);
  EXPECT_EQ(ws.rows()[0].source, QStringLiteral("http://h/2.txt"));
  EXPECT_EQ(ws.rows()[1].source, QStringLiteral("http://h/1.txt"));
}

// What the "오류" box says instead of a row: nothing is fetched or read.
TEST_F(NetworkPanels, EntriesThatCannotBeOpenedSayWhy) {
  const QString badAddress = QStringLiteral("올바른 단어장 주소가 아닙니다.\n웹 주소가 아닙니다");
  const struct {
    QString address;
    bool select;
    QString message;
  } cases[] = {
      {"http://h/1.txt", false, "열 단어장을 목록에서 선택하세요."},
      {"/etc/passwd", true, badAddress},
      {"/dev/zero", true, badAddress},
      {"file:///etc/passwd", true, badAddress},
      {"", true, badAddress},
  };
  for (const auto &c : cases) {
    net::NetworkBrowser list(
        [&](const QString &, FetchDone done) { done(("wordfile$목록$책$" + c.address).toUtf8(), {}); });
    QWidget window;
    auto *panel = new net::NetworkListPanel(&list, &ws, &window);
    window.show();
    list.onPageLoaded("http://h/list");
    auto *netList = panel->findChild<QListWidget *>("net_list");
    ASSERT_EQ(netList->count(), 1);
    if (c.select)
      netList->setCurrentRow(0);
    else
      netList->clearSelection();
    panel->addFromNetwork();
    QMessageBox *box = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (box = window.findChild<QMessageBox *>()) != nullptr; }))
        << qPrintable(c.address);
    EXPECT_EQ(box->text(), c.message) << qPrintable(c.address);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("오류"));
    EXPECT_TRUE(ws.rows().isEmpty()) << qPrintable(c.address);
    EXPECT_TRUE(fetched.isEmpty());
  }
}

TEST_F(NetworkPanels, TheWebViewIsMadeWhenFirstShown) {
  QWidget window;
  auto *panel = new net::WebPanel(&browser, &window);
  panel->hide();
  window.show();
  panel->navigate("about:blank");
  EXPECT_EQ(panel->wb(), nullptr);
  panel->navigate("http://127.0.0.1:1/start");
  panel->show();
  ASSERT_NE(panel->wb(), nullptr);
  EXPECT_EQ(panel->wb()->url(), QUrl("http://127.0.0.1:1/start"));
  auto *back = panel->findChild<QWidget *>("wbnavi_0");
  ASSERT_NE(back, nullptr);
  EXPECT_FALSE(back->isVisibleTo(panel));
  panel->setNavigationVisible(true);
  EXPECT_TRUE(back->isVisibleTo(panel));
}

}  // namespace
