// The joint selection dialog's shell: its making from the caller's data, style and tooltips,
// size handling, the preview window, reset, the two lock flags, accept and reject.
#include "QDialogPodbor.h"

#include <fmt/format.h>

#include <QButtonGroup>
#include <QHeaderView>
#include <QResizeEvent>
#include <QScrollBar>

#include "CBaseProcess.h"
#include "CSeamline.h"
#include "ODBC/LoadDataBase.h"
#include "ParamView.h"
#include "QWndProsmotr.h"
#include "SLHelpers.h"
#include "TextSizeDelegate.h"
#include "ui_QDialogPodbor.h"
#include "DialogStyles.h"

namespace {

const QString kEditFocusStyle = "QLineEdit:focus{border: 2px solid #00FFFF;}";
const QString kListFocusStyle = "QListWidget:focus{border: 2px solid #00FFFF;}";
const QString kTableFocusStyle =
    "QTableWidget:focus{border: 2px solid #00FFFF;}QTableWidget::item::focus{border: 1px solid #FF0000;}";
const QString kInsetLabelStyle = "QLabel{border-style: inset; border-width: 1px;}";
const QString kCheckBoxFocusStyle = "QCheckBox:focus{outline: 1px dotted #000000;}";

}  // namespace

QDialogPodbor::QDialogPodbor(QWidget* pParent, CBaseProcess* pProcess, CTextOboznSvHov* pTextStd,
                             QDialogBaseWeld* pDBWeld, bool bSetParam)
    : QDialogBaseWeld(pParent, pProcess, kDialogPodbor),
      pDBWeld_(pDBWeld),
      pTextStd_(pTextStd),
      bSetParam_(bSetParam),
      ui(new Ui::QDialogPodbor) {
  ui->setupUi(this);
  ui->retranslateUi(this);
  // The form's placeholders stay empty until there is a column comment and a size link to show
  // (a joint list that cannot be read gives neither).
  ui->infoLabel->clear();
  ui->svzLabel->clear();
  // The six offsets are measured on the form as designed, before SetupDialog is given the size in
  // m_stSizeDlg, and resizeEvent subtracts them from each new size. With a minimum height of 600
  // and okButton at y = 560, dyMinPB_ is 40, so at height 800 the button goes to y = 760. Measured
  // after a resize, they would shift every widget they place.
  widthMinDialog_ = minimumWidth();
  dxTablDialog_ = minimumWidth() - ui->tableWidget->width();
  dyTablDialog_ = minimumHeight() - ui->tableWidget->geometry().bottom();
  dyMinLabl_ = minimumHeight() - ui->infoLabel->y();
  dyMinSizeButton_ = minimumHeight() - ui->sizeButton->y();
  dyMinPB_ = minimumHeight() - ui->okButton->y();
  m_textTemp.CopyOboznTextData(*pTextStd_);
  if (pDBWeld_) {
    m_iSvzR_O = pDBWeld_->GetSvzR_O();
    ParamView* view = View();
    if (pDBWeld_->GetWndProsmotr() && view) {
      // The caller's window closes; the shared flag still says the preview is shown, so that
      // this dialog opens its own.
      const int32_t shown = view->iGeomHov;
      emit pDBWeld_->signalOffView();
      view->iGeomHov = shown;
    }
  }
  // Taken while m_textTemp still equals the caller's record, before the lists are filled; the
  // reset button's tooltip shows this text as the state to go back to.
  wsTextDefObozn_ = m_textTemp.GetOboznTextImeHablon(1, true);
  SetupDialog(true, true, QPoint(), QSize(m_stSizeDlg.width, m_stSizeDlg.height));

  const QString background = BackgroundStyle();
  ui->frame->setStyleSheet(QString("QFrame#frame{%1;}").arg(background));
  SetTextToolTips(ui->tipRButton, 30275, 30274, QString(), false);
  ui->tipRButton->setStyleSheet(background);
  SetTextToolTips(ui->sposobRButton, 30277, 30276, QString(), false);
  ui->sposobRButton->setStyleSheet(background);
  ui->groupBox->setStyleSheet(QString("QGroupBox#groupBox{%1;}").arg(background));
  ui->svzLabel->setStyleSheet(
      "QLabel{border-style: inset; border-width: 1px; background-color: #FFFFFF; color: black;}");

  fontZag_ = ui->tableWidget->font();
  fontZag_.setWeight(QFont::Bold);
  sizes_ = new TextSizeDelegate(ui->tableWidget);
  ui->tableWidget->setItemDelegate(sizes_);
  QHeaderView* header = ui->tableWidget->horizontalHeader();
  // Equal minimum and maximum fix the header at twice its initial height, so 24 px becomes a
  // constant 48.
  const int headerHeight = 2 * header->height();
  header->setMinimumHeight(headerHeight);
  header->setMaximumHeight(headerHeight);
  // Comes last because it reads what was prepared above: the minimum width, the working copy and
  // the default text.
  InitDialogPodbor();
}

