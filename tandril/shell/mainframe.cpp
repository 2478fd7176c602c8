#include "tandril/shell/mainframe.h"

#include <QBitmap>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QStackedWidget>
#include <QTimer>

#include "common/widgets/userbt.h"
#include "tandril/shell/artwork.h"
#include "tandril/shell/panels/panelkit.h"
#include "tandril/shell/shellwidgets.h"

namespace shell {

using namespace kit;

namespace {

constexpr int kWidth = MainFrame::kWidth;
constexpr int kTitleHeight = 30;
constexpr int kPanelTop = 79;    // the panels' top edge, 1185 twips
constexpr qreal kCorner = 14.5;  // corners are ellipses of 29 x 29 pixels
constexpr int kMenuEntryTop = 92;
constexpr int kMenuEntryHeight = 50;
constexpr int kMenuEntryGap = 6;
constexpr int kNaviStep = 34;
constexpr int kNaviLeft = kWidth - 16 - 4 * kNaviStep;  // the first of the four wbnavi buttons

}  // namespace

MainFrame::MainFrame(ShellLogic *logic, QWidget *window) : QObject(window), logic_(logic), window_(window) {
  // The rounded outline; the border painted by paint() follows the same edge.
  QBitmap outline(kWidth, kHeight);
  outline.fill(Qt::color0);
  {
    QPainter p(&outline);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::color1);
    p.drawRoundedRect(QRectF(0, 0, kWidth, kHeight), kCorner, kCorner);
  }
  window_->setMask(outline);

  buildTitleBar();
  buildMenu();
  buildHeader();
  buildPanels();
}

void MainFrame::buildTitleBar() {
  auto *labtitle = new ClickLabel(programName(), window_);
  labtitle->setObjectName(QStringLiteral("labtitle"));
  labtitle->setMovesWindow(true);
  labtitle->setGeometry(0, 0, kWidth - 92, kTitleHeight);
  labtitle->setIndent(40);
  textLook(labtitle, Qt::white, 9.5);

  auto *labminimize = new ClickLabel(QStringLiteral("─"), window_);
  labminimize->setObjectName(QStringLiteral("labminimize"));
  labminimize->setToolTip(tr("최소화"));
  labminimize->setAlignment(Qt::AlignCenter);
  labminimize->setGeometry(kWidth - 92, 0, 40, kTitleHeight);
  labminimize->setHoverColours(Qt::transparent, QColor(255, 255, 255, 40));
  textLook(labminimize, Qt::white);
  connect(labminimize, &ClickLabel::clicked, window_, &QWidget::showMinimized);

  auto *labexit = new ClickLabel(QStringLiteral("✕"), window_);
  labexit->setObjectName(QStringLiteral("labexit"));
  labexit->setToolTip(tr("닫기"));
  labexit->setAlignment(Qt::AlignCenter);
  labexit->setGeometry(kWidth - 52, 0, 44, kTitleHeight);
  labexit->setHoverColours(Qt::transparent, QColor(0xd9, 0x4b, 0x3d));
  textLook(labexit, Qt::white);
  connect(labexit, &ClickLabel::clicked, window_, &QWidget::close);
}

