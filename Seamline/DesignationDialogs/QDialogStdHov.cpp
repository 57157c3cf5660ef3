// The standard seam dialog: its life and the cascade standard -> joint-type filter -> joint
// type and welding method -> execution -> parameter row.
#include "QDialogStdHov.h"

#include <QButtonGroup>
#include <QSignalBlocker>

#include "CSeamline.h"
#include "CWeldSymbols.h"
#include "ODBC/DataBaseFiles.h"
#include "ODBC/LoadDataBase.h"
#include "SLHelpers.h"
#include "ui_QDialogStdHov.h"
#include "DialogStyles.h"
#include "DesignationDialogShared.h"

namespace {

using seam_dialog::kInsetLabelStyle;

}  // namespace

// pCWeldSymbol may be null: the methods below test pCWeld_ before they use it. The form has to be
// built by setupUi before InitDialogStdHov, which reads and fills its widgets.
QDialogStdHov::QDialogStdHov(QWidget* parent, CWeldSymbols* pCWeldSymbol)
    : QDialogBaseWeld(parent, pCWeldSymbol, kDialogStd), pCWeld_(pCWeldSymbol), ui(new Ui::QDialogStdHov) {
  ui->setupUi(this);
  ui->retranslateUi(this);
  SetupDialog(true, false, QPoint(0, 0), QSize());
  InitDialogStdHov();
}

QDialogStdHov::~QDialogStdHov() {
  // Runs while ui is still valid, because the widget getters below dereference ui.
  CreateDeleteWndProsmotr(false, true);
  pDlgPodbor_ = nullptr;
  // Frees only the structure of widget pointers; the widgets are children of the dialog and Qt
  // deletes them with it.
  delete ui;
  ui = nullptr;
  arrCommSposob_.clear();
  arrCommMaterial_.clear();
  arrThicknessParts_.clear();
}

// ---------------------------------------------------------------- initialisation

void QDialogStdHov::InitDialogStdHov() {
  // While this flag is set, the list slots return at once, ResetParams does nothing and
  // SelectStored looks for the stored texts. It must stay set until the whole cascade has run, or
  // the designation being opened would be replaced by first items and emptied fields.
  m_bInitDialog = true;
  // The designation is copied before any widget is set up, since the setup below takes its
  // starting states from m_textTemp.
  if (pCWeld_) m_textTemp.CopyOboznTextData(pCWeld_->GetTextSt());
  SetWidthDialog(ui->groupBox_1, ui->sizeButton);
  InitDlgParamVisibleEnable();
  InitToolTips();
  ui->infoOboznTEdit->setStyleSheet("QTextEdit{background-color: #F5F5F5}");
  ui->infoDetalTEdit->setStyleSheet("QTextEdit{background-color: #F5F5F5}");
  ui->gostButton->setStyleSheet("QCheckBox:focus{outline: 1px dotted #000000;}");
  ui->gostButton->setChecked(TabPar() && TabPar()->iGostStHov != 0);
  ui->svzLabel->setStyleSheet(kInsetLabelStyle);
  // The list of standards is filled here because the cascade at the end starts from its current
  // text.
  InitListStandart(ui->standartCBox, g_CSeamline ? g_CSeamline->GetFiltrStandart() : 0);
  InitListTipSposob();
  InitFiltrTypeTip(ui->groupTipFiltr, ui->allFRButton, ui->cFRButton, ui->uFRButton, ui->tFRButton, ui->nFRButton,
                   ui->pFRButton);
  connect(ui->konstrPButton, &QWidget::customContextMenuRequested, this, &QDialogStdHov::OnRightClickKonstrPB);
  arrCommSposob_.clear();
  LoadDataBase(slBDSposobComm, &arrCommSposob_, "", "", true, "");

  SetKategText(ui->kategTextEdit);
  SetSuffiksText(ui->suffiksTEdit);
  InitUpDownDopParam(ui->diametrPButton, nullptr, nullptr);
  InitComboBoxMenuStdHov();
  InitMeniskSeam(ui->meniskUpCBox, ui->meniskDownCBox, ui->meniskUpCButton, ui->meniskDownCButton);
  InitJointSizeFields(seam_dialog::JointSizeFieldsOf(ui));
  SetLenSeam(ui->lenCBox, ui->lenLabel);
  SetHagSeam(ui->hagCBox, ui->hagLabel);
  InitListOverlapDepth(ui->overlapCBox, ui->depthCBox);
  InitCoordinatesLeaderLine(ui->line, ui->kategTextEdit);
  SetNumSeams(ui->numCBox);
  SetCountSeams(ui->countLabel);
  InitParamUpDownAngVspSing(ui->groupUpDownObozn, ui->obUpRButton, ui->obDownRButton, ui->obMontCButton,
                            ui->obKonturCButton);
  InitParamSing(ui->noZHUpCButton, ui->usilUpCButton, ui->naplUpCButton, ui->herUpCButton, ui->herUpCBox, true);
  InitParamSing(ui->noZHDownCButton, ui->usilDownCButton, ui->naplDownCButton, ui->herDownCButton, ui->herDownCBox,
                false);
  ui->hideZnakCButton->setChecked(m_textTemp.m_CDopZnHer.m_bNoShowZnak);
  ui->hideHerCButton->setChecked(m_textTemp.m_CDopZnHer.m_bNoShowHeroh);
  UpdateShowZNHer();
  if (m_textTemp.m_iTypeSvz > 0) m_iSvzR_O = 1;
  // Starts the cascade by hand, after the fields, lists and buttons it touches have been set up.
  // It goes through types, methods and executions down to the parameter row.
  OnUpdateParamStandart(ui->standartCBox->currentText());
  m_bInitDialog = false;
}

