#pragma once
// The item delegate of a long list whose columns size to their contents: a cell's size is
// measured once for each text of a column (and its alignment) and then taken again, so sizing
// thousands of rows that repeat a few texts lays each text out only once. Forget drops what
// was measured (a new fill); a change of font drops it as well.
#include <QFont>
#include <QHash>
#include <QSize>
#include <QString>
#include <QStyledItemDelegate>
#include <map>
#include <utility>

class TextSizeDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void Forget() { sizes_.clear(); }

 private:
  // By column and alignment, then by text.
  mutable std::map<std::pair<int, int>, QHash<QString, QSize>> sizes_;
  mutable QFont font_;
};
