#include "CWeldSymbolsInfo.h"

#include <algorithm>
#include <memory>
#include <new>

#include <fmt/format.h>
#include <fmt/xchar.h>

#include "CDataMacro.h"
#include "CSeamline.h"
#include "ParamFunkcLibOboznWeld.h"
#include "SLConfigFiles.h"
#include "SLHelpers.h"
#include "WeldGenFunction.h"
#include "WeldSymbolsCommon.h"

using weld_symbols::kFindRadius;
using weld_symbols::kSettingsFile;

namespace {

constexpr int32_t kInfoHelpTopic = 214;
constexpr int32_t kInfoTab = 31076;
constexpr int32_t kPrompt = 31075;
constexpr int32_t kProcessValue = 0xFFFE;
constexpr int32_t kServiceButtons = 30818;
constexpr int32_t kClearButton = 30237;
constexpr int32_t kPropertyCheck = 31157;
constexpr int32_t kNoMassWarning = 31099;
constexpr int32_t kSettingsPage = 1707;
constexpr int32_t kAnalysisCommand = 217;
constexpr int32_t kPropertiesCommand = 219;
constexpr int32_t kMaxDecimals = 10;

// The default panel settings when the settings file cannot be read.
void SetDefaults(TabParWeldAndOther& tab) {
  tab.lZnComma = 6;
  tab.lEILen = 0;
  tab.lEIMassa = 1;
  tab.bMinInfo = true;
  tab.bCursorInfo = true;
  tab.bProperty = false;
}

std::wstring PropertyErrorText(int64_t errorId) {
  try {
    return fmt::format(fmt::runtime(LoadStr(30010)), errorId);
  } catch (const fmt::format_error&) {
    return LoadStr(30010);
  }
}

void TrimTrailingNewlines(std::wstring& text) {
  while (!text.empty() && text.back() == L'\n') text.pop_back();
}

vtapi::ICancelableProgressBarPtr NewProgressBar(int32_t count) {
  vtapi::IProgressBarServicePtr service = g_VeltraApp ? vtapi::IAPIObjectPtr(g_VeltraApp) : nullptr;
  vtapi::ICancelableProgressBarPtr bar =
      service ? service->CreateCancelableProgressBar(LoadStr(32219), LoadStr(30467)) : nullptr;
  if (bar) bar->Start(0, count, L"");
  return bar;
}

// A designation of a weld seam (kinds 0 to 5) loads from the macro.
bool IsWeldDesignation(vtapi::IMacroObjectPtr& macro) {
  CDataMacro data;
  const int32_t kind = data.LoadMacroObozn2D(macro);
  return kind >= 0 && kind <= 5;
}

// The document's properties the report looks for: the caption strings before each mark.
struct ReportedProperty {
  std::vector<int> captions;
  vtapi::NumericId id;
};
const ReportedProperty kReportedProperties[] = {
    {{}, 307894634301ull},           {{31165, 31166}, 143135688002ull}, {{31167}, 148514943132ull},
    {{31168}, 306355507006ull},      {{31922}, 9ull},                   {{31169, 31170}, 191047795167ull},
    {{31171}, 324108467355ull},      {{31172}, 285524358730ull},        {{31173}, 281540224441ull},
    {{31174}, 277814925733ull},      {{31511, 31512}, 213980853038ull}, {{31513}, 220614527190ull},
};
constexpr vtapi::NumericId kMassProperty = 307894634301ull;

vtapi::IPropertyMngPtr DocumentPropertyManager() {
  vtapi::IDocumentServicesPtr services = g_CSeamline ? g_CSeamline->GetDoc() : nullptr;
  return services ? services->GetPropertyMng() : nullptr;
}

}  // namespace

CWeldSymbolsInfo::CWeldSymbolsInfo() = default;

CWeldSymbolsInfo::~CWeldSymbolsInfo() {
  LightOboznInfo(nullptr);
  viewInfo_ = nullptr;
}

// ---------------------------------------------------------------- settings and preparation

bool CWeldSymbolsInfo::InitParamCommand(bool bLoad) {
  if (!bParamSave_) return true;
  std::unique_ptr<ParamFunkcLibOboznWeld> record;
  try {
    record = std::make_unique<ParamFunkcLibOboznWeld>();
  } catch (const std::bad_alloc&) {
    return false;
  }
  if (bLoad) {
    if (!LoadRecordFileConfig(*record, kSettingsFile)) {
      SetDefaults(stTabPar_);
      bParamSave_ = false;
      return true;
    }
    stTabPar_ = record->stParTab;
    if (stTabPar_.lZnComma < 0 || stTabPar_.lZnComma > kMaxDecimals) stTabPar_.lZnComma = 6;
    return true;
  }
  // The rest of the shared record belongs to the designation command: its bytes stay as stored.
  if (!SaveLoadParamCommLibFileConfig(record.get(), sizeof *record, false, 2, kSettingsFile)) return true;
  record->stParTab = stTabPar_;
  SaveLoadParamCommLibFileConfig(record.get(), sizeof *record, true, 2, kSettingsFile);
  return true;
}

