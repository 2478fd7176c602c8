#pragma once
// The folder browser of the start panel: the word-book folder and the
// folders below it, with the word-book files of the folder being shown.

#include <QString>
#include <QStringList>

#include "common/folderlisting.h"

class FolderBrowser {
 public:
  static constexpr const QString &kUp = folders::kUp;                          // leads to the parent folder
  static const QStringList &filePatterns();  // names lvfile lists, other programs' books among them

  // Sets the word-book folder and shows it.
  void setRoot(const QString &root);
  // Moves into the sub-folder of a row of dirs(), or to the parent for the
  // "..." row. A folder that no longer exists is refused; the lists then show
  // the current folder again. Returns whether the move was made.
  bool enterRow(int row);
  bool hasUp() const { return hasUp_; }
  // Reads the current folder again.
  void refill();

  const QString &root() const { return root_; }
  const QString &current() const { return current_; }
  // "..." first when the current folder lies below the root, then the
  // sub-folders in sorted order.
  const QStringList &dirs() const { return dirs_; }
  // File names matching the patterns, in sorted order.
  const QStringList &files() const { return files_; }
  // The path of a listed file.
  QString filePath(const QString &name) const { return join(current_, name); }

  static QString join(const QString &folder, const QString &name) { return folders::childOf(folder, name); }
  // The path up to, not including, its last "/"; "/" for a top-level folder.
  static QString parentOf(const QString &path) { return folders::parentOf(path); }

 private:
  bool moveTo(const QString &path);

  bool hasUp_ = false;
  QString root_;
  QString current_;
  QStringList dirs_;
  QStringList files_;
};
