#include "TextSizeDelegate.h"

#include <QModelIndex>

QSize TextSizeDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  if (option.font != font_) {
    sizes_.clear();
    font_ = option.font;
  }
  auto key = std::make_tuple(index.column(), index.data(Qt::TextAlignmentRole).toInt(),
                             index.data(Qt::DisplayRole).toString());
  const auto known = sizes_.find(key);
  if (known != sizes_.end()) return known->second;
  const QSize size = QStyledItemDelegate::sizeHint(option, index);
  sizes_.emplace(std::move(key), size);
  return size;
}
