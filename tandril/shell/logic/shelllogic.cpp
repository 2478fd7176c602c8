#include "tandril/shell/logic/shelllogic.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>

#include <csignal>
#include <utility>

#include "common/inifile.h"
#include "common/textfile.h"
#include "common/texts.h"
#include "common/vbvalue.h"
#include "common/wordbook.h"
#include "tandril/history/dueselection.h"
#include "tandril/history/learninghistory.h"

namespace {

// The programs of the companion buttons, in button order.
const char *const kCompanions[ShellLogic::kCompanionCount] = {"zerel", "dovan", "kimo"};

}  // namespace

ShellLogic::ShellLogic(const QString &documents, const QString &programFolder, QObject *parent)
    : QObject(parent),
      documents_(documents),
      programFolder_(programFolder),
      settings_(SettingsPaths::inDocuments(documents)),
      workspace_(&settings_),
      recent_(settings_.paths().recentFile),
      lablabel_(panelTitle(StartPanel)) {
  starter_ = [](const QString &program) { return QProcess::startDetached(program, {}); };
  connect(&workspace_, &Workspace::openFailed, this,
          [this](const QString &text, const QString &title) { tell(text, title, MessageIcon::Error); });
  connect(&settings_.writeFailures(), &WriteFailures::failed, this,
          [this](const QString &text) { tell(text, titles::error(), MessageIcon::Error); });
  connect(&workspace_, &Workspace::rowsChanged, this, &ShellLogic::dueCountsStale);
  connect(&workspace_, &Workspace::tableChanged, this, &ShellLogic::dueCountsStale);
}

ShellLogic::~ShellLogic() = default;

QString ShellLogic::defaultNoteRoot() const { return SettingsPaths::defaultNoteRoot(documents_); }

QString ShellLogic::guideFile() const { return defaultNoteRoot() + QStringLiteral("/단어장 폴더 안내.txt"); }

// --- start-up

void ShellLogic::tell(const QString &text, const QString &title, MessageIcon icon) {
  if (!started_) {
    early_.append({text, title, icon});
    return;
  }
  Q_EMIT notify(text, title, icon);
}

