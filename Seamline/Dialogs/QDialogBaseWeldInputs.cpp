// The standard, size and text inputs of the weld designation dialogs.
#include <fmt/format.h>
#include <fmt/xchar.h>

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>
#include <string_view>

#include "CSeamline.h"
#include "CWeldSymbols.h"
#include "ODBC/DataBaseLoaders.h"
#include "ODBC/LoadDataBase.h"
#include "QComboBoxSL.h"
#include "QDialogBaseWeld.h"
#include "SLHelpers.h"
#include "WeldGenFunction.h"
#include "DialogStyles.h"

namespace {

// The same limits feed the field's tooltip and the cut in the OnValidateLenStr slots, so the
// number the user reads is the number of characters that is kept.
constexpr int kKategLength = 63;
constexpr int kSuffiksLength = 127;

const QString kTextFocusStyle = "QTextEdit:focus{border: 2px solid #00FFFF;}";

// The joint-type groups: letter, button tooltip, group text and context item, by group index.
struct JointGroup {
  const wchar_t* letter;
  int buttonTip;
  int groupText;
  int menuItem;
};
// The position in this table is the filter number used throughout: button id, menu data and
// iFiltrTip. Entry 0 stands for all kinds, so it has no letter and no group text. Entries 1 to 5
// match m_stStandart.bFiltrTip[0] to [4], so a change of order here must be made there and in the
// button array of InitFiltrTypeTip too.
const JointGroup kJointGroups[6] = {{L"", 30895, 0, 30895},      {L"С", 30896, 31464, 32214},
                                    {L"У", 30897, 31465, 32215}, {L"Т", 30898, 31466, 32216},
                                    {L"Н", 30899, 31467, 32217}, {L"П", 32115, 30466, 32218}};

// A range of a numeric field with its tooltip.
struct FieldRange {
  double min, max;
  int limit;
  int tipText, tipTitle;
};
// Length and pitch each have a linear and an angular range. m_bAnglL and m_bAnglH decide which one
// SetLenSeam and SetHagSeam apply. The linear ranges start at 0.01, so zero is outside them, while
// the angular ones run from 0 to 360.
const FieldRange kLength{0.01, 10000, 10, 30286, 30285};
const FieldRange kLengthAngle{0, 360, 10, 31945, 31944};
const FieldRange kPitch{0.01, 10000, 10, 30290, 30289};
const FieldRange kPitchAngle{0, 360, 10, 31947, 31946};
const FieldRange kDepth{0, 200, 10, 31953, 31952};
const FieldRange kMeniscus{0, 10, 6, 31877, 31874};

// The "{}" pattern of a string id filled with the arguments.
template <class... Args>
std::wstring FormatText(int id, const Args&... args) {
  // The pattern comes from the string resources at run time, so fmt cannot check it while
  // compiling. A resource whose placeholders do not fit the arguments throws fmt::format_error
  // here.
  return fmt::format(fmt::runtime(LoadStr(id)), args...);
}

QString IntRangeText(int id, int min, int max) { return QString::fromStdWString(FormatText(id, min, max)); }

// Copies a text into a fixed field, cut to fit.
template <size_t N>
void CopyCut(wchar_t (&field)[N], const std::wstring& text) {
  // N is deduced from the array, so the cut follows the field's declared size and a plain pointer
  // does not compile. One place is kept for the terminator: a field of 10 takes at most 9
  // characters.
  const size_t length = std::min(text.size(), N - 1);
  std::copy_n(text.data(), length, field);
  field[length] = L'\0';
}

// A decimal field's range with its tooltip.
void SetDoubleField(QDialogBase& dialog, QComboBoxSL* combo, const FieldRange& range) {
  // Range and tooltip are built from one FieldRange, so the limits shown to the user cannot drift
  // from those set on the combo box.
  combo->SetRangeDouble(range.min, range.max, true, range.limit, 2);
  dialog.SetTextToolTips(combo, CSeamline::GetQStrZn(range.tipText, range.min, range.max), QLoadStr(range.tipTitle),
                         kComboFocusStyle, false);
}

}  // namespace

// -- standard and joint types

void QDialogBaseWeld::InitListStandart(QComboBox* pCBStandart, int iFiltrStandart) {
  LoadDBStandartName(pCBStandart, false, slHelpID_ == kDialogPodbor, iFiltrStandart);
  const QString standard = QString::fromStdWString(m_textTemp.m_sStandart);
  // The list items may carry more text than the designation, hence the comparison by start. The
  // first match wins, and an empty or unlisted standard falls back to the first item.
  int selected = 0;
  for (int i = 0; i < pCBStandart->count(); ++i) {
    if (!standard.isEmpty() && pCBStandart->itemText(i).startsWith(standard, Qt::CaseInsensitive)) {
      selected = i;
      break;
    }
  }
  // An index of -1 is Qt's way of having no current item, used here for an empty list.
  pCBStandart->setCurrentIndex(pCBStandart->count() > 0 ? selected : -1);
  // A working text without a standard takes that of the item just selected, so the later loads
  // have something to look up. GetStrStandart changes the string passed to it, which is why a copy
  // of the item text is used. A standard that is already set stays as it is.
  if (m_textTemp.m_sStandart.empty() && pCBStandart->count() > 0) {
    std::wstring designation = pCBStandart->currentText().toStdWString();
    CSeamline::GetStrStandart(designation);
    m_textTemp.m_sStandart = designation;
  }
  SetTextToolTips(pCBStandart, 30045, 30278, kComboFocusStyle, false);
}

