// The preview box of the weld designation panel: the designation being made drawn on a small
// leader of the preview document.
#include <algorithm>

#include "CSeamline.h"
#include "CWeldSymbols.h"
#include "SLHelpers.h"
#include "WeldSymbolsCommon.h"

using weld_symbols::IsIsoKind;

namespace {

constexpr int32_t kShelfBrenchFlagBit = 1 << 4;  // lParCom: the arrow follows bStrelka
constexpr double kBaseX = 10;
constexpr double kMinShelf = 20;
constexpr double kShelfMargin = 5;


// A leader that returns no text object for this position is skipped, so callers need no null check
// of their own.
void SetLeaderText(const vtapi::ILeaderPtr& leader, vtapi::vtLeaderTextEnum which, const std::wstring& value) {
  if (vtapi::ITextPtr text = leader->GetText(which)) text->SetStr(value);
}

}  // namespace

// Redraws the preview from scratch on a new leader. Once the user's document has been obtained,
// each way out must hand it back through SetActivateDocAfterViewing; a new early return has to do
// the same.
void CWeldSymbols::UpdateWndViewObozn() {
  vtapi::IVeltraDocumentPtr userDocument = g_CSeamline ? g_CSeamline->GetActivateDocViewing() : nullptr;
  if (!userDocument) return;
  if (!InitWndViewObozn(ctrlSlideBox_.GetSlideBox())) return g_CSeamline->SetActivateDocAfterViewing(userDocument);
  vtapi::IViewPtr view = GetViewLook();
  vtapi::IBaseLeaderPtr baseLeader = CreateBaseLeaderToGroupView(view);
  // Both pointers are views of the one leader: texts and signs go through the first, branches and
  // the base point through the second.
  vtapi::ILeaderPtr leader = baseLeader;
  vtapi::IBranchsPtr branches = baseLeader;
  if (!leader || !branches) {
    ctrlSlideBox_.UpdateSlideBox();
    return g_CSeamline->SetActivateDocAfterViewing(userDocument);
  }
  branches->AddBranch(0, 0);
  branches->SetX0(kBaseX);
  branches->SetY0(kMinShelf);
  const int32_t kind = GetTypeOboznWeld();
  if (IsIsoKind(kind)) {
    DrawPreviewIso(baseLeader, branches);
  } else {
    // With bit 16 of lParCom set, bStrelka picks the half arrow; otherwise bOboznUpDown does. True
    // gives the down arrow either way.
    const bool flag = g_CSeamline->IsParCom(kShelfBrenchFlagBit) ? stTabPar_.bStrelka : stTabPar_.bOboznUpDown;
    baseLeader->SetArrowType(flag ? vtapi::vtDownHalfArrow : vtapi::vtUpHalfArrow);
    leader->SetAllRound(stTabPar_.bSvKontur);
    leader->SetSignType(stTabPar_.bMontHov ? vtapi::vtLeaderSignMount : vtapi::vtLeaderSignNone);
    // A non-ISO kind outside 0 to 2 gets no texts and keeps the base point at 10, 20.
    if (kind >= 0 && kind <= 2) WritePreviewTexts(kind, leader, branches);
  }
  if (vtapi::IDrawingObjectPtr object = baseLeader) object->Update();
  // Runs after the texts are written, because WritePreviewTexts may have changed Y0.
  SetPosWndViewObozn(branches, view);
  ctrlSlideBox_.UpdateSlideBox();
  g_CSeamline->SetActivateDocAfterViewing(userDocument);
}

// The leader supplies only the arrow and the all-round sign; the drawer adds the rest inside a
// temporary macro, which must be created before DrawISO and stored after it. The caller has to set
// X0 and Y0 first, as the drawing starts from them.
void CWeldSymbols::DrawPreviewIso(vtapi::IBaseLeaderPtr& baseLeader, vtapi::IBranchsPtr& branches) {
  baseLeader->SetArrowType(vtapi::vtArrow);
  if (vtapi::ILeaderPtr leader = baseLeader) leader->SetAllRound(stTabPar_.bSvKonturISO);
  vtapi::IVeltraDocument2DPtr preview = GetDocLook();
  vtapi::IViewPtr view = GetViewLook();
  CDrawOboznSvHovISO drawer;
  drawer.SetShelfDirectionISO(vtapi::vtLSRight);
  drawer.CreateTmpMacroISO(preview, this);
  vtapi::IMacroObjectPtr none;
  drawer.DrawISO(&textISO_, branches->GetX0(), branches->GetY0(), stTabPar_.iMontHovISO, stTabPar_.bSvKonturISO, none,
                 view);
  drawer.StoreTmpMacroISO(nullptr, false, false);
}