bool CWeldSymbolsInfo::InitProcessDopParamCreateTab() {
  viewInfo_ = m_procParam ? m_procParam->GetInfoWindow() : nullptr;
  if (!viewInfo_) return false;
  viewInfo_->SetSetting(1, true);
  viewInfo_->SetSetting(2, true);
  viewInfo_->SetVisible(false);
  viewInfo_->SetCaption(LoadStr(kInfoTab));
  arrInfo_.reserve(50);
  UpdateTextWindowInfo(false);
  m_procParam->SetCaption(LoadStr(kInfoTab));
  m_procParam->SetIntProperty(kProcessValue);
  if (m_process) m_process->SetPrompt(LoadStr(kPrompt));
  if (m_process) m_process->SetParameters(m_procParam);
  if (CreateTabInfo()) return true;
  if (g_CSeamline) g_CSeamline->SetLibError(30025, L"CWeldSymbols::CreateTabInfo");
  return false;
}

bool CWeldSymbolsInfo::CreateTabInfo() {
  return CreateTab(kInfoTab, true) && ctrlCalculMethodInfo_.CreatePropCtrlCalculMethodInfo(this) &&
         CreateSeparator(-1) && ctrlParamInfo_.CreatePropCtrlParamInfo(this, stTabPar_) &&
         ctrlControlInfo_.CreatePropCtrlControlInfo(this, stTabPar_) && CreateSeparator(-1) &&
         ctrlServisInfo_.CreatePropCtrlServisInfo(this);
}

void CWeldSymbolsInfo::InitSpecToolBarType() {
  if (m_procParam) m_procParam->SetSpecToolBar(vtapi::pnEnterEsc);
}

bool CWeldSymbolsInfo::ExecuteCommand() {
  if (m_process) m_process->Run(m_procParam);
  return true;
}

// ---------------------------------------------------------------- panel

bool CWeldSymbolsInfo::OnButtonClick(int32_t buttonID) {
  if (buttonID == vtapi::vtSpecButtonHelp) CSeamline::OpenHelpLib(kInfoHelpTopic);
  if (buttonID == vtapi::vtSpecButtonEscape) ExitCommandLib();
  return true;
}

void CWeldSymbolsInfo::OnControlCommand(const vtapi::IPropertyControlPtr&, int32_t buttonID) {
  switch (buttonID) {
    case kClearButton:
      ResetHighlights();
      dMassaAll_ = -1;
      UpdateTextWindowInfo(true);
      ctrlServisInfo_.MultiButtonEnable(kServiceButtons, kClearButton, false);
      break;
    case 30815: GoOnWithCommand(kAnalysisCommand); break;
    case 30822: GoOnWithCommand(kPropertiesCommand); break;
    case 31097: OpenSettings(); break;
    case 31101: CalculateMassaAll(); break;
    case 31104: CreatePropertyMassaAll(); break;
    case 31107: InfoHovAll(); break;
    default: break;
  }
}

void CWeldSymbolsInfo::OnChangeControlValue(const vtapi::IPropertyControlPtr& control) {
  if (!control) return;
  const int32_t id = control->GetId();
  bool recompose = false;
  switch (id) {
    case 31077:
      stTabPar_.lEILen = ctrlParamInfo_.GetListCurrentStringIndex(id);
      recompose = true;
      break;
    case 31079:
      stTabPar_.lZnComma = ctrlParamInfo_.GetListInt(id, -1);
      recompose = true;
      break;
    case 31086:
      stTabPar_.lEIMassa = ctrlParamInfo_.GetListCurrentStringIndex(id);
      recompose = true;
      break;
    case 31091:
      stTabPar_.bMinInfo = ctrlControlInfo_.IsCheckBox(id, stTabPar_.bMinInfo);
      ctrlControlInfo_.SetControlVisible(kPropertyCheck, !stTabPar_.bMinInfo);
      recompose = true;
      break;
    case 31094: stTabPar_.bCursorInfo = ctrlControlInfo_.IsCheckBox(id, stTabPar_.bCursorInfo); return;
    case kPropertyCheck:
      stTabPar_.bProperty = ctrlControlInfo_.IsCheckBox(id, stTabPar_.bProperty);
      if (stTabPar_.bProperty && !IsWindowVisible()) {
        UpdateTextWindowInfo(true);
        return;
      }
      recompose = true;
      break;
    default: return;
  }
  if (recompose && IsWindowVisible()) UpdateTextWindowInfo(true);
}

