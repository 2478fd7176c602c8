#include "tandril/history/historystore.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QStorageInfo>
#include <QVariant>

namespace history {

namespace {

// Each step brings the schema from the version before it to its own.
struct Migration {
  int version;
  QStringList statements;
};

const QList<Migration> &migrations() {
  static const QList<Migration> steps = {
      {1,
       {QStringLiteral("CREATE TABLE books(id INTEGER PRIMARY KEY, source TEXT NOT NULL UNIQUE)"),
        QStringLiteral("CREATE TABLE entries(id INTEGER PRIMARY KEY, key TEXT NOT NULL UNIQUE, "
                       "word TEXT NOT NULL, meaning TEXT NOT NULL, stability REAL NOT NULL DEFAULT 0, "
                       "difficulty REAL NOT NULL DEFAULT 0, first_day INTEGER NOT NULL DEFAULT 0, "
                       "last_day INTEGER NOT NULL DEFAULT 0, due_day INTEGER NOT NULL DEFAULT 0, "
                       "reps INTEGER NOT NULL DEFAULT 0, lapses INTEGER NOT NULL DEFAULT 0)"),
        // No index on the answers: nothing but the export reads them back,
        // which keeps each recorded answer a single append.
        QStringLiteral("CREATE TABLE answers(id INTEGER PRIMARY KEY, entry INTEGER NOT NULL, "
                       "book INTEGER NOT NULL, mode INTEGER NOT NULL, outcome INTEGER NOT NULL, "
                       "at INTEGER NOT NULL, duration INTEGER NOT NULL)")}},
      // Daily totals per book, so the statistics never scan the answers.
      {2,
       {QStringLiteral("CREATE TABLE daily(day INTEGER NOT NULL, book INTEGER NOT NULL, "
                       "answers INTEGER NOT NULL, correct INTEGER NOT NULL, shown INTEGER NOT NULL, "
                       "PRIMARY KEY(day, book)) WITHOUT ROWID"),
        QStringLiteral("INSERT INTO daily(day, book, answers, correct, shown) "
                       "SELECT CAST(julianday(at / 1000.0, 'unixepoch', 'localtime') + 0.5 AS INTEGER) AS d, book, "
                       "SUM(outcome <> 5), SUM(outcome = 1), SUM(outcome = 5) FROM answers GROUP BY d, book")}},
  };
  return steps;
}

// SQLite's primary result codes.
enum : int {
  kBusy = 5,
  kLocked = 6,
  kReadOnly = 8,
  kIoError = 10,
  kCorrupt = 11,
  kFull = 13,
  kCantOpen = 14,
  kNotADatabase = 26
};

int primaryCode(const QSqlError &error) {
  bool ok = false;
  const int code = error.nativeErrorCode().toInt(&ok);
  return ok ? (code & 0xff) : -1;
}

QString csvField(const QString &text) {
  const bool quote = text.contains(u',') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r') ||
                     text.startsWith(u' ') || text.endsWith(u' ');
  if (!quote) return text;
  QString escaped = text;
  escaped.replace(QStringLiteral("\""), QStringLiteral("\"\""));
  return u'"' + escaped + u'"';
}

QString uniqueConnectionName() {
  static QAtomicInteger<quint64> counter;
  return QStringLiteral("history-%1").arg(counter.fetchAndAddRelaxed(1));
}

}  // namespace

struct HistoryStore::Statements {
  explicit Statements(const QSqlDatabase &db)
      : findBook(db), insertBook(db), upsertEntry(db), findEntry(db), insertAnswer(db), upsertDaily(db) {}
  QSqlQuery findBook, insertBook, upsertEntry, findEntry, insertAnswer, upsertDaily;
  bool prepared = false;
};

HistoryStore::HistoryStore(QString path) : path_(std::move(path)), connection_(uniqueConnectionName()) {}

HistoryStore::~HistoryStore() { close(); }

bool HistoryStore::isOpen() const {
  return QSqlDatabase::contains(connection_) && QSqlDatabase::database(connection_, false).isOpen();
}

void HistoryStore::close() {
  statements_.reset();
  bookIds_.clear();
  if (!QSqlDatabase::contains(connection_)) return;
  {
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    db.close();
  }
  QSqlDatabase::removeDatabase(connection_);
}

bool HistoryStore::fail(Fault fault, const QString &text) {
  fault_ = fault;
  error_ = text;
  return false;
}

Fault HistoryStore::classify(int code) const {
  switch (code) {
    case kBusy:
    case kLocked:
      return Fault::Locked;
    case kReadOnly:
      return Fault::ReadOnly;
    case kFull:
      return Fault::DiskFull;
    case kCorrupt:
    case kNotADatabase:
      return Fault::Corrupt;
    default:
      break;
  }
  // Opening and I/O errors say little by themselves; the folder tells more.
  const QString folder = QFileInfo(path_).absolutePath();
  if (!QFileInfo(folder).isWritable()) return Fault::ReadOnly;
  const QStorageInfo storage(folder);
  if (storage.isValid() && storage.isReadOnly()) return Fault::ReadOnly;
  if (storage.isValid() && storage.bytesAvailable() < 64 * 1024) return Fault::DiskFull;
  return Fault::Other;
}

bool HistoryStore::fail(const QSqlQuery &query) {
  const QSqlError error = query.lastError();
  return fail(classify(primaryCode(error)), error.text());
}

bool HistoryStore::exec(const QString &sql) {
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  if (!query.exec(sql)) return fail(query);
  return true;
}

bool HistoryStore::openFile() {
  close();
  if (!QDir().mkpath(QFileInfo(path_).absolutePath()))
    return fail(classify(kCantOpen), QCoreApplication::translate("HistoryStore", "폴더를 만들 수 없습니다"));
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    if (!db.isValid()) return fail(Fault::Other, QCoreApplication::translate("HistoryStore", "Qt의 SQLite 드라이버가 없습니다"));
    db.setDatabaseName(path_);
    // Waits are on the history's own thread; a second's wait rides out another
    // reader's checkpoint without holding up the end of a run for long.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=1000"));
    if (!db.open()) {
      const QSqlError error = db.lastError();
      return fail(classify(primaryCode(error)), error.text());
    }
  }
  // The first statement reads the file header, so a file that is not a
  // database shows itself here.
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) return fail(query);
  if (!query.exec(QStringLiteral("PRAGMA journal_mode=WAL"))) return fail(query);
  // WAL with NORMAL syncing: a committed answer survives the program being
  // killed; only a power loss may take the last commits.
  if (!query.exec(QStringLiteral("PRAGMA synchronous=NORMAL"))) return fail(query);
  return migrate();
}

