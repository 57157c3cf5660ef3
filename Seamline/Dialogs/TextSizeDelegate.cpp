/*
 * Answers size requests from a cache keyed by column, alignment and text, and measures through the
 * base class on a miss; a changed font empties the cache first.
 */
#include "TextSizeDelegate.h"

#include <QModelIndex>

QSize TextSizeDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  if (option.font != font_) {
    sizes_.clear();
    font_ = option.font;
  }
  QHash<QString, QSize>& sizes = sizes_[{index.column(), index.data(Qt::TextAlignmentRole).toInt()}];
  QString text = index.data(Qt::DisplayRole).toString();
  const auto known = sizes.constFind(text);
  if (known != sizes.constEnd()) return *known;
  const QSize size = QStyledItemDelegate::sizeHint(option, index);
  sizes.insert(std::move(text), size);
  return size;
}
