#include "dovan/wizard.h"

#include "common/textfile.h"
#include "dovan/merge.h"

namespace dovan {

void AddDivideWizard::addSource(const QString &path) {
  if (!path.isEmpty()) sources_.append(path);
}

void AddDivideWizard::removeSource(int index) {
  if (index >= 0 && index < sources_.size()) sources_.removeAt(index);
}

bool AddDivideWizard::combine() const { return mergeWordBooks(sources_, outputPath_); }

void AddDivideWizard::readForDivision(const QString &path) {
  divisionPath_ = path;
  QStringList lines;
  if (!path.isEmpty()) {
    textfile::ReadResult read = textfile::readLines(path);
    if (read.ok) lines = std::move(read.lines);
  }
  division_.setLines(lines);
}

bool AddDivideWizard::saveSelected(const QString &path, const RowMarks &marks) const {
  QStringList lines{QStringLiteral("#author"), QStringLiteral("Pellamar Quillo Plus - Adding and Dividing Wizard 1.0")};
  lines += division_.markedLines(marks);
  return textfile::writeLines(path, lines);
}

}  // namespace dovan