void QDialogStdHov::InitToolTips() {
  const ParamView* view = pCWeld_ ? pCWeld_->GetParamView() : nullptr;
  // Bit 0x1 of the view setting drives prosmCButton and bit 0x2 drives prosmDocCButton: a value of
  // 3 checks both, 2 only the second. Without a view both start unchecked.
  const int32_t geometry = view ? view->iGeomHov : 0;
  SetTextToolTips(ui->hagPButton, 30301, 30300, kCheckedStyle, false);
  ui->hagPButton->setChecked(m_textTemp.m_bZnakHag);
  SetTextToolTips(ui->hagHPButton, 30303, 30302, kCheckedStyle, false);
  ui->hagHPButton->setChecked(m_textTemp.m_bZnakHagH);
  SetTextToolTips(ui->showStPButton, 31638, 30278, QString(), false);
  SetTextToolTips(ui->prosmCButton, 30179, 30176, kCheckedStyle, false);
  ui->prosmCButton->setChecked((geometry & 0x1) != 0);
  BlokDrawTextObozn(ui->prosmCButton);
  SetTextToolTips(ui->prosmDocCButton, 30182, 30176, kCheckedStyle, false);
  ui->prosmDocCButton->setChecked((geometry & 0x2) != 0);
  BlokDrawTextObozn(ui->prosmDocCButton);
  // The text number is 31905 while the designation is shown and 31906 while it is hidden, the same
  // pair OnHideAll uses when the button is switched later.
  SetTextToolTips(ui->hideAllCButton, 31905 + (m_textTemp.m_bNoShowObozn ? 1 : 0), 31904, QString(), false);
  ui->hideAllCButton->setChecked(m_textTemp.m_bNoShowObozn);
  // Hiding is offered only for a seam with a positive number; UpdateHideAll applies the same rule
  // when the number is edited.
  ui->hideAllCButton->setEnabled(pCWeld_ && pCWeld_->GetNumHov() > 0);
  SetTextToolTips(ui->hideStCButton, m_textTemp.m_bNoShowStandart ? 30211 : 30311, 30278, QString(), false);
  ui->hideStCButton->setChecked(m_textTemp.m_bNoShowStandart);
  SetTextToolTips(ui->hideSpCButton, m_textTemp.m_bNoShowSposob ? 30214 : 30312, 30276, QString(), false);
  ui->hideSpCButton->setChecked(m_textTemp.m_bNoShowSposob);
  SetTextToolTips(ui->konstrPButton, 30852, 30130, QString(), false);
  SetTextToolTips(ui->vklSvzCButton, 31519, 31518, QString(), false);
  SetTextToolTips(ui->menuPeremPButton, 30844, 30843, QString(), false);
  SetTextToolTips(ui->peremLabel, 31880, 31879, kInsetLabelStyle, false);
}

