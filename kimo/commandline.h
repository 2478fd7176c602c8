#pragma once
// kimo on the command line: "--convert IN OUT" turns a word book of any
// format the suite reads into any it writes, OUT's extension choosing (".ots"
// and ".txt" are our own word book), with no window.

#include <QString>
#include <QStringList>

#include "common/commandline.h"

namespace kimo {

// Exit code 1: the conversion failed.
using CommandOutcome = commandline::Outcome;

// Converts IN into OUT; says what it did, or why it could not.
CommandOutcome convertBook(const QString &in, const QString &out);

// Reads the arguments (the program's name first). --help and --version are
// answered here; --convert runs the conversion; beside them, anything
// unknown is a usage error. Without any of them: not handled, the window
// opens as it always did.
CommandOutcome runCommandLine(const QStringList &arguments, const QString &version);

}  // namespace kimo
