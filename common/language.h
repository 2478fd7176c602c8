#pragma once
// The language a program speaks: Korean (the source texts) or English.
//
// TANDRIL_LANG=ko or en forces it; otherwise a Korean system locale gives
// Korean and any other English. A program speaks English only when its own
// English catalogue is there; without it, it stays wholly Korean, Qt's own
// dialogs included, so no window mixes the two languages.
//
// Only what the user reads changes: word books, settings and their keys,
// and the names of files the programs make are the same in either language.

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace language {

enum class Language { Korean, English };

// The wanted language: forced ("ko"/"en", any case; anything else is
// ignored), else the locale's.
Language choose(const QString &forced, const QLocale &locale);

// The wanted language of this process: TANDRIL_LANG and the system locale.
Language wanted();

// Where the programs' .qm catalogues are looked for, first match wins: the
// program's own folder, its translations/ sub-folder (the build tree),
// ../share/tandril/translations beside it (an installed tree), and last the
// build's own folder, for the test tools that live elsewhere in the build.
QStringList catalogueFolders();

// Installs the catalogues of program ("kimo") for the wanted language on app
// and returns the language in effect. English needs program_en.qm (and loads
// common_en.qm with it, the texts every program shares); Korean loads Qt's
// own Korean catalogue for Qt's dialogs and buttons.
Language install(QCoreApplication &app, const QString &program);

// Qt's own Korean catalogue (qt6-translations-l10n) alone.
void installQtKorean(QCoreApplication &app);

}  // namespace language
