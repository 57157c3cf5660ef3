/*
 * Edits a working copy of the identical-seams text, m_textTemp.m_CDopZnHer, and copies it back to
 * the weld symbol only on OK. The constructor fills the copy first and then the widgets from it,
 * connecting the signals last. The base class supplies most handlers and reaches this dialog's
 * widgets through GetWidgetCB, GetTextEdit and GetPushButton, which return null for a kind the
 * dialog does not have. accept() checks the length and the category before it stores anything, so
 * a refused value leaves the dialog open and the designation as it was.
 */
#include "QDialogOdin.h"

#include <QButtonGroup>

#include "CSeamline.h"
#include "CWeldSymbols.h"
#include "HelperDialogTexts.h"
#include "QComboBoxSL.h"
#include "SLHelpers.h"
#include "ui_QDialogOdin.h"
#include "vtapi/VtDialogs.h"

namespace {

constexpr int32_t kKindIdentical = 2;
constexpr int32_t kCategoryShownBit = 0x04000000;  // lParCom2: the control category is asked
constexpr int32_t kLengthShownBit = 0x08000000;    // lParCom2: the seam length is asked
constexpr int kOdinTextLimit = 126;
constexpr int kOdinCategoryLimit = 63;

// Reads the number in 64 bits and then checks the 32-bit range: " 12 " gives 12, while an empty
// text, "12a" and "3000000000" all give 0.
int32_t OdinSeamNumber(const QString& text) {
  bool ok = false;
  const qlonglong value = text.trimmed().toLongLong(&ok);
  return ok && value >= INT32_MIN && value <= INT32_MAX ? static_cast<int32_t>(value) : 0;
}

}  // namespace

QDialogOdin::QDialogOdin(QWidget* parent, CWeldSymbols* pCWeldSymbol)
    : QDialogBaseWeld(parent, pCWeldSymbol, kDialogOdin), pCWeld_(pCWeldSymbol), ui(new Ui::QDialogOdin) {
  ui->setupUi(this);
  SetupDialog(true, false, QPoint(0, 0), QSize(0, 0));
  // The copy comes before the widgets are set up, because the calls below adjust it and show it.
  if (pCWeld_) m_textTemp.m_CDopZnHer.CopyZnHerohData(pCWeld_->GetTextOdin());
  // Without g_CSeamline no option bit is set, and both the category and the length are hidden.
  const int32_t options = g_CSeamline ? g_CSeamline->GetParLib().lParCom2 : 0;
  if (options & kCategoryShownBit) {
    SetKategText(ui->kategTextEdit);
  } else {
    // A category that is not asked for is also dropped from the working copy, so OK hands back an
    // empty one. The length is treated the same way below.
    m_textTemp.m_CDopZnHer.m_sKatkontr.clear();
    ui->kategTextEdit->hide();
  }
  if (options & kLengthShownBit) {
    SetLenSeam(ui->lenCBox, nullptr);
  } else {
    ui->labelTire->hide();
    ui->labelLen->hide();
    ui->lenCBox->hide();
    // The text button takes over the space of the hidden length field, up to that field's right
    // edge.
    QRect text = ui->textButton->geometry();
    text.setRight(ui->lenCBox->geometry().right());
    ui->textButton->setGeometry(text);
    m_textTemp.m_CDopZnHer.m_sLOdHov.clear();
  }
  SetWidthDialog(ui->groupBox, ui->sizeButton);
  ui->gostCBox->setChecked(TabPar() && TabPar()->iGostOdinHov != 0);
  ui->gostCBox->setStyleSheet("QCheckBox:focus{outline: 1px dotted #000000;}");
  // setChecked does not emit clicked, so the enabled state is set by hand. m_bInitDialog is still
  // in its opening state here, which keeps this call from clearing the designation.
  OnEnabledParam();
  InitCoordinatesLeaderLine(ui->line, ui->okButton);
  SetNumSeams(ui->numCBox);
  SetCountSeams(ui->countLabel);
  SetTextButton();
  SetTextToolTips(ui->textButton, 30327, 30326, QString(), false);
  InitParamUpDownAngVspSing(ui->groupUpDownObozn, ui->obUpRButton, ui->obDownRButton, ui->obMontCButton,
                            ui->obKonturCButton);
  InitParamSing(ui->noZHUpCButton, ui->usilUpCButton, ui->naplUpCButton, ui->herUpCButton, ui->herUpCBox, true);
  InitParamSing(ui->noZHDownCButton, ui->usilDownCButton, ui->naplDownCButton, ui->herDownCButton, ui->herDownCBox,
                false);
  // Connected after the fields are filled: editTextChanged also fires on changes made by code, so
  // an earlier connection would run the validators on the initial values.
  ConnectWidgets();
  // From here on, checking the GOST box counts as the user's action and clears the fields.
  m_bInitDialog = false;
}

