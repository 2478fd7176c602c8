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
#include "tandril/shell/noticequeue.h"
#include "tandril/shell/panels/frontpanel.h"
#include "tandril/shell/panels/panelkit.h"
#include "tandril/shell/panels/setuppanel.h"
#include "tandril/shell/panels/startpanel.h"
#include "tandril/shell/panels/wordbookpanel.h"
#include "tandril/shell/shellwidgets.h"
#include "tandril/shell/studywindows.h"

using namespace shell;
using namespace shell::kit;

namespace {

constexpr int kTitleHeight = 30;
constexpr int kMenuWidth = 152;   // the panels' left edge, 2280 twips
constexpr int kPanelTop = 79;     // the panels' top edge, 1185 twips
constexpr qreal kCorner = 14.5;   // corners are ellipses of 29 x 29 pixels
constexpr int kMenuEntryTop = 92;
constexpr int kMenuEntryHeight = 50;
constexpr int kMenuEntryGap = 6;
constexpr int kNaviLeft = frmmain::kWidth - 16 - 4 * 34;  // the first of the four wbnavi buttons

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
  buildFrame();

  connect(logic_, &ShellLogic::notify, this,
          [this](const QString &text, const QString &title, ShellLogic::MessageIcon icon) {
            notices_->show(text, title, icon);
          });
  connect(logic_, &ShellLogic::shellChanged, this, &frmmain::renderShell);
  connect(logic_, &ShellLogic::optionsChanged, this, &frmmain::renderOptions);
  Workspace *ws = &logic_->workspace();
  connect(ws, &Workspace::tableChanged, this, &frmmain::renderWorkspace);
  // An open may read a marker that switches the multimedia option on.
  connect(ws, &Workspace::openFinished, this, &frmmain::renderOptions);

  upd_ = new QTimer(this);
  upd_->setObjectName(QStringLiteral("upd"));
  upd_->setSingleShot(true);
  upd_->setInterval(2000);
  connect(upd_, &QTimer::timeout, logic_, &ShellLogic::startOnlineServices);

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

void frmmain::ensurePanel(int index) {
  if (built_[index]) return;
  built_[index] = true;
  QWidget *panel = pictab_[index];
  auto *fill = new QVBoxLayout(panel);
  fill->setContentsMargins(0, 0, 0, 0);
  switch (index) {
    case ShellLogic::StartPanel: {
      startPanel_ = new StartPanel(logic_, panel);
      startPanel_->setOnlinePages(updatePage_, homePage_);
      connect(startPanel_, &StartPanel::aboutWanted, this, [this] { openStudy(StudyKind::About); });
      connect(startPanel_, &StartPanel::pageWanted, this, [this](const QUrl &page) {
        if (urlOpener_) urlOpener_(page);
      });
      fill->addWidget(startPanel_);
      break;
    }
    case ShellLogic::SetupPanel: {
      setupPanel_ = new SetupPanel(logic_, notices_, panel);
      setupPanel_->setSpeechCheck(speechCheck_);
      connect(setupPanel_, &SetupPanel::studyWanted, this, &frmmain::launchStudy);
      connect(setupPanel_, &SetupPanel::detailFileWanted, this, [this](const QString &file) {
        if (urlOpener_) urlOpener_(QUrl::fromLocalFile(file));
      });
      fill->addWidget(setupPanel_);
      break;
    }
    case ShellLogic::WordBookPanel: {
      wordBookPanel_ = new WordBookPanel(logic_, panel);
      connect(wordBookPanel_, &WordBookPanel::noteViewerWanted, this, &frmmain::launchNoteViewer);
      connect(wordBookPanel_, &WordBookPanel::clipNoteWanted, this, [this] {
        // Asked for from here, the clip window takes the keyboard.
        if (QWidget *clip = openStudy(StudyKind::ClipNote)) clip->activateWindow();
      });
      fill->addWidget(wordBookPanel_);
      break;
    }
    case ShellLogic::FrontPanel: fill->addWidget(new FrontPanel(panel)); break;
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
  if (setupPanel_) setupPanel_->renderOptions();
}

void frmmain::renderWorkspace() {
  if (setupPanel_) setupPanel_->renderWorkspace();
  if (wordBookPanel_) wordBookPanel_->renderWorkspace();
}

// --- actions

bool frmmain::studyKindOfButton(int index, StudyKind *kind) { return SetupPanel::studyKindOfButton(index, kind); }

void frmmain::launchStudy(int index) {
  StudyKind kind;
  if (!logic_->startStudy(index) || !studyKindOfButton(index, &kind)) return;
  if (openStudy(kind)) hide();
}

void frmmain::launchNoteViewer() {
  if (!logic_->startNoteViewer()) return;
  if (openStudy(StudyKind::NoteViewer)) hide();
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

void frmmain::setSpeechCheck(std::function<bool()> available) {
  speechCheck_ = std::move(available);
  if (setupPanel_) setupPanel_->setSpeechCheck(speechCheck_);
}

void frmmain::setOnlinePages(const QUrl &update, const QUrl &home) {
  updatePage_ = update;
  homePage_ = home;
  if (startPanel_) startPanel_->setOnlinePages(update, home);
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
  for (int n = 0; n < ShellLogic::kMenuCount; ++n) {
    if (watched != labbutton_[n]) continue;
    const int step = key->key() == Qt::Key_Up ? -1 : key->key() == Qt::Key_Down ? 1 : 0;
    if (step == 0) return false;
    labbutton_[(n + step + ShellLogic::kMenuCount) % ShellLogic::kMenuCount]->setFocus(Qt::TabFocusReason);
    return true;
  }
  return false;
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
  }
  return QWidget::eventFilter(watched, event);
}
