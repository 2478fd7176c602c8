#pragma once
// frmclip: the clip note window ("오르반 탄드릴 클립보드").
//
// The main program keeps at most one; every caller (the tests' clip button,
// the note viewer, the main window's "클립 보드") reaches it through the
// context's open(StudyKind::ClipNote). It reads the clip note file once when
// it is made and writes the list back when it closes.

#include <QPointer>
#include <QString>
#include <QWidget>

#include "common/widgets/messagebox.h"
#include "tandril/host/studyhost.h"
#include "tandril/views/clip/clipnote.h"

class QTreeWidget;
class userbt;

class frmclip : public QWidget {
  Q_OBJECT
 public:
  // The texts below are in the language in effect.
  static QString title();         // "오르반 탄드릴 클립보드"
  static QString noFileText();    // "단어장 파일이 없습니다!"
  static QString savedText();     // "저장되었습니다."
  // Added to the message about a clip note file that exists but cannot be read.
  static QString keptUnreadableText();
  // Added to the message about a rewrite that failed as the window closed.
  static QString keptInWindowText();

  explicit frmclip(const StudyContext &context, QWidget *parent = nullptr);

  // Adds the entry to the list and appends it to the clip note file.
  void append(const QString &word, const QString &meaning);
  // Adds an entry through the clip window, which the context opens (or brings
  // forward) beside the window the learner works in; that window keeps the
  // keyboard. Without a clip window the entry still reaches the clip note
  // file. A failed write is reported.
  static void clip(const StudyContext &context, const QString &word, const QString &meaning);
  const ClipNote &note() const { return note_; }

  // "선택 단어 삭제": the selected row goes, then the file is rewritten.
  void deleteSelected();
  // "단어장으로 저장": asks for a file, then writes the list to it.
  void saveAsWordBook();
  // "내보내기": asks for a file, then writes the list to it as CSV, KVTML or
  // the tab-separated text Anki imports, by the name's extension.
  void exportWordBook();

 protected:
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;

 private:
  void addItem(const ClipRow &row);
  void reportWriteFailure(const QString &path, const QString &reason);
  // A message box over this window; the keyboard goes back to the window
  // that clipped once the box is closed.
  void tell(const QString &text, const QString &title, ui::Icon icon);
  void giveKeyboardBack();

  ClipNote note_;
  QTreeWidget *lv_;
  QWidget *picmenu_;
  QWidget *lne_;
  userbt *clipbtn_[2];
  userbt *exportbtn_;
  QString lastSavePath_;
  QString lastExportPath_;  // empty until the first export
  QString loadError_;  // why the clip note file could not be read; empty when it was
  bool loadFailed_ = false;
  bool loadReported_ = false;
  QPointer<QWidget> returnTo_;  // the window that clipped, which gets the keyboard back
  int boxesOpen_ = 0;
};

// The factory the main window registers for StudyKind::ClipNote.
QWidget *makeClipNote(const StudyContext &context);
