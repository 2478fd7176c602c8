#pragma once
// The main window's logic, free of any window: start-up, the menu and the
// panel in front, the workspace lists, the options panel's apply and reset,
// and the checks made before a study window or a companion program starts.
//
// The window forwards its events here and renders what this object exposes;
// messages for the learner come out through notify() in the order they arise.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>

#include "tandril/data/settings.h"
#include "tandril/data/workspace.h"
#include "tandril/shell/logic/folderbrowser.h"
#include "tandril/shell/logic/recentlist.h"

class QLockFile;
namespace history {
class AnswerRecorder;
class LearningHistory;
}  // namespace history

class ShellLogic : public QObject {
  Q_OBJECT
 public:
  enum class MessageIcon { None, Error, Information, Warning, Question };
  Q_ENUM(MessageIcon)

  static constexpr int kPanelCount = 6;
  static constexpr int kMenuCount = 4;
  static constexpr int kCompanionCount = 3;
  // Panels of the main window.
  enum Panel { StartPanel = 0, SetupPanel = 1, WordBookPanel = 2, NetworkListPanel = 3, FrontPanel = 4, WebPanel = 5 };

  // Starts a program without arguments and without waiting; false when it
  // could not be started.
  using ProcessStarter = std::function<bool(const QString &program)>;

  ShellLogic(const QString &documents, const QString &programFolder, QObject *parent = nullptr);
  ~ShellLogic() override;

  Settings &settings() { return settings_; }
  const Settings &settings() const { return settings_; }
  Workspace &workspace() { return workspace_; }
  const Workspace &workspace() const { return workspace_; }
  const RecentList &recent() const { return recent_; }
  const FolderBrowser &browser() const { return browser_; }
  QString defaultNoteRoot() const;
  QString guideFile() const;  // the guide file written into a new word-book folder

  // --- start-up, in the order the program runs it

  enum class Instance {
    Acquired,     // this is the one run
    Running,      // another run holds the lock
    Unavailable,  // no lock could be taken (a full disk, a read-only folder): told, and the run goes on
  };
  // Creates the user settings folder and takes the single-instance lock. A
  // lock left by a crashed run is taken over; where that is impossible for
  // lack of space or rights, it is not another run: the learner is told
  // what is wrong with the folder and the program goes on.
  Instance acquireInstance();
  // Reads the detail file, writing its defaults when it is missing. False
  // when a present detail file is damaged.
  bool loadDetail();
  // Writes the default detail file; false with the message when it failed.
  bool repairDetail(QString *error = nullptr) { return settings_.writeDetailDefaults(error); }
  // Settings, first-run defaults, the panel in front, the recent list, the
  // command line and the word-book folder with the folder browser.
  void startUp(const QString &commandTail);
  // The whole command tail: the arguments after the program, joined by
  // single spaces.
  static QString commandTail(const QStringList &arguments);
  bool getcmd(const QString &commandTail);

  // The notice label's text until the online services replace it.
  QString announcement() const;
  void setOnlineServices(std::function<void()> start) { onlineServices_ = std::move(start); }
  void startOnlineServices();

  // --- the shell

  int panel() const { return panel_; }
  const QString &lablabel() const { return lablabel_; }
  bool wbnaviVisible() const { return wbnaviVisible_; }
  // The picture of the menu: 1 nothing highlighted, n + 2 entry n.
  int menuImage() const { return menuImage_; }
  static QString panelTitle(int panel);

  void clickMenu(int entry);
  // The pointer over a menu entry, or (-1) over the menu picture or a panel.
  void hoverMenu(int entry);
  void bringPanel(int panel);
  // The network button: the web panel at the network page, navigation
  // buttons left as they are.
  void showNetwork();
  const QString &networkPage() const { return networkPage_; }
  void setNetworkPage(const QString &address) { networkPage_ = address; }

  // --- the workspace lists

  void openFromDialog(const QString &path);
  void openFromFolder(int fileRow);
  // Adds one row per dropped file in order, skipping folders and anything
  // that is not a file, then opens once. Returns the number of rows added.
  int dropFiles(const QStringList &paths);
  void openRecent(int row);
  void setChecked(int row, bool checked);
  void removeChecked();
  QString infoOf(int row) const;
  // The address typed into the address box; false when it was empty.
  bool openByAddress(const QString &answer);

  bool folderView() const { return folderView_; }
  void showFolderView(bool folders);
  void enterFolder(int dirRow);
  void changeNoteRoot(const QString &path);
  void clearRecent();

