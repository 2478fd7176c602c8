#include "tandril/web/engineloader.h"

#include <QCoreApplication>
#include <QGuiApplication>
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

QStringList EngineLoader::searchPath() { return PluginLibrary::searchPath(); }

QStringList EngineLoader::searchPath(const QString &buildFolder) { return PluginLibrary::searchPath(buildFolder); }

QString EngineLoader::pluginFileName() { return PluginLibrary::fileNameOf(QStringLiteral("tandril_webengine")); }

EngineLoader &EngineLoader::shared() {
  static EngineLoader loader(searchPath());
  return loader;
}

EngineLoader::EngineLoader(QStringList folders) : library_(pluginFileName(), std::move(folders)) {}

bool EngineLoader::load() {
  if (factory_ || !error_.isEmpty()) return factory_ != nullptr;
  // Both are read when the engine starts, so before it can.
  const bool loaded = library_.load([] {
    prepareSandbox(geteuid());
    askForSharedGl();
  });
  if (loaded) factory_ = reinterpret_cast<EngineViewFactory>(library_.resolve(kEngineEntry));
  if (!factory_) {
    error_ = library_.errorString();
    qWarning("tandril: no web engine, pages are shown by their address only (%s)", qPrintable(error_));
    return false;
  }
  return true;
}

QWidget *EngineLoader::createView(QWidget *parent) {
  if (!load()) return nullptr;
  QWidget *view = nullptr;
  {
    LateGlNotesDropped quiet;  // the first view has the engine make its shared GL context
    view = factory_(parent);
  }
  if (!view) {
    error_ = QStringLiteral("%1 made no view").arg(library_.path());
    return nullptr;
  }
  if (!qobject_cast<EngineControls *>(view)) {
    error_ = QStringLiteral("%1 made a %2, not a web view").arg(library_.path(), view->metaObject()->className());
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
