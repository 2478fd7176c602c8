// The history file: schema and migrations, what it keeps, and its faults.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <functional>

#include "autotests/history/historyfixture.h"
#include "autotests/support/testsupport.h"
#include "tandril/history/entrykey.h"
#include "tandril/history/historystore.h"

using namespace history;
using historytest::answer;
using testsupport::readBytes;
using testsupport::SmallDisk;
using testsupport::writeBytes;

namespace {

// The answer with the entry's state after it, as the history thread makes it.
QList<AnswerWrite> writes(const QList<Answer> &answers, EntryStates *states) {
  const fsrs::Model model;
  QList<AnswerWrite> out;
  for (const Answer &a : answers) {
    const QString key = entryKey(a.word, a.meaning);
    EntryState &s = (*states)[key];
    s.word = a.word;
    s.meaning = a.meaning;
    applyAnswer(s, a.outcome, dayOf(a.at), model, HistoryOptions());
    out.append({a, key, s});
  }
  return out;
}

QList<AnswerWrite> writes(const QList<Answer> &answers) {
  EntryStates states;
  return writes(answers, &states);
}

}  // namespace

TEST(HistoryStore, NewFileIsWalAtTheCurrentSchema) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("sub/history.sqlite"));
  HistoryStore store(file);
  ASSERT_TRUE(store.open()) << store.errorText().toStdString();
  EXPECT_EQ(store.schemaVersion(), HistoryStore::kSchemaVersion);
  EXPECT_EQ(historytest::sqlValue(file, "PRAGMA journal_mode").toString(), "wal");
  EXPECT_TRUE(store.movedAside().isEmpty());
}

TEST(HistoryStore, KeepsAnswersSchedulesAndTotalsAcrossOpens) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("history.sqlite"));
  EntryStates written;
  {
    HistoryStore store(file);
    ASSERT_TRUE(store.open());
    ASSERT_TRUE(store.write(writes({answer("apple", Outcome::Right), answer("pear", Outcome::Wrong),
                                    answer("pear", Outcome::Right, "/books/b.ots"),
                                    answer("plum", Outcome::Shown, "/books/b.ots")},
                                   &written)));
  }
  HistoryStore store(file);
  ASSERT_TRUE(store.open());
  EXPECT_EQ(store.answerCount(), 4);
  EntryStates states;
  ASSERT_TRUE(store.loadStates(&states));
  ASSERT_EQ(states.size(), 3);
  const EntryState pear = states.value(entryKey("pear", "뜻 pear"));
  EXPECT_EQ(pear.reps, 2);
  EXPECT_EQ(pear.lapses, 1);
  EXPECT_DOUBLE_EQ(pear.stability, written.value(entryKey("pear", "뜻 pear")).stability);
  EXPECT_EQ(pear.dueDay, written.value(entryKey("pear", "뜻 pear")).dueDay);
  EXPECT_FALSE(states.value(entryKey("plum", "뜻 plum")).scheduled());

  const qint64 day = dayOf(historytest::dayTime());
  QList<DayTotal> days;
  ASSERT_TRUE(store.dayTotals(day - 10, day, &days));
  ASSERT_EQ(days.size(), 1);
  EXPECT_EQ(days[0].day, day);
  EXPECT_EQ(days[0].answers, 3);
  EXPECT_EQ(days[0].right, 2);
  EXPECT_EQ(days[0].shown, 1);
  QList<BookTotal> books;
  ASSERT_TRUE(store.bookTotals(&books));
  ASSERT_EQ(books.size(), 2);
  EXPECT_EQ(books[0].book, "/books/a.ots");
  EXPECT_EQ(books[0].answers, 2);
  EXPECT_EQ(books[1].book, "/books/b.ots");
  EXPECT_EQ(books[1].answers, 1);
  EXPECT_EQ(books[1].shown, 1);
}

TEST(HistoryStore, ExportIsUtf8CsvWithByteOrderMark) {
  QTemporaryDir dir;
  HistoryStore store(dir.filePath(QStringLiteral("history.sqlite")));
  ASSERT_TRUE(store.open());
  Answer tricky = answer(QStringLiteral("say \"hi\", you"), Outcome::Passed, QStringLiteral("/책/단어장.ots"));
  tricky.mode = StudyMode::Objective;
  ASSERT_TRUE(store.write(writes({answer("사과", Outcome::Right), tricky})));
  const QString csv = dir.filePath(QStringLiteral("out.csv"));
  ASSERT_TRUE(store.exportCsv(csv)) << store.errorText().toStdString();
  const QByteArray bytes = readBytes(csv);
  ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
  const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
  ASSERT_EQ(lines.size(), 4);  // header, two answers, the empty rest after the last CR LF
  EXPECT_EQ(lines[0], QStringLiteral("시각,단어,뜻,단어장,학습 방식,결과,걸린 시간(초)"));
  EXPECT_EQ(lines[1], QStringLiteral("2024-03-04 12:00:00,사과,뜻 사과,/books/a.ots,주관식,정답,1.500"));
  EXPECT_EQ(lines[2], QStringLiteral("2024-03-04 12:00:00,\"say \"\"hi\"\", you\",\"뜻 say \"\"hi\"\", you\",/책/단어장.ots,"
                                     "객관식,건너뜀,1.500"));
  EXPECT_TRUE(lines[3].isEmpty());
}

