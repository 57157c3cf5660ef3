// The non-standard seam dialog: its life, the three designation modes, the simple slots,
// clearing and resetting, OK, Cancel and saving as a template.
#include "QDialogNoStdHov.h"

#include <QButtonGroup>
#include <QSignalBlocker>

#include "BoundedTextCopy.h"
#include "CSeamline.h"
#include "CWeldSymbols.h"
#include "DesignationDialogShared.h"
#include "DialogStyles.h"
#include "ParamView.h"
#include "QComboBoxSL.h"
#include "SLHelpers.h"
#include "ui_QDialogNoStdHov.h"

using seam_dialog::kInsetLabelStyle;
using seam_dialog::SeamNumber;

namespace {

// Runs the dialog from opening to closing over m_textTemp, which is filled from the command at the
// start and copied back by WriteBack on OK. A slot changes the record or the buttons; the mode
// slots then call InitParamTipVariable to derive the size variables, UpdateParamRazmerOrText to
// lay out the rows and UpdateViewProsmotrObozn to redraw the preview, in that order. While
// m_bInitDialog is set, the preview and ResetParams do nothing, and the record comes before the
// buttons as the source of the size kind. The clearing methods empty a field and its value in the
// record together.
const QString kFocusOutlineStyle = "QCheckBox:focus{outline: 1px dotted #000000;}";
int RightOf(const QWidget* widget) { return widget->geometry().right(); }

}  // namespace

QDialogNoStdHov::QDialogNoStdHov(QWidget* parent, CWeldSymbols* pCWeldSymbol)
    : QDialogBaseWeld(parent, pCWeldSymbol, kDialogNoStd), pCWeld_(pCWeldSymbol), ui(new Ui::QDialogNoStdHov) {
  ui->setupUi(this);
  ui->retranslateUi(this);
  m_iSelParam = 0;
  // Size() returns the front of this vector, so the entry has to exist before InitDialogNoStdHov
  // runs.
  m_arrParTip.emplace_back();
  SetupDialog(true, false, QPoint(0, 0), QSize());
  InitDialogNoStdHov();
}

QDialogNoStdHov::~QDialogNoStdHov() {
  // accept() and reject() make the same call before closing, so it may come here a second time.
  CreateDeleteWndProsmotr(false, true);
  delete ui;
  ui = nullptr;
  arrTip_.clear();
}

// ---------------------------------------------------------------- initialisation

void QDialogNoStdHov::InitDlgParamVisibleEnable() {
  // Measured before a row is moved, since the layout code later shifts these same widgets.
  // QRect::right() is left plus width minus one, so kind buttons from x 100 to 220 give a right()
  // of 219 and a row width of 119.
  xStart_ = ui->tipCBox->geometry().left();
  xStartNo_ = ui->ekHRButton->geometry().left();
  iWidthR_ = RightOf(ui->dDHRButton) - xStartNo_;
  iWidthBt_ = ui->katetPButton->geometry().width();
  iWidthCombo_ = ui->lenCBox->geometry().width();
}

