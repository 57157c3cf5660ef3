// The ISO designation dialog: construction, the controls filled from the working copy, closing,
// the toggles and texts, the clear commands and the refresh.
#include "QDialogSvHovISO.h"

#include <QButtonGroup>
#include <QTextEdit>

#include "CWeldSymbols.h"
#include "ParamView.h"
#include "SLHelpers.h"
#include "ui_QDialogSvHovISO.h"
#include "DialogStyles.h"

namespace {

constexpr int kDialogId = 1607;
// Used both in the tail text's tool tip and in its length check, so the limit shown and the limit
// applied stay equal.
constexpr int kTailTextLength = 127;
const QString kCheckBoxStyle = "QCheckBox:focus{outline: 1px dotted #000000;}";

// Tests only the lowest bit of iGeomHov, so 5 counts as shown and 4 does not. A missing process or
// view counts as not shown.
bool IsPreviewShown(CBaseProcess* process) {
  const ParamView* view = process ? process->GetParamView() : nullptr;
  return view && (view->iGeomHov & 0x1) != 0;
}

}  // namespace

// The order matters: setupUi creates the widgets whose geometry is read next, and the command's
// text is copied into textISOTemp_ before InitDialog fills the controls from it. Without a command
// the working copy keeps its initial values and the dialog still opens.
QDialogSvHovISO::QDialogSvHovISO(QWidget* parent, CWeldSymbols* pCWeldSymbol)
    : QDialogBaseWeld(parent, pCWeldSymbol, kDialogId), pCWeld_(pCWeldSymbol), ui(new Ui::QDialogSvHovISO) {
  ui->setupUi(this);
  // The x comes from the right edge of one button and the y from the top of another, so moving
  // either in the form moves this point.
  pointEnd_ = QPoint(ui->pB_LineDown2->geometry().right(), ui->saveButton->geometry().top());
  SetupDialog(true, false, QPoint(), QSize());
  if (pCWeld_) textISOTemp_.CopyOboznTextDataISO(pCWeld_->GetTextISO());
  drawISOTmp_.SetShelfDirectionISO(vtapi::vtLSRight);
  drawISOTmp_.CreateTmpMacroISO(GetDocProsmotr(), pCWeld_);
  InitDialog();
}

// The preview is taken down here only if m_wndProsm is still set. Deleting ui frees just the
// structure of pointers; the widgets themselves are children of the dialog and go with it.
QDialogSvHovISO::~QDialogSvHovISO() {
  if (m_wndProsm) CreateDeleteWndProsmotr(false, true);
  extentMarkers_.clear();
  delete ui;
}

// ---------------------------------------------------------------- initialisation

