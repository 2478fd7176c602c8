#include "tandril/views/clip/frmclip.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/formats/formats.h"
#include "common/textfile.h"
#include "common/texts.h"
#include "common/vbvalue.h"
#include "common/widgets/userbt.h"
#include "tandril/data/settings.h"
#include "tandril/host/studywindow.h"

QString frmclip::title() { return tr("오르반 탄드릴 클립보드"); }
QString frmclip::noFileText() { return tr("단어장 파일이 없습니다!"); }
QString frmclip::savedText() { return tr("저장되었습니다."); }
QString frmclip::keptUnreadableText() {
  return tr("클립 노트 파일은 그대로 둡니다. 이번에 클립하는 단어는 이 목록에만 남으니, "
            "보관하려면 \"단어장으로 저장\"을 눌러 주세요.");
}
QString frmclip::keptInWindowText() {
  return tr("목록은 그대로 남아 있으니, \"단어장으로 저장\"으로 다른 곳에 저장하거나 "
            "공간을 확보한 뒤 창을 다시 닫아 주세요.\n\n지금 클립 보드를 다시 열까요?");
}

namespace {
constexpr int kMargin = 8;
const int kWordColumn = twips(4300);

QString noteFileOf(const StudyContext &context) {
  if (context.settings) return context.settings->paths().noteFile;
  return SettingsPaths::inDocuments(SettingsPaths::documentsFolder()).noteFile;
}

// Where the save dialog starts before anything was saved: the word-book folder.
QString wordBookFolderOf(const StudyContext &context) {
  if (context.settings && !context.settings->values.NoteRoot.isEmpty()) return context.settings->values.NoteRoot;
  return SettingsPaths::documentsFolder();
}

QString noteLabelText(const QString &noteFile) {
  return frmclip::tr("클립한 단어는 %1 파일에 저장됩니다. 이 창을 닫은 뒤에는 이 파일을 직접 고칠 수도 있습니다.")
      .arg(QDir::toNativeSeparators(noteFile));
}
}  // namespace

frmclip::frmclip(const StudyContext &context, QWidget *parent)
    : QWidget(parent), note_(noteFileOf(context)), lastSavePath_(wordBookFolderOf(context)) {
  setObjectName(QStringLiteral("frmclip"));
  setWindowTitle(title());
  setAttribute(Qt::WA_DeleteOnClose);
  // A clip comes from a test or the note viewer, where the keyboard stays.
  setAttribute(Qt::WA_ShowWithoutActivating);

  picmenu_ = new QWidget(this);
  picmenu_->setObjectName(QStringLiteral("picmenu"));
  auto *bar = new QVBoxLayout(picmenu_);
  bar->setContentsMargins(kMargin, kMargin, kMargin, 4);
  bar->setSpacing(4);
  auto *menu = new QHBoxLayout;
  bar->addLayout(menu);
  const QString captions[2] = {tr("선택 단어 삭제"), tr("단어장으로 저장")};
  const QStyle::StandardPixmap pictures[2] = {QStyle::SP_TrashIcon, QStyle::SP_DialogSaveButton};
  for (int i = 0; i < 2; ++i) {
    clipbtn_[i] = new userbt(captions[i], picmenu_);
    clipbtn_[i]->setObjectName(QStringLiteral("clipbtn%1").arg(i));
    clipbtn_[i]->setPicture(style()->standardIcon(pictures[i]).pixmap(16, 16));
    menu->addWidget(clipbtn_[i]);
  }
  // Exporting comes after the suite's own buttons, which keep their places.
  exportbtn_ = new userbt(tr("내보내기"), picmenu_);
  exportbtn_->setObjectName(QStringLiteral("cmdexport"));
  exportbtn_->setPicture(style()->standardIcon(QStyle::SP_ArrowForward).pixmap(16, 16));
  menu->addWidget(exportbtn_);
  menu->addStretch(1);
  // The real place of the clip note file, which may be long: it wraps, and
  // it can be selected and copied.
  auto *label1 = new QLabel(noteLabelText(note_.file()), picmenu_);
  label1->setObjectName(QStringLiteral("Label1"));
  label1->setStyleSheet(QStringLiteral("color: gray;"));
  label1->setWordWrap(true);
  label1->setTextInteractionFlags(Qt::TextSelectableByMouse);
  bar->addWidget(label1);
  connect(clipbtn_[0], &QAbstractButton::clicked, this, &frmclip::deleteSelected);
  connect(clipbtn_[1], &QAbstractButton::clicked, this, &frmclip::saveAsWordBook);
  connect(exportbtn_, &QAbstractButton::clicked, this, &frmclip::exportWordBook);

  auto *lne = new QFrame(this);
  lne_ = lne;
  lne->setObjectName(QStringLiteral("lne"));
  lne->setFrameShape(QFrame::HLine);
  lne->setFrameShadow(QFrame::Sunken);

  lv_ = new QTreeWidget(this);
  lv_->setObjectName(QStringLiteral("lv"));
  lv_->setColumnCount(2);
  lv_->setHeaderLabels({tr("단어"), tr("뜻")});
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

  loadFailed_ = !note_.LoadTXT(&loadError_);
  for (const ClipRow &row : note_.rows()) addItem(row);
  resize(640, 460);
}