void QDialogNoStdHov::InitDialogNoStdHov() {
  // While this is set, InitParamTipVariable reads the size word from the record and
  // UpdateParamRazmerOrText does not clear the fields, so what is loaded below survives the
  // set-up.
  m_bInitDialog = true;
  if (pCWeld_) m_textTemp.CopyOboznTextData(pCWeld_->GetTextNoSt());
  SetWidthDialog(ui->groupBox_1, ui->sizeButton);
  InitDlgParamVisibleEnable();
  for (QCheckBox* box : {ui->gostCBox, ui->textCBox, ui->noGostCBox, ui->hov2CBox}) box->setStyleSheet(kFocusOutlineStyle);

  // Opening in text mode leaves the command's GOST flag alone: only OK writes it.
  const TabParWeldAndOther* tab = TabPar();
  // A non-empty designation text is what marks the text mode, as VisibleEnableParamR empties it in
  // the other modes.
  const bool textMode = !m_textTemp.m_CDopZnHer.m_sText.empty();
  bool gost = tab && tab->iGostNoStHov != 0;
  if (textMode) {
    gost = false;
    ui->textCBox->setChecked(true);
  }
  ui->gostCBox->setChecked(gost);
  // The empty designation belongs to the GOST mode; without GOST, UpdateParamRazmerOrText unchecks
  // this box.
  if (m_textTemp.m_bEmptyNoStHov && gost) ui->noGostCBox->setChecked(true);
  SetOboznGost(gost);
  InitToolTips();

  SetKategText(ui->kategTextEdit);
  SetSuffiksText(ui->suffiksTEdit);
  InitListTipSposob();
  InitListText();
  // Held aside while the fields are filled, because OnHideAll would clear the flag for a seam
  // number below 1 or a record without content. Flag and button are both set again after
  // SetNumSeams.
  const bool hidden = m_textTemp.m_bNoShowObozn;
  InitUpDownDopParam(ui->diametrPButton, ui->katetPButton, ui->katetDownButton);
  InitMeniskSeam(ui->meniskUpCBox, ui->meniskDownCBox, ui->meniskUpCButton, ui->meniskDownCButton);
  InitJointSizeFields(seam_dialog::JointSizeFieldsOf(ui));
  SetLenSeam(ui->lenCBox, ui->lenLabel);
  SetHagSeam(ui->hagCBox, ui->hagLabel);
  InitListOverlapDepth(ui->overlapCBox, ui->depthCBox);
  InitCoordinatesLeaderLine(ui->line, ui->kategTextEdit);
  SetNumSeams(ui->numCBox);
  m_textTemp.m_bNoShowObozn = hidden;
  ui->hideAllCButton->setChecked(hidden);

  SetCountSeams(ui->countLabel);
  InitParamUpDownAngVspSing(ui->groupUpDownObozn, ui->obUpRButton, ui->obDownRButton, ui->obMontCButton,
                            ui->obKonturCButton);
  InitParamSing(ui->noZHUpCButton, ui->usilUpCButton, ui->naplUpCButton, ui->herUpCButton, ui->herUpCBox, true);
  InitParamSing(ui->noZHDownCButton, ui->usilDownCButton, ui->naplDownCButton, ui->herDownCButton, ui->herDownCBox,
                false);
  ui->hideZnakCButton->setChecked(m_textTemp.m_CDopZnHer.m_bNoShowZnak);
  ui->hideHerCButton->setChecked(m_textTemp.m_CDopZnHer.m_bNoShowHeroh);
  UpdateShowZNHer();
  SetTextToolTips(ui->peremLabel, 31875, 31879, kInsetLabelStyle, false);

  InitParamTipVariable();
  UpdateParamRazmerOrText(true);
  UpdateViewProsmotrObozn();
  m_bInitDialog = false;
}

void QDialogNoStdHov::InitToolTips() {
  const ParamView* view = pCWeld_ ? pCWeld_->GetParamView() : nullptr;
  // Without a command or its view settings both preview buttons start unchecked. Bit 0 is the one
  // UpdateViewProsmotrObozn tests before it draws.
  const int32_t geometry = view ? view->iGeomHov : 0;
  SetTextToolTips(ui->prosmCButton, 30179, 30176, kCheckedStyle, false);
  ui->prosmCButton->setChecked((geometry & 0x1) != 0);
  BlokDrawTextObozn(ui->prosmCButton);
  SetTextToolTips(ui->prosmDocCButton, 30182, 30176, kCheckedStyle, false);
  ui->prosmDocCButton->setChecked((geometry & 0x2) != 0);
  BlokDrawTextObozn(ui->prosmDocCButton);

  const struct {
    QPushButton* button;
    int text;
    int title;
  } kinds[] = {{ui->ekHRButton, 30323, 30322}, {ui->eKhHRButton, 30201, 30189}, {ui->dDHRButton, 30325, 30324}};
  // checkedId() hands these ids to SetOboznGost and the size code, so the order of the array has
  // to match kKindEK, kKindEKsh and kKindDd: 0, 1, 2.
  for (int id = 0; id < 3; ++id) {
    ui->buttonGroupType->setId(kinds[id].button, id);
    SetTextToolTips(kinds[id].button, kinds[id].text, kinds[id].title, kCheckedStyle, false);
  }
  const int32_t face = CSeamline::GetParamRazmHov(m_textTemp.m_lTypeParam, typeZnakH, typeParamHF);
  // Kinds below the diameter check the "e, k" button, 3 checks "D, d", and a higher one, such as
  // the width kind 4, checks "e Кш".
  const int checkedKind = face < kSizeDiameter ? 0 : face == kSizeDiameter ? 2 : 1;
  kinds[checkedKind].button->setChecked(true);

  SetTextToolTips(ui->hagPButton, 30301, 30300, kCheckedStyle, false);
  ui->hagPButton->setChecked(m_textTemp.m_bZnakHag);
  SetTextToolTips(ui->hagHPButton, 30303, 30302, kCheckedStyle, false);
  ui->hagHPButton->setChecked(m_textTemp.m_bZnakHagH);
  SetTextToolTips(ui->hideAllCButton, m_textTemp.m_bNoShowObozn ? 31906 : 31905, 31904, QString(), false);
  ui->hideAllCButton->setChecked(m_textTemp.m_bNoShowObozn);
}