void QDialogBaseWeld::GetParamStandart(QString standard) {
  std::wstring designation = standard.toStdWString();
  CSeamline::GetStrStandart(designation);
  // While the dialog is still being set up, the working text keeps the standard it was opened
  // with. The tables below are loaded for the designation passed in, in either case.
  if (!m_bInitDialog) m_textTemp.m_sStandart = designation;
  GetSysParamStandart(designation, slTypeParamAll, nullptr, &m_stStandart);
  // Rows of the previous standard go first, so a load that adds nothing leaves an empty list
  // instead of joint types of another standard.
  m_arrTipSpos.clear();
  LoadDataBase(slBDTipSposob, &m_arrTipSpos, ToUtf8(designation), "", true, "");
  // The kind flags are rebuilt from the rows just loaded. This has to follow GetSysParamStandart,
  // which is handed the whole m_stStandart structure, and the load itself. RightClickKonstrPB
  // offers a kind by these flags.
  std::fill(std::begin(m_stStandart.bFiltrTip), std::end(m_stStandart.bFiltrTip), false);
  for (const stDBTipSposob& row : m_arrTipSpos) SetFiltrTip(m_stStandart, row.typeTip);
}

void QDialogBaseWeld::LoadParamTip() {
  std::vector<stDBParamTip> rows;
  // The rows arrive in a local vector, so a failed load returns with the old size table intact.
  // The key is the standard in the working text, not an argument, so after a change of standard
  // GetParamStandart has to store it before this is called.
  if (!LoadDataBase(slBDParTipStandart, &rows, ToUtf8(m_textTemp.m_sStandart), "", true, "")) return;
  m_arrParTip.clear();
  m_arrParTip.reserve(rows.size());
  for (const stDBParamTip& row : rows) {
    // Value initialisation leaves each text and size of the new row empty. The texts are then cut
    // to their fixed fields, and the names and equal sizes are set up last because that step works
    // on the filled row.
    ParamTip tip{};
    CopyCut(tip.tip, row.tip);
    CopyCut(tip.sposob, row.sposob);
    CopyCut(tip.comm, row.comm);
    CopyCut(tip.perem, row.perem);
    tip.lParam = row.param;
    CTextOboznSvHov::InitImePerAndIdenticalRazmer(tip);
    m_arrParTip.push_back(tip);
  }
}

std::wstring QDialogBaseWeld::GetFiltrStr(int iFiltrTip) {
  // Filter 0 and numbers outside the table give an empty string, which also keeps the index in
  // bounds; 2, for example, gives "У".
  return iFiltrTip >= 1 && iFiltrTip <= 5 ? kJointGroups[iFiltrTip].letter : L"";
}

QString QDialogBaseWeld::GetTextFiltrTipHov(int iTipHov) {
  return iTipHov >= 1 && iTipHov <= 5 ? QLoadStr(kJointGroups[iTipHov].groupText) : QString();
}

void QDialogBaseWeld::MessageNoTipOfSposob(int iFiltrTip, const std::wstring& wsSposob) {
  // The pattern receives the standard, the group text and the method in this order. A filter
  // outside 1 to 5 leaves the group text empty.
  LibMessage(fmt::format(fmt::runtime(LoadStr(30122)), m_textTemp.m_sStandart,
                         GetTextFiltrTipHov(iFiltrTip).toStdWString(), wsSposob),
             vtapi::vtMessageWarning, false);
}

bool QDialogBaseWeld::IsAddTip(size_t index, std::wstring& wsSposob) {
  if (index >= m_arrTipSpos.size()) return false;
  // The methods of a row are read up to the first empty slot, which ends the list. The empty slot
  // is tested before the comparison, so an empty method name matches no row.
  for (const wchar_t* method : MethodsOf(m_arrTipSpos[index])) {
    if (method[0] == L'\0') return false;
    if (wsSposob == method) return true;
  }
  return false;
}

bool QDialogBaseWeld::IsAddTip(const std::wstring& name, int iFiltrTip, wchar_t letter) {
  if (iFiltrTip == 0 || name.empty()) return true;
  if (name.front() == letter) return true;
  if (iFiltrTip != 5) return false;
  // Filter 5 gathers the kinds without a button of their own: with it "К1" passes, since К is none
  // of the four letters, while "Т3" is refused.
  return std::wstring_view(L"\u041D\u0421\u0422\u0423").find(name.front()) == std::wstring_view::npos;
}

// The base has no texts of its own to give; a dialog that fills the joint-type menu overrides
// this.
QString QDialogBaseWeld::GetStrTextParam(int /*iTypeParam*/, const wchar_t* /*pStr*/) { return {}; }

void QDialogBaseWeld::InitFiltrTypeTip(QButtonGroup* groupTipFiltr, QPushButton* allFRButton, QPushButton* cFRButton,
                                       QPushButton* uFRButton, QPushButton* tFRButton, QPushButton* nFRButton,
                                       QPushButton* pFRButton) {
  // The array must keep the order of kJointGroups, because the position becomes both the button id
  // and the index of its tooltip.
  QPushButton* const groupButtons[6] = {allFRButton, cFRButton, uFRButton, tFRButton, nFRButton, pFRButton};
  for (int id = 0; id < 6; ++id) {
    groupTipFiltr->addButton(groupButtons[id], id);
    SetTextToolTips(groupButtons[id], kJointGroups[id].buttonTip, 30894, kCheckedStyle, false);
  }
  allFRButton->setChecked(true);
}

