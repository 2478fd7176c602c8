// The web view without a usable web engine plugin, and where the plugin is
// looked for.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>

#include <functional>

#include "autotests/net/waituntil.h"
#include "autotests/support/testsupport.h"
#include "tandril/web/engineloader.h"
#include "tandril/web/webview.h"

namespace {

// Sets an environment variable for one scope, then puts back what was there.
class ScopedEnv {
 public:
  ScopedEnv(const char *name, const QByteArray &value) : name_(name), had_(qEnvironmentVariableIsSet(name)) {
    old_ = qgetenv(name);
    if (value.isNull())
      qunsetenv(name);
    else
      qputenv(name, value);
  }
  ~ScopedEnv() {
    if (had_)
      qputenv(name_, old_);
    else
      qunsetenv(name_);
  }

 private:
  const char *name_;
  bool had_;
  QByteArray old_;
};

TEST(WebPluginSearch, TheChosenFolderFirstThenBesideTheProgramThenTheBuild) {
  const QString program = QCoreApplication::applicationDirPath();
  {
    ScopedEnv env("TANDRIL_PLUGIN_DIR", "/opt/chosen");
    EXPECT_EQ(web::EngineLoader::searchPath("/build/bin"),
              (QStringList{"/opt/chosen", program, QDir::cleanPath(program + "/../" SUITE_PLUGIN_INSTALL_DIR), "/build/bin"}));
  }
  ScopedEnv unset("TANDRIL_PLUGIN_DIR", QByteArray());
  EXPECT_EQ(web::EngineLoader::searchPath(QString()),
            (QStringList{program, QDir::cleanPath(program + "/../" SUITE_PLUGIN_INSTALL_DIR)}));
  EXPECT_EQ(web::EngineLoader::searchPath().size(), 3);  // the build's folder last
}

struct FallbackCase {
  const char *name;
  std::function<void(const QString &pluginFile)> fill;  // what lies in the chosen folder
  bool loads;                                           // a library is loaded, but yields no browser
};

void PrintTo(const FallbackCase &c, std::ostream *os) { *os << c.name; }

void copyFake(const char *from, const QString &to) { ASSERT_TRUE(QFile::copy(QString::fromUtf8(from), to)) << from; }

const FallbackCase kFallbackCases[] = {
    {"EmptyFolder", [](const QString &) {}, false},
    {"NotALibrary", [](const QString &file) { testsupport::writeBytes(file, "\x7f" "ELF but not really"); }, false},
    {"NoEntryFunction", [](const QString &file) { copyFake(WEB_FAKE_NOENTRY, file); }, false},
    {"MakesNoBrowser", [](const QString &file) { copyFake(WEB_FAKE_PLAINWIDGET, file); }, true},
};

class WebViewFallback : public ::testing::TestWithParam<FallbackCase> {};

TEST_P(WebViewFallback, ShowsTheAddressAndReportsTheLoadFailed) {
  QTemporaryDir chosen;
  ASSERT_TRUE(chosen.isValid());
  GetParam().fill(QDir(chosen.path()).filePath(web::EngineLoader::pluginFileName()));
  ScopedEnv env("TANDRIL_PLUGIN_DIR", QFile::encodeName(chosen.path()));
  // Nothing but the chosen folder may hold a plugin, or the case proves nothing.
  const QStringList folders = web::EngineLoader::searchPath(QString());
  ASSERT_EQ(folders.value(0), chosen.path());
  for (const QString &folder : folders.mid(1))
    ASSERT_FALSE(QFileInfo::exists(QDir(folder).filePath(web::EngineLoader::pluginFileName()))) << folder.toStdString();

  web::EngineLoader loader(folders);
  QWidget window;
  auto *view = new web::WebView(&loader, &window);
  EXPECT_EQ(view->engineView(), nullptr);
  EXPECT_FALSE(loader.errorString().isEmpty());
  EXPECT_EQ(loader.pluginPath().isEmpty(), !GetParam().loads);
  QList<bool> finished;
  QObject::connect(view, &web::WebView::loadFinished, [&](bool ok) { finished << ok; });

  const QUrl address(QStringLiteral("https://dic.example/search?query=사과"));
  view->setUrl(address);
  EXPECT_TRUE(finished.isEmpty());  // reported later, as a browser does
  auto *label = view->findChild<QLabel *>("address");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), QStringLiteral("https://dic.example/search?query=사과"));
  EXPECT_EQ(view->url(), address);
  ASSERT_TRUE(waitUntil([&] { return !finished.isEmpty(); }));
  EXPECT_EQ(finished, QList<bool>{false});

  // The buttons' actions do nothing harmful; a reload reports again.
  view->back();
  view->forward();
  view->stop();
  view->setAudioMuted(true);
  view->reload();
  ASSERT_TRUE(waitUntil([&] { return finished.size() == 2; }));
  EXPECT_EQ(finished, (QList<bool>{false, false}));

  // Content shown in place of a page names where it came from.
  view->setContent("사과", QStringLiteral("text/plain;charset=utf-8"), QUrl::fromLocalFile("/words/사과.txt"));
  EXPECT_EQ(label->text(), QStringLiteral("/words/사과.txt"));
  view->setHtml(QStringLiteral("<p>x</p>"), QUrl(QStringLiteral("http://h/page")));
  EXPECT_EQ(label->text(), QStringLiteral("http://h/page"));
  EXPECT_EQ(view->url(), QUrl(QStringLiteral("http://h/page")));
  ASSERT_TRUE(waitUntil([&] { return finished.size() == 4; }));

  // A second view asks the same loader and does not try again.
  web::WebView second(&loader);
  EXPECT_EQ(second.engineView(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(BrokenOrMissing, WebViewFallback, ::testing::ValuesIn(kFallbackCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(WebSandbox, TurnedOffForRootOnlyAndNeverOverridden) {
  struct Case {
    uid_t user;
    QByteArray before, after;
  } const cases[] = {
      {0, QByteArray(), "1"},          // root: the engine would end the process otherwise
      {0, "0", "0"},                   // a choice already made stays
      {1000, QByteArray(), QByteArray()},  // anyone else keeps the sandbox
  };
  for (const Case &c : cases) {
    ScopedEnv env("QTWEBENGINE_DISABLE_SANDBOX", c.before);
    web::prepareSandbox(c.user);
    EXPECT_EQ(qgetenv("QTWEBENGINE_DISABLE_SANDBOX"), c.after) << c.user << " " << c.before.constData();
    EXPECT_EQ(qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"), !c.after.isNull());
  }
}

}  // namespace
