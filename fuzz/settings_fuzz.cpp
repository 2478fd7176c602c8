// The main program's settings and detail files: the input is cut at "\0\0"
// into qlpsetting.ini, qlpdetail.ini and dicurl.oti.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

#include "common/vbvalue.h"
#include "tandril/data/settings.h"

namespace {
QByteArray contents(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
void put(const QString &path, const QByteArray &bytes) {
  QFile f(path);
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/fuzz-settings-XXXXXX"));
  const SettingsPaths paths = SettingsPaths::inDocuments(dir.path());
  QDir().mkpath(paths.folder);
  const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
  const QString files[] = {paths.settingsFile, paths.detailFile, paths.dicurlFile};
  qsizetype from = 0;
  for (const QString &file : files) {
    QFile::remove(file);
    if (from > input.size()) continue;  // a file the input does not reach stays missing
    qsizetype cut = input.indexOf(QByteArrayLiteral("\0\0"), from);
    if (cut < 0 || &file == &files[2]) cut = input.size();
    put(file, input.mid(from, cut - from));
    from = cut + 2;
  }

  Settings first(paths);
  first.LoadSetting();
  if (first.panel.cboobjective < -1 ||
      first.panel.cboobjective > OptionsPanel::kLastChoiceCount - OptionsPanel::kFirstChoiceCount)
    std::abort();
  first.applyOptions();
  // What the options panel stores is within what it can hold.
  const int limit = first.values.ValueTimeLimit;
  if (limit <= 0 || limit > 20000) std::abort();
  // A stored settings file reads and stores again unchanged.
  const QByteArray stored = contents(paths.settingsFile);
  Settings second(paths);
  second.LoadSetting();
  second.applyOptions();
  // (fuzz/regressions/settings/ holds limits that are no whole number of
  // minutes, which once lost a second on every start.)
  if (contents(paths.settingsFile) != stored) std::abort();

  // A detail file taken as sound has list fonts and colours that can be used.
  Settings detail(paths);
  if (detail.loadOrCreateDetail()) {
    VbColor colour;
    if (detail.checkDetail() != Settings::DetailState::Ok ||
        !parseVbColor(detail.detail.ListRecentForecolor, &colour) ||
        detailFontSize(detail.detail.WordListFontsize) <= 0)
      std::abort();
  }
  return 0;
}
