#pragma once
// The add-and-divide wizard's logic: the merge tool's source list and output
// path, and the divide tool's list of rows.

#include <QString>
#include <QStringList>

#include "dovan/division.h"

namespace dovan {

class AddDivideWizard {
 public:
  // Merge: the source list (duplicates allowed) and the output path.
  const QStringList &sources() const { return sources_; }
  void addSource(const QString &path);  // an empty path (a cancelled dialog) adds nothing
  void removeSource(int index);         // no item selected (-1) removes nothing
  const QString &outputPath() const { return outputPath_; }
  void setOutputPath(const QString &path) { outputPath_ = path; }
  bool canCombine() const { return !outputPath_.isEmpty(); }
  bool combine() const;

  // Divide: the file last read and its rows.
  const QString &divisionPath() const { return divisionPath_; }
  DivisionModel *divisionList() { return &division_; }
  const DivisionModel *divisionList() const { return &division_; }
  // Empties the list, then reads the file two lines per row; an empty path
  // (a cancelled dialog) or an unreadable file leaves the list empty.
  void readForDivision(const QString &path);
  void removeSelected(const RowMarks &marks) { division_.removeMarked(marks); }
  // Writes the author tag and the selected rows; false when it could not.
  bool saveSelected(const QString &path, const RowMarks &marks) const;

 private:
  QStringList sources_;
  QString outputPath_;
  QString divisionPath_;
  DivisionModel division_;
};

}  // namespace dovan