void frmclip::addItem(const ClipRow &row) {
  auto *item = new QTreeWidgetItem(lv_, {row.word, row.meaning});
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
}

void frmclip::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  if (!loadFailed_ || loadReported_) return;
  loadReported_ = true;
  // After the caller has shown and raised the window, so the box comes up
  // over it; it counts as open from now on, so the keyboard stays here.
  ++boxesOpen_;
  QTimer::singleShot(0, this, [this] {
    --boxesOpen_;
    // An absent file is the usual first run; a file that is there but cannot
    // be read is told apart, once, and kept.
    if (note_.unreadable())
      tell(textfile::describeFailure(false, QDir::toNativeSeparators(note_.file()), loadError_) +
               QStringLiteral("\n\n") + keptUnreadableText(),
           titles::warning(), ui::Icon::Warning);
    else
      tell(noFileText(), tr("단어장"), ui::Icon::Information);
  });
}

void frmclip::tell(const QString &text, const QString &title, ui::Icon icon) {
  ++boxesOpen_;
  ui::message(this, text, title, icon, [self = QPointer<frmclip>(this)] {
    if (!self) return;
    --self->boxesOpen_;
    self->giveKeyboardBack();
  });
}

void frmclip::giveKeyboardBack() {
  if (boxesOpen_ > 0 || !returnTo_) return;
  QWidget *back = returnTo_;
  returnTo_ = nullptr;
  if (back->isVisible()) back->activateWindow();
}

void frmclip::append(const QString &word, const QString &meaning) {
  QString error;
  const bool written = note_.append(word, meaning, &error);
  addItem(note_.rows().last());
  lv_->scrollToBottom();
  // A file that could not be read was reported when the window opened.
  if (!written && !note_.unreadable()) reportWriteFailure(note_.file(), error);
}

void frmclip::deleteSelected() {
  const QList<QTreeWidgetItem *> selected = lv_->selectedItems();
  int row = -1;
  if (!selected.isEmpty()) {
    row = lv_->indexOfTopLevelItem(selected.first());
    delete lv_->takeTopLevelItem(row);
  }
  QString error;
  if (!note_.removeRow(row, &error) && !note_.unreadable()) reportWriteFailure(note_.file(), error);
}

void frmclip::saveAsWordBook() {
  ui::chooseSaveFile(
      this, tr("텍스트 단어장으로 저장"), tr("오르반 탄드릴 단어장 파일(*.ots;*.txt)|*.ots;*.txt"),
      [this](const QString &path) {
        lastSavePath_ = path;
        QString error;
        if (note_.SaveTXT(path, &error))
          tell(savedText(), tr("저장"), ui::Icon::Information);
        else
          reportWriteFailure(path, error);
      },
      lastSavePath_);
}