// The caller's dialog and record are only borrowed, so their pointers are dropped and not deleted.
// Deleting ui frees the struct of pointers alone; the widgets are children of the dialog and go
// with its base class.
QDialogPodbor::~QDialogPodbor() {
  pDBWeld_ = nullptr;
  pTextStd_ = nullptr;
  ClearParamColumn();
  delete ui;
  ui = nullptr;
}

// The settings colour keeps red in its lowest byte; the style sheet wants it first.
QString QDialogPodbor::BackgroundStyle() const {
  const uint32_t stored = g_CSeamline ? g_CSeamline->GetParLib().colorBkParam : 0xFFFFFF;
  // Swaps the lowest and third bytes and drops the highest: stored 0x00C08040 gives 0x4080C0 and
  // the text "#4080C0". The six-digit padding matters for colours without red, since 0x00FF0000
  // turns into 0xFF and must read "#0000FF".
  const uint32_t rgb = ((stored & 0xFF) << 16) | (stored & 0xFF00) | ((stored >> 16) & 0xFF);
  return QString::fromStdString(fmt::format("background-color: #{:06X}", rgb));
}

// Null when there is no process, so each use in this class tests the result or falls back to a
// default.
ParamView* QDialogPodbor::View() const { return m_pProcess ? m_pProcess->GetParamView() : nullptr; }

void QDialogPodbor::InitDialogPodbor() {
  ui->sizeButton->setText(width() > widthMinDialog_ ? "<<" : ">>");
  SetTextToolTips(ui->sizeButton, 31001, 30998, QString(), false);
  const ParamView* view = View();
  // Only bit 0 of iGeomHov counts here: 1 and 3 check the button, 0 and 2 leave it unchecked.
  ui->showCButton->setChecked(view && (view->iGeomHov & 0x1) != 0);
  // The button ids are the slShowGrafika values themselves, so an id from the group and
  // iHovKromka_ are interchangeable without a mapping.
  ui->showGroup->setId(ui->hovRButton, slSGHov);
  ui->showGroup->setId(ui->howkrRButton, slSGHovKromka);
  ui->showGroup->setId(ui->krRButton, slSGKromka);
  // The dialog works on its own copy of the fragment choice; accept puts it back into the view,
  // while reject has no such step.
  iHovKromka_ = view ? view->iHovKromka : slSGHov;
  SetOnButton(iHovKromka_);
  InitToolTips();
  // The viewport is listed beside the table because an item view receives its mouse events there,
  // while key events go to the table itself.
  for (QObject* watched : std::initializer_list<QObject*>{
           ui->tableWidget->horizontalScrollBar(), ui->tableWidget->verticalScrollBar(), ui->tableWidget, ui->sEdit,
           ui->s1Edit, ui->eEdit, ui->e1Edit, ui->kEdit, ui->k1Edit, ui->L1Edit, ui->L2Edit,
           ui->tableWidget->viewport()})
    watched->installEventFilter(this);
  connect(ui->tableWidget->horizontalHeader(), &QHeaderView::sectionClicked, this, &QDialogPodbor::OnSelectColumnTW);
  SetTextToolTips(ui->tableWidget, 30561, 30560, kTableFocusStyle, false);
  SetTextToolTips(ui->infoLabel, 30995, 31000, kInsetLabelStyle, false);
  SetTextToolTips(ui->resetButton, QLoadStr(32309) + QString::fromStdWString(wsTextDefObozn_), QLoadStr(30562),
                  QString(), false);
  ui->ckEqualL->setStyleSheet(kCheckBoxFocusStyle);
  ui->ckEqualS->setStyleSheet(kCheckBoxFocusStyle);
  ui->tipRButton->setChecked(!m_textTemp.m_bTipSposob);
  ui->sposobRButton->setChecked(m_textTemp.m_bTipSposob);
  BlokDrawTextObozn(ui->showCButton);
  SetupCallerButtons();
  arrStrDouble_.clear();
  LoadDataBase(slBDValueText, &arrStrDouble_, "ZnParSvHov", "", true, "");
  InitListStandart(ui->standartCBox, g_CSeamline ? g_CSeamline->GetFiltrStandart() : 0);
  ShowWholeTextInToolTip(ui->standartCBox);  // its 160 px hold the standard's number only
  InitFiltrTypeTip(ui->filtrGroup, ui->allFRButton, ui->cFRButton, ui->uFRButton, ui->tFRButton, ui->nFRButton,
                   ui->pFRButton);
  // Reads the current text of the box, so the list of standards and the type filter have to be set
  // up before this call.
  OnUpdateParamStandart(ui->standartCBox->currentText());
  // A second try for the default text, made only when the first reading was empty, now that the
  // standard's data has been through OnUpdateParamStandart.
  if (wsTextDefObozn_.empty()) wsTextDefObozn_ = m_textTemp.GetOboznTextImeHablon(1, true);
  m_bInitDialog = false;
}

