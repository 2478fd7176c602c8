#include "tandril/app/internetwiring.h"

#include <QDesktopServices>
#include <QEvent>
#include <QLabel>

#include "tandril/net/httpclient.h"
#include "tandril/net/internet.h"
#include "tandril/net/widgets/networkpanels.h"
#include "tandril/shell/frmmain.h"
#include "tandril/shell/logic/shelllogic.h"

namespace {
constexpr int kNetworkListPanel = ShellLogic::NetworkListPanel;
constexpr int kWebPanel = ShellLogic::WebPanel;
}  // namespace

InternetWiring::InternetWiring(frmmain *window)
    : QObject(window),
      window_(window),
      http_(new net::HttpClient(this)),
      browser_(new net::NetworkBrowser(http_->fetcher(), this)),
      services_(new net::OnlineServices(http_->fetcher(), this)) {
  ShellLogic *logic = window->logic();
  logic->workspace().setFetcher(http_->fetcher());
  // The address comes with the options the start-up reads (the settings file
  // is read once), and with those already read when the start-up came first;
  // the services take it until they start.
  connect(logic, &ShellLogic::optionsChanged, services_,
          [this, logic] { services_->setServiceAddress(logic->settings().serviceAddress()); });
  services_->setServiceAddress(logic->settings().serviceAddress());

  // The web panel and the list panel are made when first shown; the web view
  // inside the web panel is made later still, with its first page.
  window->setPanelContent(kWebPanel, [this] {
    auto *panel = new net::WebPanel(browser_);
    panel->setNavigationVisible(false);  // the main window has its own wbnavi buttons
    panel->setNote(services_->networkPageNote());
    webPanel_ = panel;
    return panel;
  });
  window->setPanelContent(kNetworkListPanel,
                          [this, logic] { return new net::NetworkListPanel(browser_, &logic->workspace()); });

  connect(logic, &ShellLogic::navigateNetwork, this, [this](const QString &address) {
    if (auto *panel = qobject_cast<net::WebPanel *>(window_->panelContent(kWebPanel))) panel->navigate(address);
  });
  connect(window, &frmmain::webNavigation, this, [this](int index) {
    // The view is driven by its slots' names, so that this file needs no
    // web engine headers.
    static const char *const kActions[] = {"back", "forward", "stop", "reload"};
    QWidget *panel = window_->panelContent(kWebPanel);
    QObject *view = panel ? panel->findChild<QObject *>(QStringLiteral("wb")) : nullptr;
    if (view && index >= 0 && index < 4) QMetaObject::invokeMethod(view, kActions[index]);
  });
  connect(browser_, &net::NetworkBrowser::listPageShown, logic, [logic] { logic->bringPanel(kNetworkListPanel); });

  logic->setOnlineServices([this] { services_->start(); });
  connect(services_, &net::OnlineServices::changed, this, &InternetWiring::servicesChanged);
  if (QWidget *label = window->control(QStringLiteral("labannouncement"))) {
    label->installEventFilter(this);
    label->setCursor(Qt::PointingHandCursor);
  }
}

InternetWiring::~InternetWiring() = default;

void InternetWiring::servicesChanged() {
  window_->setAnnouncement(services_->labannouncement());
  window_->setOnlinePages(services_->updateUrl(), services_->homeUrl());
  browser_->setNetworkPageAddress(services_->networkPageAddress());
  window_->logic()->setNetworkPage(services_->networkPageAddress());
  if (webPanel_) webPanel_->setNote(services_->networkPageNote());
}

bool InternetWiring::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::MouseButtonRelease && services_->noticeUrl().isValid())
    QDesktopServices::openUrl(services_->noticeUrl());
  return QObject::eventFilter(watched, event);
}