bool QDialogBaseWeld::RightClickKonstrPB(const QPoint& pos, QPushButton* pPBKonstr, int& iFiltrTip) {
  QMenu menu(this);
  for (int group = 0; group < 6; ++group) {
    // The flags have no entry for "all kinds", hence the shift by one: group 3 looks at
    // bFiltrTip[2]. Group 0 is offered even when the standard has no joint types at all.
    if (group > 0 && !m_stStandart.bFiltrTip[group - 1]) continue;
    QAction* action = menu.addAction(QLoadStr(kJointGroups[group].menuItem));
    // Skipped groups make the place in the menu differ from the group number, so the number
    // travels with the action. With groups 0 and 3 alone on offer, the second item still carries
    // 3.
    action->setData(group);
    if (group == iFiltrTip) action->setIcon(QIcon(":/images/res/Set.png"));
  }
  QAction* chosen = menu.exec(pPBKonstr->mapToGlobal(pos));
  // A menu closed without a choice leaves the caller's filter untouched. Choosing the group that
  // is already set returns true as well.
  if (!chosen) return false;
  iFiltrTip = chosen->data().toInt();
  return true;
}

int QDialogBaseWeld::GetIndexParamRazmerHov() {
  // Bit 0x400 of the standard's filter word makes one size row serve a whole kind: a joint "С8"
  // then matches a row "С1" by its first letter. Without the bit the full type names must be
  // equal.
  const bool byFirstLetter = (m_stStandart.filtr & 0x400) != 0;
  const std::wstring& tip = m_textTemp.m_sTip;
  for (size_t i = 0; i < m_arrParTip.size(); ++i) {
    const ParamTip& row = m_arrParTip[i];
    const bool typeMatches = byFirstLetter ? !tip.empty() && row.tip[0] == tip[0] : tip == row.tip;
    if (!typeMatches) continue;
    // A row with an empty method or "*" fits any method. The first fitting row wins, so such a
    // general row hides a more specific one that stands after it. When no row fits the result is
    // -1, which SelectedRow turns into null.
    if (row.sposob[0] == L'\0' || row.sposob[0] == L'*' || m_textTemp.m_sSposob == row.sposob)
      return static_cast<int>(i);
  }
  return -1;
}

bool QDialogBaseWeld::IsTipSposobMessage(bool bMessage) {
  const bool hasTip = !m_textTemp.m_sTip.empty();
  const bool hasSposob = !m_textTemp.m_sSposob.empty();
  // Type and method belong together. Both empty is accepted, and a type alone is accepted when the
  // standard's sposob is 0; a method without a type is refused. Message 30960 reports a type
  // lacking its method, 30959 the reverse.
  const bool consistent = hasTip ? hasSposob || m_stStandart.sposob == 0 : !hasSposob;
  if (!consistent && bMessage) LibMessage(hasTip ? 30960 : 30959, vtapi::vtMessageWarning, false);
  return consistent;
}

// -- number, count, length, pitch, overlap, depth, meniscus

void QDialogBaseWeld::SetNumSeams(QComboBoxSL* comboBox) {
  LoadDBValueText(comboBox, slBDValueText, "NumSeam", -1, false, true);
  // The seam number belongs to the command, not to the working text. With another command, or
  // none, the cast gives null and the field starts at 0.
  const auto* command = dynamic_cast<CWeldSymbols*>(m_pProcess);
  comboBox->SetCurrentInt(command ? command->GetNumHov() : 0);
  comboBox->SetRangeInt(0, 999, 4, false);
  SetTextToolTips(comboBox, IntRangeText(31867, 0, 999), QLoadStr(31866), kComboFocusStyle, false);
  comboBox->setContextMenuPolicy(Qt::CustomContextMenu);
  // This connection is made on each call, and Qt keeps duplicates, so the method is to be called
  // once per dialog.
  connect(comboBox, &QWidget::customContextMenuRequested, this, &QDialogBaseWeld::OnRightClickNum);
}

void QDialogBaseWeld::SetCountSeams(QLabel* label) {
  // The count is shown in a 3D document; elsewhere the label gets a fixed text. The pointer is
  // tested first because there may be no application object.
  const bool model = g_CSeamline && g_CSeamline->IsDoc() && g_CSeamline->Is3Doc();
  const auto* command = dynamic_cast<CWeldSymbols*>(m_pProcess);
  label->setText(model ? QString::number(command ? command->GetSummHov() : 0) : QLoadStr(31872));
  SetTextToolTips(label, 31865, 31864, "QLabel{border-style: inset; border-width: 1px;}", false);
}