void QDialogSvHovISO::InitDialog() {
  // Fills every group of controls from textISOTemp_. Slots may run while values are being set, but
  // their calls to UpdateViewProsmotrObozn return at once as long as m_bInitDialog is set, so
  // nothing is drawn from a half-filled dialog.
  InitToggleButtons();
  InitSymbolLists();
  ui->pB_HerUp->setChecked(textISOTemp_.m_bZnHerohUp);
  SetZnHerohButton(ui->pB_HerUp, textISOTemp_.m_iTypeZnHerohUp, true);
  InitParamHeroh(ui->pB_HerUp, ui->cBox_HerUp, textISOTemp_.m_sHerohUp, true);
  ui->pB_HerDown->setChecked(textISOTemp_.m_bZnHerohDown);
  SetZnHerohButton(ui->pB_HerDown, textISOTemp_.m_iTypeZnHerohDown, false);
  InitParamHeroh(ui->pB_HerDown, ui->cBox_HerDown, textISOTemp_.m_sHerohDown, false);
  // Visits the four seams: first and second above the line, then first and second below. The
  // letter lists must be loaded here, before InitValueFields asks IsSymbolOsnRazmer about them.
  for (bool up : {true, false}) {
    for (int number : {1, 2}) {
      const SeamControls seam = Seam(up, number);
      LoadSpisokZnakRazmKatet(seam.letter, seam.seam->m_iSymbolUglHov);
    }
  }
  for (QCheckBox* box : {ui->ckBoxHovUp2, ui->ckBoxHovDown2, ui->ckBox_Dyim, ui->ckBox_Snoska})
    box->setStyleSheet(kCheckBoxStyle);
  ui->ckBoxHovUp2->setChecked(textISOTemp_.m_bSvHov2Up);
  ui->ckBoxHovDown2->setChecked(textISOTemp_.m_bSvHov2Down);
  ui->ckBox_Dyim->setChecked(textISOTemp_.m_bDuim);
  InitValidateParam();
  ui->ckBox_Snoska->setChecked(textISOTemp_.m_bRamkaSposob_TT);
  // Called directly because setChecked signals nothing when the state does not change, and the
  // frame's visibility must be set either way. It tests the text in the working copy, so it does
  // not matter that the edit is still empty.
  OnSnoska();
  ui->hovgGoupBox->setChecked(textISOTemp_.m_bPointHov);
  {
    // setPlainText emits textChanged, which would pass for typing by the user. The inner scope
    // ends the blocking right after the text is set.
    const QSignalBlocker quiet(ui->textEdit);
    ui->textEdit->setPlainText(QString::fromStdWString(textISOTemp_.m_sSposob_TT));
  }
  connect(ui->textEdit, &QTextEdit::customContextMenuRequested, this, &QDialogBaseWeld::OnRightClickTextSuffiks);
  QString tailTip = QLoadStr(30369);
  // QString::arg prints a warning when the string has no place marker, so a text without %1 is
  // left as it is.
  if (tailTip.contains(QLatin1String("%1"))) tailTip = tailTip.arg(kTailTextLength);
  SetTextToolTips(ui->textEdit, tailTip, QLoadStr(30368),
                  "QTextEdit:focus{border: 2px solid #00FFFF;}", false);
  // The states are copied into the table before any button changes. A slot such as OnSetRazOboznUp
  // writes the fields of both seams at once, and could otherwise overwrite a value still waiting
  // to be applied.
  const struct {
    QPushButton* button;
    bool checked;
  } sizesInSymbol[] = {{ui->pB_21Up, textISOTemp_.m_CParamHov1Up.m_bSetRazmOsnZnak},
                       {ui->pB_22Up, textISOTemp_.m_CParamHov2Up.m_bSetRazmOsnZnak},
                       {ui->pB_21Down, textISOTemp_.m_CParamHov1Down.m_bSetRazmOsnZnak},
                       {ui->pB_22Down, textISOTemp_.m_CParamHov2Down.m_bSetRazmOsnZnak}};
  for (const auto& item : sizesInSymbol) {
    SetTextToolTips(item.button, 32373, 32372, kCheckedStyle, false);
    item.button->setChecked(item.checked);
  }
  SetTextToolTips(ui->pB_5Up, 32374, 32372, kCheckedStyle, false);
  SetTextToolTips(ui->pB_5Down, 32374, 32372, kCheckedStyle, false);
  ui->pB_5Up->setChecked(textISOTemp_.m_bSetAngl_widthUp);
  ui->pB_5Down->setChecked(textISOTemp_.m_bSetAngl_widthDown);
  SetTextToolTips(ui->pB_AnglUp, 30379, 30378, kCheckedStyle, false);
  SetTextToolTips(ui->pB_AnglDown, 30379, 30378, kCheckedStyle, false);
  ui->pB_AnglUp->setChecked(textISOTemp_.m_bAngl_widthUp);
  ui->pB_AnglDown->setChecked(textISOTemp_.m_bAngl_widthDown);
  InitValueFields();
  InitPointLists();
  UpdateViewProsmotrObozn();
  // From here on changes made by the user reach the refresh.
  m_bInitDialog = false;
}

