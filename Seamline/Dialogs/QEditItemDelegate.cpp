#include "QEditItemDelegate.h"

#include "QLineEditItem.h"

QEditItemDelegate::QEditItemDelegate(QWidget* parent, slTypeValueTablBase typeValue, int sizeTextValue,
                                     slMenuEditItem typeMenu, QDialogBase* pDialog)
    : QItemDelegate(parent), typeValue_(typeValue), sizeTextValue_(sizeTextValue), typeMenu_(typeMenu),
      pDialog_(pDialog) {}

void QEditItemDelegate::SetRangeInt(int iMin, int iMax) {
  iMin_ = iMin;
  iMax_ = iMax;
}

void QEditItemDelegate::SetRangeDouble(double dMin, double dMax, int iDoubleCount) {
  dMin_ = dMin;
  dMax_ = dMax;
  iDoubleCount_ = iDoubleCount;
}

QWidget* QEditItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const {
  auto* editor = new QLineEditItem(parent, typeMenu_, pDialog_);
  editor->setMaxLength(sizeTextValue_);
  switch (typeValue_) {
    case slTypeValueTextInt:
    case slTypeValueInt: editor->SetRangeInt(iMin_, iMax_); break;
    case slTypeValueTextDouble:
    case slTypeValueDouble:
    case slTypeValueMaterial: editor->SetRangeDouble(dMin_, dMax_, iDoubleCount_); break;
    case slTypeValueText: break;
  }
  return editor;
}

void QEditItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  if (auto* line = qobject_cast<QLineEdit*>(editor)) line->setText(index.model()->data(index, Qt::EditRole).toString());
}

void QEditItemDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  if (auto* line = qobject_cast<QLineEdit*>(editor)) model->setData(index, line->text(), Qt::EditRole);
}

void QEditItemDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const {
  QItemDelegate::updateEditorGeometry(editor, option, index);
}