void QDialogBaseWeld::SetLenSeam(QComboBoxSL* comboBox, QLabel* lenLabel) {
  // This one flag picks the value list, the caption and the range together, so they always
  // describe the same unit. kDialogOdin stays linear even with m_bAnglL set, and takes its value
  // from its own length field.
  const bool angle = m_textTemp.m_bAnglL && slHelpID_ != kDialogOdin;
  FillLengthOrPitch(comboBox, angle ? "AnglLH" : "Lhov",
                    slHelpID_ == kDialogOdin ? m_textTemp.m_CDopZnHer.m_sLOdHov : m_textTemp.m_sLhov);
  if (lenLabel) lenLabel->setText(QLoadStr(angle ? 30525 : 30520));
  // The method can run again when the unit changes. Connecting during set-up alone keeps a right
  // click from opening the menu several times, so the first call has to come while m_bInitDialog
  // is true.
  if (m_bInitDialog) connect(comboBox, &QWidget::customContextMenuRequested, this, &QDialogBaseWeld::OnRightClickLen);
  SetDoubleField(*this, comboBox, angle ? kLengthAngle : kLength);
}

void QDialogBaseWeld::SetHagSeam(QComboBoxSL* comboBox, QLabel* lenLabel) {
  // Works as SetLenSeam does, but has no exception for kDialogOdin. The same m_sHag holds the
  // pitch or the angle, so changing the unit changes its meaning, not its place.
  const bool angle = m_textTemp.m_bAnglH;
  FillLengthOrPitch(comboBox, angle ? "AnglLH" : "Hag", m_textTemp.m_sHag);
  if (lenLabel) lenLabel->setText(QLoadStr(angle ? 31943 : 31942));
  if (m_bInitDialog) connect(comboBox, &QWidget::customContextMenuRequested, this, &QDialogBaseWeld::OnRightClickHag);
  SetDoubleField(*this, comboBox, angle ? kPitchAngle : kPitch);
}

void QDialogBaseWeld::FillLengthOrPitch(QComboBoxSL* comboBox, const char* list, const std::wstring& value) {
  // Emptying and refilling the list would signal text changes. Besides causing redraws, a slot
  // such as OnCurrentStrLen would overwrite m_sLhov, the very string `value` refers to, before it
  // is put back into the field.
  const QSignalBlocker quiet(comboBox);
  comboBox->clear();
  LoadDBValueText(comboBox, slBDValueText, list, 2, false, true);
  comboBox->SetCurrentStrDouble(value, 2);
  comboBox->setContextMenuPolicy(Qt::CustomContextMenu);
}

QDialogBase::slTypeComboBox QDialogBaseWeld::GetTypeCBLen() {
  // The condition must stay equal to the one in SetLenSeam, otherwise the right-click menu and the
  // validation would look for the widget of the other unit.
  return m_textTemp.m_bAnglL && slHelpID_ != kDialogOdin ? slCBAnglL : slCBLen;
}

QDialogBase::slTypeComboBox QDialogBaseWeld::GetTypeCBHag() const { return m_textTemp.m_bAnglH ? slCBAnglH : slCBHag; }

void QDialogBaseWeld::InitListOverlapDepth(QComboBoxSL* overlapBox, QComboBoxSL* depthBox) {
  LoadDBValueText(overlapBox, slBDValueText, "Overlap", -1, false, true);
  // Overlap is a whole number from 0 to 100, so it takes the integer range, while depth goes
  // through the decimal helper.
  overlapBox->SetRangeInt(0, 100, 7, true);
  SetTextToolTips(overlapBox, IntRangeText(31951, 0, 100), QLoadStr(31950), kComboFocusStyle, false);
  overlapBox->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(overlapBox, &QWidget::customContextMenuRequested, this, &QDialogBaseWeld::OnRightClickOverlap);
  LoadDBValueText(depthBox, slBDValueText, "Depth", 2, false, true);
  SetDoubleField(*this, depthBox, kDepth);
  depthBox->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(depthBox, &QWidget::customContextMenuRequested, this, &QDialogBaseWeld::OnRightClickDepth);
}

namespace {
constexpr int32_t kHideJointSizesIn2D = 0x2000;  // interface word of the designation command, bit 13
}  // namespace

void QDialogBaseWeld::InitJointSizeFields(std::vector<QWidget*> fields) {
  // The list is kept because the rule is applied again later. The pointers are used without a
  // test, so they must be non-null and stay alive as long as this list is in use.
  jointSizeFields_ = std::move(fields);
  ApplyJointSizeRule();
}

void QDialogBaseWeld::ApplyJointSizeRule() {
  const bool hidden = g_CSeamline && g_CSeamline->Is2Doc() && g_CSeamline->IsParInterfase(kHideJointSizesIn2D, 0);
  // The rule works one way: it hides fields but never shows them. Outside a 2D document, or with
  // the option off, visibility is left to whoever set it.
  if (!hidden) return;
  for (QWidget* field : jointSizeFields_) field->hide();
}

void QDialogBaseWeld::InitMeniskSeam(QComboBoxSL* comboBoxUp, QComboBoxSL* comboBoxDown, QPushButton* btUp,
                                     QPushButton* btDown) {
  // Each side has its own slot, so the combo box is paired with the member pointer that connect
  // needs; everything else is equal for both.
  const std::pair<QComboBoxSL*, void (QDialogBaseWeld::*)(const QPoint&)> sides[] = {
      {comboBoxUp, &QDialogBaseWeld::OnRightClickMeniskUp}, {comboBoxDown, &QDialogBaseWeld::OnRightClickMeniskDown}};
  for (const auto& [combo, slot] : sides) {
    LoadDBValueText(combo, slBDValueText, "MeniscSeam", 2, false, true);
    SetDoubleField(*this, combo, kMeniscus);
    combo->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(combo, &QWidget::customContextMenuRequested, this, slot);
  }
  SetTextToolTips(btUp, 32207, 31874, QString(), false);
  SetTextToolTips(btDown, 32207, 31874, QString(), false);
}

