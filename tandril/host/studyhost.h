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

class Settings;
class Workspace;

enum class StudyKind { Subjective, Objective, Synonym, Question, Cards, NoteViewer, ClipNote, About };

struct StudyContext {
  Workspace *workspace = nullptr;  // the word table and its entry marks
  Settings *settings = nullptr;    // option and detail values, as just applied
  // Shows the main window again; panel >= 0 also brings that panel to the front.
  std::function<void(int panel)> showMainWindow;
  // Opens (or brings forward) another window of the program and returns it.
  std::function<QWidget *(StudyKind kind)> open;
};

// Builds a window of one kind; the main window shows it and keeps track of it.
// The window deletes itself on close (Qt::WA_DeleteOnClose).
using StudyFactory = std::function<QWidget *(const StudyContext &context)>;
