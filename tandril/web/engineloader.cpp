#include "tandril/web/engineloader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibrary>
#include <QWidget>

#include <unistd.h>

#include <cstdio>
#include <utility>

namespace web {

namespace {

// The engine draws through a GL context that every other context shares.
// Asked for before the application exists, Qt makes that context at start-up,
// which costs every start a GL driver (tens of MiB). It is asked for here
// instead, just before the engine loads (the engine reads the request as it
// loads), and the engine makes the context with the plugin's first view. Qt
// notes that both come late, which for an engine loaded on first use is the
// point; while they are asked for, those notes are dropped.
QtMessageHandler outerHandler = nullptr;

void withoutLateGlNotes(QtMsgType type, const QMessageLogContext &context, const QString &message) {
  if (type == QtWarningMsg &&
      (message.startsWith(QLatin1String("Attribute Qt::AA_ShareOpenGLContexts must be set before")) ||
       message.startsWith(QLatin1String("QtWebEngineQuick::initialize() called with QCoreApplication"))))
    return;
  if (outerHandler)
    outerHandler(type, context, message);
  else
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

struct LateGlNotesDropped {
  LateGlNotesDropped() { outerHandler = qInstallMessageHandler(withoutLateGlNotes); }
  ~LateGlNotesDropped() { qInstallMessageHandler(outerHandler); }
  LateGlNotesDropped(const LateGlNotesDropped &) = delete;
  LateGlNotesDropped &operator=(const LateGlNotesDropped &) = delete;
};

void askForSharedGl() {
  if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ||
      QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts))
    return;
  LateGlNotesDropped quiet;
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

}  // namespace

QStringList EngineLoader::searchPath() { return searchPath(QStringLiteral(TANDRIL_WEB_BUILD_PLUGIN_DIR)); }

QStringList EngineLoader::searchPath(const QString &buildFolder) {
  QStringList folders;
  const QString chosen = qEnvironmentVariable("TANDRIL_PLUGIN_DIR");
  if (!chosen.isEmpty()) folders << chosen;
  const QString programFolder = QCoreApplication::applicationDirPath();
  if (!programFolder.isEmpty()) {
    folders << programFolder;
    folders << QDir::cleanPath(programFolder + QStringLiteral("/../lib/tandril"));
  }
  if (!buildFolder.isEmpty()) folders << buildFolder;
  return folders;
}

QString EngineLoader::pluginFileName() { return QStringLiteral(TANDRIL_WEB_PLUGIN_FILE); }

EngineLoader &EngineLoader::shared() {
  static EngineLoader loader(searchPath());
  return loader;
}

EngineLoader::EngineLoader(QStringList folders) : folders_(std::move(folders)) {}

bool EngineLoader::load() {
  if (tried_) return factory_ != nullptr;
  tried_ = true;
  QStringList failures;
  for (const QString &folder : std::as_const(folders_)) {
    const QString file = QDir(folder).filePath(pluginFileName());
    if (!QFileInfo(file).isFile()) continue;
    // Both are read when the engine starts, so before it can.
    prepareSandbox(geteuid());
    askForSharedGl();
    QLibrary library(file);
    // The engine cannot be unloaded safely; the library stays for the process
    // even when the QLibrary object goes.
    library.setLoadHints(QLibrary::PreventUnloadHint);
    if (!library.load()) {
      failures << library.errorString();
      continue;
    }
    factory_ = reinterpret_cast<EngineViewFactory>(library.resolve(kEngineEntry));
    if (!factory_) {
      failures << library.errorString();
      continue;
    }
    pluginPath_ = file;
    error_.clear();
    return true;
  }
  error_ = failures.isEmpty() ? QStringLiteral("%1 is in none of: %2").arg(pluginFileName(), folders_.join(u", "))
                              : failures.join(u"; ");
  qWarning("tandril: no web engine, pages are shown by their address only (%s)", qPrintable(error_));
  return false;
}

QWidget *EngineLoader::createView(QWidget *parent) {
  if (!load()) return nullptr;
  QWidget *view = nullptr;
  {
    LateGlNotesDropped quiet;  // the first view has the engine make its shared GL context
    view = factory_(parent);
  }
  if (!view) {
    error_ = QStringLiteral("%1 made no view").arg(pluginPath_);
    return nullptr;
  }
  if (!qobject_cast<EngineControls *>(view)) {
    error_ = QStringLiteral("%1 made a %2, not a web view").arg(pluginPath_, view->metaObject()->className());
    qWarning("tandril: %s", qPrintable(error_));
    delete view;
    return nullptr;
  }
  return view;
}

void prepareSandbox(uid_t effectiveUser) {
  if (effectiveUser == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

}  // namespace web
