#pragma once
// Finds one of the suite's plugins (a shared library with exported entry
// functions), loads it once and resolves its entries. Libraries that cost
// start-up time and memory (the web engine, the media player and voices)
// live in such plugins, so that a program pays for them only when first used.

#include <QFunctionPointer>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

class PluginLibrary {
 public:
  // The folders looked in, in order: $TANDRIL_PLUGIN_DIR when set, the
  // program's folder, ../lib/tandril beside it (an installed tree), and
  // buildFolder, by default the build's own program folder.
  static QStringList searchPath();
  static QStringList searchPath(const QString &buildFolder);
  // lib<name>.so, as the build names a module.
  static QString fileNameOf(const QString &name);

  PluginLibrary(QString fileName, QStringList folders);

  // Loads the library at the first call (beforeLoad runs just before each
  // attempt); later calls answer the same. The library stays loaded for the
  // process.
  bool load(const std::function<void()> &beforeLoad = {});
  // An entry of the loaded library, or null (with errorString) when there is
  // no library or no such entry.
  QFunctionPointer resolve(const char *entry);

  // Calls the entry, of type Factory (the entry header's function type), and
  // keeps what it made only when it offers Interface; null otherwise, with
  // the reason in errorString.
  template <class Interface, class Factory, class... Args>
  auto make(const char *entry, Args &&...args) -> decltype(std::declval<Factory>()(std::forward<Args>(args)...)) {
    const auto factory = reinterpret_cast<Factory>(resolve(entry));
    if (!factory) return nullptr;
    auto *made = factory(std::forward<Args>(args)...);
    if (made && qobject_cast<Interface *>(made)) return made;
    error_ = made ? path_ + QStringLiteral(" made a ") + QLatin1String(made->metaObject()->className()) +
                        QStringLiteral(" without the interface asked for")
                  : path_ + QStringLiteral(" made nothing");
    delete made;
    return nullptr;
  }

  const QString &fileName() const { return fileName_; }
  const QStringList &folders() const { return folders_; }
  // The file loaded, or empty.
  const QString &path() const { return path_; }
  // Why nothing was loaded or resolved.
  const QString &errorString() const { return error_; }
  // Kept by callers that refuse what an entry made.
  void setErrorString(const QString &error) { error_ = error; }

 private:
  QString fileName_;
  QStringList folders_;
  bool tried_ = false;
  QString path_;
  QString error_;
};