void QDialogSvHovISO::InitToggleButtons() {
  // As the states are read out first, OnZnUglHovUp or OnZnUglHovDown running on the first button
  // of a side cannot spoil the state meant for the second.
  const struct {
    QPushButton* button;
    bool checked;
  } intermittent[] = {{ui->pB_PrUp1, textISOTemp_.m_CParamHov1Up.m_bUglHov},
                      {ui->pB_PrUp2, textISOTemp_.m_CParamHov2Up.m_bUglHov},
                      {ui->pB_PrDown1, textISOTemp_.m_CParamHov1Down.m_bUglHov},
                      {ui->pB_PrDown2, textISOTemp_.m_CParamHov2Down.m_bUglHov}};
  for (const auto& item : intermittent) {
    item.button->setChecked(item.checked);
    SetTextToolTips(item.button, 30377, 30376, kCheckedStyle, false);
  }
  // The preview button follows the process's parameters, not the designation text, so it is not
  // part of what accept hands to the command.
  ui->pB_View->setChecked(IsPreviewShown(m_pProcess));
  BlokDrawTextObozn(ui->pB_View);
  SetTextToolTips(ui->pB_View, 30179, 30176, kCheckedStyle, false);

  // Three separate fields, each shown by a pair of buttons. If m_iIdentifLine is
  // slISOIdentifLineUp, pB_LineUp1 is checked and pB_LineDown1 is not; a value that is neither up
  // nor down leaves both unchecked.
  const struct {
    QPushButton* button;
    bool checked;
    int tip;
  } lines[] = {{ui->pB_LineUp1, textISOTemp_.m_iIdentifLine == slISOIdentifLineUp, 30371},
               {ui->pB_LineUp2, textISOTemp_.m_iIdentifLineUp == slISOIdentifLineUp, 30371},
               {ui->pB_LineDown2Up, textISOTemp_.m_iIdentifLineDown == slISOIdentifLineUp, 30371},
               {ui->pB_LineDown1, textISOTemp_.m_iIdentifLine == slISOIdentifLineDown, 30372},
               {ui->pB_LineDown2, textISOTemp_.m_iIdentifLineDown == slISOIdentifLineDown, 30372},
               {ui->pB_LineUp2Down, textISOTemp_.m_iIdentifLineUp == slISOIdentifLineDown, 30372}};
  for (const auto& item : lines) {
    item.button->setChecked(item.checked);
    SetTextToolTips(item.button, item.tip, 30370, kCheckedStyle, false);
  }
  // Run only after all six buttons have their state, since these handlers are called directly and
  // not through a click.
  OnLine();
  OnLineUp();
  OnLineDown();

  QPushButton* variants[] = {ui->pB_Variant1, ui->pB_Variant2, ui->pB_Variant3};
  const int variantTips[] = {31451, 31452, 31453};
  // The fallback when the stored option matches no button: 0 to 2 select their own button, while 7
  // would leave this value. It also serves as an index into variants, so it has to stay between 0
  // and 2.
  int checkedVariant = slISOLineNoteOne;
  for (int id = 0; id < 3; ++id) {
    // The group id equals the array index and is compared with m_iLineNoteOption, so the order of
    // the buttons in the array fixes the meaning of the stored number.
    ui->grVariant->setId(variants[id], id);
    SetTextToolTips(variants[id], variantTips[id], 31450, kCheckedStyle, false);
    if (id == textISOTemp_.m_iLineNoteOption) checkedVariant = id;
  }
  variants[checkedVariant]->setChecked(true);
  OnVariant(checkedVariant);
}

void QDialogSvHovISO::InitSymbolLists() {
  LoadSpisokSimmObozn(textISOTemp_.m_iDopZnakIdentifLine);
  LoadSpisokOsnObozn(ui->cBox_OboznUp1, true, textISOTemp_.m_CParamHov1Up.m_iOsnZnak);
  LoadSpisokOsnObozn(ui->cBox_OboznDown1, false, textISOTemp_.m_CParamHov1Down.m_iOsnZnak);
  LoadSpisokOsnObozn(ui->cBox_OboznUp2, true, textISOTemp_.m_CParamHov2Up.m_iOsnZnak);
  LoadSpisokOsnObozn(ui->cBox_OboznDown2, false, textISOTemp_.m_CParamHov2Down.m_iOsnZnak);
  LoadSpisokDopObozn(ui->cBox_DopOboznUp, true, textISOTemp_.m_iDopZnakUp);
  LoadSpisokDopObozn(ui->cBox_DopOboznDown, false, textISOTemp_.m_iDopZnakDown);
}

