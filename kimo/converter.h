#pragma once
// The smart converter's logic: turning free text lists ("word meaning" on one
// line) into word-book lines, the example texts, and saving the result.
//
// The work text uses CR LF line breaks throughout; the editor's "\n" form is
// translated at the window's edge.

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>

#include "common/texts.h"

namespace kimo {

// CVAL: converts the work text. Line mode off: every occurrence of the
// separator becomes CR LF. Line mode on: only the first character of each line
// equal to the separator does; a separator of several characters never matches
// there, and a line without it is kept as it stands. Either way the ends of the
// whole text lose their spaces; in line mode every line ends with CR LF.
QString CVAL(const QString &workText, const QString &separator, bool lineMode);

// The editor keeps "\n" between lines; the work text CR LF.
QString workTextFromEditor(const QString &editorText);
QString editorTextFromWork(const QString &workText);

// The text of the example window for the example button k (0, 1 or 3);
// empty for any other k.
QString exampleText(int k);

// The lines of the saved word book: the author and date tags, then the work
// text split at CR LF (so a text ending with CR LF ends with an empty line).
QStringList wordBookLines(const QString &workText, const QString &dateText);

// Where the save dialog starts before anything was saved: the main
// program's word-book folder (its NoteRoot setting, else its default folder)
// when it exists, else the documents folder, else the home folder.
QString wordBookFolder(const QString &documents);

// The window's logic: the separator choice, the line mode and the two actions.
class SmartConverter {
 public:
  enum class Choice { None, Space, Character };

  Choice choice() const { return choice_; }
  void setChoice(Choice choice) { choice_ = choice; }
  QString customSeparator() const { return customSeparator_; }
  void setCustomSeparator(const QString &separator) { customSeparator_ = separator; }
  bool lineMode() const { return lineMode_; }
  void setLineMode(bool on) { lineMode_ = on; }

  // " " for the space choice, the typed separator for the character choice.
  QString separator() const;

  // The converted work text; unchanged when no separator is chosen.
  QString convert(const QString &workText) const;

  // Writes the word book; false, with the reason when asked, when the file
  // could not be written (a previous file then stays whole).
  bool save(const QString &path, const QString &workText, const QDate &today, QString *error = nullptr) const;

  static QString warningText();

 private:
  Choice choice_ = Choice::Space;
  QString customSeparator_ = QStringLiteral(",");
  bool lineMode_ = true;
};

}  // namespace kimo
