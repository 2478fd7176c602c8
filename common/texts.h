#pragma once
// Small text rules that more than one program of the suite applies the same way.

#include <QDate>
#include <QLocale>
#include <QString>

// Leading and trailing U+0020 removed; tabs and line breaks are kept. A text
// with no such space comes back shared, without a copy.
QString trimSpaces(const QString &text);

// A date as the system writes it in short form (the word books' date tag and
// the status bars).
QString shortDate(const QDate &date, const QLocale &locale = QLocale::system());

// The titles of the suite's message boxes, in the language in effect.
namespace titles {
QString error();    // "오류"
QString notice();   // "안내"
QString warning();  // "주의"
}  // namespace titles
