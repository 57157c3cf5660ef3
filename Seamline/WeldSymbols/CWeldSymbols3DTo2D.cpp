/*
 * Sets up the transfer command, turns panel events into option changes and keeps the prompt in
 * step with the picks. The panel controls are created from stPar3DTo2D, so InitParamCommand(true)
 * has to run before InitProcessDopParamCreateTab for stored options to show. Afterwards button and
 * control events change typeSelect_ or the options, while cursor events go on to the picking
 * methods. Whether arrSelectObj_ is empty decides if Enter is enabled and which text goes into the
 * prompt, and Enter starts the conversion.
 */
#include "CWeldSymbols3DTo2D.h"

#include <cstring>

#include <fmt/format.h>
#include <fmt/xchar.h>

#include "CSeamline.h"
#include "SLConfigFiles.h"
#include "SLHelpers.h"

namespace {

constexpr const wchar_t* kOptionsFile = L"Weld3DTo2D.cfg";
constexpr int32_t kTransferHelpTopic = 223;
constexpr int32_t kTab = 31341;
constexpr int32_t kCalculateCheck = 31332;
constexpr int32_t kAssociativeCheck = 31339;
constexpr int32_t kFindList = 31340;
constexpr int32_t kPickedPromptPart = 31369;

bool Fail(const wchar_t* function) { return g_CSeamline ? g_CSeamline->SetLibError(30024, function) : false; }

// The options as the file holds them: flags as bytes, so that any stored byte reads safely.
slPar3DTo2D OptionsFromBytes(const unsigned char (&bytes)[sizeof(slPar3DTo2D)]) {
  // A stored flag byte of 2 becomes true here, whereas copying it straight into a bool would be
  // undefined behaviour. The find type starts at byte 4, after two flags and two padding bytes.
  slPar3DTo2D options{bytes[0] != 0, bytes[1] != 0, slFind3D};
  int32_t typeFind = 0;
  std::memcpy(&typeFind, bytes + 4, sizeof typeFind);
  // A stored value outside 0 to 2, say 7, is ignored and slFind3D stays.
  if (typeFind >= slFind3D && typeFind <= slFind3DAnd2DLM3D) options.typeFind = typeFind;
  return options;
}

}  // namespace

CWeldSymbols3DTo2D::CWeldSymbols3DTo2D() = default;

CWeldSymbols3DTo2D::~CWeldSymbols3DTo2D() {
  phantom2D_ = nullptr;
  macroTmp_ = nullptr;
  arrSelectObj_.clear();
  arrLenObj_.clear();
}

// ---------------------------------------------------------------- options and preparation

bool CWeldSymbols3DTo2D::InitParamCommand(bool bLoad) {
  if (!bLoad) {
    slPar3DTo2D stored{};
    // Zeroing the whole record also sets its two padding bytes, which would otherwise reach the
    // file with arbitrary content.
    std::memset(&stored, 0, sizeof stored);
    stored.bCalculate = stPar3DTo2D.bCalculate;
    stored.bSelectAssocativView = stPar3DTo2D.bSelectAssocativView;
    stored.typeFind = stPar3DTo2D.typeFind;
    SaveLoadParamCommLibFileConfig(&stored, sizeof stored, true, 2, kOptionsFile);
    return true;
  }
  unsigned char bytes[sizeof(slPar3DTo2D)] = {};
  // The defaults go in first, so a failed read leaves them in force and still counts as success.
  stPar3DTo2D = {false, false, slFind3D};
  if (SaveLoadParamCommLibFileConfig(bytes, sizeof bytes, false, 2, kOptionsFile)) stPar3DTo2D = OptionsFromBytes(bytes);
  return true;
}

bool CWeldSymbols3DTo2D::InitProcessDopParamCreateTab() {
  // Fetched before the prompt is set up, because SetParamTransformOboznSvHov3DTo2D(true) resets
  // this phantom.
  phantom2D_ = m_process2D ? m_process2D->GetPhantom2D() : nullptr;
  if (!phantom2D_) return Fail(L"CWeldSymbols::IPhantom2D");
  SetParamTransformOboznSvHov3DTo2D(true);
  m_procParam->SetOption(1, false);
  m_process->SetParameters(m_procParam);
  m_process->SetOption(1, true);
  m_process->SetOption(2, false);
  m_process->RefreshCursorText();
  if (!CreateTabTransform()) return Fail(L"CWeldSymbols::CreateTabTransform");
  SetTypeCreate();
  return true;
}

bool CWeldSymbols3DTo2D::CreateTabTransform() {
  if (!CreateTab(kTab, true)) return false;
  if (!ctrlParamSeam3DTo2D_.CreatePropCtrlParamSeam3DTo2D(this, stPar3DTo2D.bSelectAssocativView,
                                                         stPar3DTo2D.bCalculate))
    return false;
  // typeCreateOb_ is derived from bCalculate, so it must be set again whenever that option
  // changes: true gives slCreateWeld2D, false slCreateWeld2DLM3D.
  SetTypeCreate();
  return ctrlSelectSeam3DTo2D_.CreatePropCtrlSelectSeam3DTo2D(this, stPar3DTo2D.typeFind);
}

