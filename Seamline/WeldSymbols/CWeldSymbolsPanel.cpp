// The weld designation command's process: its tool bar, phantom and prompt, the designation
// tab with its controls, the refresh of the controls for the designation kind, and the event
// handlers registered on the panel and the document window.
#include <fmt/format.h>
#include <fmt/xchar.h>

#include "CSeamline.h"
#include "CWeldSymbols.h"
#include "RecordTextFields.h"
#include "SLHelpers.h"
#include "WeldSymbolsCommon.h"

using weld_symbols::kErrorHostObject;
using weld_symbols::kStepEdit;
using weld_symbols::kFromTemplate;
using weld_symbols::kIntellectOnBit;

namespace {

constexpr int32_t kDesignationTab = 30157;
constexpr int32_t kPropertiesGroup = 30173;
constexpr int32_t kShelfDirections = 30187;
constexpr int32_t kReferenceButton = 30226;
constexpr int32_t kRequirementButtons = 30229;
constexpr int32_t kLeaderLineCheck = 30234;
constexpr int32_t kShelfWidthItem = 42258;
constexpr int32_t kBranchWidthItem = 42259;
constexpr int32_t kKeepReferenceBit = 0x8000;         // lParCom bit 15
constexpr int32_t kIntellectAtStartBit = 0x2;          // lParCom2 bit 1
constexpr int32_t kNumberBeforeControlBit = 0x400000;  // lParCom1 bit 22
constexpr int32_t kNoSimplifiedCountBit = 0x40000;    // lParCom1 bit 18
constexpr int32_t kLastDesignationsBit = 0x800;        // lParCom1 bit 11

// Gives false when g_CSeamline is null. A set bit takes something off the tab: 2048 drops the mass
// and length control, 65536 the material.
bool IsInterface(int32_t bit) { return g_CSeamline && g_CSeamline->IsParInterfase(bit, -1); }
// The order matters: the document is asked whether it is a model after IsDoc has confirmed that
// there is one.
bool Is3DActive() { return g_CSeamline && g_CSeamline->IsDoc() && g_CSeamline->Is3Doc(); }

// The text of a width-factor item: its caption and the factor in percent.
std::wstring WidthFactorItemText(int32_t captionId, double factor) {
  // The factor is a fraction, so 0.75 is shown as " 75.0%" after the caption.
  return LoadStr(captionId) + fmt::format(L" {:0.1f}%", factor * 100);
}

// The empty test comes first because back() on an empty string is undefined; a text made up of
// line breaks alone ends up empty.
void TrimTrailingBreaks(std::wstring& text) {
  while (!text.empty() && text.back() == L'\n') text.pop_back();
}

}  // namespace

// ---------------------------------------------------------------- tool bar, phantom, prompt

void CWeldSymbols::InitSpecToolBarType() {
  if (!m_procParam) return;
  // Buttons 502 and 506 and the search button belong to a 2D document; button 503 is added in both
  // cases.
  if (IsActive2DDocument()) {
    m_procParam->SetSpecToolBar(vtapi::pnEnterEscSearchHelp);
    AddSpecButton(502, 57381, 32235, true);
    AddSpecButton(506, 57517, 32236, false);
  } else {
    m_procParam->SetSpecToolBar(vtapi::pnEnterEscHelp);
  }
  AddSpecButton(503, 57417, 32237, true);
}

// The first match wins: a model prompt comes before the editing prompt, and the template choice
// matters for a new designation outside a model.
int32_t CWeldSymbols::PromptId() {
  if (Is3DActive()) return 30154;
  if (IsEdited()) return 30153;
  return stTabPar_.lIndexTypeObozn == kFromTemplate ? 30151 : 30152;
}

bool CWeldSymbols::CreatePhantom() {
  // The group has to exist before the phantom can take it, and both stay in members for later use
  // by the command. A failure of either step is reported under its own name.
  phantomGroup_ = CreateDrawingGroupOrPhantom(true, nullptr);
  if (!phantomGroup_) return FailLibStep(kErrorLibraryStep, L"CWeldSymbols::phantomGroup_");
  // A missing 2D process ends in the same null phantom, so one test covers both cases.
  phantom2D_ = m_process2D ? m_process2D->GetPhantom2D() : nullptr;
  if (!phantom2D_) return FailLibStep(kErrorHostObject, L"CWeldSymbols::IPhantom2D");
  phantom2D_->SetPhantomType(vtapi::vtUserPhantom);
  phantom2D_->SetGroup(phantomGroup_);
  phantom2D_->Apply();
  return true;
}

