#pragma once
// The creation wizard's logic: one object per wizard window. It holds the
// grid, the header fields, the mode and the save in progress; the window
// forwards clicks and keys to it, answers its questions and renders it.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <optional>

#include "common/print/printlayout.h"
#include "zerel/logic/bookfile.h"
#include "zerel/logic/mediacopy.h"
#include "zerel/logic/rowsmodel.h"

namespace zerel {

enum class WizardKind { Normal, Multimedia, Synonym, Objective, Edit };

enum class MessageIcon { Information, Warning, Error };

// What a kind of wizard shows before anything is typed.
struct WizardSetup {
  QString title;                          // caption and labtitle of a new book
  QString wordLabel, meaningLabel;        // Label2, Label3
  QStringList headings;                   // the grid's three column headings
  bool mediaColumn = false;               // the "멀티미디어" column is shown
  bool multimedia = false;                // Command7 shown, Check1 enabled and ticked
  QString guide;                          // the guide message, empty when none
};

WizardSetup wizardSetup(WizardKind kind, int number);

class WizardLogic : public QObject {
  Q_OBJECT
 public:
  // Starts a wizard of the given kind with the manager's number; an edit
  // wizard takes the path of the book it edits.
  WizardLogic(WizardKind kind, int number, const QString &editPath = {}, QObject *parent = nullptr);

  // Today's date in the system's short format, as a new wizard's date field.
  static QString today();

  WizardKind kind() const { return kind_; }
  const WizardSetup &setup() const { return setup_; }
  RowsModel *rows() { return &rows_; }
  const RowsModel *rows() const { return &rows_; }

  QString caption() const { return caption_; }  // the book's path once it has one
  QString title() const { return title_; }      // labtitle
  bool editMode() const { return kind_ == WizardKind::Edit; }
  QString saveCaption() const;                  // Command2
  bool sourceShown() const { return sourceShown_; }  // Command1
  bool tandrilShown() const { return editMode(); }   // Command4
  bool editing() const { return editing_; }
  QString editCaption() const;                  // Command3
  bool removeEnabled() const { return !editing_; }   // Command5, Command6, Command7
  bool saving() const { return saving_; }
  bool progressShown() const { return progressShown_; }
  int progressMaximum() const { return progressMaximum_; }
  int progressValue() const { return progressValue_; }
  int copyCursor() const { return cursor_; }

  const BookFields &fields() const { return fields_; }
  void setAuthor(const QString &text) { fields_.author = text; }
  void setDate(const QString &text) { fields_.date = text; }
  void setComment(const QString &text) { fields_.comment = text; }
  void setMultimediaOnly(bool on) { fields_.multimediaOnly = on; }

  // What "인쇄" prints: the grid's words and meanings under the book's name
  // (its file's once it has one, else the new book's title) and today's date.
  print::SheetSource sheetSource() const;

  // Shows the guide message of a new kind, or reads the book of an edit.
  void start();
  void loadBook(const QString &path);

  // Enter in Text1: true when the focus should move to Text2.
  bool wordEntered(const QString &word) const;
  // Enter in Text2: true when a row was added (the fields are then cleared
  // and Text1 focused); false when Text1's text should be selected instead.
  bool meaningEntered(const QString &word, const QString &meaning);

  // "선택 수정": the selected row's word and meaning when a row is selected
  // (0 for none); the edit starts either way.
  std::optional<BookRow> beginEdit(int selected);
  // "수정 확인".
  void confirmEdit(const QString &word, const QString &meaning);

  void removeSelected(int selected);
  void removeAllClicked();
  void removeAllAnswered(bool yes);

  // "선택 멀티미디어 첨부(&M)" after a file was chosen.
  void attachMediaChosen(int selected, const QString &path);
  // Where the media dialog starts: the folder of the last file attached here,
  // else the home folder.
  QString mediaFolder() const;

  // "원본 보기": the opener shows a file in the desktop's text editor.
  void setEditorOpener(std::function<bool(const QString &path)> opener) { opener_ = std::move(opener); }
  void showSource();