void QDialogBaseWeld::SetTextToolTipsRazm(QComboBoxSL* pcbSL, int typeTips) {
  // Indexed by typeTips, with 0.01 as the common lower limit. Type 2, for example, announces 0.01
  // to 100. This sets the tooltip alone, not the range of the field, and an unknown type leaves
  // the tooltip as it was.
  static const struct {
    int text;
    double max;
    int title;
  } kinds[] = {{30284, 50, 30283}, {30288, 50, 30287}, {30855, 100, 30283}, {30282, 100, 31928}};
  if (typeTips < 0 || typeTips >= static_cast<int>(std::size(kinds))) return;
  const auto& kind = kinds[typeTips];
  SetTextToolTips(pcbSL, CSeamline::GetQStrZn(kind.text, 0.01, kind.max), QLoadStr(kind.title), kComboFocusStyle,
                  false);
}

bool QDialogBaseWeld::ValidateLenAndHag() {
  // A length in degrees cannot be compared with a linear pitch or the reverse, so mixed units pass
  // without a check.
  if (m_textTemp.m_bAnglL != m_textTemp.m_bAnglH) return true;
  const double length = GetZnParam(m_textTemp.m_sLhov, false);
  const double pitch = GetZnParam(m_textTemp.m_sHag, false);
  // The two signs differ at equality. With length 50 and pitch 50, m_bZnakHag refuses and
  // m_bZnakHagH accepts. With neither sign set the pitch is not checked. If both are set, the
  // message is the one for m_bZnakHag.
  const bool refused = (m_textTemp.m_bZnakHag && length >= pitch) || (m_textTemp.m_bZnakHagH && length > pitch);
  if (!refused) return true;
  LibMessage(m_textTemp.m_bZnakHag ? 30469 : 30956, vtapi::vtMessageWarning, false);
  return false;
}

// -- text fields

void QDialogBaseWeld::SetKategText(QTextEdit* textEdit) {
  SetupTextField(textEdit, m_textTemp.m_CDopZnHer.m_sKatkontr, kKategLength, 30296, 30295);
  connect(textEdit, &QWidget::customContextMenuRequested, this, &QDialogBaseWeld::OnRightClickTextKateg);
}

void QDialogBaseWeld::SetSuffiksText(QTextEdit* textEdit) {
  SetupTextField(textEdit, m_textTemp.m_sSuffiks, kSuffiksLength, 30294, 30293);
  connect(textEdit, &QWidget::customContextMenuRequested, this, &QDialogBaseWeld::OnRightClickTextSuffiks);
}

void QDialogBaseWeld::SetupTextField(QTextEdit* textEdit, const std::wstring& text, int limit, int tipText,
                                     int tipTitle) {
  textEdit->setPlainText(QString::fromStdWString(text));
  textEdit->setContextMenuPolicy(Qt::CustomContextMenu);
  // The limit is only announced here; the text itself is put in uncut, and ValidateLenStrTextEdit
  // does the cutting.
  SetTextToolTips(textEdit, QString::fromStdWString(FormatText(tipText, limit)), QLoadStr(tipTitle), kTextFocusStyle,
                  false);
}

std::wstring QDialogBaseWeld::ValidateLenStrTextEdit(QTextEdit* textEdit, int width) {
  QString text = textEdit->toPlainText();
  if (text.size() <= width) return text.toStdWString();
  // The length is counted in QString's UTF-16 units. Of 70 characters typed into a field limited
  // to 63, the first 63 stay.
  text.truncate(width);
  {
    // Writing the cut text back would signal another text change and start the validation again.
    // setPlainText also moves the cursor to the start, so it is put back at the end for further
    // typing. The blocker ends before the message appears, with the field already corrected.
    const QSignalBlocker quiet(textEdit);
    textEdit->setPlainText(text);
    textEdit->moveCursor(QTextCursor::End);
  }
  LibMessage(FormatText(31927, width), vtapi::vtMessageWarning, false);
  return text.toStdWString();
}

// -- labels and combo texts

void QDialogBaseWeld::SetDlgItemTextCommSize(QLabel* pLabel, const wchar_t* pwsStrLabel) {
  // A null or empty comment is replaced by the text 30831, so the label does not end right after
  // its caption.
  const bool given = pwsStrLabel && pwsStrLabel[0] != L'\0';
  pLabel->setText(QLoadStr(31888) + (given ? QString::fromWCharArray(pwsStrLabel) : QLoadStr(30831)));
}

void QDialogBaseWeld::SetDlgItemCbNullText(QComboBoxSL* pComboBox, wchar_t* pwsStrValue, size_t sizeStrValue) {
  pComboBox->setEditText(QString());
  // Ending the buffer at its first character is enough to empty it; the size only serves to tell
  // that there is room for the terminator.
  if (pwsStrValue && sizeStrValue > 0) pwsStrValue[0] = L'\0';
}

