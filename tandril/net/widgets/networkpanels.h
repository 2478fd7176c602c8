#pragma once
// Widgets the main window embeds for the sharing network: the list panel
// (panel 3) and the web panel (panel 5) with its navigation buttons.

#include <QString>
#include <QWidget>

class QLabel;
class QListWidget;
class Workspace;
class userbt;
class userctl;

namespace web {
class WebView;
}

namespace net {

class NetworkBrowser;

// labbookname, net_list, net_cmdadd and the notice Label19, over a
// NetworkBrowser. Opening an entry adds its row to the workspace and opens.
class NetworkListPanel : public QWidget {
  Q_OBJECT
 public:
  NetworkListPanel(NetworkBrowser *browser, Workspace *workspace, QWidget *parent = nullptr);

  // addFromNetwork: the selected entry, or the "오류" box.
  void addFromNetwork();

 Q_SIGNALS:
  // A row was added and the open started.
  void added();

 private:
  void refresh();

  NetworkBrowser *browser_;
  Workspace *workspace_;
  QLabel *labbookname_;
  QListWidget *net_list_;
  userbt *net_cmdadd_;
};

// The web view wb, made when the panel is first shown, and wbnavi(0..3):
// back, forward, stop, refresh. Every loaded page goes to the browser's
// second fetch.
class WebPanel : public QWidget {
  Q_OBJECT
 public:
  explicit WebPanel(NetworkBrowser *browser, QWidget *parent = nullptr);

  // Goes to an address now, or when the panel is shown; every call loads
  // the page again. Empty shows the note instead.
  void navigate(const QString &address);
  // Why there is no address to go to (by default: not received yet).
  void setNote(const QString &text);
  void setNavigationVisible(bool visible);
  web::WebView *wb() const { return wb_; }

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  void ensureView();

  NetworkBrowser *browser_;
  web::WebView *wb_ = nullptr;
  QLabel *placeholder_;
  QWidget *navigation_;
  QString address_;
  bool loadPending_ = false;
};

}  // namespace net