bool HistoryStore::open() {
  fault_ = Fault::None;
  error_.clear();
  movedAside_.clear();
  if (openFile()) return true;
  if (fault_ != Fault::Corrupt) {
    close();
    return false;
  }
  return startAfresh();
}

bool HistoryStore::startAfresh() {
  close();
  if (!moveAside()) return false;
  fault_ = Fault::None;
  error_.clear();
  if (openFile()) return true;
  close();
  return false;
}

bool HistoryStore::moveAside() {
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString target = path_ + QStringLiteral(".damaged-") + stamp;
  for (int n = 2; QFileInfo::exists(target); ++n) target = path_ + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
  if (!QFile::rename(path_, target))
    return fail(Fault::Corrupt, QCoreApplication::translate("HistoryStore", "손상된 파일을 옆으로 옮기지 못했습니다"));
  // The side files belong to the damaged file; they go with it.
  for (const char *side : {"-wal", "-shm"}) {
    const QString from = path_ + QLatin1String(side);
    if (QFileInfo::exists(from)) QFile::rename(from, target + QLatin1String(side));
  }
  movedAside_ = target;
  return true;
}

int HistoryStore::schemaVersion() {
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) return fail(query), -1;
  return query.value(0).toInt();
}

bool HistoryStore::migrate() {
  // An immediate transaction takes the write lock at once, so a file that
  // cannot be written fails here rather than at the first answer.
  if (!exec(QStringLiteral("BEGIN IMMEDIATE"))) return false;
  const int version = schemaVersion();
  bool ok = version >= 0;
  if (ok && version > kSchemaVersion) ok = fail(Fault::TooNew, QStringLiteral("schema %1").arg(version));
  for (const Migration &step : migrations()) {
    if (!ok || step.version <= version) continue;
    for (const QString &sql : step.statements) {
      ok = exec(sql);
      if (!ok) break;
    }
  }
  if (ok && version < kSchemaVersion) ok = exec(QStringLiteral("PRAGMA user_version=%1").arg(kSchemaVersion));
  if (ok) ok = exec(QStringLiteral("COMMIT"));
  if (!ok) {
    const Fault fault = fault_;
    const QString error = error_;
    exec(QStringLiteral("ROLLBACK"));
    fail(fault, error);
  }
  return ok;
}