namespace {

// Whether the process a lock file names is alive on this machine. A lock
// that cannot be read or names no process counts as held.
bool lockOwnerAlive(const QString &lockFile) {
  QByteArray bytes;
  if (!textfile::readBytes(lockFile, &bytes, nullptr, 4096)) return QFileInfo::exists(lockFile);
  const QList<QByteArray> lines = bytes.split('\n');
  bool ok = false;
  const qint64 pid = lines.value(0).trimmed().toLongLong(&ok);
  if (!ok || pid <= 0) return true;
  const QByteArray host = lines.value(2).trimmed();
  if (!host.isEmpty() && host != QSysInfo::machineHostName().toUtf8()) return true;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// Why nothing can be written into a folder, or empty when it can: a trial
// write of a lock's size that is never committed.
QString folderWriteProblem(const QString &folder) {
  if (!QFileInfo(folder).isDir()) return textfile::reason::missing();
  textfile::AtomicFile trial(folder + QStringLiteral("/tandril.lock"));
  QString why;
  const bool ok = trial.open(&why) && trial.write(QByteArray(256, ' '), &why);
  trial.cancel();
  return ok ? QString() : why;
}

}  // namespace

ShellLogic::Instance ShellLogic::acquireInstance() {
  const QString folder = settings_.paths().folder;
  QDir().mkpath(folder);
  const QString file = folder + QStringLiteral("/tandril.lock");
  lock_ = std::make_unique<QLockFile>(file);
  // Held for the whole run: never stale by age, only when its process is gone.
  lock_->setStaleLockTime(0);
  if (lock_->tryLock(0)) return Instance::Acquired;
  // A lock left by a run that is gone which could not be taken over (Qt
  // needs to write a file of its own for that) is no other run.
  if (lock_->error() == QLockFile::LockFailedError && lockOwnerAlive(file)) return Instance::Running;
  const QString problem = folderWriteProblem(folder);
  if (lock_->error() == QLockFile::LockFailedError && problem.isEmpty()) return Instance::Running;
  tell(tr("사용자설정 폴더에 쓸 수 없어 실행 잠금을 만들지 못했습니다.\n%1\n(%2)\n설정과 기록이 저장되지 않을 수 있습니다.")
           .arg(folder, problem.isEmpty() ? textfile::reason::unreadable() : problem),
       titles::warning(), MessageIcon::Warning);
  return Instance::Unavailable;
}

bool ShellLogic::loadDetail() { return settings_.loadOrCreateDetail(); }

void ShellLogic::startUp(const QString &commandTail) {
  started_ = true;
  for (const Message &m : std::exchange(early_, {})) Q_EMIT notify(m.text, m.title, m.icon);
  settings_.LoadSetting();
  if (!settings_.settingsFileExists()) settings_.SetFirstSetting();
  Q_EMIT optionsChanged();

  // Announced with the rest at the end, so that a window fills only the
  // panel that ends up in front.
  const int front = vbInt(settings_.detail.Frontpage);
  setPanel(front >= 0 && front < kPanelCount ? front : StartPanel);

  recent_.loadRecent();
  Q_EMIT recentChanged();

  getcmd(commandTail);

  OptionValues &v = settings_.values;
  const QString fallback = defaultNoteRoot();
  if (v.NoteRoot.isEmpty()) v.NoteRoot = fallback;
  if (!QFileInfo(v.NoteRoot).isDir()) {
    Q_EMIT notify(tr("지정된 단어장 폴더가 없습니다. \n%1\n로 단어장 폴더를 이동(생성)합니다.").arg(fallback),
                  titles::notice(), MessageIcon::Information);
    if (!QFileInfo::exists(fallback) && QDir().mkpath(fallback)) {
      // The guide is a file of the folder: the same words in either language.
      QString why;
      settings_.writeFailures().note(
          textfile::writeLines(guideFile(), {QStringLiteral("이 곳은 단어장폴더 입니다.")}, &why), guideFile(), why);
    }
    v.NoteRoot = fallback;
  }
  folderView_ = true;
  browser_.setRoot(v.NoteRoot);
  Q_EMIT browserChanged();
  Q_EMIT shellChanged();
}

QString ShellLogic::commandTail(const QStringList &arguments) { return arguments.mid(1).join(u' '); }

bool ShellLogic::getcmd(const QString &commandTail) {
  if (commandTail.isEmpty()) return false;
  workspace_.addRow(commandTail, commandTail, OpenedWordBook::FileIcon);
  workspace_.OpenWordBook();
  bringPanel(SetupPanel);
  settings_.LoadSetting();
  Q_EMIT optionsChanged();
  return true;
}

QString ShellLogic::announcement() const {
  // Read with the options: the start-up reads the settings file once.
  return settings_.serviceAddress().trimmed().isEmpty() ? QString() : tr("공지글을 열어오는 중입니다...");
}

void ShellLogic::startOnlineServices() {
  if (onlineServices_) onlineServices_();
}

// --- the shell

QString ShellLogic::panelTitle(int panel) {
  switch (panel) {
    case StartPanel: return tr("오르반 탄드릴 시작");
    case SetupPanel: return tr("오르반 탄드릴 테스트 준비");
    case WordBookPanel: return tr("오르반 탄드릴 단어장");
    case NetworkListPanel: return tr("브리샤 네트워크에서 단어장 열기");
    case FrontPanel: return tr("오르반 탄드릴5");
    case WebPanel: return tr("브리샤 네트워크");
  }
  return {};
}

void ShellLogic::setPanel(int panel) {
  panel_ = panel;
  lablabel_ = panelTitle(panel);
}

void ShellLogic::bringPanel(int panel) {
  if (panel < 0 || panel >= kPanelCount) return;
  setPanel(panel);
  Q_EMIT shellChanged();
}

void ShellLogic::clickMenu(int entry) {
  if (entry < 0 || entry >= kMenuCount) return;
  if (entry < 3) {
    wbnaviVisible_ = false;
    setPanel(entry);
    Q_EMIT shellChanged();
    return;
  }
  setPanel(WebPanel);
  wbnaviVisible_ = true;
  Q_EMIT shellChanged();
  Q_EMIT navigateNetwork(networkPage_);
}

void ShellLogic::hoverMenu(int entry) {
  const int image = entry >= 0 && entry < kMenuCount ? entry + 2 : 1;
  if (image == menuImage_) return;
  menuImage_ = image;
  Q_EMIT shellChanged();
}

void ShellLogic::showNetwork() {
  setPanel(WebPanel);
  Q_EMIT shellChanged();
  Q_EMIT navigateNetwork(networkPage_);
}

// --- the workspace lists

void ShellLogic::openFromDialog(const QString &path) {
  if (path.isEmpty()) return;
  workspace_.addRow(path, path, OpenedWordBook::FileIcon);
  addRecent(path);
  workspace_.OpenWordBook();
  recent_.loadRecent();
  Q_EMIT recentChanged();
}

void ShellLogic::openFromFolder(int fileRow) {
  if (fileRow < 0 || fileRow >= browser_.files().size()) return;
  const QString path = browser_.filePath(browser_.files()[fileRow]);
  workspace_.addRow(path, path, OpenedWordBook::FileIcon);
  workspace_.OpenWordBook();
}

int ShellLogic::dropFiles(const QStringList &paths) {
  int added = 0;
  for (const QString &path : paths) {
    // Folders are left out; anything else that is there becomes a row, and
    // what cannot be read as a word book (a FIFO, a device) fails its open.
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists() || info.isDir()) continue;
    workspace_.addRow(path, path, OpenedWordBook::FileIcon);
    ++added;
  }
  if (added > 0) workspace_.OpenWordBook();
  return added;
}

