#include "common/print/printpreview.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

#include "common/print/sheetpainter.h"
#include "common/textfile.h"
#include "common/texts.h"
#include "common/widgets/messagebox.h"

namespace print {

namespace {

QAction *action(QToolBar *bar, const char *name, const QString &text) {
  QAction *a = bar->addAction(text);
  a->setObjectName(QString::fromLatin1(name));
  return a;
}

}  // namespace

void attachSheetMenu(QPushButton *button, std::function<SheetSource()> source) {
  auto *menu = new QMenu(button);
  menu->setObjectName(QStringLiteral("mnuprint"));
  QAction *list = menu->addAction(pageHeading(PageKind::WordList));
  list->setObjectName(QStringLiteral("mnuprintlist"));
  QAction *test = menu->addAction(pageHeading(PageKind::Questions));
  test->setObjectName(QStringLiteral("mnuprinttest"));
  auto open = [button, source = std::move(source)](Sheet sheet) {
    SheetSource s = source();
    if (s.entries.isEmpty()) {
      ui::message(button->window(), QCoreApplication::translate("printpreview", "인쇄할 단어가 없습니다."), titles::notice(),
                  ui::Icon::Information);
      return;
    }
    auto *preview = new PrintPreview(std::move(s), sheet, button->window());
    preview->show();
  };
  QObject::connect(list, &QAction::triggered, button, [open] { open(Sheet::WordList); });
  QObject::connect(test, &QAction::triggered, button, [open] { open(Sheet::TestSheet); });
  // popup(), not the button's own menu, which would run the menu's exec().
  QObject::connect(button, &QPushButton::clicked, menu, [button, menu] {
    const QPoint below = button->mapToGlobal(QPoint(0, button->height()));
    menu->popup(below);
  });
}

PrintPreview::PrintPreview(SheetSource source, Sheet sheet, QWidget *parent)
    : QDialog(parent), source_(std::move(source)), sheet_(sheet) {
  setObjectName(QStringLiteral("printPreview"));
  setAttribute(Qt::WA_DeleteOnClose);
  const PageKind kind = sheet == Sheet::WordList ? PageKind::WordList : PageKind::Questions;
  setWindowTitle(tr("인쇄 미리 보기 - %1").arg(pageHeading(kind)));
  setSizeGripEnabled(true);

  setSheetPage(&printer_);
  printer_.setDocName(source_.bookName);
  view_ = new QPrintPreviewWidget(&printer_, this);
  view_->setObjectName(QStringLiteral("preview"));
  view_->setZoomMode(QPrintPreviewWidget::FitToWidth);

  auto *bar = new QToolBar(this);
  bar->setObjectName(QStringLiteral("printBar"));
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  QAction *printAction = action(bar, "actprint", tr("인쇄"));
  QAction *pdfAction = action(bar, "actpdf", tr("PDF로 저장"));
  bar->addSeparator();
  QAction *previous = action(bar, "actprevious", tr("이전 쪽"));
  page_ = new QLabel(bar);
  page_->setObjectName(QStringLiteral("labpage"));
  page_->setContentsMargins(6, 0, 6, 0);
  bar->addWidget(page_);
  QAction *next = action(bar, "actnext", tr("다음 쪽"));
  bar->addSeparator();
  QAction *zoomOut = action(bar, "actzoomout", tr("축소"));
  QAction *zoomIn = action(bar, "actzoomin", tr("확대"));
  QAction *fitWidth = action(bar, "actfitwidth", tr("폭 맞춤"));
  QAction *wholePage = action(bar, "actwholepage", tr("쪽 전체"));
  bar->addSeparator();
  QAction *closeAction = action(bar, "actclose", tr("닫기"));

  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("labstatus"));
  status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  status_->setContentsMargins(6, 2, 6, 2);

  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(bar);
  layout->addWidget(view_, 1);
  layout->addWidget(status_);

  connect(view_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter *printer) {
    SheetPainter painter(source_, sheet_);
    painter.paint(printer);
  });
  connect(view_, &QPrintPreviewWidget::previewChanged, this, &PrintPreview::showPageNumber);
  connect(printAction, &QAction::triggered, this, &PrintPreview::print);
  connect(pdfAction, &QAction::triggered, this, &PrintPreview::askPdfPath);
  connect(previous, &QAction::triggered, this, [this] { view_->setCurrentPage(view_->currentPage() - 1); });
  connect(next, &QAction::triggered, this, [this] { view_->setCurrentPage(view_->currentPage() + 1); });
  connect(zoomIn, &QAction::triggered, view_, [this] { view_->zoomIn(); });
  connect(zoomOut, &QAction::triggered, view_, [this] { view_->zoomOut(); });
  connect(fitWidth, &QAction::triggered, view_, &QPrintPreviewWidget::fitToWidth);
  connect(wholePage, &QAction::triggered, view_, &QPrintPreviewWidget::fitInView);
  connect(closeAction, &QAction::triggered, this, &QDialog::close);

  const QSize room = screen() ? screen()->availableSize() : QSize(1280, 1024);
  // Wide enough for the whole tool bar, whose captions are longer in English.
  const int width = std::max(820, bar->sizeHint().width());
  resize(std::min(width, room.width() - 40), std::min(1000, room.height() - 60));
}

void PrintPreview::showPageNumber() {
  page_->setText(tr("%1 / %2 쪽").arg(view_->currentPage()).arg(view_->pageCount()));
}

QString PrintPreview::statusText() const { return status_->text(); }

QString PrintPreview::proposedPdfPath() const {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  return QDir(folder).filePath(proposedPdfName(source_.bookName, sheet_));
}

void PrintPreview::askPdfPath() {
  ui::chooseSaveFile(this, tr("PDF로 저장"), tr("PDF 파일(*.pdf)|*.pdf"),
                     [this](const QString &path) { savePdf(path); }, proposedPdfPath());
}

bool PrintPreview::savePdf(const QString &path) {
  QString reason;
  if (!writePdf(path, source_, sheet_, &reason)) {
    status_->clear();
    ui::message(this, textfile::describeFailure(true, path, reason), titles::error(), ui::Icon::Error);
    return false;
  }
  status_->setText(tr("PDF로 저장했습니다: %1").arg(QDir::toNativeSeparators(path)));
  return true;
}

void PrintPreview::print() {
  auto *dialog = new QPrintDialog(&printer_, this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setObjectName(QStringLiteral("printDialog"));
  connect(dialog, QOverload<QPrinter *>::of(&QPrintDialog::accepted), this, [this](QPrinter *) {
    view_->print();
    // The dialog may have changed the paper; the preview follows it.
    view_->updatePreview();
  });
  dialog->open();
}

}  // namespace print