void QDialogPodbor::InitToolTips() {
  struct Tip {
    QWidget* widget;
    int text;
    int title;
    QString style;
  };
  const Tip tips[] = {
      {ui->showCButton, 30937, 30131, kCheckedStyle},    {ui->hovRButton, 30126, 30131, kCheckedStyle},
      {ui->krRButton, 30127, 30131, kCheckedStyle},      {ui->howkrRButton, 30908, 30131, kCheckedStyle},
      {ui->frwCBox, 31028, 30131, kComboFocusStyle},     {ui->razmCButton, 32307, 30131, QString()},
      {ui->pdfButton, 31638, 30278, QString()},          {ui->sEdit, 30939, 30938, kEditFocusStyle},
      {ui->s1Edit, 30940, 30938, kEditFocusStyle},       {ui->eEdit, 30941, 30938, kEditFocusStyle},
      {ui->e1Edit, 30942, 30938, kEditFocusStyle},       {ui->kEdit, 30943, 30938, kEditFocusStyle},
      {ui->k1Edit, 30944, 30938, kEditFocusStyle},       {ui->L1Edit, 30945, 30938, kEditFocusStyle},
      {ui->L2Edit, 30946, 30938, kEditFocusStyle},       {ui->commButton, 30996, 30994, QString()},
      {ui->materialCBox, 32308, 30559, kComboFocusStyle}};
  for (const Tip& tip : tips) SetTextToolTips(tip.widget, tip.text, tip.title, tip.style, false);
  connect(ui->konstrPButton, &QWidget::customContextMenuRequested, this, &QDialogPodbor::OnRightClickKonstrPB);
  SetTextToolTips(ui->konstrPButton, 30852, 30130, QString(), false);
  SetTextToolTips(ui->tipList, 30279, 30274, kListFocusStyle, false);
  SetTextToolTips(ui->sposobList, 30280, 30276, kListFocusStyle, false);
}

// Opened from a designation dialog, OK and Cancel hand the choice back to it; the
// construction-seam command alone may leave to point at a designation.
void QDialogPodbor::SetupCallerButtons() {
  // The calling dialog is tested first, so bSetParam_ has no effect here when there is one. Of the
  // three cases only the middle one leaves ukazOboznButton as the form shows it.
  if (pDBWeld_) {
    ui->okButton->setText(QLoadStr(30672));
    ui->cancelButton->setText(QLoadStr(30437));
    ui->ukazOboznButton->setVisible(false);
  } else if (bSetParam_) {
    ui->groupBox->setVisible(false);
  } else {
    ui->ukazOboznButton->setVisible(false);
  }
}

// The pointers are kept, not the values: OnSetS_S1 and OnSetL1_L2 write through them later, so the
// caller's integers must live as long as the dialog. Any non-zero value checks its box, and null
// leaves it unchecked.
void QDialogPodbor::SetParamDialog(int* piS, int* piL) {
  piS1_S_ = piS;
  piL2_L1_ = piL;
  ui->ckEqualS->setChecked(piS && *piS != 0);
  ui->ckEqualL->setChecked(piL && *piL != 0);
}

// OnUkazObozn sets the flag to true and nothing here sets it to false, so its starting value is up
// to the caller.
void QDialogPodbor::SetCoiceObozn(bool* pbChoice) { pbChoiceObozn_ = pbChoice; }

// Only the preview button is known to this dialog; for other types the result is null and has to
// be tested.
QPushButton* QDialogPodbor::GetPushButton(slTypePushButton type) {
  return type == slPBprosmotr ? ui->showCButton : nullptr;
}

