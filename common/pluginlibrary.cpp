#include "common/pluginlibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <utility>

QStringList PluginLibrary::searchPath() { return searchPath(QStringLiteral(SUITE_BUILD_PLUGIN_DIR)); }

QStringList PluginLibrary::searchPath(const QString &buildFolder) {
  QStringList folders;
  const QString chosen = qEnvironmentVariable("TANDRIL_PLUGIN_DIR");
  if (!chosen.isEmpty()) folders << chosen;
  const QString programFolder = QCoreApplication::applicationDirPath();
  if (!programFolder.isEmpty()) {
    folders << programFolder;
    folders << QDir::cleanPath(programFolder + QStringLiteral("/../" SUITE_PLUGIN_INSTALL_DIR));
  }
  if (!buildFolder.isEmpty()) folders << buildFolder;
  return folders;
}

QString PluginLibrary::fileNameOf(const QString &name) {
  return QStringLiteral(SUITE_MODULE_PREFIX) + name + QStringLiteral(SUITE_MODULE_SUFFIX);
}

PluginLibrary::PluginLibrary(QString fileName, QStringList folders)
    : fileName_(std::move(fileName)), folders_(std::move(folders)) {}

bool PluginLibrary::load(const std::function<void()> &beforeLoad) {
  if (tried_) return !path_.isEmpty();
  tried_ = true;
  QStringList failures;
  for (const QString &folder : std::as_const(folders_)) {
    const QString file = QDir(folder).filePath(fileName_);
    if (!QFileInfo(file).isFile()) continue;
    if (beforeLoad) beforeLoad();
    QLibrary library(file);
    // Neither the web engine nor the media back ends unload safely; the
    // library stays for the process even when the QLibrary object goes.
    library.setLoadHints(QLibrary::PreventUnloadHint);
    if (!library.load()) {
      failures << library.errorString();
      continue;
    }
    path_ = file;
    error_.clear();
    return true;
  }
  error_ = failures.isEmpty() ? QStringLiteral("%1 is in none of: %2").arg(fileName_, folders_.join(u", "))
                              : failures.join(u"; ");
  return false;
}

QFunctionPointer PluginLibrary::resolve(const char *entry) {
  if (!load()) return nullptr;
  QLibrary library(path_);  // the loaded one: the same handle, no second load
  const QFunctionPointer function = library.resolve(entry);
  if (!function) error_ = library.errorString();
  return function;
}
