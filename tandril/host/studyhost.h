#pragma once
// How the main window and the windows it opens reach each other.
//
// The main window keeps one factory per kind of window and at most one open
// window of each kind: opening a kind that is open brings it forward; a
// closed window starts afresh the next time. Study windows get a context
// with what they need from the main program and nothing more.

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

#include "tandril/data/workspace.h"

class Settings;
namespace history {
class AnswerRecorder;
}

// Media and pronunciation for one study window, provided by the media module.
// Without it (a null factory) a window shows an empty media pane and speaks
// nothing.
class StudyMedia {
 public:
  virtual ~StudyMedia() = default;
  // The widget that fills the window's media pane (pic_left); the window puts
  // it into its layout and owns it from then on.
  virtual QWidget *pane() = 0;
  // Looks up and shows the media named after the word beside its source
  // folder (getMultimedia). Called for every question shown; decides itself
  // from the options whether there is anything to do.
  virtual void getMultimedia(const QString &word, const QString &folder) = 0;
  // Speaks the question of a test (SpeakWord): the position and the meaning.
  virtual void SpeakWord(int position, const QString &meaning) = 0;
  // Speaks a text as it is (the flash cards' meaning).
  virtual void speakText(const QString &text) = 0;
  // Stops playback and pending lookups, as a closing window needs.
  virtual void stop() = 0;
  // Called when a page shown in the pane has loaded, so the window can give
  // the focus back to its answer control.
  std::function<void()> onPageLoaded;
};

enum class StudyKind { Subjective, Objective, Synonym, Question, Cards, NoteViewer, ClipNote, About };

struct StudyContext {
  Workspace *workspace = nullptr;  // the word table and its entry marks
  // The table a study works on when it is not the workspace's: the entries
  // due for review, or a list chosen in the statistics window.
  WordTable *table = nullptr;
  Settings *settings = nullptr;    // option and detail values, as just applied
  // Keeps every answer for the learning history; may be null.
  history::AnswerRecorder *recorder = nullptr;
  // Shows the main window again; panel >= 0 also brings that panel to the front.
  std::function<void(int panel)> showMainWindow;
  // Opens (or brings forward) another window of the program and returns it.
  std::function<QWidget *(StudyKind kind)> open;
  // Makes the media and voice of a window; may be empty.
  std::function<std::unique_ptr<StudyMedia>(QWidget *window)> media;
};

// The table a study window opens: the context's own, else the workspace's.
inline WordTable *studyTable(const StudyContext &context) {
  if (context.table) return context.table;
  return context.workspace ? &context.workspace->table() : nullptr;
}

// Builds a window of one kind; the main window shows it and keeps track of it.
// The window deletes itself on close (Qt::WA_DeleteOnClose).
using StudyFactory = std::function<QWidget *(const StudyContext &context)>;
