// The start-up settings load (LoadSetting, then LoadDetail) with a settings
// file padded to 1.7 MB and to 50 MB by sections and keys of no use to the
// program, the real keys last: the time must grow with the size and no
// faster.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <map>

#include "common/inifile.h"
#include "tandril/data/settings.h"

namespace {

// A settings folder whose settings file holds about `bytes` bytes.
struct PaddedFolder {
  QTemporaryDir dir;
  SettingsPaths paths;

  explicit PaddedFolder(qint64 bytes) {
    paths = SettingsPaths::inDocuments(dir.path());
    QDir().mkpath(paths.folder);
    Settings first(paths);
    first.LoadSetting();
    first.SetFirstSetting();
    first.writeDetailDefaults();
    for (const QString &file : {paths.settingsFile}) {
      QFile f(file);
      f.open(QIODevice::ReadOnly);
      const QByteArray real = f.readAll();
      f.close();
      QByteArray padded;
      padded.reserve(bytes + real.size());
      for (int section = 0; padded.size() < bytes; ++section) {
        padded += "[Padding " + QByteArray::number(section) + "]\r\n";
        for (int key = 0; key < 50; ++key)
          padded += "Key" + QByteArray::number(key) + "=value of no use to the program " + QByteArray::number(key) +
                    "\r\n";
      }
      f.open(QIODevice::WriteOnly | QIODevice::Truncate);
      f.write(padded + real);
    }
  }
};

PaddedFolder &folder(qint64 bytes) {
  static std::map<qint64, std::unique_ptr<PaddedFolder>> folders;
  auto &f = folders[bytes];
  if (!f) f = std::make_unique<PaddedFolder>(bytes);
  return *f;
}

void BM_StartupSettingsLoad(benchmark::State &state) {
  PaddedFolder &f = folder(state.range(0));
  for (auto _ : state) {
    Settings settings(f.paths);
    settings.LoadSetting();
    settings.LoadDetail();
    if (settings.values.Buttons != 4 || settings.detail.SmileInterval != QStringLiteral("2000"))
      state.SkipWithError("the real keys were not read");
    benchmark::DoNotOptimize(settings.values.NoteRoot.constData());
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StartupSettingsLoad)->Arg(1'700'000)->Arg(50'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