// ---------------------------------------------------------------- the designation modes

void QDialogNoStdHov::SetOboznGost(bool bGost) {
  const int kind = ui->buttonGroupType->checkedId();
  if (!bGost) return;
  m_textTemp.m_sTip.clear();
  m_textTemp.m_sSposob.clear();
  ParamTipVariable& variables = Size().stPTV;
  // The face size goes for the "e, k" kind alone; "e Кш" and "D, d" keep theirs.
  if (kind == 0) {
    m_textTemp.m_sParam.clear();
    // The variable's value has to go too: SetInitParamTipVariable replaces it from a non-empty
    // m_sParam and would otherwise leave the old number in the panel.
    variables.parF1[1][0] = L'\0';
    SelectListEntry(ui->razUpSCBox, L"");
    SelectListEntry(ui->razUpDCBox, L"");
  }
  m_textTemp.m_sParamObor.clear();
  variables.parO1[1][0] = L'\0';
  SelectListEntry(ui->razDownSCBox, L"");
  SelectListEntry(ui->razDownDCBox, L"");
  ui->gostCBox->setChecked(true);
}

void QDialogNoStdHov::OnSetOboznGost() {
  // An unchecked box changes nothing here; the next two calls read the boxes again and bring up
  // the free mode.
  SetOboznGost(ui->gostCBox->isChecked());
  InitParamTipVariable();
  UpdateParamRazmerOrText(true);
  UpdateViewProsmotrObozn();
}

void QDialogNoStdHov::OnTextObozn() {
  InitParamTipVariable();
  UpdateParamRazmerOrText(true);
  UpdateViewProsmotrObozn();
}

void QDialogNoStdHov::OnDoubleSeam() { OnTextObozn(); }

void QDialogNoStdHov::OnNoObozn() {
  ClearParam(false);
  InitParamTipVariable();
  // With false the row code neither reloads the value lists nor clears length, pitch, overlap and
  // depth; ClearParam has already emptied those.
  UpdateParamRazmerOrText(false);
}

// ---------------------------------------------------------------- simple slots

void QDialogNoStdHov::OnSposob(const QString& text) {
  m_textTemp.m_sSposob = text.toStdWString();
  UpdateViewProsmotrObozn();
}

void QDialogNoStdHov::OnText(const QString& text) {
  m_textTemp.m_CDopZnHer.m_sText = text.toStdWString();
  UpdateViewProsmotrObozn();
}

// Tells OnHideAll whether there is something to hide. The empty designation counts as content,
// while overlap, depth, roughness and suffix on their own do not.
bool QDialogNoStdHov::HasContent() const {
  const CTextOboznSvHov& t = m_textTemp;
  return !t.m_sLhov.empty() || !t.m_sHag.empty() || !t.m_sTip.empty() || t.m_bEmptyNoStHov || !t.m_sSposob.empty() ||
         !t.m_sParam.empty() || !t.m_sParamObor.empty() || !t.m_CDopZnHer.m_sText.empty();
}