bool CWeldSymbols::InitProcessDopParamCreateTab() {
  // Another command id counts as success with nothing to build; CreateEventsProcess makes the same
  // test before it registers handlers.
  if (!g_CSeamline || g_CSeamline->GetCommandId() != 200) return true;
  if (IsActive2DDocument() && !CreatePhantom()) return false;
  if (g_CSeamline->Is3Doc()) {  // the model's designation is a 3D leader carrying its texts
    if (!CreateLeader3D()) return false;
    SetTextOboznahenie(true, true);
  }
  if (m_process) m_process->SetPrompt(LoadStr(PromptId()));
  if (!CreateTabWeld()) return FailLibStep(kErrorLibraryStep, L"CWeldSymbols::CreateTabWeld");
  // The intelligent mode starts by itself for a new designation in a 2D document, when either the
  // setting bit or the stored bRunIntellect asks for it. Its result then becomes the result of
  // this method; otherwise the mode control is told that it is off.
  if (IsActive2DDocument() && !IsEdited() && (g_CSeamline->IsParCom2(kIntellectAtStartBit) || stTabPar_.bRunIntellect))
    return CreateDeleteIntellect(true, false);
  ctrlIntelMode_.SetParamWeldSymbolsIntellect(false);
  return true;
}

// ---------------------------------------------------------------- the designation tab

bool CWeldSymbols::CreateTabKindControls() {
  // The chain runs left to right and stops at the first control that fails, so the order written
  // here is the order of creation.
  return ctrlIntelMode_.CreatePropCtrlIntelMode(this) && ctrlWeldType_.CreatePropCtrlWeldType(this) &&
         ctrlSelectWeldLib_.CreatePropCtrlSelectWeldLib(this) && ctrlNumAndSumm_.CreatePropCtrlNumAndSumm(this) &&
         ctrlSymbolText_.CreatePropCtrlSymbolText(this);
}

bool CWeldSymbols::CreateTabPropertiesGroup() {
  if (!CreateGroupBegin(kPropertiesGroup, true, true)) return false;
  if (!ctrlArrowType_.CreatePropCtrlArrowType(this) || !ctrlAuxiliarySigns_.CreatePropCtrlAuxiliarySigns(this))
    return false;
  // With bit 2048 set the control is left out without this being a failure, which is why later
  // code asks IsCreatePropCtrl before using its buttons.
  if (!IsInterface(2048) && !ctrlMassLength_.CreatePropCtrlMassLength(this)) return false;
  return static_cast<bool>(CreateGroupEnd());
}

bool CWeldSymbols::CreateTabPlacementControls() {
  if (!IsInterface(65536)) {
    const std::wstring material = FieldText(stDataPhysical_.wsMaterial);
    // An empty material is passed as a null pointer rather than as an empty string. The pointer
    // comes from the local string, which lives until the call returns.
    if (!ctrlMaterial_.CreatePropCtrlMaterial(this, material.empty() ? nullptr : material.c_str())) return false;
  }
  if (!ctrlLeaderParams_.CreatePropCtrlLeaderParams(this, dScaleView_, !IsEdited(), false)) return false;
  const bool keepReference = g_CSeamline->IsParCom(kKeepReferenceBit);
  if (!ctrlInsert_.CreatePropCtrlInsert(this, IsInterface(32), IsInterface(64), keepReference)) return false;
  // Editing ends here without a slide box; UpdateContrlTypeWeld returns early in that case and
  // does not touch it either.
  if (IsEdited()) return true;
  return CreateSeparator(-1) && ctrlSlideBox_.CreatePropCtrlSlideBox(this, 30915, 150);
}

