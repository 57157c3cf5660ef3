// The standard seam dialog's variable menu, its ways of choosing a joint type, the link with
// the sizes of a construction element, the information panes and saving as a template.
#include <QMenu>
#include <QPushButton>

#include "CSeamline.h"
#include "CWeldSymbols.h"
#include "QComboBoxSL.h"
#include "QDialogMenuTip.h"
#include "QDialogPodbor.h"
#include "QDialogStdHov.h"
#include "QDialogSvz.h"
#include "QDialogTypeSvHov.h"
#include "SLCommandObjects.h"
#include "SLHelpers.h"
#include "ui_QDialogStdHov.h"

namespace {

// The text is a resource identifier resolved through QLoadStr, and the command travels in the
// action's data to RunMenuPerem, which reads it back as an int.
struct MenuItem {
  QDialogStdHov::slMenuParam command;
  int text;
};
struct Submenu {
  int title;
  std::vector<MenuItem> items;
};

}  // namespace

// ---------------------------------------------------------------- the variable menu

void QDialogStdHov::OnMenuPerem() {
  const ParamTip* row = Row();
  // The position in this array matters: the loop below picks the back submenu by index 1 and the
  // additional one by index 2, so a new submenu in front of them would disable the wrong entries.
  const Submenu submenus[] = {
      {32336, {{slMenuFrontSetAll, 32334}, {slMenuFrontSetRazm, 32335}}},
      {32338, {{slMenuReversSetAll, 32334}, {slMenuReversSetRazm, 32335}, {slMenuReversDelete, 32337}}},
      {32340, {{slMenuDopSetAll, 32334}, {slMenuDopSetRazm, 32339}, {slMenuDopDelete, 32337}}},
      {32341, {{slMenuAllSetAll, 32334}, {slMenuAllSetRazm, 32335}, {slMenuAllDelete, 32337}}}};
  QMenu menu(this);
  for (size_t i = 0; i < std::size(submenus); ++i) {
    QMenu* sub = menu.addMenu(QLoadStr(submenus[i].title));
    for (const MenuItem& item : submenus[i].items) sub->addAction(QLoadStr(item.text))->setData(item.command);
    // A submenu whose size the chosen row does not have stays in the menu but cannot be opened.
    // The face and the all submenus remain enabled even without a row; RunMenuPerem then returns
    // without a change.
    if (i == 1 && (!row || row->lTypeO == 0)) sub->setEnabled(false);
    if (i == 2 && (!row || row->lTypeFD == 0)) sub->setEnabled(false);
  }
  // exec blocks until the menu closes and returns null when the user dismisses it, in which case
  // nothing runs.
  QAction* chosen = menu.exec(ui->menuPeremPButton->mapToGlobal(ui->menuPeremPButton->rect().bottomLeft()));
  if (chosen) RunMenuPerem(chosen);
}

// Needs a selected row, as Row() is dereferenced unchecked here and in the two methods below;
// RunMenuPerem tests it first. The second variable is joined only when the full form is asked for
// and the row's own flag for this side is set.
void QDialogStdHov::SetFaceFromVariables(bool bFull) {
  const ParamTip* row = Row();
  const ParamTipVariable& v = row->stPTV;
  m_textTemp.m_sParam = SetRazmer(v.parF1[0], v.parF1[1], v.parF2[0], v.parF2[1], bFull && row->bDifferKF);
}

void QDialogStdHov::SetBackFromVariables(bool bFull) {
  const ParamTip* row = Row();
  const ParamTipVariable& v = row->stPTV;
  m_textTemp.m_sParamObor = SetRazmer(v.parO1[0], v.parO1[1], v.parO2[0], v.parO2[1], bFull && row->bDifferKO);
}

void QDialogStdHov::SetDopFromVariables(bool bFull) {
  const ParamTip* row = Row();
  const ParamTipVariable& v = row->stPTV;
  m_textTemp.m_sParamDop = SetRazmer(v.parFD1[0], v.parFD1[1], v.parFD2[0], v.parFD2[1], bFull && row->bDifferKFD);
}

// Brings the three size fields in line with the working copy after a command that changed all of
// them at once.
void QDialogStdHov::ShowSizes() {
  FindSelectStrComboBox(ui->razUpSCBox, m_textTemp.m_sParam, true);
  FindSelectStrComboBox(ui->razDownSCBox, m_textTemp.m_sParamObor, true);
  FindSelectStrComboBox(ui->razDopCBox, m_textTemp.m_sParamDop, true);
}