void QDialogBaseWeld::SetDlgItemCbSizeText(QComboBoxSL* pComboBox, const wchar_t* pwsStrIme, const wchar_t* pwsStrValue,
                                           bool bStdHov) {
  const std::wstring value = pwsStrValue ? pwsStrValue : L"";
  // A value with a slash, such as "3/4", is not a single number, so it is selected as text and
  // added to the list when absent. Other values go through the numeric setter.
  if (value.find(L'/') != std::wstring::npos)
    FindSelectStrComboBox(pComboBox, value, true);
  else
    pComboBox->SetCurrentStrDouble(value, 2);
  // In a standard seam, a size that the standard fixes is shown but cannot be edited. Other seams
  // leave the enabled state alone.
  if (bStdHov) pComboBox->setEnabled(!m_textTemp.IsSizeConstParam(pwsStrIme));
  if (QLineEdit* edit = pComboBox->lineEdit()) edit->setCursorPosition(static_cast<int>(value.size()));
}

// Selects the item equal to the value (as the validating combo box does: "8" never selects
// "8,5"; an item with a comment after three spaces matches by its start), else adds it.
void QDialogBaseWeld::FindSelectStrComboBox(QComboBox* pQCb, const std::wstring& wstr, bool bInsert) {
  const QString value = QString::fromStdWString(wstr);
  for (int i = 0; i < pQCb->count(); ++i) {
    const QString item = pQCb->itemText(i);
    const bool commented = item.contains(QStringLiteral("   "));
    // The three spaces are part of the comparison, so "8" finds "8   note" but not "80   note".
    if (item.compare(value, Qt::CaseInsensitive) == 0 ||
        (commented && item.startsWith(value + QStringLiteral("   "), Qt::CaseInsensitive))) {
      pQCb->setCurrentIndex(i);
      return;
    }
  }
  // Without bInsert, a value that is not found leaves the current selection unchanged.
  if (!bInsert) return;
  pQCb->addItem(value);
  pQCb->setCurrentIndex(pQCb->count() - 1);
}

// -- size fields

void QDialogBaseWeld::ValidateDoubleRazm(QString& text, slTypeComboBox kind) {
  QComboBoxSL* combo = GetComboBoxSL(GetWidgetCB(kind));
  // Text is validated when the focus is in the combo box or its line edit, that is, while the user
  // edits it. A change that comes from elsewhere, as when the twin field is filled, is neither
  // checked nor stored through this path.
  if (!combo || focusWidget() == nullptr || (focusWidget() != combo && focusWidget() != combo->lineEdit())) return;
  const ParamTip* row = SelectedRow();
  // The kind of size comes from the selected row: lTypeF for the face fields, lTypeFD for the
  // additional one, lTypeO for the back. Kind 2 uses the validator that is given the slash;
  // without a row the kind stays 0 and plain decimal validation applies.
  int32_t sizeKind = 0;
  if (row)
    sizeKind = kind == slCBRazmSUp || kind == slCBRazmDUp ? row->lTypeF
               : kind == slCBRazmDop                      ? row->lTypeFD
                                                          : row->lTypeO;
  if (sizeKind == 2)
    combo->ValidateDoubleKatet(text, "/");
  else
    combo->ValidateDouble(text);
  UpdateCurrentStrRazm(text, kind);
}

ParamTip* QDialogBaseWeld::SelectedRow() {
  // The range test covers the -1 of GetIndexParamRazmerHov as well as an index left over from a
  // longer table. The pointer leads into m_arrParTip, so it must not be kept across LoadParamTip,
  // which clears and refills the vector.
  return m_iSelParam >= 0 && m_iSelParam < static_cast<int>(m_arrParTip.size()) ? &m_arrParTip[m_iSelParam] : nullptr;
}

void QDialogBaseWeld::SetFieldText(slTypeComboBox kind, const QString& text) {
  if (QComboBox* combo = GetComboBox(GetWidgetCB(kind))) {
    // Blocking the signals stops twin fields from answering each other: without it the text
    // written here would come back as a new edit of this field.
    const QSignalBlocker quiet(combo);
    combo->setEditText(text);
  }
}