void ShellLogic::openRecent(int row) {
  if (row < 0 || row >= recent_.rows().size()) return;
  const QString source = recent_.rows()[row].source;
  if (source.isEmpty()) return;
  workspace_.addSourceRow(source);
  workspace_.OpenWordBook();
}

void ShellLogic::setChecked(int row, bool checked) {
  if (row < 0 || row >= workspace_.rows().size() || workspace_.rows()[row].checked == checked) return;
  workspace_.setChecked(row, checked);
  workspace_.OpenWordBook();
}

void ShellLogic::removeChecked() { workspace_.removeCheckedRows(); }

QString ShellLogic::infoOf(int row) const {
  return row >= 0 && row < workspace_.rows().size() ? workspace_.rows()[row].info : QString();
}

bool ShellLogic::openByAddress(const QString &answer) {
  if (answer.isEmpty()) return false;
  const QString source = isWebAddress(answer) ? answer : QStringLiteral("http://") + answer;
  workspace_.addRow(source, source, OpenedWordBook::AddressIcon);
  addRecent(source);
  recent_.loadRecent();
  Q_EMIT recentChanged();
  workspace_.OpenWordBook();
  return true;
}

void ShellLogic::addRecent(const QString &source) {
  QString why;
  settings_.writeFailures().note(recent_.addRecent(source, QDateTime::currentDateTime(), &why), recent_.file(), why);
}

void ShellLogic::showFolderView(bool folders) {
  if (folderView_ == folders) return;
  folderView_ = folders;
  Q_EMIT browserChanged();
}

void ShellLogic::enterFolder(int dirRow) {
  browser_.enterRow(dirRow);
  Q_EMIT browserChanged();
}

void ShellLogic::changeNoteRoot(const QString &path) {
  if (path.isEmpty()) return;
  settings_.values.NoteRoot = path;
  settings_.saveSettings();
  browser_.setRoot(path);
  Q_EMIT browserChanged();
}

void ShellLogic::clearRecent() {
  recent_.clear();
  Q_EMIT recentChanged();
}

// --- the options panel and the launch

template <typename T>
void ShellLogic::setPanelField(T OptionsPanel::*field, const T &value) {
  if (settings_.panel.*field == value) return;
  settings_.panel.*field = value;
  Q_EMIT optionsChanged();
}