// Builds the tab in a fixed order: kind controls, their text and menu, width factor, the remaining
// controls, and a refresh at the end. A failed step returns false at once and skips the rest.
bool CWeldSymbols::CreateTabWeld() {
  if (!g_CSeamline || !CreateTab(kDesignationTab, true)) return false;
  if (!CreateTabKindControls()) return false;
  // Needs the preview control made by CreateTabKindControls; before that there is no text object
  // and the call would do nothing. The menu update on the next line depends on the same control.
  SetOboznTextControl();
  UpdateMenuTextWidthFactor();
  if (!ctrlWidthFactor_.CreatePropCtrlWidthFactor(this)) return false;
  if (g_CSeamline->IsParCom1(kLastDesignationsBit) && !ctrlWeldLast_.CreatePropCtrlWeldLast(this)) return false;
  if (!ctrlRazm3D_.CreatePropCtrlRazm3D(this)) return false;
  SetSeamSizeAndUpdatePropCtrl(GetTypeOboznWeld());
  if (!CreateTabPropertiesGroup() || !CreateTabPlacementControls()) return false;
  // A template that cannot be loaded is reset to -1, meaning none chosen. This has to precede
  // UpdateContrlTypeWeld, which decides from iTypeHablon_ what to show.
  if (stTabPar_.lIndexTypeObozn == kFromTemplate && iTypeHablon_ >= 0 && !LoadOboznSvHovToFrw()) iTypeHablon_ = -1;
  UpdateContrlTypeWeld();
  AnalizZnakKonturHov(-1);  // a stored around-contour sign with an open-line sign is reported
  UpdateWndViewObozn();
  return true;
}

// ---------------------------------------------------------------- refreshing the controls

void CWeldSymbols::UpdateContrlTypeWeld() {
  // Takes the selected index itself and passes the template's kind beside it, so the controls can
  // tell a template from a kind picked directly.
  const int32_t kind = stTabPar_.lIndexTypeObozn;
  const int32_t templateKind = iTypeHablon_;
  const bool model = Is3DActive();
  const bool templateChosen = kind == kFromTemplate && templateKind >= 0;
  ctrlArrowType_.UpdateVisiblePropCtrlArrowType(kind, templateKind);
  ctrlSelectWeldLib_.VisiblePropCtrlSelectWeldLib(kind);
  ctrlAuxiliarySigns_.UpdateVisibleEnableCheckedIconVspZnak(kind, templateKind, false);
  // Kinds 0, 1, 2, 4 and 5 show the directions, kind 3 does not, and a template counts once one is
  // chosen. In a model they stay hidden.
  const bool directions = !model && ((kind != 3 && kind <= 5) || templateChosen);
  ctrlLeaderParams_.SetControlVisible(kShelfDirections, directions);
  ctrlLeaderParams_.UpdateEditLength(kind, templateKind, iTypeRunCursor_ != kStepEdit);
  ctrlNumAndSumm_.VisiblePropCtrlNumAndSumm(kind, templateKind);
  ctrlSymbolText_.VisibleCtrlSymbolText(templateKind);
  SetOboznTextControl();
  ctrlSymbolText_.UpdateEnableCheckedStSp(templateKind, iNumHov_);
  ctrlSymbolText_.UpdateEnableCheckedNoStSp(templateKind, iNumHov_);
  ctrlWidthFactor_.VisibleAndEnablePropCtrlWidthFactor();
  ctrlWeldLast_.VisibleOboznList(kind, templateKind);
  // Asks whether the preview is visible, so it has to follow VisibleCtrlSymbolText above.
  ctrlRazm3D_.VisibleAndEnablePropCtrlRazm3D(ctrlSymbolText_.IsVisiblePreviewText(), kind == 0);
  ctrlMassLength_.VisibleCalculationMass(kind, templateKind);
  const bool drawing = g_CSeamline && g_CSeamline->IsDrawing();
  // The same bit is passed to CreatePropCtrlInsert when the tab is built; if it is set, the
  // visibility of these buttons is left alone.
  if (!IsInterface(32)) {
    ctrlInsert_.SetControlVisible(kReferenceButton, ((kind >= 0 && kind <= 5) && drawing) || templateChosen);
    ctrlInsert_.SetControlVisible(kRequirementButtons, drawing || model);
  }
  if (IsEdited()) return;
  // Outside a model the check is shown for kinds below 4 and for templates of kinds 0 to 3, so a
  // template of kind 4 hides it.
  ctrlInsert_.SetControlVisible(kLeaderLineCheck,
                                !model && (kind < 4 || (kind == kFromTemplate && templateKind >= 0 && templateKind <= 3)));
  // Kind 3 is tested first, so it uses bit 4 in a drawing as well; other kinds use bit 1 in a 2D
  // document and bit 2 elsewhere. The slide is hidden if that bit is set or the template is still
  // unchosen.
  const int32_t previewOption = kind == 3 ? 4 : IsActive2DDocument() ? 1 : 2;
  ctrlSlideBox_.VisibleSlideBox(!(kind == kFromTemplate && templateKind == -1) && !IsInterface(previewOption));
}

