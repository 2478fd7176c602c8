// Readers that take a file: the input is written to a file, then read.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

#include "common/textfile.h"

#if defined(FUZZ_LOADTXT)
#include "tandril/views/clip/clipnote.h"
#elif defined(FUZZ_LOADRECENT)
#include <QDateTime>

#include "tandril/shell/logic/recentlist.h"
#elif defined(FUZZ_LOADF)
#include "zerel/logic/bookfile.h"
#endif

namespace {
QString inputFile() {
  static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/fuzz-XXXXXX"));
  return dir.filePath(QStringLiteral("input.ots"));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QString path = inputFile();
  {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    f.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
  }
#if defined(FUZZ_LOADTXT)
  ClipNote note(path);
  note.LoadTXT();
  note.save();  // the rewrite on close
  ClipNote again(path);
  again.LoadTXT();
  if (again.rows() != note.rows()) __builtin_trap();
#elif defined(FUZZ_LOADRECENT)
  RecentList recent(path);
  recent.loadRecent();
  const QList<RecentRow> before = recent.rows();
  for (const RecentRow &row : before)
    if (row.when.isEmpty()) std::abort();
  const QDateTime when(QDate(2026, 12, 24), QTime(9, 30));
  const textfile::ReadResult read = textfile::readLines(path);
  if (!read.ok) {
    // A list that cannot be read is never written over.
    const QByteArray kept(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    recent.addRecent(QStringLiteral("/home/사용자/단어장/새 단어장.ots"), when);
    QByteArray now;
    if (!textfile::readBytes(path, &now, nullptr) || now != kept) std::abort();
    return 0;
  }
  // A list whose lines pair up takes a new open as its first row and keeps
  // every row it had, whatever the file's encoding was.
  const QStringList &lines = read.lines;
  if (lines.size() != 2 * before.size()) return 0;
  for (qsizetype i = 0; i < lines.size(); i += 2)
    if (lines[i].isEmpty()) return 0;
  QString source = before.isEmpty() ? QStringLiteral("/home/사용자/단어장/새 단어장.ots") : before.last().source;
  source.remove(u'\r').remove(u'\n');  // a line break cannot be kept in the list
  if (source.isEmpty()) source = QStringLiteral("http://words.example/book.txt");
  recent.addRecent(source, when);
  recent.loadRecent();
  if (recent.rows().size() != before.size() + 1 || recent.rows()[0].source != source ||
      recent.rows()[0].when != RecentList::stamp(when))
    std::abort();
  for (qsizetype i = 0; i < before.size(); ++i)
    if (recent.rows()[i + 1].when != before[i].when || recent.rows()[i + 1].source != before[i].source) std::abort();
#elif defined(FUZZ_LOADF)
  const zerel::LoadedBook book = zerel::loadF(path);
  // The rows and header fields read for editing are written back and read
  // again unchanged.
  const zerel::BookFields fields{book.author.value_or(QString()), book.date.value_or(QString()),
                                 book.comment.value_or(QString()), false};
  const zerel::LoadedBook again = zerel::readBookLines(zerel::bookLines(book.rows, fields));
  if (!again.complete || again.rows != book.rows || again.author.value_or(QString()) != fields.author ||
      again.date.value_or(QString()) != fields.date || again.comment.value_or(QString()) != fields.comment)
    std::abort();
#endif
  return 0;
}
