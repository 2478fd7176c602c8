#pragma once
// The wizard's grid: rows of word, meaning and media path behind a table
// model, so a view shows tens of thousands of rows without copying them.

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

#include "zerel/logic/bookfile.h"

namespace zerel {

class RowsModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Column { WordColumn, MeaningColumn, MediaColumn, ColumnCount };

  explicit RowsModel(QObject *parent = nullptr);

  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  void setHeadings(const QStringList &headings);

  // Rows are numbered from 1 here, as the user sees them.
  int count() const { return int(rows_.size()); }
  const QList<BookRow> &rows() const { return rows_; }
  const BookRow &row(int number) const { return rows_[number - 1]; }
  bool has(int number) const { return number >= 1 && number <= count(); }

  void append(const BookRow &row);
  void setRows(QList<BookRow> rows);
  // Each returns false and changes nothing when the row does not exist.
  bool setEntry(int number, const QString &word, const QString &meaning);
  bool setMedia(int number, const QString &media);
  bool remove(int number);
  void clear();

 private:
  QList<BookRow> rows_;
  QStringList headings_;
};

}  // namespace zerel