void ShellLogic::setOptionChecked(OptionsPanel::Box box, bool on) {
  if (settings_.panel.checked(box) == on) return;
  settings_.panel.setChecked(box, on);  // the sorting box follows the list box
  Q_EMIT optionsChanged();
}

void ShellLogic::setTimeLimitText(const QString &minutes) { setPanelField(&OptionsPanel::txttlimit, minutes); }

void ShellLogic::setFontName(const QString &name) { setPanelField(&OptionsPanel::cbofont, name); }

void ShellLogic::setFontSizeText(const QString &points) { setPanelField(&OptionsPanel::txtsize, points); }

void ShellLogic::chooseChoiceItem(int index) { setPanelField(&OptionsPanel::cboobjective, index); }

void ShellLogic::applyOptions() {
  settings_.applyOptions();
  Q_EMIT optionsChanged();
}

bool ShellLogic::saveOnClose() { return settings_.applyOptions(); }

void ShellLogic::resetOptions() {
  settings_.SetFirstSetting();
  Q_EMIT optionsChanged();
}

int ShellLogic::effectiveButtons() const {
  // The number shown in the choice box is what the apply will store, so a
  // choice made just now counts before it has been saved.
  const int index = settings_.panel.cboobjective;
  if (index >= 0 && index <= OptionsPanel::kLastChoiceCount - OptionsPanel::kFirstChoiceCount)
    return index + OptionsPanel::kFirstChoiceCount;
  return settings_.values.Buttons;
}

bool ShellLogic::startStudy(int index) {
  if (effectiveButtons() <= 0) {
    Q_EMIT notify(tr("보기 갯수를 반드시 지정하여야 합니다."), titles::error(), MessageIcon::Error);
    return false;
  }
  if (workspace_.table().count() == 0) {
    Q_EMIT notify(tr("단어장 파일을 하나 이상 열어주세요!"), titles::error(), MessageIcon::Error);
    return false;
  }
  applyOptions();
  if (!prepareStudyTable()) return false;
  const int count = studyTableUsed_ ? studyTable_.count() : workspace_.table().count();
  switch (index) {
    case 1:
      if (count < 2) {
        Q_EMIT notify(tr("객관식 테스트는 항목이 최소 2개 이상이어야 합니다!"), titles::notice(),
                      MessageIcon::Information);
        return false;
      }
      return true;
    case 0:
    case 2:
    case 4:
    case 5: return true;
    default: return false;
  }
}

bool ShellLogic::startNoteViewer() {
  if (workspace_.table().count() > 0) {
    applyOptions();
    return true;
  }
  Q_EMIT notify(tr("단어장 파일을 열고 시작하세요!"), titles::error(), MessageIcon::Error);
  return false;
}

// --- the learning history

void ShellLogic::setHistory(history::LearningHistory *history) {
  if (history_) disconnect(history_, nullptr, this, nullptr);
  history_ = history;
  if (history_) {
    connect(history_, &history::LearningHistory::loaded, this, &ShellLogic::dueCountsStale);
    connect(history_, &history::LearningHistory::changed, this, &ShellLogic::dueCountsStale);
    connect(history_, &QObject::destroyed, this, [this] {
      history_ = nullptr;
      dueCountsStale();
    });
  }
  dueCountsStale();
}

history::AnswerRecorder *ShellLogic::recorder() const { return history_; }

void ShellLogic::setReviewOnly(bool on) {
  if (reviewOnly_ == on) return;
  reviewOnly_ = on;
  // The due counts need the schedules; they come in with loaded().
  if (on && history_) history_->startReading();
  Q_EMIT reviewChanged();
}

void ShellLogic::dueCountsStale() {
  dueStale_ = true;
  if (reviewOnly_) Q_EMIT reviewChanged();
}