void QDialogPodbor::setVisible(bool set) {
  QDialogBaseWeld::setVisible(set);
  if (set) UpdateFileView();
}

// ---------------------------------------------------------------- size

void QDialogPodbor::resizeEvent(QResizeEvent* event) {
  QDialogBaseWeld::resizeEvent(event);
  if (!ui) return;
  const int w = event->size().width();
  const int h = event->size().height();
  // Only y changes: the buttons keep their x and their distance from the bottom edge.
  for (QWidget* button : {ui->helpButton, ui->okButton, ui->cancelButton, ui->ukazOboznButton, ui->resetButton})
    button->move(button->x(), h - dyMinPB_);
  // The two buttons beside the comment stand a pixel above it in the form, and stay so.
  for (QWidget* button : {ui->sizeButton, ui->commButton}) button->move(button->x(), h - dyMinSizeButton_);
  ui->infoLabel->move(ui->infoLabel->x(), h - dyMinLabl_);
  QRect table = ui->tableWidget->geometry();
  table.setWidth(w - dxTablDialog_);
  // Setting the bottom keeps the top and changes the height. QRect::bottom() is one less than top
  // plus height, but the offset was measured with the same call, so the margin stays exact:
  // minimum height 600 and bottom 499 give 101, and height 800 gives bottom 699.
  table.setBottom(h - dyTablDialog_);
  ui->tableWidget->setGeometry(table);
  ui->sizeButton->setText(w > widthMinDialog_ ? "<<" : ">>");
  SetCenterPosTitle();
}

void QDialogPodbor::OnSetSizeDialogPodbor() {
  const int screen = CSeamline::GetRectScreen().width();
  const int top = pos().y();
  // Any width above the minimum counts as wide, so a dialog stretched by hand first goes back to
  // the minimum and only the next click widens it.
  if (width() > widthMinDialog_) {
    // Centred horizontally at the old height and top: on a 1920 px screen a minimum width of 800
    // gives x = 560.
    move((screen - widthMinDialog_) / 2, top);
    resize(widthMinDialog_, height());
    ui->sizeButton->setText(">>");
  } else {
    move(10, top);
    // On a 1920 px screen this is 1891 px from x = 10, which leaves about 20 px free on the right.
    resize(screen - 20 - 10 + 1, height());
    ui->sizeButton->setText("<<");
  }
  OnSelectFrw(ui->frwCBox->currentText());
}

// ---------------------------------------------------------------- preview, reset, lock flags

void QDialogPodbor::UpdateViewProsmotrObozn() {
  if (m_wndProsm) {
    const ParamView* view = View();
    m_wndProsm->ShowSvHov(view && view->bObHov);
  }
  DrawTextObozn(m_textTemp.GetRazdLibProsmotr(true), &m_textTemp, nullptr);
}

void QDialogPodbor::ClosePreview() { CreateDeleteWndProsmotr(false, true); }

// The state at opening: the record is taken afresh, not added to what the working copy holds.
void QDialogPodbor::OnReset() {
  m_textTemp.m_arrVar.clear();
  // With a calling dialog the source is that dialog's own text record, the same one
  // WriteChoiceBack fills on OK.
  m_textTemp.CopyOboznTextData(pDBWeld_ ? pDBWeld_->GetTextTemp() : *pTextStd_);
  // The flag is up during the programmatic changes below and drops once the lists are rebuilt,
  // which is also how InitDialogPodbor ends.
  m_bInitDialog = true;
  ui->tipRButton->setChecked(!m_textTemp.m_bTipSposob);
  ui->sposobRButton->setChecked(m_textTemp.m_bTipSposob);
  const QString standard = QString::fromStdWString(m_textTemp.m_sStandart);
  int index = 0;
  for (int i = 0; i < ui->standartCBox->count(); ++i) {
    // The stored standard is compared as a prefix because an item may carry more text after it.
    // The first match wins, and without a match the first item is taken.
    if (ui->standartCBox->itemText(i).startsWith(standard, Qt::CaseInsensitive)) {
      index = i;
      break;
    }
  }
  ui->standartCBox->setCurrentIndex(ui->standartCBox->count() > 0 ? index : -1);
  // Called directly because setCurrentIndex emits no signal when the index stays the same, and the
  // lists must be rebuilt even then.
  OnUpdateParamStandart(ui->standartCBox->currentText());
  m_bInitDialog = false;
}

