#pragma once
// Finds the web engine plugin, loads it once and makes its views.

#include <QString>
#include <QStringList>

#include <sys/types.h>

#include "common/pluginlibrary.h"
#include "tandril/web/engineentry.h"

class QWidget;

namespace web {

class EngineLoader {
 public:
  // The folders looked in, in order: $TANDRIL_PLUGIN_DIR when set, the
  // program's folder, ../lib/tandril beside it (an installed tree), and
  // buildFolder, by default the build's own program folder.
  static QStringList searchPath();
  static QStringList searchPath(const QString &buildFolder);
  // The plugin's file name in those folders.
  static QString pluginFileName();
  // The loader of the process, over searchPath().
  static EngineLoader &shared();

  explicit EngineLoader(QStringList folders);

  // Loads the plugin at the first call; later calls answer the same.
  bool load();
  // A new browser view, or null when there is no plugin or it made no view
  // with EngineControls.
  QWidget *createView(QWidget *parent);

  const QStringList &folders() const { return library_.folders(); }
  // The file that makes views, or empty.
  QString pluginPath() const { return factory_ ? library_.path() : QString(); }
  // Why nothing was loaded, or why the last view was refused.
  QString errorString() const { return error_; }

 private:
  PluginLibrary library_;
  EngineViewFactory factory_ = nullptr;
  QString error_;
};

// The engine refuses to start sandboxed for root and ends the process; run
// that way without the sandbox instead. A value already set is left alone.
void prepareSandbox(uid_t effectiveUser);

}  // namespace web
