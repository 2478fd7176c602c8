#include "dovan/frmmain.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>

#include "common/formats/formats.h"
#include "common/texts.h"
#include "common/widgets/messagebox.h"

namespace dovan {
namespace {

// The dialogs' texts, read when a dialog opens, in the program's language.
QString bookFilter() {
  return frmmain::tr("오르반 탄드릴 단어장 파일(*.ots)|*.ots|텍스트 파일(*.txt)|*.txt|모든 형식(*.*)|*.*");
}
// Opening takes other programs' books as well.
QString openFilter() {
  return frmmain::tr("오르반 탄드릴 단어장 파일(*.ots)|*.ots|텍스트 파일(*.txt)|*.txt|") +
         formats::otherFormatsFilterEntry() + frmmain::tr("|모든 형식(*.*)|*.*");
}
QString openTitle() { return frmmain::tr("단어장 열기"); }
QString saveTitle() { return frmmain::tr("단어장 저장"); }

QPushButton *makeButton(QWidget *parent, const char *name, const QString &text) {
  auto *button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  // Room around the Korean caption, whatever the style's own margins.
  button->setMinimumWidth(button->fontMetrics().horizontalAdvance(text) + 36);
  button->setMinimumHeight(button->fontMetrics().height() + 14);
  return button;
}

// The suite's dialogs, reporting a cancel as done("").
void openDialog(QWidget *parent, const QString &title, const QString &filter, const QString &folder,
                std::function<void(const QString &)> done) {
  ui::chooseOpenFile(parent, title, filter, done, folder, [done] { done(QString()); });
}

void saveDialog(QWidget *parent, const QString &title, const QString &filter, const QString &folder,
                std::function<void(const QString &)> done) {
  ui::chooseSaveFile(parent, title, filter, done, folder, [done] { done(QString()); });
}

}  // namespace

frmmain::frmmain(QWidget *parent) : QWidget(parent), chooseOpen_(openDialog), chooseSave_(saveDialog) {
  setObjectName(QStringLiteral("frmmain"));
  setWindowTitle(tr("오르반 탄드릴 단어장 합치기/나누기 마법사 v1.1"));

  // Merge.
  Frame1_ = new QGroupBox(tr("합치기"), this);
  Frame1_->setObjectName(QStringLiteral("Frame1"));
  lst_ = new QListWidget(Frame1_);
  lst_->setObjectName(QStringLiteral("lst"));
  lst_->setSelectionMode(QAbstractItemView::SingleSelection);
  cmdAdd_ = makeButton(Frame1_, "cmdAdd", tr("추가(&A)"));
  cmdRemove_ = makeButton(Frame1_, "cmdRemove", tr("제거(&R)"));
  Label2_ = new QLabel(tr("저장 :"), Frame1_);
  Label2_->setObjectName(QStringLiteral("Label2"));
  txtPath_ = new QLineEdit(Frame1_);
  txtPath_->setObjectName(QStringLiteral("txtPath"));
  cmdBrowse_ = makeButton(Frame1_, "cmdBrowse", tr("찾아보기"));
  cmdcombine_ = makeButton(Frame1_, "cmdcombine", tr("합치기(&C)"));
  cmdcombine_->setEnabled(false);

  auto *sourceButtons = new QVBoxLayout;
  sourceButtons->addWidget(cmdAdd_);
  sourceButtons->addWidget(cmdRemove_);
  sourceButtons->addStretch();
  auto *sourceRow = new QHBoxLayout;
  sourceRow->addWidget(lst_, 1);
  sourceRow->addLayout(sourceButtons);
  auto *outputRow = new QHBoxLayout;
  outputRow->addWidget(Label2_);
  outputRow->addWidget(txtPath_, 1);
  outputRow->addWidget(cmdBrowse_);
  auto *combineRow = new QHBoxLayout;
  combineRow->addStretch();
  combineRow->addWidget(cmdcombine_);
  auto *mergeLayout = new QVBoxLayout(Frame1_);
  mergeLayout->addLayout(sourceRow, 1);
  mergeLayout->addLayout(outputRow);
  mergeLayout->addLayout(combineRow);

  // Divide.
  Frame2_ = new QGroupBox(tr("나누기"), this);
  Frame2_->setObjectName(QStringLiteral("Frame2"));
  Label1_ = new QLabel(tr("출력 :"), Frame2_);
  Label1_->setObjectName(QStringLiteral("Label1"));
  txtdPath_ = new QLineEdit(Frame2_);
  txtdPath_->setObjectName(QStringLiteral("txtdPath"));
  txtdPath_->setReadOnly(true);
  cmdDbrowse_ = makeButton(Frame2_, "cmdDbrowse", tr("찾아보기"));
  lv_ = new QTableView(Frame2_);
  lv_->setObjectName(QStringLiteral("lv"));
  lv_->setModel(logic_.divisionList());
  lv_->setSelectionBehavior(QAbstractItemView::SelectRows);
  lv_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lv_->setWordWrap(false);
  lv_->setShowGrid(false);
  lv_->verticalHeader()->hide();
  // Every row has the height of one line: the view never measures rows.
  lv_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  lv_->verticalHeader()->setDefaultSectionSize(lv_->fontMetrics().height() + 6);
  lv_->horizontalHeader()->setStretchLastSection(true);
  lv_->horizontalHeader()->setDefaultSectionSize(180);
  cmdDelLst_ = makeButton(Frame2_, "cmdDelLst", tr("선택 영역 리스트에서 제거(&D)"));
  cmdSaveAs_ = makeButton(Frame2_, "cmdSaveAs", tr("선택 영역 저장(&S)"));

  auto *pathRow = new QHBoxLayout;
  pathRow->addWidget(Label1_);
  pathRow->addWidget(txtdPath_, 1);
  pathRow->addWidget(cmdDbrowse_);
  auto *rowButtons = new QHBoxLayout;
  rowButtons->addStretch();
  rowButtons->addWidget(cmdDelLst_);
  rowButtons->addWidget(cmdSaveAs_);
  auto *divideLayout = new QVBoxLayout(Frame2_);
  divideLayout->addLayout(pathRow);
  divideLayout->addWidget(lv_, 1);
  divideLayout->addLayout(rowButtons);

  auto *layout = new QHBoxLayout(this);
  layout->addWidget(Frame1_, 2);
  layout->addWidget(Frame2_, 3);

  connect(cmdAdd_, &QPushButton::clicked, this, &frmmain::add);
  connect(cmdRemove_, &QPushButton::clicked, this, &frmmain::removeSource);
  connect(cmdBrowse_, &QPushButton::clicked, this, &frmmain::browseOutput);
  connect(cmdcombine_, &QPushButton::clicked, this, &frmmain::combine);
  connect(cmdDbrowse_, &QPushButton::clicked, this, &frmmain::browseDivision);
  connect(cmdDelLst_, &QPushButton::clicked, this, &frmmain::removeRows);
  connect(cmdSaveAs_, &QPushButton::clicked, this, &frmmain::saveRows);
  connect(txtPath_, &QLineEdit::textChanged, this, [this](const QString &text) {
    logic_.setOutputPath(text);
    cmdcombine_->setEnabled(logic_.canCombine());
  });

  resize(960, 560);
}

void frmmain::setFileChoosers(FileChooser open, FileChooser save) {
  chooseOpen_ = std::move(open);
  chooseSave_ = std::move(save);
}

QString frmmain::startFolder() const {
  if (!lastFolder_.isEmpty()) return lastFolder_;
  return wordBookFolder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

void frmmain::remember(const QString &path) {
  if (!path.isEmpty()) lastFolder_ = QFileInfo(path).absolutePath();
}

// The program's one failure message, followed by what failed and why.
void frmmain::showError(const QString &what) {
  ui::message(this, tr("오류가 발생하였습니다.\n") + what, titles::error(), ui::Icon::Error);
}

void frmmain::refreshSources() {
  lst_->clear();
  lst_->addItems(logic_.sources());
}

void frmmain::add() {
  chooseOpen_(this, openTitle(), tr("모든 파일(*.*)|*"), startFolder(), [this](const QString &path) {
    remember(path);
    logic_.addSource(path);
    refreshSources();
  });
}

void frmmain::removeSource() {
  const QList<QListWidgetItem *> selected = lst_->selectedItems();
  if (selected.isEmpty()) return;
  logic_.removeSource(lst_->row(selected.first()));
  refreshSources();
}

void frmmain::browseOutput() {
  chooseSave_(this, saveTitle(), bookFilter(), startFolder(), [this](const QString &path) {
    remember(path);
    txtPath_->setText(path);
  });
}

void frmmain::combine() {
  // A merge that worked ends the program; one that failed keeps the list, so
  // the learner can pick another output or fix a source and merge again.
  QString error;
  if (logic_.combine(&error))
    ui::message(this, tr("저장되었습니다."), tr("완료"), ui::Icon::Information,
                [this] { close(); });
  else
    showError(error);
}

void frmmain::browseDivision() {
  chooseOpen_(this, openTitle(), openFilter(), startFolder(), [this](const QString &path) {
    remember(path);
    QString error;
    const bool read = logic_.readForDivision(path, &error);
    txtdPath_->setText(logic_.divisionPath());
    if (!read) showError(error);
  });
}

RowMarks frmmain::selectedRows() const {
  return rowMarks(lv_->selectionModel()->selection(), logic_.divisionList()->rowCount());
}

void frmmain::removeRows() { logic_.removeSelected(selectedRows()); }

void frmmain::saveRows() {
  chooseSave_(this, saveTitle(), bookFilter(), startFolder(), [this, marks = selectedRows()](const QString &path) {
    if (path.isEmpty()) {
      ui::message(this, tr("잘못되었습니다"), titles::error(), ui::Icon::Error);
      return;
    }
    remember(path);
    QString error;
    if (logic_.saveSelected(path, marks, &error))
      ui::message(this, tr("저장되었습니다"), tr("저장"), ui::Icon::Information);
    else
      showError(error);
  });
}

}  // namespace dovan
