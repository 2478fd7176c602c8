#pragma once
// The note viewer without its window: the list of entries with their marks,
// the page of eight rows over it, the finder and the list operations.
//
// The entries are taken from the word table when the viewer opens; the marks
// are read from the table whenever the list is refilled, since the tests
// share them.

#include <QList>
#include <QString>

#include <cstdint>

#include "tandril/data/wordtable.h"

struct NoteRow {
  QString word;
  QString meaning;
  std::uint8_t mark = MarkNone;  // 1 right, 2 wrong, else unmarked
};

// What one of the eight display rows shows.
struct NoteLine {
  QString number;  // xnum: the list row's index
  QString word;    // xword; empty below the end of the list
  QString meaning; // xmeaning
  std::uint8_t mark = MarkNone;
};

class NoteList {
 public:
  static constexpr int kPage = 8;

  // The viewer opening: every entry not answered right counts as wrong from
  // now on (in the table's marks), then the full list is filled.
  void open(WordTable *table, bool reverse);

  int count() const { return static_cast<int>(rows_.size()); }  // L
  const QList<NoteRow> &rows() const { return rows_; }

  // The page: top offset v (the scroll value) and its maximum.
  int offset() const { return offset_; }
  int maximum() const { return count() > kPage ? count() - kPage : 0; }
  // ShowVal: a value beyond either end settles on it.
  void ShowVal(int v);
  void ShowFirst() { ShowVal(0); }
  NoteLine line(int k) const;  // display row k = 0..7

  void forward() { ShowVal(offset_ + kPage); }   // cmdforward
  void backward() { ShowVal(offset_ - kPage); }  // cmdbackward
  // The keyboard: one row up or down, the top and the end of the list.
  void lineUp() { ShowVal(offset_ - 1); }
  void lineDown() { ShowVal(offset_ + 1); }
  void toTop() { ShowVal(0); }
  void toEnd() { ShowVal(maximum()); }
  // One wheel step: positive moves up one row, negative down; nothing at the ends.
  void wheel(int steps) { ShowVal(offset_ - steps); }

  // FindW: the first row whose word, as a pattern, fits the text is put last
  // on the page (or the first page when it is among the first eight).
  bool FindW(const QString &text);

  void reverseTexts();     // cmdrev "거꾸로"
  void sortDescending();   // Command1 "내림차순"
  void sortAscending();    // Command2 "오름차순"
  void restoreAll();       // command3 "전체 원래순서"
  void rightOnly() { filter(MarkRight); }  // cmdright "정답만"
  void wrongOnly() { filter(MarkWrong); }  // cmdwrong "오답만"

  // The dictionary address of a word: the query address with the word as
  // its query value.
  static QString dictionaryAddress(const QString &queryAddress, const QString &word);

 private:
  NoteRow rowOf(int entry) const;
  std::uint8_t markOf(int entry) const;
  void filter(std::uint8_t mark);
  void sort(bool descending);

  WordTable *table_ = nullptr;
  QList<WordEntry> entries_;
  bool reverse_ = false;
  QList<NoteRow> rows_;
  int offset_ = 0;
};
