#include "zerel/windows/frmzerel.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>

#include "common/print/printpreview.h"
#include "common/widgets/messagebox.h"

using zerel::MessageIcon;

namespace {

ui::Icon boxIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Error: return ui::Icon::Error;
    case MessageIcon::Warning: return ui::Icon::Warning;
    case MessageIcon::Information: break;
  }
  return ui::Icon::Information;
}

template <class T>
T *named(T *widget, const char *name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

}  // namespace

frmzerel::frmzerel(zerel::WizardKind kind, int number, const QString &editPath, QWidget *parent)
    : QWidget(parent), logic_(kind, number, editPath) {
  setObjectName(QStringLiteral("frmzerel"));
  setAttribute(Qt::WA_DeleteOnClose);
  const zerel::WizardSetup &setup = logic_.setup();

  labtitle = named(new QLabel(tr("새 단어장"), this), "labtitle");
  QFont titleFont = labtitle->font();
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
  titleFont.setBold(true);
  labtitle->setFont(titleFont);

  lv = named(new QTableView(this), "lv");
  lv->setModel(logic_.rows());
  lv->setSelectionBehavior(QAbstractItemView::SelectRows);
  lv->setSelectionMode(QAbstractItemView::SingleSelection);
  lv->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lv->setAlternatingRowColors(true);
  lv->setWordWrap(false);
  // The media column shows file names; a long one keeps its start and its extension.
  lv->setTextElideMode(Qt::ElideMiddle);
  // The last column shown takes what the others leave, so the grid is filled.
  lv->horizontalHeader()->setStretchLastSection(true);
  lv->verticalHeader()->setDefaultSectionSize(lv->fontMetrics().height() + 6);
  lv->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  lv->horizontalHeader()->setHighlightSections(false);
  lv->setColumnHidden(zerel::RowsModel::MediaColumn, !setup.mediaColumn);

  // Entry fields.
  Picture1 = named(new QWidget(this), "Picture1");
  Label2 = named(new QLabel(setup.wordLabel, Picture1), "Label2");
  Label3 = named(new QLabel(setup.meaningLabel, Picture1), "Label3");
  Text1 = named(new QLineEdit(Picture1), "Text1");
  Text2 = named(new QLineEdit(Picture1), "Text2");
  auto *entry = new QGridLayout(Picture1);
  entry->setContentsMargins(0, 0, 0, 0);
  entry->addWidget(Label2, 0, 0);
  entry->addWidget(Text1, 0, 1);
  entry->addWidget(Label3, 1, 0);
  entry->addWidget(Text2, 1, 1);
  entry->setColumnStretch(1, 1);

  // Header fields.
  Picture2 = named(new QWidget(this), "Picture2");
  Label6 = named(new QLabel(tr("작성자 :"), Picture2), "Label6");
  Label7 = named(new QLabel(tr("날짜 :"), Picture2), "Label7");
  Label8 = named(new QLabel(tr("코멘트 :"), Picture2), "Label8");
  Text4 = named(new QLineEdit(Picture2), "Text4");
  Text5 = named(new QLineEdit(Picture2), "Text5");
  Text6 = named(new QLineEdit(Picture2), "Text6");
  Check1 = named(new QCheckBox(tr("멀티미디어 전용 단어장"), Picture2), "Check1");
  auto *header = new QGridLayout(Picture2);
  header->setContentsMargins(0, 0, 0, 0);
  header->addWidget(Label6, 0, 0);
  header->addWidget(Text4, 0, 1);
  header->addWidget(Label7, 0, 2);
  header->addWidget(Text5, 0, 3);
  header->addWidget(Label8, 1, 0);
  header->addWidget(Text6, 1, 1);
  header->addWidget(Check1, 1, 2, 1, 2);
  header->setColumnStretch(1, 2);
  header->setColumnStretch(3, 1);

  // Buttons and progress.
  Picture3 = named(new QWidget(this), "Picture3");
  Command1 = named(new QPushButton(tr("원본 보기"), Picture3), "Command1");
  Command2 = named(new QPushButton(logic_.saveCaption(), Picture3), "Command2");
  Command3 = named(new QPushButton(tr("선택 수정"), Picture3), "Command3");
  Command4 = named(new QPushButton(tr("탄드릴"), Picture3), "Command4");
  Command5 = named(new QPushButton(tr("모두 제거"), Picture3), "Command5");
  Command6 = named(new QPushButton(tr("선택 제거(&D)"), Picture3), "Command6");
  Command7 = named(new QPushButton(tr("선택 멀티미디어 첨부(&M)"), Picture3), "Command7");
  for (QPushButton *b : {Command1, Command2, Command3, Command4, Command5, Command6, Command7})
    b->setMinimumWidth(b->sizeHint().width() + 16);
  pbar = named(new QProgressBar(Picture3), "pbar");
  pbar->setTextVisible(false);
  pbar->setMaximumHeight(12);
  Command2->setDefault(false);
  Command2->setAutoDefault(false);
  auto *buttons = new QVBoxLayout(Picture3);
  buttons->setContentsMargins(0, 0, 0, 0);
  auto *row = new QHBoxLayout;
  row->addWidget(Command3);
  row->addWidget(Command6);
  row->addWidget(Command5);
  row->addWidget(Command7);
  row->addStretch(1);
  row->addWidget(Command1);
  row->addWidget(Command4);
  row->addWidget(Command2);
  buttons->addLayout(row);
  buttons->addWidget(pbar);

  // Printing sits at the right of the title, which is as tall as a button:
  // the button row below is full in some kinds of book.
  cmdprint = named(new QPushButton(tr("인쇄"), this), "cmdprint");
  cmdprint->setToolTip(tr("단어들을 단어 목록이나 시험지로 인쇄합니다."));
  cmdprint->setAutoDefault(false);
  // Exporting to other programs' formats sits beside it.
  cmdexport = named(new QPushButton(tr("내보내기"), this), "cmdexport");
  cmdexport->setToolTip(tr("단어들을 CSV, KVTML 또는 Anki가 가져오는 텍스트로 저장합니다."));
  cmdexport->setAutoDefault(false);
  auto *titleRow = new QHBoxLayout;
  titleRow->addWidget(labtitle, 1);
  titleRow->addWidget(cmdexport, 0, Qt::AlignVCenter);
  titleRow->addWidget(cmdprint, 0, Qt::AlignVCenter);

  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->setSpacing(6);
  layout->addLayout(titleRow);
  layout->addWidget(lv, 1);
  layout->addWidget(Picture1);
  layout->addWidget(Picture2);
  layout->addWidget(Picture3);

  // Tab walks the window as it reads: grid, entry fields, header, then the buttons left to right.
  const QList<QWidget *> order = {lv,       Text1,    Text2,    Text4,    Text5,    Text6,    Check1,
                                  Command3, Command6, Command5, Command7, Command1, Command4, Command2, cmdexport, cmdprint};
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

  Text4->setText(logic_.fields().author);
  Text5->setText(logic_.fields().date);
  Text6->setText(logic_.fields().comment);
  Check1->setChecked(logic_.fields().multimediaOnly);
  Check1->setEnabled(setup.multimedia);
  Command7->setVisible(setup.multimedia);

  connect(Text1, &QLineEdit::returnPressed, this, &frmzerel::word_Enter);
  connect(Text2, &QLineEdit::returnPressed, this, &frmzerel::meaning_Enter);
  connect(Text4, &QLineEdit::textChanged, this, [this](const QString &t) { logic_.setAuthor(t); });
  connect(Text5, &QLineEdit::textChanged, this, [this](const QString &t) { logic_.setDate(t); });
  connect(Text6, &QLineEdit::textChanged, this, [this](const QString &t) { logic_.setComment(t); });
  connect(Check1, &QCheckBox::toggled, this, [this](bool on) { logic_.setMultimediaOnly(on); });
  connect(Command1, &QPushButton::clicked, this, &frmzerel::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &frmzerel::Command2_Click);
  connect(Command3, &QPushButton::clicked, this, &frmzerel::Command3_Click);
  connect(Command4, &QPushButton::clicked, this, &frmzerel::Command4_Click);
  connect(Command5, &QPushButton::clicked, this, &frmzerel::Command5_Click);
  connect(Command6, &QPushButton::clicked, this, &frmzerel::Command6_Click);
  connect(Command7, &QPushButton::clicked, this, &frmzerel::Command7_Click);

  connect(&logic_, &zerel::WizardLogic::stateChanged, this, &frmzerel::render);
  connect(&logic_, &zerel::WizardLogic::fieldsLoaded, this, &frmzerel::fillFields);
  connect(&logic_, &zerel::WizardLogic::status, this, &frmzerel::status);
  connect(&logic_, &zerel::WizardLogic::message, this,
          [this](const QString &text, const QString &title, MessageIcon icon) {
            ui::message(this, text, title, boxIcon(icon));
          });
  connect(&logic_, &zerel::WizardLogic::askRemoveAll, this,
          [this](const QString &text, const QString &title, MessageIcon icon) {
            ui::ask(this, text, title, boxIcon(icon), [this](bool yes) { logic_.removeAllAnswered(yes); });
          });
  connect(&logic_, &zerel::WizardLogic::askOverwrite, this,
          [this](const QString &text, const QString &title, MessageIcon icon) {
            ui::ask(this, text, title, boxIcon(icon), [this](bool yes) { logic_.overwriteAnswered(yes); });
          });
  connect(&logic_, &zerel::WizardLogic::askWriteBack, this,
          [this](const QString &text, const QString &title, MessageIcon icon) {
            ui::ask(this, text, title, boxIcon(icon), [this](bool yes) { logic_.writeBackAnswered(yes); });
          });
  connect(&logic_, &zerel::WizardLogic::wantSavePath, this,
          [this](const QString &folder, const QString &title, const QString &filter) {
            chooseSavePath(folder, title, filter);
          });
  connect(&logic_, &zerel::WizardLogic::wantExportPath, this,
          [this](const QString &folder, const QString &title, const QString &filter) {
            ui::chooseSaveFile(this, title, filter, [this](const QString &path) { logic_.exportPathChosen(path); },
                               folder);
          });
  connect(cmdexport, &QPushButton::clicked, &logic_, &zerel::WizardLogic::exportBook);
  print::attachSheetMenu(cmdprint, [this] { return logic_.sheetSource(); });
  logic_.setEditorOpener([](const QString &path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); });

  render();
  resize(660, 520);
}

