// Clicks of the weld designation command in a drawing: the arrow tip, the base point of the
// shelf with the designation dialog that opens by itself, and the dialog of an edited
// designation. The leader, the shelf direction and the creation of the designation come with
// the placing of designations.
#include "CSeamline.h"
#include "CWeldSymbols.h"
#include "SLHelpers.h"

namespace {

constexpr int32_t kStateArrowTip = 0;
constexpr int32_t kStateBasePoint = 1;
constexpr int32_t kStateShelf = 2;
constexpr int32_t kStateBranches = 3;
constexpr int32_t kStateEdit = 5;
constexpr int32_t kKindSimplified = 3;
constexpr int32_t kNoDesignation = 30252;

}  // namespace

bool CWeldSymbols::OnPlacementChangedHandler(double /*x*/, double /*y*/, double /*angle*/, bool dynamic) {
  if (dynamic || !g_CSeamline || !g_CSeamline->IsDoc() || !g_CSeamline->Is2Doc()) return true;
  switch (iTypeRunCursor_) {
    case kStateArrowTip: iTypeRunCursor_ = kStateBasePoint; return true;
    case kStateBasePoint: OnBasePointClick(); return true;
    case kStateEdit: CreateDialogTextObozn(GetTypeOboznWeld()); return true;
    default: return true;
  }
}

// The second click: the kind's dialog composes the text; cancelled, the base point is asked again.
void CWeldSymbols::OnBasePointClick() {
  const int32_t kind = GetTypeOboznWeld();
  iTypeRunCursor_ = kind == kKindSimplified || stTabPar_.lIndexTypePolka != 0 ? kStateBranches : kStateShelf;
  if (kind == kKindSimplified) return;
  if (CreateDialogTextObozn(kind)) return;
  iTypeRunCursor_ = kStateBasePoint;
  LibMessage(kNoDesignation, vtapi::vtMessageWarning, false);
}
