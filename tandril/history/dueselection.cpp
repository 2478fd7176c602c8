#include "tandril/history/dueselection.h"

#include <QSet>

#include <algorithm>

#include "tandril/history/entrykey.h"

namespace history {

int newIntroducedOn(const EntryStates &states, qint64 day) {
  int n = 0;
  for (const EntryState &s : states)
    if (s.scheduled() && s.firstDay == day) ++n;
  return n;
}

QList<qsizetype> selectDue(const QList<WordEntry> &entries, const EntryStates &states, qint64 today,
                           const HistoryOptions &options, int introducedToday) {
  QList<qsizetype> chosen;
  QSet<QString> seen;
  seen.reserve(entries.size());
  int newLeft = std::max(0, options.newPerDay - introducedToday);
  for (qsizetype i = 0; i < entries.size(); ++i) {
    const QString key = entryKey(entries[i].first, entries[i].second);
    if (seen.contains(key)) continue;
    seen.insert(key);
    const auto it = states.constFind(key);
    const bool scheduled = it != states.constEnd() && it->scheduled();
    if (scheduled) {
      if (it->dueDay <= today) chosen << i;
    } else if (newLeft > 0) {
      chosen << i;
      --newLeft;
    }
  }
  return chosen;
}

DueCount countDue(const QList<WordEntry> &entries, const EntryStates &states, qint64 today) {
  DueCount count;
  for (const WordEntry &e : entries) {
    const auto it = states.constFind(entryKey(e.first, e.second));
    if (it == states.constEnd() || !it->scheduled()) ++count.fresh;
    else if (it->dueDay <= today) ++count.due;
  }
  return count;
}

WordTable narrowedTable(const WordTable &table, const QList<qsizetype> &positions) {
  WordTable out;
  out.entries.reserve(positions.size());
  for (qsizetype p : positions) {
    WordEntry e = table.entries[p];
    out.noteBook(out.count(), table.bookOf(e.number));
    e.number = QString::number(out.entries.size() + 1);
    out.entries << e;
  }
  return out;
}

}  // namespace history
