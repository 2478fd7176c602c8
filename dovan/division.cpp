#include "dovan/division.h"

#include <algorithm>

namespace dovan {

RowMarks rowMarks(const QItemSelection &selection, int rowCount) {
  RowMarks marks(static_cast<size_t>(std::max(rowCount, 0)), 0);
  for (const QItemSelectionRange &range : selection) {
    if (range.parent().isValid()) continue;
    const int last = std::min(range.bottom(), rowCount - 1);
    for (int row = std::max(range.top(), 0); row <= last; ++row) marks[static_cast<size_t>(row)] = 1;
  }
  return marks;
}

int DivisionModel::rowCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int DivisionModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : 2; }

QVariant DivisionModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
    return {};
  const DivisionRow &row = rows_[static_cast<size_t>(index.row())];
  return index.column() == 0 ? row.word : row.meaning;
}

QVariant DivisionModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
  if (section == 0) return tr("단어");
  if (section == 1) return tr("뜻");
  return {};
}

void DivisionModel::setLines(const QStringList &lines) {
  beginResetModel();
  rows_.clear();
  rows_.reserve(static_cast<size_t>(lines.size() / 2 + 1));
  for (qsizetype i = 0; i < lines.size(); i += 2)
    rows_.push_back({lines[i], i + 1 < lines.size() ? lines[i + 1] : QString()});
  endResetModel();
}

void DivisionModel::removeMarked(const RowMarks &marks) {
  const size_t n = std::min(marks.size(), rows_.size());
  if (std::none_of(marks.begin(), marks.begin() + static_cast<std::ptrdiff_t>(n), [](char m) { return m != 0; }))
    return;
  beginResetModel();
  std::vector<DivisionRow> kept;
  kept.reserve(rows_.size());
  for (size_t i = 0; i < rows_.size(); ++i)
    if (i >= n || !marks[i]) kept.push_back(std::move(rows_[i]));
  rows_.swap(kept);
  endResetModel();
}

QStringList DivisionModel::markedLines(const RowMarks &marks) const {
  QStringList lines;
  const size_t n = std::min(marks.size(), rows_.size());
  for (size_t i = 0; i < n; ++i) {
    if (!marks[i]) continue;
    lines.append(rows_[i].word);
    lines.append(rows_[i].meaning);
  }
  return lines;
}

}  // namespace dovan