void QDialogStdHov::InitListTipSposob() {
  SetTextToolTips(ui->tipRButton, 30275, 30274, QString(), false);
  SetTextToolTips(ui->tipCBox, 30279, 30274, kComboFocusStyle, false);
  SetTextToolTips(ui->sposobRButton, 30277, 30276, QString(), false);
  SetTextToolTips(ui->sposobCBox, 30280, 30276, kComboFocusStyle, false);
  // m_bTipSposob false means the type is chosen first and the methods follow from it; true means
  // the method leads and the types follow.
  ui->tipRButton->setChecked(!m_textTemp.m_bTipSposob);
  ui->sposobRButton->setChecked(m_textTemp.m_bTipSposob);
  connect(ui->tipCBox, &QWidget::customContextMenuRequested, this, &QDialogStdHov::OnRightClickTipCB);
  ui->tipsposLabel->setStyleSheet(kInsetLabelStyle);
}

// ---------------------------------------------------------------- the standard

bool QDialogStdHov::HasOwnDataBase() const {
  // The name must pass IsPlainComponent before it is used to look for a folder; the order of the
  // conditions ensures this.
  return g_CSeamline && IsPlainComponent(m_textTemp.m_sStandart) &&
         g_CSeamline->IsFolderConstrWeldSeam(m_textTemp.m_sStandart.c_str());
}

// First stage of the cascade, run once at initialisation and again for a newly chosen standard.
// GetParamStandart goes ahead of the reads of m_stStandart, whose flags decide which filters,
// methods and fields the dialog offers.
void QDialogStdHov::OnUpdateParamStandart(QString standard) {
  GetParamStandart(standard);
  const bool ownDataBase = HasOwnDataBase();
  ui->groupBox_3->setVisible(ownDataBase);

  const int stored = g_CSeamline ? g_CSeamline->GetWeldTypeFilter() : 0;
  // The saved filter counts only during initialisation and only from 0 to 4. A standard chosen
  // later starts again from 0, so a filter left from the previous standard does not narrow its
  // list.
  iFiltrTip_ = m_bInitDialog && stored >= 0 && stored < 5 ? stored : 0;
  if (QAbstractButton* button = ui->groupTipFiltr->button(iFiltrTip_)) button->setChecked(true);
  QPushButton* const letters[5] = {ui->cFRButton, ui->uFRButton, ui->tFRButton, ui->nFRButton, ui->pFRButton};
  // bFiltrTip goes by position, so the order of the letters array must match it. allFRButton is
  // not in the array and keeps its state.
  for (int i = 0; i < 5; ++i) letters[i]->setEnabled(m_stStandart.bFiltrTip[i]);

  // The old index belongs to the rows of the previous standard. With -1, Row() returns null until
  // UpdateIspAndCommText picks a row from the new ones.
  m_iSelParam = -1;
  LoadParamTip();
  const bool plainName = IsPlainComponent(m_textTemp.m_sStandart);
  // Cleared even when nothing is loaded afterwards, so comments of the previous standard do not
  // remain for a name that fails the check.
  arrCommMaterial_.clear();
  if (plainName) LoadDataBase(slBDMaterialComm, &arrCommMaterial_, ToUtf8(m_textTemp.m_sStandart), "", true, "");
  arrThicknessParts_.clear();
  if (ownDataBase)
    LoadDataBase(slBDStandartAllTipInfo, &arrThicknessParts_, ToUtf8(m_textTemp.m_sStandart), "", true, "");

  ui->konstrPButton->setVisible(ownDataBase);
  ui->showStPButton->setVisible(plainName && g_CSeamline && g_CSeamline->IsFileStandartPdf(m_textTemp.m_sStandart));
  const bool methods = m_stStandart.sposob != 0;
  ui->tireTipLabel->setEnabled(methods);
  ui->sposobRButton->setEnabled(methods);
  ui->sposobCBox->setEnabled(methods);
  ui->hideSpCButton->setVisible(methods);
  // In these three bits a set bit hides the dash, while 0x200 below shows the overlap and depth
  // fields when set. For filtr 0x3200 the first two dashes are hidden, tireSposobLabel is shown,
  // and overlap and depth are visible.
  ui->tireGostLabel->setVisible((m_stStandart.filtr & 0x1000) == 0);
  ui->tireTipLabel->setVisible((m_stStandart.filtr & 0x2000) == 0);
  ui->tireSposobLabel->setVisible((m_stStandart.filtr & 0x4000) == 0);
  if (!m_bInitDialog) OnClearAll();

  const bool overlapDepth = (m_stStandart.filtr & 0x200) != 0;
  for (QWidget* widget : std::initializer_list<QWidget*>{ui->depthCBox, ui->dephtLabel, ui->tireDepthLabel,
                                                        ui->overlapCBox, ui->overlapLabel, ui->tireOverlapLabel})
    widget->setVisible(overlapDepth);
  // Once the fields are hidden the user could not see or remove these values, so they are taken
  // out of the designation as well.
  if (!overlapDepth) {
    m_textTemp.m_sDepth.clear();
    m_textTemp.m_sOverlap.clear();
  }
  {
    // The blockers keep the boxes from reporting these assignments as user edits. They last only
    // to the end of this block, so later changes are signalled again.
    const QSignalBlocker quietOverlap(ui->overlapCBox);
    const QSignalBlocker quietDepth(ui->depthCBox);
    ui->overlapCBox->SetCurrentStrDouble(m_textTemp.m_sOverlap, 2);
    ui->depthCBox->SetCurrentStrDouble(m_textTemp.m_sDepth, 2);
  }
  OnUpdateListTipSposob();
}

