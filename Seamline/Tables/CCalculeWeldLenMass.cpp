// The length-and-mass command: its options, preparation, panel and the opening of the table.
#include "CCalculeWeldLenMass.h"

#include <cstring>

#include <QMessageBox>

#include "CSeamline.h"
#include "DialogHostScope.h"
#include "JointSelection/QDialogEditLsM.h"
#include "SLCommandObjects.h"
#include "SLConfigFiles.h"
#include "SLHelpers.h"

namespace {

constexpr const wchar_t* kOptionsFile = L"WeldLenMass.cfg";
// These three masks are tested against lParCom3 through IsParCom3: 0x800 keeps the options in a
// file, 0x2000 opens the table at the start and 0x4000 opens it when Ctrl is held.
constexpr int32_t kParCom3OptionsFile = 1 << 11;
constexpr int32_t kParCom3TableAtStart = 1 << 13;
constexpr int32_t kParCom3TableWithCtrl = 1 << 14;
constexpr int32_t kTab = 31969;
constexpr int32_t kProcessCaption = 32002;
constexpr int32_t kTableButton = 31972;
constexpr int32_t kAllSeams = 31988;
constexpr int32_t kNumberList = 31989;
constexpr int32_t kDocumentMassCheck = 31987;
constexpr int kNoDesignations = 30474;
constexpr int kNoNumberChecked = 32030;
// By the registry's numbering, 1707 is the id of page 8.
constexpr int kSettingsPage = 1707;
constexpr int32_t kHelpTopic = 204;

// Yes (true) or No to a text of the command; OK alone without a panel, which ends it.
bool AskToGoOn(const std::wstring& text, bool withPanel) {
  if (g_VeltraApp) g_VeltraApp->PrepareLibraryCall();
  const QString title = QString::fromStdWString(kSeamlineDisplayName).toUpper();
  const auto buttons = withPanel ? QMessageBox::Yes | QMessageBox::No : QMessageBox::StandardButtons(QMessageBox::Ok);
  const int answer = CSeamline::LibMessageBox(title, QString::fromStdWString(text), buttons, QMessageBox::Warning,
                                              GetMainWindowWidget());
  return withPanel && answer == QMessageBox::Yes;
}

bool EndSilently() { return g_CSeamline->SetLibError(kErrorCancelled, L""); }

}  // namespace

// The record can come from a file, where a flag's byte may hold something other than 0 or 1, and
// reading such a bool directly is undefined. Each flag is therefore read as a byte and normalised,
// so 2 becomes true. A text choice outside 0 to 3 falls back to 0.
void ApplyRecordRule(TableTabParamLM& record) {
  for (bool* flag : {&record.bCalculeAll, &record.bCalculeDocMass, &record.bDensityListBool}) {
    unsigned char byte = 0;
    std::memcpy(&byte, flag, 1);
    *flag = byte != 0;
  }
  if (record.iTextObozn < 0 || record.iTextObozn > 3) record.iTextObozn = 0;
}

// Returned by reference, so another opener can be assigned in place of RunLengthMassTable;
// CreateDialogEditLsM then uses that one.
LengthMassTableOpener& LengthMassTable() {
  static LengthMassTableOpener opener = RunLengthMassTable;
  return opener;
}

CCalculeWeldLenMass::CCalculeWeldLenMass() = default;

CCalculeWeldLenMass::~CCalculeWeldLenMass() {
  for (ParamObozLsM& row : arrParLsM_) row.objectPtr = nullptr;
}

// ---------------------------------------------------------------- options and preparation

bool CCalculeWeldLenMass::InitParamCommand(bool bLoad) {
  const bool useFile = g_CSeamline && g_CSeamline->IsParCom3(kParCom3OptionsFile);
  if (bLoad) {
    // When the file is not in use or cannot be loaded, the options start from their defaults with
    // the calculation of all seams switched on.
    if (useFile && LoadRecordFileConfig(stTabParam_, kOptionsFile)) return true;
    stTabParam_ = TableTabParamLM{};
    stTabParam_.bCalculeAll = true;
    return true;
  }
  if (useFile) SaveLoadParamCommLibFileConfig(&stTabParam_, sizeof stTabParam_, true, 2, kOptionsFile);
  return true;
}

bool CCalculeWeldLenMass::InitProcessDopParamCreateTab() {
  if (!g_CSeamline) return false;
  const bool withPanel = static_cast<bool>(m_procParam);
  // Ctrl is read at the start, before any message can hold the command up and the user lets go of
  // the key.
  const bool tableWithCtrl = g_CSeamline->IsDownKey(slPressCtrl) && g_CSeamline->IsParCom3(kParCom3TableWithCtrl);
  CountObozLsM counters;
  const std::wstring analysis = CollectRows(counters);
  if (arrParLsM_.empty()) {
    LibMessage(kNoDesignations, vtapi::vtMessageWarning, true);
    return EndSilently();
  }
  // A non-empty analysis text needs the user's Yes. Without a panel AskToGoOn returns false
  // whatever is pressed, so any such text ends the command.
  if (!analysis.empty() && !AskToGoOn(analysis + LoadStr(withPanel ? 31983 : 31984), withPanel)) return EndSilently();
  if (!AnalizPropertyObozn()) return EndSilently();
  if (!withPanel) return true;
  m_procParam->SetIntProperty(-1);
  if (m_process) m_process->SetParameters(m_procParam);
  if (!CreateTabCalcule()) return g_CSeamline->SetLibError(30025, L"CCalculeWeldLenMass::CreateTabTable");
  m_procParam->SetCaption(LoadStr(kProcessCaption));
  // The table is not opened here, as the panel is not on screen yet; the flag leaves that to
  // OnButtonUpdate.
  bRunDlg_ = tableWithCtrl || g_CSeamline->IsParCom3(kParCom3TableAtStart);
  return true;
}

