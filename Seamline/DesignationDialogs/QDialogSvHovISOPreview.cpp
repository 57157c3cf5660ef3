// The live preview of the ISO designation dialog: the designation drawn by the ISO drawer at
// the preview leader's base point, with two tiny markers fixing the extent of the picture.
#include "CBaseProcess.h"
#include "ParamMacroObozn.h"
#include "QDialogSvHovISO.h"
#include "SLDrawPrimitives.h"
#include "SLHelpers.h"

namespace {

constexpr int kMarkerLineStyle = 6;
constexpr double kMarkerX = -1;

}  // namespace

void QDialogSvHovISO::DrawTextOboznFunkc(CTextOboznSvHov*, const QComboBoxSL*) {
  vtapi::ILeaderPtr leader = GetLeaderProsmotr();
  vtapi::IBranchsPtr branchs = GetBranchsProsmotr();
  const TabParWeldAndOther* tab = m_pProcess ? m_pProcess->GetTabPar() : nullptr;
  if (!leader || !branchs || !tab) return;
  leader->SetAllRound(tab->bSvKonturISO);
  const double y = branchs->GetY0();
  const double x = branchs->GetX0();
  vtapi::IViewPtr view = GetActiveViewDoc(vtapi::IVeltraDocumentPtr(GetDocProsmotr()));
  vtapi::IMacroObjectPtr noMacro;
  drawISOTmp_.CreateTmpMacroISO(GetDocProsmotr(), m_pProcess);
  drawISOTmp_.DrawISO(&textISOTemp_, x, y, tab->iMontHovISO, tab->bSvKonturISO, noMacro, view);
  DrawExtentMarkers(y);
}

double QDialogSvHovISO::HeightAboveReferenceLine() const {
  const CTextOboznSvHovISO& text = textISOTemp_;
  double h = text.m_CParamHov1Up.IsSymbol() ? 10 : 5;
  if (text.m_CParamHov2Up.IsSymbol()) h += 10;
  if (text.m_iDopZnakUp != slISONoSymbolDop) h += 10;
  if (!text.m_sAngl_widthUp.empty()) h += 5;
  if (!text.m_sHerohUp.empty()) h += 5;
  return h;
}

// The markers of the last redraw go first, so the preview document never grows.
void QDialogSvHovISO::DrawExtentMarkers(double y) {
  for (vtapi::IDrawingObjectPtr& marker : extentMarkers_)
    if (marker) marker->Delete();
  extentMarkers_.clear();
  vtapi::IDrawingContainerPtr container = GetActiveViewDoc(nullptr);
  vtapi::ILineSegmentsPtr segments = container ? container->GetLineSegments() : nullptr;
  if (!segments) return;
  const double top = y + HeightAboveReferenceLine();
  for (const auto& [y1, y2] : {std::pair{-1.0, -1.001}, std::pair{top, top + 0.001}}) {
    vtapi::ILineSegmentPtr marker = LineSegment(segments->Add(0), kMarkerX, y1, kMarkerX, y2, kMarkerLineStyle);
    if (marker) extentMarkers_.push_back(marker);
  }
}
