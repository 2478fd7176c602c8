#pragma once
// What the web engine plugin shows of itself: one exported function that
// makes a browser view, and the typed controls that view offers. Nothing else
// of the plugin is seen from outside, so callers need no engine header.

#include <QByteArray>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

namespace web {

// The browser view's controls. The view is a QWidget that also implements
// this interface; the loader reaches it with qobject_cast, so a widget that
// does not is refused rather than half driven.
class EngineControls {
 public:
  virtual ~EngineControls() = default;

  virtual void setUrl(const QUrl &url) = 0;
  virtual QUrl url() const = 0;
  virtual void setHtml(const QString &html, const QUrl &baseUrl) = 0;
  virtual void setContent(const QByteArray &data, const QString &mimeType, const QUrl &baseUrl) = 0;
  virtual void setAudioMuted(bool muted) = 0;
  virtual void back() = 0;
  virtual void forward() = 0;
  virtual void stop() = 0;
  virtual void reload() = 0;
  // done(ok) after every load, for as long as context lives.
  virtual QMetaObject::Connection onLoadFinished(QObject *context, std::function<void(bool ok)> done) = 0;
};

// Makes a browser view as a child of parent.
using EngineViewFactory = QWidget *(*)(QWidget *parent);

inline constexpr char kEngineEntry[] = "tandril_create_web_view";

}  // namespace web

// Changing EngineControls means a new interface name: a plugin built against
// the old one is then refused instead of called through the wrong table.
#define TANDRIL_ENGINE_CONTROLS_IID "org.tandril.web.EngineControls/1"
Q_DECLARE_INTERFACE(web::EngineControls, TANDRIL_ENGINE_CONTROLS_IID)
