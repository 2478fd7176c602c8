#include "zerel/windows/folderlist.h"

#include "common/folderlisting.h"

FolderListModel::FolderListModel(const QString &heading, const QIcon &icon, bool tooltips, QObject *parent)
    : QAbstractListModel(parent), heading_(heading), icon_(icon), tooltips_(tooltips) {}

int FolderListModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(names_.size()); }

QVariant FolderListModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= names_.size()) return {};
  const QString &name = names_[index.row()];
  switch (role) {
    case Qt::DisplayRole: return name;
    case Qt::ToolTipRole: return tooltips_ ? QVariant(name) : QVariant();
    case Qt::DecorationRole: return name == folders::kUp ? QVariant() : QVariant(icon_);
    default: return {};
  }
}

QVariant FolderListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role == Qt::DisplayRole && orientation == Qt::Horizontal && section == 0) return heading_;
  return {};
}

void FolderListModel::setNames(const QStringList &names) {
  if (names == names_) return;
  beginResetModel();
  names_ = names;
  endResetModel();
}