  // "탄드릴": starts the main program from the program folder (by default
  // this program's own folder) with the book's path as its argument.
  using Launcher = std::function<bool(const QString &program, const QStringList &arguments, qint64 *pid)>;
  void setLauncher(Launcher launcher) { launcher_ = std::move(launcher); }
  void setProgramFolder(const QString &folder) { programFolder_ = folder; }
  QString programFolder() const { return programFolder_; }
  void startTandril();

  // Saving: save() asks for a path through wantSavePath in create mode, the
  // window answers with savePathChosen (or nothing when cancelled). An edit
  // of a book that was not read whole first asks through askWriteBack.
  void setBrowsedFolder(std::function<QString()> folder) { browsedFolder_ = std::move(folder); }
  void save();
  void savePathChosen(const QString &path);
  void overwriteAnswered(bool yes);
  void writeBackAnswered(bool yes);
  // "내보내기": exportBook() asks for a path through wantExportPath, offering
  // CSV, KVTML and the tab-separated text Anki imports; the window answers
  // with exportPathChosen, whose extension chooses the format. The window's
  // book and path stay as they are.
  void exportBook();
  void exportPathChosen(const QString &path);
  // True while the book being edited was not read whole, so writing it back
  // would drop what was not read.
  bool partlyRead() const { return !writeBackQuestion().isEmpty(); }

  // How much one copy tick may do: its time budget (at least one row or one
  // chunk is handled per tick) and the bytes of one chunk.
  void setTickBudget(int milliseconds) { tickBudget_ = milliseconds; }
  void setChunkBytes(qint64 bytes) { chunkBytes_ = bytes; }
  QTimer *copyTimer() { return &fcopy_; }

  static constexpr int kDefaultTickBudgetMs = 4;
  static constexpr qint64 kDefaultChunkBytes = 256 * 1024;

 signals:
  void stateChanged();
  void fieldsLoaded();
  void status(const QString &text);
  void message(const QString &text, const QString &title, zerel::MessageIcon icon);
  void askRemoveAll(const QString &text, const QString &title, zerel::MessageIcon icon);
  void askOverwrite(const QString &text, const QString &title, zerel::MessageIcon icon);
  void askWriteBack(const QString &text, const QString &title, zerel::MessageIcon icon);
  void wantSavePath(const QString &folder, const QString &title, const QString &filter);
  void wantExportPath(const QString &folder, const QString &title, const QString &filter);
  void tandrilStarted(qint64 pid);
  void saveFinished();

 private:
  struct CopyRow {
    QString word, media;
  };
  struct CopyFailure {
    bool writing;  // false: the media file itself could not be read
    QString path, reason;
  };

  void writeBook();
  void tick();
  void beginRowCopy(const CopyRow &row);
  void copyFailed(bool writing, const QString &path, const QString &reason);
  void copyFailedNow(const QString &reason);  // the copy in progress failed
  QString writeBackQuestion() const;
  void finishSave();
  void stopSaving();

  WizardKind kind_;
  WizardSetup setup_;
  RowsModel rows_;
  BookFields fields_;
  QString caption_, title_;
  bool sourceShown_ = false;
  bool editing_ = false;
  int editIndex_ = 0;

  QString savePath_;
  bool saving_ = false;
  bool progressShown_ = false;
  int progressMaximum_ = 0, progressValue_ = 0;
  int cursor_ = 0;
  QList<CopyFailure> copyFailures_;
  QString copySource_, copyDestination_;  // the copy in progress
  QString lastSaveFolder_;                // where the last save of this window went
  QString lastMediaFolder_;               // where the last attached media file was
  LoadedBook::Gap gap_;                   // what an edit did not read of its book
  QList<CopyRow> copyRows_;  // the rows as they were written
  MediaCopy copy_;
  QTimer fcopy_;
  int tickBudget_ = kDefaultTickBudgetMs;
  qint64 chunkBytes_ = kDefaultChunkBytes;

  std::function<bool(const QString &)> opener_;
  Launcher launcher_;
  QString programFolder_;
  std::function<QString()> browsedFolder_;
};

}  // namespace zerel
