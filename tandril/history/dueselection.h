#pragma once
// Narrowing a word table to the entries to review today: those FSRS says are
// due, in table order, plus entries without history up to the day's quota of
// new entries.

#include <QList>
#include <QString>

#include "tandril/data/wordtable.h"
#include "tandril/history/scheduling.h"

namespace history {

// How many entries new to the history were first reviewed on the given day,
// to be taken off that day's quota.
int newIntroducedOn(const EntryStates &states, qint64 day);

// 0-based positions in entries of the ones to study today: every entry whose
// due day is today or earlier, and the first entries without history, in
// table order, up to options.newPerDay less introducedToday. An entry listed
// twice (the same word and meaning in two books) is chosen once, at its first
// place.
QList<qsizetype> selectDue(const QList<WordEntry> &entries, const EntryStates &states, qint64 today,
                           const HistoryOptions &options, int introducedToday);

// Entries of one book: due today (or overdue), and without any history.
struct DueCount {
  int due = 0;
  int fresh = 0;
};
DueCount countDue(const QList<WordEntry> &entries, const EntryStates &states, qint64 today);

// A copy of the table holding only the chosen positions, renumbered 1..n,
// each entry still naming its book; marks start at none.
WordTable narrowedTable(const WordTable &table, const QList<qsizetype> &positions);

}  // namespace history
