#pragma once
// frmmain: the main window of tandril. A frameless window whose chrome is a
// MainFrame, with six panels (shell/panels) filled when first shown, a
// NoticeQueue for its message boxes and StudyWindows for the windows it
// opens; it connects them to ShellLogic and is the one place where the
// study windows, the about window and the internet module plug in.

#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <array>
#include <functional>

#include "tandril/host/studyhost.h"
#include "tandril/shell/mainframe.h"
#include "tandril/shell/logic/shelllogic.h"

namespace shell {
class NoticeQueue;
class SetupPanel;
class StartPanel;
class StudyWindows;
class WordBookPanel;
}  // namespace shell
class QTimer;
namespace history {
class LearningHistory;
}

class frmmain : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kWidth = shell::MainFrame::kWidth;
  static constexpr int kHeight = shell::MainFrame::kHeight;
  using UrlOpener = std::function<bool(const QUrl &url)>;
  using MediaFactory = std::function<std::unique_ptr<StudyMedia>(QWidget *window)>;

  explicit frmmain(ShellLogic *logic, QWidget *parent = nullptr);
  ~frmmain() override;

  ShellLogic *logic() const { return logic_; }

  // The window a kind of study window is built by; without one, its button
  // runs its checks and the apply and opens nothing.
  void setStudyFactory(StudyKind kind, StudyFactory factory);
  void setStudyMedia(MediaFactory media);
  // Opens a file in the desktop's application for it (the detail file).
  void setUrlOpener(UrlOpener opener) { urlOpener_ = std::move(opener); }
  // Tells whether a speech engine works; asked once, when the options panel
  // is first shown, for the pronunciation option's tooltip.
  void setSpeechCheck(std::function<bool()> available);

  // The learning history: answers are recorded, the review box and the
  // statistics button work, and its trouble is told under "주의".
  void setHistory(history::LearningHistory *history);
  // A subjective test on these entries (word, meaning), as the statistics
  // window asks for; false when it did not open.
  bool studyEntries(const QList<std::pair<QString, QString>> &entries);

  // Start-up from reading the settings on; then the window shows and the
  // online services are due two seconds later.
  void startUp(const QString &commandTail);

  // Opens a window of a kind, or brings the open one forward; it gets the
  // keyboard unless it shows without activating.
  QWidget *openStudy(StudyKind kind);
  QWidget *studyWindow(StudyKind kind) const;
  // Shown again when a study window gives way; panel >= 0 comes to the front.
  void showMainWindow(int panel);

  // The notice label's text, for the online services.
  void setAnnouncement(const QString &text);
  // The update and home pages the start panel's buttons open; a button
  // shows only while its page is known.
  void setOnlinePages(const QUrl &update, const QUrl &home);

  // A control of any panel by its name, filling panels as needed (tests and
  // the modules that plug in use it).
  QWidget *control(const QString &name);

  // Puts content into panel index in place of what it shows (the internet
  // module's network list and web panels).
  void installPanel(int index, QWidget *content);
  // The same, made only when the panel is first needed.
  using PanelContent = std::function<QWidget *()>;
  void setPanelContent(int index, PanelContent make);
  // What setPanelContent made for a panel, making it now if needed; null
  // when the panel has no such content.
  QWidget *panelContent(int index);

  // The study button of an index: subjective 0, objective 1, synonym 2,
  // designated objective 4, flash cards 5.
  static bool studyKindOfButton(int index, StudyKind *kind);

 Q_SIGNALS:
  // wbnavi(index) was clicked: back, forward, stop, refresh.
  void webNavigation(int index);
  // The word-book panel's "학습 통계" button.
  void statisticsWanted();

 protected:
  void paintEvent(QPaintEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;

 private:
  // Fills a panel the first time it is needed: start-up builds only the
  // panel in front.
  void ensurePanel(int index);

  void renderShell();
  void renderOptions();
  void renderWorkspace();

  void launchStudy(int index);
  void launchNoteViewer();

  ShellLogic *logic_;
  shell::StudyWindows *studies_ = nullptr;
  UrlOpener urlOpener_;
  std::function<bool()> speechCheck_;
  std::array<PanelContent, ShellLogic::kPanelCount> contentMakers_;
  std::array<QPointer<QWidget>, ShellLogic::kPanelCount> contents_;

  shell::NoticeQueue *notices_ = nullptr;

  shell::MainFrame *frame_ = nullptr;
  std::array<bool, ShellLogic::kPanelCount> built_{};
  QTimer *upd_ = nullptr;

  shell::StartPanel *startPanel_ = nullptr;
  shell::SetupPanel *setupPanel_ = nullptr;
  shell::WordBookPanel *wordBookPanel_ = nullptr;
  QUrl updatePage_, homePage_;
};