const QList<std::pair<int, int>> &ShellLogic::dueCounts() const {
  if (!dueStale_) return dueCounts_;
  dueCounts_.clear();
  const QList<WordEntry> &entries = workspace_.table().entries;
  for (const OpenedWordBook &row : workspace_.rows()) {
    if (!history_ || row.entryCount <= 0 || row.firstEntry + row.entryCount > entries.size()) {
      dueCounts_.append({-1, -1});
      continue;
    }
    const history::DueCount c = history_->countDue(entries.mid(row.firstEntry, row.entryCount));
    dueCounts_.append({c.due, c.fresh});
  }
  dueStale_ = false;
  return dueCounts_;
}

QString ShellLogic::dueText(int row) const {
  if (!reviewOnly_ || !history_) return {};
  const auto &counts = dueCounts();
  if (row < 0 || row >= counts.size() || counts[row].first < 0) return {};
  return tr("%1개").arg(counts[row].first);
}

QString ShellLogic::dueTip(int row) const {
  if (!history_) return {};
  const auto &counts = dueCounts();
  if (row < 0 || row >= counts.size() || counts[row].first < 0) return {};
  return tr("오늘 복습할 단어 %1개, 아직 공부하지 않은 단어 %2개")
      .arg(counts[row].first)
      .arg(counts[row].second);
}

bool ShellLogic::prepareStudyTable() {
  studyTableUsed_ = false;
  studyPositions_.clear();
  if (!reviewOnly_ || !history_) return true;
  const WordTable &all = workspace_.table();
  history_->waitUntilLoaded();  // read while the box was ticked; waits only for a quick start
  studyPositions_ = history_->selectDue(all.entries);
  if (studyPositions_.isEmpty()) {
    Q_EMIT notify(tr("오늘 복습할 단어가 없습니다."), titles::notice(), MessageIcon::Information);
    return false;
  }
  studyTable_ = history::narrowedTable(all, studyPositions_);
  studyTableUsed_ = true;
  return true;
}

bool ShellLogic::startListStudy(const QList<std::pair<QString, QString>> &entries) {
  if (entries.isEmpty()) return false;
  applyOptions();
  // Folder and book come from the open word books where the entry is among them.
  QHash<std::pair<QString, QString>, const WordEntry *> open;
  for (const WordEntry &e : workspace_.table().entries) open.insert({e.first, e.second}, &e);
  WordTable table;
  table.entries.reserve(std::min<qsizetype>(entries.size(), kMaxEntries));
  for (const auto &[word, meaning] : entries) {
    if (table.count() >= kMaxEntries) break;
    WordEntry e{QString::number(table.count() + 1), word, meaning, {}};
    QString book;
    if (const WordEntry *known = open.value({word, meaning})) {
      e.folder = known->folder;
      book = workspace_.table().bookOf(known->number);
    }
    table.noteBook(table.count(), book);
    table.entries.append(std::move(e));
  }
  studyTable_ = std::move(table);
  studyTableUsed_ = true;
  studyPositions_.clear();
  return true;
}

void ShellLogic::returnReviewMarks() {
  if (!studyTableUsed_ || studyPositions_.isEmpty()) return;
  WordTable &all = workspace_.table();
  for (qsizetype i = 0; i < studyPositions_.size() && i < studyTable_.entries.size(); ++i) {
    const qsizetype at = studyPositions_[i];
    const WordEntry &studied = studyTable_.entries[i];
    // A table opened anew since holds other entries: those keep their marks.
    if (at >= all.entries.size() || all.entries[at].first != studied.first ||
        all.entries[at].second != studied.second)
      continue;
    all.marks[static_cast<std::size_t>(at) + 1] = studyTable_.marks[static_cast<std::size_t>(i) + 1];
  }
  studyPositions_.clear();
}

QString ShellLogic::companionPath(int index) const {
  if (index < 0 || index >= kCompanionCount) return {};
  return programFolder_ + u'/' + QString::fromLatin1(kCompanions[index]);
}

bool ShellLogic::startCompanion(int index) {
  const QString program = companionPath(index);
  const QFileInfo file(program);
  if (program.isEmpty() || !file.isFile() || !file.isExecutable() || !starter_ || !starter_(program)) {
    Q_EMIT notify(tr("추가기능이 설치되어 있지 않습니다!"), titles::error(), MessageIcon::Error);
    return false;
  }
  return true;
}