void CWeldSymbolsInfo::GoOnWithCommand(uint32_t commandId) {
  if (g_CSeamline) g_CSeamline->SetCommandId(commandId);
  ExitCommandLib();
}

void CWeldSymbolsInfo::OpenSettings() {
  if (!g_CSeamline) return;
  g_CSeamline->ExecuteCommandSettings(kSettingsPage);
  LoadParamCommLibFileConfig(&g_CSeamline->GetParLib());
}

// ---------------------------------------------------------------- cursor

bool CWeldSymbolsInfo::OnPlacementChangedHandler(double x, double y, double, bool dynamic) {
  if (dynamic) {
    CallBeckProcCursorDynamicInfo(x, y);
  } else {
    CallBeckProcCursorStaticInfo(x, y);
  }
  return true;
}

void CWeldSymbolsInfo::CallBeckProcCursorDynamicInfo(double x, double y) {
  static bool building = false;  // the tip's host calls may bring the cursor event back
  if (!stTabPar_.bCursorInfo || building) return;
  building = true;
  SetInfoCursorObozn(x, y, true);
  building = false;
}

void CWeldSymbolsInfo::CallBeckProcCursorStaticInfo(double x, double y) {
  vtapi::IDocument2DOperationsPtr operations = g_CSeamline ? g_CSeamline->Get2Doc() : nullptr;
  if (!operations) return;
  vtapi::IFindObjectParamPtr param = operations->CreateObject(vtapi::vtKindFindObjectParam);
  if (param) param->SetObjectType(vtapi::vtDrMacro);
  vtapi::IDrawingObjectPtr found = operations->FindNearestObject(x, y, kFindRadius, param);
  vtapi::IMacroObjectPtr macro = found;
  if (!found || found->GetDrawingObjectType() != vtapi::vtDrMacro || !IsWeldDesignation(macro)) return;
  if (!LightOboznInfo(macro)) return;
  UpdateTextWindowInfo(true);
}

// ---------------------------------------------------------------- highlights

bool CWeldSymbolsInfo::LightOboznInfo(const vtapi::IMacroObjectPtr& macro) {
  if (!macro) {
    LightObj(nullptr, false);
    arrInfo_.clear();
    return true;
  }
  const auto known = std::find_if(arrInfo_.begin(), arrInfo_.end(), [&](const vtapi::IMacroObjectPtr& item) {
    return item.get() == macro.get() || vtapi::IsSameObject(item, macro);
  });
  if (known == arrInfo_.end()) {
    arrInfo_.push_back(macro);
    LightObj(vtapi::IVeltraAPIObjectPtr(macro), true);
    return true;
  }
  LightObj(vtapi::IVeltraAPIObjectPtr(*known), false);
  arrInfo_.erase(known);
  return false;
}

void CWeldSymbolsInfo::ResetHighlights() {
  LightOboznInfo(nullptr);
  dMassaSpecify_ = -1;
}

// ---------------------------------------------------------------- the window

bool CWeldSymbolsInfo::IsWindowVisible() { return viewInfo_ && viewInfo_->IsVisible(); }

void CWeldSymbolsInfo::ShowVisibleWndInfo() {
  if (viewInfo_ && !viewInfo_->IsVisible()) viewInfo_->SetVisible(true);
  ctrlServisInfo_.MultiButtonEnable(kServiceButtons, kClearButton, true);
}

void CWeldSymbolsInfo::UpdateTextWindowInfo(bool bTextUpdate) {
  if (!viewInfo_) return;
  viewInfo_->SetText(HighlightedText());
  if (!bTextUpdate) return;
  if (dMassaAll_ >= 0) SetTextMassaAll();
  ShowVisibleWndInfo();
}

std::wstring CWeldSymbolsInfo::HighlightedText() {
  std::wstring text;
  if (!g_CSeamline || !g_CSeamline->GetTextInfoDoc(text)) return {};
  TrimTrailingNewlines(text);
  if (!stTabPar_.bMinInfo && stTabPar_.bProperty) {
    text += GetTextProperty();
    ShowVisibleWndInfo();
  }
  text += LoadStr(31517);
  dMassaSpecify_ = -1;
  vtapi::ICancelableProgressBarPtr bar = NewProgressBar(static_cast<int32_t>(arrInfo_.size()));
  for (size_t i = 0; i < arrInfo_.size(); ++i) {
    if (bar) bar->SetProgress(static_cast<int32_t>(i + 1), L"");
    AddInfoHov(arrInfo_[i], text);
  }
  if (bar) bar->Stop();
  if (!arrInfo_.empty()) {
    text += LoadStr(31132);
    text += dMassaAll_ >= 0 ? L"      Msi = " : L" Msi = ";
    text += GetTextMassa(dMassaSpecify_);
    text += L"\n";
  }
  return text;
}

