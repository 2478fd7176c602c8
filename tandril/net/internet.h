#pragma once
// Opening word books from the internet without any window: the address
// typed by the learner, the sharing network's list pages and the online
// services document.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "tandril/net/httpclient.h"

namespace net {

// The texts below are in the language in effect when they are asked for.
// The row text before a shared word book's name.
QString networkRowPrefix();  // "[브리샤 네트워크] "
QString networkTitle();      // "브리샤 네트워크", lablabel of the web panel
QString networkListTitle();  // lablabel of the list panel
QString initialBookName();   // labbookname at start
QString networkNotice();     // Label19
QString noticeLoading();     // labannouncement until the notice arrives
// The message boxes of addFromNetwork.
QString chooseBook();  // no entry selected
QString badAddress();  // the open's failure, "올바른 단어장 주소가 아닙니다."
// What the web panel shows while it has no network page address.
QString networkPageAwaited();      // the online services have not answered yet
QString networkPageUnavailable();  // they answered without one, or failed
QString networkPageUnset();        // no ServiceAddress: nothing will tell it

// The source for a typed address: unchanged when it is already a web
// address, else "http://" before it. Empty for an empty answer.
QString addressFromInput(const QString &answer);

// A page of the sharing network: "wordfile$title$name$address$name$address...".
// The addresses are kept as written; only http and https ones are opened.
struct ListPage {
  bool isListPage = false;
  QString title;
  QStringList names;
  QStringList addresses;  // parallel to names
};
ListPage parseListPage(const QString &text);

// The online services document: "tandril$notice$notice link$update page$home page$network page".
struct ServiceDocument {
  bool valid = false;  // field 0 is "tandril" in any letter case
  QString notice, noticeLink, updatePage, homePage, networkPage;
};
ServiceDocument parseServiceDocument(const QString &text);

// An address from a downloaded document as something the desktop's browser
// may open: http and https only, invalid otherwise.
QUrl browserUrl(const QString &address);

// The network list (panel 3) and the second fetch of every loaded page.
class NetworkBrowser : public QObject {
  Q_OBJECT
 public:
  explicit NetworkBrowser(Fetch fetch, QObject *parent = nullptr);

  // The sharing network's start page; empty until the online services tell it.
  QString networkPageAddress() const { return networkPage_; }
  void setNetworkPageAddress(const QString &address) { networkPage_ = address; }

  // The web view finished a page: fetch it once more and, when it is a list
  // page, replace the list. A newer page drops the answer of an older one.
  void onPageLoaded(const QString &address);

  QString labbookname() const { return title_; }
  const QStringList &names() const { return names_; }
  const QStringList &addresses() const { return addresses_; }

  // What opening the entry at index (-1: none selected) does: add a row to
  // the opened-files list and open it, or show an error box instead. An
  // address that is not http or https (a local path such as /etc/passwd, or
  // none) gives the open's failure and is never read.
  struct Pick {
    QString displayText;  // the row: networkRowPrefix() + the entry's name
    QString source;       // the row's address
    QString error;        // when not empty, the text of the "오류" box instead
  };
  Pick pick(int index) const;

 Q_SIGNALS:
  // A list page arrived: show panel 3, hide the navigation buttons and set
  // lablabel to networkListTitle().
  void listPageShown();

 private:
  Fetch fetch_;
  QString networkPage_;
  QString title_;
  QStringList names_;
  QStringList addresses_;
  quint64 generation_ = 0;
};

// The notice, the update and home pages and the network page address,
// fetched once from the document the setting ServiceAddress names.
class OnlineServices : public QObject {
  Q_OBJECT
 public:
  static constexpr int kStartDelayMs = 2000;  // the main window's timer upd

  explicit OnlineServices(Fetch fetch, QObject *parent = nullptr);

  // ServiceAddress (section "Variable") as the settings were read; taken
  // until start(), which fetches from the address it has then.
  void setServiceAddress(const QString &address);
  QString serviceAddress() const { return address_; }
  // Fetches the document; only the first call does anything.
  void start();

  // The text of labannouncement: empty without a service, noticeLoading()
  // until the answer, then the notice (empty when the fetch failed).
  QString labannouncement() const { return notice_; }
  QUrl noticeUrl() const { return browserUrl(document_.noticeLink); }
  QUrl updateUrl() const { return browserUrl(document_.updatePage); }
  QUrl homeUrl() const { return browserUrl(document_.homePage); }
  QString networkPageAddress() const;
  // Why there is no network page address (empty when there is one).
  QString networkPageNote() const;

 Q_SIGNALS:
  void changed();  // the answer arrived (or the fetch failed)

 private:
  Fetch fetch_;
  QString address_;
  QString notice_;
  ServiceDocument document_;
  bool started_ = false;
  bool answered_ = false;
};

}  // namespace net
