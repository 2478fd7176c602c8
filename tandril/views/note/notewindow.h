#pragma once
// frmnote, the note viewer: the entries as pages of eight rows coloured by
// their last result, with the finder, the list operations, a web dictionary
// in place of the list and clipping into the clip note.

#include <QWidget>

#include "common/print/printlayout.h"
#include "tandril/host/studyhost.h"
#include "tandril/views/note/notelist.h"

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollBar;
class QShortcut;
class QToolButton;

namespace web {
class WebView;
}

// The factory for StudyKind::NoteViewer.
QWidget *makeNoteViewer(const StudyContext &context);

class frmnote : public QWidget {
  Q_OBJECT
 public:
  static QString title();  // "오르반 탄드릴 단어장"

  explicit frmnote(const StudyContext &context, QWidget *parent = nullptr);

  const NoteList &list() const { return list_; }
  int selectedRow() const { return selected_; }
  bool dictionaryShown() const { return dictionaryShown_; }
  // The web view, made at the first lookup; null before.
  web::WebView *webView() const { return wb_; }
  // The address of the last lookup.
  QString dictionaryAddress() const { return lastAddress_; }

  // What "인쇄" prints: the list as it is shown (sorted, filtered or
  // exchanged), under the names of the checked word books and today's date.
  print::SheetSource sheetSource() const;

  // A click on xword(k): selects the row and opens the popup menu there.
  void selectRow(int k);

 protected:
  void closeEvent(QCloseEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void wheelEvent(QWheelEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void showPage();
  void listOperation(void (NoteList::*operation)());
  void find();
  void lookUp();
  void backToNote();
  void changeDictionary();
  void clip();
  void relayout();
  int rowHeight() const;

  StudyContext context_;
  NoteList list_;
  int selected_ = 0;
  bool dictionaryShown_ = false;
  bool closed_ = false;
  int wheelRest_ = 0;
  QString lastAddress_;

  QWidget *picnormal_;
  QWidget *picweb_;
  QWidget *picbox_;
  QWidget *Picture2_;
  QLineEdit *Text1_;
  QScrollBar *vscroll_;
  QFrame *xbox_[NoteList::kPage];
  QLabel *xnum_[NoteList::kPage];
  QLabel *xword_[NoteList::kPage];
  QLabel *xmeaning_[NoteList::kPage];
  QMenu *mnupopup_;
  web::WebView *wb_ = nullptr;
  QList<QShortcut *> listKeys_;  // off while the dictionary is shown
};
