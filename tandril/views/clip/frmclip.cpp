#include "tandril/views/clip/frmclip.h"

#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTreeWidget>

#include "common/vbvalue.h"
#include "common/widgets/messagebox.h"
#include "common/widgets/userbt.h"
#include "tandril/data/settings.h"

const QString frmclip::kTitle = QStringLiteral("오르반 탄드릴 클립보드");
const QString frmclip::kNoFile = QStringLiteral("단어장 파일이 없습니다!");
const QString frmclip::kSaved = QStringLiteral("저장되었습니다.");
const QString frmclip::kWriteFailed = QStringLiteral("파일에 쓰지 못했습니다. 폴더가 있는지, 쓰기가 허용되는지 확인해 주세요.");

namespace {
const QString kSaveTitle = QStringLiteral("텍스트 단어장으로 저장");
const QString kSaveFilter = QStringLiteral("오르반 탄드릴 단어장 파일(*.ots;*.txt)|*.ots;*.txt");
constexpr int kMargin = 8;
// Geometry is given in twips; 15 twips make one device-independent pixel.
constexpr int twipsToPixels(int twips) { return twips / 15; }
const int kWordColumn = twipsToPixels(4300);

QString noteFileOf(const StudyContext &context) {
  if (context.settings) return context.settings->paths().noteFile;
  return SettingsPaths::inDocuments(SettingsPaths::documentsFolder()).noteFile;
}
}  // namespace

frmclip::frmclip(const StudyContext &context, QWidget *parent) : QWidget(parent), note_(noteFileOf(context)) {
  setObjectName(QStringLiteral("frmclip"));
  setWindowTitle(kTitle);
  setAttribute(Qt::WA_DeleteOnClose);

  picmenu_ = new QWidget(this);
  picmenu_->setObjectName(QStringLiteral("picmenu"));
  auto *menu = new QHBoxLayout(picmenu_);
  menu->setContentsMargins(kMargin, kMargin, kMargin, 4);
  const QString captions[2] = {QStringLiteral("선택 단어 삭제"), QStringLiteral("단어장으로 저장")};
  const QStyle::StandardPixmap pictures[2] = {QStyle::SP_TrashIcon, QStyle::SP_DialogSaveButton};
  for (int i = 0; i < 2; ++i) {
    clipbtn_[i] = new userbt(captions[i], picmenu_);
    clipbtn_[i]->setObjectName(QStringLiteral("clipbtn%1").arg(i));
    clipbtn_[i]->setPicture(style()->standardIcon(pictures[i]).pixmap(16, 16));
    menu->addWidget(clipbtn_[i]);
  }
  auto *label1 = new QLabel(QStringLiteral("프로그램 폴더의 note.txt로 수동 수정할 수 있습니다."), picmenu_);
  label1->setObjectName(QStringLiteral("Label1"));
  label1->setStyleSheet(QStringLiteral("color: gray;"));
  menu->addSpacing(12);
  menu->addWidget(label1, 1);
  connect(clipbtn_[0], &QAbstractButton::clicked, this, &frmclip::deleteSelected);
  connect(clipbtn_[1], &QAbstractButton::clicked, this, &frmclip::saveAsWordBook);

  auto *lne = new QFrame(this);
  lne_ = lne;
  lne->setObjectName(QStringLiteral("lne"));
  lne->setFrameShape(QFrame::HLine);
  lne->setFrameShadow(QFrame::Sunken);

  lv_ = new QTreeWidget(this);
  lv_->setObjectName(QStringLiteral("lv"));
  lv_->setColumnCount(2);
  lv_->setHeaderLabels({QStringLiteral("단어"), QStringLiteral("뜻")});
  lv_->setRootIsDecorated(false);
  lv_->setUniformRowHeights(true);
  lv_->setAllColumnsShowFocus(true);
  lv_->setSelectionMode(QAbstractItemView::SingleSelection);

  // The list's colour and size come from the detail file's Clipnote section.
  if (context.settings) {
    VbColor color;
    if (parseVbColor(context.settings->detail.ClipForecolor, &color) && !color.system) {
      QPalette pal = lv_->palette();
      pal.setColor(QPalette::Text, QColor(color.red, color.green, color.blue));
      lv_->setPalette(pal);
    }
    const int size = vbInt(context.settings->detail.ClipFontsize);
    if (size > 0) {
      QFont font = lv_->font();
      font.setPointSize(size);
      lv_->setFont(font);
    }
  }

  loadFailed_ = !note_.LoadTXT();
  for (const ClipRow &row : note_.rows()) addItem(row);
  resize(640, 460);
}

