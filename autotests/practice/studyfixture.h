#pragma once
// A study window's surroundings for window tests: a settings folder and a
// word book in a temporary folder, the workspace opened over it, and a
// context whose main-window calls are recorded.

#include <QDir>
#include <QList>
#include <QPointer>
#include <QTemporaryDir>

#include <utility>

#include "common/textfile.h"
#include "tandril/data/settings.h"
#include "tandril/data/workspace.h"
#include "tandril/host/studyhost.h"
#include "tandril/views/clip/frmclip.h"

struct StudyFixture {
  QTemporaryDir dir;
  Settings settings{SettingsPaths::inDocuments(dir.path())};
  Workspace workspace{&settings};
  QList<int> mainShown;          // panels passed to showMainWindow
  QList<StudyKind> opened;       // kinds passed to open
  QPointer<frmclip> clip;        // the clip window, once opened

  StudyFixture() {
    QDir().mkpath(settings.paths().folder);
    settings.writeDetailDefaults();
    settings.LoadDetail();
  }

  // Writes the pairs as a word book and opens it; the options are then set
  // as a test window reads them.
  void load(const QList<std::pair<QString, QString>> &pairs) {
    QStringList lines;
    for (const auto &p : pairs) lines << p.first << p.second;
    const QString book = dir.filePath(QStringLiteral("book.ots"));
    textfile::writeLines(book, lines);
    workspace.addRow(QStringLiteral("book"), book);
    workspace.OpenWordBook();
    OptionValues &v = settings.values;
    v.Reverse = v.UseTimeLimit = v.Randomize = v.UseMultimedia = QStringLiteral("0");
    v.ShowList = v.Sorting = v.IgnoreSpace = QStringLiteral("1");
    v.ValueTimeLimit = QStringLiteral("1800");
    v.FontName = QStringLiteral("Arial");
    v.FontSize = QStringLiteral("12");
  }

  StudyContext context() {
    StudyContext c;
    c.workspace = &workspace;
    c.settings = &settings;
    c.showMainWindow = [this](int panel) { mainShown.append(panel); };
    c.open = [this](StudyKind kind) -> QWidget * {
      opened.append(kind);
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

  ~StudyFixture() { delete clip; }
};