bool HistoryStore::loadStates(EntryStates *states) {
  states->clear();
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  query.setForwardOnly(true);
  if (!query.exec(QStringLiteral("SELECT key, word, meaning, stability, difficulty, first_day, last_day, due_day, "
                                 "reps, lapses FROM entries")))
    return fail(query);
  while (query.next()) {
    EntryState s;
    s.word = query.value(1).toString();
    s.meaning = query.value(2).toString();
    s.stability = query.value(3).toDouble();
    s.difficulty = query.value(4).toDouble();
    s.firstDay = query.value(5).toLongLong();
    s.lastDay = query.value(6).toLongLong();
    s.dueDay = query.value(7).toLongLong();
    s.reps = query.value(8).toInt();
    s.lapses = query.value(9).toInt();
    states->insert(query.value(0).toString(), s);
  }
  if (query.lastError().isValid()) return fail(query);
  return true;
}

qint64 HistoryStore::bookId(const QString &source) {
  const auto known = bookIds_.constFind(source);
  if (known != bookIds_.constEnd()) return *known;
  Statements &st = *statements_;
  st.findBook.bindValue(0, source);
  if (!st.findBook.exec()) return fail(st.findBook), -1;
  qint64 id = -1;
  if (st.findBook.next()) {
    id = st.findBook.value(0).toLongLong();
  } else {
    st.insertBook.bindValue(0, source);
    if (!st.insertBook.exec()) return fail(st.insertBook), -1;
    id = st.insertBook.lastInsertId().toLongLong();
  }
  st.findBook.finish();
  bookIds_.insert(source, id);
  return id;
}

