#pragma once
// The columns of the chosen table style, column by column: shown or not, width, alignment, word
// wrap, the bound property and whether the library fills it. OK writes the four values into the
// style; the hidden column of the designation kind can only be looked at.
#include <QDialog>
#include <QRect>
#include <QStringList>

#include "QDialogBase.h"
#include "vtapi/VtAPI.h"

namespace Ui {
class QDialogParTabColumn;
}
class CTableWeldSeam;
class QEditItemDelegate;

class QDialogParTabColumn : public QDialogBase {
  Q_OBJECT

 public:
  QDialogParTabColumn(QWidget* parent, vtapi::IReportStylePtr& style, CTableWeldSeam* table);
  ~QDialogParTabColumn() override;
  QDialogParTabColumn(const QDialogParTabColumn&) = delete;
  QDialogParTabColumn& operator=(const QDialogParTabColumn&) = delete;

  void SetModified(bool bModified);
  void CloseEdit();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private slots:
  void OnTableClicked(int row, int column);
  void OnSelectComboBox(const QString& text);
  void OnTextTabHovButton();
  void OnPropsButton();
  void accept() override;

 private:
  void InitDialog();
  void InitControlValues();
  void EditTable(int row, int column);
  void SetCell(int row, int column, const QString& text, bool bReadOnly);
  QString GetStrState(vtapi::IPropertyMngPtr& library, vtapi::IPropertyMngPtr& document, vtapi::IPropertyPtr& property);
  bool IsComboOpen() const;

  CTableWeldSeam* pCTable_;
  vtapi::IReportStylePtr& reportStyle_;
  QStringList listYesNo_;
  QStringList listAling_;
  QRect rect_;
  QEditItemDelegate* pItemDelegateWidth_ = nullptr;
  const double dMinWidth = 10;
  const double dMaxWidth = 300;
  const int iPrecisionWidth = 2;
  Ui::QDialogParTabColumn* ui;
};