// Loads the editable values of the four seams in separate passes: counts, then sizes, then lengths
// with pitches. The size pass depends on the letter lists being filled already.
void QDialogSvHovISO::InitValueFields() {
  for (bool up : {true, false}) {
    for (int number : {1, 2}) {
      const SeamControls seam = Seam(up, number);
      LoadCountElements(seam.count, seam.seam->m_sNElemHov);
    }
  }
  for (bool up : {true, false}) {
    for (int number : {1, 2}) {
      const SeamControls seam = Seam(up, number);
      LoadOsnRazmer(seam.size, seam.seam->m_sOsnRazmer, IsSymbolOsnRazmer(seam.letter, 0),
                    IsSymbolOsnRazmer(seam.letter, 1));
    }
  }
  for (bool up : {true, false}) {
    for (int number : {1, 2}) {
      const SeamControls seam = Seam(up, number);
      LoadLen(seam.length, seam.seam->m_sDlinaHov);
      LoadHag(seam.pitch, seam.seam->m_sHagElemHov);
    }
  }
  LoadAnglWidth(ui->cBox_AngleUp, textISOTemp_.m_sAngl_widthUp, textISOTemp_.m_bAngl_widthUp);
  LoadAnglWidth(ui->cBox_AngleDown, textISOTemp_.m_sAngl_widthDown, textISOTemp_.m_bAngl_widthDown);
  connect(ui->cBox_AngleUp, &QWidget::customContextMenuRequested, this, &QDialogSvHovISO::OnRightClickAnglWidthUp);
  connect(ui->cBox_AngleDown, &QWidget::customContextMenuRequested, this,
          &QDialogSvHovISO::OnRightClickAnglWidthDown);
}

void QDialogSvHovISO::InitPointLists() {
  // The Cyrillic ranges are decoded explicitly as UTF-8, so this source must be kept in that
  // encoding.
  for (const char* alphabet : {"A-Z", "a-z", "А-Я", "а-я"}) ui->comboBox->addItem(QIcon(), QString::fromUtf8(alphabet));
  SetTextToolTips(ui->comboBox, 32379, 32378, kComboFocusStyle, false);
  // The point lists start with the Latin capitals, matching the first alphabet added above.
  LoadSpisokPointHov(true, L'A', L'Z');
  SetTextToolTips(ui->cBox_Point1, 31448, 31447, kComboFocusStyle, false);
  SetTextToolTips(ui->cBox_Point2, 31449, 31447, kComboFocusStyle, false);
  SetTextToolTips(ui->cBox_Strelka, 32380, 31843, kComboFocusStyle, false);
  const int arrow = textISOTemp_.m_iTypeStrelka;
  // A stored arrow type outside the list selects nothing. With four items, 3 is selected, while 4
  // or a negative number gives -1.
  ui->cBox_Strelka->setCurrentIndex(arrow >= 0 && arrow < ui->cBox_Strelka->count() ? arrow : -1);
}

// Ties one seam's data to its controls, so that the loops elsewhere need not name each widget. The
// pointer leads into textISOTemp_, so writing through even a const result changes the working
// copy. Any number other than 1 means the second seam. The values are listed by position and must
// follow the order of the members in SeamControls.
QDialogSvHovISO::SeamControls QDialogSvHovISO::Seam(bool bUp, int number) {
  if (bUp && number == 1)
    return {&textISOTemp_.m_CParamHov1Up, ui->cBox_OboznUp1, ui->cBox_SimvUp1, ui->cBox_RazmUp1, ui->cBox_CountUp1,
            ui->cBox_LenUp1, ui->cBox_ZazorUp1, ui->pB_PrUp1, ui->pB_21Up};
  if (bUp)
    return {&textISOTemp_.m_CParamHov2Up, ui->cBox_OboznUp2, ui->cBox_SimvUp2, ui->cBox_RazmUp2, ui->cBox_CountUp2,
            ui->cBox_LenUp2, ui->cBox_ZazorUp2, ui->pB_PrUp2, ui->pB_22Up};
  if (number == 1)
    return {&textISOTemp_.m_CParamHov1Down, ui->cBox_OboznDown1, ui->cBox_SimvDown1, ui->cBox_RazmDown1,
            ui->cBox_CountDown1, ui->cBox_LenDown1, ui->cBox_ZazorDown1, ui->pB_PrDown1, ui->pB_21Down};
  return {&textISOTemp_.m_CParamHov2Down, ui->cBox_OboznDown2, ui->cBox_SimvDown2, ui->cBox_RazmDown2,
          ui->cBox_CountDown2, ui->cBox_LenDown2, ui->cBox_ZazorDown2, ui->pB_PrDown2, ui->pB_22Down};
}