// ---------------------------------------------------------------- type and method lists

void QDialogStdHov::LoadSposob(const stDBTipSposob& row) {
  // The first empty entry ends the row's list; entries after it are not read.
  for (const wchar_t* method : MethodsOf(row)) {
    if (method[0] == L'\0') return;
    ui->sposobCBox->addItem(QString::fromWCharArray(method));
  }
}

// Selects the stored value during initialisation (equal text), else the first item.
void QDialogStdHov::SelectStored(QComboBox* combo, const std::wstring& stored) {
  // An empty list gives index -1, no selection. A stored text that is not in the list falls back
  // to the first item.
  int index = combo->count() > 0 ? 0 : -1;
  if (m_bInitDialog && !stored.empty()) {
    const int found = combo->findText(QString::fromStdWString(stored), Qt::MatchExactly);
    if (found >= 0) index = found;
  }
  combo->setCurrentIndex(index);
}

// Fills the list but leaves the choice of item to the caller. A type that stands on several rows
// gets the methods of each of them, and repeated methods are not removed.
void QDialogStdHov::LoadMethodsOfType(const QString& type) {
  ui->sposobCBox->clear();
  const std::wstring wanted = type.toStdWString();
  for (const stDBTipSposob& row : m_arrTipSpos)
    if (wanted == row.tip) LoadSposob(row);
}

// Collects the types that IsAddTip accepts for the method and that pass the letter filter; an
// empty filter lets every letter through. Rows whose type starts with '*' are skipped, as they
// carry the method list used by FillListsByMethod.
void QDialogStdHov::LoadTypesOfMethod(const std::wstring& method, const std::wstring& filter) {
  ui->tipCBox->clear();
  std::wstring lastAdded;
  for (size_t i = 0; i < m_arrTipSpos.size(); ++i) {
    const stDBTipSposob& row = m_arrTipSpos[i];
    if (row.tip[0] == L'*') continue;
    if (!filter.empty() && filter != row.typeTip) continue;
    // IsAddTip gets a fresh copy for each row, so a change it might make to the string cannot
    // affect the next row.
    std::wstring wanted = method;
    // Only neighbouring repeats are dropped, which relies on rows of one type standing together:
    // C1, C1, C2 gives C1, C2, but C1, C2, C1 would list C1 twice.
    if (!IsAddTip(i, wanted) || lastAdded == row.tip) continue;
    lastAdded = row.tip;
    ui->tipCBox->addItem(QString::fromWCharArray(row.tip));
  }
}

