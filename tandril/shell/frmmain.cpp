#include "tandril/shell/frmmain.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "common/texts.h"
#include "tandril/history/learninghistory.h"
#include "tandril/shell/artwork.h"
#include "tandril/shell/mainframe.h"
#include "tandril/shell/noticequeue.h"
#include "tandril/shell/panels/frontpanel.h"
#include "tandril/shell/panels/panelkit.h"
#include "tandril/shell/panels/setuppanel.h"
#include "tandril/shell/panels/startpanel.h"
#include "tandril/shell/panels/wordbookpanel.h"
#include "tandril/shell/studywindows.h"

using namespace shell;
using namespace shell::kit;

frmmain::frmmain(ShellLogic *logic, QWidget *parent) : QWidget(parent), logic_(logic) {
  setObjectName(QStringLiteral("frmmain"));
  setWindowTitle(programName());
  setWindowIcon(artwork::programIcon());
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setFixedSize(kWidth, kHeight);
  urlOpener_ = [](const QUrl &url) { return QDesktopServices::openUrl(url); };

  notices_ = new NoticeQueue(this);
  QPointer<frmmain> self(this);
  studies_ = new StudyWindows(this, logic_, MainFrame::kMenuWidth, [self](int panel) {
    if (self) self->showMainWindow(panel);
  });
  frame_ = new MainFrame(logic_, this);
  connect(frame_, &MainFrame::webNavigation, this, &frmmain::webNavigation);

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

frmmain::~frmmain() {
  // Destroying the window closes it, which takes the focus off a menu entry;
  // the logic answers that with a change this half-destroyed window must
  // not render.
  disconnect(logic_, nullptr, this, nullptr);
  disconnect(&logic_->workspace(), nullptr, this, nullptr);
}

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
  frame_->setAnnouncementText(logic_->announcement());
  show();
  upd_->start();
}

// --- panels

void frmmain::ensurePanel(int index) {
  if (built_[index]) return;
  built_[index] = true;
  QWidget *panel = frame_->panel(index);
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
      connect(wordBookPanel_, &WordBookPanel::statisticsWanted, this, &frmmain::statisticsWanted);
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
    if (QWidget *found = frame_->panel(i)->findChild<QWidget *>(name)) return found;
  }
  return nullptr;
}

// --- rendering

void frmmain::renderShell() {
  ensurePanel(logic_->panel());
  frame_->render();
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

bool frmmain::studyEntries(const QList<std::pair<QString, QString>> &entries) {
  // A study in progress (the main window gives way to it) keeps its table.
  if (!isVisible() || !logic_->startListStudy(entries) || !openStudy(StudyKind::Subjective)) return false;
  hide();
  return true;
}

void frmmain::setHistory(history::LearningHistory *history) {
  if (logic_->history()) disconnect(logic_->history(), nullptr, this, nullptr);
  logic_->setHistory(history);
  if (history) {
    // Told once a run; studying goes on without the file.
    connect(history, &history::LearningHistory::trouble, this, [this](const QString &message) {
      notices_->show(message, titles::warning(), ShellLogic::MessageIcon::Warning);
    });
  }
  if (setupPanel_) setupPanel_->renderReview();
  if (wordBookPanel_) wordBookPanel_->renderHistory();
}

void frmmain::launchNoteViewer() {
  if (!logic_->startNoteViewer()) return;
  if (openStudy(StudyKind::NoteViewer)) hide();
}

void frmmain::setAnnouncement(const QString &text) { frame_->setAnnouncement(text); }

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
  QWidget *panel = frame_->panel(index);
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

void frmmain::paintEvent(QPaintEvent *) {
  QPainter p(this);
  frame_->paint(p);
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