void CWeldSymbols::UpdateMenuTextWidthFactor() {
  vtapi::IMenuPtr& menu = ctrlSymbolText_.GetPreviewTextMenu();
  if (!menu) return;
  const int32_t kind = GetTypeOboznWeld();
  // The factors can be switched for kinds 0 and 1; for the rest the items stay in the menu but are
  // disabled, with their ticks still up to date.
  const bool standardKinds = kind == 0 || kind == 1;
  menu->SetItemCaption(kShelfWidthItem, WidthFactorItemText(31633, dksuTextShelf_));
  menu->SetItemEnabled(kShelfWidthItem, standardKinds);
  menu->SetItemChecked(kShelfWidthItem, stTabPar_.bShowParWidthShelf);
  menu->SetItemCaption(kBranchWidthItem, WidthFactorItemText(31634, dksuTextBrench_));
  menu->SetItemEnabled(kBranchWidthItem, standardKinds);
  menu->SetItemChecked(kBranchWidthItem, stTabPar_.bShowParWidthBrench);
  // The changed menu is handed back to the control once both items are complete.
  ctrlSymbolText_.SetPreviewTextMenu();
}

std::wstring CWeldSymbols::ControlTextOfKind(int32_t kind) {
  const bool signs = stTabPar_.bTextObShowSpZnak;
  const bool asDocument = stTabPar_.bTextObShowDoc;
  switch (kind) {
    case 0:
    case 1: {
      // Signs and document view together give mode 7, signs alone 6, document view alone 3, and
      // neither 0.
      const int mode = signs && asDocument ? 7 : signs ? 6 : asDocument ? 3 : 0;
      return (kind == 0 ? textSt_ : textNoSt_).GetOboznTextImeHablon(mode, true);
    }
    case 2: return textOdin_.GetTextControl(true, signs);
    case 4:
    case 5: return textISO_.GetOboznTextImeHablon(false);
    // Kind 3 and unknown kinds have no control text; the empty result makes SetOboznTextControl
    // show a message instead.
    default: return {};
  }
}

void CWeldSymbols::SetOboznTextControl() {
  vtapi::IPropertyPreviewTextPtr& preview = ctrlSymbolText_.GetIPropertyPreviewText();
  vtapi::ITextPtr text = preview ? preview->GetText() : nullptr;
  // Without a preview there is nothing to write to, so callers may refresh before the tab exists.
  if (!text) return;
  const int32_t kind = GetTypeOboznWeld();
  std::wstring shown = ControlTextOfKind(kind);
  if (shown.empty()) {
    const bool hidden = (kind == 0 && textSt_.m_bNoShowObozn) || (kind == 1 && textNoSt_.m_bNoShowObozn);
    // The message about a hidden designation needs the document view to be on. Otherwise the text
    // depends on whether the selected index is 2.
    shown = LoadStr(hidden && stTabPar_.bTextObShowDoc ? 31731 : stTabPar_.lIndexTypeObozn == 2 ? 31031 : 30921);
  }
  text->SetStr(shown);
  preview->Refresh();
}

// ---------------------------------------------------------------- events

