#include "zerel/logic/manager.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "common/folderlisting.h"
#include "common/formats/formats.h"
#include "common/inifile.h"
#include "common/textfile.h"
#include "common/texts.h"

namespace zerel {
namespace {

// The browser may climb to the disk's root, past the word-book folder.
const QString kRoot = QStringLiteral("/");
constexpr QDir::SortFlags kSort = QDir::Name | QDir::IgnoreCase;

}  // namespace

ManagerLogic::ManagerLogic(const QString &settingsFile, const QString &documents, QObject *parent)
    : QObject(parent), settingsFile_(settingsFile), documents_(documents) {}

QString ManagerLogic::defaultSettingsFile() {
  return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/qlpsetting.ini");
}

QString ManagerLogic::defaultDocuments() {
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// A folder on the disk, tandril looks for it too: the same in either language.
QString ManagerLogic::defaultNoteRoot() const { return documents_ + QStringLiteral("/오르반 탄드릴 단어장"); }

const QStringList &ManagerLogic::filePatterns() {
  static const QStringList patterns = formats::wordBookPatterns();
  return patterns;
}

// The folder stays in memory for the run whatever happens; a failed write is
// told once, with the file and why.
bool ManagerLogic::saveNoteRoot() {
  QDir().mkpath(QFileInfo(settingsFile_).absolutePath());
  QString reason;
  if (ini::writeKey(settingsFile_, QStringLiteral("Variable"), QStringLiteral("NoteRoot"), noteRoot_, &reason))
    return true;
  emit message(textfile::describeFailure(true, settingsFile_, reason), titles::error(), MessageIcon::Error);
  return false;
}

void ManagerLogic::start() {
  bookCounter_ = 0;
  noteRoot_ = ini::readKey(settingsFile_, QStringLiteral("Variable"), QStringLiteral("NoteRoot"));
  bool saved = true;
  if (noteRoot_.isEmpty()) {
    noteRoot_ = defaultNoteRoot();
    saved = saveNoteRoot();
  }
  if (!QFileInfo(noteRoot_).isDir()) {
    emit message(tr("지정된 단어장 폴더가 없습니다. ") + QStringLiteral("\r\n") + defaultNoteRoot() +
                     QStringLiteral("\r\n") + tr("으로 단어장 폴더를 이동합니다."),
                 titles::notice(), MessageIcon::Information);
    QDir().mkpath(defaultNoteRoot());
    noteRoot_ = defaultNoteRoot();
    if (saved) saveNoteRoot();
  }
  setCurrent(noteRoot_);
}

void ManagerLogic::setCurrent(const QString &folder) {
  current_ = folder;
  refreshLists();
}

void ManagerLogic::refreshLists() {
  folders::Listing listing = folders::list(current_, folders::hasUp(current_, kRoot), filePatterns(), kSort);
  dirRows_ = std::move(listing.dirs);
  fileRows_ = std::move(listing.files);
  emit changed();
}

void ManagerLogic::refreshDir() {
  saveNoteRoot();
  setCurrent(noteRoot_);
}

void ManagerLogic::activateDir(const QString &row) {
  const QString target = row == folders::kUp ? folders::parentOf(current_) : folders::childOf(current_, row);
  const QFileInfo info(target);
  if (!info.isDir() || !info.isExecutable()) return;  // a folder that cannot be entered is ignored
  setCurrent(target);
}

QString ManagerLogic::filePath(const QString &row) const { return folders::childOf(current_, row); }

void ManagerLogic::changeNoteRootClicked() {
  emit status(tr("오르반 탄드릴 노트관리의 기본폴더를 변경합니다. 오르반 탄드릴와 연동됩니다."));
}

void ManagerLogic::noteRootChosen(const QString &folder) {
  if (folder.isEmpty()) return;
  noteRoot_ = folder;
  saveNoteRoot();
  setCurrent(noteRoot_);
}

void ManagerLogic::currentToNoteRoot() {
  noteRoot_ = current_;
  saveNoteRoot();
  setCurrent(noteRoot_);
}

void ManagerLogic::newFolderClicked() { emit status(tr("새 폴더를 작성합니다.")); }

void ManagerLogic::newFolderNamed(const QString &name) {
  if (name.isEmpty()) return;
  if (!folders::isEntryName(name) || !QDir(current_).mkdir(name)) {
    emit message(tr("새 폴더 작성에 실패하였습니다."), titles::error(), MessageIcon::Error);
    return;
  }
  refreshDir();
  emit status(tr("새 폴더 '%1'가 생성되었습니다.").arg(name));
}

}  // namespace zerel
