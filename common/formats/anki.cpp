#include "common/formats/anki.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryFile>
#include <QUrl>

#include <sqlite3.h>
#include <zstd.h>

#include <memory>

#include "common/formats/html.h"
#include "common/formats/ziparchive.h"

namespace formats {

namespace {

// A member that unpacks to more than this is checked against its packed
// size; far below it, a high ratio is just a database of empty pages.
constexpr qint64 kRatioCheckedFrom = qint64(16) * 1024 * 1024;
constexpr qint64 kMaxRatio = 200;
constexpr int kChunk = 64 * 1024;
// Work allowed to the one query, in SQLite's virtual machine steps: many
// times what a collection of 100000 notes needs.
constexpr int kProgressStep = 10000;
constexpr int kMaxProgressSteps = 200000;

const char *const kMembers[] = {"collection.anki21b", "collection.anki21", "collection.anki2"};

QString packageFault(const QString &what) { return QCoreApplication::translate("formats", "Anki 꾸러미를 읽을 수 없습니다: %1").arg(what); }

struct ZstdFree {
  void operator()(ZSTD_DCtx *c) const { ZSTD_freeDCtx(c); }
};
struct SqliteCloser {
  void operator()(sqlite3 *db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
  void operator()(sqlite3_stmt *s) const { sqlite3_finalize(s); }
};

// A name that would leave the folder the package is unpacked into.
bool escapesFolder(const QByteArray &name) {
  if (name.startsWith('/') || name.startsWith('\\') || name.contains('\\') || name.contains('\0')) return true;
  if (name.size() >= 2 && name[1] == ':') return true;  // a drive letter
  for (const QByteArray &part : name.split('/'))
    if (part == "..") return true;
  return false;
}

// Unpacks a member into the temporary file, zstd-decompressing it when it
// starts with zstd's magic number, never past kMaxCollectionSize.
class Unpacker {
 public:
  explicit Unpacker(QTemporaryFile &out) : out_(out) {}

  bool feed(const char *data, size_t size) {
    if (first_) {
      first_ = false;
      if (size >= 4 && quint8(data[0]) == 0x28 && quint8(data[1]) == 0xB5 && quint8(data[2]) == 0x2F &&
          quint8(data[3]) == 0xFD) {
        zstd_.reset(ZSTD_createDCtx());
        if (!zstd_) return fail(QCoreApplication::translate("formats", "메모리가 부족합니다."));
        // The window bounds the memory the decoder takes.
        ZSTD_DCtx_setParameter(zstd_.get(), ZSTD_d_windowLogMax, 27);
        const unsigned long long declared = ZSTD_getFrameContentSize(data, size);
        if (declared != ZSTD_CONTENTSIZE_UNKNOWN && declared != ZSTD_CONTENTSIZE_ERROR &&
            declared > quint64(kMaxCollectionSize))
          return tooLarge();
      }
    }
    if (!zstd_) return write(data, qint64(size));
    ZSTD_inBuffer in{data, size, 0};
    char buffer[kChunk];
    while (in.pos < in.size) {
      ZSTD_outBuffer outBuf{buffer, sizeof buffer, 0};
      const size_t rc = ZSTD_decompressStream(zstd_.get(), &outBuf, &in);
      if (ZSTD_isError(rc)) return fail(QCoreApplication::translate("formats", "압축된 모음이 손상되었습니다(%1).").arg(QLatin1String(ZSTD_getErrorName(rc))));
      frameDone_ = rc == 0;
      if (!write(buffer, qint64(outBuf.pos))) return false;
    }
    // Flush what the decoder still holds for this input.
    while (!frameDone_) {
      ZSTD_outBuffer outBuf{buffer, sizeof buffer, 0};
      const size_t rc = ZSTD_decompressStream(zstd_.get(), &outBuf, &in);
      if (ZSTD_isError(rc)) return fail(QCoreApplication::translate("formats", "압축된 모음이 손상되었습니다(%1).").arg(QLatin1String(ZSTD_getErrorName(rc))));
      frameDone_ = rc == 0;
      if (!write(buffer, qint64(outBuf.pos))) return false;
      if (outBuf.pos < sizeof buffer) break;
    }
    return true;
  }