bool CWeldSymbols::CreateEventsProcess() {
  CBaseProcess::CreateEventsProcess();
  vtapi::IPropertiesManagerEventsPtr events = m_procParam ? m_procParam->GetEvents() : nullptr;
  // Missing events or another command are not an error: the base class has done its part and true
  // lets the process go on.
  if (!events || !g_CSeamline || g_CSeamline->GetCommandId() != 200) return true;
  // The handlers capture this, so the object has to outlive their registration. They are
  // registered under kSeamlineDisplayName, the name RemoveFrameHandlers uses for those of the
  // document window.
  events->AddUserMenuCommandHandler(kSeamlineDisplayName, [this](const vtapi::IPropertyControlPtr& control,
                                                                 int32_t item) { OnUserMenuCommand(control, item); });
  events->AddMenuCommandUpdateHandler(
      kSeamlineDisplayName, [this](const vtapi::IPropertyControlPtr& control, int32_t item, bool& enabled,
                                   bool& checked) { OnMenuCommandUpdate(control, item, enabled, checked); });
  events->AddSelectItemHandler(kSeamlineDisplayName, [this](const vtapi::IPropertyControlPtr& control,
                                                            int32_t index, bool selected) {
    OnSelectItem(control, index, selected);
  });
  // A model gets the menu and selection handlers above, but no context panel, mouse tracking or
  // edit dialog.
  if (Is3DActive()) return true;
  events->AddGetContextMenuTypeHandler(kSeamlineDisplayName,
                                       [this](int32_t x, int32_t y) { return OnGetContextMenuType(x, y); });
  events->AddFillContextPanelHandler(kSeamlineDisplayName,
                                     [this](const vtapi::IProcessContextPanelPtr& panel) { OnFillContextPanel(panel); });
  if (vtapi::IDocumentFrameEventsPtr frameEvents = docFrame_) {
    frameEvents->AddMouseMoveHandler(kSeamlineDisplayName, [this](int32_t x, int32_t y) {
      // Keeps the latest mouse position in the document window for the command's other methods.
      xi_ = x;
      yi_ = y;
      return true;
    });
    frameEvents->AddMouseWheelHandler(kSeamlineDisplayName, [this](int32_t delta, const vtapi::IPressedKeysPtr& keys) {
      return OnMouseWheel(keys, delta);
    });
  }
  if (IsEdited()) bRunDialog_ = IsCreateWindowEditParam();
  return true;
}

void CWeldSymbols::RemoveFrameHandlers() {
  // Undoes the mouse move and wheel registration of CreateEventsProcess; the name must match the
  // one used there or the handlers would stay attached.
  if (vtapi::IDocumentFrameEventsPtr frameEvents = docFrame_) frameEvents->RemoveAllHandlers(kSeamlineDisplayName);
}

// ---------------------------------------------------------------- cursor information

// Kinds 0 and 1: the one-line name, the hidden parts and the number and count.
std::wstring CWeldSymbols::InfoCursorStandard(int32_t kind) {
  CTextOboznSvHov& text = kind == 0 ? textSt_ : textNoSt_;
  std::wstring body = text.GetOboznTextImeHablon(0, true);
  if (body.empty()) body = LoadStr(32324);
  const CTextDopZnSvHov& signs = text.m_CDopZnHer;
  // The standard and the method are looked at for kind 0 alone, so for kind 1 both flags are false
  // whatever the text object holds.
  const bool standardHidden = kind == 0 && text.m_bNoShowStandart;
  const bool methodHidden = kind == 0 && text.m_bNoShowSposob;
  if (standardHidden || methodHidden || text.m_bNoShowObozn || signs.m_bNoShowZnak || signs.m_bNoShowHeroh) {
    body += LoadStr(30903);
    // When the whole designation is hidden, its mode 4 text stands in for the separate parts, so
    // the standard and the method are not listed a second time.
    if (text.m_bNoShowObozn) {
      body += L" " + text.GetOboznTextImeHablon(4, true);
    } else {
      if (standardHidden) body += L" " + text.m_sStandart;
      // A hidden standard S and method M give " S; M", and the method alone gives " M".
      if (methodHidden) body += (standardHidden ? L"; " : L" ") + text.m_sSposob;
    }
    const auto appendPart = [&body](int32_t id) {
      // No semicolon follows a colon, so the first part can come straight after a caption that
      // ends in one.
      if (body.empty() || body.back() != L':') body += L";";
      body += L" " + LoadStr(id);
    };
    if (signs.m_bNoShowZnak) appendPart(32153);
    if (signs.m_bNoShowHeroh) appendPart(32154);
  }
  body += L"\n" + GetTextNumAndSummHov(iNumHov_, iSummHov_, false);
  return LoadStr(kind == 0 ? 31134 : 31137) + L"\n" + body;
}

