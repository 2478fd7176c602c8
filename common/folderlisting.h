#pragma once
// The folder lists of the suite's word-book browsers: the sub-folders of the
// folder shown, led by a "..." row to its parent, and the word books in it.
// Paths use "/"; each program keeps its own idea of how high "..." may lead.

#include <QDir>
#include <QString>
#include <QStringList>

namespace folders {

extern const QString kUp;                    // "...": the row leading to the parent folder
extern const QStringList kWordBookPatterns;  // the names listed as word books, ".ots" among them

// The path up to, not including, its last "/"; "/" for a top-level folder.
QString parentOf(const QString &path);
// The folder, one "/", then the name.
QString childOf(const QString &folder, const QString &name);

// Whether "..." leads on from `current`: it lies below `top`, its path being
// the longer text. With "/" as top that is every folder but the disk's root.
bool hasUp(const QString &current, const QString &top);

// False for a name that is not one entry of its folder: empty, holding "/"
// or NUL, or "." or "..".
bool isEntryName(const QString &name);

struct Listing {
  QStringList dirs;   // kUp first when asked for, then the sub-folders
  QStringList files;  // regular files matching the patterns
};
// Hidden entries, FIFOs, sockets and devices are never listed.
Listing list(const QString &folder, bool withUp, const QStringList &patterns, QDir::SortFlags sort);

}  // namespace folders
