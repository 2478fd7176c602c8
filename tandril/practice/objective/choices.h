#pragma once
// Choice building and judging of the two objective tests, on plain data.
//
// The objective test offers the word of the question's row among words drawn
// from the whole test table; the designated objective test offers the parts
// of the row's own choice list ("answer/choice/choice"). Positions are the
// 0-based choice rows cmdanswer(0..N-1).

#include <QList>
#include <QString>
#include <QStringList>

#include "tandril/data/testtable.h"
#include "tandril/practice/testrun.h"

namespace objective {

inline constexpr int kMinChoices = 2;
inline constexpr int kMaxChoices = 8;

// Caption of a row that has nothing to offer; such a row is disabled.
QString noChoiceText();  // "보기 없음"

struct ChoiceRow {
  QString text;    // the word offered
  QString source;  // meaning of the test-table row that supplied the text
  QString mark;    // answer mark: the right answer on the right row, else empty
  bool enabled = true;
};

struct Choices {
  int right = 0;  // right position
  QList<ChoiceRow> rows;
};

// The choice count the windows use: Buttons kept in 2..8.
int choiceCount(int buttons);

// Int(Rnd * n) for a draw of the source, kept in 0..n-1.
int drawBelow(const RandomSource &random, qsizetype n);

// Choices for rows[question] (0-based) among rows[0..count-1]: the row's own
// word at a random position, the other positions filled from the top with
// words of rows drawn at random from the whole table, skipping rows whose
// word is exactly the question's. Distractors are not compared with one
// another. When no row has another word, the other positions show
// noChoiceText() and are disabled.
Choices buildObjectiveChoices(const QList<TestRow> &rows, qsizetype count, qsizetype question, int n,
                              const RandomSource &random);

// The parts of a designated choice list: split at every "/", empty parts
// kept. An empty list is one empty part, so every entry has an answer.
QStringList choiceParts(const QString &list);

// Choices for a designated choice list: the first part (the answer) at a random one
// of rows 0..m, m = min(n - 1, other parts), the other parts in book order
// around it, the rows after m showing noChoiceText(), disabled.
Choices buildDesignatedChoices(const QString &list, int n, const RandomSource &random);

// Whether the clicked position answers the question whose answer is word:
// its answer mark, trimmed and upper-cased, equals the word, trimmed and
// upper-cased. Rows without a mark are never right, even for an empty word.
bool isRight(const Choices &choices, int clicked, const QString &word);

}  // namespace objective
