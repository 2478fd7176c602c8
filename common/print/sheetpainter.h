#pragma once
// Paints the word list and the test sheet onto a paged device: a QPrinter
// for the preview and the printer, a QPdfWriter for PDF files. Text is set in
// DejaVu Sans with Noto Sans CJK KR for Hangul, both embedded in a PDF.

#include <QByteArray>
#include <QList>
#include <QString>

#include "common/print/printlayout.h"

class QPagedPaintDevice;

namespace print {

// A4, portrait, 15 mm margins.
void setSheetPage(QPagedPaintDevice *device);

class SheetPainter {
 public:
  SheetPainter(SheetSource source, Sheet sheet);

  // Paints every page, one after another from the device's current page;
  // false when the device cannot be painted on.
  bool paint(QPagedPaintDevice *device);
  // The pages of the last paint.
  const QList<PageSlice> &pages() const { return pages_; }
  const SheetSource &source() const { return source_; }
  Sheet sheet() const { return sheet_; }

 private:
  SheetSource source_;
  Sheet sheet_;
  QList<PageSlice> pages_;
};

// The sheet as the bytes of a PDF file; empty when it could not be made.
QByteArray pdfBytes(const SheetSource &source, Sheet sheet, int *pages = nullptr);

// Writes the sheet as a PDF file. The old file is replaced only once the new
// one is written whole; false, with the reason (Korean) when asked, when the
// file could not be written.
bool writePdf(const QString &path, const SheetSource &source, Sheet sheet, QString *error = nullptr);

}  // namespace print