// Expects both lists to be empty, since it only appends types. The type has to be selected before
// the methods are loaded, because LoadMethodsOfType works from the type shown in the box.
void QDialogStdHov::FillListsByType(const std::wstring& filter) {
  m_textTemp.m_bTipSposob = false;
  std::wstring lastAdded;
  for (const stDBTipSposob& row : m_arrTipSpos) {
    if (row.tip[0] == L'*' || lastAdded == row.tip) continue;
    if (!filter.empty() && filter != row.typeTip) continue;
    lastAdded = row.tip;
    ui->tipCBox->addItem(QString::fromWCharArray(row.tip));
  }
  SelectStored(ui->tipCBox, m_textTemp.m_sTip);
  LoadMethodsOfType(ui->tipCBox->currentText());
  SelectStored(ui->sposobCBox, m_textTemp.m_sSposob);
  ui->tipsposLabel->setText(QLoadStr(30500));
}

// The mirror of FillListsByType: the methods come from the '*' rows, one is selected, and only
// then are the types that go with it listed. It appends methods, so the caller clears the list
// first.
void QDialogStdHov::FillListsByMethod(const std::wstring& filter) {
  m_textTemp.m_bTipSposob = true;
  for (const stDBTipSposob& row : m_arrTipSpos)
    if (row.tip[0] == L'*') LoadSposob(row);
  SelectStored(ui->sposobCBox, m_textTemp.m_sSposob);
  LoadTypesOfMethod(ui->sposobCBox->currentText().toStdWString(), filter);
  SelectStored(ui->tipCBox, m_textTemp.m_sTip);
  ui->tipsposLabel->setText(QLoadStr(30502));
}

// Brings m_textTemp in line with the widgets. The slots call it before UpdateIspAndCommText, so
// that the row search and its warning work with the current choice and not the previous one.
void QDialogStdHov::TakeListTexts() {
  m_textTemp.m_bTipSposob = ui->sposobRButton->isChecked();
  m_textTemp.m_sTip = ui->tipCBox->currentText().toStdWString();
  m_textTemp.m_sSposob = ui->sposobCBox->currentText().toStdWString();
}

void QDialogStdHov::OnUpdateListTipSposob() {
  // checkedId() is -1 when no filter button is checked; this turns it into 0.
  iFiltrTip_ = std::max(0, ui->groupTipFiltr->checkedId());
  const std::wstring filter = GetFiltrStr(iFiltrTip_);
  // A standard without methods cannot be searched by method, so the choice goes back to the type
  // button before the branch below reads it.
  if (m_stStandart.sposob == 0 && ui->sposobRButton->isChecked()) {
    ui->tipRButton->setChecked(true);
    m_textTemp.m_bTipSposob = false;
  }
  ui->tipCBox->clear();
  ui->sposobCBox->clear();
  if (ui->tipRButton->isChecked())
    FillListsByType(filter);
  else
    FillListsByMethod(filter);
  TakeListTexts();
  UpdateIspAndCommText();
  UpdateSvzInfo(m_bInitDialog, true);
  // Has no effect during initialisation, so the stored sizes survive the first pass.
  ResetParams();
  UpdateViewProsmotrObozn();
}

// An empty text, as a list reports when it is cleared, is ignored. The methods are reloaded only
// if the type leads; if the method leads, the type was picked from that method's own list and the
// method must stay.
void QDialogStdHov::OnUpdateListTip(QString type) {
  if (m_bInitDialog || type.isEmpty()) return;
  if (ui->tipRButton->isChecked()) {
    LoadMethodsOfType(type);
    ui->sposobCBox->setCurrentIndex(ui->sposobCBox->count() > 0 ? 0 : -1);
  }
  TakeListTexts();
  UpdateIspAndCommText();
  UpdateSvzInfo(false, true);
  OnSetOboznGost();
  ResetParams();
}

void QDialogStdHov::OnUpdateListSposob(QString method) {
  if (m_bInitDialog || method.isEmpty()) return;
  if (ui->sposobRButton->isChecked()) {
    LoadTypesOfMethod(method.toStdWString(), GetFiltrStr(iFiltrTip_));
    if (ui->tipCBox->count() > 0) {
      ui->tipCBox->setCurrentIndex(0);
    } else {
      // The type list is empty at this point, so TakeListTexts below stores an empty type along
      // with the chosen method.
      MessageNoTipOfSposob(iFiltrTip_, method.toStdWString());
    }
  }
  TakeListTexts();
  UpdateIspAndCommText();
  UpdateSvzInfo(false, true);
  OnSetOboznGost();
}

// ---------------------------------------------------------------- executions and the parameter row