void CWeldSymbolsInfo::AddInfoHov(vtapi::IMacroObjectPtr& macro, std::wstring& text) {
  CDataMacro data;
  if (data.LoadMacroObozn2D(macro) < 0) return;
  text += L"\n\n" + GetTextInfoCursor(macro, true, true);
  dMassaSpecify_ = std::max(dMassaSpecify_, 0.0) + data.GetParData()->dSeamMass;
}

void CWeldSymbolsInfo::SetTextMassaAll() {
  if (!viewInfo_) return;
  std::wstring text = viewInfo_->GetText();
  if (arrInfo_.empty()) text += L"\n";
  text += LoadStr(31103) + GetTextMassa(dMassaAll_) + L"\n\n";
  viewInfo_->SetText(text);
}

// ---------------------------------------------------------------- total mass

bool CWeldSymbolsInfo::GetMassaAll(bool bAddArray) {
  if (bAddArray) ResetHighlights();
  dMassaAll_ = -1;
  LoadParamAllObozn(slGetSeamMassaAll, &bAddArray, nullptr, nullptr);
  if (dMassaAll_ > 0) return true;
  dMassaAll_ = -1;  // no designation gives a mass: the text shows no total
  return false;
}

void CWeldSymbolsInfo::GetSeamMassaAll(void* pvInParam, const vtapi::IVeltraAPIObjectPtr& object) {
  CDataMacro data;
  const int32_t kind = GetParamObjToDataMacro(object, data);
  if (kind < 0 || kind > 5) return;
  dMassaAll_ = std::max(dMassaAll_, 0.0) + data.GetParData()->dSeamMass;
  const bool highlight = pvInParam && *static_cast<const bool*>(pvInParam);
  if (highlight) LightOboznInfo(vtapi::IMacroObjectPtr(object));
}

void CWeldSymbolsInfo::TotalMassAndText(bool bAddArray) {
  if (!GetMassaAll(bAddArray)) LibMessage(kNoMassWarning, vtapi::vtMessageWarning, true);
  UpdateTextWindowInfo(true);
}

void CWeldSymbolsInfo::CalculateMassaAll() { TotalMassAndText(false); }

void CWeldSymbolsInfo::InfoHovAll() { TotalMassAndText(true); }

void CWeldSymbolsInfo::CreatePropertyMassaAll() {
  if (!GetMassaAll(false)) {
    LibMessage(kNoMassWarning, vtapi::vtMessageWarning, true);
    return;
  }
  const std::wstring path = GetFullImeFile(GetSysPathSeamline(nullptr, true).c_str(), L"SysWeld/PropertyWeld.vpl", true);
  if (path.empty()) return;
  vtapi::IPropertyLibrariesPtr libraries = vtapi::SmartPtr<vtapi::IApplication>(g_VeltraApp);
  std::wstring error;
  const vtapi::IPropertyMngPtr propMngLib = libraries ? libraries->OpenPropertyLibrary(path, error) : nullptr;
  vtapi::IPropertyMngPtr propMngDoc = DocumentPropertyManager();
  vtapi::IPropertyKeepersPtr keepers = propMngDoc;
  vtapi::IPropertyKeeperPtr keeper =
      keepers ? keepers->GetPropertyKeeper(vtapi::IAPIObjectPtr(g_CSeamline->Get2Doc())) : nullptr;
  if (!propMngLib || !propMngDoc || !keeper) {
    LibMessage(30011, vtapi::vtMessageWarning, true);
    return;
  }
  vtapi::PropertyValue value;
  value.SetDouble(dMassaAll_);
  int64_t errorId = 0;
  SetValueProperty(propMngLib, propMngDoc, keeper, kMassProperty, value, errorId, true);
  if (errorId < 0) {
    LibMessage(30011, vtapi::vtMessageWarning, true);
  } else if (errorId == 0) {
    UpdateTextWindowInfo(true);
    LibMessage(31131, vtapi::vtMessageWarning, true);
  } else {
    LibMessage(PropertyErrorText(errorId), vtapi::vtMessageWarning, true);
  }
}

// ---------------------------------------------------------------- document properties

std::wstring CWeldSymbolsInfo::GetTextProperty() {
  std::wstring text = LoadStr(31162) + LoadStr(31163) + LoadStr(31164);
  for (const ReportedProperty& property : kReportedProperties) {
    for (int caption : property.captions) text += LoadStr(caption);
    text += LoadStr(IsPropertyDoc(property.id) ? 31160 : 31161);
  }
  text += std::wstring(60, L'-') + L"\n";
  TrimTrailingNewlines(text);
  return text;
}

bool CWeldSymbolsInfo::IsPropertyDoc(vtapi::NumericId id) {
  vtapi::IPropertyMngPtr manager = DocumentPropertyManager();
  return manager && manager->GetProperty(id);
}