bool HistoryStore::write(const QList<AnswerWrite> &batch) {
  if (batch.isEmpty()) return true;
  if (!isOpen()) return fail(Fault::Other, QCoreApplication::translate("HistoryStore", "파일이 열려 있지 않습니다"));
  const QSqlDatabase db = QSqlDatabase::database(connection_, false);
  if (!statements_) {
    statements_ = std::make_unique<Statements>(db);
    Statements &st = *statements_;
    st.prepared = st.findBook.prepare(QStringLiteral("SELECT id FROM books WHERE source = ?")) &&
                  st.insertBook.prepare(QStringLiteral("INSERT INTO books(source) VALUES(?)")) &&
                  st.upsertEntry.prepare(QStringLiteral(
                      "INSERT INTO entries(key, word, meaning, stability, difficulty, first_day, last_day, due_day, "
                      "reps, lapses) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT(key) DO UPDATE SET "
                      "word = excluded.word, meaning = excluded.meaning, stability = excluded.stability, "
                      "difficulty = excluded.difficulty, first_day = excluded.first_day, last_day = excluded.last_day, "
                      "due_day = excluded.due_day, reps = excluded.reps, lapses = excluded.lapses")) &&
                  st.findEntry.prepare(QStringLiteral("SELECT id FROM entries WHERE key = ?")) &&
                  st.insertAnswer.prepare(QStringLiteral(
                      "INSERT INTO answers(entry, book, mode, outcome, at, duration) VALUES(?, ?, ?, ?, ?, ?)")) &&
                  st.upsertDaily.prepare(QStringLiteral(
                      "INSERT INTO daily(day, book, answers, correct, shown) VALUES(?, ?, ?, ?, ?) "
                      "ON CONFLICT(day, book) DO UPDATE SET answers = answers + excluded.answers, "
                      "correct = correct + excluded.correct, shown = shown + excluded.shown"));
    if (!st.prepared) {
      QSqlQuery probe(db);
      probe.exec(QStringLiteral("SELECT 1 FROM entries, daily LIMIT 0"));
      statements_.reset();
      return fail(probe);
    }
  }
  Statements &st = *statements_;
  if (!exec(QStringLiteral("BEGIN IMMEDIATE"))) return false;
  const auto rollBack = [this] {
    const Fault fault = fault_;
    const QString error = error_;
    exec(QStringLiteral("ROLLBACK"));
    bookIds_.clear();  // ids made in the rolled-back transaction are gone
    return fail(fault, error);
  };
  for (const AnswerWrite &w : batch) {
    const qint64 book = bookId(w.answer.book);
    if (book < 0) return rollBack();
    const EntryState &s = w.state;
    const QVariantList entryValues = {w.key, s.word, s.meaning, s.stability, s.difficulty, s.firstDay, s.lastDay,
                                      s.dueDay, s.reps, s.lapses};
    for (int i = 0; i < entryValues.size(); ++i) st.upsertEntry.bindValue(i, entryValues[i]);
    if (!st.upsertEntry.exec()) return fail(st.upsertEntry), rollBack();
    st.findEntry.bindValue(0, w.key);
    if (!st.findEntry.exec() || !st.findEntry.next()) return fail(st.findEntry), rollBack();
    const qint64 entry = st.findEntry.value(0).toLongLong();
    st.findEntry.finish();
    const bool shown = w.answer.outcome == Outcome::Shown;
    const QVariantList answerValues = {entry, book, static_cast<int>(w.answer.mode),
                                       static_cast<int>(w.answer.outcome), w.answer.at.toMSecsSinceEpoch(),
                                       std::max(0, w.answer.durationMs)};
    for (int i = 0; i < answerValues.size(); ++i) st.insertAnswer.bindValue(i, answerValues[i]);
    if (!st.insertAnswer.exec()) return fail(st.insertAnswer), rollBack();
    const QVariantList dailyValues = {dayOf(w.answer.at), book, shown ? 0 : 1,
                                      w.answer.outcome == Outcome::Right ? 1 : 0, shown ? 1 : 0};
    for (int i = 0; i < dailyValues.size(); ++i) st.upsertDaily.bindValue(i, dailyValues[i]);
    if (!st.upsertDaily.exec()) return fail(st.upsertDaily), rollBack();
  }
  if (!exec(QStringLiteral("COMMIT"))) return rollBack();
  fault_ = Fault::None;
  error_.clear();
  return true;
}

bool HistoryStore::dayTotals(qint64 fromDay, qint64 toDay, QList<DayTotal> *days) {
  days->clear();
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  query.setForwardOnly(true);
  query.prepare(QStringLiteral("SELECT day, SUM(answers), SUM(correct), SUM(shown) FROM daily "
                               "WHERE day BETWEEN ? AND ? GROUP BY day ORDER BY day"));
  query.bindValue(0, fromDay);
  query.bindValue(1, toDay);
  if (!query.exec()) return fail(query);
  while (query.next())
    days->append({query.value(0).toLongLong(), query.value(1).toInt(), query.value(2).toInt(), query.value(3).toInt()});
  return true;
}

