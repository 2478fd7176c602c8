// The sharing network's list pages over arbitrary text.
#include <cstdint>
#include <cstdlib>

#include "common/textfile.h"
#include "tandril/net/internet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
  const QString text = textfile::decode(bytes).text;
  const net::ListPage page = net::parseListPage(text);
  if (page.isListPage != (text.section(u'$', 0, 0) == QLatin1String("wordfile"))) std::abort();
  if (!page.isListPage) {
    if (!page.title.isEmpty() || !page.names.isEmpty() || !page.addresses.isEmpty()) std::abort();
    return 0;
  }
  // Every name has its address; only a name without one is left out.
  const qsizetype fields = text.count(u'$') + 1;
  if (page.names.size() != page.addresses.size() || page.names.size() != std::max<qsizetype>(0, (fields - 2) / 2))
    std::abort();
  // The page written again from what was read reads the same.
  QString written = QStringLiteral("wordfile$") + page.title;
  for (qsizetype i = 0; i < page.names.size(); ++i) written += u'$' + page.names[i] + u'$' + page.addresses[i];
  const net::ListPage again = net::parseListPage(written);
  if (!again.isListPage || again.title != page.title || again.names != page.names || again.addresses != page.addresses)
    std::abort();
  return 0;
}
