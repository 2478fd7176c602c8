#include "autotests/formats/ankifixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>
#include <zip.h>
#include <zstd.h>

#include <stdexcept>

namespace ankifixture {

namespace {

void run(sqlite3 *db, const char *sql) {
  char *message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    const std::string text = message ? message : "sqlite error";
    sqlite3_free(message);
    throw std::runtime_error(text);
  }
}

QByteArray readAll(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("fixture not readable");
  return file.readAll();
}

template <class Fill>
QByteArray database(Fill fill) {
  QTemporaryDir dir;
  const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("collection.db")));
  sqlite3 *db = nullptr;
  if (sqlite3_open(path.constData(), &db) != SQLITE_OK) throw std::runtime_error("sqlite open");
  fill(db);
  sqlite3_close(db);
  return readAll(QString::fromLocal8Bit(path));
}

}  // namespace

QByteArray collection(const QList<QStringList> &notes) {
  return database([&](sqlite3 *db) {
    {
      run(db,
          "CREATE TABLE col (id integer primary key, crt integer not null, mod integer not null, scm integer not "
          "null, ver integer not null, dty integer not null, usn integer not null, ls integer not null, conf text "
          "not null, models text not null, decks text not null, dconf text not null, tags text not null);"
          "INSERT INTO col VALUES (1, 0, 0, 0, 11, 0, 0, 0, '{}', '{}', '{}', '{}', '{}');"
          "CREATE TABLE notes (id integer primary key, guid text not null, mid integer not null, mod integer not "
          "null, usn integer not null, tags text not null, flds text not null, sfld integer not null, csum integer "
          "not null, flags integer not null, data text not null);"
          "CREATE TABLE cards (id integer primary key, nid integer not null, did integer not null);");
    }
    run(db, "BEGIN");
    sqlite3_stmt *insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO notes VALUES (?, ?, 1, 0, 0, '', ?, ?, 0, 0, '')", -1, &insert, nullptr);
    // Ids are the times the notes were made; the reader goes by them, so
    // they are inserted in reverse to show the order is not the table's.
    for (qsizetype i = notes.size() - 1; i >= 0; --i) {
      const QByteArray fields = notes[i].join(QChar(0x1f)).toUtf8();
      const QByteArray guid = QByteArray::number(i);
      sqlite3_bind_int64(insert, 1, 1600000000000 + i);
      sqlite3_bind_text(insert, 2, guid.constData(), int(guid.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(insert, 3, fields.constData(), int(fields.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(insert, 4, fields.constData(), int(fields.indexOf('\x1f') < 0 ? fields.size() : fields.indexOf('\x1f')),
                        SQLITE_TRANSIENT);
      if (sqlite3_step(insert) != SQLITE_DONE) throw std::runtime_error("insert");
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    run(db, "COMMIT");
  });
}

QByteArray otherDatabase() {
  return database([](sqlite3 *db) { run(db, "CREATE TABLE words (a text, b text); INSERT INTO words VALUES ('x', 'y');"); });
}

QByteArray zstd(const QByteArray &bytes) {
  QByteArray out(qsizetype(ZSTD_compressBound(size_t(bytes.size()))), '\0');
  const size_t n = ZSTD_compress(out.data(), size_t(out.size()), bytes.constData(), size_t(bytes.size()), 3);
  if (ZSTD_isError(n)) throw std::runtime_error("zstd");
  out.truncate(qsizetype(n));
  return out;
}

QByteArray zstdZeros(qint64 size) {
  ZSTD_CCtx *cctx = ZSTD_createCCtx();
  ZSTD_CCtx_setPledgedSrcSize(cctx, quint64(size));
  const QByteArray zeros(1 << 20, '\0');
  QByteArray out;
  QByteArray buffer(qsizetype(ZSTD_CStreamOutSize()), '\0');
  for (qint64 done = 0; done < size;) {
    const qint64 piece = std::min<qint64>(zeros.size(), size - done);
    done += piece;
    ZSTD_inBuffer in{zeros.constData(), size_t(piece), 0};
    const ZSTD_EndDirective mode = done == size ? ZSTD_e_end : ZSTD_e_continue;
    size_t left = 0;
    do {
      ZSTD_outBuffer o{buffer.data(), size_t(buffer.size()), 0};
      left = ZSTD_compressStream2(cctx, &o, &in, mode);
      out.append(buffer.constData(), qsizetype(o.pos));
    } while (mode == ZSTD_e_end ? left != 0 : in.pos < in.size);
  }
  ZSTD_freeCCtx(cctx);
  return out;
}

QByteArray zip(const QList<Member> &members) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("package.zip"));
  int error = 0;
  zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!archive) throw std::runtime_error("zip open");
  for (const Member &member : members) {
    zip_source_t *source = zip_source_buffer(archive, member.data.constData(), zip_uint64_t(member.data.size()), 0);
    const zip_int64_t index = zip_file_add(archive, member.name.constData(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) throw std::runtime_error("zip add");
    zip_set_file_compression(archive, zip_uint64_t(index), member.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
  }
  if (zip_close(archive) != 0) throw std::runtime_error("zip close");
  return readAll(path);
}

QByteArray modernPackage(const QList<QStringList> &notes) {
  return zip({{"collection.anki2", collection({{QStringLiteral("Please update to the latest Anki version"), QString()}})},
              {"collection.anki21b", zstd(collection(notes)), true},
              {"media", zstd(QByteArray()), true}});
}

QByteArray withDeclaredSize(QByteArray bytes, quint32 size) {
  auto put = [&](qsizetype at) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = char((size >> (8 * i)) & 0xff);
  };
  const qsizetype local = bytes.indexOf("PK\x03\x04");
  if (local >= 0) put(local + 22);
  const qsizetype central = bytes.indexOf("PK\x01\x02");
  if (central >= 0) put(central + 24);
  return bytes;
}

}  // namespace ankifixture
