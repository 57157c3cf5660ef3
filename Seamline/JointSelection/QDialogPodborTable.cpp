// The joint selection dialog's material list, variable table, joint-type parameter record, size
// links, bevel check and designation variables. The table and what follows from its rows come
// with the joint selection data: until then the table stays empty, no row can be chosen and OK
// is refused for want of one.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>

#include "CSeamline.h"
#include "QDialogPodbor.h"
#include "SLHelpers.h"
#include "ui_QDialogPodbor.h"

bool QDialogPodbor::eventFilter(QObject* obj, QEvent* event) { return QDialogBaseWeld::eventFilter(obj, event); }

// The materials listed for the type and method; the list shows only when there are some.
void QDialogPodbor::UpdateMaterial() {
  ui->materialCBox->clear();
  if (m_stStandart.material != 0) {
    std::wstring method = m_textTemp.m_sSposob;
    if (method.empty() && ui->sposobList->currentItem()) method = ui->sposobList->currentItem()->text().toStdWString();
    for (const stDBCommMaterialParts& row : arrMaterial_) {
      if (m_textTemp.m_sTip != row.tip || method != row.sposob) continue;
      QString text = QString::fromWCharArray(row.comm);
      if (text.size() > 40) text = text.left(40) + "...";
      ui->materialCBox->addItem(text, row.index);
    }
    if (ui->materialCBox->count() > 0) ui->materialCBox->setCurrentIndex(m_textTemp.m_iIndexMaterial);
  }
  const bool shown = m_stStandart.material != 0 && ui->materialCBox->count() > 0;
  ui->materialCBox->setVisible(shown);
  ui->materialLabel->setVisible(shown);
}

// Without the joint's variable columns the table is empty and no column has a comment.
void QDialogPodbor::UpdateParamData() {
  ClearParamColumn();
  ClearTableWidget(ui->tableWidget, true);
  ui->infoLabel->clear();
  UpdateSvzInfo(false, true);
}

void QDialogPodbor::UpdateParamAndIsp() {}

void QDialogPodbor::UpdateZnachParam(int /*row*/, int /*column*/, bool /*bInit*/) {}

int QDialogPodbor::GetSelectRow() {
  for (int row = 0; row < ui->tableWidget->rowCount(); ++row) {
    const QTableWidgetItem* first = ui->tableWidget->item(row, 0);
    if (first && first->isSelected()) return row;
  }
  return -1;
}

void QDialogPodbor::ClearParamColumn() {
  for (ParamColumnData& column : arrColumn_) {
    delete column.pArrItem;
    column.pArrItem = nullptr;
  }
  arrColumn_.clear();
}

void QDialogPodbor::MessageNoParamRecord() {
  if (m_textTemp.m_bTipSposob) {
    MessageNoTipOfSposob(iFiltrTip_, m_textTemp.m_sSposob);
    return;
  }
  LibMessage(LoadStr(30011) + LoadStr(30015) + L"QDialogPodbor::UpdateParamAndIsp\"", vtapi::vtMessageWarning, false);
}

void QDialogPodbor::UpdateSvzInfo(bool /*bSet*/, bool /*bUpdateRazm*/) {
  ui->svzLabel->setText(QLoadStr(GetIdStrSvz(m_textTemp.m_iTypeSvz, m_iSvzR_O)));
}

void QDialogPodbor::ResetSvzParam() {}

bool QDialogPodbor::AnalizSkos() { return true; }

// The variables are those of the table's columns: none while the table is empty.
void QDialogPodbor::UpdateArrVariable(ArrVariable* pArrVar) {
  if (pArrVar) pArrVar->clear();
}

void QDialogPodbor::SetDataParamVariable(const wchar_t* /*pwsImeVariable*/, wchar_t* /*pwsDataVariable*/) {}

void QDialogPodbor::OnSelectItemTW(int /*row*/, int /*column*/) {}

void QDialogPodbor::OnEditItemTW(int /*row*/, int /*column*/) {}

void QDialogPodbor::OnSelectColumnTW(int /*column*/) {}

void QDialogPodbor::OnSelectMaterial(int /*index*/) {}

void QDialogPodbor::OnInfoParamPB() {}

void QDialogPodbor::OnDetail() {}
