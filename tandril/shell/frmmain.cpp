#include "tandril/shell/frmmain.h"

#include <QBitmap>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>


#include "common/vbvalue.h"
#include "common/widgets/messagebox.h"
#include "common/widgets/userbt.h"
#include "tandril/shell/artwork.h"
#include "tandril/shell/listmodels.h"
#include "tandril/shell/noticequeue.h"
#include "tandril/shell/shellwidgets.h"
#include "tandril/shell/studywindows.h"

using namespace shell;

namespace {

constexpr int kTitleHeight = 30;
constexpr int kMenuWidth = 152;   // the panels' left edge, 2280 twips
constexpr int kPanelTop = 79;     // the panels' top edge, 1185 twips
constexpr qreal kCorner = 14.5;   // corners are ellipses of 29 x 29 pixels
constexpr int kMenuEntryTop = 92;
constexpr int kMenuEntryHeight = 50;
constexpr int kMenuEntryGap = 6;
constexpr int kNaviLeft = frmmain::kWidth - 16 - 4 * 34;  // the first of the four wbnavi buttons

const QString kOpenFilter =
    QStringLiteral("오르반 탄드릴 단어장 파일(*.ots;*.txt)|*.ots;*.txt|모든 파일(*.*)|*.*");

QString indexed(const char *name, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }

userbt *imageButton(const QString &caption, artwork::Picture picture, const QString &name, QWidget *parent) {
  auto *button = new userbt(caption, parent);
  button->setObjectName(name);
  button->setPicture(artwork::picture(picture));
  button->setMinimumHeight(34);
  return button;
}

QCheckBox *checkBox(const QString &caption, const QString &name, QWidget *parent) {
  auto *box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  return box;
}

// A label's text colour, size in points (0 keeps it) and weight.
void textLook(QWidget *widget, const QColor &colour, qreal points = 0, bool bold = false) {
  QPalette pal = widget->palette();
  pal.setColor(QPalette::WindowText, colour);
  widget->setPalette(pal);
  if (points > 0 || bold) {
    QFont f = widget->font();
    if (points > 0) f.setPointSizeF(points);
    f.setBold(bold);
    widget->setFont(f);
  }
}

QLabel *heading(const QString &text, QWidget *parent) {
  auto *label = new QLabel(text, parent);
  // Size and colour rather than weight: the start-up needs only the regular face.
  textLook(label, QColor(0x1f, 0x62, 0x73), 9.5);
  return label;
}

// A list's font and text colour from the detail values; failures leave the
// list as it was (the values were checked when the program started).
void applyListLook(QTreeView *view, const QString &family, const QString &size, const QString &colour) {
  QFont f = view->font();
  if (!family.trimmed().isEmpty()) f.setFamilies({family.trimmed(), QStringLiteral("Noto Sans CJK KR")});
  if (const double points = detailFontSize(size); points > 0) f.setPointSizeF(points);
  view->setFont(f);
  VbColor c;
  if (parseVbColor(colour, &c) && !c.system) {
    QPalette pal = view->palette();
    pal.setColor(QPalette::Text, QColor(c.red, c.green, c.blue));
    view->setPalette(pal);
  }
}

}  // namespace

frmmain::frmmain(ShellLogic *logic, QWidget *parent) : QWidget(parent), logic_(logic) {
  setObjectName(QStringLiteral("frmmain"));
  setWindowTitle(QStringLiteral("오르반 탄드릴5"));
  setWindowIcon(artwork::programIcon());
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setFixedSize(kWidth, kHeight);
  urlOpener_ = [](const QUrl &url) { return QDesktopServices::openUrl(url); };

  // The rounded outline; the border painted in paintEvent follows the same edge.
  QBitmap outline(kWidth, kHeight);
  outline.fill(Qt::color0);
  {
    QPainter p(&outline);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::color1);
    p.drawRoundedRect(QRectF(0, 0, kWidth, kHeight), kCorner, kCorner);
  }
  setMask(outline);

  notices_ = new NoticeQueue(this);
  QPointer<frmmain> self(this);
  studies_ = new StudyWindows(this, logic_, kMenuWidth, [self](int panel) {
    if (self) self->showMainWindow(panel);
  });
  makeModels();
  buildFrame();

  connect(logic_, &ShellLogic::notify, this,
          [this](const QString &text, const QString &title, ShellLogic::MessageIcon icon) {
            notices_->show(text, title, icon);
          });
  connect(logic_, &ShellLogic::shellChanged, this, &frmmain::renderShell);
  connect(logic_, &ShellLogic::optionsChanged, this, &frmmain::renderOptions);
  connect(logic_, &ShellLogic::browserChanged, this, &frmmain::renderBrowser);
  connect(logic_, &ShellLogic::recentChanged, recentModel_, &RowListModel::refresh);
  Workspace *ws = &logic_->workspace();
  connect(ws, &Workspace::tableChanged, this, &frmmain::renderWorkspace);
  // An open may read a marker that switches the multimedia option on.
  connect(ws, &Workspace::openFinished, this, &frmmain::renderOptions);

  upd_ = new QTimer(this);
  upd_->setObjectName(QStringLiteral("upd"));
  upd_->setSingleShot(true);
  upd_->setInterval(2000);
  connect(upd_, &QTimer::timeout, logic_, &ShellLogic::startOnlineServices);

  renderOptions();
  renderBrowser();
  renderWorkspace();
}

frmmain::~frmmain() = default;

void frmmain::setStudyFactory(StudyKind kind, StudyFactory factory) { studies_->setFactory(kind, std::move(factory)); }

void frmmain::setStudyMedia(MediaFactory media) { studies_->setMedia(std::move(media)); }

QWidget *frmmain::openStudy(StudyKind kind) { return studies_->open(kind); }

QWidget *frmmain::studyWindow(StudyKind kind) const { return studies_->window(kind); }

void frmmain::startUp(const QString &commandTail) {
  if (const QScreen *screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(kWidth / 2, kHeight / 2));
  }
  logic_->startUp(commandTail);
  labannouncement_->setText(logic_->announcement());
  show();
  upd_->start();
}

