// Media lookup: a local lookup of a word without media, and a web lookup
// against a local server that delays every answer by 100 ms, run at once
// (as the study windows do) and one request after another.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include "autotests/net/localhttpserver.h"
#include "tandril/media/mediapane.h"
#include "tandril/net/httpclient.h"
#include "testsupport_bench.h"

namespace {

void BM_LocalLookupWithoutMedia(benchmark::State &state) {
  QTemporaryDir dir;
  // A folder like a real one: a word book and the media of other words.
  for (int i = 0; i < 200; ++i) writeFile(dir.filePath(QStringLiteral("word%1.gif").arg(i)), "GIF89a");
  writeFile(dir.filePath(QStringLiteral("book.ots")), "apple\r\n사과\r\n");
  const QString folder = dir.path() + u'/';
  const media::LocalFiles files = media::realFiles(&media::MediaPane::loadPicture);
  for (auto _ : state) {
    const media::MediaResult result = media::lookupLocal(QStringLiteral("pear"), folder, files);
    benchmark::DoNotOptimize(result.kind);
  }
}
BENCHMARK(BM_LocalLookupWithoutMedia)->Unit(benchmark::kMicrosecond);

struct SlowServer {
  SlowServer() {
    server.setDelay(100);
    server.page(QStringLiteral("/m/apple.htm"), "<p>apple</p>");
  }
  LocalHttpServer server;
  net::HttpClient client;
};

void runUntil(const bool &done) {
  QEventLoop loop;
  while (!done) loop.processEvents(QEventLoop::WaitForMoreEvents);
}

// The lookup the study windows run: every request at once, settled in order.
void BM_WebLookupConcurrent(benchmark::State &state) {
  SlowServer s;
  media::WebLookup web(media::webAccess(&s.client, &media::MediaPane::loadPicture));
  const QString word = state.range(0) ? QStringLiteral("apple") : QStringLiteral("pear");
  for (auto _ : state) {
    bool done = false;
    web.start(word, s.server.url(QStringLiteral("/m/")), [&](const media::MediaResult &) { done = true; });
    runUntil(done);
  }
}
BENCHMARK(BM_WebLookupConcurrent)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The same requests one after another: three downloads, then the page and
// the sound probes up to the first found.
void BM_WebLookupSequential(benchmark::State &state) {
  SlowServer s;
  const QString base = s.server.url(QStringLiteral("/m/")) + (state.range(0) ? "apple" : "pear");
  for (auto _ : state) {
    bool done = false;
    struct Step {
      QString address;
      bool download;
      int group;
    };
    QList<Step> steps;
    for (const QString &e : media::kPictureExtensions) steps.append({base + e, true, 0});
    for (const QString &e : media::kPageExtensions) steps.append({base + e, false, 1});
    for (const QString &e : media::kPlayerExtensions) steps.append({base + e, false, 2});
    auto next = std::make_shared<std::function<void(int, int)>>();
    *next = [&, next](int i, int skipGroup) {
      while (i < steps.size() && steps[i].group == skipGroup) ++i;
      if (i >= steps.size()) {
        done = true;
        return;
      }
      const Step step = steps[i];
      if (step.download) {
        s.client.downloadToCache(step.address, [next, i](const QString &) { (*next)(i + 1, -1); });
      } else {
        s.client.probeAddress(step.address,
                              [next, i, step](qint64 length) { (*next)(i + 1, length > 0 ? step.group : -1); });
      }
    };
    (*next)(0, -1);
    runUntil(done);
    *next = nullptr;
  }
}
BENCHMARK(BM_WebLookupSequential)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