const ParamTip* QDialogStdHov::Row() const {
  // Returns null for -1 or an index past the end, so callers test the pointer and not the index.
  // The pointer is into m_arrParTip and must not be kept across a reload of that array.
  return m_iSelParam >= 0 && m_iSelParam < static_cast<int>(m_arrParTip.size()) ? &m_arrParTip[m_iSelParam] : nullptr;
}

ParamTip* QDialogStdHov::Row() {
  return m_iSelParam >= 0 && m_iSelParam < static_cast<int>(m_arrParTip.size()) ? &m_arrParTip[m_iSelParam] : nullptr;
}

// If the method leads, the message names the method and the filter, since that pair may simply
// have no type. If the type leads, a general warning is shown instead.
void QDialogStdHov::ShowMissingRowWarning() {
  if (m_textTemp.m_bTipSposob) {
    MessageNoTipOfSposob(iFiltrTip_, m_textTemp.m_sSposob);
    return;
  }
  LibMessageOncePerCommand(LoadStr(30011) + LoadStr(30015) + L"QDialogStdHov::OnUpdateListTipSposob\"",
                           vtapi::vtMessageWarning);
}

void QDialogStdHov::UpdateIspAndCommText() {
  ui->ispCBox->clear();
  const int row = GetIndexParamRazmerHov();
  if (row < 0) {
    ShowMissingRowWarning();
    return;
  }
  // Set before items are added: if the box then reports index 0, OnUpdateIsp finds that this row
  // already has execution 1 and returns.
  m_iSelParam = row;
  const ParamTip& selected = m_arrParTip[row];
  const bool hasNext = row + 1 < static_cast<int>(m_arrParTip.size());
  if (selected.lIsp >= 1) {
    ui->ispCBox->addItem(selected.bIspSymb ? "e" : "1");
    // The two executions of a type are expected on neighbouring rows, the first one at the found
    // index. This test only sees that the next row has an execution; OnUpdateIsp checks its number
    // when the user picks the second item.
    if (hasNext && m_arrParTip[row + 1].lIsp >= 1) ui->ispCBox->addItem(selected.bIspSymb ? "k" : "2");
  }
  if (selected.lIsp > 0) {
    // Must be read before UpdateParamRazmerHov, which may overwrite m_lTypeParam with the value of
    // the chosen row.
    const int32_t storedIsp = CSeamline::GetParamRazmHov(m_textTemp.m_lTypeParam, typeIspH, typeParamHF);
    // Restores the second execution of an opened designation. If row 7 was found, the stored
    // execution is 2 and row 8 has lIsp 2, then m_iSelParam becomes 8 and item 1 is shown. In
    // other cases the first execution stays.
    if (m_bInitDialog && storedIsp >= 1 && hasNext && m_arrParTip[row + 1].lIsp == storedIsp &&
        ui->ispCBox->count() > 1) {
      m_iSelParam = row + 1;
      ui->ispCBox->setCurrentIndex(1);
    } else {
      ui->ispCBox->setCurrentIndex(0);
    }
  }
  // Looked up again because m_iSelParam may have moved to the next row above, and the tooltip
  // depends on the row finally chosen.
  const ParamTip* chosen = Row();
  QString tip = QLoadStr(31926);
  if (chosen && !chosen->bIspShow) tip += QLoadStr(30504);
  SetTextToolTips(ui->ispCBox, tip, QLoadStr(30585), kComboFocusStyle, false);
  UpdateParamRazmerHov();
}

// Index -1 comes from clearing the list and is ignored. Item k stands for execution k + 1, and the
// method moves one row forward or back to reach it.
void QDialogStdHov::OnUpdateIsp(int index) {
  if (index == -1 || m_bInitDialog) return;
  const int k = ui->ispCBox->currentIndex();
  const ParamTip* current = Row();
  if (!current || current->lIsp == k + 1) return;
  const int previous = m_iSelParam;
  // With row 7 shown as execution 1, picking item 1 tries row 8, which must have lIsp 2; going
  // back from row 8 tries row 7, which must have lIsp 1.
  const int moved = m_iSelParam + (k == 1 ? 1 : -1);
  if (moved < 0 || moved >= static_cast<int>(m_arrParTip.size())) return;
  if (m_arrParTip[moved].lIsp != k + 1) {
    // The rows of this type do not follow in execution order: keep the row shown.
    m_iSelParam = previous;
    LibMessage(30011, vtapi::vtMessageWarning, false);
    return;
  }
  m_iSelParam = moved;
  UpdateParamRazmerHov();
  UpdateSvzInfo(false, true);
  OnSetOboznGost();
}

