#pragma once
// Answers and files for the learning-history tests.

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include "tandril/history/answer.h"

namespace historytest {

// Noon of a fixed day, plus whole days.
inline QDateTime dayTime(int plusDays = 0) {
  return QDateTime(QDate(2024, 3, 4).addDays(plusDays), QTime(12, 0));
}

inline history::Answer answer(const QString &word, history::Outcome outcome,
                              const QString &book = QStringLiteral("/books/a.ots"), int plusDays = 0) {
  history::Answer a;
  a.word = word;
  a.meaning = QStringLiteral("뜻 ") + word;
  a.book = book;
  a.outcome = outcome;
  a.at = dayTime(plusDays);
  a.durationMs = 1500;
  return a;
}

// A single value read with a connection of its own, as another program would.
inline QVariant sqlValue(const QString &file, const QString &sql) {
  QVariant value;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
    db.setDatabaseName(file);
    if (db.open()) {
      QSqlQuery q(db);
      if (q.exec(sql) && q.next()) value = q.value(0);
    }
  }
  QSqlDatabase::removeDatabase(QStringLiteral("peek"));
  return value;
}

}  // namespace historytest