QDialogOdin::~QDialogOdin() {
  delete ui;
  ui = nullptr;
}

void QDialogOdin::ConnectWidgets() {
  // The signs are connected by clicked, which setChecked does not emit, so ClearZnak can reset
  // them without running their handlers. The upper and the lower button of a pair share one slot.
  connect(ui->okButton, &QPushButton::clicked, this, &QDialogOdin::accept);
  connect(ui->cancelButton, &QPushButton::clicked, this, &QDialogOdin::reject);
  connect(ui->helpButton, &QPushButton::clicked, this, &QDialogBase::OnOpenHelpDialog);
  connect(ui->sizeButton, &QPushButton::clicked, this, &QDialogBaseWeld::OnSetSizeDialog);
  connect(ui->textButton, &QPushButton::clicked, this, &QDialogOdin::OnTextButton);
  connect(ui->gostCBox, &QCheckBox::clicked, this, &QDialogOdin::OnEnabledParam);
  connect(ui->obUpRButton, &QPushButton::clicked, this, &QDialogBaseWeld::OnOboznUpDown);
  connect(ui->obDownRButton, &QPushButton::clicked, this, &QDialogBaseWeld::OnOboznUpDown);
  connect(ui->usilUpCButton, &QPushButton::clicked, this, &QDialogBaseWeld::OnClickedZnakUsil);
  connect(ui->usilDownCButton, &QPushButton::clicked, this, &QDialogBaseWeld::OnClickedZnakUsil);
  connect(ui->naplUpCButton, &QPushButton::clicked, this, &QDialogBaseWeld::OnClickedZnakNapl);
  connect(ui->naplDownCButton, &QPushButton::clicked, this, &QDialogBaseWeld::OnClickedZnakNapl);
  connect(ui->noZHUpCButton, &QPushButton::clicked, this, &QDialogBaseWeld::OnZnakNoZH);
  connect(ui->noZHDownCButton, &QPushButton::clicked, this, &QDialogBaseWeld::OnZnakNoZH);
  connect(ui->herUpCButton, &QPushButton::clicked, this, &QDialogBaseWeld::OnZnakHeroh);
  connect(ui->herDownCButton, &QPushButton::clicked, this, &QDialogBaseWeld::OnZnakHeroh);
  connect(ui->obKonturCButton, &QPushButton::clicked, this, &QDialogBaseWeld::OnZnakKontur);
  connect(ui->obMontCButton, &QPushButton::clicked, this, &QDialogBaseWeld::OnZnakMont);
  connect(ui->numCBox, &QComboBox::editTextChanged, this, &QDialogBaseWeld::OnValidateIntNum);
  connect(ui->lenCBox, &QComboBox::editTextChanged, this, &QDialogBaseWeld::OnValidateDoubleLen);
  connect(ui->kategTextEdit, &QTextEdit::cursorPositionChanged, this, &QDialogBaseWeld::OnValidateLenStrKateg);
}

