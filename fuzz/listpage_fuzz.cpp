// The sharing network's list pages over arbitrary text.
#include <cstdint>
#include <cstdlib>

#include "common/textfile.h"
#include "tandril/net/internet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
  const net::ListPage page = net::parseListPage(textfile::decode(bytes).text);
  (void)page;
  return 0;
}