void QDialogNoStdHov::OnHideAll() {
  // SeamNumber turns an empty field or "abc" into 0, so hiding needs a number of 1 or more and
  // some content. The button is corrected first because the record takes its state from it.
  if (SeamNumber(ui->numCBox->currentText()) < 1 || !HasContent()) ui->hideAllCButton->setChecked(false);
  m_textTemp.m_bNoShowObozn = ui->hideAllCButton->isChecked();
  SetTextToolTips(ui->hideAllCButton, m_textTemp.m_bNoShowObozn ? 31906 : 31905, 31904, QString(), false);
  UpdateViewProsmotrObozn();
}

void QDialogNoStdHov::UpdateHideAll(QString /*number*/) { OnHideAll(); }

void QDialogNoStdHov::UpdateViewProsmotrObozn() {
  if (m_bInitDialog || !pCWeld_) return;
  const ParamView* view = pCWeld_->GetParamView();
  // Drawing needs the view settings, their preview bit and an existing preview window. If one is
  // absent the call does nothing, so slots need not check before calling.
  if (!view || (view->iGeomHov & 0x1) == 0 || !GetWndProsmotr()) return;
  DrawTextObozn(m_textTemp.GetRazdLibProsmotr(true), &m_textTemp, ui->numCBox);
}

// ---------------------------------------------------------------- clearing and resetting

void QDialogNoStdHov::EmptyCombo(QComboBox* combo, std::wstring& value) {
  // The combo's signals are held back so that no slot reacts to the emptied field; the record's
  // value is therefore cleared by hand below.
  const QSignalBlocker quiet(combo);
  if (combo->isEditable())
    combo->setEditText(QString());
  else
    combo->setCurrentIndex(-1);
  value.clear();
}

void QDialogNoStdHov::ClearParam(bool bAllParam) {
  CTextDopZnSvHov& signs = m_textTemp.m_CDopZnHer;
  EmptyCombo(ui->textOboznCBox, signs.m_sText);
  EmptyCombo(ui->tipCBox, m_textTemp.m_sTip);
  EmptyCombo(ui->sposobCBox, m_textTemp.m_sSposob);
  EmptyCombo(ui->razUpSCBox, m_textTemp.m_sParam);
  EmptyCombo(ui->razDownSCBox, m_textTemp.m_sParamObor);
  EmptyCombo(ui->overlapCBox, m_textTemp.m_sOverlap);
  EmptyCombo(ui->depthCBox, m_textTemp.m_sDepth);
  // Roughness, control category and suffix text are the part that OnNoObozn leaves alone by
  // passing false.
  if (bAllParam) {
    EmptyCombo(ui->herUpCBox, signs.m_sHerohUp);
    EmptyCombo(ui->herDownCBox, signs.m_sHerohDown);
    for (QTextEdit* edit : {ui->kategTextEdit, ui->suffiksTEdit}) {
      const QSignalBlocker quiet(edit);
      edit->clear();
    }
    signs.m_sKatkontr.clear();
    m_textTemp.m_sSuffiks.clear();
  }
  // Comes after the other fields, because ClearHag redraws the preview and would still show those
  // not yet emptied.
  ClearLenHag();
  // With the content gone the hide button has to be released, unless the empty designation is set
  // and the seam has a number.
  OnHideAll();
}

void QDialogNoStdHov::ClearZnak() {
  for (QPushButton* button : {ui->noZHUpCButton, ui->noZHDownCButton, ui->naplUpCButton, ui->naplDownCButton,
                              ui->usilUpCButton, ui->usilDownCButton, ui->katetPButton, ui->katetDownButton,
                              ui->diametrPButton})
    button->setChecked(false);
  CTextDopZnSvHov& signs = m_textTemp.m_CDopZnHer;
  // Written after the buttons, so the flags end as false whatever a button's slot may have stored.
  signs.m_bNoZamUp = signs.m_bNoZamDown = false;
  signs.m_bNapUp = signs.m_bNapDown = false;
  signs.m_bUsHvUp = signs.m_bUsHvDown = false;
  Size().bDifferKF = Size().bDifferKO = false;
  m_textTemp.m_bZnakDim = false;
  UpdateViewProsmotrObozn();
}

void QDialogNoStdHov::ClearHag() {
  EmptyCombo(ui->hagCBox, m_textTemp.m_sHag);
  UpdateViewProsmotrObozn();
}