void MainFrame::buildMenu() {
  picmenu_ = new MenuPicture(window_);
  picmenu_->setObjectName(QStringLiteral("picmenu"));
  picmenu_->setGeometry(0, kTitleHeight, kMenuWidth, kHeight - kTitleHeight);
  connect(picmenu_, &MenuPicture::hovered, this, [this] { logic_->hoverMenu(-1); });

  static const char *const kEntries[ShellLogic::kMenuCount] = {
      QT_TR_NOOP("시작"), QT_TR_NOOP("테스트 준비"), QT_TR_NOOP("단어장"), QT_TR_NOOP("브리샤 네트워크")};
  QList<QRect> entryRects;
  for (int n = 0; n < ShellLogic::kMenuCount; ++n) {
    const QRect r(0, kMenuEntryTop + n * (kMenuEntryHeight + kMenuEntryGap), kMenuWidth, kMenuEntryHeight);
    entryRects << r;
    auto *label = new ClickLabel(tr(kEntries[n]), picmenu_);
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
}

void MainFrame::buildHeader() {
  lablabel_ = new QLabel(window_);
  lablabel_->setObjectName(QStringLiteral("lablabel"));
  lablabel_->setGeometry(kMenuWidth + 18, kTitleHeight, 330, kPanelTop - kTitleHeight);
  textLook(lablabel_, artwork::colour::kText, 15);

  labannouncement_ = new QLabel(window_);
  labannouncement_->setObjectName(QStringLiteral("labannouncement"));
  // Ends before the web panel's navigation buttons, which share its strip.
  labannouncement_->setGeometry(kMenuWidth + 352, kTitleHeight, kNaviLeft - 8 - (kMenuWidth + 352),
                                kPanelTop - kTitleHeight);
  textLook(labannouncement_, artwork::colour::kSubtleText);
  labannouncement_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  static const artwork::Picture kNavi[4] = {artwork::Picture::Back, artwork::Picture::Forward,
                                            artwork::Picture::Stop, artwork::Picture::Refresh};
  static const char *const kNaviTips[4] = {QT_TR_NOOP("뒤로"), QT_TR_NOOP("앞으로"), QT_TR_NOOP("중지"),
                                           QT_TR_NOOP("새로 고침")};
  for (int i = 0; i < 4; ++i) {
    auto *button = new userbt(window_);
    button->setObjectName(indexed("wbnavi", i));
    button->setPicture(artwork::picture(kNavi[i]));
    button->setToolTip(tr(kNaviTips[i]));
    button->setAccessibleName(button->toolTip());
    button->setGeometry(kNaviLeft + i * kNaviStep, kTitleHeight + 11, 30, 28);
    button->hide();
    wbnavi_[i] = button;
    connect(button, &userbt::clicked, this, [this, i] { Q_EMIT webNavigation(i); });
  }
}

void MainFrame::buildPanels() {
  panels_ = new QStackedWidget(window_);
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

void MainFrame::render() {
  const int panel = logic_->panel();
  panels_->setCurrentWidget(pictab_[panel]);
  lablabel_->setText(logic_->lablabel());
  // The navigation buttons belong to the web page: shown only over it.
  const bool navi = logic_->wbnaviVisible() && panel == ShellLogic::WebPanel;
  for (userbt *b : wbnavi_) b->setVisible(navi);
  picmenu_->setImage(logic_->menuImage());
}

void MainFrame::setAnnouncementText(const QString &text) { labannouncement_->setText(text); }

void MainFrame::setAnnouncement(const QString &text) {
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

void MainFrame::paint(QPainter &p) const {
  const int width = window_->width();
  const int height = window_->height();
  p.fillRect(window_->rect(), artwork::colour::kPanel);
  QLinearGradient title(0, 0, 0, kTitleHeight);
  title.setColorAt(0, artwork::colour::kTitleTop);
  title.setColorAt(1, artwork::colour::kTitleBottom);
  p.fillRect(QRect(0, 0, width, kTitleHeight), title);
  p.fillRect(QRect(kMenuWidth, kTitleHeight, width - kMenuWidth, kPanelTop - kTitleHeight), artwork::colour::kHeader);
  p.setPen(artwork::colour::kLine);
  p.drawLine(kMenuWidth, kPanelTop - 1, width, kPanelTop - 1);
  p.drawPixmap(12, (kTitleHeight - 18) / 2, artwork::programMark(18));
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0x10, 0x35, 0x42), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(0.5, 0.5, width - 1, height - 1), kCorner - 0.5, kCorner - 0.5);
}

bool MainFrame::moveAlongMenu(QObject *watched, QKeyEvent *key) {
  for (int n = 0; n < ShellLogic::kMenuCount; ++n) {
    if (watched != labbutton_[n]) continue;
    const int step = key->key() == Qt::Key_Up ? -1 : key->key() == Qt::Key_Down ? 1 : 0;
    if (step == 0) return false;
    labbutton_[(n + step + ShellLogic::kMenuCount) % ShellLogic::kMenuCount]->setFocus(Qt::TabFocusReason);
    return true;
  }
  return false;
}

bool MainFrame::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress && moveAlongMenu(watched, static_cast<QKeyEvent *>(event))) return true;
  if (event->type() == QEvent::MouseMove) {
    for (QWidget *panel : pictab_)
      if (watched == panel) logic_->hoverMenu(-1);
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace shell