void QDialogStdHov::RunMenuPerem(QAction* action) {
  // The delete commands stop here as well when no row is selected, so the size texts stay as they
  // were.
  if (!action || !Row()) return;
  const int command = action->data().toInt();
  // The four SetAll commands ask for both variables of a side, the SetRazm ones for the first
  // only. The delete commands do not use this value.
  const bool full = command == slMenuFrontSetAll || command == slMenuReversSetAll || command == slMenuDopSetAll ||
                    command == slMenuAllSetAll;
  switch (command) {
    case slMenuFrontSetAll:
    case slMenuFrontSetRazm:
      SetFaceFromVariables(full);
      FindSelectStrComboBox(ui->razUpSCBox, m_textTemp.m_sParam, true);
      return;
    case slMenuReversSetAll:
    case slMenuReversSetRazm:
      SetBackFromVariables(full);
      FindSelectStrComboBox(ui->razDownSCBox, m_textTemp.m_sParamObor, true);
      return;
    case slMenuReversDelete:
      m_textTemp.m_sParamObor.clear();
      FindSelectStrComboBox(ui->razDownSCBox, m_textTemp.m_sParamObor, true);
      return;
    case slMenuDopSetAll:
    case slMenuDopSetRazm:
      SetDopFromVariables(full);
      FindSelectStrComboBox(ui->razDopCBox, m_textTemp.m_sParamDop, true);
      return;
    case slMenuDopDelete:
      m_textTemp.m_sParamDop.clear();
      FindSelectStrComboBox(ui->razDopCBox, m_textTemp.m_sParamDop, true);
      return;
    case slMenuAllSetAll:
    case slMenuAllSetRazm:
      SetFaceFromVariables(full);
      // The parameter type decides here whether the back and the additional side have a size. A
      // side without one is cleared rather than skipped, so that no text from an earlier choice
      // stays in the designation.
      if (CSeamline::GetParamRazmHov(m_textTemp.m_lTypeParam, typeRazmerH, typeParamHO) != 0)
        SetBackFromVariables(full);
      else
        m_textTemp.m_sParamObor.clear();
      if (CSeamline::GetParamRazmHov(m_textTemp.m_lTypeParam, typeRazmerH, typeParamHFD) != 0)
        SetDopFromVariables(full);
      else
        m_textTemp.m_sParamDop.clear();
      ShowSizes();
      return;
    case slMenuAllDelete:
      m_textTemp.m_sParam.clear();
      m_textTemp.m_sParamObor.clear();
      m_textTemp.m_sParamDop.clear();
      ShowSizes();
      return;
    default: return;
  }
}

// With the names "K" and "K1" and the values "6.5" and "8", the full form is "6,5/8" and the short
// form "6,5". With "8" as the second name the full form is again "6,5/8", even if the second value
// is empty.
std::wstring QDialogStdHov::SetRazmer(const wchar_t* pwsImeVariable1, const wchar_t* pwsDataVariable1,
                                      const wchar_t* pwsImeVariable2, const wchar_t* pwsDataVariable2,
                                      bool bRazmFull) {
  // The name decides whether a variable exists, so an unnamed first variable gives an empty size
  // whatever its value holds.
  if (!pwsImeVariable1 || pwsImeVariable1[0] == L'\0') return {};
  std::wstring result = pwsDataVariable1 ? pwsDataVariable1 : L"";
  const bool secondNamed = pwsImeVariable2 && pwsImeVariable2[0] != L'\0';
  const bool secondValue = pwsDataVariable2 && pwsDataVariable2[0] != L'\0';
  // A second name that begins with a digit is itself the number to print, not the name of a
  // variable.
  const bool literal = secondNamed && pwsImeVariable2[0] >= L'0' && pwsImeVariable2[0] <= L'9';
  if (bRazmFull && secondNamed && (literal || secondValue)) {
    result += L'/';
    // The colon follows the digit 9 in character order, so a name that starts with a digit is
    // appended itself, and for a name that starts with a letter its value is.
    result += pwsImeVariable2[0] < L':' ? pwsImeVariable2 : pwsDataVariable2;
  }
  // Replacing the points after the join gives both parts the decimal comma: "6.5/10.5" becomes
  // "6,5/10,5".
  for (wchar_t& c : result)
    if (c == L'.') c = L',';
  return result;
}

