#pragma once
// The suite's message, question and input boxes and its file dialogs.
//
// Every box is window-modal and asynchronous: it returns at once and calls
// its continuation when the user has answered, so the event loop is never
// re-entered.

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

class QCoreApplication;

namespace ui {

enum class Icon { None, Error, Information, Warning, Question };

// A plain message with an OK button; then() runs after it is closed.
void message(QWidget *parent, const QString &text, const QString &title, Icon icon,
             std::function<void()> then = {});

// A Yes/No question; answer(true) for Yes.
void ask(QWidget *parent, const QString &text, const QString &title, Icon icon,
         std::function<void(bool yes)> answer);

// An input box with prompt, title and proposed text; answer(false, {}) on cancel.
void askText(QWidget *parent, const QString &prompt, const QString &title, const QString &proposed,
             std::function<void(bool ok, const QString &text)> answer);

// "Name (*.a;*.b)|*.a;*.b|All (*.*)|*.*" into Qt's "Name (*.a;*.b) (*.a *.b);;All (*.*) (*)";
// the dialogs show only the names, as the pipe form means.
QString qtFilter(const QString &pipeFilter);

// File dialogs; chosen(path) only when the user picked something.
void chooseOpenFile(QWidget *parent, const QString &title, const QString &pipeFilter,
                    std::function<void(const QString &path)> chosen, const QString &directory = {},
                    std::function<void()> cancelled = {});
// Who asks before an existing file is replaced: the dialog, or the caller in
// its own words (or not at all).
enum class Overwrite { DialogAsks, CallerAsks };
void chooseSaveFile(QWidget *parent, const QString &title, const QString &pipeFilter,
                    std::function<void(const QString &path)> chosen, const QString &directory = {},
                    std::function<void()> cancelled = {}, Overwrite overwrite = Overwrite::DialogAsks);
void chooseFolder(QWidget *parent, const QString &title, std::function<void(const QString &path)> chosen,
                  const QString &directory = {});

// Loads Qt's Korean catalogues (qt6-translations-l10n) for Qt's own texts.
void installQtTranslations(QCoreApplication &app);

// The extension a save dialog's filter entry gives a bare name ("ots"), or none.
QString suffixOfFilter(const QString &qtFilterEntry);

}  // namespace ui
