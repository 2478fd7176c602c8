#include "tandril/practice/objective/choices.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace objective {

namespace {

// Consecutive rejected draws after which the remaining distractors are drawn
// from the rows that do have another word. Drawing uniformly among those
// gives the same distribution as drawing again until one is hit, so the
// bound changes nothing but the worst case.
constexpr int kRejectionsBeforeFallback = 32;

}  // namespace

QString noChoiceText() { return QCoreApplication::translate("choices", "보기 없음"); }

int choiceCount(int buttons) { return std::clamp(buttons, kMinChoices, kMaxChoices); }

int drawBelow(const RandomSource &random, qsizetype n) {
  if (n <= 0) return 0;
  const auto k = static_cast<qsizetype>(static_cast<double>(n) * random());
  return static_cast<int>(std::clamp<qsizetype>(k, 0, n - 1));
}

Choices buildObjectiveChoices(const QList<TestRow> &rows, qsizetype count, qsizetype question, int n,
                              const RandomSource &random) {
  Choices c;
  n = choiceCount(n);
  count = std::min(count, rows.size());
  c.rows.resize(n);
  if (question < 0 || question >= count) return c;

  const TestRow &asked = rows[question];
  c.right = drawBelow(random, n);
  c.rows[c.right] = {asked.word, asked.meaning, asked.word, true};

  std::vector<qsizetype> others;  // rows with another word, built only when drawing keeps failing
  bool othersBuilt = false;
  int next = 0;
  for (int filled = 0; filled < n - 1; ++filled) {
    if (next == c.right) ++next;
    qsizetype r = -1;
    for (int tries = 0; tries < kRejectionsBeforeFallback; ++tries) {
      const qsizetype drawn = drawBelow(random, count);
      if (rows[drawn].word != asked.word) {
        r = drawn;
        break;
      }
    }
    if (r < 0) {
      if (!othersBuilt) {
        for (qsizetype i = 0; i < count; ++i)
          if (rows[i].word != asked.word) others.push_back(i);
        othersBuilt = true;
      }
      if (!others.empty()) r = others[drawBelow(random, static_cast<qsizetype>(others.size()))];
    }
    ChoiceRow &row = c.rows[next];
    if (r >= 0)
      row = {rows[r].word, rows[r].meaning, QString(), true};
    else
      row = {noChoiceText(), QString(), QString(), false};
    ++next;
  }
  return c;
}

QStringList choiceParts(const QString &list) { return list.split(QLatin1Char('/')); }

Choices buildDesignatedChoices(const QString &list, int n, const RandomSource &random) {
  Choices c;
  n = choiceCount(n);
  const QStringList parts = choiceParts(list);
  const int others = static_cast<int>(parts.size()) - 1;
  const int m = std::min(n - 1, others);
  c.right = drawBelow(random, m + 1);
  c.rows.resize(n);
  int part = 1;
  for (int k = 0; k < n; ++k) {
    ChoiceRow &row = c.rows[k];
    if (k == c.right)
      row = {parts[0], QString(), list, true};
    else if (k > m)
      row = {noChoiceText(), QString(), QString(), false};
    else
      row = {parts[part++], QString(), QString(), true};
  }
  return c;
}

bool isRight(const Choices &choices, int clicked, const QString &word) {
  if (clicked < 0 || clicked >= choices.rows.size()) return false;
  if (clicked != choices.right) return false;
  return trimSpaces(choices.rows[clicked].mark).toUpper() == trimSpaces(word).toUpper();
}

}  // namespace objective
