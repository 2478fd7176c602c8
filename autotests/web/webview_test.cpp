// The web view over the real web engine plugin, found as the programs find it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QOpenGLContext>
#include <QTemporaryDir>

#include <functional>

#include "autotests/net/localhttpserver.h"
#include "autotests/net/waituntil.h"
#include "autotests/support/testsupport.h"
#include "tandril/web/engineloader.h"
#include "tandril/web/webview.h"

namespace {

constexpr int kLoadTimeoutMs = 20000;

bool engineMapped() {
  return QString::fromLatin1(testsupport::readBytes(QStringLiteral("/proc/self/maps")))
      .contains(QLatin1String("libQt6WebEngineCore"));
}

class WebViewEngine : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    window.resize(400, 300);
  }
  QUrl page(const QString &name, const QByteArray &body) {
    testsupport::writeBytes(dir.filePath(name), body);
    return QUrl::fromLocalFile(dir.filePath(name));
  }
  web::WebView *makeView() {
    auto *view = new web::WebView(&window);
    view->resize(window.size());
    QObject::connect(view, &web::WebView::loadFinished, [this](bool ok) { finished << ok; });
    window.show();
    return view;
  }
  bool waitForLoads(int count) { return waitUntil([&] { return finished.size() >= count; }, kLoadTimeoutMs); }

  QTemporaryDir dir;
  QWidget window;
  QList<bool> finished;
};

// First in the file: when all cases share one process, this one still sees
// the engine not yet loaded.
TEST_F(WebViewEngine, TheEngineIsLoadedOnlyWithTheFirstView) {
  EXPECT_FALSE(engineMapped());
  EXPECT_FALSE(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));  // nothing asked for GL at start-up
  web::WebView *view = makeView();
  ASSERT_NE(view->engineView(), nullptr) << web::EngineLoader::shared().errorString().toStdString();
  EXPECT_TRUE(view->engineView()->inherits("QWebEngineView"));
  EXPECT_TRUE(engineMapped());
  // The shared GL context the engine needs, made with the first view.
  EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));
  EXPECT_NE(QOpenGLContext::globalShareContext(), nullptr);
  EXPECT_TRUE(web::EngineLoader::shared().pluginPath().endsWith(web::EngineLoader::pluginFileName()));
  EXPECT_EQ(view->engineView()->geometry(), view->rect());
}

struct LoadCase {
  const char *name;
  std::function<void(web::WebView *, QTemporaryDir &)> show;
  bool ok;
};

void PrintTo(const LoadCase &c, std::ostream *os) { *os << c.name; }

const LoadCase kLoadCases[] = {
    {"Page",
     [](web::WebView *v, QTemporaryDir &d) {
       testsupport::writeBytes(d.filePath("a.html"), "<p>a</p>");
       v->setUrl(QUrl::fromLocalFile(d.filePath("a.html")));
     },
     true},
    {"MissingFile", [](web::WebView *v, QTemporaryDir &d) { v->load(QUrl::fromLocalFile(d.filePath("none.html"))); },
     false},
    {"Html", [](web::WebView *v, QTemporaryDir &) { v->setHtml("<p>사과</p>", QUrl("http://h/base")); }, true},
    {"PlainText",
     [](web::WebView *v, QTemporaryDir &d) {
       v->setContent(QStringLiteral("사과").toUtf8(), "text/plain;charset=utf-8",
                     QUrl::fromLocalFile(d.filePath("a.txt")));
     },
     true},
};

class WebViewLoads : public WebViewEngine, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(WebViewLoads, ReportTheBrowsersResult) {
  web::WebView *view = makeView();
  ASSERT_NE(view->engineView(), nullptr);
  GetParam().show(view, dir);
  ASSERT_TRUE(waitForLoads(1));
  EXPECT_EQ(finished.first(), GetParam().ok);
}

INSTANTIATE_TEST_SUITE_P(Kinds, WebViewLoads, ::testing::ValuesIn(kLoadCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(WebViewEngine, BackAndForwardStepThroughTheVisitedPages) {
  web::WebView *view = makeView();
  ASSERT_NE(view->engineView(), nullptr);
  const QUrl a = page("a.html", "<p>a</p>");
  const QUrl b = page("b.html", "<p>b</p>");
  view->setUrl(a);
  EXPECT_EQ(view->url(), a);  // the address asked for, before it has loaded
  ASSERT_TRUE(waitForLoads(1));
  view->setUrl(b);
  ASSERT_TRUE(waitForLoads(2));
  view->back();  // each step is a load of its own
  ASSERT_TRUE(waitForLoads(3));
  EXPECT_EQ(view->url(), a);
  view->forward();
  ASSERT_TRUE(waitForLoads(4));
  EXPECT_EQ(view->url(), b);
  view->reload();
  ASSERT_TRUE(waitForLoads(5)) << finished.size();
  EXPECT_EQ(finished, QList<bool>(5, true));
  EXPECT_EQ(view->url(), b);
  view->stop();

  view->setAudioMuted(true);
  EXPECT_TRUE(view->engineView()->property("audioMuted").toBool());
  view->setAudioMuted(false);
  EXPECT_FALSE(view->engineView()->property("audioMuted").toBool());
}

TEST_F(WebViewEngine, ABrokenPluginEarlierInThePathDoesNotHideTheGoodOne) {
  QTemporaryDir broken;
  testsupport::writeBytes(QDir(broken.path()).filePath(web::EngineLoader::pluginFileName()), "not a library");
  web::EngineLoader loader({broken.path(), QStringLiteral(WEB_PLUGIN_DIR)});
  web::WebView view(&loader, &window);
  ASSERT_NE(view.engineView(), nullptr) << loader.errorString().toStdString();
  EXPECT_EQ(loader.pluginPath(), QDir(QStringLiteral(WEB_PLUGIN_DIR)).filePath(web::EngineLoader::pluginFileName()));
}

// A local page, as a media page beside a word book is, may read no other
// local file and reach no server: its script reports what it could do in
// the page's title.
TEST_F(WebViewEngine, ALocalPageReadsNoOtherFileAndReachesNoServer) {
  LocalHttpServer server;
  server.page("/remote.txt", "remote");
  testsupport::writeBytes(dir.filePath("secret.txt"), "secret");
  const QByteArray script =
      "function read(url) {"
      "  try { var x = new XMLHttpRequest(); x.open('GET', url, false); x.send(); return x.responseText || 'none'; }"
      "  catch (e) { return 'refused'; }"
      "}"
      "var img = new Image(); img.src = '" + server.url("/picture.gif").toUtf8() + "';"
      "document.title = [read('secret.txt'), read('file:///etc/hostname'), read('" +
      server.url("/remote.txt").toUtf8() + "')].join(',');";
  web::WebView *view = makeView();
  ASSERT_NE(view->engineView(), nullptr);
  view->setUrl(page("media.htm", "<html><body><script>" + script + "</script></body></html>"));
  ASSERT_TRUE(waitForLoads(1));
  const auto title = [&] { return view->engineView()->property("title").toString(); };
  ASSERT_TRUE(waitUntil([&] { return title().contains(u','); }, kLoadTimeoutMs));
  EXPECT_EQ(title(), QStringLiteral("refused,refused,refused"));
  runFor(200);
  EXPECT_EQ(server.requests(), QStringList());
}

}  // namespace