// --- building

void frmmain::makeModels() {
  const FolderBrowser &browser = logic_->browser();
  dirModel_ = new RowListModel(
      {QStringLiteral("Dir")}, [&browser] { return static_cast<int>(browser.dirs().size()); },
      [&browser](int row, int) { return browser.dirs()[row]; },
      [&browser](int row) {
        return artwork::listIcon(row == 0 && browser.hasUp() ? artwork::ListIcon::FolderUp
                                                             : artwork::ListIcon::Folder);
      },
      false, this);
  fileModel_ = new RowListModel(
      {QStringLiteral("단어장")}, [&browser] { return static_cast<int>(browser.files().size()); },
      [&browser](int row, int) { return browser.files()[row]; },
      [](int) { return artwork::listIcon(artwork::ListIcon::File); }, true, this);
  const RecentList &recent = logic_->recent();
  recentModel_ = new RowListModel(
      {QStringLiteral("날짜"), QStringLiteral("단어장")}, [&recent] { return static_cast<int>(recent.rows().size()); },
      [&recent](int row, int column) {
        const RecentRow &r = recent.rows()[row];
        return column == 0 ? r.when : r.source;
      },
      [](int) { return artwork::listIcon(artwork::ListIcon::File); }, true, this);
  flistModel_ = new FlistModel(logic_, this);
  wordModel_ = new WordListModel(&logic_->workspace(), this);
}


void frmmain::buildFrame() {
  labtitle_ = new ClickLabel(QStringLiteral("오르반 탄드릴5"), this);
  labtitle_->setObjectName(QStringLiteral("labtitle"));
  labtitle_->setMovesWindow(true);
  labtitle_->setGeometry(0, 0, kWidth - 92, kTitleHeight);
  labtitle_->setIndent(40);
  textLook(labtitle_, Qt::white, 9.5);

  labminimize_ = new ClickLabel(QStringLiteral("─"), this);
  labminimize_->setObjectName(QStringLiteral("labminimize"));
  labminimize_->setToolTip(QStringLiteral("최소화"));
  labminimize_->setAlignment(Qt::AlignCenter);
  labminimize_->setGeometry(kWidth - 92, 0, 40, kTitleHeight);
  labminimize_->setHoverColours(Qt::transparent, QColor(255, 255, 255, 40));
  textLook(labminimize_, Qt::white);
  connect(labminimize_, &ClickLabel::clicked, this, &QWidget::showMinimized);

  labexit_ = new ClickLabel(QStringLiteral("✕"), this);
  labexit_->setObjectName(QStringLiteral("labexit"));
  labexit_->setToolTip(QStringLiteral("닫기"));
  labexit_->setAlignment(Qt::AlignCenter);
  labexit_->setGeometry(kWidth - 52, 0, 44, kTitleHeight);
  labexit_->setHoverColours(Qt::transparent, QColor(0xd9, 0x4b, 0x3d));
  textLook(labexit_, Qt::white);
  connect(labexit_, &ClickLabel::clicked, this, &QWidget::close);

  picmenu_ = new MenuPicture(this);
  picmenu_->setObjectName(QStringLiteral("picmenu"));
  picmenu_->setGeometry(0, kTitleHeight, kMenuWidth, kHeight - kTitleHeight);
  connect(picmenu_, &MenuPicture::hovered, this, [this] { logic_->hoverMenu(-1); });

  static const char *const kEntries[ShellLogic::kMenuCount] = {"시작", "테스트 준비", "단어장", "브리샤 네트워크"};
  QList<QRect> entryRects;
  for (int n = 0; n < ShellLogic::kMenuCount; ++n) {
    const QRect r(0, kMenuEntryTop + n * (kMenuEntryHeight + kMenuEntryGap), kMenuWidth, kMenuEntryHeight);
    entryRects << r;
    auto *label = new ClickLabel(QString::fromUtf8(kEntries[n]), picmenu_);
    label->setObjectName(indexed("labbutton", n));
    label->setGeometry(r);
    label->setIndent(24);
    label->setCursor(Qt::PointingHandCursor);
    textLook(label, Qt::white, 10.5);
    label->setAccessibleName(label->text());
    connect(label, &ClickLabel::clicked, this, [this, n] { logic_->clickMenu(n); });
    connect(label, &ClickLabel::hovered, this, [this, n] { logic_->hoverMenu(n); });
    connect(label, &ClickLabel::left, this, [this] { logic_->hoverMenu(-1); });
    // Reached with Tab, used with Enter or Space; the arrows move along the menu.
    label->setKeyboardUse(true);
    label->installEventFilter(this);
    labbutton_[n] = label;
  }
  picmenu_->setEntries(entryRects);

  lablabel_ = new QLabel(this);
  lablabel_->setObjectName(QStringLiteral("lablabel"));
  lablabel_->setGeometry(kMenuWidth + 18, kTitleHeight, 330, kPanelTop - kTitleHeight);
  textLook(lablabel_, artwork::colour::kText, 15);

  labannouncement_ = new QLabel(this);
  labannouncement_->setObjectName(QStringLiteral("labannouncement"));
  // Ends before the web panel's navigation buttons, which share its strip.
  labannouncement_->setGeometry(kMenuWidth + 352, kTitleHeight, kNaviLeft - 8 - (kMenuWidth + 352),
                                kPanelTop - kTitleHeight);
  textLook(labannouncement_, artwork::colour::kSubtleText);
  labannouncement_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  static const artwork::Picture kNavi[4] = {artwork::Picture::Back, artwork::Picture::Forward,
                                            artwork::Picture::Stop, artwork::Picture::Refresh};
  static const char *const kNaviTips[4] = {"뒤로", "앞으로", "중지", "새로 고침"};
  for (int i = 0; i < 4; ++i) {
    auto *button = new userbt(this);
    button->setObjectName(indexed("wbnavi", i));
    button->setPicture(artwork::picture(kNavi[i]));
    button->setToolTip(QString::fromUtf8(kNaviTips[i]));
    button->setAccessibleName(button->toolTip());
    button->setGeometry(kNaviLeft + i * 34, kTitleHeight + 11, 30, 28);
    button->hide();
    wbnavi_[i] = button;
    connect(button, &userbt::clicked, this, [this, i] { Q_EMIT webNavigation(i); });
  }

  panels_ = new QStackedWidget(this);
  panels_->setObjectName(QStringLiteral("pictabs"));
  panels_->setGeometry(kMenuWidth, kPanelTop, kWidth - kMenuWidth, kHeight - kPanelTop);
  // The panels are filled the first time they come to the front.
  for (int i = 0; i < ShellLogic::kPanelCount; ++i) {
    pictab_[i] = new QWidget;
    pictab_[i]->setObjectName(indexed("pictab", i));
    pictab_[i]->setMouseTracking(true);
    pictab_[i]->installEventFilter(this);
    panels_->addWidget(pictab_[i]);
  }
}

