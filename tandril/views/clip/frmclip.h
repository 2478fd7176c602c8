#pragma once
// frmclip: the clip note window ("오르반 탄드릴 클립보드").
//
// The main program keeps at most one; every caller (the tests' clip button,
// the note viewer, the main window's "클립 보드") reaches it through the
// context's open(StudyKind::ClipNote). It reads the clip note file once when
// it is made and writes the list back when it closes.

#include <QString>
#include <QWidget>

#include "tandril/host/studyhost.h"
#include "tandril/views/clip/clipnote.h"

class QTreeWidget;
class userbt;

class frmclip : public QWidget {
  Q_OBJECT
 public:
  static const QString kTitle;        // "오르반 탄드릴 클립보드"
  static const QString kNoFile;       // "단어장 파일이 없습니다!"
  static const QString kSaved;        // "저장되었습니다."
  static const QString kWriteFailed;  // the clip note file could not be written

  explicit frmclip(const StudyContext &context, QWidget *parent = nullptr);

  // Adds the entry to the list and appends it to the clip note file.
  void append(const QString &word, const QString &meaning);
  // Adds an entry through the clip window, which the context opens (or brings
  // forward); without a clip window the entry still reaches the clip note
  // file. A failed write is reported.
  static void clip(const StudyContext &context, const QString &word, const QString &meaning);
  const ClipNote &note() const { return note_; }

  // "선택 단어 삭제": the selected row goes, then the file is rewritten.
  void deleteSelected();
  // "단어장으로 저장": asks for a file, then writes the list to it.
  void saveAsWordBook();

 protected:
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

 private:
  void addItem(const ClipRow &row);
  void reportWriteFailure(const QString &path, QWidget *parent);

  ClipNote note_;
  QTreeWidget *lv_;
  QWidget *picmenu_;
  QWidget *lne_;
  userbt *clipbtn_[2];
  QString lastSavePath_;
  bool loadFailed_ = false;
  bool loadReported_ = false;
};

// The factory the main window registers for StudyKind::ClipNote.
QWidget *makeClipNote(const StudyContext &context);
