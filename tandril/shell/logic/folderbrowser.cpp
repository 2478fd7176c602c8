#include "tandril/shell/logic/folderbrowser.h"

#include <QDir>
#include <QFileInfo>

const QString FolderBrowser::kUp = QStringLiteral("...");
// ".ots" too: the native format, which the suite's own wizards save by default.
const QStringList FolderBrowser::kFilePatterns = {QStringLiteral("*.txt"), QStringLiteral("*.qlpx"),
                                                  QStringLiteral("*.ql5"), QStringLiteral("*.qll"),
                                                  QStringLiteral("*.ots")};

namespace {
constexpr QDir::SortFlags kSort = QDir::Name | QDir::IgnoreCase | QDir::LocaleAware;

// One spelling per folder, so that the "..." rule can compare lengths.
QString tidy(const QString &path) { return path.isEmpty() ? path : QDir::cleanPath(path); }
}  // namespace

QString FolderBrowser::join(const QString &folder, const QString &name) {
  return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

QString FolderBrowser::parentOf(const QString &path) {
  const qsizetype slash = path.lastIndexOf(u'/');
  if (slash <= 0) return QStringLiteral("/");
  return path.left(slash);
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
  dirs_.clear();
  files_.clear();
  hasUp_ = current_.length() > root_.length();
  if (hasUp_) dirs_ << kUp;
  if (current_.isEmpty()) return;
  const QDir dir(current_);
  dirs_ << dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, kSort);
  // Without QDir::System: FIFOs, sockets and devices are never listed.
  files_ = dir.entryList(kFilePatterns, QDir::Files, kSort);
}