// Last stage of the cascade: passes the chosen row to m_textTemp and then to the visible fields.
// Without a row the fields are left as they are.
void QDialogStdHov::UpdateParamRazmerHov() {
  ParamTip* row = Row();
  if (!row) return;
  // During initialisation an equal lParam means the stored designation belongs to this row, and
  // the variable part is handled by CopyParamTipVariable. Otherwise m_lTypeParam takes the row's
  // value, from which GetParamRazmHov extracts settings such as the execution.
  if (m_bInitDialog && m_textTemp.m_lTypeParam == row->lParam)
    m_textTemp.CopyParamTipVariable(&row->stPTV, false);
  else
    m_textTemp.m_lTypeParam = row->lParam;
  VisibleEnableDlgParams(true);
  SetTextCommStTipSposob();
}

// m_Reset is a set of independent bits, each emptying one group of fields. Widget and m_textTemp
// value are cleared together, since a value left in either would make the dialog and the
// designation disagree.
void QDialogStdHov::ResetParams() {
  if (m_bInitDialog) return;
  const auto empty = [](QComboBox* combo, std::wstring& value) {
    // The box is emptied with its signals on, so the value is cleared after it and ends up empty
    // whatever a slot has written.
    combo->setEditText(QString());
    value.clear();
  };
  const auto emptyText = [](QTextEdit* edit, std::wstring& value) {
    // Text edits are cleared silently, so no slot runs while the group is only half reset.
    const QSignalBlocker quiet(edit);
    edit->clear();
    value.clear();
  };
  CTextDopZnSvHov& signs = m_textTemp.m_CDopZnHer;
  if (m_Reset & kResetParam) {
    empty(ui->razUpSCBox, m_textTemp.m_sParam);
    empty(ui->razDownSCBox, m_textTemp.m_sParamObor);
    empty(ui->razDopCBox, m_textTemp.m_sParamDop);
    empty(ui->overlapCBox, m_textTemp.m_sOverlap);
    empty(ui->depthCBox, m_textTemp.m_sDepth);
    emptyText(ui->kategTextEdit, signs.m_sKatkontr);
    emptyText(ui->suffiksTEdit, m_textTemp.m_sSuffiks);
  }
  if (m_Reset & kResetLenHag) {
    empty(ui->lenCBox, m_textTemp.m_sLhov);
    empty(ui->hagCBox, m_textTemp.m_sHag);
  }
  if (m_Reset & kResetZnak) {
    for (QPushButton* button : {ui->noZHUpCButton, ui->noZHDownCButton, ui->naplUpCButton, ui->naplDownCButton,
                                ui->usilUpCButton, ui->usilDownCButton})
      button->setChecked(false);
    // setChecked emits toggled but not clicked, so the flags are cleared here directly and do not
    // depend on a click handler.
    signs.m_bNoZamUp = signs.m_bNoZamDown = false;
    signs.m_bNapUp = signs.m_bNapDown = false;
    signs.m_bUsHvUp = signs.m_bUsHvDown = false;
  }
  if (m_Reset & kResetHeroh) {
    empty(ui->herUpCBox, signs.m_sHerohUp);
    empty(ui->herDownCBox, signs.m_sHerohDown);
  }
  // One redraw after all the groups; with no bit set nothing has changed and none is needed.
  if (m_Reset > 0) UpdateViewProsmotrObozn();
}

// ---------------------------------------------------------------- the preview

void QDialogStdHov::UpdateViewProsmotrObozn() {
  // The preview is drawn only outside initialisation, with bit 0x1 of the view setting on and the
  // window present. Callers can therefore call this after any change without checking first.
  if (m_bInitDialog || !pCWeld_) return;
  const ParamView* view = pCWeld_->GetParamView();
  if (!view || (view->iGeomHov & 0x1) == 0 || !GetWndProsmotr()) return;
  DrawTextObozn(m_textTemp.GetRazdLibProsmotr(true), &m_textTemp, ui->numCBox);
}

// ---------------------------------------------------------------- hide switches

