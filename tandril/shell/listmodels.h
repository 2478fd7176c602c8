#pragma once
// Item models behind the main window's lists. Each reads straight from the
// logic's data, so a list of 10000 rows costs no widget items.
//
// A model shows the row count it last announced, so rows that the data gains
// between its signals (an open still running) never reach a view unannounced.

#include <QAbstractTableModel>
#include <QPixmap>
#include <QStringList>

#include <functional>

class ShellLogic;
class Workspace;

namespace shell {

// lvflist: display text with its check box and icon, and the count text.
class FlistModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  // The entries due today, shown only while the review option is on.
  static constexpr int kDueColumn = 2;

  FlistModel(ShellLogic *logic, QObject *parent = nullptr);
  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  bool setData(const QModelIndex &index, const QVariant &value, int role) override;
  Qt::ItemFlags flags(const QModelIndex &index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  void refresh();
  ShellLogic *logic_;
  int shown_ = 0;
};

// lv: the word table's entries, word and meaning.
class WordListModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  WordListModel(Workspace *workspace, QObject *parent = nullptr);
  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  Workspace *workspace_;
  int shown_ = 0;
};

// A list of rows read through a function, with fixed headers and one icon
// per row: lvrecent, lvdir and lvfile.
class RowListModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  using Cell = std::function<QString(int row, int column)>;
  using Icon = std::function<QPixmap(int row)>;
  RowListModel(QStringList headers, std::function<int()> count, Cell cell, Icon icon, bool tooltips,
               QObject *parent = nullptr);
  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  // Announces that the rows were replaced.
  void refresh();

 private:
  QStringList headers_;
  std::function<int()> count_;
  Cell cell_;
  Icon icon_;
  bool tooltips_;
  int shown_ = 0;
};

}  // namespace shell