void QDialogNoStdHov::ClearLenHag() {
  // The length goes first, as ClearHag then redraws the preview once for both.
  EmptyCombo(ui->lenCBox, m_textTemp.m_sLhov);
  ClearHag();
}

void QDialogNoStdHov::UpdateAnglL() {
  // A switch of the length field drops the pitch as well, whereas UpdateAnglH keeps the length.
  ClearLenHag();
  SetLenSeam(ui->lenCBox, ui->lenLabel);
  UpdateViewProsmotrObozn();
}

void QDialogNoStdHov::UpdateAnglH() {
  ClearHag();
  SetHagSeam(ui->hagCBox, ui->hagLabel);
  UpdateViewProsmotrObozn();
}

void QDialogNoStdHov::ResetParams() {
  // Selecting the record's type on opening must not wipe the fields loaded with it.
  if (m_bInitDialog) return;
  CTextDopZnSvHov& signs = m_textTemp.m_CDopZnHer;
  // m_Reset is a set of bits, and each bit set clears its own group; joint type and welding method
  // stay in every case. Unlike ClearParam this does not redraw the preview, which OnTip does
  // afterwards.
  if (m_Reset & kResetParam) {
    EmptyCombo(ui->textOboznCBox, signs.m_sText);
    EmptyCombo(ui->razUpSCBox, m_textTemp.m_sParam);
    EmptyCombo(ui->razDownSCBox, m_textTemp.m_sParamObor);
    EmptyCombo(ui->overlapCBox, m_textTemp.m_sOverlap);
    EmptyCombo(ui->depthCBox, m_textTemp.m_sDepth);
    for (QTextEdit* edit : {ui->kategTextEdit, ui->suffiksTEdit}) {
      const QSignalBlocker quiet(edit);
      edit->clear();
    }
    signs.m_sKatkontr.clear();
    m_textTemp.m_sSuffiks.clear();
  }
  if (m_Reset & kResetLenHag) {
    EmptyCombo(ui->lenCBox, m_textTemp.m_sLhov);
    EmptyCombo(ui->hagCBox, m_textTemp.m_sHag);
  }
  if (m_Reset & kResetZnak) {
    for (QPushButton* button : {ui->noZHUpCButton, ui->noZHDownCButton, ui->naplUpCButton, ui->naplDownCButton,
                                ui->usilUpCButton, ui->usilDownCButton, ui->katetPButton, ui->katetDownButton,
                                ui->diametrPButton})
      button->setChecked(false);
    signs.m_bNoZamUp = signs.m_bNoZamDown = false;
    signs.m_bNapUp = signs.m_bNapDown = false;
    signs.m_bUsHvUp = signs.m_bUsHvDown = false;
    Size().bDifferKF = Size().bDifferKO = false;
    m_textTemp.m_bZnakDim = false;
  }
  if (m_Reset & kResetHeroh) {
    EmptyCombo(ui->herUpCBox, signs.m_sHerohUp);
    EmptyCombo(ui->herDownCBox, signs.m_sHerohDown);
  }
}

// ---------------------------------------------------------------- OK, Cancel, template

void QDialogNoStdHov::CheckParamKatet(wchar_t* pwsPar, size_t sizePar) {
  // A copy, because the result is written over its source. In WriteBack's buffer of 10 characters
  // "12.5" becomes "12.5/12.5", nine characters and the terminator, the longest pair that fits.
  const std::wstring value = pwsPar;
  // An empty value stays empty, and a pair such as "4/6" is kept as entered.
  if (value.empty() || value.find(L'/') != std::wstring::npos) return;
  wcscpy_sSL(pwsPar, sizePar, (value + L"/" + value).c_str());
}

void QDialogNoStdHov::accept() {
  // A failed check leaves the dialog open and the command's text as it was.
  if (!IsValidDataObozn()) return;
  CreateDeleteWndProsmotr(false, true);
  // The command has to hold the new text before the two update calls below run on it.
  WriteBack();
  TakeCtrlOfClosingEvent();
  if (pCWeld_) {
    pCWeld_->UpdateContrlFromDialogTextSeam(1);
    pCWeld_->UpdateEditTextObozn(true);
  }
  CloseKeepingCtrl(true);
}