void QDialogStdHov::SetHideSwitch(QPushButton* button, bool& flag, int textOn, int textOff, int title) {
  // flag refers to a member of m_textTemp, so it must be updated before the redraw, which draws
  // from m_textTemp. The button's state is the source, and the tooltip follows the new flag.
  flag = button->isChecked();
  SetTextToolTips(button, flag ? textOn : textOff, title, QString(), false);
  UpdateViewProsmotrObozn();
}

void QDialogStdHov::OnHideAll() {
  SetHideSwitch(ui->hideAllCButton, m_textTemp.m_bNoShowObozn, 31906, 31905, 31904);
}

void QDialogStdHov::OnHideStandart() {
  SetHideSwitch(ui->hideStCButton, m_textTemp.m_bNoShowStandart, 30211, 30311, 30278);
}

void QDialogStdHov::OnHideSposob() {
  SetHideSwitch(ui->hideSpCButton, m_textTemp.m_bNoShowSposob, 30214, 30312, 30276);
}

// Accepts a whole number from 1 to INT32_MAX, with spaces around it allowed: " 12 " enables the
// button, while "", "0", "12a" and "2147483648" disable it.
void QDialogStdHov::UpdateHideAll(QString number) {
  bool ok = false;
  const qlonglong value = number.trimmed().toLongLong(&ok);
  const bool numbered = ok && value > 0 && value <= INT32_MAX;
  // Unchecked before OnHideAll, which copies the button's state into m_bNoShowObozn. Otherwise a
  // seam that lost its number would stay hidden behind a disabled button.
  if (!numbered) ui->hideAllCButton->setChecked(false);
  ui->hideAllCButton->setEnabled(numbered);
  OnHideAll();
}

void QDialogStdHov::OnShowStandartPdf() {
  if (pCWeld_) pCWeld_->OpenFileStandartPdf(m_textTemp.m_sStandart);
}

// ---------------------------------------------------------------- widgets for the bases

int QDialogStdHov::GetLenTextEdit(QTextEdit* textEdit) {
  if (textEdit == ui->suffiksTEdit) return 127;
  if (textEdit == ui->kategTextEdit) return 63;
  return 0;
}

// Maps the button types to this form's widgets. A type without a case gives nullptr, and the
// returned buttons still belong to the form.
QPushButton* QDialogStdHov::GetPushButton(slTypePushButton type) {
  switch (type) {
    case slPBHerohUp: return ui->herUpCButton;
    case slPBHerohDown: return ui->herDownCButton;
    case slPBObUp: return ui->obUpRButton;
    case slPBObDown: return ui->obDownRButton;
    case slPBKontur: return ui->obKonturCButton;
    case slPBMont: return ui->obMontCButton;
    case slPBUsilUp: return ui->usilUpCButton;
    case slPBUsilDown: return ui->usilDownCButton;
    case slPBNaplUp: return ui->naplUpCButton;
    case slPBNaplDown: return ui->naplDownCButton;
    case slPBnoZHUp: return ui->noZHUpCButton;
    case slPBnoZHDown: return ui->noZHDownCButton;
    case slPBhideZnak: return ui->hideZnakCButton;
    case slPBhideHer: return ui->hideHerCButton;
    case slPBprosmotr: return ui->prosmCButton;
    case slPBDocprosmotr: return ui->prosmDocCButton;
    case slPBHag: return ui->hagPButton;
    case slPBHagH: return ui->hagHPButton;
    case slPBDiametr: return ui->diametrPButton;
    case slPBMeniskUp: return ui->meniskUpCButton;
    case slPBMeniskDown: return ui->meniskDownCButton;
  }
  return nullptr;
}

QWidget* QDialogStdHov::GetWidgetCB(slTypeComboBox type) {
  // Only razDopCBox is resolved here; other types go to the lookup in seam_dialog::SharedCombo.
  switch (type) {
    case slCBRazmDop: return ui->razDopCBox;
    default: return seam_dialog::SharedCombo(ui, type);
  }
}

QTextEdit* QDialogStdHov::GetTextEdit(slTypeTextEdit type) { return seam_dialog::SharedTextEdit(ui, type); }

// True only for an existing weld symbol outside creation mode; without a symbol the answer is
// false.
bool QDialogStdHov::EditsDesignation() { return pCWeld_ && !pCWeld_->IsModeCreate(); }