// Finds which seam of the given side owns the control whose signal is being handled. Outside a
// slot called by a signal, sender() is null and nothing matches; the result is then empty, so a
// caller has to check it before use. The two toggle buttons of a seam are not searched.
QDialogSvHovISO::SeamControls QDialogSvHovISO::SeamOfSender(bool bUp) {
  QObject* from = sender();
  for (int number : {1, 2}) {
    const SeamControls seam = Seam(bUp, number);
    // The casts bring the different widget types to one pointer type, which the braced list needs.
    for (QObject* control : {static_cast<QObject*>(seam.symbol), static_cast<QObject*>(seam.letter),
                             static_cast<QObject*>(seam.size), static_cast<QObject*>(seam.count),
                             static_cast<QObject*>(seam.length), static_cast<QObject*>(seam.pitch)})
      if (from && from == control) return seam;
  }
  return {};
}

// ---------------------------------------------------------------- closing

void QDialogSvHovISO::accept() {
  // A refused designation leaves the dialog open and the command's text untouched.
  if (!IsValidDataObozn()) return;
  CreateDeleteWndProsmotr(false, true);
  // The command decides on Ctrl of the closing click as it takes the texts over.
  TakeCtrlOfClosingEvent();
  if (pCWeld_) {
    // The command's text is replaced as a whole, and before the update call, so that the update
    // finds the new designation.
    pCWeld_->GetTextISO().CopyOboznTextDataISO(textISOTemp_);
    pCWeld_->UpdateEditTextObozn(true);
  }
  CloseKeepingCtrl(true);
}

// Closes without copying textISOTemp_ back, so the command keeps the text it had when the dialog
// opened.
void QDialogSvHovISO::reject() {
  CreateDeleteWndProsmotr(false, true);
  TakeCtrlOfClosingEvent();
  if (pCWeld_) pCWeld_->UpdateEditTextObozn(false);
  CloseKeepingCtrl(false);
}

// Saves the working copy, not the command's text, so edits not yet confirmed with OK are included.
// The same check as in accept comes first, and the dialog stays open.
void QDialogSvHovISO::OnSaveObozn() {
  if (!IsValidDataObozn() || !pCWeld_) return;
  const std::wstring name = textISOTemp_.GetOboznTextImeHablon(false);
  pCWeld_->SaveFrwToLibHablon(this, name.c_str(), &textISOTemp_);
}

// ---------------------------------------------------------------- lookups for the base

QPushButton* QDialogSvHovISO::GetPushButton(slTypePushButton type) {
  // Gives null for a button type this dialog does not have, so callers must test the result, as
  // UpdateHeroh does.
  switch (type) {
    case slPBHerohUp: return ui->pB_HerUp;
    case slPBHerohDown: return ui->pB_HerDown;
    case slPBprosmotr: return ui->pB_View;
    default: return nullptr;
  }
}

QTextEdit* QDialogSvHovISO::GetTextEdit(slTypeTextEdit type) {
  return type == slTESuffiksText ? ui->textEdit : nullptr;
}

// The side flag selects the stored field and type selects the button, so both must name the same
// side. The field is set even if no button is found.
void QDialogSvHovISO::UpdateHeroh(slTypePushButton type, int iTypeZnHeroh, bool bUpDown) {
  (bUpDown ? textISOTemp_.m_iTypeZnHerohUp : textISOTemp_.m_iTypeZnHerohDown) = iTypeZnHeroh;
  if (QPushButton* button = GetPushButton(type)) SetZnHerohButton(button, iTypeZnHeroh, bUpDown);
  UpdateViewProsmotrObozn();
}

int QDialogSvHovISO::GetZnHeroh(bool bUpDown) {
  return bUpDown ? textISOTemp_.m_iTypeZnHerohUp : textISOTemp_.m_iTypeZnHerohDown;
}

// ---------------------------------------------------------------- toggles and texts

void QDialogSvHovISO::OnSvHov2Up() {
  // Like the other toggle slots, this reads the control's state instead of flipping the field, so
  // running it twice does no harm.
  textISOTemp_.m_bSvHov2Up = ui->ckBoxHovUp2->isChecked();
  UpdateViewProsmotrObozn();
}

void QDialogSvHovISO::OnSvHov2Down() {
  textISOTemp_.m_bSvHov2Down = ui->ckBoxHovDown2->isChecked();
  UpdateViewProsmotrObozn();
}

