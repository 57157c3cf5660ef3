/*
 * Keeps the designation preview and two rows of show/hide buttons in step with the current
 * CWeldSymbols command. Creation builds the controls once. After that the update methods take the
 * command's text from GetWeldSymbols() at each call, clear flags that no longer apply, and swap
 * the buttons of each pair. Without a command they do nothing.
 */
#include "SLPropCtrlSymbolText.h"

#include "CBaseProcess.h"
#include "CSeamline.h"
#include "CTextOboznSvHov.h"
#include "CWeldSymbols.h"
#include "ParamMacroObozn.h"
#include "SLHelpers.h"

namespace {

struct GlyphButton {
  int32_t id;
  int32_t glyph;
};

// The entries stand in pairs with consecutive ids, such as 30210 and 30211.
// UpdateEnableCheckedStSp names the same ids as literals, so a change here has to be made there
// too.
constexpr GlyphButton kStandardButtons[] = {{30210, 0xE026}, {30211, 0xE027}, {30213, 0xE028}, {30214, 0xE029},
                                            {30216, 0xE02A}, {30217, 0xE02B}, {32145, 0xE08E}, {32146, 0xE08F},
                                            {32147, 0xE090}, {32148, 0xE091}};
// The last four glyphs repeat those of the standard row under ids of their own, starting at 32149.
constexpr GlyphButton kNonStandardButtons[] = {{30220, 0xE02F}, {30221, 0xE030}, {32149, 0xE08E},
                                               {32150, 0xE08F}, {32151, 0xE090}, {32152, 0xE091}};
constexpr int32_t kParameterRunButton = 31053;

template <size_t N>
bool AddButtons(CBaseProcess* pProcess, vtapi::IPropertyMultiButtonPtr& buttons, int32_t id, const GlyphButton (&list)[N]) {
  // buttons is the caller's member and is assigned before the test, so it is null after a failure
  // here.
  buttons = pProcess->CreateMultiButton(vtapi::vtPushButton, id);
  if (!buttons) return false;
  for (const GlyphButton& button : list) pProcess->AddButton(buttons, button.id, button.glyph, false, false);
  return true;
}

bool IsKindOrTemplate(int kind, int templateKind, int wanted) {
  // Kind 6 stands for a template, whose own kind is in templateKind. For wanted 0, kind 0 matches
  // whatever the template is, and kind 6 matches only with template kind 0. With kind 6 and
  // template kind -1 neither row of buttons matches.
  return kind == wanted || (kind == 6 && templateKind == wanted);
}

// Whether the non-standard text has anything to show.
bool HasContent(const CTextOboznSvHov& text) {
  // A text marked m_bEmptyNoStHov counts as content even when its strings are all empty.
  return !text.m_sLhov.empty() || !text.m_sHag.empty() || !text.m_sTip.empty() || text.m_bEmptyNoStHov ||
         !text.m_sSposob.empty() || !text.m_sParam.empty() || !text.m_sParamObor.empty() || text.IsZnak();
}

}  // namespace

SLPropCtrlSymbolText::~SLPropCtrlSymbolText() {
  editOb_ = nullptr;
  multiButtonShow_ = nullptr;
  multiButtonShowNoSt_ = nullptr;
  separator_ = nullptr;
  menuText_ = nullptr;
}

bool SLPropCtrlSymbolText::CreatePropCtrlSymbolText(CBaseProcess* pProcess) {
  if (!pProcess || IsCreatePropCtrl()) return false;
  menuText_ = pProcess->GetMenu(42250);
  if (!menuText_) return false;
  menuText_->RemoveItem(42260);
  separator_ = pProcess->CreateSeparator(-1);
  if (!separator_) return false;
  editOb_ = pProcess->CreatePreviewText(30206);
  if (!editOb_) return false;
  editOb_->SetShowCaption(true);
  pProcess->AddAdditionButton(editOb_, kParameterRunButton, 0xE004, true, nullptr);
  if (!AddButtons(pProcess, multiButtonShow_, 30209, kStandardButtons)) return false;
  if (!AddButtons(pProcess, multiButtonShowNoSt_, 30219, kNonStandardButtons)) return false;
  InitPropCtrlBase(pProcess);
  return true;
}

void SLPropCtrlSymbolText::SetPreviewTextMenu() {
  // Creation only fetches the menu. The preview has it as context menu after this call.
  if (IsCreatePropCtrl() && editOb_) editOb_->SetContextMenu(menuText_);
}

void SLPropCtrlSymbolText::VisibleCtrlSymbolText(int iTypeHablon) {
  CWeldSymbols* command = GetWeldSymbols();
  if (!command || !editOb_ || !g_CSeamline) return;
  const int kind = command->GetTabPar()->lIndexTypeObozn;
  // Kind 3 has no preview, and kind 6 has one only once a template kind of 0 or more is known.
  const bool visible = kind == 0 || kind == 1 || kind == 2 || kind == 4 || kind == 5 || (kind == 6 && iTypeHablon >= 0);
  editOb_->SetVisible(visible);
  // The parameter-run button needs a standard designation, direct or through a template, whose
  // standard has a folder according to g_CSeamline.
  const bool parameterRun = IsKindOrTemplate(kind, iTypeHablon, 0) &&
                            g_CSeamline->IsFolderConstrWeldSeam(command->GetTextSt().m_sStandart.c_str());
  editOb_->SetAdditionButtonVisible(kParameterRunButton, parameterRun);
  if (separator_) separator_->SetVisible(visible);
}

