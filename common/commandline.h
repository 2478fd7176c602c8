#pragma once
// What every program of the suite answers on the command line before any
// window is made: "--help" ("-h") and "--version" ("-v"), on standard
// output, exit code 0. The windows themselves take no options.

#include <QCommandLineOption>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace commandline {

struct Outcome {
  bool handled = false;  // false: no command-line action; the window opens
  int exitCode = 0;      // 0 done, 1 the work failed, 2 the arguments are wrong
  QString output;        // for standard output
  QString error;         // for standard error
};

// The shared options, described in the suite's words.
QCommandLineOption helpOption();
QCommandLineOption versionOption();

// "kimo 5.1".
QString versionText(const QString &program, const QString &version);

// Whether an argument is one of the shared options.
bool isHelpOrVersion(const QString &argument);

struct Program {
  QString name;         // "zerel"
  QString version;      // "5.1"
  QString description;  // the first lines of the help
  // An argument the help names beside the options (tandril's word book);
  // empty when there is none.
  QString argumentName = {}, argumentDescription = {};
};

// Answers the shared options for a program that has no others. Arguments
// (the program's name first) that hold neither are not handled: the window
// opens and ignores them as it always has. Beside them, anything else is a
// usage error. Needs a QCoreApplication, whose program name the help shows.
Outcome helpOrVersion(const QStringList &arguments, const Program &program);

// Which arguments may ask: any of them, or only a tail that is exactly one
// of the options (tandril, whose arguments joined by spaces are one path).
enum class Asking { AnyArgument, WholeTail };

// For a program's main(), before any application object: answers the shared
// options and gives the exit code, or -1 when the arguments ask neither and
// the program starts as it always has.
int answerBeforeWindows(int &argc, char **argv, const Program &program, Asking asking = Asking::AnyArgument);

// Writes text to a stream, ending it with one line break; nothing when empty.
void print(FILE *stream, const QString &text);

// Prints an outcome's output and error.
void print(const Outcome &outcome);

}  // namespace commandline
