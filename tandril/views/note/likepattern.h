#pragma once
// The finder's pattern rules: a word of the list is the pattern, the typed
// text must fit it as a whole.
//
//   ?        any one character
//   *        any run of characters, none included
//   #        one digit 0-9
//   [list]   one character of the list; "a-z" in it is a range, a "-" first
//            or last stands for itself; [] stands for nothing at all
//   [!list]  one character outside the list
//
// Everything else must be equal, letter case included; characters compare by
// their codes. A pattern that cannot be read (a "[" without "]", a range
// whose ends are reversed) matches nothing.

#include <QStringView>

bool likeMatch(QStringView text, QStringView pattern);

// Whether the pattern uses any of the special characters; a plain word
// matches only a text equal to it.
bool hasLikeWildcards(QStringView pattern);
