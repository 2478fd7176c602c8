// Files dropped on the opened-files list: an arbitrary "text/uri-list".
#include <QMimeData>
#include <QUrl>

#include <cstdint>
#include <cstdlib>

#include "tandril/shell/shellwidgets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  QMimeData mime;
  mime.setData(QStringLiteral("text/uri-list"),
               QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
  const QList<QUrl> urls = mime.urls();
  const QStringList paths = shell::droppedFiles(&mime);
  // Only local files come out, one for each local URL. Odd ones ("file:",
  // "file:////[x") give empty or unusable paths, which the opened-files list
  // skips like any name that is no regular file.
  QStringList local;
  for (const QUrl &url : urls)
    if (url.isLocalFile()) local << url.toLocalFile();
  if (paths.size() != local.size()) std::abort();
  for (const QString &path : paths)
    if (!local.contains(path)) std::abort();
  return 0;
}