// ---------------------------------------------------------------- widgets for the base

QWidget* QDialogOdin::GetWidgetCB(slTypeComboBox type) {
  switch (type) {
    case slCBNum: return ui->numCBox;
    case slCBHerohUp: return ui->herUpCBox;
    case slCBHerohDown: return ui->herDownCBox;
    case slCBLen: return ui->lenCBox;
    default: return nullptr;
  }
}

QTextEdit* QDialogOdin::GetTextEdit(slTypeTextEdit type) {
  return type == slTEKategText ? ui->kategTextEdit : nullptr;
}

// The same limit is checked again in accept().
int QDialogOdin::GetLenTextEdit(QTextEdit*) { return kOdinCategoryLimit; }

QPushButton* QDialogOdin::GetPushButton(slTypePushButton type) {
  switch (type) {
    case slPBHerohUp: return ui->herUpCButton;
    case slPBHerohDown: return ui->herDownCButton;
    case slPBObUp: return ui->obUpRButton;
    case slPBObDown: return ui->obDownRButton;
    case slPBUsilUp: return ui->usilUpCButton;
    case slPBUsilDown: return ui->usilDownCButton;
    case slPBNaplUp: return ui->naplUpCButton;
    case slPBNaplDown: return ui->naplDownCButton;
    case slPBnoZHUp: return ui->noZHUpCButton;
    case slPBnoZHDown: return ui->noZHDownCButton;
    case slPBKontur: return ui->obKonturCButton;
    case slPBMont: return ui->obMontCButton;
    default: return nullptr;
  }
}

// "↑ ", "↓ " or "↕ " for the text's place at the shelf, then the caption of a text or "...".
void QDialogOdin::SetTextButton() {
  if (!ui) return;
  // 0 gives the up arrow, 1 the down arrow and any other value the double one; an empty text at
  // place 0 reads "↑ ...".
  const int place = m_textTemp.m_CDopZnHer.m_iTextUpDown;
  const QString arrow = place == 0 ? QStringLiteral("↑ ") : place == 1 ? QStringLiteral("↓ ") : QStringLiteral("↕ ");
  ui->textButton->setText(arrow + (m_textTemp.m_CDopZnHer.m_sText.empty() ? QStringLiteral("...") : QLoadStr(30326)));
}

// The argument makes no difference here. The seam number and the text's place at the shelf are
// kept; the button is redrawn because its caption depends on the text just cleared.
void QDialogOdin::ClearParam(bool) {
  ui->herUpCBox->setEditText(QString());
  ui->herDownCBox->setEditText(QString());
  ui->lenCBox->setEditText(QString());
  ui->kategTextEdit->clear();
  m_textTemp.m_CDopZnHer.m_sText.clear();
  SetTextButton();
}

// Only the signs that stand on either side are reset; the roughness, contour and mounting buttons
// keep their state.
void QDialogOdin::ClearZnak() {
  for (QPushButton* button : {ui->noZHUpCButton, ui->noZHDownCButton, ui->naplUpCButton, ui->naplDownCButton,
                              ui->usilUpCButton, ui->usilDownCButton})
    button->setChecked(false);
}

// ---------------------------------------------------------------- handlers

// The text goes to the host's text editor; a confirmed text that is not empty replaces it unless
// it is too long.
void QDialogOdin::OnTextButton() {
  // Without the host application there is no editor, and the click does nothing.
  vtapi::ITextEditDialogPtr editor =
      g_VeltraApp ? vtapi::ITextEditDialogPtr(vtapi::SmartPtr<vtapi::IApplication>(g_VeltraApp)) : nullptr;
  if (!editor) return;
  // The editor works on a local copy, so a cancelled, empty or too long text leaves the stored one
  // untouched.
  std::wstring text = m_textTemp.m_CDopZnHer.m_sText;
  if (!editor->Edit(static_cast<uintptr_t>(winId()), text) || text.empty()) return;
  // Exactly 126 characters still pass. They are counted as QString counts them, in UTF-16 units.
  if (QString::fromStdWString(text).size() > kOdinTextLimit) {
    LibMessage(30328, vtapi::vtMessageWarning, false);
    return;
  }
  m_textTemp.m_CDopZnHer.m_sText = text;
  SetTextButton();
}