TEST(HistoryStore, MigratesAnOlderSchemaKeepingItsAnswers) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("history.sqlite"));
  {
    // A file of the first schema, before the daily totals.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v1"));
    db.setDatabaseName(file);
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    for (const char *sql :
         {"CREATE TABLE books(id INTEGER PRIMARY KEY, source TEXT NOT NULL UNIQUE)",
          "CREATE TABLE entries(id INTEGER PRIMARY KEY, key TEXT NOT NULL UNIQUE, word TEXT NOT NULL, meaning TEXT "
          "NOT NULL, stability REAL NOT NULL DEFAULT 0, difficulty REAL NOT NULL DEFAULT 0, first_day INTEGER NOT NULL "
          "DEFAULT 0, last_day INTEGER NOT NULL DEFAULT 0, due_day INTEGER NOT NULL DEFAULT 0, reps INTEGER NOT NULL "
          "DEFAULT 0, lapses INTEGER NOT NULL DEFAULT 0)",
          "CREATE TABLE answers(id INTEGER PRIMARY KEY, entry INTEGER NOT NULL, book INTEGER NOT NULL, mode INTEGER NOT "
          "NULL, outcome INTEGER NOT NULL, at INTEGER NOT NULL, duration INTEGER NOT NULL)",
          "INSERT INTO books VALUES(1, '/a.ots')", "INSERT INTO entries(id, key, word, meaning) VALUES(1, 'k', 'w', 'm')",
          "PRAGMA user_version=1"})
      ASSERT_TRUE(q.exec(QString::fromUtf8(sql))) << sql;
    const qint64 noon = historytest::dayTime().toMSecsSinceEpoch();
    for (int outcome : {1, 1, 2, 5}) {
      q.prepare("INSERT INTO answers(entry, book, mode, outcome, at, duration) VALUES(1, 1, 1, ?, ?, 0)");
      q.addBindValue(outcome);
      q.addBindValue(noon);
      ASSERT_TRUE(q.exec());
    }
  }
  QSqlDatabase::removeDatabase(QStringLiteral("v1"));

  HistoryStore store(file);
  ASSERT_TRUE(store.open()) << store.errorText().toStdString();
  EXPECT_EQ(store.schemaVersion(), 2);
  const qint64 day = dayOf(historytest::dayTime());
  QList<DayTotal> days;
  ASSERT_TRUE(store.dayTotals(day, day, &days));
  ASSERT_EQ(days.size(), 1);
  EXPECT_EQ(days[0].answers, 3);
  EXPECT_EQ(days[0].right, 2);
  EXPECT_EQ(days[0].shown, 1);
  EXPECT_EQ(store.answerCount(), 4);
}

TEST(HistoryStore, NewerSchemaIsLeftAlone) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("history.sqlite"));
  {
    HistoryStore store(file);
    ASSERT_TRUE(store.open());
  }
  historytest::sqlValue(file, "PRAGMA user_version=99");
  const QByteArray before = readBytes(file);
  HistoryStore store(file);
  EXPECT_FALSE(store.open());
  EXPECT_EQ(store.fault(), Fault::TooNew);
  EXPECT_EQ(readBytes(file), before);
  EXPECT_TRUE(store.movedAside().isEmpty());
}