// Reads both buttons of the side, so it serves either of them without asking which one sent the
// signal.
void QDialogSvHovISO::OnZnUglHovUp() {
  textISOTemp_.m_CParamHov1Up.m_bUglHov = ui->pB_PrUp1->isChecked();
  textISOTemp_.m_CParamHov2Up.m_bUglHov = ui->pB_PrUp2->isChecked();
  UpdateViewProsmotrObozn();
}

void QDialogSvHovISO::OnZnUglHovDown() {
  textISOTemp_.m_CParamHov1Down.m_bUglHov = ui->pB_PrDown1->isChecked();
  textISOTemp_.m_CParamHov2Down.m_bUglHov = ui->pB_PrDown2->isChecked();
  UpdateViewProsmotrObozn();
}

void QDialogSvHovISO::OnSetRazOboznUp() {
  textISOTemp_.m_CParamHov1Up.m_bSetRazmOsnZnak = ui->pB_21Up->isChecked();
  textISOTemp_.m_CParamHov2Up.m_bSetRazmOsnZnak = ui->pB_22Up->isChecked();
  UpdateViewProsmotrObozn();
}

void QDialogSvHovISO::OnSetRazOboznDown() {
  textISOTemp_.m_CParamHov1Down.m_bSetRazmOsnZnak = ui->pB_21Down->isChecked();
  textISOTemp_.m_CParamHov2Down.m_bSetRazmOsnZnak = ui->pB_22Down->isChecked();
  UpdateViewProsmotrObozn();
}

void QDialogSvHovISO::OnSetAnglWidth() {
  textISOTemp_.m_bSetAngl_widthUp = ui->pB_5Up->isChecked();
  textISOTemp_.m_bSetAngl_widthDown = ui->pB_5Down->isChecked();
  UpdateViewProsmotrObozn();
}

void QDialogSvHovISO::OnZnakHeroh() {
  textISOTemp_.m_bZnHerohUp = ui->pB_HerUp->isChecked();
  textISOTemp_.m_bZnHerohDown = ui->pB_HerDown->isChecked();
  UpdateViewProsmotrObozn();
}

void QDialogSvHovISO::OnUpdateHerUp(QString text) {
  textISOTemp_.m_sHerohUp = text.toStdWString();
  UpdateViewProsmotrObozn();
}

void QDialogSvHovISO::OnUpdateHerDown(QString text) {
  textISOTemp_.m_sHerohDown = text.toStdWString();
  UpdateViewProsmotrObozn();
}

void QDialogSvHovISO::OnValidateLenStrTT() {
  // The working copy takes the text returned by the length check, not the raw contents of the
  // edit.
  textISOTemp_.m_sSposob_TT = ValidateLenStrTextEdit(ui->textEdit, kTailTextLength);
  UpdateViewProsmotrObozn();
  update();
}

void QDialogSvHovISO::OnSnoska() {
  textISOTemp_.m_bRamkaSposob_TT = ui->ckBox_Snoska->isChecked();
  // The frame needs both the checked box and some text: a checked box with an empty tail shows
  // nothing.
  ui->frame->setVisible(textISOTemp_.m_bRamkaSposob_TT && !textISOTemp_.m_sSposob_TT.empty());
  UpdateViewProsmotrObozn();
}

// ---------------------------------------------------------------- clear commands

