#pragma once
// The one-column models behind lvdir and lvfile: names with an icon, a
// column heading, and (for files) the name as tooltip.

#include <QAbstractListModel>
#include <QIcon>
#include <QStringList>

class FolderListModel : public QAbstractListModel {
  Q_OBJECT
 public:
  FolderListModel(const QString &heading, const QIcon &icon, bool tooltips, QObject *parent = nullptr);

  int rowCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  void setNames(const QStringList &names);
  const QStringList &names() const { return names_; }

 private:
  QString heading_;
  QIcon icon_;
  bool tooltips_;
  QStringList names_;
};
