// Word books opened from a local web server through the real HTTP client,
// together with books on disk.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "autotests/net/localhttpserver.h"
#include "autotests/net/waituntil.h"
#include "autotests/support/testsupport.h"
#include "tandril/data/workspace.h"
#include "tandril/net/httpclient.h"

namespace {

using testsupport::cp949;
using testsupport::readBytes;
using testsupport::writeBytes;

TEST(WebOpen, ACp949BookEndingInCrLfAndALocalBookAfterItBothLoad) {
  QTemporaryDir dir;
  const SettingsPaths paths = SettingsPaths::inDocuments(dir.path());
  QDir().mkpath(paths.folder);
  Settings settings(paths);
  settings.LoadSetting();
  settings.SetFirstSetting();
  Workspace ws(&settings);
  net::HttpClient client;
  ws.setFetcher(client.fetcher());
  QStringList messages;
  QObject::connect(&ws, &Workspace::openFailed, [&](const QString &text, const QString &) { messages << text; });
  int finished = 0;
  QObject::connect(&ws, &Workspace::openFinished, [&] { ++finished; });

  LocalHttpServer server;
  const QByteArray web = cp949(QStringLiteral("사과\r\napple\r\n똠방각하\r\nmuddleheaded\r\n"));
  server.page("/books/토익.txt", web);
  const QString local = dir.filePath("local.ots");
  writeBytes(local, cp949(QStringLiteral("배\r\npear\r\n감\r\npersimmon\r\n귤\r\ntangerine\r\n")));

  ws.addSourceRow(server.url("/books/토익.txt"));
  ws.addRow(local, local);
  ws.OpenWordBook();
  ASSERT_TRUE(waitUntil([&] { return finished > 0; }, 10000));
  EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
  ASSERT_EQ(ws.rows().size(), 2);
  EXPECT_EQ(ws.rows()[0].countText, QStringLiteral("2개"));
  EXPECT_EQ(ws.rows()[1].countText, QStringLiteral("3개"));
  ASSERT_EQ(ws.table().count(), 5);
  EXPECT_EQ(ws.table().entries[1].first, QStringLiteral("똠방각하"));
  EXPECT_EQ(ws.table().entries[1].folder, server.url("/books/"));
  EXPECT_EQ(ws.table().entries[4].second, QStringLiteral("tangerine"));
  EXPECT_EQ(ws.lbcount(), QStringLiteral("총 5개의 항목"));
  EXPECT_EQ(readBytes(paths.tempDownload), web);  // no second line break
}

}  // namespace