void frmmain::buildStartPanel(QWidget *panel) {
  auto *outer = new QHBoxLayout(panel);
  outer->setContentsMargins(14, 10, 16, 16);
  outer->setSpacing(14);

  auto *left = new QVBoxLayout;
  left->setSpacing(6);
  auto *tabs = new QHBoxLayout;
  tabs->setSpacing(4);
  btmaintab_[0] = imageButton(QStringLiteral("노트 폴더"), artwork::Picture::Folder, indexed("btmaintab", 0), panel);
  btmaintab_[1] = imageButton(QStringLiteral("노트 기록"), artwork::Picture::Recent, indexed("btmaintab", 1), panel);
  for (int i = 0; i < 2; ++i) {
    btmaintab_[i]->setCheckable(true);
    btmaintab_[i]->setFixedWidth(118);
    tabs->addWidget(btmaintab_[i]);
  }
  tabs->addStretch();
  left->addLayout(tabs);
  connect(btmaintab_[0], &userbt::clicked, this, [this] { logic_->showFolderView(true); });
  connect(btmaintab_[1], &userbt::clicked, this, [this] { logic_->showFolderView(false); });

  auto *views = new QStackedWidget(panel);
  views->setObjectName(QStringLiteral("browserViews"));

  auto *folderView = new QWidget;
  auto *fv = new QVBoxLayout(folderView);
  fv->setContentsMargins(0, 0, 0, 0);
  fv->setSpacing(6);
  auto *lists = new QHBoxLayout;
  lists->setSpacing(6);
  lvdir_ = new QTreeView(folderView);
  lvdir_->setObjectName(QStringLiteral("lvdir"));
  setUpListView(lvdir_);
  lvdir_->setModel(dirModel_);
  lvdir_->setFixedWidth(170);
  connect(lvdir_, &QTreeView::doubleClicked, this, [this](const QModelIndex &i) { logic_->enterFolder(i.row()); });
  lvdir_->installEventFilter(this);

  lvfile_ = new QTreeView(folderView);
  lvfile_->setObjectName(QStringLiteral("lvfile"));
  setUpListView(lvfile_);
  lvfile_->setModel(fileModel_);
  connect(lvfile_, &QTreeView::doubleClicked, this,
          [this](const QModelIndex &i) { logic_->openFromFolder(i.row()); });
  lvfile_->installEventFilter(this);
  lists->addWidget(lvdir_);
  lists->addWidget(lvfile_, 1);
  fv->addLayout(lists, 1);

  picnroot_ = new QWidget(folderView);
  picnroot_->setObjectName(QStringLiteral("picnroot"));
  picnroot_->setAutoFillBackground(true);
  QPalette pal = picnroot_->palette();
  pal.setColor(QPalette::Window, Qt::white);
  picnroot_->setPalette(pal);
  auto *nroot = new QHBoxLayout(picnroot_);
  nroot->setContentsMargins(8, 3, 3, 3);
  auto *rootCaption = new QLabel(QStringLiteral("단어장 폴더 :"), picnroot_);
  textLook(rootCaption, artwork::colour::kSubtleText);
  labnoteroot_ = new ElidedLabel(picnroot_);
  labnoteroot_->setObjectName(QStringLiteral("labnoteroot"));
  labnoteroot_->setMinimumWidth(10);
  labnoteroot_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  btmaintab_[2] = new userbt(QStringLiteral("변경"), picnroot_);
  btmaintab_[2]->setObjectName(indexed("btmaintab", 2));
  btmaintab_[2]->setFixedSize(64, 28);
  connect(btmaintab_[2], &userbt::clicked, this, &frmmain::changeFolder);
  nroot->addWidget(rootCaption);
  nroot->addWidget(labnoteroot_, 1);
  nroot->addWidget(btmaintab_[2]);
  fv->addWidget(picnroot_);
  views->addWidget(folderView);

  lvrecent_ = new QTreeView;
  lvrecent_->setObjectName(QStringLiteral("lvrecent"));
  setUpListView(lvrecent_);
  lvrecent_->setModel(recentModel_);
  // The date column takes the width of its text at the list's font, whatever
  // the detail file sets.
  lvrecent_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  connect(lvrecent_, &QTreeView::doubleClicked, this, [this](const QModelIndex &i) { logic_->openRecent(i.row()); });
  lvrecent_->installEventFilter(this);
  views->addWidget(lvrecent_);
  left->addWidget(views, 1);
  outer->addLayout(left, 1);

  auto *right = new QVBoxLayout;
  right->setSpacing(6);
  right->addWidget(heading(QStringLiteral("단어장 도구"), panel));
  static const char *const kCompanions[ShellLogic::kCompanionCount] = {
      "노트 관리자 (작성-수정 마법사)", "단어장 병합/분할 마법사", "스마트컨버터"};
  static const artwork::Picture kCompanionPictures[ShellLogic::kCompanionCount] = {
      artwork::Picture::Manager, artwork::Picture::Merge, artwork::Picture::Converter};
  for (int i = 0; i < ShellLogic::kCompanionCount; ++i) {
    btstart_[i] = imageButton(QString::fromUtf8(kCompanions[i]), kCompanionPictures[i], indexed("btstart", i), panel);
    btstart_[i]->setMinimumHeight(40);
    connect(btstart_[i], &userbt::clicked, this, [this, i] { logic_->startCompanion(i); });
    right->addWidget(btstart_[i]);
  }
  right->addSpacing(12);
  right->addWidget(heading(QStringLiteral("기타"), panel));
  userbt4_ = imageButton(QStringLiteral("최근에 연 단어장 목록 제거"), artwork::Picture::ClearRecent,
                         QStringLiteral("userbt4"), panel);
  connect(userbt4_, &userbt::clicked, this, &frmmain::askClearRecent);
  right->addWidget(userbt4_);
  userbt5_ = imageButton(QStringLiteral("탄드릴 정보"), artwork::Picture::About, QStringLiteral("userbt5"), panel);
  connect(userbt5_, &userbt::clicked, this, [this] { openStudy(StudyKind::About); });
  right->addWidget(userbt5_);
  cmdupdate_ = imageButton(QStringLiteral("업데이트 확인"), artwork::Picture::Refresh, QStringLiteral("cmdupdate"), panel);
  connect(cmdupdate_, &userbt::clicked, this, [this] {
    if (urlOpener_ && updatePage_.isValid()) urlOpener_(updatePage_);
  });
  right->addWidget(cmdupdate_);
  cmdhome_ = imageButton(QStringLiteral("홈페이지"), artwork::Picture::Forward, QStringLiteral("cmdhome"), panel);
  connect(cmdhome_, &userbt::clicked, this, [this] {
    if (urlOpener_ && homePage_.isValid()) urlOpener_(homePage_);
  });
  right->addWidget(cmdhome_);
  setOnlinePages(updatePage_, homePage_);
  right->addStretch();
  auto *tip = new QLabel(QStringLiteral("단어장을 두 번 누르면 테스트 준비 목록에 추가됩니다."), panel);
  tip->setWordWrap(true);
  textLook(tip, artwork::colour::kSubtleText);
  right->addWidget(tip);
  auto *rightBox = new QWidget(panel);
  rightBox->setLayout(right);
  rightBox->setFixedWidth(236);
  right->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(rightBox);
}

