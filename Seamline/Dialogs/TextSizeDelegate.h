#pragma once
// The item delegate of a long list whose columns size to their contents: a cell's size is
// measured once for each text of a column (and its alignment) and then taken again, so sizing
// thousands of rows that repeat a few texts lays each text out only once. Forget drops what
// was measured (a new fill); a change of font drops it as well.
#include <QFont>
#include <QSize>
#include <QString>
#include <QStyledItemDelegate>
#include <map>
#include <tuple>

class TextSizeDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void Forget() { sizes_.clear(); }

 private:
  mutable std::map<std::tuple<int, int, QString>, QSize> sizes_;
  mutable QFont font_;
};
