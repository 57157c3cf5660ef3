// The joint selection dialog's cascade: standard -> joint-type filter -> joint type and welding
// method, and the construction-type button.
#include <QButtonGroup>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "CSeamline.h"
#include "HelperDialogs/QDialogTypeSvHov.h"
#include "ODBC/DataBaseFiles.h"
#include "ODBC/LoadDataBase.h"
#include "QDialogPodbor.h"
#include "SLConfigFiles.h"
#include "SLHelpers.h"
#include "ui_QDialogPodbor.h"

// Fills the type and welding-method lists from m_arrTipSpos and carries each new choice on to the
// materials, the table and the parameter record. A new standard resets the type filter, reloads
// the materials and then rebuilds both lists. tipRButton decides which list leads: listing by
// type, the methods are those of the current type; listing by method, the types are those that fit
// the current method. The list handlers copy the current rows into m_textTemp before the refresh,
// because the material and table code takes the type and method from there.
void QDialogPodbor::OnUpdateParamStandart(QString qStr) {
  GetParamStandart(qStr);
  const bool plainName = IsPlainComponent(m_textTemp.m_sStandart);
  qPathFileTip_ =
      plainName ? QString::fromStdWString(GetSysPathSeamline(m_textTemp.m_sStandart.c_str(), true)) + "/" : QString();
  iFiltrTip_ = 0;
  ui->allFRButton->setChecked(true);
  QPushButton* const letters[5] = {ui->cFRButton, ui->uFRButton, ui->tFRButton, ui->nFRButton, ui->pFRButton};
  // The order of the buttons must match bFiltrTip: entry 0 enables the first letter, entry 4 the
  // last.
  for (int i = 0; i < 5; ++i) letters[i]->setEnabled(m_stStandart.bFiltrTip[i]);
  m_iSelParam = -1;
  LoadParamTip();
  arrMaterial_.clear();
  if (plainName) LoadDataBase(slBDMaterialComm, &arrMaterial_, ToUtf8(m_textTemp.m_sStandart), "", true, "");
  ui->pdfButton->setVisible(plainName && g_CSeamline && g_CSeamline->IsFileStandartPdf(m_textTemp.m_sStandart));
  const bool methods = m_stStandart.sposob != 0;
  ui->sposobRButton->setEnabled(methods);
  ui->sposobList->setEnabled(methods);
  // This comes last: the refill reads the button states set above, and through UpdateAllParam it
  // reaches UpdateMaterial, which lists from arrMaterial_.
  OnUpdateListTipSposob();
}

// ---------------------------------------------------------------- the two lists

void QDialogPodbor::LoadSposob(unsigned long index) {
  if (index >= m_arrTipSpos.size()) return;
  for (const wchar_t* method : MethodsOf(m_arrTipSpos[index])) {
    // The first empty name ends the list, so names stored after a gap are not shown.
    if (method[0] == L'\0') return;
    ui->sposobList->addItem(QString::fromWCharArray(method));
  }
}

// Only a repeat of the type added just before is dropped, so the records of one type have to stand
// together: A, A, B gives A, B, but A, B, A gives A twice. The caller keeps qTipTmp between calls.
void QDialogPodbor::LoadTip(unsigned long index, std::wstring& wsSposob, QString& qTipTmp, QStringList& tips) {
  if (!IsAddTip(index, wsSposob)) return;
  const QString tip = QString::fromWCharArray(m_arrTipSpos[index].tip);
  if (tip == qTipTmp) return;
  tips << tip;
  qTipTmp = tip;
}

int QDialogPodbor::GetIndexStrList(QListWidget* pList, const std::wstring& wstr) {
  const QString text = QString::fromStdWString(wstr);
  for (int i = 0; i < pList->count(); ++i)
    if (pList->item(i)->text() == text) return i;
  return -1;
}

// During the initial fill the record's choice, else (and when it is not listed) row 0.
void QDialogPodbor::SelectStored(QListWidget* list, const std::wstring& stored) {
  int row = list->count() > 0 ? 0 : -1;
  if (m_bInitDialog) {
    const int found = GetIndexStrList(list, stored);
    // A result of 0 or -1 leaves row 0, so a stored text that is no longer listed does not clear
    // the choice.
    if (found > 0) row = found;
  }
  list->setCurrentRow(row);
}

