#pragma once
// Line edit of a table cell: an integer or decimal range checked while typing and when the cell
// is left, the I-beam cursor while hovered, and the edit context menu.
#include <QLineEdit>

#include "ODBC/DataBaseTypes.h"
#include "QDialogBase.h"

class QDoubleValidatorSL;
class QIntValidatorSL;

class QLineEditItem : public QLineEdit {
  Q_OBJECT

 public:
  QLineEditItem(QWidget* parent, slMenuEditItem typeMenu, QDialogBase* pDialog);
  void SetRangeInt(int iMin, int iMax);
  void SetRangeDouble(double dMin, double dMax, int iDoubleCount);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private slots:
  void OnTextChanged(const QString& text);

 private:
  void InitSizeTextInt();
  void InitSizeTextDouble();
  void ValidateDouble(QString& text);
  void ValidateInt(QString& text);
  void ValidateOutFocus();
  void WriteBack(const QString& text);

  slMenuEditItem typeMenu_;
  QDialogBase* pDialog_;
  int iMin_ = 0;
  int iMax_ = 0;
  double dMin_ = 0;
  double dMax_ = 0;
  int iDoubleCount_ = 0;
  slTypeValueTablBase typeValue_ = slTypeValueText;
  QDoubleValidatorSL* pdValidator_ = nullptr;
  QIntValidatorSL* piValidator_ = nullptr;
};