void QDialogSvHovISO::ClearParam(bool bAllParam) {
  for (bool up : {true, false}) {
    for (int number : {1, 2}) {
      const SeamControls seam = Seam(up, number);
      // Fields are cleared directly as well as through the control, because setCurrentIndex
      // signals nothing when the index is already 0.
      seam.seam->m_iSymbolUglHov = slISOSymbKatetNo;
      seam.letter->setCurrentIndex(0);
      seam.seam->m_sOsnRazmer.clear();
      seam.size->setCurrentIndex(0);
      seam.seam->m_sNElemHov.clear();
      seam.count->setCurrentIndex(0);
      // The weld symbol is kept unless everything is to be cleared.
      if (!bAllParam) continue;
      seam.seam->m_iOsnZnak = slISONoSymbol;
      seam.symbol->setCurrentIndex(0);
    }
  }
  textISOTemp_.m_sAngl_widthUp.clear();
  textISOTemp_.m_sAngl_widthDown.clear();
  ui->cBox_AngleUp->setCurrentIndex(0);
  ui->cBox_AngleDown->setCurrentIndex(0);
  textISOTemp_.m_sSposob_TT.clear();
  ui->textEdit->clear();
  textISOTemp_.m_sHerohUp.clear();
  textISOTemp_.m_sHerohDown.clear();
  ui->cBox_HerUp->setEditText(QString());  // the roughness list has no empty value
  ui->cBox_HerDown->setEditText(QString());
  if (!bAllParam) return;
  textISOTemp_.m_iDopZnakIdentifLine = 0;
  textISOTemp_.m_iDopZnakUp = slISONoSymbolDop;
  textISOTemp_.m_iDopZnakDown = slISONoSymbolDop;
  for (QComboBox* combo : {ui->cBox_Obozn, ui->cBox_DopOboznUp, ui->cBox_DopOboznDown}) combo->setCurrentIndex(0);
}

// Resets the marks rather than the values: each flag goes in the working copy and on its button
// together, so that a later read of the buttons gives the same state. Sizes and texts remain.
void QDialogSvHovISO::ClearZnak() {
  for (bool up : {true, false}) {
    for (int number : {1, 2}) {
      const SeamControls seam = Seam(up, number);
      seam.seam->m_bUglHov = false;
      seam.intermittent->setChecked(false);
      seam.seam->m_bSetRazmOsnZnak = false;
      seam.sizeInSymbol->setChecked(false);
    }
  }
  textISOTemp_.m_bZnHerohUp = textISOTemp_.m_bZnHerohDown = false;
  ui->pB_HerUp->setChecked(false);
  ui->pB_HerDown->setChecked(false);
  textISOTemp_.m_iIdentifLine = slISOIdentifLineNo;
  ui->pB_LineUp1->setChecked(false);
  ui->pB_LineDown1->setChecked(false);
  textISOTemp_.m_bSetAngl_widthUp = textISOTemp_.m_bSetAngl_widthDown = false;
  ui->pB_5Up->setChecked(false);
  ui->pB_5Down->setChecked(false);
  textISOTemp_.m_bPointHov = false;
  ui->hovgGoupBox->setChecked(false);
  const QString start = ui->cBox_Point1->currentText();
  const QString end = ui->cBox_Point2->currentText();
  // The point letters are taken again from the lists as the first UTF-16 unit of the current text:
  // "A" gives 65, and an empty list gives 0.
  textISOTemp_.m_wcPoitStart = start.isEmpty() ? 0 : start.at(0).unicode();
  textISOTemp_.m_wcPoitEnd = end.isEmpty() ? 0 : end.at(0).unicode();
  UpdateViewProsmotrObozn();
}

// Clears one value in all four seams. The caller names the control and the field by member
// pointers, and nothing checks that they belong together, so a mismatched pair would compile and
// empty the wrong field. It does not refresh by itself.
void QDialogSvHovISO::ClearSeamField(QComboBoxSL* SeamControls::*field, std::wstring CParamOboznSvHovISO::*value) {
  for (bool up : {true, false}) {
    for (int number : {1, 2}) {
      const SeamControls seam = Seam(up, number);
      (seam.seam->*value).clear();
      (seam.*field)->setCurrentIndex(0);
    }
  }
}

void QDialogSvHovISO::ClearHag() {
  ClearSeamField(&SeamControls::pitch, &CParamOboznSvHovISO::m_sHagElemHov);
  UpdateViewProsmotrObozn();
}

// Clears the lengths first and leaves the refresh to ClearHag, which ends with one.
void QDialogSvHovISO::ClearLenHag() {
  ClearSeamField(&SeamControls::length, &CParamOboznSvHovISO::m_sDlinaHov);
  ClearHag();
}

// ---------------------------------------------------------------- refresh

void QDialogSvHovISO::UpdateViewProsmotrObozn() {
  if (m_bInitDialog || bRefreshing_) return;
  bRefreshing_ = true;
  EnableAll();
  bRefreshing_ = false;
  // Drawing needs both the preview switched on in the parameters and an existing preview window;
  // the controls are updated above even without them.
  if (IsPreviewShown(m_pProcess) && m_wndProsm) DrawTextObozn(L"", nullptr, nullptr);
}
