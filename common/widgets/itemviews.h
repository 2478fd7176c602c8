#pragma once
// Lists that act on a row: a double click, and Enter or Return on the
// current row, do the same, so every list works from the keyboard too.

#include <QModelIndex>

#include <functional>

class QAbstractItemView;

namespace ui {

void onActivate(QAbstractItemView *view, std::function<void(const QModelIndex &index)> act);

}  // namespace ui