void frmclip::addItem(const ClipRow &row) {
  auto *item = new QTreeWidgetItem(lv_, {row.word, row.meaning});
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
}

void frmclip::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  if (loadFailed_ && !loadReported_) {
    loadReported_ = true;
    ui::message(this, kNoFile, QStringLiteral("단어장"), ui::Icon::Information);
  }
}

void frmclip::append(const QString &word, const QString &meaning) {
  const bool written = note_.append(word, meaning);
  addItem(note_.rows().last());
  lv_->scrollToBottom();
  if (!written) reportWriteFailure(note_.file(), this);
}

void frmclip::deleteSelected() {
  const QList<QTreeWidgetItem *> selected = lv_->selectedItems();
  int row = -1;
  if (!selected.isEmpty()) {
    row = lv_->indexOfTopLevelItem(selected.first());
    delete lv_->takeTopLevelItem(row);
  }
  if (!note_.removeRow(row)) reportWriteFailure(note_.file(), this);
}

void frmclip::saveAsWordBook() {
  ui::chooseSaveFile(
      this, kSaveTitle, kSaveFilter,
      [this](const QString &path) {
        lastSavePath_ = path;
        if (note_.SaveTXT(path))
          ui::message(this, kSaved, QStringLiteral("저장"), ui::Icon::Information);
        else
          reportWriteFailure(path, this);
      },
      lastSavePath_);
}

void frmclip::reportWriteFailure(const QString &path, QWidget *parent) {
  // A write that failed is never silent, and it never ends the program.
  ui::message(parent, kWriteFailed + QStringLiteral("\n") + QDir::toNativeSeparators(path), QStringLiteral("오류"),
              ui::Icon::Error);
}

void frmclip::closeEvent(QCloseEvent *event) {
  // The file follows the list; what was appended is already on disk, so a
  // failed rewrite loses only the deletions, and the user is told so.
  if (!note_.save()) reportWriteFailure(note_.file(), nullptr);  // this window is going
  QWidget::closeEvent(event);
}

void frmclip::resizeEvent(QResizeEvent *) {
  const int menuHeight = picmenu_->sizeHint().height();
  picmenu_->setGeometry(0, 0, width(), menuHeight);
  lne_->setGeometry(0, menuHeight, width(), 4);
  const int top = menuHeight + 6;
  lv_->setGeometry(kMargin, top, std::max(0, width() - 2 * kMargin),
                   std::max(0, height() - menuHeight - twipsToPixels(200)));
  // The word column keeps its width; the meaning column takes the rest.
  lv_->setColumnWidth(0, kWordColumn);
}

void frmclip::clip(const StudyContext &context, const QString &word, const QString &meaning) {
  if (auto *clip = context.open ? qobject_cast<frmclip *>(context.open(StudyKind::ClipNote)) : nullptr) {
    clip->append(word, meaning);
    return;
  }
  ClipNote note(noteFileOf(context));
  if (!note.append(word, meaning))
    ui::message(nullptr, kWriteFailed + QStringLiteral("\n") + QDir::toNativeSeparators(note.file()),
                QStringLiteral("오류"), ui::Icon::Error);
}

QWidget *makeClipNote(const StudyContext &context) { return new frmclip(context); }