void QDialogBaseWeld::UpdateCurrentStrRazm(QString text, slTypeComboBox kind) {
  ParamTip* row = SelectedRow();
  QString trimmed = text;
  // The trimming is done on a copy. The row and the twin field get the trimmed form, while `text`
  // keeps what was typed for the single size.
  TrimParamNull(trimmed);
  const auto store = [row, &trimmed](wchar_t(ParamTipVariable::*pair)[2][10]) {
    // The value goes into the second text of the pair, cut to 9 characters by its size of 10.
    // Without a selected row nothing is stored, and the fields still follow each other.
    if (row) CopyCut((row->stPTV.*pair)[1], trimmed.toStdWString());
  };
  // A single size and its double-size field follow each other.
  const auto single = [&](std::wstring& value, wchar_t(ParamTipVariable::*pair)[2][10], slTypeComboBox twin) {
    // The working text takes the input even when it is empty. An empty input then stops, so
    // clearing the single size leaves the row and the double-size field with their last value.
    value = text.toStdWString();
    if (value.empty()) return;
    store(pair);
    SetFieldText(twin, trimmed);
  };
  const auto twinOf = [&](wchar_t(ParamTipVariable::*pair)[2][10], slTypeComboBox singleKind, std::wstring& value) {
    store(pair);
    QWidget* field = GetWidgetCB(singleKind);
    // The row has the value by now; the single size follows only if its field can be used and
    // already holds something. With m_sParam empty, typing 5 into the double-size field changes
    // the row but does not switch the single size on.
    if (!field || !field->isVisible() || !field->isEnabled() || value.empty()) return;
    value = trimmed.toStdWString();
    SetFieldText(singleKind, trimmed);
  };
  switch (kind) {
    case slCBRazmSUp:
      single(m_textTemp.m_sParam, &ParamTipVariable::parF1, slCBRazmDUp);
      break;
    case slCBRazmSDown:
      single(m_textTemp.m_sParamObor, &ParamTipVariable::parO1, slCBRazmDDown);
      break;
    case slCBRazmDUp:
      twinOf(&ParamTipVariable::parF1, slCBRazmSUp, m_textTemp.m_sParam);
      break;
    case slCBRazmDDown:
      twinOf(&ParamTipVariable::parO1, slCBRazmSDown, m_textTemp.m_sParamObor);
      break;
    case slCBRazmDop:
      // The additional size has no twin field, so the working text and the row both take the
      // trimmed value directly.
      m_textTemp.m_sParamDop = trimmed.toStdWString();
      store(&ParamTipVariable::parFD1);
      break;
    case slCBMeniskUp:
      // A meniscus is kept in the row and not in the working text. Its trimmed form is written
      // back into the same field, with signals blocked, so the user sees what was stored.
      store(&ParamTipVariable::parF2);
      SetFieldText(slCBMeniskUp, trimmed);
      break;
    case slCBMeniskDown:
      store(&ParamTipVariable::parO2);
      SetFieldText(slCBMeniskDown, trimmed);
      break;
    default:
      break;
  }
  // Both calls read the result, so they come after the stores. They run for an unhandled kind as
  // well. The base versions do nothing; a derived dialog gives them their effect.
  UpdateSvzInfo(false, false);
  UpdateViewProsmotrObozn();
}

// -- right-click slots

void QDialogBaseWeld::OnRightClickNum(const QPoint& pos) { ContextMenuCB(slCBNum, pos, true, slMenuEditDop); }
void QDialogBaseWeld::OnRightClickHerUp(const QPoint& pos) {
  // The ISO dialog has roughness combo boxes with ids of their own, so the same slot picks the id
  // by dialog.
  ContextMenuCB(slHelpID_ == kDialogISO ? slCBHerohISOUp : slCBHerohUp, pos, false, slMenuEditDop);
}
void QDialogBaseWeld::OnRightClickHerDown(const QPoint& pos) {
  ContextMenuCB(slHelpID_ == kDialogISO ? slCBHerohISODown : slCBHerohDown, pos, false, slMenuEditDop);
}
// The kind is asked for at the moment of the click, so one connection serves both length and angle
// after the unit has changed.
void QDialogBaseWeld::OnRightClickLen(const QPoint& pos) { ContextMenuCB(GetTypeCBLen(), pos, true, slMenuEditDop); }
void QDialogBaseWeld::OnRightClickHag(const QPoint& pos) { ContextMenuCB(GetTypeCBHag(), pos, true, slMenuEditDop); }
void QDialogBaseWeld::OnRightClickOverlap(const QPoint& pos) { ContextMenuCB(slCBOverlap, pos, true, slMenuEditDop); }
void QDialogBaseWeld::OnRightClickDepth(const QPoint& pos) { ContextMenuCB(slCBDepth, pos, true, slMenuEditDop); }
void QDialogBaseWeld::OnRightClickRazmSUp(const QPoint& pos) { ContextMenuCB(slCBRazmSUp, pos, true, slMenuEditDop); }
void QDialogBaseWeld::OnRightClickRazmSDown(const QPoint& pos) {
  ContextMenuCB(slCBRazmSDown, pos, true, slMenuEditDop);
}
void QDialogBaseWeld::OnRightClickRazmDUp(const QPoint& pos) { ContextMenuCB(slCBRazmDUp, pos, true, slMenuEditDop); }
void QDialogBaseWeld::OnRightClickRazmDDown(const QPoint& pos) {
  ContextMenuCB(slCBRazmDDown, pos, true, slMenuEditDop);
}
void QDialogBaseWeld::OnRightClickRazmDop(const QPoint& pos) { ContextMenuCB(slCBRazmDop, pos, true, slMenuEditDop); }
void QDialogBaseWeld::OnRightClickMeniskUp(const QPoint& pos) { ContextMenuCB(slCBMeniskUp, pos, true, slMenuEditDop); }
void QDialogBaseWeld::OnRightClickMeniskDown(const QPoint& pos) {
  ContextMenuCB(slCBMeniskDown, pos, true, slMenuEditDop);
}
void QDialogBaseWeld::OnRightClickTextKateg(const QPoint& pos) { ContextMenuTE(slTEKategText, pos); }
void QDialogBaseWeld::OnRightClickTextSuffiks(const QPoint& pos) { ContextMenuTE(slTESuffiksText, pos); }

// -- validation slots

void QDialogBaseWeld::ValidateField(slTypeComboBox kind, QString& text, bool integer) {
  QComboBoxSL* combo = GetComboBoxSL(GetWidgetCB(kind));
  // A dialog without this field leaves the text unchecked. Otherwise the validator works on the
  // caller's string, which is what the caller goes on to use.
  if (!combo) return;
  if (integer)
    combo->ValidateInt(text);
  else
    combo->ValidateDouble(text);
}

