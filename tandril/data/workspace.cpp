#include "tandril/data/workspace.h"

#include <QFileInfo>

#include <vector>

#include "common/formats/formats.h"
#include "common/textfile.h"
#include "common/texts.h"
#include "common/wordbook.h"

QString Workspace::pendingText() { return tr("연결중..."); }

namespace {
QString openFailedText() { return Workspace::tr("열기에 실패하였습니다."); }
QString badAddressText() { return Workspace::tr("올바른 단어장 주소가 아닙니다."); }

// Entry numbers as text, made once into static storage: rows share them
// without allocating or counting references.
const QString &entryNumberText(int number) {
  static const std::vector<char16_t> digits = [] {
    std::vector<char16_t> all;
    for (int n = 0; n <= kMaxEntries; ++n) {
      const QString text = QString::number(n);
      all.insert(all.end(), text.utf16(), text.utf16() + text.size());
    }
    return all;
  }();
  static const QList<QString> texts = [] {
    QList<QString> all;
    all.reserve(kMaxEntries + 1);
    qsizetype pos = 0;
    for (int n = 0; n <= kMaxEntries; ++n) {
      const qsizetype len = QString::number(n).size();
      all.append(QString::fromRawData(reinterpret_cast<const QChar *>(digits.data() + pos), len));
      pos += len;
    }
    return all;
  }();
  return texts[number];
}

// %n as a plain number, the same in either language.
QString totalText(int count) { return Workspace::tr("총 %n개의 항목", nullptr, count); }
}  // namespace

Workspace::Workspace(Settings *settings, QObject *parent)
    : QObject(parent), settings_(settings), lbcount_(totalText(0)) {
  // The table is one store for the whole run; opens refill it in place.
  table_.entries.reserve(kMaxEntries);
}

void Workspace::addRow(const QString &displayText, const QString &source, int icon) {
  OpenedWordBook row;
  row.displayText = displayText;
  row.source = source;
  row.icon = icon;
  if (icon == OpenedWordBook::AddressIcon) row.countText = pendingText();
  rows_.append(row);
  Q_EMIT rowsChanged();
}

void Workspace::addSourceRow(const QString &source) {
  addRow(source, source, isWebAddress(source) ? OpenedWordBook::AddressIcon : OpenedWordBook::FileIcon);
}

void Workspace::setChecked(int row, bool checked) {
  if (row < 0 || row >= rows_.size() || rows_[row].checked == checked) return;
  rows_[row].checked = checked;
  Q_EMIT rowsChanged();
}

void Workspace::removeCheckedRows() {
  for (qsizetype i = rows_.size() - 1; i >= 0; --i)
    if (rows_[i].checked) rows_.removeAt(i);
  Q_EMIT rowsChanged();
  OpenWordBook();
}

void Workspace::OpenWordBook() {
  const quint64 generation = ++generation_;
  pendingGeneration_ = 0;
  if (settings_) settings_->applyOptions();
  table_.entries.resize(0);
  table_.books.clear();
  multimediaSeen_ = false;
  hintVisible_ = rows_.isEmpty();
  Q_EMIT tableChanged();
  readRows(0, generation);
}