bool CCalculeWeldLenMass::CreateTabCalcule() {
  ArrayNumObozLsM numbers;
  LoadArrNumLsM(numbers);
  // The calls run in this order and stop at the first that fails, and the caller then reports
  // error 30025.
  return CreateTab(kTab, true) &&
         ctrlParamCalculeLM_.CreatePropCtrlParamCalculeLM(this, numbers, stTabParam_.bCalculeAll,
                                                          stTabParam_.bCalculeDocMass) &&
         CreateSeparator(-1) && CreateTextButton(kTableButton) && CreateSeparator(-1) &&
         ctrlServisCalculeLM_.CreatePropCtrlServisCalculeLM(this);
}

void CCalculeWeldLenMass::InitSpecToolBarType() {
  if (m_procParam) m_procParam->SetSpecToolBar(vtapi::pnEnterEscHelp);
}

bool CCalculeWeldLenMass::ExecuteCommand() {
  // Without a process there is no panel to choose in, so everything is calculated at once,
  // whatever bCalculeAll says.
  if (m_process) {
    m_process->Run(m_procParam);
  } else {
    CalculeLenMass(true, true);
  }
  return true;
}

// ---------------------------------------------------------------- the panel

bool CCalculeWeldLenMass::OnButtonClick(int32_t buttonId) {
  switch (buttonId) {
    case vtapi::vtSpecButtonEnter:
      // When the calculation returns false the user gets a message and the command goes on, so a
      // number can still be checked and Enter pressed again.
      if (!CalculeLenMass(stTabParam_.bCalculeAll, true)) {
        LibMessage(kNoNumberChecked, vtapi::vtMessageWarning, true);
        return false;
      }
      ExitCommandLib();
      return true;
    case vtapi::vtSpecButtonEscape: ExitCommandLib(); return true;
    case vtapi::vtSpecButtonHelp: CSeamline::OpenHelpLib(kHelpTopic); return true;
    default: return true;
  }
}

bool CCalculeWeldLenMass::OnButtonUpdate(int32_t, bool&, int&) {
  // The update call serves as the signal that the tab is visible. Until then bRunDlg_ stays set
  // and a later update tries again.
  if (!bRunDlg_ || !IsVisibleActivePropertyTab()) return true;
  // Cleared before the table opens, so that updates arriving while it is open do not open it a
  // second time.
  bRunDlg_ = false;
  if (g_CSeamline) g_CSeamline->SetDownKey(slPressNo);
  OnControlCommand(nullptr, kTableButton);
  return true;
}

void CCalculeWeldLenMass::OnChangeControlValue(const vtapi::IPropertyControlPtr& control) {
  if (!control) return;
  switch (control->GetId()) {
    case kAllSeams:
      stTabParam_.bCalculeAll = ctrlParamCalculeLM_.IsCheckBox(kAllSeams, stTabParam_.bCalculeAll);
      // The list of numbers matters only for a partial calculation, so it is hidden while all
      // seams are chosen.
      ctrlParamCalculeLM_.SetControlVisible(kNumberList, !stTabParam_.bCalculeAll);
      break;
    case kDocumentMassCheck:
      stTabParam_.bCalculeDocMass = ctrlParamCalculeLM_.IsCheckBox(kDocumentMassCheck, stTabParam_.bCalculeDocMass);
      break;
    default: break;
  }
}

void CCalculeWeldLenMass::OnControlCommand(const vtapi::IPropertyControlPtr&, int32_t buttonId) {
  switch (buttonId) {
    case 30815: GoOnWithCommand(217); break;
    case 30822: GoOnWithCommand(219); break;
    case 31970: GoOnWithCommand(223); break;
    // The command that follows depends on the document: 214 if Is2Doc() holds, otherwise 197.
    case 31973: GoOnWithCommand(g_CSeamline && g_CSeamline->Is2Doc() ? 214 : 197); break;
    case 30882: ExitCommandLib(); break;
    case 31971:
      // Opening the settings does not end this command, unlike the buttons that go on with another
      // one.
      if (g_CSeamline) g_CSeamline->ExecuteCommandSettings(kSettingsPage);
      break;
    case kTableButton: CreateDialogEditLsM(); break;
    default: break;
  }
}

void CCalculeWeldLenMass::GoOnWithCommand(uint32_t commandId) {
  if (g_CSeamline) g_CSeamline->SetCommandId(commandId);
  ExitCommandLib();
}

// ---------------------------------------------------------------- the table

void CCalculeWeldLenMass::CreateDialogEditLsM() {
  // The table opens only after a successful calculation; with a partial choice and no number
  // checked the user gets the same message as on Enter.
  if (!CalculeLenMass(stTabParam_.bCalculeAll, false)) {
    LibMessage(kNoNumberChecked, vtapi::vtMessageWarning, true);
    return;
  }
  const LengthMassTableOpener& table = LengthMassTable();
  // An empty opener means there is no table to show, and calling an empty std::function would
  // throw.
  if (!table) return;
  bUpdateParam_ = false;
  uint32_t next = 0;
  if (g_VeltraApp) g_VeltraApp->PrepareLibraryCall();
  table(*this, &next);
  // The table reports through next which command should follow. With 0 this command carries on;
  // with 217, for instance, it ends and 217 is set as the next one.
  if (next != 0) GoOnWithCommand(next);
}
