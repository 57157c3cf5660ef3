#pragma once
// Table item delegate whose editors are QLineEditItem cells of one value kind, text length,
// range and menu.
#include <QItemDelegate>

#include "ODBC/DataBaseTypes.h"
#include "QDialogBase.h"

class QEditItemDelegate : public QItemDelegate {
  Q_OBJECT

 public:
  QEditItemDelegate(QWidget* parent, slTypeValueTablBase typeValue, int sizeTextValue, slMenuEditItem typeMenu,
                    QDialogBase* pDialog);
  void SetRangeInt(int iMin, int iMax);
  void SetRangeDouble(double dMin, double dMax, int iDoubleCount);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const override;

 private:
  slTypeValueTablBase typeValue_;
  int sizeTextValue_;
  slMenuEditItem typeMenu_;
  QDialogBase* pDialog_;
  int iMin_ = 0;
  int iMax_ = 0;
  double dMin_ = 0;
  double dMax_ = 0;
  int iDoubleCount_ = 0;
};
