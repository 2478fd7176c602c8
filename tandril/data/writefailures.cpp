#include "tandril/data/writefailures.h"

#include "common/textfile.h"

bool WriteFailures::note(bool ok, const QString &path, const QString &reason) {
  if (ok) {
    told_.remove(path);
    return true;
  }
  if (!told_.contains(path)) {
    told_.insert(path);
    Q_EMIT failed(textfile::describeFailure(true, path, reason));
  }
  return false;
}
