#include "zerel/windows/frmmain.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QTime>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include "common/texts.h"
#include "common/widgets/itemviews.h"
#include "common/widgets/messagebox.h"
#include "zerel/windows/folderlist.h"
#include "zerel/windows/frmstart.h"
#include "zerel/windows/frmzerel.h"
#include "zerel/windows/lockkeys.h"

namespace {

template <class T>
T *named(T *widget, const char *name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// Korean captions need more room than the style's tight default padding.
QPushButton *roomy(QPushButton *button, int extraHeight = 0) {
  const QSize hint = button->sizeHint();
  button->setMinimumSize(hint.width() + 24, hint.height() + extraHeight);
  return button;
}

QTreeView *makeList(QWidget *parent, const char *name, FolderListModel *model) {
  auto *view = named(new QTreeView(parent), name);
  view->setModel(model);
  view->setRootIsDecorated(false);
  view->setItemsExpandable(false);
  view->setUniformRowHeights(true);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->header()->setStretchLastSection(true);
  view->header()->setSectionsClickable(false);
  return view;
}

// The name a new folder is offered under. It names a folder on the disk, so
// it stays the same in either language.
const QString kNewFolderName = QStringLiteral("새 폴더");

ui::Icon boxIcon(zerel::MessageIcon icon) {
  switch (icon) {
    case zerel::MessageIcon::Error: return ui::Icon::Error;
    case zerel::MessageIcon::Warning: return ui::Icon::Warning;
    case zerel::MessageIcon::Information: break;
  }
  return ui::Icon::Information;
}

}  // namespace

frmmain::frmmain(const QString &settingsFile, const QString &documents, QWidget *parent)
    : QMainWindow(parent), logic_(settingsFile, documents), programFolder_(QCoreApplication::applicationDirPath()) {
  setObjectName(QStringLiteral("frmmain"));
  setWindowTitle(tr("오르반 탄드릴 단어장 관리자"));

  auto *central = new QWidget(this);
  auto *outer = new QVBoxLayout(central);
  outer->setContentsMargins(4, 4, 4, 0);
  outer->setSpacing(4);

  // Top panel: the word-book folder and the current folder.
  auto *Picture1 = named(new QWidget(central), "Picture1");
  auto *top = new QGridLayout(Picture1);
  top->setContentsMargins(4, 2, 4, 2);
  top->addWidget(named(new QLabel(tr("단어장 작업 폴더 :"), Picture1), "Label1"), 0, 0);
  labnoteroot = named(new QLabel(Picture1), "labnoteroot");
  labnoteroot->setTextInteractionFlags(Qt::TextSelectableByMouse);
  top->addWidget(labnoteroot, 0, 1);
  Command1 = named(new QPushButton(tr("기본폴더 변경"), Picture1), "Command1");
  top->addWidget(Command1, 0, 2);
  top->addWidget(named(new QLabel(tr("현재 작업 폴더 :"), Picture1), "Label2"), 1, 0);
  labpath = named(new QLabel(Picture1), "labpath");
  labpath->setTextInteractionFlags(Qt::TextSelectableByMouse);
  top->addWidget(labpath, 1, 1);
  Command4 = named(new QPushButton(tr("현재 폴더를 기본 폴더로"), Picture1), "Command4");
  top->addWidget(Command4, 1, 2);
  roomy(Command1);
  roomy(Command4);
  top->setColumnStretch(1, 1);
  outer->addWidget(Picture1);

  auto *body = new QHBoxLayout;
  body->setSpacing(4);
  outer->addLayout(body, 1);

  // Left panel: the wizards and the new folder.
  auto *Picture3 = named(new QWidget(central), "Picture3");
  auto *left = new QVBoxLayout(Picture3);
  left->setContentsMargins(0, 0, 0, 0);
  struct Button {
    const char *name;
    const char *caption;
  };
  const Button buttons[] = {{"Command2", QT_TR_NOOP("새 단어장 작성")},
                            {"Command5", QT_TR_NOOP("새 멀티미디어 단어장 작성")},
                            {"Command6", QT_TR_NOOP("새 동의어 단어장 작성")},
                            {"Command7", QT_TR_NOOP("새 지정객관식 단어장 작성")},
                            {"Command3", QT_TR_NOOP("새 폴더")}};
  QPushButton *leftButtons[5];
  for (int i = 0; i < 5; ++i) {
    leftButtons[i] = named(new QPushButton(tr(buttons[i].caption), Picture3), buttons[i].name);
    roomy(leftButtons[i], 14);
    left->addWidget(leftButtons[i]);
  }
  left->addStretch(1);
  body->addWidget(Picture3);

  mdi_ = named(new QMdiArea(central), "mdi");
  mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  body->addWidget(mdi_, 1);

  // Right panel: the folder browser.
  auto *Picture2 = named(new QWidget(central), "Picture2");
  auto *right = new QVBoxLayout(Picture2);
  right->setContentsMargins(0, 0, 0, 0);
  right->setSpacing(3);
  dirModel_ = new FolderListModel(tr("Dir"), style()->standardIcon(QStyle::SP_DirIcon), false, this);
  fileModel_ = new FolderListModel(tr("단어장"), style()->standardIcon(QStyle::SP_FileIcon), true, this);
  lvdir = makeList(Picture2, "lvdir", dirModel_);
  lvfile = makeList(Picture2, "lvfile", fileModel_);
  right->addWidget(lvdir, 1);
  right->addWidget(lvfile, 1);
  Picture2->setMinimumWidth(240);
  Picture2->setMaximumWidth(300);
  body->addWidget(Picture2);

  setCentralWidget(central);

  // Status bar: Caps Lock, Num Lock, Insert, date, time, message.
  sbar = named(new QStatusBar(this), "sbar");
  setStatusBar(sbar);
  const char *panelNames[PanelCount] = {"sbarCaps", "sbarNum", "sbarIns", "sbarDate", "sbarTime", "sbarMessage"};
  for (int i = 0; i < PanelCount; ++i) {
    panels_[i] = named(new QLabel(sbar), panelNames[i]);
    panels_[i]->setFrameShape(QFrame::StyledPanel);
    panels_[i]->setFrameShadow(QFrame::Sunken);
    panels_[i]->setContentsMargins(4, 0, 4, 0);
    sbar->addWidget(panels_[i], i == MessagePanel ? 1 : 0);  // the message takes the rest
  }
  const QString widest[MessagePanel] = {QStringLiteral("CAPS"), QStringLiteral("NUM"), QStringLiteral("INS"),
                                        QStringLiteral("2088. 12. 31."), QStringLiteral("오후 12:59")};
  for (int i = 0; i < MessagePanel; ++i)
    panels_[i]->setMinimumWidth(panels_[i]->fontMetrics().horizontalAdvance(widest[i]) + 16);
  clock_ = new QTimer(this);
  clock_->setInterval(1000);
  connect(clock_, &QTimer::timeout, this, &frmmain::updatePanels);
  qApp->installEventFilter(this);

  connect(leftButtons[0], &QPushButton::clicked, this, [this] { openWizard(zerel::WizardKind::Normal); });
  connect(leftButtons[1], &QPushButton::clicked, this, [this] { openWizard(zerel::WizardKind::Multimedia); });
  connect(leftButtons[2], &QPushButton::clicked, this, [this] { openWizard(zerel::WizardKind::Synonym); });
  connect(leftButtons[3], &QPushButton::clicked, this, [this] { openWizard(zerel::WizardKind::Objective); });
  connect(leftButtons[4], &QPushButton::clicked, this, [this] {
    logic_.newFolderClicked();
    ui::askText(this, tr("새 폴더 이름을 입력해 주세요."), tr("새 폴더"),
                kNewFolderName, [this](bool ok, const QString &name) {
                  if (ok) logic_.newFolderNamed(name);
                });
  });
  connect(Command1, &QPushButton::clicked, this, [this] {
    logic_.changeNoteRootClicked();
    ui::chooseFolder(this, QString(), [this](const QString &folder) { logic_.noteRootChosen(folder); },
                     logic_.noteRoot());
  });
  connect(Command4, &QPushButton::clicked, this, [this] { logic_.currentToNoteRoot(); });
  ui::onActivate(lvdir, [this](const QModelIndex &index) { logic_.activateDir(index.data().toString()); });
  ui::onActivate(lvfile, [this](const QModelIndex &index) {
    openWizard(zerel::WizardKind::Edit, logic_.filePath(index.data().toString()));
  });
  // F5 reads the folder again, for files that other programs put there.
  auto *refresh = new QShortcut(QKeySequence(Qt::Key_F5), this);
  refresh->setObjectName(QStringLiteral("refreshShortcut"));
  connect(refresh, &QShortcut::activated, &logic_, &zerel::ManagerLogic::refreshLists);

  connect(&logic_, &zerel::ManagerLogic::changed, this, &frmmain::render);
  connect(&logic_, &zerel::ManagerLogic::status, this, &frmmain::setStatus);
  connect(&logic_, &zerel::ManagerLogic::message, this,
          [this](const QString &text, const QString &title, zerel::MessageIcon icon) {
            ui::message(this, text, title, boxIcon(icon));
          });

  updatePanels();
  const QRect screen = this->screen()->availableGeometry();
  resize(qMin(1280, screen.width() * 95 / 100), qMin(940, screen.height() * 92 / 100));
}

void frmmain::start() {
  clock_->start();
  addChild(new frmstart);
  logic_.start();
}

// Children open cascaded and sized to fit the frame, so their buttons are
// never left below the visible area.
QMdiSubWindow *frmmain::addChild(QWidget *child) {
  const int step = 26 * int(mdi_->subWindowList().size() % 6);
  const QSize wanted = child->size();
  QMdiSubWindow *sub = mdi_->addSubWindow(child);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->show();  // laid out once shown: what is not the child is the frame
  const QSize frame = sub->size() - child->size();
  const QSize room = mdi_->viewport()->size();
  const QSize size = (wanted + frame).boundedTo(room);
  sub->resize(size.expandedTo(sub->minimumSizeHint()));
  sub->move(qMax(0, qMin(step, room.width() - sub->width())), qMax(0, qMin(step, room.height() - sub->height())));
  return sub;
}

frmzerel *frmmain::openWizard(zerel::WizardKind kind, const QString &editPath) {
  auto *wizard = new frmzerel(kind, logic_.nextBookNumber(), editPath);
  zerel::WizardLogic *wl = wizard->logic();
  wl->setProgramFolder(programFolder_);
  wl->setBrowsedFolder([this] { return logic_.currentFolder(); });
  connect(wizard, &frmzerel::status, this, &frmmain::setStatus);
  // A book just saved shows up in the file list at once.
  connect(wl, &zerel::WizardLogic::saveFinished, &logic_, &zerel::ManagerLogic::refreshLists);
  addChild(wizard);
  wizard->start();
  return wizard;
}

void frmmain::render() {
  labnoteroot->setText(logic_.noteRoot());
  labpath->setText(logic_.currentFolder());
  dirModel_->setNames(logic_.dirRows());
  fileModel_->setNames(logic_.fileRows());
}

void frmmain::setStatus(const QString &text) { panels_[MessagePanel]->setText(text); }

void frmmain::updatePanels() {
  const LockKeys keys = queryLockKeys();
  auto showKey = [](QLabel *panel, const std::optional<bool> &on, const QString &name) {
    panel->setText(on ? name : QString());
    panel->setEnabled(on.value_or(false));
  };
  showKey(panels_[CapsPanel], keys.caps, QStringLiteral("CAPS"));
  showKey(panels_[NumPanel], keys.num, QStringLiteral("NUM"));
  panels_[InsertPanel]->clear();  // the insert state is not told by the platform
  const QLocale locale = QLocale::system();
  panels_[DatePanel]->setText(shortDate(QDate::currentDate(), locale));
  panels_[TimePanel]->setText(locale.toString(QTime::currentTime(), QLocale::ShortFormat));
}

bool frmmain::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyRelease) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_CapsLock || key == Qt::Key_NumLock) QTimer::singleShot(0, this, &frmmain::updatePanels);
  }
  return QMainWindow::eventFilter(watched, event);
}
