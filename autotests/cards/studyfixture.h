#pragma once
// A small main program for window tests of the study views: settings in a
// temporary folder, a workspace over a temporary word book, and a context
// that records what the window asks of the main window.

#include <QDir>
#include <QTemporaryDir>

#include <memory>
#include <ostream>

#include "autotests/support/testsupport.h"
#include "tandril/data/settings.h"
#include "tandril/data/workspace.h"
#include "tandril/host/studyhost.h"

// Readable texts in test failures.
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }

struct StudyFixture {
  QTemporaryDir dir;
  SettingsPaths paths = SettingsPaths::inDocuments(dir.path());
  Settings settings{paths};
  Workspace workspace{&settings};
  QList<int> mainWindowShown;     // panels passed to showMainWindow
  QList<StudyKind> opened;        // kinds passed to open
  std::function<QWidget *(StudyKind)> openWindow;  // what open returns; null by default

  StudyFixture() {
    QDir().mkpath(paths.folder);
    settings.LoadSetting();
    settings.SetFirstSetting();
    settings.loadOrCreateDetail();
  }

  // Opens a word book of the given entries ("word", "meaning" pairs) as the main window would.
  // The open applies the options panel, so option values are set after it.
  void openBook(const QStringList &pairs) {
    QString text;
    for (const QString &line : pairs) text += line + QStringLiteral("\r\n");
    const QString file = dir.filePath(QStringLiteral("book.ots"));
    testsupport::writeBytes(file, text.toUtf8());
    workspace.addRow(file, file);
    workspace.OpenWordBook();
  }

  // n entries "w1".."wn" with meanings "뜻 1".."뜻 n".
  void openNumbered(int n) {
    QStringList pairs;
    for (int i = 1; i <= n; ++i) pairs << QStringLiteral("w%1").arg(i) << QStringLiteral("뜻 %1").arg(i);
    openBook(pairs);
  }

  StudyContext context() {
    StudyContext c;
    c.workspace = &workspace;
    c.settings = &settings;
    c.showMainWindow = [this](int panel) { mainWindowShown << panel; };
    c.open = [this](StudyKind kind) -> QWidget * {
      opened << kind;
      return openWindow ? openWindow(kind) : nullptr;
    };
    return c;
  }
};