void frmmain::buildSetupPanel(QWidget *panel) {
  auto *outer = new QHBoxLayout(panel);
  outer->setContentsMargins(14, 10, 16, 16);
  outer->setSpacing(12);

  auto *left = new QVBoxLayout;
  left->setSpacing(6);
  lvflist_ = new FileDropList(panel);
  lvflist_->setObjectName(QStringLiteral("lvflist"));
  setUpListView(lvflist_);
  lvflist_->setModel(flistModel_);
  lvflist_->header()->setStretchLastSection(false);
  lvflist_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  lvflist_->header()->setSectionResizeMode(1, QHeaderView::Fixed);
  lvflist_->header()->resizeSection(1, 70);
  lvflist_->setMinimumHeight(150);
  connect(lvflist_, &FileDropList::filesDropped, logic_, &ShellLogic::dropFiles);
  connect(lvflist_, &FileDropList::rightPressed, this, [this](int row) {
    const QString info = logic_->infoOf(row);
    if (!info.isEmpty()) notices_->show(info, QStringLiteral("단어장 정보"), ShellLogic::MessageIcon::Information);
  });

  picinfo_dragndrop_ = new HintLabel(QStringLiteral("이곳에 파일을 드래그&드롭하여 여러개를 동시에 열 수 있습니다."),
                                     lvflist_->viewport());
  picinfo_dragndrop_->setObjectName(QStringLiteral("picinfo_dragndrop"));
  picinfo_dragndrop_->setAttribute(Qt::WA_TransparentForMouseEvents);
  picinfo_dragndrop_->setAlignment(Qt::AlignCenter);
  picinfo_dragndrop_->setWordWrap(true);
  textLook(picinfo_dragndrop_, artwork::colour::kSubtleText);
  lvflist_->viewport()->installEventFilter(this);
  left->addWidget(lvflist_, 1);

  auto *buttons = new QHBoxLayout;
  buttons->setSpacing(4);
  static const char *const kCaptions[4] = {"파일열기", "선택제거", "인터넷에서 열기", "브리샤 네트워크"};
  for (int i = 0; i < 4; ++i) {
    userctl_[i] = new userctl(QString::fromUtf8(kCaptions[i]), panel);
    userctl_[i]->setObjectName(QStringLiteral("userctl%1").arg(i + 1));
    userctl_[i]->setMinimumHeight(26);
    buttons->addWidget(userctl_[i], 1);
  }
  connect(userctl_[0], &userctl::clicked, this, &frmmain::openFileDialog);
  connect(userctl_[1], &userctl::clicked, logic_, &ShellLogic::removeChecked);
  connect(userctl_[2], &userctl::clicked, this, &frmmain::openAddressBox);
  connect(userctl_[3], &userctl::clicked, logic_, &ShellLogic::showNetwork);
  left->addLayout(buttons);

  auto *common = new QGroupBox(QStringLiteral("테스트 공통 설정"), panel);
  common->setObjectName(QStringLiteral("fracommon"));
  auto *grid = new QGridLayout(common);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(5);
  grid->setContentsMargins(10, 8, 10, 8);
  static const char *const kCommon[6] = {"단어-뜻 거꾸로", "타이머 사용", "단어 무작위 배열",
                                         "멀티미디어 확장", "발음 들려주기", "공백 무시"};
  for (int i = 0; i < 6; ++i) chkall_[i] = checkBox(QString::fromUtf8(kCommon[i]), indexed("chkall", i), common);
  txttlimit_ = new QLineEdit(common);
  txttlimit_->setObjectName(QStringLiteral("txttlimit"));
  txttlimit_->setFixedWidth(44);
  txttlimit_->setAlignment(Qt::AlignRight);
  auto *timer = new QHBoxLayout;
  timer->setSpacing(4);
  timer->addWidget(chkall_[1]);
  timer->addWidget(txttlimit_);
  timer->addWidget(new QLabel(QStringLiteral("분"), common));
  timer->addStretch();
  grid->addWidget(chkall_[0], 0, 0);
  grid->addWidget(chkall_[2], 0, 1);
  grid->addLayout(timer, 1, 0);
  grid->addWidget(chkall_[3], 1, 1);
  grid->addWidget(chkall_[5], 2, 0);
  grid->addWidget(chkall_[4], 3, 0, 1, 2);

  auto *fonts = new QHBoxLayout;
  fonts->setSpacing(6);
  Label2_ = new ClickLabel(QStringLiteral("주 글꼴 :"), common);
  Label2_->setObjectName(QStringLiteral("Label2"));
  Label2_->setMovesWindow(true);
  cbofont_ = new QComboBox(common);
  cbofont_->setObjectName(QStringLiteral("cbofont"));
  cbofont_->setEditable(true);
  cbofont_->setInsertPolicy(QComboBox::NoInsert);
  cbofont_->setMinimumWidth(150);
  cbofont_->installEventFilter(this);
  auto *sizeCaption = new QLabel(QStringLiteral("주 글자크기 :"), common);
  sizeCaption->setObjectName(QStringLiteral("Label3"));
  txtsize_ = new QLineEdit(common);
  txtsize_->setObjectName(QStringLiteral("txtsize"));
  txtsize_->setFixedWidth(44);
  txtsize_->setAlignment(Qt::AlignRight);
  fonts->addWidget(Label2_);
  fonts->addWidget(cbofont_, 1);
  fonts->addSpacing(8);
  fonts->addWidget(sizeCaption);
  fonts->addWidget(txtsize_);
  grid->addLayout(fonts, 4, 0, 1, 2);
  left->addWidget(common);
  outer->addLayout(left, 1);
  // Asked once the panel is there, so that the start does not wait for the
  // speech engine.
  QTimer::singleShot(0, this, &frmmain::checkSpeech);

  auto *right = new QVBoxLayout;
  right->setSpacing(8);
  auto *subject = new QGroupBox(QStringLiteral("주관식테스트 설정"), panel);
  subject->setObjectName(QStringLiteral("frasubject"));
  auto *sv = new QVBoxLayout(subject);
  sv->setContentsMargins(10, 6, 10, 6);
  sv->setSpacing(4);
  chksubject_[0] = checkBox(QStringLiteral("단어목록 보여주기"), indexed("chksubject", 0), subject);
  chksubject_[1] = checkBox(QStringLiteral("단어목록 내림차순 배열"), indexed("chksubject", 1), subject);
  chksubject_[1]->setEnabled(false);
  sv->addWidget(chksubject_[0]);
  sv->addWidget(chksubject_[1]);
  right->addWidget(subject);

  auto *objective = new QGroupBox(QStringLiteral("객관식(지정객관식)테스트 설정"), panel);
  objective->setObjectName(QStringLiteral("fraobjective"));
  auto *ov = new QVBoxLayout(objective);
  ov->setContentsMargins(10, 6, 10, 6);
  ov->setSpacing(4);
  chkobjective0_ = checkBox(QStringLiteral("이전 답 보여주기"), indexed("chkobjective", 0), objective);
  ov->addWidget(chkobjective0_);
  auto *choices = new QHBoxLayout;
  choices->setSpacing(6);
  choices->addWidget(new QLabel(QStringLiteral("보기 갯수 :"), objective));
  cboobjective0_ = new QComboBox(objective);
  cboobjective0_->setObjectName(indexed("cboobjective", 0));
  cboobjective0_->addItems(OptionsPanel::choiceItems());
  cboobjective0_->setCurrentIndex(-1);
  cboobjective0_->setFixedWidth(56);
  choices->addWidget(cboobjective0_);
  choices->addWidget(new QLabel(QStringLiteral("개"), objective));
  choices->addStretch();
  ov->addLayout(choices);
  right->addWidget(objective);

  right->addWidget(heading(QStringLiteral("학습 시작"), panel));
  auto *study = new QGridLayout;
  study->setSpacing(6);
  struct StudyButton {
    int index;
    const char *caption;
    artwork::Picture picture;
    int row, column;
  };
  static const StudyButton kStudy[] = {
      {0, "주관식테스트", artwork::Picture::Subjective, 0, 0}, {1, "객관식테스트", artwork::Picture::Objective, 0, 1},
      {2, "동의어테스트", artwork::Picture::Synonym, 1, 0},    {4, "지정객관식", artwork::Picture::Question, 1, 1},
      {5, "암기카드", artwork::Picture::Cards, 2, 0},
  };
  for (const StudyButton &b : kStudy) {
    userbt *button = imageButton(QString::fromUtf8(b.caption), b.picture, indexed("userbt1", b.index), panel);
    button->setMinimumHeight(38);
    const int index = b.index;
    connect(button, &userbt::clicked, this, [this, index] { launchStudy(index); });
    study->addWidget(button, b.row, b.column);
    userbt1_[b.index] = button;
  }
  right->addLayout(study);
  right->addStretch();
  cmdclear_ = imageButton(QStringLiteral("기본설정 복구"), artwork::Picture::Reset, QStringLiteral("cmdclear"), panel);
  connect(cmdclear_, &userbt::clicked, logic_, &ShellLogic::resetOptions);
  cmddetailset_ = imageButton(QStringLiteral("상세설정(고급사용자용)"), artwork::Picture::Details,
                              QStringLiteral("cmddetailset"), panel);
  connect(cmddetailset_, &userbt::clicked, this, &frmmain::openDetailFile);
  right->addWidget(cmdclear_);
  right->addWidget(cmddetailset_);
  auto *rightBox = new QWidget(panel);
  right->setContentsMargins(0, 0, 0, 0);
  rightBox->setLayout(right);
  rightBox->setFixedWidth(262);
  outer->addWidget(rightBox);
}

