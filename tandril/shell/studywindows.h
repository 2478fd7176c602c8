#pragma once
// StudyWindows: the study windows, the note viewer, the clip window and the
// about window of the main window. At most one window of each kind is open;
// asking for it again brings it forward. The windows that take the main
// window's place give it back when the last of them closes.

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

#include "tandril/host/studyhost.h"
#include "tandril/shell/logic/shelllogic.h"

namespace shell {

class StudyWindows : public QObject {
  Q_OBJECT
 public:
  static constexpr int kKinds = 8;
  using MediaFactory = std::function<std::unique_ptr<StudyMedia>(QWidget *window)>;

  // keepClear is the width of the main window's menu, which a window opened
  // beside it never covers; showMain shows the main window again (with a
  // panel in front when panel >= 0).
  StudyWindows(QWidget *mainWindow, ShellLogic *logic, int keepClear, std::function<void(int panel)> showMain);

  void setFactory(StudyKind kind, StudyFactory factory);
  void setMedia(MediaFactory media) { media_ = std::move(media); }

  // Opens a window of a kind, or brings the open one forward; null when the
  // kind has no factory or the factory made nothing.
  QWidget *open(StudyKind kind);
  QWidget *window(StudyKind kind) const { return windows_[static_cast<size_t>(kind)]; }
  // Whether a window of this kind hides the main window while it is open.
  static bool hidesMainWindow(StudyKind kind);

  // The program ends: closed windows no longer bring the main window back.
  void beginEnding() { ending_ = true; }
  bool ending() const { return ending_; }
  void closeAll();

 private:
  StudyContext context(StudyKind kind);
  void closed();
  static void bringForward(QWidget *window);

  QWidget *main_;
  ShellLogic *logic_;
  int keepClear_;
  std::function<void(int)> showMain_;
  std::array<StudyFactory, kKinds> factories_;
  std::array<QPointer<QWidget>, kKinds> windows_;
  MediaFactory media_;
  bool ending_ = false;
};

}  // namespace shell