void CWeldSymbols3DTo2D::InitSpecToolBarType() {
  if (m_procParam) m_procParam->SetSpecToolBar(vtapi::pnEnterEscHelp);
}

bool CWeldSymbols3DTo2D::ExecuteCommand() {
  LightObj(nullptr, false);
  if (m_process) m_process->Run(m_procParam);
  LightObj(nullptr, false);
  return true;
}

// ---------------------------------------------------------------- panel

bool CWeldSymbols3DTo2D::OnButtonUpdate(int32_t buttonID, bool& enable, int&) {
  if (buttonID == vtapi::vtSpecButtonEnter) enable = !arrSelectObj_.empty();
  return true;
}

bool CWeldSymbols3DTo2D::OnButtonClick(int32_t buttonID) {
  switch (buttonID) {
    case vtapi::vtSpecButtonHelp: CSeamline::OpenHelpLib(kTransferHelpTopic); break;
    case vtapi::vtSpecButtonEnter: ExecuteTransformOboznWeld3DTo2D(); break;
    case vtapi::vtSpecButtonEscape: ExitCommandLib(); break;
    default: break;
  }
  return true;
}

void CWeldSymbols3DTo2D::OnControlCommand(const vtapi::IPropertyControlPtr&, int32_t buttonID) {
  switch (buttonID) {
    case 31334: typeSelect_ = slSelectUkaz; break;
    case 31335: typeSelect_ = slSelectFrame; break;
    case 31336: typeSelect_ = slSelectView; break;
    case 31337:
      typeSelect_ = slSelectDoc;
      // Acts at once instead of waiting for a click. The method puts typeSelect_ back to pointing
      // and refreshes the prompt itself, hence the early return.
      SelectDocOboznSvHov3DTo2D();
      return;
    default: return;
  }
  // Resetting the phantom drops a rectangle whose second corner was not yet given when the mode
  // changed.
  SetParamTransformOboznSvHov3DTo2D(true);
}

void CWeldSymbols3DTo2D::OnChangeControlValue(const vtapi::IPropertyControlPtr& control) {
  if (!control) return;
  switch (control->GetId()) {
    case kCalculateCheck:
      stPar3DTo2D.bCalculate = ctrlParamSeam3DTo2D_.IsCheckBox(kCalculateCheck, stPar3DTo2D.bCalculate);
      SetTypeCreate();
      break;
    case kAssociativeCheck:
      stPar3DTo2D.bSelectAssocativView =
          ctrlParamSeam3DTo2D_.IsCheckBox(kAssociativeCheck, stPar3DTo2D.bSelectAssocativView);
      // Picks in associative views stop qualifying once the option is off; switching it on leaves
      // the picks as they are.
      if (!stPar3DTo2D.bSelectAssocativView) ExcludeOboznGroupSelect();
      break;
    case kFindList: {
      const int index = ctrlSelectSeam3DTo2D_.GetListCurrentStringIndex(kFindList);
      // The list position is used directly as slFindOboznHov, so the list must keep the enum's
      // order. An index such as -1 leaves the old choice.
      if (index >= slFind3D && index <= slFind3DAnd2DLM3D) stPar3DTo2D.typeFind = index;
      ClearPicks();
      break;
    }
    default: return;
  }
  SetParamTransformOboznSvHov3DTo2D(false);
}

bool CWeldSymbols3DTo2D::OnPlacementChangedHandler(double x, double y, double, bool dynamic) {
  if (dynamic) {
    CallBeckProcCursorDynamic3DTo2D(x, y);
  } else {
    CallBeckProcCursorStatic3DTo2D(x, y);
  }
  return true;
}

// ---------------------------------------------------------------- prompt

void CWeldSymbols3DTo2D::SetParamTransformOboznSvHov3DTo2D(bool bUpdatePhantom) {
  if (bUpdatePhantom && phantom2D_) {
    phantom2D_->SetPhantomType(vtapi::vtUnknownPhantom);
    phantom2D_->Redraw();
    if (m_process2D) m_process2D->SetProcessCursor(vtapi::vtCursorSelect);
  }
  int32_t promptId = 31354;
  switch (typeSelect_) {
    case slSelectUkaz: promptId = 31354; break;
    case slSelectFrame:
      promptId = 31357;
      // Must follow the block above, which has just set the selection cursor when bUpdatePhantom
      // is true.
      if (m_process2D) m_process2D->SetProcessCursor(vtapi::vtCursorDefault);
      break;
    case slSelectView: promptId = 31356; break;
    case slSelectDoc: promptId = 31355; break;
  }
  ShowPrompt(promptId);
}

void CWeldSymbols3DTo2D::ShowPrompt(int32_t promptId) {
  const std::wstring picked = arrSelectObj_.empty() ? std::wstring() : LoadStr(kPickedPromptPart);
  std::wstring prompt;
  try {
    // The format text is known only at run time, so a malformed one throws; the handler then shows
    // it unformatted.
    prompt = fmt::format(fmt::runtime(LoadStr(promptId)), picked);
  } catch (const fmt::format_error&) {
    prompt = LoadStr(promptId);
  }
  if (m_process) m_process->SetPrompt(prompt);
  if (m_process) m_process->RefreshCursorText();
}
