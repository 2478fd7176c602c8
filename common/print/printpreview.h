#pragma once
// Printing from a window: a button that offers the two sheets, and the print
// preview with "인쇄" and "PDF로 저장". Nothing here waits in a nested event
// loop: the menu pops up, the preview is a window of its own, the printer and
// file dialogs are opened with open().

#include <QDialog>
#include <QPrinter>

#include <functional>

#include "common/print/printlayout.h"

class QLabel;
class QPrintPreviewWidget;
class QPushButton;

namespace print {

// Gives the button a small menu of the sheets ("단어 목록", "시험지"); the
// chosen one opens in a preview of source(), asked at that moment. Without
// entries the learner is told so instead.
void attachSheetMenu(QPushButton *button, std::function<SheetSource()> source);

// The preview of one sheet, a window beside (and owned by) the window it was
// opened from.
class PrintPreview : public QDialog {
  Q_OBJECT
 public:
  PrintPreview(SheetSource source, Sheet sheet, QWidget *parent = nullptr);

  // Writes the PDF to the chosen path; a failure is shown with its reason.
  bool savePdf(const QString &path);
  QPrintPreviewWidget *view() const { return view_; }
  QString statusText() const;
  // Where the PDF save dialog starts: the documents folder and a proposed name.
  QString proposedPdfPath() const;

 private:
  void askPdfPath();
  void print();
  void showPageNumber();

  SheetSource source_;
  Sheet sheet_;
  QPrinter printer_{QPrinter::HighResolution};
  QPrintPreviewWidget *view_ = nullptr;
  QLabel *page_ = nullptr;
  QLabel *status_ = nullptr;
};

}  // namespace print