// ---------------------------------------------------------------- choosing the joint type

void QDialogStdHov::OnClickKonstrPB() { GetTipKonstr(GetFiltrStr(iFiltrTip_)); }

void QDialogStdHov::OnRightClickKonstrPB(const QPoint& pos) {
  int filter = iFiltrTip_;
  // The call works on a local copy of the filter, so a refused choice leaves iFiltrTip_ and the
  // lists unchanged.
  if (!RightClickKonstrPB(pos, ui->konstrPButton, filter)) return;
  iFiltrTip_ = filter;
  // The group returns null for an identifier without a button. The lists are rebuilt for the new
  // filter before the pictures open, because GetTipKonstr searches the type combo afterwards.
  if (QAbstractButton* button = ui->groupTipFiltr->button(iFiltrTip_)) button->setChecked(true);
  OnUpdateListTipSposob();
  GetTipKonstr(GetFiltrStr(iFiltrTip_));
}

// The type chosen by its picture becomes the combo's type, with the lists of that type.
void QDialogStdHov::GetTipKonstr(const std::wstring& wsTip) {
  QDialogTypeSvHov pictures(this, m_textTemp.m_sStandart, m_textTemp.m_sTip, wsTip, L".vfg");
  if (pictures.exec() != QDialog::Accepted) return;
  const QString chosen = pictures.GetTip();
  // Picking the current type again changes nothing, so the lists and the entered sizes are left
  // alone.
  if (chosen.toStdWString() == m_textTemp.m_sTip) return;
  // While the choice goes by method, the dialog is switched to the choice by type and the lists
  // are rebuilt. This has to come before the search below, which looks through the entries the
  // combo holds at that moment.
  if (m_textTemp.m_bTipSposob) {
    ui->tipRButton->setChecked(true);
    m_textTemp.m_bTipSposob = false;
    OnUpdateListTipSposob();
  }
  int index = 0;
  for (int i = 0; i < ui->tipCBox->count(); ++i) {
    // The match is by prefix, so an entry with more text after the type is found too. The first
    // match wins, and index 0 is used when there is none.
    if (!ui->tipCBox->itemText(i).startsWith(chosen)) continue;
    index = i;
    break;
  }
  ui->tipCBox->setCurrentIndex(index);
  // The type is read back from the combo instead of taken from the picture dialog, so the working
  // copy agrees with the list even after the fallback to the first entry.
  m_textTemp.m_sTip = ui->tipCBox->currentText().toStdWString();
  OnUpdateListTip(ui->tipCBox->currentText());
}

void QDialogStdHov::OnRightClickTipCB(const QPoint& /*pos*/) {
  int filter = iFiltrTip_;
  QString chosen;
  QDialogMenuTip menu(ui->tipCBox, filter, chosen, &m_arrTipSpos, this);
  if (menu.exec() != QDialog::Accepted) return;
  // A changed filter rebuilds the lists first; the chosen type is then set on the new list and not
  // lost in the rebuild.
  if (filter != iFiltrTip_) {
    iFiltrTip_ = filter;
    if (QAbstractButton* button = ui->groupTipFiltr->button(iFiltrTip_)) button->setChecked(true);
    OnUpdateListTipSposob();
  }
  ui->tipCBox->setCurrentText(chosen);
  OnUpdateListTip(chosen);
}

QString QDialogStdHov::GetStrTextParam(int iTypeParam, const wchar_t* pStr) {
  const bool byMethod = m_textTemp.m_bTipSposob;
  switch (iTypeParam) {
    // The method line and the bare method are given only while the choice goes by method;
    // otherwise both are empty.
    case 0: return byMethod ? QLoadStr(30185) + QString::fromStdWString(m_textTemp.m_sSposob) : QString();
    case 1: return pStr ? QString::fromStdWString(GetStrCommTip(pStr)) : QString();
    case 2: return byMethod ? QString::fromStdWString(m_textTemp.m_sSposob) : QString();
    default: return {};
  }
}

// ---------------------------------------------------------------- the link with a construction element

