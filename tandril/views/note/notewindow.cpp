#include "tandril/views/note/notewindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QWheelEvent>

#include <algorithm>
#include <functional>

#include "common/print/printpreview.h"
#include "common/texts.h"
#include "common/vbvalue.h"
#include "common/widgets/messagebox.h"
#include "tandril/data/settings.h"
#include "tandril/data/workspace.h"
#include "tandril/host/studywindow.h"
#include "tandril/views/clip/frmclip.h"
#include "tandril/web/webview.h"

namespace {


constexpr int kPanel = 2;  // the main window's panel shown when the viewer closes
const int kWordInset = twips(1300);

// A one-line label that ends a text too long for it with "…" and keeps the
// whole text; a click reports itself.
class NoteLabel : public QLabel {
 public:
  using QLabel::QLabel;
  std::function<void()> clicked;

 protected:
  void paintEvent(QPaintEvent *) override {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QRect area = contentsRect();
    painter.drawText(area, static_cast<int>(alignment()),
                     fontMetrics().elidedText(text(), Qt::ElideRight, area.width()));
  }
  void mousePressEvent(QMouseEvent *event) override {
    if (event->button() == Qt::LeftButton && clicked) clicked();
    event->accept();
  }
};

QColor colourOf(const QString &value, const QColor &fallback) {
  VbColor c;
  if (!parseVbColor(value, &c)) return fallback;
  if (c.system) return fallback;  // system colours: the window text colour
  return QColor(c.red, c.green, c.blue);
}

QColor markColour(std::uint8_t mark) {
  if (mark == MarkRight) return QColor(0, 0, 255);
  if (mark == MarkWrong) return QColor(255, 0, 0);
  return QColor(0, 0, 0);
}

void setTextColour(QWidget *label, const QColor &colour) {
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, colour);
  label->setPalette(p);
}

// A font from the detail values; a name or size that cannot be used keeps the default.
void applyFont(QWidget *label, const QString &name, const QString &size) {
  QFont font = label->font();
  if (!name.trimmed().isEmpty()) font.setFamily(name.trimmed());
  if (const double points = detailFontSize(size); points > 0) font.setPointSizeF(points);
  label->setFont(font);
}

// Height of one line of Korean and Latin text in the font, fallback glyphs included.
int lineHeight(const QFont &font) {
  const QFontMetrics fm(font);
  return std::max(fm.height(), fm.boundingRect(QStringLiteral("가힣Ågjy")).height()) + 2;
}

QPushButton *button(const QString &name, const QString &caption, QWidget *parent, QHBoxLayout *layout) {
  auto *b = new QPushButton(caption, parent);
  b->setObjectName(name);
  // Enter presses the button with the focus, as Space does (outside a dialog
  // this makes no button a default one).
  b->setAutoDefault(true);
  layout->addWidget(b);
  return b;
}

}  // namespace

QString frmnote::title() { return tr("오르반 탄드릴 단어장"); }

QWidget *makeNoteViewer(const StudyContext &context) { return new frmnote(context); }