bool HistoryStore::bookTotals(QList<BookTotal> *books) {
  books->clear();
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  query.setForwardOnly(true);
  if (!query.exec(QStringLiteral("SELECT b.source, SUM(d.answers) AS n, SUM(d.correct), SUM(d.shown) "
                                 "FROM daily d JOIN books b ON b.id = d.book GROUP BY d.book ORDER BY n DESC, b.source")))
    return fail(query);
  while (query.next())
    books->append({query.value(0).toString(), query.value(1).toLongLong(), query.value(2).toLongLong(),
                   query.value(3).toLongLong()});
  return true;
}

qint64 HistoryStore::answerCount() {
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  if (!query.exec(QStringLiteral("SELECT count(*) FROM answers")) || !query.next()) return fail(query), -1;
  return query.value(0).toLongLong();
}

bool HistoryStore::exportCsv(const QString &file) {
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  query.setForwardOnly(true);
  if (!query.exec(QStringLiteral("SELECT a.at, e.word, e.meaning, b.source, a.mode, a.outcome, a.duration "
                                 "FROM answers a JOIN entries e ON e.id = a.entry JOIN books b ON b.id = a.book "
                                 "ORDER BY a.id")))
    return fail(query);
  QSaveFile out(file);
  if (!out.open(QIODevice::WriteOnly))
    return fail(classify(kCantOpen), out.errorString());
  // The file is the same in either language of the program (its header and
  // the mode and outcome columns too), so what reads it need not know which.
  QByteArray chunk("\xEF\xBB\xBF");
  chunk += QStringLiteral("시각,단어,뜻,단어장,학습 방식,결과,걸린 시간(초)\r\n").toUtf8();
  const auto flushChunk = [&out, &chunk] {
    const bool ok = out.write(chunk) == chunk.size();
    chunk.clear();
    return ok;
  };
  bool written = true;
  while (query.next()) {
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(query.value(0).toLongLong());
    const QString line = at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + u',' + csvField(query.value(1).toString()) +
                         u',' + csvField(query.value(2).toString()) + u',' + csvField(query.value(3).toString()) + u',' +
                         modeText(static_cast<StudyMode>(query.value(4).toInt())) + u',' +
                         outcomeText(static_cast<Outcome>(query.value(5).toInt())) + u',' +
                         QString::number(query.value(6).toLongLong() / 1000.0, 'f', 3) + QStringLiteral("\r\n");
    chunk += line.toUtf8();
    if (chunk.size() >= (1 << 20)) {
      written = flushChunk();
      if (!written) break;
    }
  }
  if (query.lastError().isValid()) {
    out.cancelWriting();
    return fail(query);
  }
  // A failed flush on a full disk is reported by flush(), not by commit().
  if (!written || !flushChunk() || !out.flush() || !out.commit()) {
    const QString why = out.errorString();
    out.cancelWriting();
    return fail(classify(kIoError), why);
  }
  return true;
}

QString faultReason(Fault fault, const QString &detail) {
  switch (fault) {
    case Fault::Locked:
      return QCoreApplication::translate("HistoryStore", "다른 프로그램이 학습 기록 파일을 쓰고 있습니다");
    case Fault::ReadOnly:
      return QCoreApplication::translate("HistoryStore", "읽기 전용 위치입니다");
    case Fault::DiskFull:
      return QCoreApplication::translate("HistoryStore", "저장 공간이 부족합니다");
    case Fault::Corrupt:
      return QCoreApplication::translate("HistoryStore", "파일이 손상되었습니다");
    case Fault::TooNew:
      return QCoreApplication::translate("HistoryStore", "더 새로운 판의 탄드릴이 만든 파일입니다");
    case Fault::None:
    case Fault::Other:
      break;
  }
  return detail;
}

QString describeFault(Fault fault, const QString &path, const QString &detail) {
  return QCoreApplication::translate("HistoryStore", "학습 기록을 저장할 수 없습니다.\n%1\n(%2)\n\n이번에는 학습 기록 없이 계속 공부합니다.")
      .arg(path, faultReason(fault, detail));
}

}  // namespace history