// Kind 2: the identical seams of the number, with the control text of the sign.
std::wstring CWeldSymbols::InfoCursorIdentical() {
  std::wstring found;
  vtapi::IMacroObjectPtr macro;
  // The return value is the count and found receives the text; macro is there to satisfy the call
  // and is not read afterwards.
  const int count = GetOboznWeldStrNumAndIntSumm(found, iNumHov_, macro);
  std::wstring body = found.empty() ? LoadStr(32329) : found + GetTextNumAndSummHov(iNumHov_, count, true);
  body = LoadStr(30407) + body;
  const std::wstring control = textOdin_.GetTextControl(true, false);
  std::wstring first;
  // A number below 1 means none is assigned. The control text is then shown with a note, or, if
  // that is empty too, a hint replaces everything.
  if (iNumHov_ < 1 && !control.empty()) {
    first = control + LoadStr(30902);
  } else if (iNumHov_ < 1) {
    // Without a number or control text there is no seam to list, so the body built above is
    // dropped.
    body.clear();
    const bool simplifiedIntellect = g_CSeamline->IsParCom1(kIntellectOnBit) && !g_CSeamline->IsParCom1(kNoSimplifiedCountBit);
    first = LoadStr(30876) + LoadStr(simplifiedIntellect ? 31182 : 31041);
  } else {
    first = fmt::format(L"№{}", iNumHov_);
    // With the bit set, number 3 and text A read "№3 A"; without it they read "№3A". An empty
    // control text adds no trailing space.
    if (g_CSeamline->IsParCom1(kNumberBeforeControlBit) && !control.empty()) first += L" ";
    first += control;
  }
  std::wstring text = LoadStr(31139) + L"\n" + first + L"\n" + body;
  // An emptied body leaves the line break before it at the end of the text, which is cut off here.
  TrimTrailingBreaks(text);
  return text;
}

// Kind 3: the simplified designations and their count.
std::wstring CWeldSymbols::InfoCursorSimplified() {
  std::wstring found;
  vtapi::IMacroObjectPtr macro;
  // Passes number 0 instead of iNumHov_, as these designations are looked up without a number of
  // their own.
  const int count = GetOboznWeldStrNumAndIntSumm(found, 0, macro);
  std::wstring text = LoadStr(31141);
  if (!found.empty()) text += L"\n" + LoadStr(30407) + found + GetTextNumAndSummHov(0, count, true);
  return text;
}

std::wstring CWeldSymbols::InfoCursorIso(int32_t kind) {
  std::wstring body = textISO_.GetOboznTextImeHablon(false);
  if (body.empty()) body = LoadStr(32324);
  return std::wstring(kind == 4 ? L"ГОСТ Р ИСО" : L"ISO(DIN)") + L"\n" + body;
}

// Works in two ways: with bCursorInfo false the text is returned, and with true it goes to the
// cursor and the return value is an empty string.
std::wstring CWeldSymbols::SetInfoCursor(bool bCursorInfo) {
  if (!g_CSeamline) return {};
  const int32_t kind = GetTypeOboznWeld();
  std::wstring text;
  switch (kind) {
    case 0:
    case 1: text = InfoCursorStandard(kind); break;
    case 2: text = InfoCursorIdentical(); break;
    case 3: text = InfoCursorSimplified(); break;
    case 4:
    case 5: text = InfoCursorIso(kind); break;
    default: break;
  }
  // The prefix is added to a real text alone, so a kind without a case stays empty instead of
  // showing a bare caption.
  if (!text.empty()) text = LoadStr(30906) + text;
  if (!bCursorInfo) return text;
  if (m_process) {
    m_process->SetCursorText(text);
    m_process->RefreshCursorText();
  }
  return {};
}
