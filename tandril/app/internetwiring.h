#pragma once
// Connects the internet module to the main window: downloads for the word
// table, the sharing network's list and web panels, and the online services.

#include <QObject>
#include <QPointer>

class frmmain;

namespace net {
class HttpClient;
class NetworkBrowser;
class OnlineServices;
class WebPanel;
}  // namespace net

class InternetWiring : public QObject {
  Q_OBJECT
 public:
  explicit InternetWiring(frmmain *window);
  ~InternetWiring() override;

  net::HttpClient *http() const { return http_; }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void servicesChanged();

  frmmain *window_;
  net::HttpClient *http_;
  net::NetworkBrowser *browser_;
  net::OnlineServices *services_;
  QPointer<net::WebPanel> webPanel_;  // once made
};