void QDialogStdHov::OnSetSvz() {
  // Without a link this only asks for the joint selection through the signal and leaves the link
  // type at 0. With a link the type is zeroed before UpdateSvzInfo, which therefore does not call
  // InitDop.
  if (m_textTemp.m_iTypeSvz == 0) {
    m_iSvzR_O = 1;
    emit signalOnParamKonstr();
    return;
  }
  m_textTemp.m_iTypeSvz = 0;
  UpdateSvzInfo(false, true);
}

// The joint selection dialog on the working copy; it takes over the preview window, which this
// dialog opens again when it closes.
void QDialogStdHov::OnParamKonstr() {
  const bool previewOn = ui->prosmCButton->isChecked();
  // If the constructor throws a standard exception the pointer stays null, the selection is
  // skipped, and the preview is still restored at the end.
  try {
    pDlgPodbor_ = new QDialogPodbor(this, m_pProcess, &m_textTemp, this, true);
  } catch (const std::exception&) {
    pDlgPodbor_ = nullptr;
  }
  if (pDlgPodbor_) {
    if (pCWeld_) pDlgPodbor_->SetParamDialog(pCWeld_->GetLockS1_S(), pCWeld_->GetLockL2_L1());
    if (pDlgPodbor_->exec() == QDialog::Accepted)
      TakeJointSelection();
    else
      ui->vklSvzCButton->setChecked(false);
    delete pDlgPodbor_;
    pDlgPodbor_ = nullptr;
  }
  if (previewOn) {
    ui->prosmCButton->setChecked(true);
    OnShowWndProsmotr();
  }
}

// The standard, type, method, link and variables the joint selection wrote into the working copy.
void QDialogStdHov::TakeJointSelection() {
  ui->hideStCButton->setChecked(m_textTemp.m_bNoShowStandart);
  OnHideStandart();
  ui->hideSpCButton->setChecked(m_textTemp.m_bNoShowSposob);
  OnHideSposob();
  // The flag is raised just for this call, while the cascade is driven by the program and not by
  // the user.
  m_bInitDialog = true;
  OnUpdateParamStandart(QString::fromStdWString(m_textTemp.m_sStandart));
  m_bInitDialog = false;
  // The variables are exchanged only when the cascade ended on the row that the selection
  // described. Otherwise variables of one joint would be mixed with the row of another, so the
  // user gets a warning instead.
  if (IsParamTipHov())
    m_textTemp.CopyParamTipVariable(&Row()->stPTV, false);
  else
    LibMessage(31876, vtapi::vtMessageWarning, false);
  UpdateSvzInfo(true, true);
  // This comes last because it fills empty sizes from the row's variables and lays out the size
  // row again.
  OnSetOboznGost();
}

// The row must agree in type, method and parameter type, where a row method beginning with "*"
// accepts any method. The working copy must also have a named first face variable, otherwise there
// is nothing to use.
bool QDialogStdHov::IsParamTipHov() {
  const ParamTip* row = Row();
  if (!row) return false;
  return m_textTemp.m_sTip == row->tip && (m_textTemp.m_sSposob == row->sposob || row->sposob[0] == L'*') &&
         row->lParam == m_textTemp.m_lTypeParam && m_textTemp.stPTV_.parF1[0][0] != L'\0';
}

// An existing link is reset through InitDop unless the caller sets it and m_iSvzR_O is not zero.
// The layout runs after the variables are shown, because it disables the variable fields of a
// linked seam that the previous step may have enabled. Passing false keeps the lists and values as
// they are.
void QDialogStdHov::UpdateSvzInfo(bool bSet, bool bUpdateRazm) {
  if (m_textTemp.m_iTypeSvz > 0 && !(bSet && m_iSvzR_O != 0)) m_textTemp.InitDop(false);
  ui->svzLabel->setText(QLoadStr(GetIdStrSvz(m_textTemp.m_iTypeSvz, m_iSvzR_O)));
  ui->vklSvzCButton->setChecked(m_textTemp.m_iTypeSvz != 0);
  ShowParamVariableSvz(bUpdateRazm);
  VisibleEnableDlgParams(false);
}