void Workspace::readRows(int from, quint64 generation) {
  for (int i = from; i < rows_.size(); ++i) {
    OpenedWordBook &row = rows_[i];
    row.firstEntry = row.entryCount = 0;
    if (!row.checked) continue;
    row.info.clear();
    if (isWebAddress(row.source)) {
      if (!fetcher_) {
        failOpen(badAddressText(), i);
        return;
      }
      pendingGeneration_ = generation;
      const QString address = row.source;
      fetcher_(address, [this, generation, i, address](const QByteArray &body, const QString &reason) {
        // A newer open, or a changed list, owns the table now.
        if (generation != generation_ || i >= rows_.size() || rows_[i].source != address) return;
        pendingGeneration_ = 0;
        if (body.isEmpty()) {
          // The row that failed goes, which is the newly added one unless
          // opens overlapped; the reason, when known, on a line of its own.
          failOpen(reason.isEmpty() ? badAddressText() : badAddressText() + u'\n' + reason, i);
          return;
        }
        // Kept as temp.qll, ended by one line break: a body that has its own
        // gets none more, which would read as an unpaired empty line. Books
        // of other formats are kept as they came; a package takes no tail.
        const bool ownFormat = formats::formatOf(address) == formats::Format::WordBook;
        QByteArray text = body;
        if (ownFormat && !text.endsWith('\n') && !text.endsWith('\r')) text += "\r\n";
        if (settings_) {
          QString why;
          const QString temp = settings_->paths().tempDownload;
          // The open goes on from memory when the copy cannot be written.
          settings_->writeFailures().note(textfile::writeBytes(temp, text, &why), temp, why);
        }
        textfile::Decoded decoded;
        QString unreadable;
        if (!formats::decodeBook(text, address, &decoded, &unreadable)) {
          failOpen(badAddressText() + u'\n' + unreadable, i);
          return;
        }
        if (!readBook(i, decoded.text, sourceFolder(address))) return;
        readRows(i + 1, generation);
      });
      return;
    }
    textfile::Decoded file;
    QString unreadable;
    const bool readable = formats::readText(row.source, &file, &unreadable);
    row.icon = QFileInfo::exists(row.source + QStringLiteral(".md")) ? OpenedWordBook::FileWithNotesIcon
                                                                      : OpenedWordBook::FileIcon;
    if (!readable) {
      Q_EMIT rowsChanged();
      // Another program's book says why it could not be read (what the
      // file holds instead); our own format keeps its one line.
      const bool ownFormat = formats::formatOf(row.source) == formats::Format::WordBook;
      failOpen(ownFormat || unreadable.isEmpty() ? openFailedText() : openFailedText() + u'\n' + unreadable, -1);
      return;
    }
    if (!readBook(i, file.text, sourceFolder(row.source))) return;
  }
  finishOpen();
}

bool Workspace::readBook(int rowIndex, const QString &text, const QString &folder) {
  const int start = table_.count();
  table_.books.append({start, rows_[rowIndex].source});
  bool overLimit = false;
  const WordBookResult result = parseWordBookText(text, [&](QString first, QString second) {
    if (table_.count() >= kMaxEntries) {
      overLimit = true;
      return false;
    }
    table_.entries.append({entryNumberText(table_.count() + 1), std::move(first), std::move(second), folder});
    return true;
  });
  OpenedWordBook &row = rows_[rowIndex];
  row.info = result.info;
  if (result.multimediaSeen) multimediaSeen_ = true;
  if (overLimit) {
    lbcount_ = totalText(table_.count());
    failOpen(tr("10000개 이상의 항목을 한번에 열 수 없습니다."), int(rows_.size()) - 1);
    return false;
  }
  // An unpaired last line is dropped by the reader; the book's entries
  // count, and the books after it are read.
  row.countText = tr("%n개", nullptr, table_.count() - start);
  row.firstEntry = start;
  row.entryCount = table_.count() - start;
  Q_EMIT rowsChanged();
  return true;
}

void Workspace::finishOpen() {
  pendingGeneration_ = 0;
  lbcount_ = totalText(table_.count());
  if (settings_) {
    if (multimediaSeen_) settings_->values.UseMultimedia = true;
    if (settings_->values.UseMultimedia) {
      settings_->saveSettings();
      settings_->LoadSetting();
    }
  }
  for (int n = 1; n <= table_.count(); ++n) table_.marks[n] = MarkNone;
  Q_EMIT tableChanged();
  Q_EMIT openFinished();
}

void Workspace::failOpen(const QString &text, int removeRow) {
  pendingGeneration_ = 0;
  if (removeRow >= 0 && removeRow < rows_.size()) {
    rows_.removeAt(removeRow);
    Q_EMIT rowsChanged();
  }
  Q_EMIT tableChanged();
  Q_EMIT openFailed(text, titles::error());
  Q_EMIT openFinished();
}