frmnote::frmnote(const StudyContext &context, QWidget *parent) : QWidget(parent), context_(context) {
  setObjectName(QStringLiteral("frmnote"));
  setWindowTitle(title());
  setAttribute(Qt::WA_DeleteOnClose);

  // List tool bar.
  picnormal_ = new QWidget(this);
  picnormal_->setObjectName(QStringLiteral("picnormal"));
  auto *normal = new QHBoxLayout(picnormal_);
  normal->setContentsMargins(4, 4, 4, 4);
  normal->setSpacing(4);
  QPushButton *cmdrev = button(QStringLiteral("cmdrev"), tr("거꾸로"), picnormal_, normal);
  QPushButton *command1 = button(QStringLiteral("Command1"), tr("내림차순"), picnormal_, normal);
  QPushButton *command2 = button(QStringLiteral("Command2"), tr("오름차순"), picnormal_, normal);
  QPushButton *command3 = button(QStringLiteral("command3"), tr("전체 원래순서"), picnormal_, normal);
  QPushButton *cmdright = button(QStringLiteral("cmdright"), tr("정답만"), picnormal_, normal);
  QPushButton *cmdwrong = button(QStringLiteral("cmdwrong"), tr("오답만"), picnormal_, normal);
  normal->addStretch(1);
  auto *label1 = new QLabel(tr("찾기", "label before the find field"), picnormal_);
  label1->setObjectName(QStringLiteral("Label1"));
  normal->addWidget(label1);
  Text1_ = new QLineEdit(picnormal_);
  Text1_->setObjectName(QStringLiteral("Text1"));
  Text1_->setMinimumWidth(110);
  normal->addWidget(Text1_);
  QPushButton *cmdfind = button(QStringLiteral("cmdfind"), tr("찾기", "button"), picnormal_, normal);

  // Dictionary tool bar, in the same place.
  picweb_ = new QWidget(this);
  picweb_->setObjectName(QStringLiteral("picweb"));
  auto *web = new QHBoxLayout(picweb_);
  web->setContentsMargins(4, 4, 4, 4);
  web->setSpacing(4);
  QPushButton *cmdtonote = button(QStringLiteral("cmdtonote"), tr("노트로 돌아가기"), picweb_, web);
  const QStyle::StandardPixmap navIcons[] = {QStyle::SP_ArrowBack, QStyle::SP_ArrowForward, QStyle::SP_BrowserStop,
                                             QStyle::SP_BrowserReload};
  const QString navTips[] = {tr("뒤로"), tr("앞으로"), tr("중지"), tr("새로 고침")};
  for (int i = 0; i < 4; ++i) {
    auto *nav = new QToolButton(picweb_);
    nav->setObjectName(QStringLiteral("wbnavi%1").arg(i));
    nav->setIcon(style()->standardIcon(navIcons[i]));
    nav->setToolTip(navTips[i]);
    web->addWidget(nav);
    connect(nav, &QToolButton::clicked, this, [this, i] {
      if (!wb_) return;
      switch (i) {
        case 0: wb_->back(); break;
        case 1: wb_->forward(); break;
        case 2: wb_->stop(); break;
        default: wb_->reload(); break;
      }
    });
  }
  web->addStretch(1);
  QPushButton *cmddicurl = button(QStringLiteral("cmddicurl"), tr("사전 변경"), picweb_, web);
  picweb_->hide();

  // The list area with its eight rows.
  picbox_ = new QWidget(this);
  picbox_->setObjectName(QStringLiteral("picbox"));
  picbox_->setAutoFillBackground(true);
  QPalette listPalette = picbox_->palette();
  listPalette.setColor(QPalette::Window, Qt::white);
  picbox_->setPalette(listPalette);
  const DetailValues detail = context_.settings ? context_.settings->detail : DetailValues{};
  for (int k = 0; k < NoteList::kPage; ++k) {
    xbox_[k] = new QFrame(picbox_);
    xbox_[k]->setObjectName(QStringLiteral("xbox%1").arg(k));
    xbox_[k]->setFrameShape(QFrame::StyledPanel);
    xnum_[k] = new QLabel(xbox_[k]);
    xnum_[k]->setObjectName(QStringLiteral("xnum%1").arg(k));
    xnum_[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextColour(xnum_[k], QColor(128, 128, 128));
    auto *word = new NoteLabel(xbox_[k]);
    word->setObjectName(QStringLiteral("xword%1").arg(k));
    word->setCursor(Qt::PointingHandCursor);
    word->clicked = [this, k] { selectRow(k); };
    xword_[k] = word;
    auto *meaning = new NoteLabel(xbox_[k]);
    meaning->setObjectName(QStringLiteral("xmeaning%1").arg(k));
    xmeaning_[k] = meaning;
    for (QLabel *l : {xnum_[k], xword_[k], xmeaning_[k]}) l->setTextFormat(Qt::PlainText);
    xword_[k]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    xmeaning_[k]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    applyFont(xword_[k], detail.WordFontname, detail.WordFontsize);
    applyFont(xmeaning_[k], detail.MeaningFontname, detail.MeaningFontsize);
    xnum_[k]->setFont(xmeaning_[k]->font());
    setTextColour(xword_[k], colourOf(detail.WordForecolor, QColor(0, 0, 0)));
    setTextColour(xmeaning_[k], colourOf(detail.MeaningForecolor, palette().color(QPalette::WindowText)));
  }
  vscroll_ = new QScrollBar(Qt::Vertical, picbox_);
  vscroll_->setObjectName(QStringLiteral("vscroll"));
  vscroll_->setSingleStep(1);
  vscroll_->setPageStep(NoteList::kPage);
  // Wheel turns anywhere over the list move it by the window's own rule.
  picbox_->installEventFilter(this);
  vscroll_->installEventFilter(this);
  for (int k = 0; k < NoteList::kPage; ++k)
    for (QWidget *part : {static_cast<QWidget *>(xbox_[k]), static_cast<QWidget *>(xnum_[k]),
                          static_cast<QWidget *>(xword_[k]), static_cast<QWidget *>(xmeaning_[k])})
      part->installEventFilter(this);

  // Page buttons.
  Picture2_ = new QWidget(this);
  Picture2_->setObjectName(QStringLiteral("Picture2"));
  auto *pages = new QHBoxLayout(Picture2_);
  pages->setContentsMargins(4, 4, 4, 4);
  // The print button sits at the right end; a gap as wide on the left keeps
  // the page buttons in the middle.
  auto *cmdprint = new QPushButton(tr("인쇄"), Picture2_);
  pages->addSpacing(cmdprint->sizeHint().width() + pages->spacing());
  pages->addStretch(1);
  QPushButton *cmdbackward = button(QStringLiteral("cmdbackward"), tr("이전페이지"), Picture2_, pages);
  QPushButton *cmdforward = button(QStringLiteral("cmdforward"), tr("다음페이지"), Picture2_, pages);
  pages->addStretch(1);
  cmdprint->setObjectName(QStringLiteral("cmdprint"));
  cmdprint->setAutoDefault(true);
  cmdprint->setToolTip(tr("보이는 목록을 단어 목록이나 시험지로 인쇄합니다."));
  pages->addWidget(cmdprint);
  print::attachSheetMenu(cmdprint, [this] { return sheetSource(); });

  mnupopup_ = new QMenu(this);
  mnupopup_->setObjectName(QStringLiteral("mnupopup"));
  QAction *mnudic = mnupopup_->addAction(tr("선택 항목 인터넷사전 검색(&D)"));
  mnudic->setObjectName(QStringLiteral("mnudic"));
  QAction *mnuclip = mnupopup_->addAction(tr("선택 항목 클립보드에 저장(&C)"));
  mnuclip->setObjectName(QStringLiteral("mnuclip"));

  connect(cmdrev, &QPushButton::clicked, this, [this] { listOperation(&NoteList::reverseTexts); });
  connect(command1, &QPushButton::clicked, this, [this] { listOperation(&NoteList::sortDescending); });
  connect(command2, &QPushButton::clicked, this, [this] { listOperation(&NoteList::sortAscending); });
  connect(command3, &QPushButton::clicked, this, [this] { listOperation(&NoteList::restoreAll); });
  connect(cmdright, &QPushButton::clicked, this, [this] { listOperation(&NoteList::rightOnly); });
  connect(cmdwrong, &QPushButton::clicked, this, [this] { listOperation(&NoteList::wrongOnly); });
  connect(cmdfind, &QPushButton::clicked, this, &frmnote::find);
  connect(Text1_, &QLineEdit::returnPressed, this, &frmnote::find);
  connect(cmdforward, &QPushButton::clicked, this, [this] { listOperation(&NoteList::forward); });
  connect(cmdbackward, &QPushButton::clicked, this, [this] { listOperation(&NoteList::backward); });
  connect(vscroll_, &QScrollBar::valueChanged, this, [this](int v) {
    list_.ShowVal(v);
    showPage();
  });
  // Scrolling from the keyboard, wherever the focus is in the list view; the
  // find field keeps Home and End, the dictionary page all of them.
  const struct {
    QKeySequence key;
    void (NoteList::*move)();
  } keys[] = {{Qt::Key_Up, &NoteList::lineUp},       {Qt::Key_Down, &NoteList::lineDown},
              {Qt::Key_PageUp, &NoteList::backward}, {Qt::Key_PageDown, &NoteList::forward},
              {Qt::Key_Home, &NoteList::toTop},      {Qt::Key_End, &NoteList::toEnd}};
  for (const auto &k : keys) {
    auto *shortcut = new QShortcut(k.key, this);
    listKeys_.append(shortcut);
    connect(shortcut, &QShortcut::activated, this, [this, move = k.move] { listOperation(move); });
  }
  connect(mnudic, &QAction::triggered, this, &frmnote::lookUp);
  connect(mnuclip, &QAction::triggered, this, &frmnote::clip);
  connect(cmdtonote, &QPushButton::clicked, this, &frmnote::backToNote);
  connect(cmddicurl, &QPushButton::clicked, this, &frmnote::changeDictionary);

  const bool reverse = context_.settings && context_.settings->values.Reverse;
  list_.open(context_.workspace ? &context_.workspace->table() : nullptr, reverse);

  const int bars = std::max(picnormal_->sizeHint().height(), picweb_->sizeHint().height()) +
                   Picture2_->sizeHint().height();
  setMinimumSize(std::max(picnormal_->sizeHint().width(), 480), bars + NoteList::kPage * rowHeight());
  resize(std::max(picnormal_->sizeHint().width(), 720), bars + NoteList::kPage * (rowHeight() + 6) + 8);
  showPage();
}

void frmnote::showPage() {
  const QSignalBlocker block(vscroll_);
  vscroll_->setRange(0, list_.maximum());
  vscroll_->setValue(list_.offset());
  for (int k = 0; k < NoteList::kPage; ++k) {
    const NoteLine line = list_.line(k);
    xnum_[k]->setText(line.number);
    xword_[k]->setText(line.word);
    xmeaning_[k]->setText(line.meaning);
    setTextColour(xword_[k], markColour(line.mark));
    xword_[k]->setToolTip(line.word);
    xmeaning_[k]->setToolTip(line.meaning);
  }
}

print::SheetSource frmnote::sheetSource() const {
  print::SheetSource source;
  QStringList names;
  if (context_.workspace)
    for (const OpenedWordBook &book : context_.workspace->rows())
      if (book.checked)  // a name the row was given, else the file's own
        names << (book.displayText != book.source ? book.displayText : print::nameOfBook(book.source));
  source.bookName = print::bookNameOf(names);
  source.date = shortDate(QDate::currentDate());
  source.entries.reserve(list_.count());
  for (const NoteRow &row : list_.rows()) source.entries.append({row.word, row.meaning});
  return source;
}

void frmnote::listOperation(void (NoteList::*operation)()) {
  (list_.*operation)();
  showPage();
}

void frmnote::find() {
  list_.FindW(Text1_->text());
  Text1_->clear();
  showPage();
}

void frmnote::selectRow(int k) {
  selected_ = std::clamp(k, 0, NoteList::kPage - 1);
  mnupopup_->popup(QCursor::pos());
}

void frmnote::lookUp() {
  const QString query = context_.settings ? context_.settings->values.Dictionary : QString();
  lastAddress_ = NoteList::dictionaryAddress(query, xword_[selected_]->text());
  // The web view is heavy; it is made at the first lookup only.
  if (!wb_) {
    wb_ = new web::WebView(picbox_);
    wb_->setObjectName(QStringLiteral("wb"));
  }
  wb_->setUrl(QUrl(lastAddress_));
  wb_->show();
  wb_->raise();
  dictionaryShown_ = true;
  for (QShortcut *key : listKeys_) key->setEnabled(false);
  picweb_->show();
  picnormal_->hide();
  vscroll_->hide();
  relayout();
}

void frmnote::backToNote() {
  dictionaryShown_ = false;
  for (QShortcut *key : listKeys_) key->setEnabled(true);
  picweb_->hide();
  if (QWidget *view = webView()) view->hide();
  picnormal_->show();
  vscroll_->show();
  relayout();
}

void frmnote::changeDictionary() {
  const QString current = context_.settings ? context_.settings->values.Dictionary : QString();
  ui::askText(this, tr("새로운 사전의 쿼리 주소를 입력해 주세요."), tr("사전 변경"), current,
              [this](bool ok, const QString &text) {
                if (!ok || text.isEmpty()) return;
                Settings *settings = context_.settings;
                QString error;
                if (settings) {
                  settings->values.Dictionary = text;
                  if (settings->saveSettings(&error)) {
                    ui::message(this, tr("변경되었습니다."), tr("완료"),
                                ui::Icon::Information);
                    return;
                  }
                }
                // The file and the reason under the message, so that the learner can act on it.
                QString message = tr("오류가 발생하였습니다.");
                if (!error.isEmpty()) message += QStringLiteral("\n\n") + error;
                ui::message(this, message, titles::error(), ui::Icon::Error);
              });
}

void frmnote::clip() { frmclip::clip(context_, xword_[selected_]->text(), xmeaning_[selected_]->text()); }

int frmnote::rowHeight() const { return lineHeight(xword_[0]->font()) + lineHeight(xmeaning_[0]->font()) + 10; }

void frmnote::relayout() {
  const int barHeight = std::max(picnormal_->sizeHint().height(), picweb_->sizeHint().height());
  picnormal_->setGeometry(0, 0, width(), barHeight);
  picweb_->setGeometry(0, 0, width(), barHeight);
  const int pagesHeight = Picture2_->sizeHint().height();
  Picture2_->setGeometry(0, height() - pagesHeight, width(), pagesHeight);

  const int listWidth = width() + twips(50);
  const int listHeight = std::max(0, height() - barHeight - pagesHeight);
  picbox_->setGeometry(0, barHeight, listWidth, listHeight);
  const int scrollWidth = vscroll_->sizeHint().width();
  vscroll_->setGeometry(listWidth - scrollWidth - twips(60), 0, scrollWidth, std::max(0, listHeight - twips(60)));
  if (QWidget *view = webView()) view->setGeometry(0, 0, listWidth, listHeight);

  // The rows share the list height; each keeps room for its two lines.
  const int wordHeight = lineHeight(xword_[0]->font());
  const int meaningHeight = lineHeight(xmeaning_[0]->font());
  const int step = std::max(rowHeight(), listHeight / NoteList::kPage);
  const int boxHeight = step - 4;
  const int textTop = std::max(0, (boxHeight - wordHeight - meaningHeight) / 2);
  for (int k = 0; k < NoteList::kPage; ++k) {
    xbox_[k]->setGeometry(4, 2 + k * step, listWidth - twips(700), boxHeight);
    xnum_[k]->setGeometry(4, 0, kWordInset - 16, boxHeight);
    xword_[k]->setGeometry(kWordInset, textTop, std::max(0, listWidth - twips(2100)), wordHeight);
    xmeaning_[k]->setGeometry(kWordInset, textTop + wordHeight, std::max(0, listWidth - twips(2000)), meaningHeight);
  }
}

void frmnote::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  relayout();
}

void frmnote::wheelEvent(QWheelEvent *event) {
  if (dictionaryShown_) {
    event->ignore();
    return;
  }
  // One row per notch of the wheel (120 eighths of a degree); finer wheels add up.
  wheelRest_ += event->angleDelta().y();
  const int steps = wheelRest_ / 120;
  wheelRest_ -= steps * 120;
  if (steps != 0) {
    list_.wheel(steps);
    showPage();
  }
  event->accept();
}

bool frmnote::eventFilter(QObject *watched, QEvent *event) {
  // The scroll bar alone would move three rows per notch.
  if (event->type() == QEvent::Wheel) {
    wheelEvent(static_cast<QWheelEvent *>(event));
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void frmnote::closeEvent(QCloseEvent *event) {
  QWidget::closeEvent(event);
  if (!event->isAccepted() || closed_) return;
  closed_ = true;
  if (context_.showMainWindow) context_.showMainWindow(kPanel);
}