void QDialogPodbor::LoadMethodsOfType(const std::wstring& type) {
  ui->sposobList->clear();
  for (unsigned long i = 0; i < m_arrTipSpos.size(); ++i)
    if (type == m_arrTipSpos[i].tip) LoadSposob(i);
}

// The list is filled at once: a standard may have a thousand types.
void QDialogPodbor::LoadTypesOfMethod(const QString& method, const std::wstring& filter) {
  ui->tipList->clear();
  QStringList tips;
  QString lastAdded;
  std::wstring wanted = method.toStdWString();
  for (unsigned long i = 0; i < m_arrTipSpos.size(); ++i) {
    const stDBTipSposob& row = m_arrTipSpos[i];
    // Records whose type begins with an asterisk name no type; FillListsByMethod takes its welding
    // methods from them.
    if (row.tip[0] == L'*') continue;
    if (!filter.empty() && filter != row.typeTip) continue;
    LoadTip(i, wanted, lastAdded, tips);
  }
  ui->tipList->addItems(tips);
}

// Expects both lists already cleared and their signals blocked. The type row is set before the
// methods are loaded, since the methods depend on it.
void QDialogPodbor::FillListsByType(const std::wstring& filter) {
  m_textTemp.m_bTipSposob = false;
  std::wstring lastAdded;
  QStringList tips;
  for (const stDBTipSposob& row : m_arrTipSpos) {
    if (lastAdded == row.tip || std::wstring(row.tip) == L"*") continue;
    if (!filter.empty() && filter != row.typeTip) continue;
    lastAdded = row.tip;
    tips << QString::fromWCharArray(row.tip);
  }
  ui->tipList->addItems(tips);
  SelectStored(ui->tipList, m_textTemp.m_sTip);
  const QListWidgetItem* current = ui->tipList->currentItem();
  LoadMethodsOfType(current ? current->text().toStdWString() : std::wstring());
  SelectStored(ui->sposobList, m_textTemp.m_sSposob);
}

// The mirror of FillListsByType: here the method row is set first and decides which types are
// listed. The filter narrows the types only, not the methods.
void QDialogPodbor::FillListsByMethod(const std::wstring& filter) {
  m_textTemp.m_bTipSposob = true;
  for (unsigned long i = 0; i < m_arrTipSpos.size(); ++i)
    if (m_arrTipSpos[i].tip[0] == L'*') LoadSposob(i);
  SelectStored(ui->sposobList, m_textTemp.m_sSposob);
  const QListWidgetItem* current = ui->sposobList->currentItem();
  LoadTypesOfMethod(current ? current->text() : QString(), filter);
  SelectStored(ui->tipList, m_textTemp.m_sTip);
}

// A list without a current row gives an empty string, which UpdateParamZagolovok takes as "not
// chosen".
void QDialogPodbor::TakeListTexts() {
  const QListWidgetItem* tip = ui->tipList->currentItem();
  const QListWidgetItem* method = ui->sposobList->currentItem();
  m_textTemp.m_sTip = tip ? tip->text().toStdWString() : std::wstring();
  m_textTemp.m_sSposob = method ? method->text().toStdWString() : std::wstring();
}

void QDialogPodbor::RefreshAfterListChange() {
  UpdateMaterial();
  UpdateParamData();
  // Has to follow UpdateParamData: outside the initial fill the record may be chosen by the
  // fragment column's text, which the table update has just set.
  UpdateParamAndIsp();
  UpdateViewProsmotrObozn();
}

void QDialogPodbor::UpdateAllParam(bool bUpdateView) {
  UpdateMaterial();
  UpdateParamData();
  UpdateParamAndIsp();
  if (bUpdateView) UpdateFileView();
  UpdateViewProsmotrObozn();
}