void frmmain::buildWordBookPanel(QWidget *panel) {
  auto *v = new QVBoxLayout(panel);
  v->setContentsMargins(14, 10, 16, 16);
  v->setSpacing(8);
  lv_ = new QTreeView(panel);
  lv_->setObjectName(QStringLiteral("lv"));
  setUpListView(lv_);
  lv_->setTextElideMode(Qt::ElideRight);
  lv_->setAlternatingRowColors(true);
  lv_->setModel(wordModel_);
  lv_->header()->resizeSection(0, 240);
  v->addWidget(lv_, 1);
  auto *bottom = new QHBoxLayout;
  bottom->setSpacing(8);
  lbcount_ = new QLabel(panel);
  lbcount_->setObjectName(QStringLiteral("lbcount"));
  textLook(lbcount_, QColor(0x1f, 0x62, 0x73), 10);
  bottom->addWidget(lbcount_, 1);
  userbt3_ = imageButton(QStringLiteral("단어장 열기"), artwork::Picture::NoteViewer, QStringLiteral("userbt3"), panel);
  userbt6_ = imageButton(QStringLiteral("클립 보드"), artwork::Picture::ClipNote, QStringLiteral("userbt6"), panel);
  userbt3_->setFixedWidth(140);
  userbt6_->setFixedWidth(140);
  connect(userbt3_, &userbt::clicked, this, &frmmain::launchNoteViewer);
  connect(userbt6_, &userbt::clicked, this, [this] {
    // Asked for from here, the clip window takes the keyboard.
    if (QWidget *clip = openStudy(StudyKind::ClipNote)) clip->activateWindow();
  });
  bottom->addWidget(userbt3_);
  bottom->addWidget(userbt6_);
  v->addLayout(bottom);
}

