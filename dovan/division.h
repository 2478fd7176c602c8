#pragma once
// The division list: a word book taken two lines per row, as a table model
// with the columns "단어" and "뜻".

#include <QAbstractTableModel>
#include <QItemSelection>
#include <QStringList>

#include <vector>

namespace dovan {

struct DivisionRow {
  QString word;
  QString meaning;
};

// One flag per row, non-zero for a selected row.
using RowMarks = std::vector<char>;

// The rows a view's selection covers, whatever the shape of its ranges.
RowMarks rowMarks(const QItemSelection &selection, int rowCount);

class DivisionModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  using QAbstractTableModel::QAbstractTableModel;

  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  // Replaces every row: lines are paired strictly in order, whatever they
  // hold; an odd last line gets an empty meaning.
  void setLines(const QStringList &lines);

  // Drops the marked rows; the others keep their order.
  void removeMarked(const RowMarks &marks);

  // The word and meaning lines of the marked rows, in list order.
  QStringList markedLines(const RowMarks &marks) const;

  const std::vector<DivisionRow> &rows() const { return rows_; }

 private:
  std::vector<DivisionRow> rows_;
};

}  // namespace dovan
