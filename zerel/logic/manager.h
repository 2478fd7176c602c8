#pragma once
// The manager's logic: the word-book folder (NoteRoot) and its setting, the
// folder browser over it, new folders, and the number given to each wizard.

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

#include "zerel/logic/wizard.h"

namespace zerel {

class ManagerLogic : public QObject {
  Q_OBJECT
 public:
  // settingsFile: the manager's own "qlpsetting.ini"; documents: the user's
  // documents folder, under which the default word-book folder lies.
  ManagerLogic(const QString &settingsFile, const QString &documents, QObject *parent = nullptr);

  // Where the settings file lives by default: the user's configuration folder.
  static QString defaultSettingsFile();
  static QString defaultDocuments();

  QString defaultNoteRoot() const;  // documents + "/오르반 탄드릴 단어장"
  QString settingsFile() const { return settingsFile_; }

  // Reads NoteRoot (defaulting and saving it when empty), falls back to the
  // default folder with a message when NoteRoot does not exist, and shows it.
  void start();

  QString noteRoot() const { return noteRoot_; }
  QString currentFolder() const { return current_; }
  // lvdir: "..." first except at the disk's root, then the sub-folders.
  const QStringList &dirRows() const { return dirRows_; }
  // lvfile: the word books and lists of the current folder.
  const QStringList &fileRows() const { return fileRows_; }

  // The word books and lists, ".ots" and other programs' books among them.
  static const QStringList &filePatterns();

  // A double click on a row of lvdir.
  void activateDir(const QString &row);
  // The full path of a row of lvfile, as opened for editing.
  QString filePath(const QString &row) const;

  // "기본폴더 변경": tells what it does; the window then picks a folder.
  void changeNoteRootClicked();
  void noteRootChosen(const QString &folder);
  // "현재 폴더를 기본 폴더로".
  void currentToNoteRoot();
  // "새 폴더": tells what it does; the window then asks for a name.
  void newFolderClicked();
  void newFolderNamed(const QString &name);

  // Numbers the next wizard of any kind, editing included.
  int nextBookNumber() { return ++bookCounter_; }
  int bookCounter() const { return bookCounter_; }

  void refreshLists();

 signals:
  void changed();  // labnoteroot, labpath, lvdir, lvfile
  void status(const QString &text);
  void message(const QString &text, const QString &title, zerel::MessageIcon icon);

 private:
  bool saveNoteRoot();
  void refreshDir();
  void setCurrent(const QString &folder);

  QString settingsFile_, documents_;
  QString noteRoot_, current_;
  QStringList dirRows_, fileRows_;
  int bookCounter_ = 0;
};

}  // namespace zerel