namespace {
// Panel 4: the front page, a picture with the program's name.
class FrontPage : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect()).adjusted(14, 10, -16, -16);
    QLinearGradient g(card.topLeft(), card.bottomRight());
    g.setColorAt(0, QColor(0x1f, 0x62, 0x73));
    g.setColorAt(1, QColor(0x2f, 0xa8, 0x8e));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(card, 12, 12);
    artwork::paintTendril(p, card.toRect().adjusted(card.width() * 0.45, 20, -10, -10), QColor(255, 255, 255, 70), 5);
    p.drawPixmap(QPointF(card.left() + 40, card.top() + 60), artwork::programMark(96));
  }
};
}  // namespace

void frmmain::buildFrontPanel(QWidget *container) {
  auto *fill = new QVBoxLayout(container);
  fill->setContentsMargins(0, 0, 0, 0);
  auto *panel = new FrontPage(container);
  fill->addWidget(panel);
  auto *v = new QVBoxLayout(panel);
  v->setContentsMargins(56, 180, 40, 50);
  v->setSpacing(6);
  auto *name = new QLabel(QStringLiteral("오르반 탄드릴5"), panel);
  name->setObjectName(QStringLiteral("labfrontname"));
  textLook(name, Qt::white, 24, true);
  auto *line = new QLabel(QStringLiteral("단어장을 열고, 시험 보고, 외우세요."), panel);
  line->setObjectName(QStringLiteral("labfrontline"));
  textLook(line, QColor(0xe6, 0xf6, 0xf1), 12);
  auto *hint = new QLabel(QStringLiteral("왼쪽 메뉴에서 시작하세요."), panel);
  textLook(hint, QColor(0xcf, 0xee, 0xe5));
  v->addWidget(name);
  v->addWidget(line);
  v->addStretch();
  v->addWidget(hint);
}

void frmmain::ensurePanel(int index) {
  if (built_[index]) return;
  built_[index] = true;
  QWidget *panel = pictab_[index];
  switch (index) {
    case ShellLogic::StartPanel:
      buildStartPanel(panel);
      applyListLook(lvrecent_, logic_->settings().detail.ListRecentFontname,
                    logic_->settings().detail.ListRecentFontsize, logic_->settings().detail.ListRecentForecolor);
      renderBrowser();
      break;
    case ShellLogic::SetupPanel:
      buildSetupPanel(panel);
      connectOptions();
      renderOptions();
      renderWorkspace();
      break;
    case ShellLogic::WordBookPanel:
      buildWordBookPanel(panel);
      applyListLook(lv_, logic_->settings().detail.WordListFontname, logic_->settings().detail.WordListFontsize,
                    logic_->settings().detail.WordListForecolor);
      renderWorkspace();
      break;
    case ShellLogic::FrontPanel: buildFrontPanel(panel); break;
    // The network list and the web page are the internet module's, which
    // installs them through setPanelContent.
    case ShellLogic::NetworkListPanel:
    case ShellLogic::WebPanel: break;
  }
  if (contentMakers_[index]) {
    contents_[index] = contentMakers_[index]();
    installPanel(index, contents_[index]);
  }
}

QWidget *frmmain::control(const QString &name) {
  if (QWidget *found = findChild<QWidget *>(name)) return found;
  for (int i = 0; i < ShellLogic::kPanelCount; ++i) {
    if (built_[i]) continue;
    ensurePanel(i);
    if (QWidget *found = pictab_[i]->findChild<QWidget *>(name)) return found;
  }
  return nullptr;
}

void frmmain::connectOptions() {
  OptionsPanel &panel = logic_->settings().panel;
  for (int i = 0; i < 6; ++i)
    connect(chkall_[i], &QCheckBox::toggled, this, [&panel, i](bool on) { panel.chkall[i] = on; });
  for (int i = 0; i < 2; ++i)
    connect(chksubject_[i], &QCheckBox::toggled, this, [this, &panel, i](bool on) {
      panel.chksubject[i] = on;
      logic_->settings().updateSortingEnabled();
      chksubject_[1]->setEnabled(panel.chksubject1Enabled);
    });
  connect(chkobjective0_, &QCheckBox::toggled, this, [&panel](bool on) { panel.chkobjective0 = on; });
  connect(txttlimit_, &QLineEdit::textChanged, this, [&panel](const QString &text) { panel.txttlimit = text; });
  connect(txtsize_, &QLineEdit::textChanged, this, [&panel](const QString &text) { panel.txtsize = text; });
  connect(cbofont_, &QComboBox::currentTextChanged, this, [&panel](const QString &text) { panel.cbofont = text; });
  connect(cboobjective0_, &QComboBox::currentIndexChanged, this, [&panel](int index) { panel.cboobjective = index; });
}

