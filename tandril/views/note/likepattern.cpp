#include "tandril/views/note/likepattern.h"

namespace {

// Reads the character at i (a surrogate pair as one) and moves i past it.
char32_t readChar(QStringView s, qsizetype &i) {
  const QChar c = s[i++];
  if (c.isHighSurrogate() && i < s.size() && s[i].isLowSurrogate()) return QChar::surrogateToUcs4(c, s[i++]);
  return c.unicode();
}

enum class Step { One, Star, Nothing, Invalid };

// One pattern element starting at p: its kind, where the next one starts and,
// for Step::One, whether it takes the character ch.
struct Element {
  Step step = Step::Invalid;
  qsizetype next = 0;
  bool takes = false;
};

Element readElement(QStringView pattern, qsizetype p, char32_t ch) {
  Element e;
  qsizetype i = p;
  const char32_t first = readChar(pattern, i);
  if (first == u'*') {
    e.step = Step::Star;
    e.next = i;
    return e;
  }
  if (first == u'?' || first == u'#') {
    e.step = Step::One;
    e.next = i;
    e.takes = first == u'?' || (ch >= u'0' && ch <= u'9');
    return e;
  }
  if (first != u'[') {
    e.step = Step::One;
    e.next = i;
    e.takes = first == ch;
    return e;
  }
  // A list runs to the first "]": a "]" cannot be one of its characters.
  const qsizetype close = pattern.indexOf(u']', i);
  if (close < 0) return e;
  e.next = close + 1;
  if (close == i) {
    e.step = Step::Nothing;
    return e;
  }
  bool negated = false;
  if (pattern[i] == u'!') {
    negated = true;
    ++i;
  }
  bool inList = false;
  while (i < close) {
    const char32_t low = readChar(pattern, i);
    char32_t high = low;
    // "-" between two characters makes a range; first or last it is itself.
    if (i < close && pattern[i] == u'-' && i + 1 < close) {
      qsizetype j = i + 1;
      high = readChar(pattern, j);
      if (high < low) return e;
      i = j;
    }
    if (ch >= low && ch <= high) inList = true;
  }
  e.step = Step::One;
  e.takes = inList != negated;
  return e;
}

// Skips stars and empty lists; false when an element cannot be read.
bool skipEmpty(QStringView pattern, qsizetype &p, bool *sawStar) {
  while (p < pattern.size()) {
    const Element e = readElement(pattern, p, 0);
    if (e.step == Step::Invalid) return false;
    if (e.step == Step::One) return true;
    if (e.step == Step::Star && sawStar) *sawStar = true;
    p = e.next;
  }
  return true;
}

}  // namespace

bool hasLikeWildcards(QStringView pattern) {
  for (const QChar c : pattern)
    if (c == u'?' || c == u'*' || c == u'#' || c == u'[') return true;
  return false;
}

bool likeMatch(QStringView text, QStringView pattern) {
  if (!hasLikeWildcards(pattern)) return text == pattern;
  // Every element but "*" takes exactly one character, so the last star is
  // the only place to back up to: on a mismatch it takes one character more.
  qsizetype p = 0, t = 0;
  qsizetype starP = -1, starT = 0;
  while (t < text.size()) {
    bool star = false;
    if (!skipEmpty(pattern, p, &star)) return false;
    if (star) {
      starP = p;
      starT = t;
    }
    if (p < pattern.size()) {
      qsizetype next = t;
      const char32_t ch = readChar(text, next);
      const Element e = readElement(pattern, p, ch);
      if (e.step == Step::Invalid) return false;
      if (e.takes) {
        p = e.next;
        t = next;
        continue;
      }
    }
    if (starP < 0) return false;
    readChar(text, starT);
    t = starT;
    p = starP;
  }
  if (!skipEmpty(pattern, p, nullptr)) return false;
  return p == pattern.size();
}