// Kinds 0-2: the five texts, from the command's leader when it has one, and the shelf as long
// as the text under the branch needs.
void CWeldSymbols::WritePreviewTexts(int32_t kind, vtapi::ILeaderPtr& leader, vtapi::IBranchsPtr& branches) {
  vtapi::IDocument2DOperationsPtr measure = GetDocLook();
  std::wstring underBranch;
  if (baseLeader2D_ && leader_) {
    for (const auto which : {vtapi::vtLeaderTextAfterShelf, vtapi::vtLeaderTextOnBranch, vtapi::vtLeaderTextOnShelf,
                             vtapi::vtLeaderTextUnderShelf, vtapi::vtLeaderTextUnderBranch}) {
      vtapi::ITextPtr from = leader_->GetText(which);
      // A text missing from the command's leader is written as empty.
      SetLeaderText(leader, which, from ? from->GetStr() : L"");
      if (which == vtapi::vtLeaderTextOnShelf || which == vtapi::vtLeaderTextUnderShelf)
        AlingCentrTextShelf(leader->GetText(which));
    }
    // Kept because its width is measured below.
    vtapi::ITextPtr from = leader_->GetText(vtapi::vtLeaderTextUnderBranch);
    underBranch = from ? from->GetStr() : L"";
  } else if (CTextOboznSvHov* model = StandardTextModel(kind)) {
    SetLeaderText(leader, vtapi::vtLeaderTextAfterShelf, model->m_sSuffiks);
    SetLeaderText(leader, vtapi::vtLeaderTextOnBranch,
                  GetTextCountAndNumHov(kind, iNumHov_, iSummHov_, !model->m_bNoShowObozn));
    vtapi::ITextPtr onShelf = leader->GetText(vtapi::vtLeaderTextOnShelf);
    vtapi::ITextPtr underShelf = leader->GetText(vtapi::vtLeaderTextUnderShelf);
    UpdateTextOnUnderShelfNoShowOboznUp(model, onShelf);
    UpdateTextOnUnderShelfNoShowOboznDown(model, underShelf);
    underBranch = model->m_CDopZnHer.m_sKatkontr;
  } else {
    // Without a standard model the text comes from textOdin_. The same flag chooses the shelf side
    // here and is passed on below, so the two must agree.
    vtapi::ITextPtr text = leader->GetText(stTabPar_.bOboznUpDown ? vtapi::vtLeaderTextUnderShelf
                                                                  : vtapi::vtLeaderTextOnShelf);
    UpdateTextOnUnderShelfCountAndNumHovUpDown(&textOdin_, leader, text, stTabPar_.bOboznUpDown);
    underBranch = textOdin_.m_sKatkontr;
  }
  SetLeaderText(leader, vtapi::vtLeaderTextUnderBranch, underBranch);
  double shelf = kMinShelf;
  // A text 42 wide gives 47; one 12 wide gives 17, which the final max raises to 20. An empty
  // text, or no measuring interface, leaves 20.
  if (!underBranch.empty() && measure) shelf = measure->GetTextWidth(underBranch, vtapi::vtTSLeader2) + kShelfMargin;
  vtapi::ITextPtr underBranchText = leader->GetText(vtapi::vtLeaderTextUnderBranch);
  // Zero discards the measured width, so the max below yields 20. The text must already be on the
  // leader, since it is read back from there.
  if (TextUnderBranchToTextShelf(leader, underBranchText)) shelf = 0;
  if (kind == 0 || kind == 1) SetWidthFactor(leader, dksuTextShelf_, dksuTextBrench_);
  branches->SetY0(std::max(shelf, kMinShelf));
}