// The word field takes the keys at once, so a new book can be typed right away.
void frmzerel::start() {
  Text1->setFocus();
  logic_.start();
}

// The save dialog leaves the overwrite question to the wizard, which asks it
// in its own words (and not at all when editing).
void frmzerel::chooseSavePath(const QString &folder, const QString &title, const QString &filter) {
  ui::chooseSaveFile(
      this, title, filter, [this](const QString &path) { logic_.savePathChosen(path); }, folder, {},
      ui::Overwrite::CallerAsks);
}

int frmzerel::selectedRow() const {
  const QModelIndexList rows = lv->selectionModel()->selectedRows();
  return rows.isEmpty() ? 0 : rows.first().row() + 1;
}

void frmzerel::render() {
  setWindowTitle(logic_.caption());
  labtitle->setText(logic_.title());
  const bool sourceAppears = Command1->isHidden() && logic_.sourceShown();
  Command1->setVisible(logic_.sourceShown());
  Command4->setVisible(logic_.tandrilShown());
  Command2->setText(logic_.saveCaption());
  Command2->setEnabled(!logic_.saving());
  cmdexport->setEnabled(!logic_.saving());
  Command3->setText(logic_.editCaption());
  Command5->setEnabled(logic_.removeEnabled());
  Command6->setEnabled(logic_.removeEnabled());
  Command7->setEnabled(logic_.removeEnabled());
  pbar->setVisible(logic_.progressShown());
  if (sourceAppears) fitButtons();
  pbar->setMaximum(qMax(1, logic_.progressMaximum()));
  pbar->setValue(qMin(logic_.progressValue(), pbar->maximum()));
}