void QDialogPodbor::OnSetS_S1() {
  // Goes straight into the caller's integer, so a later Cancel does not take it back.
  if (piS1_S_) *piS1_S_ = ui->ckEqualS->isChecked() ? 1 : 0;
}

void QDialogPodbor::OnSetL1_L2() {
  if (piL2_L1_) *piL2_L1_ = ui->ckEqualL->isChecked() ? 1 : 0;
}

// ---------------------------------------------------------------- closing

void QDialogPodbor::OnUkazObozn() {
  // The dialog still ends as rejected and nothing is written back; this flag alone tells the
  // caller that the user left to point at a designation and did not cancel.
  if (pbChoiceObozn_) *pbChoiceObozn_ = true;
  ClosePreview();
  QDialogBase::reject();
}

void QDialogPodbor::reject() {
  ClosePreview();
  // Names QDialogBase, so an override in QDialogBaseWeld would be passed over; accept ends the
  // same way.
  QDialogBase::reject();
}

void QDialogPodbor::accept() {
  const bool typeChosen = !m_textTemp.m_sTip.empty();
  const bool methodChosen = !m_textTemp.m_sSposob.empty();
  // A type without a method is refused only if the standard distinguishes methods, whereas a
  // method without a type is refused for every standard. With both empty, the row and record
  // checks below decide.
  if (typeChosen && !methodChosen && m_stStandart.sposob != 0) {
    LibMessage(30960, vtapi::vtMessageWarning, false);
    return;
  }
  if (!typeChosen && methodChosen) {
    LibMessage(30959, vtapi::vtMessageWarning, false);
    return;
  }
  int row = ui->tableWidget->currentRow();
  if (row < 0) row = GetSelectRow();
  if (row < 0) {
    LibMessage(32312, vtapi::vtMessageWarning, false);
    return;
  }
  UpdateZnachParam(row, -1, true);
  UpdateParamAndIsp();
  // This range check protects WriteChoiceBack, which indexes m_arrParTip with m_iSelParam
  // unchecked. It has to follow UpdateParamAndIsp, so that the index tested is the one used.
  if (m_iSelParam < 0 || m_iSelParam >= static_cast<int>(m_arrParTip.size())) {
    // No joint-type record for this type and method: nothing can be handed over.
    MessageNoParamRecord();
    return;
  }
  // A false result keeps the dialog open, and WriteChoiceBack has not yet run.
  if (!AnalizSkos()) return;
  ClosePreview();
  WriteChoiceBack();
  if (ParamView* view = View()) view->iHovKromka = iHovKromka_;
  QDialogBase::accept();
}

// The caller's variable list ends up holding exactly the chosen row's variables.
void QDialogPodbor::WriteChoiceBack() {
  UpdateArrVariable(&pTextStd_->m_arrVar);
  // Emptied after the caller's list is filled, because CopyOboznTextData adds to the variables
  // already there; the copy below then has none to add.
  m_textTemp.m_arrVar.clear();
  if (pDBWeld_) {
    // Both calls must precede the copy, since what they change in m_textTemp reaches the caller
    // only through CopyOboznTextData.
    if (m_textTemp.m_iTypeSvz == 0) {
      ResetSvzParam();
      m_textTemp.InitDop(false);
    }
    CTextOboznSvHov& caller = pDBWeld_->GetTextTemp();
    caller.CopyOboznTextData(m_textTemp);
    // Cleared after the copy; done before it, the copy could bring the working texts back.
    caller.m_sParamObor.clear();
    caller.m_sParamDop.clear();
    pDBWeld_->SetSvzR_O(m_iSvzR_O);
  } else {
    pTextStd_->CopyOboznTextData(m_textTemp);
  }
  // A reference, so the size texts are written into m_arrParTip itself and CopyParamTipVariable
  // then reads them from there. In each pair element 0 is the variable's name and element 1 the
  // buffer for its text.
  ParamTip& record = m_arrParTip[static_cast<size_t>(m_iSelParam)];
  ParamTipVariable& names = record.stPTV;
  for (auto* pair : {&names.parF1, &names.parF2, &names.parO1, &names.parO2, &names.parFD1, &names.parFD2})
    SetDataParamVariable((*pair)[0], (*pair)[1]);
  // On a mismatch only the size variables are held back: the designation text is already copied,
  // and accept goes on to close the dialog after the warning.
  if (m_textTemp.m_lTypeParam == record.lParam)
    pTextStd_->CopyParamTipVariable(&names, true);
  else
    LibMessage(31876, vtapi::vtMessageWarning, false);
}
