#include "tandril/net/widgets/networkpanels.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QShowEvent>
#include <QVBoxLayout>

#include "common/texts.h"
#include "common/widgets/itemviews.h"
#include "common/widgets/messagebox.h"
#include "common/widgets/userbt.h"
#include "tandril/data/workspace.h"
#include "tandril/net/internet.h"
#include "tandril/web/webview.h"

namespace net {

NetworkListPanel::NetworkListPanel(NetworkBrowser *browser, Workspace *workspace, QWidget *parent)
    : QWidget(parent),
      browser_(browser),
      workspace_(workspace),
      labbookname_(new QLabel(this)),
      net_list_(new QListWidget(this)),
      net_cmdadd_(new userbt(tr("선택 단어장 열기"), this)) {
  labbookname_->setObjectName(QStringLiteral("labbookname"));
  QFont title = labbookname_->font();
  title.setPointSizeF(title.pointSizeF() * 1.4);
  title.setBold(true);
  labbookname_->setFont(title);
  labbookname_->setWordWrap(true);
  net_list_->setObjectName(QStringLiteral("net_list"));
  net_cmdadd_->setObjectName(QStringLiteral("net_cmdadd"));
  auto *notice = new QLabel(networkNotice(), this);
  notice->setObjectName(QStringLiteral("Label19"));
  notice->setWordWrap(true);

  auto *layout = new QVBoxLayout(this);
  layout->addWidget(labbookname_);
  layout->addWidget(net_list_, 1);
  auto *row = new QHBoxLayout;
  row->addWidget(notice, 1);
  row->addWidget(net_cmdadd_);
  layout->addLayout(row);

  connect(net_cmdadd_, &QAbstractButton::clicked, this, &NetworkListPanel::addFromNetwork);
  ui::onActivate(net_list_, [this](const QModelIndex &) { addFromNetwork(); });
  connect(browser_, &NetworkBrowser::listPageShown, this, &NetworkListPanel::refresh);
  refresh();
}

void NetworkListPanel::refresh() {
  labbookname_->setText(browser_->labbookname());
  net_list_->clear();
  net_list_->addItems(browser_->names());
}

void NetworkListPanel::addFromNetwork() {
  const QList<QListWidgetItem *> selected = net_list_->selectedItems();
  const NetworkBrowser::Pick pick = browser_->pick(selected.isEmpty() ? -1 : net_list_->row(selected.first()));
  if (!pick.error.isEmpty()) {
    ui::message(this, pick.error, titles::error(), ui::Icon::Error);
    return;
  }
  if (workspace_) {
    workspace_->addRow(pick.displayText, pick.source, OpenedWordBook::AddressIcon);
    workspace_->OpenWordBook();
  }
  Q_EMIT added();
}

WebPanel::WebPanel(NetworkBrowser *browser, QWidget *parent)
    : QWidget(parent),
      browser_(browser),
      placeholder_(new QLabel(networkPageAwaited(), this)),
      navigation_(new QWidget(this)) {
  placeholder_->setObjectName(QStringLiteral("labwebnote"));
  placeholder_->setAlignment(Qt::AlignCenter);
  placeholder_->setWordWrap(true);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto *buttons = new QHBoxLayout(navigation_);
  buttons->setContentsMargins(0, 0, 0, 0);
  const QString captions[] = {tr("뒤로"), tr("앞으로"), tr("중지"), tr("새로고침")};
  for (int i = 0; i < 4; ++i) {
    auto *button = new userctl(captions[i], navigation_);
    button->setObjectName(QStringLiteral("wbnavi_%1").arg(i));
    buttons->addWidget(button);
    connect(button, &QAbstractButton::clicked, this, [this, i] {
      if (!wb_) return;  // nothing to step through yet
      switch (i) {
        case 0: wb_->back(); break;
        case 1: wb_->forward(); break;
        case 2: wb_->stop(); break;
        default: wb_->reload(); break;
      }
    });
  }
  buttons->addStretch(1);
  layout->addWidget(navigation_);
  layout->addWidget(placeholder_, 1);
  navigation_->hide();
}

void WebPanel::setNavigationVisible(bool visible) { navigation_->setVisible(visible); }

void WebPanel::setNote(const QString &text) { placeholder_->setText(text); }

void WebPanel::navigate(const QString &address) {
  address_ = address;
  // Loaded again even when the view is there already, so that its second
  // fetch recognises a list page on every visit.
  loadPending_ = true;
  if (!isVisible()) return;  // the view is made when the panel is shown
  ensureView();
}

void WebPanel::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  ensureView();
}

void WebPanel::ensureView() {
  const QUrl url = address_.isEmpty() ? QUrl() : QUrl(address_, QUrl::TolerantMode);
  if (!url.isValid() || url.isEmpty()) {
    placeholder_->show();
    if (wb_) wb_->hide();
    return;
  }
  if (!wb_) {
    wb_ = new web::WebView(this);
    wb_->setObjectName(QStringLiteral("wb"));
    static_cast<QVBoxLayout *>(layout())->addWidget(wb_, 1);
    connect(wb_, &web::WebView::loadFinished, this, [this] { browser_->onPageLoaded(wb_->url().toString()); });
  }
  placeholder_->hide();
  wb_->show();
  if (loadPending_ || wb_->url() != url) wb_->setUrl(url);
  loadPending_ = false;
}

}  // namespace net
