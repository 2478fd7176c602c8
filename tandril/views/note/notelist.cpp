#include "tandril/views/note/notelist.h"

#include <QUrl>

#include <algorithm>

#include "tandril/views/note/exchangesort.h"
#include "tandril/views/note/likepattern.h"

void NoteList::open(WordTable *table, bool reverse) {
  table_ = table;
  reverse_ = reverse;
  entries_ = table ? table->entries : QList<WordEntry>{};
  if (table_)
    for (int i = 1; i <= static_cast<int>(entries_.size()) && i <= kMaxEntries; ++i)
      if (table_->marks[static_cast<size_t>(i)] != MarkRight) table_->marks[static_cast<size_t>(i)] = MarkWrong;
  restoreAll();
}

std::uint8_t NoteList::markOf(int entry) const {
  return table_ && entry >= 1 && entry <= kMaxEntries ? table_->marks[static_cast<size_t>(entry)] : std::uint8_t(MarkNone);
}

NoteRow NoteList::rowOf(int entry) const {
  const WordEntry &e = entries_[entry - 1];
  return reverse_ ? NoteRow{e.second, e.first, markOf(entry)} : NoteRow{e.first, e.second, markOf(entry)};
}

void NoteList::ShowVal(int v) { offset_ = std::clamp(v, 0, maximum()); }

NoteLine NoteList::line(int k) const {
  NoteLine shown;
  const int row = offset_ + 1 + k;
  shown.number = QString::number(row);
  if (row <= count()) {
    const NoteRow &r = rows_[row - 1];
    shown.word = r.word;
    shown.meaning = r.meaning;
    shown.mark = r.mark;
  }
  return shown;
}

bool NoteList::FindW(const QString &text) {
  for (int i = 1; i <= count(); ++i) {
    if (likeMatch(text, rows_[i - 1].word)) {
      ShowVal(i < kPage ? 0 : i - kPage);
      return true;
    }
  }
  return false;
}

void NoteList::reverseTexts() {
  for (NoteRow &r : rows_) r.word.swap(r.meaning);
  ShowFirst();
}

void NoteList::sort(bool descending) {
  QList<QString> words;
  words.reserve(rows_.size());
  for (const NoteRow &r : rows_) words.append(r.word);
  const std::vector<int> order = exchangeSortOrder(rankWords(words, descending));
  QList<NoteRow> sorted;
  sorted.reserve(rows_.size());
  for (int i : order) sorted.append(std::move(rows_[i]));
  rows_ = std::move(sorted);
  ShowFirst();
}

void NoteList::sortDescending() { sort(true); }
void NoteList::sortAscending() { sort(false); }

void NoteList::restoreAll() {
  rows_.clear();
  rows_.reserve(entries_.size());
  for (int i = 1; i <= static_cast<int>(entries_.size()); ++i) rows_.append(rowOf(i));
  ShowFirst();
}

void NoteList::filter(std::uint8_t mark) {
  rows_.clear();
  for (int i = 1; i <= static_cast<int>(entries_.size()); ++i)
    if (markOf(i) == mark) rows_.append(rowOf(i));
  ShowFirst();
}

QString NoteList::dictionaryAddress(const QString &queryAddress, const QString &word) {
  // The word is one query value: "&", "#", "+" or "%" in it must not change
  // what the address asks for.
  return queryAddress + QString::fromLatin1(QUrl::toPercentEncoding(word));
}