void QDialogBaseWeld::ValidateAndRedraw(slTypeComboBox kind, QString& text, bool integer) {
  // Neither the working text nor the size row is written here; the matching OnCurrentStr slots do
  // that.
  ValidateField(kind, text, integer);
  UpdateViewProsmotrObozn();
}

void QDialogBaseWeld::OnValidateIntNum(QString text) {
  ValidateField(slCBNum, text, true);
  // The number is not part of the working text, so it is handed on to the dialog instead of being
  // stored.
  UpdateHideAll(text);
}
void QDialogBaseWeld::OnValidateDoubleLen(QString text) {
  // Validation comes first because it gets the string by reference; what is stored is the text as
  // the validator leaves it.
  ValidateField(GetTypeCBLen(), text, false);
  m_textTemp.m_sLhov = text.toStdWString();
  UpdateViewProsmotrObozn();
}
void QDialogBaseWeld::OnValidateDoubleHag(QString text) {
  ValidateField(GetTypeCBHag(), text, false);
  m_textTemp.m_sHag = text.toStdWString();
  UpdateHag(true, true);
}
void QDialogBaseWeld::OnValidateIntOverlap(QString text) { ValidateAndRedraw(slCBOverlap, text, true); }
void QDialogBaseWeld::OnValidateDoubleDepth(QString text) { ValidateAndRedraw(slCBDepth, text, false); }
void QDialogBaseWeld::OnValidateDoubleMeniskUp(QString text) { ValidateAndRedraw(slCBMeniskUp, text, false); }
void QDialogBaseWeld::OnValidateDoubleMeniskDown(QString text) { ValidateAndRedraw(slCBMeniskDown, text, false); }
// The size slots need more than ValidateAndRedraw: the selected row decides the validator, and the
// value has to reach the row and the twin field.
void QDialogBaseWeld::OnValidateDoubleRazmSUp(QString text) { ValidateDoubleRazm(text, slCBRazmSUp); }
void QDialogBaseWeld::OnValidateDoubleRazmSDown(QString text) { ValidateDoubleRazm(text, slCBRazmSDown); }
void QDialogBaseWeld::OnValidateDoubleRazmDUp(QString text) { ValidateDoubleRazm(text, slCBRazmDUp); }
void QDialogBaseWeld::OnValidateDoubleRazmDDown(QString text) { ValidateDoubleRazm(text, slCBRazmDDown); }
void QDialogBaseWeld::OnValidateDoubleRazmDop(QString text) { ValidateDoubleRazm(text, slCBRazmDop); }

void QDialogBaseWeld::OnValidateLenStrKateg() {
  // Without the edit field the stored text stays as it was, and the preview is redrawn all the
  // same.
  if (QTextEdit* edit = GetTextEdit(slTEKategText))
    m_textTemp.m_CDopZnHer.m_sKatkontr = ValidateLenStrTextEdit(edit, kKategLength);
  UpdateViewProsmotrObozn();
}
void QDialogBaseWeld::OnValidateLenStrSuffiks() {
  if (QTextEdit* edit = GetTextEdit(slTESuffiksText))
    m_textTemp.m_sSuffiks = ValidateLenStrTextEdit(edit, kSuffiksLength);
  UpdateViewProsmotrObozn();
}

// -- current-text slots

void QDialogBaseWeld::OnCurrentStrNum(QString text) { UpdateHideAll(text); }
void QDialogBaseWeld::OnCurrentStrLen(QString text) {
  // The current-text slots take the text as it comes, without validation.
  m_textTemp.m_sLhov = text.toStdWString();
  UpdateViewProsmotrObozn();
}
void QDialogBaseWeld::OnCurrentStrHag(QString text) {
  m_textTemp.m_sHag = text.toStdWString();
  // A new pitch goes through UpdateHag rather than straight to the preview, as it does after
  // validation.
  UpdateHag(true, true);
}
void QDialogBaseWeld::OnCurrentStrOverlap(QString text) {
  m_textTemp.m_sOverlap = text.toStdWString();
  UpdateViewProsmotrObozn();
}
void QDialogBaseWeld::OnCurrentStrDepth(QString text) {
  m_textTemp.m_sDepth = text.toStdWString();
  UpdateViewProsmotrObozn();
}
// These go past the focus test of ValidateDoubleRazm, so a size chosen from the list is applied
// wherever the focus is.
void QDialogBaseWeld::OnCurrentStrRazmSUp(QString text) { UpdateCurrentStrRazm(text, slCBRazmSUp); }
void QDialogBaseWeld::OnCurrentStrRazmSDown(QString text) { UpdateCurrentStrRazm(text, slCBRazmSDown); }
void QDialogBaseWeld::OnCurrentStrRazmDUp(QString text) { UpdateCurrentStrRazm(text, slCBRazmDUp); }
void QDialogBaseWeld::OnCurrentStrRazmDDown(QString text) { UpdateCurrentStrRazm(text, slCBRazmDDown); }
void QDialogBaseWeld::OnCurrentStrRazmDop(QString text) { UpdateCurrentStrRazm(text, slCBRazmDop); }
void QDialogBaseWeld::OnCurrentStrMeniskUp(QString text) { UpdateCurrentStrRazm(text, slCBMeniskUp); }
void QDialogBaseWeld::OnCurrentStrMeniskDown(QString text) { UpdateCurrentStrRazm(text, slCBMeniskDown); }