void QDialogNoStdHov::WriteBack() {
  ParamTip& size = Size();
  // InitParamTipVariable leaves both size words equal; were they to differ, the variables would be
  // stored under another size kind. In that case a warning appears and the variables stay out,
  // while the text and number below are still written.
  if (m_textTemp.m_lTypeParam == size.lParam) {
    // Names that begin with "k", such as "k/k1" and "k2/k3", stand for two legs, so a single
    // number is doubled; values of "e" or "d" stay as entered.
    for (wchar_t (*variable)[2][10] : {&size.stPTV.parF1, &size.stPTV.parO1})
      if ((*variable)[0][0] == L'k') CheckParamKatet((*variable)[1], 10);
    m_textTemp.CopyParamTipVariable(&size.stPTV, true);
    if (pCWeld_) pCWeld_->SetSizeParamSeam3D(&size.stPTV, m_textTemp.m_ssSvz.c_str());
  } else {
    LibMessage(31876, vtapi::vtMessageWarning, false);
  }
  if (!pCWeld_) return;
  pCWeld_->GetTextNoSt().CopyOboznTextData(m_textTemp);
  pCWeld_->SetNumHov(SeamNumber(ui->numCBox->currentText()));
  // The GOST flag stored here picks the starting mode at the next opening, unless the record then
  // holds a designation text.
  if (TabParWeldAndOther* tab = TabPar()) {
    tab->bMontHov = m_bMontHov;
    tab->bSvKontur = m_bSvKontur;
    tab->bOboznUpDown = m_bOboznUpDown;
    tab->iGostNoStHov = ui->gostCBox->isChecked() ? 1 : 0;
  }
}

void QDialogNoStdHov::reject() {
  CreateDeleteWndProsmotr(false, true);
  TakeCtrlOfClosingEvent();
  if (pCWeld_) pCWeld_->UpdateEditTextObozn(false);
  CloseKeepingCtrl(false);
}

bool QDialogNoStdHov::OnSaveObozn() {
  if (!IsValidDataObozn() || !pCWeld_) return false;
  const std::wstring name = m_textTemp.GetOboznTextImeHablon(0, true);
  // Saves the working copy, so a template can be made from edits that Cancel later drops.
  pCWeld_->SaveFrwToLibHablon(this, name.c_str(), &m_textTemp);
  return true;
}

// ---------------------------------------------------------------- widgets for the bases

QPushButton* QDialogNoStdHov::GetPushButton(slTypePushButton type) {
  switch (type) {
    case slPBHerohUp: return ui->herUpCButton;
    case slPBHerohDown: return ui->herDownCButton;
    case slPBObUp: return ui->obUpRButton;
    case slPBObDown: return ui->obDownRButton;
    case slPBUsilUp: return ui->usilUpCButton;
    case slPBUsilDown: return ui->usilDownCButton;
    case slPBNaplUp: return ui->naplUpCButton;
    case slPBNaplDown: return ui->naplDownCButton;
    case slPBKontur: return ui->obKonturCButton;
    case slPBnoZHUp: return ui->noZHUpCButton;
    case slPBnoZHDown: return ui->noZHDownCButton;
    case slPBhideZnak: return ui->hideZnakCButton;
    case slPBhideHer: return ui->hideHerCButton;
    case slPBprosmotr: return ui->prosmCButton;
    case slPBDocprosmotr: return ui->prosmDocCButton;
    case slPBMont: return ui->obMontCButton;
    case slPBHag: return ui->hagPButton;
    case slPBHagH: return ui->hagHPButton;
    case slPBDiametr: return ui->diametrPButton;
    case slPBMeniskUp: return ui->meniskUpCButton;
    case slPBMeniskDown: return ui->meniskDownCButton;
  }
  // A type listed in no case gives null, which callers have to expect.
  return nullptr;
}

QWidget* QDialogNoStdHov::GetWidgetCB(slTypeComboBox type) {
  switch (type) {
    // The one combo handled here beyond the shared set; for a type unknown there too, SharedCombo
    // gives null.
    case slCBNoStText: return ui->textOboznCBox;
    default: return seam_dialog::SharedCombo(ui, type);
  }
}

QTextEdit* QDialogNoStdHov::GetTextEdit(slTypeTextEdit type) { return seam_dialog::SharedTextEdit(ui, type); }
