#pragma once
// The add-and-divide wizard's logic: the merge tool's source list and output
// path, and the divide tool's list of rows.

#include <QString>
#include <QStringList>

#include "dovan/division.h"

namespace dovan {

// Where the file dialogs start before one was used: the main program's
// word-book folder (its NoteRoot setting, else its default folder) when it
// exists, else the documents folder, else the home folder.
QString wordBookFolder(const QString &documents);

class AddDivideWizard {
 public:
  // Merge: the source list (duplicates allowed) and the output path.
  const QStringList &sources() const { return sources_; }
  void addSource(const QString &path);  // an empty path (a cancelled dialog) adds nothing
  void removeSource(int index);         // no item selected (-1) removes nothing
  const QString &outputPath() const { return outputPath_; }
  void setOutputPath(const QString &path) { outputPath_ = path; }
  bool canCombine() const { return !outputPath_.isEmpty(); }
  // false, with what failed (the file and the reason), when the merge failed.
  bool combine(QString *error = nullptr) const;

  // Divide: the file last read and its rows.
  const QString &divisionPath() const { return divisionPath_; }
  DivisionModel *divisionList() { return &division_; }
  const DivisionModel *divisionList() const { return &division_; }
  // Empties the list, then reads the file two lines per row; an empty path
  // (a cancelled dialog) or an unreadable file leaves the list empty. False,
  // with the file and the reason, when a chosen file could not be read.
  bool readForDivision(const QString &path, QString *error = nullptr);
  void removeSelected(const RowMarks &marks) { division_.removeMarked(marks); }
  // Writes the author tag and the selected rows; false, with the file and the
  // reason, when it could not (a previous file then stays whole).
  bool saveSelected(const QString &path, const RowMarks &marks, QString *error = nullptr) const;

 private:
  QStringList sources_;
  QString outputPath_;
  QString divisionPath_;
  DivisionModel division_;
};

}  // namespace dovan