// --- rendering

void frmmain::renderShell() {
  const int panel = logic_->panel();
  ensurePanel(panel);
  panels_->setCurrentWidget(pictab_[panel]);
  lablabel_->setText(logic_->lablabel());
  // The navigation buttons belong to the web page: shown only over it.
  const bool navi = logic_->wbnaviVisible() && panel == ShellLogic::WebPanel;
  for (userbt *b : wbnavi_) b->setVisible(navi);
  picmenu_->setImage(logic_->menuImage());
}

void frmmain::renderOptions() {
  if (!built_[ShellLogic::SetupPanel]) return;
  const OptionsPanel &panel = logic_->settings().panel;
  auto quietly = [](QWidget *w, auto &&set) {
    const QSignalBlocker block(w);
    set();
  };
  for (int i = 0; i < 6; ++i) quietly(chkall_[i], [&] { chkall_[i]->setChecked(panel.chkall[i]); });
  for (int i = 0; i < 2; ++i) quietly(chksubject_[i], [&] { chksubject_[i]->setChecked(panel.chksubject[i]); });
  chksubject_[1]->setEnabled(panel.chksubject1Enabled);
  quietly(chkobjective0_, [&] { chkobjective0_->setChecked(panel.chkobjective0); });
  quietly(txttlimit_, [&] {
    if (txttlimit_->text() != panel.txttlimit) txttlimit_->setText(panel.txttlimit);
  });
  quietly(txtsize_, [&] {
    if (txtsize_->text() != panel.txtsize) txtsize_->setText(panel.txtsize);
  });
  quietly(cboobjective0_, [&] { cboobjective0_->setCurrentIndex(panel.cboobjective); });
  quietly(cbofont_, [&] {
    if (cbofont_->count() <= 1) {
      cbofont_->clear();
      cbofont_->addItem(panel.cbofont);
    }
    cbofont_->setCurrentText(panel.cbofont);
  });
}

void frmmain::renderBrowser() {
  dirModel_->refresh();
  fileModel_->refresh();
  if (!built_[ShellLogic::StartPanel]) return;
  const bool folders = logic_->folderView();
  auto *views = pictab_[ShellLogic::StartPanel]->findChild<QStackedWidget *>(QStringLiteral("browserViews"));
  views->setCurrentIndex(folders ? 0 : 1);
  btmaintab_[0]->setChecked(folders);
  btmaintab_[1]->setChecked(!folders);
  labnoteroot_->setText(logic_->settings().values.NoteRoot);
  labnoteroot_->setToolTip(logic_->settings().values.NoteRoot);
}

void frmmain::renderWorkspace() {
  const Workspace &ws = logic_->workspace();
  if (picinfo_dragndrop_) picinfo_dragndrop_->setVisible(ws.dragDropHintVisible());
  if (lbcount_) lbcount_->setText(ws.lbcount().isEmpty() ? QStringLiteral("총 0개의 항목") : ws.lbcount());
}

// --- actions

bool frmmain::studyKindOfButton(int index, StudyKind *kind) {
  switch (index) {
    case 0: *kind = StudyKind::Subjective; return true;
    case 1: *kind = StudyKind::Objective; return true;
    case 2: *kind = StudyKind::Synonym; return true;
    case 4: *kind = StudyKind::Question; return true;
    case 5: *kind = StudyKind::Cards; return true;
    default: return false;
  }
}

void frmmain::launchStudy(int index) {
  StudyKind kind;
  if (!logic_->startStudy(index) || !studyKindOfButton(index, &kind)) return;
  if (openStudy(kind)) hide();
}

void frmmain::launchNoteViewer() {
  if (!logic_->startNoteViewer()) return;
  if (openStudy(StudyKind::NoteViewer)) hide();
}

void frmmain::openFileDialog() {
  ui::chooseOpenFile(
      this, QStringLiteral("단어장 열기"), kOpenFilter, [this](const QString &path) { logic_->openFromDialog(path); },
      logic_->browser().root());
}

void frmmain::openAddressBox() {
  ui::askText(this, QStringLiteral("단어장 주소를 입력하세요. (http://???.com/xx.txt)"),
              QStringLiteral("인터넷에서 열기"), QString(), [this](bool ok, const QString &text) {
                if (ok) logic_->openByAddress(text);
              });
}

void frmmain::changeFolder() {
  ui::chooseFolder(
      this, QString(), [this](const QString &path) { logic_->changeNoteRoot(path); }, logic_->browser().root());
}

void frmmain::askClearRecent() {
  ui::ask(this, QStringLiteral("기록을 모두 삭제하시겠습니까?"), QStringLiteral("제거"), ui::Icon::None,
          [this](bool yes) {
            if (yes) logic_->clearRecent();
          });
}

void frmmain::openDetailFile() {
  const QString file = logic_->settings().paths().detailFile;
  notices_->show(QStringLiteral("설정을 수정, 저장한 뒤 오르반 탄드릴를 재시작 해 주어야 적용이 됩니다."),
             QStringLiteral("안내"), ShellLogic::MessageIcon::Information, [this, file] {
               if (urlOpener_) urlOpener_(QUrl::fromLocalFile(file));
             });
}

void frmmain::setAnnouncement(const QString &text) {
  announcement_ = text;
  marqueeOffset_ = 0;
  labannouncement_->setText(text);
  labannouncement_->setToolTip(text);
  const bool tooLong = labannouncement_->fontMetrics().horizontalAdvance(text) > labannouncement_->width();
  if (!tooLong) {
    if (marquee_) marquee_->stop();
    labannouncement_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return;
  }
  // A notice wider than its label runs through it like a ticker.
  if (!marquee_) {
    marquee_ = new QTimer(this);
    marquee_->setInterval(250);
    connect(marquee_, &QTimer::timeout, this, [this] {
      const QString loop = announcement_ + QStringLiteral("     ");
      marqueeOffset_ = (marqueeOffset_ + 1) % loop.size();
      labannouncement_->setText(loop.mid(marqueeOffset_) + loop.left(marqueeOffset_));
    });
  }
  labannouncement_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  marquee_->start();
}