  // --- the options panel and the launch

  // The options panel's controls as the learner sets them; a change is
  // announced by optionsChanged. The text boxes keep the text as typed: it
  // is read as a number when the options are applied.
  void setOptionChecked(OptionsPanel::Box box, bool on);
  void setTimeLimitText(const QString &minutes);
  void setFontName(const QString &name);
  void setFontSizeText(const QString &points);
  // The item chosen in the choice-count box (item 0 is "2"); -1 for none.
  void chooseChoiceItem(int index);
  // Panel to values, checked and saved.
  void applyOptions();
  // The options panel saved as the main window closes, so a choice not yet
  // used survives. False when the save failed; the failure is told like
  // every failed save, once per file.
  bool saveOnClose();
  // The defaults button: the first-run options, applied and saved.
  void resetOptions();
  // The checks, the apply and the save before study button index opens its
  // window (0 subjective, 1 objective, 2 synonym, 4 designated objective,
  // 5 flash cards). True when the window is to open.
  bool startStudy(int index);
  bool startNoteViewer();

  // --- the learning history

  // The history of this run; none keeps no history and offers no review.
  void setHistory(history::LearningHistory *history);
  history::LearningHistory *history() const { return history_; }
  history::AnswerRecorder *recorder() const;
  // "복습할 단어만": the studies take only the entries due today. An option
  // of this run, never stored.
  bool reviewOnly() const { return reviewOnly_; }
  void setReviewOnly(bool on);
  // Beside opened book row: "<n>개" with the entries due today while the
  // review is on, else empty; tip tells the due and the new entries.
  QString dueText(int row) const;
  QString dueTip(int row) const;
  // The table the study about to open works on instead of the workspace's:
  // the due entries, or a list from the statistics. Null for the whole table.
  WordTable *studyTable() { return studyTableUsed_ ? &studyTable_ : nullptr; }
  // The checks and the apply for a subjective test on the given entries
  // (word, meaning); true when its window is to open.
  bool startListStudy(const QList<std::pair<QString, QString>> &entries);
  // The marks of a review test go back to the entries of the word table
  // they came from, once, when the test is over or gives way to the note viewer.
  void returnReviewMarks();
  // The program of companion button index, beside the running program.
  QString companionPath(int index) const;
  bool startCompanion(int index);
  void setProcessStarter(ProcessStarter starter) { starter_ = std::move(starter); }

 Q_SIGNALS:
  // Messages raised before startUp() come out at its start, when a window
  // is there to show them.
  void notify(const QString &text, const QString &title, ShellLogic::MessageIcon icon);
  void shellChanged();     // panel in front, lablabel, navigation buttons, menu picture
  void optionsChanged();   // the options panel changed, set by the program or by the learner
  void browserChanged();   // the folder browser or its view
  void recentChanged();
  void navigateNetwork(const QString &address);
  // The review option or the due counts beside the books changed.
  void reviewChanged();

 private:
  void tell(const QString &text, const QString &title, MessageIcon icon);
  void addRecent(const QString &source);
  void setPanel(int panel);
  int effectiveButtons() const;
  // Narrows the study table to today's entries when the review is on;
  // false, told, when there are none.
  bool prepareStudyTable();
  const QList<std::pair<int, int>> &dueCounts() const;  // (due, fresh) per row
  void dueCountsStale();
  template <typename T>
  void setPanelField(T OptionsPanel::*field, const T &value);

  struct Message {
    QString text, title;
    MessageIcon icon;
  };
  QList<Message> early_;  // raised before startUp()
  bool started_ = false;

  QString documents_;
  QString programFolder_;
  Settings settings_;
  Workspace workspace_;
  RecentList recent_;
  FolderBrowser browser_;
  std::unique_ptr<QLockFile> lock_;
  ProcessStarter starter_;
  std::function<void()> onlineServices_;

  int panel_ = StartPanel;
  QString lablabel_;
  bool wbnaviVisible_ = false;
  int menuImage_ = 1;
  bool folderView_ = true;
  QString networkPage_;

  history::LearningHistory *history_ = nullptr;
  bool reviewOnly_ = false;
  // Kept for the whole run, so that a window still holding it never
  // points at a table that is gone; refilled for each study.
  WordTable studyTable_;
  bool studyTableUsed_ = false;
  QList<qsizetype> studyPositions_;  // workspace positions of the study table's entries
  mutable QList<std::pair<int, int>> dueCounts_;
  mutable bool dueStale_ = true;
};
