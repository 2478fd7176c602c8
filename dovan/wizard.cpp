#include "dovan/wizard.h"

#include <QDir>
#include <QFileInfo>

#include "common/inifile.h"
#include "common/formats/formats.h"
#include "common/textfile.h"
#include "dovan/merge.h"

namespace dovan {

void AddDivideWizard::addSource(const QString &path) {
  if (!path.isEmpty()) sources_.append(path);
}

void AddDivideWizard::removeSource(int index) {
  if (index >= 0 && index < sources_.size()) sources_.removeAt(index);
}

QString wordBookFolder(const QString &documents) {
  const QString settings = documents + QStringLiteral("/오르반 탄드릴 사용자설정/qlpsetting.ini");
  const QString noteRoot = ini::Snapshot::load(settings).value(QStringLiteral("Variable"), QStringLiteral("NoteRoot"));
  if (!noteRoot.isEmpty() && QFileInfo(noteRoot).isDir()) return noteRoot;
  const QString fallback = documents + QStringLiteral("/오르반 탄드릴 단어장");
  if (QFileInfo(fallback).isDir()) return fallback;
  return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

bool AddDivideWizard::combine(QString *error) const { return mergeWordBooks(sources_, outputPath_, error); }

bool AddDivideWizard::readForDivision(const QString &path, QString *error) {
  divisionPath_ = path;
  QStringList lines;
  bool ok = true;
  if (!path.isEmpty()) {
    textfile::ReadResult read = formats::readLines(path);
    if (read.ok) {
      lines = std::move(read.lines);
    } else {
      ok = false;
      if (error) *error = textfile::describeFailure(false, path, read.error);
    }
  }
  division_.setLines(lines);
  return ok;
}

bool AddDivideWizard::saveSelected(const QString &path, const RowMarks &marks, QString *error) const {
  QStringList lines{QStringLiteral("#author"), QStringLiteral("Pellamar Quillo Plus - Adding and Dividing Wizard 1.0")};
  lines += division_.markedLines(marks);
  QString reason;
  if (textfile::writeLines(path, lines, &reason)) return true;
  if (error) *error = textfile::describeFailure(true, path, reason);
  return false;
}

}  // namespace dovan
