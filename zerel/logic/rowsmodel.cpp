#include "zerel/logic/rowsmodel.h"

namespace zerel {

RowsModel::RowsModel(QObject *parent)
    : QAbstractTableModel(parent),
      headings_{tr("단어(문제)"), tr("뜻(정답)"), tr("멀티미디어")} {}

int RowsModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : count(); }

int RowsModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant RowsModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= count()) return {};
  if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
  const BookRow &r = rows_[index.row()];
  switch (index.column()) {
    case WordColumn: return r.word;
    case MeaningColumn: return r.meaning;
    // The grid shows the media file's name; its tooltip the whole path.
    case MediaColumn: return role == Qt::DisplayRole ? lastPart(r.media) : r.media;
    default: return {};
  }
}

QVariant RowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  return section >= 0 && section < headings_.size() ? QVariant(headings_[section]) : QVariant();
}

void RowsModel::setHeadings(const QStringList &headings) {
  headings_ = headings;
  emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

void RowsModel::append(const BookRow &row) {
  beginInsertRows({}, count(), count());
  rows_.append(row);
  endInsertRows();
}

void RowsModel::setRows(QList<BookRow> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

bool RowsModel::setEntry(int number, const QString &word, const QString &meaning) {
  if (!has(number)) return false;
  BookRow &r = rows_[number - 1];
  r.word = word;
  r.meaning = meaning;
  emit dataChanged(index(number - 1, WordColumn), index(number - 1, MeaningColumn));
  return true;
}

bool RowsModel::setMedia(int number, const QString &media) {
  if (!has(number)) return false;
  rows_[number - 1].media = media;
  emit dataChanged(index(number - 1, MediaColumn), index(number - 1, MediaColumn));
  return true;
}

bool RowsModel::remove(int number) {
  if (!has(number)) return false;
  beginRemoveRows({}, number - 1, number - 1);
  rows_.removeAt(number - 1);
  endRemoveRows();
  return true;
}

void RowsModel::clear() { setRows({}); }

}  // namespace zerel