TEST(HistoryStore, DamagedFileIsMovedAsideKeptAndANewOneStarted) {
  struct Damage {
    const char *name;
    std::function<QByteArray(const QByteArray &healthy)> damage;
  };
  const Damage damages[] = {
      {"not a database", [](const QByteArray &) { return QByteArray("not the bytes of a database\n").repeated(200); }},
      // The header and the table list whole, the tables' pages overwritten:
      // found only when the schedules are read.
      {"damaged pages", [](const QByteArray &healthy) {
         QByteArray bytes = healthy;
         for (qsizetype i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(0xA5);
         return bytes;
       }}};
  for (const Damage &d : damages) {
    SCOPED_TRACE(d.name);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("history.sqlite"));
    {
      HistoryStore store(file);
      ASSERT_TRUE(store.open());
      QList<Answer> many;
      for (int i = 0; i < 3000; ++i) many << answer(QStringLiteral("word%1").arg(i), Outcome::Right);
      ASSERT_TRUE(store.write(writes(many)));
    }
    // Closing checkpointed everything into the main file.
    ASSERT_FALSE(QFileInfo(file + "-wal").size() > 0);
    const QByteArray bytes = d.damage(readBytes(file));
    writeBytes(file, bytes);

    HistoryStore store(file);
    EntryStates states;
    if (!store.open() || !store.loadStates(&states)) {
      ASSERT_EQ(store.fault(), Fault::Corrupt) << store.errorText().toStdString();
      ASSERT_TRUE(store.startAfresh());
    }
    ASSERT_FALSE(store.movedAside().isEmpty());
    EXPECT_EQ(readBytes(store.movedAside()), bytes);
    EXPECT_TRUE(store.write(writes({answer("apple", Outcome::Right)})));
    EXPECT_EQ(store.answerCount(), 1);
  }
}

TEST(HistoryStore, LockedFileFailsTheWriteAndRecovers) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("history.sqlite"));
  HistoryStore store(file);
  ASSERT_TRUE(store.open());
  {
    QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
    other.setDatabaseName(file);
    ASSERT_TRUE(other.open());
    QSqlQuery q(other);
    ASSERT_TRUE(q.exec("BEGIN EXCLUSIVE"));
    EXPECT_FALSE(store.write(writes({answer("apple", Outcome::Right)})));
    EXPECT_EQ(store.fault(), Fault::Locked);
    ASSERT_TRUE(q.exec("COMMIT"));
  }
  QSqlDatabase::removeDatabase(QStringLiteral("other"));
  EXPECT_TRUE(store.write(writes({answer("apple", Outcome::Right)}))) << store.errorText().toStdString();
  EXPECT_EQ(store.answerCount(), 1);
}

TEST(HistoryStore, ReadOnlyDisk) {
  SmallDisk disk(4 * 1024 * 1024);
  if (!disk.mounted()) GTEST_SKIP() << disk.skipReason().toStdString();
  const QString file = disk.filePath(QStringLiteral("history.sqlite"));
  {
    HistoryStore store(file);
    ASSERT_TRUE(store.open());
    ASSERT_TRUE(store.write(writes({answer("apple", Outcome::Right)})));
  }
  const QByteArray before = readBytes(file);
  ASSERT_TRUE(disk.makeReadOnly());
  HistoryStore store(file);
  EXPECT_FALSE(store.open());
  EXPECT_EQ(store.fault(), Fault::ReadOnly) << store.errorText().toStdString();
  EXPECT_EQ(readBytes(file), before);
  // A read-only folder with no file yet.
  HistoryStore fresh(disk.filePath(QStringLiteral("new/history.sqlite")));
  EXPECT_FALSE(fresh.open());
  EXPECT_EQ(fresh.fault(), Fault::ReadOnly) << fresh.errorText().toStdString();
}

TEST(HistoryStore, FullDiskFailsTheWriteAndKeepsWhatWasWritten) {
  SmallDisk disk(1024 * 1024);
  if (!disk.mounted()) GTEST_SKIP() << disk.skipReason().toStdString();
  const QString file = disk.filePath(QStringLiteral("history.sqlite"));
  HistoryStore store(file);
  ASSERT_TRUE(store.open());
  ASSERT_TRUE(store.write(writes({answer("apple", Outcome::Right)})));
  disk.fill();
  QList<Answer> many;
  for (int i = 0; i < 2000; ++i) many << answer(QString(200, QChar(u'가' + i % 100)) + QString::number(i), Outcome::Right);
  EXPECT_FALSE(store.write(writes(many)));
  EXPECT_EQ(store.fault(), Fault::DiskFull) << store.errorText().toStdString();
  EXPECT_FALSE(store.exportCsv(disk.filePath(QStringLiteral("out.csv"))));
  EXPECT_EQ(store.fault(), Fault::DiskFull) << store.errorText().toStdString();
  EXPECT_FALSE(QFileInfo::exists(disk.filePath(QStringLiteral("out.csv"))));
  disk.unfill();
  EXPECT_EQ(store.answerCount(), 1);
  EXPECT_TRUE(store.write(writes({answer("pear", Outcome::Right)}))) << store.errorText().toStdString();
  store.close();
  HistoryStore again(file);
  ASSERT_TRUE(again.open());
  EXPECT_EQ(again.answerCount(), 2);
}
