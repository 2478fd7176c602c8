// The online services document over arbitrary text.
#include <cstdint>

#include "common/textfile.h"
#include "tandril/net/internet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
  const net::ServiceDocument doc = net::parseServiceDocument(textfile::decode(bytes).text);
  // Whatever the document says, only web pages come out of it.
  for (const QString &address : {doc.noticeLink, doc.updatePage, doc.homePage}) {
    const QUrl url = net::browserUrl(address);
    if (url.isValid() && url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) std::abort();
  }
  return 0;
}
