#include "tandril/shell/logic/folderbrowser.h"

#include <QDir>
#include <QFileInfo>

#include "common/formats/formats.h"

namespace {
constexpr QDir::SortFlags kSort = QDir::Name | QDir::IgnoreCase | QDir::LocaleAware;

// One spelling per folder, so that the "..." rule can compare lengths.
QString tidy(const QString &path) { return path.isEmpty() ? path : QDir::cleanPath(path); }
}  // namespace

const QStringList &FolderBrowser::filePatterns() {
  static const QStringList patterns = formats::wordBookPatterns();
  return patterns;
}

void FolderBrowser::setRoot(const QString &root) {
  root_ = tidy(root);
  current_ = root_;
  refill();
}

bool FolderBrowser::enterRow(int row) {
  if (row < 0 || row >= dirs_.size()) return false;
  if (row == 0 && hasUp_) return moveTo(parentOf(current_));
  return moveTo(join(current_, dirs_[row]));
}

bool FolderBrowser::moveTo(const QString &path) {
  const bool ok = !path.isEmpty() && QFileInfo(path).isDir();
  if (ok) current_ = tidy(path);
  refill();
  return ok;
}

void FolderBrowser::refill() {
  hasUp_ = folders::hasUp(current_, root_);
  if (current_.isEmpty()) {  // no folder yet: nothing to read
    dirs_.clear();
    files_.clear();
    return;
  }
  folders::Listing listing = folders::list(current_, hasUp_, filePatterns(), kSort);
  dirs_ = std::move(listing.dirs);
  files_ = std::move(listing.files);
}