  bool finish() {
    if (zstd_ && !frameDone_) return fail(QCoreApplication::translate("formats", "압축된 모음이 중간에 끊겼습니다."));
    if (!out_.flush()) return fail(out_.errorString());
    return true;
  }

  qint64 written() const { return written_; }
  QString error() const { return error_; }

 private:
  bool write(const char *data, qint64 size) {
    if (size == 0) return true;
    if (written_ + size > kMaxCollectionSize) return tooLarge();
    if (out_.write(data, size) != size) return fail(QCoreApplication::translate("formats", "임시 파일에 쓸 수 없습니다(%1).").arg(out_.errorString()));
    written_ += size;
    return true;
  }
  bool tooLarge() {
    return fail(QCoreApplication::translate("formats", "모음이 너무 큽니다(풀면 %1 MB 넘게).").arg(kMaxCollectionSize / (1024 * 1024)));
  }
  bool fail(const QString &why) {
    error_ = why;
    return false;
  }

  QTemporaryFile &out_;
  std::unique_ptr<ZSTD_DCtx, ZstdFree> zstd_;
  bool first_ = true;
  bool frameDone_ = false;
  qint64 written_ = 0;
  QString error_;
};

int stopRunaway(void *steps) { return ++*static_cast<int *>(steps) > kMaxProgressSteps ? 1 : 0; }

// Reads the notes of an unpacked collection.
ReadResult readCollection(const QString &path, const WordBookSink &sink) {
  ReadResult result;
  sqlite3 *raw = nullptr;
  const QByteArray uri = QUrl::fromLocalFile(path).toEncoded() + "?immutable=1";
  const int rc = sqlite3_open_v2(uri.constData(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  std::unique_ptr<sqlite3, SqliteCloser> db(raw);
  if (rc != SQLITE_OK || !db) {
    result.error = packageFault(QCoreApplication::translate("formats", "모음을 열 수 없습니다."));
    return result;
  }
  // The database comes from outside: it runs none of its own code.
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
  sqlite3_limit(db.get(), SQLITE_LIMIT_LENGTH, 32 * 1024 * 1024);
  int steps = 0;
  sqlite3_progress_handler(db.get(), kProgressStep, stopRunaway, &steps);

  auto prepare = [&](const char *sql) {
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db.get(), sql, -1, &statement, nullptr);
    return std::unique_ptr<sqlite3_stmt, StatementFinalizer>(statement);
  };
  // Every collection has its "col" table and its "notes".
  auto tables = prepare("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN ('col', 'notes')");
  if (!tables || sqlite3_step(tables.get()) != SQLITE_ROW || sqlite3_column_int(tables.get(), 0) != 2) {
    result.error = sqlite3_errcode(db.get()) == SQLITE_NOTADB || sqlite3_errcode(db.get()) == SQLITE_CORRUPT
                       ? packageFault(QCoreApplication::translate("formats", "모음이 SQLite 데이터베이스가 아닙니다."))
                       : packageFault(QCoreApplication::translate("formats", "Anki 모음이 아닙니다(col, notes 표가 없습니다)."));
    return result;
  }
  auto notes = prepare("SELECT flds FROM notes ORDER BY id");
  if (!notes) {
    result.error = packageFault(QCoreApplication::translate("formats", "Anki 모음이 아닙니다(notes 표에 flds 칸이 없습니다)."));
    return result;
  }
  qsizetype number = 0;
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(notes.get())) == SQLITE_ROW) {
    ++number;
    const char *text = reinterpret_cast<const char *>(sqlite3_column_text(notes.get(), 0));
    const int size = sqlite3_column_bytes(notes.get(), 0);
    const QByteArrayView fields(text ? text : "", text ? size : 0);
    const qsizetype separator = fields.indexOf('\x1f');
    const QByteArrayView front = separator < 0 ? fields : fields.first(separator);
    QByteArrayView back;
    if (separator >= 0) {
      back = fields.sliced(separator + 1);
      const qsizetype next = back.indexOf('\x1f');
      if (next >= 0) back = back.first(next);
    }
    QString word = htmlToText(QString::fromUtf8(front));
    QString meaning = htmlToText(QString::fromUtf8(back));
    if (word.size() > kMaxFieldLength || meaning.size() > kMaxFieldLength) {
      result.error = reason::fieldTooLong(number);
      return result;
    }
    if (word.isEmpty() && meaning.isEmpty()) continue;
    if (!emitEntry(result, sink, std::move(word), std::move(meaning))) break;
  }
  if (step != SQLITE_ROW && step != SQLITE_DONE) {
    result.error = step == SQLITE_INTERRUPT ? packageFault(QCoreApplication::translate("formats", "모음을 읽는 데 너무 오래 걸립니다."))
                                            : packageFault(QCoreApplication::translate("formats", "모음이 손상되었습니다(%1).")
                                                               .arg(QString::fromUtf8(sqlite3_errmsg(db.get()))));
    return result;
  }
  result.ok = true;
  return result;
}

ReadResult readPackage(ZipArchive &zip, bool opened, const WordBookSink &sink) {
  ReadResult result;
  if (!opened) {
    switch (zip.fault()) {
      case ZipArchive::Fault::Unreadable: result.error = zip.error(); break;
      case ZipArchive::Fault::NotZip: result.error = packageFault(QCoreApplication::translate("formats", "zip 압축 파일이 아닙니다.")); break;
      default: result.error = packageFault(QCoreApplication::translate("formats", "zip 압축 파일이 손상되었습니다.")); break;
    }
    return result;
  }

  const QList<ZipArchive::Entry> &entries = zip.entries();
  qsizetype chosen = -1;
  int rank = int(std::size(kMembers));
  for (qsizetype i = 0; i < entries.size(); ++i) {
    const QByteArray &member = entries[i].name;
    if (escapesFolder(member)) {
      result.error = packageFault(QCoreApplication::translate("formats", "폴더 밖을 가리키는 이름(%1)이 들어 있습니다.").arg(QString::fromUtf8(member)));
      return result;
    }
    for (int r = 0; r < rank; ++r)
      if (member == kMembers[r]) {
        rank = r;
        chosen = i;
      }
  }
  if (chosen < 0) {
    result.error = packageFault(QCoreApplication::translate("formats", "모음(collection.anki2)이 들어 있지 않습니다."));
    return result;
  }
  const ZipArchive::Entry &entry = entries[chosen];
  const qint64 size = qint64(std::min<quint64>(entry.uncompressedSize, quint64(kMaxCollectionSize) + 1));
  if (size > kMaxCollectionSize ||
      (size > kRatioCheckedFrom && size / qint64(std::max<quint64>(entry.compressedSize, 1)) > kMaxRatio)) {
    result.error = packageFault(QCoreApplication::translate("formats", "모음이 너무 크거나 지나치게 압축되어 있습니다(zip 폭탄)."));
    return result;
  }

  QTemporaryFile unpacked(QDir::tempPath() + QStringLiteral("/tandril-anki-XXXXXX.db"));
  if (!unpacked.open()) {
    result.error = packageFault(QCoreApplication::translate("formats", "임시 파일을 만들 수 없습니다(%1).").arg(unpacked.errorString()));
    return result;
  }
  Unpacker unpacker(unpacked);
  qint64 taken = 0;
  QString stopped;
  const bool extracted = zip.extract(chosen, [&](const char *data, qsizetype got) {
    taken += got;
    // The header's size is not taken on trust.
    if (taken > size) {
      stopped = QCoreApplication::translate("formats", "모음이 적힌 크기보다 큽니다.");
      return false;
    }
    if (!unpacker.feed(data, size_t(got))) {
      stopped = unpacker.error();
      return false;
    }
    return true;
  });
  if (!extracted) {
    result.error = !stopped.isEmpty() ? packageFault(stopped)
                                      : packageFault(QCoreApplication::translate("formats", "모음을 풀 수 없습니다(%1).").arg(zip.error()));
    return result;
  }
  if (!unpacker.finish()) {
    result.error = packageFault(unpacker.error());
    return result;
  }
  return readCollection(unpacked.fileName(), sink);
}

}  // namespace

ReadResult readAnkiPackage(const QString &path, const WordBookSink &sink) {
  ZipArchive zip;
  const bool opened = zip.openFile(path, kMaxPackageSize);
  return readPackage(zip, opened, sink);
}

ReadResult readAnkiPackageBytes(const QByteArray &bytes, const WordBookSink &sink) {
  ZipArchive zip;
  const bool opened = zip.open(bytes);
  return readPackage(zip, opened, sink);
}

}  // namespace formats
