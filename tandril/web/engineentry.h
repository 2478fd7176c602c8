#pragma once
// The one function the web engine plugin exports. The loader finds it by
// name; nothing else of the plugin is seen from outside.

class QWidget;

namespace web {

// Makes a browser view as a child of parent. Besides QWebEngineView's own
// url property, back()/forward()/stop()/reload() slots and loadFinished(bool)
// signal, the view offers setHtml(QString,QUrl) and
// setContent(QByteArray,QString,QUrl) as invokable methods and an audioMuted
// property, so that callers need no engine header.
using EngineViewFactory = QWidget *(*)(QWidget *parent);

inline constexpr char kEngineEntry[] = "tandril_create_web_view";

}  // namespace web