void QDialogStdHov::OnInfoParamPB() {
  const bool edits = EditsDesignation();
  std::wstring text;
  // When an existing designation is edited, its stored link is described first and the working
  // copy's after it, so the user can compare both.
  if (edits && pCWeld_) {
    CTextOboznSvHov& stored = pCWeld_->GetTextSt();
    text = LoadStr(30318) + GetStrInfoSvz(&stored, stored.m_iTypeSvz, true) + L"\n\n";
  }
  text += LoadStr(30319) + GetStrInfoSvz(&m_textTemp, m_iSvzR_O, true);
  TabParWeldAndOther* tab = pCWeld_ ? pCWeld_->GetTabPar() : nullptr;
  // Without a parameter table the setting for new designations starts at 0 and is not written
  // anywhere. With one it is stored only after OK.
  int32_t forNew = tab ? tab->iSvzRazmerObozn : 0;
  const int32_t before = m_iSvzR_O;
  QDialogSvz link(this, QString::fromStdWString(text), m_iSvzR_O, forNew, !edits);
  if (link.exec() != QDialog::Accepted) return;
  if (tab) tab->iSvzRazmerObozn = forNew;
  // The variables and the size row are refreshed only if the link mode really changed.
  if (m_iSvzR_O != before) UpdateSvzInfo(true, true);
}

// ---------------------------------------------------------------- information panes

void QDialogStdHov::SetTextCommStTipSposob() {
  std::wstring info = m_textTemp.m_sStandart + L" - " + m_stStandart.comm + L"\r\n" + GetStrCommTip(m_textTemp.m_sTip) +
                      L"\r\n";
  const std::wstring method = GetStrCommSposob(m_textTemp.m_sStandart, m_textTemp.m_sSposob);
  // A method without a comment adds no line, so the pane shows no gap.
  if (!method.empty()) info += method + L"\r\n";
  info += GetStrCommMaterialParts(m_textTemp.m_sTip, m_textTemp.m_sSposob);
  ui->infoOboznTEdit->setPlainText(QString::fromStdWString(info));
  const std::wstring thickness = GetStrThicknessParts(m_textTemp.m_sTip);
  ui->infoDetalTEdit->setPlainText(thickness.empty() ? QLoadStr(30299) : QString::fromStdWString(thickness));
}

std::wstring QDialogStdHov::GetStrCommTip(const std::wstring& tip) {
  // With flag 0x400 the standard describes its types by their first letter: "T3" takes the comment
  // of the first row whose type begins with "T". Without it the whole type must match. An empty
  // type finds nothing in the letter mode.
  const bool byFirstLetter = (m_stStandart.filtr & 0x400) != 0;
  for (const ParamTip& row : m_arrParTip) {
    const bool matches = byFirstLetter ? !tip.empty() && row.tip[0] == tip[0] : tip == row.tip;
    if (matches) return row.comm;
  }
  return {};
}

std::wstring QDialogStdHov::GetStrCommSposob(const std::wstring& standard, const std::wstring& method) {
  for (const stDBCommSposob& row : arrCommSposob_)
    if (standard == row.standart && method == row.sposob) return row.comm;
  return {};
}

std::wstring QDialogStdHov::GetStrCommMaterialParts(const std::wstring& tip, const std::wstring& method) {
  std::wstring text;
  // Every matching row contributes a line, unlike the other lookups here, which stop at the first
  // match. A type of "*" fits all types; a method that is empty or "*" fits all methods.
  for (const stDBCommMaterialParts& row : arrCommMaterial_) {
    const bool anyType = row.tip[0] == L'*' || tip == row.tip;
    const bool anyMethod = row.sposob[0] == L'\0' || row.sposob[0] == L'*' || method == row.sposob;
    if (!anyType || !anyMethod) continue;
    if (!text.empty()) text += L"\r\n";
    text += row.comm;
  }
  return text;
}

// An empty result makes the caller show a fixed text in the thickness pane instead.
std::wstring QDialogStdHov::GetStrThicknessParts(const std::wstring& tip) {
  for (const stDBThicknessParts& row : arrThicknessParts_)
    if (tip == row.tip) return row.wsThickness;
  return {};
}

// ---------------------------------------------------------------- saving as a template

bool QDialogStdHov::OnSaveObozn() {
  // The same check as for OK runs first, so a designation that breaks a rule is not saved. True
  // means that the text passed the check and was handed over for saving.
  if (!IsValidDataObozn()) return false;
  if (!pCWeld_) return false;
  const std::wstring name = m_textTemp.GetOboznTextImeHablon(0, true);
  pCWeld_->SaveFrwToLibHablon(this, name.c_str(), &m_textTemp);
  return true;
}
