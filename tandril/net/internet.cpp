#include "tandril/net/internet.h"

#include <QCoreApplication>
#include <QPointer>

#include "common/textfile.h"
#include "common/wordbook.h"

namespace net {

QString networkRowPrefix() { return QCoreApplication::translate("internet", "[브리샤 네트워크] "); }
QString networkTitle() { return QCoreApplication::translate("internet", "브리샤 네트워크"); }
QString networkListTitle() {
  // %1 is the network's name.
  return QCoreApplication::translate("internet", "%1에서 단어장 열기").arg(networkTitle());
}
QString initialBookName() { return QCoreApplication::translate("internet", "브리샤 네트워크 인터넷 단어장"); }
QString networkNotice() {
  return QCoreApplication::translate("internet", "오르반 탄드릴5 가 아닌 다른 방법을 통한 단어장의 이용은 허용되지 않습니다.");
}
QString noticeLoading() { return QCoreApplication::translate("internet", "공지글을 열어오는 중입니다..."); }
QString chooseBook() { return QCoreApplication::translate("internet", "열 단어장을 목록에서 선택하세요."); }
QString badAddress() { return QCoreApplication::translate("internet", "올바른 단어장 주소가 아닙니다."); }
QString networkPageAwaited() { return QCoreApplication::translate("internet", "브리샤 네트워크의 주소를 아직 받지 못했습니다."); }
QString networkPageUnavailable() {
  return QCoreApplication::translate("internet", "브리샤 네트워크의 주소를 받지 못했습니다.");
}
QString networkPageUnset() { return QCoreApplication::translate("internet", "브리샤 네트워크의 주소가 설정되어 있지 않습니다."); }

QString addressFromInput(const QString &answer) {
  if (answer.isEmpty()) return {};
  return isWebAddress(answer) ? answer : QStringLiteral("http://") + answer;
}

ListPage parseListPage(const QString &text) {
  ListPage page;
  const QStringList fields = text.split(QLatin1Char('$'));
  if (fields.first() != QLatin1String("wordfile")) return page;
  page.isListPage = true;
  page.title = fields.value(1);
  // A name needs an address after it; a trailing "$" only adds an empty field.
  for (qsizetype i = 2; i + 1 < fields.size(); i += 2) {
    page.names.append(fields[i]);
    page.addresses.append(fields[i + 1]);
  }
  return page;
}

ServiceDocument parseServiceDocument(const QString &text) {
  ServiceDocument doc;
  const QStringList fields = text.split(QLatin1Char('$'));
  if (fields.first().compare(QLatin1String("tandril"), Qt::CaseInsensitive) != 0) return doc;
  doc.valid = true;
  doc.notice = fields.value(1);
  doc.noticeLink = fields.value(2);
  doc.updatePage = fields.value(3);
  doc.homePage = fields.value(4);
  doc.networkPage = fields.value(5);
  return doc;
}

QUrl browserUrl(const QString &address) { return webUrl(address.trimmed()); }

NetworkBrowser::NetworkBrowser(Fetch fetch, QObject *parent)
    : QObject(parent), fetch_(std::move(fetch)), title_(initialBookName()) {}

void NetworkBrowser::onPageLoaded(const QString &address) {
  const quint64 generation = ++generation_;
  if (!fetch_ || !isWebAddress(address)) return;
  // The fetch may answer after this object is gone.
  fetch_(address, [self = QPointer<NetworkBrowser>(this), generation](const QByteArray &body, const QString &) {
    if (!self || generation != self->generation_) return;
    NetworkBrowser *const that = self.data();
    const ListPage page = parseListPage(textfile::decode(body).text);
    if (!page.isListPage) return;
    that->title_ = page.title;
    that->names_ = page.names;
    that->addresses_ = page.addresses;
    Q_EMIT that->listPageShown();
  });
}

NetworkBrowser::Pick NetworkBrowser::pick(int index) const {
  if (index < 0 || index >= names_.size()) return Pick{{}, {}, chooseBook()};
  const QString &address = addresses_[index];
  // The workspace would read anything else as a local file.
  if (!isWebAddress(address) || !webUrl(address).isValid())
    return Pick{{}, {}, badAddress() + QLatin1Char('\n') + reason::notWebAddress()};
  return Pick{networkRowPrefix() + names_[index], address, {}};
}

OnlineServices::OnlineServices(Fetch fetch, QObject *parent) : QObject(parent), fetch_(std::move(fetch)) {}

void OnlineServices::setServiceAddress(const QString &address) {
  if (started_) return;
  address_ = address.trimmed();
  notice_ = address_.isEmpty() ? QString() : noticeLoading();
}

void OnlineServices::start() {
  if (started_) return;
  started_ = true;
  if (address_.isEmpty()) return;
  if (!fetch_ || !isWebAddress(address_)) {
    notice_.clear();
    answered_ = true;
    Q_EMIT changed();
    return;
  }
  fetch_(address_, [self = QPointer<OnlineServices>(this)](const QByteArray &body, const QString &) {
    if (!self) return;
    ServiceDocument document = parseServiceDocument(textfile::decode(body).text);
    if (!document.valid) document = {};
    self->document_ = document;
    self->notice_ = document.notice;
    self->answered_ = true;
    Q_EMIT self->changed();
  });
}

QString OnlineServices::networkPageNote() const {
  if (!networkPageAddress().isEmpty()) return {};
  if (address_.isEmpty()) return networkPageUnset();
  return answered_ ? networkPageUnavailable() : networkPageAwaited();
}

QString OnlineServices::networkPageAddress() const {
  return browserUrl(document_.networkPage).isValid() ? document_.networkPage.trimmed() : QString();
}

}  // namespace net