// The lists are refilled with their signals blocked: the current-item handlers would otherwise
// take each intermediate row for the user's choice.
void QDialogPodbor::OnUpdateListTipSposob() {
  // checkedId() is -1 when no button is checked; that becomes filter 0.
  iFiltrTip_ = std::max(0, ui->filtrGroup->checkedId());
  const std::wstring filter = GetFiltrStr(iFiltrTip_);
  // A standard without welding methods cannot be listed by method, so the dialog goes back to
  // listing by type before the lists are filled.
  if (m_stStandart.sposob == 0 && ui->sposobRButton->isChecked()) {
    ui->tipRButton->setChecked(true);
    m_textTemp.m_bTipSposob = false;
  }
  {
    const QSignalBlocker blockTypes(ui->tipList);
    const QSignalBlocker blockMethods(ui->sposobList);
    ui->tipList->clear();
    ui->sposobList->clear();
    if (ui->tipRButton->isChecked())
      FillListsByType(filter);
    else
      FillListsByMethod(filter);
  }
  m_textTemp.m_bTipSposob = ui->sposobRButton->isChecked();
  TakeListTexts();
  UpdateAllParam(true);
}

void QDialogPodbor::OnUpdateListTip(QListWidgetItem* item, QListWidgetItem* /*previous*/) {
  // Qt reports a null item when a list loses its current row. During the initial fill the choice
  // is left to OnUpdateListTipSposob.
  if (!item || m_bInitDialog || item->text().isEmpty()) return;
  // Listing by method, the type list is the dependent one, so a new type leaves the method list as
  // it is.
  if (ui->tipRButton->isChecked()) {
    const QSignalBlocker blockMethods(ui->sposobList);
    LoadMethodsOfType(item->text().toStdWString());
    ui->sposobList->setCurrentRow(ui->sposobList->count() > 0 ? 0 : -1);
  }
  TakeListTexts();
  RefreshAfterListChange();
}

void QDialogPodbor::OnUpdateListSposob(QListWidgetItem* item, QListWidgetItem* /*previous*/) {
  if (!item || m_bInitDialog || item->text().isEmpty()) return;
  const QString method = item->text();
  if (ui->sposobRButton->isChecked()) {
    const QSignalBlocker blockTypes(ui->tipList);
    LoadTypesOfMethod(method, GetFiltrStr(iFiltrTip_));
    // An empty type list is reported once, by the choice of the parameter record.
    if (ui->tipList->count() > 0) ui->tipList->setCurrentRow(0);
  }
  TakeListTexts();
  RefreshAfterListChange();
}

// ---------------------------------------------------------------- the construction-type button

void QDialogPodbor::OnClickKonstrPB() { GetTipKonstr(GetFiltrStr(iFiltrTip_)); }

void QDialogPodbor::OnRightClickKonstrPB(const QPoint& pos) {
  if (!RightClickKonstrPB(pos, ui->konstrPButton, iFiltrTip_)) return;
  // OnUpdateListTipSposob reads the filter back from the button group, so without this step the
  // new iFiltrTip_ would be overwritten by the old button's id.
  if (QAbstractButton* button = ui->filtrGroup->button(iFiltrTip_)) button->setChecked(true);
  OnUpdateListTipSposob();
  GetTipKonstr(GetFiltrStr(iFiltrTip_));
}

// The type chosen by its picture becomes the current row of the type list, listing by type.
void QDialogPodbor::GetTipKonstr(const std::wstring& wsTip) {
  QDialogTypeSvHov pictures(this, m_textTemp.m_sStandart, m_textTemp.m_sTip, wsTip, L".vfg");
  if (pictures.exec() != QDialog::Accepted) return;
  const std::wstring chosen = pictures.GetTip().toStdWString();
  if (chosen.empty() || chosen == m_textTemp.m_sTip) return;
  if (!ui->tipRButton->isChecked()) {
    ui->tipRButton->setChecked(true);
    m_textTemp.m_bTipSposob = false;
    OnUpdateListTipSposob();
  }
  const int row = GetIndexStrList(ui->tipList, chosen);
  {
    const QSignalBlocker blockTypes(ui->tipList);
    // The signal is blocked and the handler called directly below, so the change is handled once.
    // A chosen type that is not listed, for example because the filter leaves it out, falls back
    // to row 0.
    ui->tipList->setCurrentRow(row > 0 ? row : 0);
  }
  QListWidgetItem* current = ui->tipList->currentItem();
  if (!current) return;
  const std::wstring shown = current->text().toStdWString();
  // Switching to listing by type may already have selected and refreshed this very row; then
  // nothing is left to do.
  if (shown == m_textTemp.m_sTip) return;
  m_textTemp.m_sTip = shown;
  OnUpdateListTip(current, nullptr);
}
