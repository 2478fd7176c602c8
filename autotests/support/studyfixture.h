#pragma once
// A study window's surroundings for window tests, as a main program would give
// them: settings of a first run and a word book in a temporary folder, the
// workspace opened over it, and a context whose main-window calls are
// recorded. Users link tandril_clip_ui: the clip note opens for real.

#include <QDir>
#include <QList>
#include <QPointer>
#include <QTemporaryDir>

#include <functional>
#include <ostream>
#include <utility>

#include "autotests/support/testsupport.h"
#include "tandril/data/settings.h"
#include "tandril/data/workspace.h"
#include "tandril/host/studyhost.h"
#include "tandril/views/clip/frmclip.h"

// Readable texts in test failures.
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }

struct StudyFixture {
  QTemporaryDir dir;
  SettingsPaths paths = SettingsPaths::inDocuments(dir.path());
  Settings settings{paths};
  Workspace workspace{&settings};
  QList<int> mainWindowShown;  // panels passed to showMainWindow
  QList<StudyKind> opened;     // kinds passed to open
  // What open returns when set; otherwise the clip note is the fixture's own
  // window below and any other kind null.
  std::function<QWidget *(StudyKind)> openWindow;
  QPointer<frmclip> clip;  // the clip window, once opened

  StudyFixture() {
    QDir().mkpath(paths.folder);
    settings.LoadSetting();
    settings.SetFirstSetting();
    settings.loadOrCreateDetail();
  }
  ~StudyFixture() { delete clip; }

  // Opens a word book of the given lines ("word", "meaning" pairs) as the main
  // window would. The open applies the options panel, so option values are set
  // after it.
  void openBook(const QStringList &lines) {
    QString text;
    for (const QString &line : lines) text += line + QStringLiteral("\r\n");
    const QString file = dir.filePath(QStringLiteral("book.ots"));
    testsupport::writeBytes(file, text.toUtf8());
    workspace.addRow(file, file);
    workspace.OpenWordBook();
  }

  // n entries "w1".."wn" with meanings "뜻 1".."뜻 n".
  void openNumbered(int n) {
    QStringList lines;
    for (int i = 1; i <= n; ++i) lines << QStringLiteral("w%1").arg(i) << QStringLiteral("뜻 %1").arg(i);
    openBook(lines);
  }

  // openBook over the pairs, then the options a test window is tried with:
  // everything off but the list, the sorting and spaces ignored; 1800 s; Arial 12.
  void load(const QList<std::pair<QString, QString>> &pairs) {
    QStringList lines;
    for (const auto &p : pairs) lines << p.first << p.second;
    openBook(lines);
    OptionValues &v = settings.values;
    v.Reverse = v.UseTimeLimit = v.Randomize = v.UseMultimedia = false;
    v.ShowList = v.Sorting = v.IgnoreSpace = true;
    v.ValueTimeLimit = 1800;
    v.FontName = QStringLiteral("Arial");
    v.FontSize = 12;
  }

  StudyContext context() {
    StudyContext c;
    c.workspace = &workspace;
    c.settings = &settings;
    c.showMainWindow = [this](int panel) { mainWindowShown << panel; };
    c.open = [this](StudyKind kind) -> QWidget * {
      opened << kind;
      if (openWindow) return openWindow(kind);
      if (kind != StudyKind::ClipNote) return nullptr;
      if (!clip) clip = new frmclip(context());
      // As the main window does: shown and raised, and made active unless
      // the window shows without activating.
      clip->show();
      clip->raise();
      if (!clip->testAttribute(Qt::WA_ShowWithoutActivating)) clip->activateWindow();
      return clip;
    };
    return c;
  }
};