// A button shown later ("원본 보기" after the first save) must not squeeze the
// row below its captions: the child window grows to what the row needs.
void frmzerel::fitButtons() {
  QWidget *frame = parentWidget();
  if (!frame || !isVisible()) return;
  const int need = frame->minimumSizeHint().width();
  if (frame->width() < need) frame->resize(need, frame->height());
}

void frmzerel::fillFields() {
  Text4->setText(logic_.fields().author);
  Text5->setText(logic_.fields().date);
  Text6->setText(logic_.fields().comment);
}

void frmzerel::resizeColumns() {
  const int width = lv->viewport()->width();
  const bool media = logic_.setup().mediaColumn;
  lv->setColumnWidth(zerel::RowsModel::WordColumn, width / 4);
  lv->setColumnWidth(zerel::RowsModel::MeaningColumn, media ? width / 4 : width / 2);
  if (media) lv->setColumnWidth(zerel::RowsModel::MediaColumn, width / 4);
}

void frmzerel::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  resizeColumns();
}

void frmzerel::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  resizeColumns();
}

void frmzerel::word_Enter() {
  if (logic_.wordEntered(Text1->text())) Text2->setFocus();
}

void frmzerel::meaning_Enter() {
  if (!logic_.meaningEntered(Text1->text(), Text2->text())) {
    Text1->selectAll();
    Text1->setFocus();
    return;
  }
  Text1->setFocus();
  Text1->clear();
  Text2->clear();
  lv->scrollToBottom();
}

void frmzerel::Command1_Click() { logic_.showSource(); }

void frmzerel::Command2_Click() { logic_.save(); }

void frmzerel::Command3_Click() {
  if (logic_.editing()) {
    logic_.confirmEdit(Text1->text(), Text2->text());
    Text1->clear();
    Text2->clear();
    return;
  }
  if (const std::optional<zerel::BookRow> row = logic_.beginEdit(selectedRow())) {
    Text1->setText(row->word);
    Text2->setText(row->meaning);
  }
}

void frmzerel::Command4_Click() { logic_.startTandril(); }

void frmzerel::Command5_Click() { logic_.removeAllClicked(); }

void frmzerel::Command6_Click() { logic_.removeSelected(selectedRow()); }

void frmzerel::Command7_Click() {
  ui::chooseOpenFile(this, tr("멀티미디어 열기"), tr("모든 지원 가능한 멀티미디어 파일(*.*)|*.*"),
                     [this](const QString &path) { logic_.attachMediaChosen(selectedRow(), path); },
                     logic_.mediaFolder());
}