void frmmain::setOnlinePages(const QUrl &update, const QUrl &home) {
  updatePage_ = update;
  homePage_ = home;
  if (cmdupdate_) cmdupdate_->setVisible(update.isValid());
  if (cmdhome_) cmdhome_->setVisible(home.isValid());
}

void frmmain::setPanelContent(int index, PanelContent make) {
  if (index < 0 || index >= ShellLogic::kPanelCount) return;
  contentMakers_[index] = std::move(make);
}

QWidget *frmmain::panelContent(int index) {
  if (index < 0 || index >= ShellLogic::kPanelCount || !contentMakers_[index]) return nullptr;
  ensurePanel(index);
  return contents_[index];
}

void frmmain::installPanel(int index, QWidget *content) {
  if (index < 0 || index >= ShellLogic::kPanelCount || !content) return;
  built_[index] = true;
  QWidget *panel = pictab_[index];
  QLayout *layout = panel->layout();
  // The panel keeps its name and place; what it showed gives way.
  for (QWidget *child : panel->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) child->hide();
  if (!layout) layout = new QVBoxLayout(panel);
  layout->addWidget(content);
  content->show();
}

// --- study windows

void frmmain::showMainWindow(int panel) {
  if (panel >= 0) logic_->bringPanel(panel);
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
}

// --- events

bool frmmain::handleKey(QObject *watched, QKeyEvent *key) {
  const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
  // Every list that acts on a double-click acts on Enter too.
  const std::pair<QTreeView *, std::function<void(int)>> lists[] = {
      {lvdir_, [this](int row) { logic_->enterFolder(row); }},
      {lvfile_, [this](int row) { logic_->openFromFolder(row); }},
      {lvrecent_, [this](int row) { logic_->openRecent(row); }},
  };
  for (const auto &[view, act] : lists) {
    if (!view || watched != view || !enter) continue;
    const QModelIndex current = view->currentIndex();
    if (current.isValid()) act(current.row());
    return current.isValid();
  }
  for (int n = 0; n < ShellLogic::kMenuCount; ++n) {
    if (watched != labbutton_[n]) continue;
    const int step = key->key() == Qt::Key_Up ? -1 : key->key() == Qt::Key_Down ? 1 : 0;
    if (step == 0) return false;
    labbutton_[(n + step + ShellLogic::kMenuCount) % ShellLogic::kMenuCount]->setFocus(Qt::TabFocusReason);
    return true;
  }
  return false;
}

void frmmain::checkSpeech() {
  if (!chkall_[4] || !speechCheck_ || speechChecked_) return;
  speechChecked_ = true;
  if (!speechCheck_())
    chkall_[4]->setToolTip(QStringLiteral("이 컴퓨터에서 쓸 수 있는 음성 엔진을 찾지 못해 발음을 들려줄 수 없습니다.\n"
                                          "speech-dispatcher나 flite를 설치하면 들을 수 있습니다."));
}

void frmmain::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.fillRect(rect(), artwork::colour::kPanel);
  QLinearGradient title(0, 0, 0, kTitleHeight);
  title.setColorAt(0, artwork::colour::kTitleTop);
  title.setColorAt(1, artwork::colour::kTitleBottom);
  p.fillRect(QRect(0, 0, width(), kTitleHeight), title);
  p.fillRect(QRect(kMenuWidth, kTitleHeight, width() - kMenuWidth, kPanelTop - kTitleHeight), artwork::colour::kHeader);
  p.setPen(artwork::colour::kLine);
  p.drawLine(kMenuWidth, kPanelTop - 1, width(), kPanelTop - 1);
  p.drawPixmap(12, (kTitleHeight - 18) / 2, artwork::programMark(18));
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0x10, 0x35, 0x42), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(0.5, 0.5, width() - 1, height() - 1), kCorner - 0.5, kCorner - 0.5);
}

void frmmain::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  notices_->resume();
}

void frmmain::closeEvent(QCloseEvent *event) {
  if (!studies_->ending()) {
    studies_->beginEnding();
    // The options panel is saved as well, so a choice made and not yet used
    // survives. A failure not told before is shown first; the program ends
    // when that box is answered.
    const quint64 raised = notices_->raised();
    if (!logic_->saveOnClose() && notices_->raised() > raised) {
      notices_->closeWhenDone();
      event->ignore();
      return;
    }
  }
  // Closing the main window ends the program, with every other window.
  studies_->closeAll();
  event->accept();
  QCoreApplication::quit();
}

bool frmmain::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress && handleKey(watched, static_cast<QKeyEvent *>(event))) return true;
  if (event->type() == QEvent::MouseMove) {
    for (QWidget *panel : pictab_)
      if (watched == panel) logic_->hoverMenu(-1);
  } else if (cbofont_ && watched == cbofont_ && event->type() == QEvent::FocusIn && cbofont_->count() <= 1) {
    // The screen fonts are listed the first time the box is used.
    const QSignalBlocker block(cbofont_);
    const QString current = cbofont_->currentText();
    cbofont_->clear();
    cbofont_->addItems(QFontDatabase::families());
    cbofont_->setCurrentText(current);
  } else if (lvflist_ && watched == lvflist_->viewport() && event->type() == QEvent::Resize) {
    const QSize area = lvflist_->viewport()->size();
    const int w = std::min(area.width() - 24, 320);
    const int h = picinfo_dragndrop_->heightForWidth(w);
    picinfo_dragndrop_->setGeometry((area.width() - w) / 2, (area.height() - h) / 2, w, h);
  }
  return QWidget::eventFilter(watched, event);
}
