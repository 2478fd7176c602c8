#pragma once
// The word-book format: the one reader of word-book lines, and the rule that
// gives a word book's source folder.

#include <QString>
#include <QStringList>

#include <functional>

struct WordBookEntry {
  QString first;   // word, question or synonym prompt
  QString second;  // meaning, choices or synonyms
  friend bool operator==(const WordBookEntry &, const WordBookEntry &) = default;
};

struct WordBookResult {
  QString info;                 // "작성자 : ..." lines, CR LF after each
  bool multimediaSeen = false;  // a "!multimedia" marker was read
  bool unpairedEnd = false;     // the last first line had no partner
  bool stopped = false;         // the caller asked to stop
};

// Receives each entry as it is read; returning false stops the reader. The
// lines are handed over by value so a sink can keep them without copying.
using WordBookSink = std::function<bool(QString first, QString second)>;

// Reads the lines of one word book. Markers ("!") and comments ("//") are only
// recognised where the first line of a pair is expected; a header pair ("#")
// and an entry pair take their second line unchanged.
WordBookResult parseWordBook(const QStringList &lines, const WordBookSink &sink);

// The same reader over a whole decoded text, without splitting it first.
WordBookResult parseWordBookText(const QString &text, const WordBookSink &sink);

// Convenience for callers that want every entry at once.
WordBookResult parseWordBook(const QStringList &lines, QList<WordBookEntry> *entries);

// "http://" and "https://" in any letter case.
bool isWebAddress(const QString &source);

// The part of a path or address up to and including its last "/"; empty when
// it has none.
QString sourceFolder(const QString &source);

// False for a word that would lead a media path out of its word book's folder
// (media files are named after their entry's word): one holding "/" or NUL, or
// equal to "." or "..".
bool isSafeMediaWord(const QString &word);