void frmclip::exportWordBook() {
  ui::chooseSaveFile(
      this, tr("단어장 내보내기"), formats::exportFilter(),
      [this](const QString &path) {
        lastExportPath_ = path;
        QString error;
        if (note_.exportTo(path, &error))
          tell(savedText(), tr("내보내기"), ui::Icon::Information);
        else
          reportWriteFailure(path, error);
      },
      // The first export starts in the folder of the saves, without their
      // name, whose extension would choose our own format.
      !lastExportPath_.isEmpty()      ? lastExportPath_
      : QFileInfo(lastSavePath_).isDir() ? lastSavePath_
                                         : QFileInfo(lastSavePath_).absolutePath());
}

void frmclip::reportWriteFailure(const QString &path, const QString &reason) {
  // A write that failed is never silent, and it never ends the program.
  tell(textfile::describeFailure(true, QDir::toNativeSeparators(path), reason), titles::error(), ui::Icon::Error);
}

void frmclip::closeEvent(QCloseEvent *event) {
  QWidget::closeEvent(event);
  // The file follows the list; a file that could not be read stays as it is.
  QString error;
  if (note_.unreadable() || note_.save(&error)) return;
  // The rewrite failed: the window goes out of sight but lives on with its
  // list, which may hold clips the file never got. The main window reopens
  // it as it is, and the next close tries again. (Refusing the close would
  // also stop the program from ending.)
  setAttribute(Qt::WA_DeleteOnClose, false);
  ui::ask(nullptr, textfile::describeFailure(true, QDir::toNativeSeparators(note_.file()), error) + QStringLiteral("\n\n") +
                       keptInWindowText(),
          titles::error(), ui::Icon::Error, [self = QPointer<frmclip>(this)](bool yes) {
            if (!self) return;
            self->setAttribute(Qt::WA_DeleteOnClose);
            if (yes) self->show();
          });
}

void frmclip::keyPressEvent(QKeyEvent *event) {
  // Enter presses the button with the focus, as Space does.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
    for (userbt *b : clipbtn_) {
      if (b == focusWidget()) {
        b->click();
        return;
      }
    }
  }
  QWidget::keyPressEvent(event);
}

void frmclip::resizeEvent(QResizeEvent *) {
  // The label under the buttons wraps, so the bar is as tall as the width makes it.
  QLayout *bar = picmenu_->layout();
  const int menuHeight = bar->hasHeightForWidth() ? bar->totalHeightForWidth(width()) : picmenu_->sizeHint().height();
  picmenu_->setGeometry(0, 0, width(), menuHeight);
  lne_->setGeometry(0, menuHeight, width(), 4);
  const int top = menuHeight + 6;
  lv_->setGeometry(kMargin, top, std::max(0, width() - 2 * kMargin),
                   std::max(0, height() - menuHeight - twips(200)));
  // The word column keeps its width; the meaning column takes the rest.
  lv_->setColumnWidth(0, kWordColumn);
}

void frmclip::clip(const StudyContext &context, const QString &word, const QString &meaning) {
  QPointer<QWidget> before = QApplication::activeWindow();
  if (auto *clip = context.open ? qobject_cast<frmclip *>(context.open(StudyKind::ClipNote)) : nullptr) {
    clip->append(word, meaning);
    // The window opens without taking the keyboard; only a message it shows
    // does, and the keyboard goes back when the message is closed.
    if (clip->boxesOpen_ > 0 && before && before != clip) clip->returnTo_ = before;
    return;
  }
  ClipNote note(noteFileOf(context));
  QString error;
  if (!note.append(word, meaning, &error))
    ui::message(before, textfile::describeFailure(true, QDir::toNativeSeparators(note.file()), error),
                titles::error(), ui::Icon::Error);
}

QWidget *makeClipNote(const StudyContext &context) { return new frmclip(context); }