void SLPropCtrlSymbolText::ShowPair(const vtapi::IPropertyMultiButtonPtr& buttons, int32_t shown, int32_t hidden,
                                    bool showFirst, bool showSecond, bool enabled) {
  buttons->SetButtonVisible(shown, showFirst);
  buttons->SetButtonVisible(hidden, showSecond);
  // Both buttons get the same enabled state, so the one that is hidden now is already right when
  // the pair is swapped.
  buttons->SetButtonEnabled(shown, enabled);
  buttons->SetButtonEnabled(hidden, enabled);
}

// The sign and roughness pairs, which start at firstSignButton.
void SLPropCtrlSymbolText::UpdateSignPairs(const vtapi::IPropertyMultiButtonPtr& buttons, const CTextOboznSvHov& text,
                                           int32_t firstSignButton) {
  const CTextDopZnSvHov& signs = text.m_CDopZnHer;
  // With firstSignButton 32145 the sign uses 32145 and 32146 and the roughness 32147 and 32148.
  // Each table therefore has to keep these four ids consecutive and in this order.
  ShowPair(buttons, firstSignButton, firstSignButton + 1, !signs.m_bNoShowZnak, signs.m_bNoShowZnak, text.IsZnak());
  ShowPair(buttons, firstSignButton + 2, firstSignButton + 3, !signs.m_bNoShowHeroh, signs.m_bNoShowHeroh,
           text.IsHeroh());
}

void SLPropCtrlSymbolText::UpdateEnableCheckedStSp(int iTypeHablon, int iNumHov) {
  CWeldSymbols* command = GetWeldSymbols();
  if (!command || !multiButtonShow_) return;
  // A reference to the command's own text, so the flags cleared below change the designation
  // itself and not just the buttons.
  CTextOboznSvHov& text = command->GetTextSt();
  const bool typeAndStandard = !text.m_sTip.empty() && !text.m_sStandart.empty();
  // Hiding the standard needs both a type and a standard. If either is empty the flag is dropped,
  // and the pair shows its first button, disabled.
  if (!typeAndStandard) text.m_bNoShowStandart = false;
  ShowPair(multiButtonShow_, 30210, 30211, !typeAndStandard || !text.m_bNoShowStandart, text.m_bNoShowStandart,
           typeAndStandard && !text.m_bNoShowStandart);
  const bool method = !text.m_sSposob.empty();
  // With no method the flag is ignored but not cleared: the first button is shown disabled, and
  // the stored choice counts again once a method is entered.
  ShowPair(multiButtonShow_, 30213, 30214, !method || !text.m_bNoShowSposob, text.m_bNoShowSposob && method,
           method && !text.m_bNoShowObozn);
  const bool anyText = !text.m_sTip.empty() || !text.m_sStandart.empty();
  const bool cleared = iNumHov == 0 || !anyText;
  if (cleared) text.m_bNoShowObozn = false;
  // With text present, iNumHov 0 clears the flag and shows the first button disabled, and a
  // positive value enables the pair. A negative value keeps the flag and shows its state, but
  // leaves the pair disabled.
  ShowPair(multiButtonShow_, 30216, 30217, (iNumHov != 0 && anyText && !text.m_bNoShowObozn) || cleared,
           text.m_bNoShowObozn, iNumHov > 0 && anyText);
  UpdateSignPairs(multiButtonShow_, text, 32145);
  multiButtonShow_->SetVisible(IsKindOrTemplate(command->GetTabPar()->lIndexTypeObozn, iTypeHablon, 0));
}

void SLPropCtrlSymbolText::UpdateEnableCheckedNoStSp(int iTypeHablon, int iNumHov) {
  CWeldSymbols* command = GetWeldSymbols();
  if (!command || !multiButtonShowNoSt_) return;
  // Follows the rules of the standard row, with HasContent in place of the type and standard test.
  // There is no pair for the standard or the method here.
  CTextOboznSvHov& text = command->GetTextNoSt();
  const bool content = HasContent(text);
  const bool cleared = iNumHov == 0 || !content;
  if (cleared) text.m_bNoShowObozn = false;
  ShowPair(multiButtonShowNoSt_, 30220, 30221, (iNumHov != 0 && content && !text.m_bNoShowObozn) || cleared,
           text.m_bNoShowObozn, iNumHov > 0 && content);
  UpdateSignPairs(multiButtonShowNoSt_, text, 32149);
  multiButtonShowNoSt_->SetVisible(IsKindOrTemplate(command->GetTabPar()->lIndexTypeObozn, iTypeHablon, 1));
}
