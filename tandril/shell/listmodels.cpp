#include "tandril/shell/listmodels.h"

#include "tandril/shell/artwork.h"
#include "tandril/shell/logic/shelllogic.h"

namespace shell {

namespace {
QPixmap flistIcon(int icon) {
  switch (icon) {
    case OpenedWordBook::AddressIcon: return artwork::listIcon(artwork::ListIcon::Address);
    case OpenedWordBook::FileWithNotesIcon: return artwork::listIcon(artwork::ListIcon::FileWithNotes);
    default: return artwork::listIcon(artwork::ListIcon::File);
  }
}
}  // namespace

FlistModel::FlistModel(ShellLogic *logic, QObject *parent) : QAbstractTableModel(parent), logic_(logic) {
  shown_ = static_cast<int>(logic_->workspace().rows().size());
  connect(&logic_->workspace(), &Workspace::rowsChanged, this, &FlistModel::refresh);
  connect(logic_, &ShellLogic::reviewChanged, this, &FlistModel::refresh);
}

void FlistModel::refresh() {
  const int now = static_cast<int>(logic_->workspace().rows().size());
  if (now == shown_) {
    // Icons, counts or check marks changed: repaint, keep the selection.
    if (now > 0) Q_EMIT dataChanged(index(0, 0), index(now - 1, kDueColumn));
    return;
  }
  beginResetModel();
  shown_ = now;
  endResetModel();
}

int FlistModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : shown_; }
int FlistModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : kDueColumn + 1; }

QVariant FlistModel::data(const QModelIndex &index, int role) const {
  const auto &rows = logic_->workspace().rows();
  if (!index.isValid() || index.row() >= shown_ || index.row() >= rows.size()) return {};
  const OpenedWordBook &row = rows[index.row()];
  if (index.column() == 0) {
    switch (role) {
      case Qt::DisplayRole: return row.displayText;
      case Qt::ToolTipRole: return row.source;
      case Qt::DecorationRole: return flistIcon(row.icon);
      case Qt::CheckStateRole: return row.checked ? Qt::Checked : Qt::Unchecked;
      default: return {};
    }
  }
  if (index.column() == kDueColumn) {
    if (role == Qt::DisplayRole) return logic_->dueText(index.row());
    if (role == Qt::ToolTipRole) return logic_->dueTip(index.row());
  } else if (role == Qt::DisplayRole) {
    return row.countText;
  }
  if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
  return {};
}

bool FlistModel::setData(const QModelIndex &index, const QVariant &value, int role) {
  if (!index.isValid() || index.column() != 0 || role != Qt::CheckStateRole) return false;
  logic_->setChecked(index.row(), value.toInt() == Qt::Checked);
  return true;
}

Qt::ItemFlags FlistModel::flags(const QModelIndex &index) const {
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (index.column() == 0) f |= Qt::ItemIsUserCheckable;
  return f;
}

QVariant FlistModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  if (section == kDueColumn) return tr("복습");
  return section == 0 ? tr("단어장") : tr("항목 수");
}

WordListModel::WordListModel(Workspace *workspace, QObject *parent)
    : QAbstractTableModel(parent), workspace_(workspace) {
  shown_ = workspace_->table().count();
  connect(workspace_, &Workspace::tableChanged, this, [this] {
    beginResetModel();
    shown_ = workspace_->table().count();
    endResetModel();
  });
}

int WordListModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : shown_; }
int WordListModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : 2; }

QVariant WordListModel::data(const QModelIndex &index, int role) const {
  const auto &entries = workspace_->table().entries;
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= shown_ || index.row() >= entries.size()) return {};
  const WordEntry &e = entries[index.row()];
  return index.column() == 0 ? e.first : e.second;
}

QVariant WordListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  return section == 0 ? tr("단어") : tr("뜻");
}

RowListModel::RowListModel(QStringList headers, std::function<int()> count, Cell cell, Icon icon, bool tooltips,
                           QObject *parent)
    : QAbstractTableModel(parent),
      headers_(std::move(headers)),
      count_(std::move(count)),
      cell_(std::move(cell)),
      icon_(std::move(icon)),
      tooltips_(tooltips) {
  shown_ = count_();
}

void RowListModel::refresh() {
  beginResetModel();
  shown_ = count_();
  endResetModel();
}

int RowListModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : shown_; }
int RowListModel::columnCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : static_cast<int>(headers_.size());
}

QVariant RowListModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= shown_ || index.row() >= count_()) return {};
  switch (role) {
    case Qt::DisplayRole: return cell_(index.row(), index.column());
    case Qt::ToolTipRole: return tooltips_ ? QVariant(cell_(index.row(), index.column())) : QVariant();
    case Qt::DecorationRole: return index.column() == 0 && icon_ ? QVariant(icon_(index.row())) : QVariant();
    default: return {};
  }
}

QVariant RowListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section >= headers_.size()) return {};
  return headers_[section];
}

}  // namespace shell