// By GOST 2.312-72 only: checking the box clears everything and disables the sizes, roughness
// and signs; unchecking enables them again and restores nothing. Opening on a checked box only
// disables them: the designation reopened keeps its text.
void QDialogOdin::OnEnabledParam() {
  const bool gost = ui->gostCBox->isChecked();
  if (gost && !m_bInitDialog) OnClearAll();
  // The type is spelled out because the list mixes widget classes. The noZH buttons and the
  // contour and mounting signs are not in it and stay enabled.
  for (QWidget* widget :
       std::initializer_list<QWidget*>{ui->herUpCBox, ui->herUpCButton, ui->herDownCBox, ui->herDownCButton,
                                       ui->usilUpCButton, ui->usilDownCButton, ui->naplUpCButton,
                                       ui->naplDownCButton, ui->lenCBox, ui->labelLen, ui->labelTire,
                                       ui->kategTextEdit})
    widget->setEnabled(!gost);
}

void QDialogOdin::accept() {
  CTextDopZnSvHov& signs = m_textTemp.m_CDopZnHer;
  std::wstring length;
  // isHidden() is true only for a field hidden on purpose, as the constructor does when the option
  // is off. A hidden field is not checked and leaves the length empty.
  if (!ui->lenCBox->isHidden() && ui->lenCBox->IsErrorStrDouble(length, 30286, 0.01, 10000)) return;
  const QString category = ui->kategTextEdit->isHidden() ? QString() : ui->kategTextEdit->toPlainText();
  if (category.size() > kOdinCategoryLimit) {
    LibMessage(FormatLoadStr(30296, kOdinCategoryLimit), vtapi::vtMessageWarning, false);
    return;
  }
  // Both checks have passed, and only now does the working copy change.
  signs.m_sLOdHov = length;
  signs.m_sKatkontr = category.toStdWString();
  TakeCtrlOfClosingEvent();
  // A text that is no number is stored as 0.
  if (pCWeld_) pCWeld_->SetNumHov(OdinSeamNumber(ui->numCBox->currentText()));
  if (TabParWeldAndOther* tab = TabPar()) tab->iGostOdinHov = ui->gostCBox->isChecked() ? 1 : 0;
  // signs refers to m_textTemp.m_CDopZnHer, so what these three calls change there reaches the
  // weld symbol only if they run before the copy below.
  GetParamUpDownAngVspSing(ui->groupUpDownObozn, ui->obMontCButton, ui->obKonturCButton);
  GetParamSing(ui->noZHUpCButton, ui->usilUpCButton, ui->naplUpCButton, ui->herUpCButton, ui->herUpCBox, true);
  GetParamSing(ui->noZHDownCButton, ui->usilDownCButton, ui->naplDownCButton, ui->herDownCButton, ui->herDownCBox,
               false);
  if (pCWeld_) {
    // The stored text must be replaced before the two update calls, which are there to bring the
    // symbol in line with it.
    pCWeld_->GetTextOdin().CopyZnHerohData(signs);
    pCWeld_->UpdateContrlFromDialogTextSeam(kKindIdentical);
    pCWeld_->UpdateEditTextObozn(true);
  }
  QDialogBase::accept();
}

// The working copy is simply dropped; nothing from the widgets is written to the weld symbol.
// UpdateEditTextObozn gets false here and true after OK.
void QDialogOdin::reject() {
  TakeCtrlOfClosingEvent();
  if (pCWeld_) pCWeld_->UpdateEditTextObozn(false);
  QDialogBase::reject();
}
