// The plain tables without attribute that may be parts of a table being updated: listed per
// view, highlighted for the user, who clicks those that stay and confirms; the highlighted ones
// are deleted with the old table and the new table moves left by their extent.
#include <algorithm>

#include "CSeamline.h"
#include "CTableWeldSeam.h"

namespace {

// Searching outside the unit square from (10000, 10000) to (10001, 10001) amounts to asking for
// everything in the view. It relies on no table lying in that far corner, since one placed there
// would not be listed.
constexpr double kFarSquare1 = 10000.0, kFarSquare2 = 10001.0;

// A null object, an object without a view or a null view gives false, so a table whose view is
// unknown never counts as a neighbour.
bool InViewOf(const vtapi::IDrawingObjectPtr& object, const vtapi::IViewPtr& view) {
  vtapi::IViewPtr own = object ? object->GetView() : nullptr;
  return own && view && vtapi::IsSameObject(own, view);
}

}  // namespace

// Records are appended and the list is not cleared first, so a second call with the same vector
// would list each table twice. Tables are told apart by object identity against arrParTableUpdate,
// not by their content.
void CTableWeldSeam::GetTableWeldSeamNoAttr(std::vector<slLightTableNoAttr>& arrTableNoAttr,
                                            const std::vector<slParamTableUpdate>& arrParTableUpdate) {
  vtapi::IVeltraDocument2DPtr doc2D = g_CSeamline ? g_CSeamline->Get2Doc() : nullptr;
  vtapi::IDocument2DOperationsPtr operations = doc2D;
  vtapi::IViewsPtr views = m_viewsDoc;
  if (!views && doc2D) views = vtapi::IViewsAndLayersManagerPtr(doc2D->GetViewsAndLayersManager())->GetViews();
  const int32_t count = views ? views->GetCount() : 0;
  if (count <= 0 || !operations) return;
  // The loop below makes each view current in turn, so the user's own view is kept here and made
  // current again at the end.
  vtapi::IViewPtr current = GetActiveViewDoc(g_CSeamline->GetDoc());
  for (int32_t i = 0; i < count; ++i) {
    vtapi::IViewPtr view = views->GetItem(i);
    if (!view) continue;
    // The region search works on the current view, hence the switch before each search.
    view->SetCurrent(true);
    for (const vtapi::IDrawingObjectPtr& object :
         operations->FindObjectsInRegion(kFarSquare1, kFarSquare1, kFarSquare2, kFarSquare2, vtapi::vtRTOutside)) {
      // With an empty arrParTableUpdate nothing is listed: there would be no way to tell a plain
      // table from one that carries the attribute.
      if (!object || object->GetDrawingObjectType() != vtapi::vtDrTable || arrParTableUpdate.empty()) continue;
      const bool withAttribute = std::any_of(arrParTableUpdate.begin(), arrParTableUpdate.end(),
                                             [&](const slParamTableUpdate& r) { return vtapi::IsSameObject(r.objTable, object); });
      if (!withAttribute) arrTableNoAttr.push_back({object, false});
    }
  }
  if (current) current->SetCurrent(true);
}

// Turning the light on is limited to the view of objTable, while turning it off runs over the
// whole list so that no table stays lit. Without bSetLight only the display changes and the result
// is 0. With both flags true and two of three listed tables in that view, those two are marked and
// the result is 2.
int CTableWeldSeam::LightTableWeldSeamNoAttr(std::vector<slLightTableNoAttr>& arrTableNoAttr, bool bLigth,
                                             const vtapi::IDrawingObjectPtr& objTable, bool bSetLight) {
  int marked = 0;
  vtapi::IViewPtr view = objTable ? objTable->GetView() : nullptr;
  for (slLightTableNoAttr& record : arrTableNoAttr) {
    // A null objTable lifts the view limit altogether, but an objTable without a view matches
    // nothing, so no table is lit.
    if (bLigth && objTable && !InViewOf(record.objTable, view)) continue;
    if (bSetLight) {
      record.bLight = bLigth;
      if (bLigth) ++marked;
    }
    LightObj(vtapi::IVeltraAPIObjectPtr(record.objTable), bLigth);
  }
  return marked;
}

// Without any marked table the new table moves by the gap alone; there is no move in Y.
void CTableWeldSeam::GetBaseXYDrawingTableWeldSeam(std::vector<slLightTableNoAttr>& arrTableNoAttr,
                                                   vtapi::IVeltraDocument2DPtr& doc2D, vtapi::IViewPtr&) {
  vtapi::IDocument2DOperationsPtr operations = doc2D;
  bool first = true;
  double xMin = 0, xMax = 0;
  for (const slLightTableNoAttr& record : arrTableNoAttr) {
    if (!record.bLight || !vtapi::IDrawingTablePtr(record.objTable) || !operations) continue;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!operations->GetBoundingRect({record.objTable}, x1, y1, x2, y2)) continue;
    // The first measured table sets both bounds outright. Comparing it with the initial 0 would
    // stretch a table at 120 to 180 into an extent of 0 to 180.
    xMin = first ? x1 : std::min(xMin, x1);
    xMax = first ? x2 : std::max(xMax, x2);
    first = false;
  }
  // The extent spans all marked tables, gaps between them included. Tables at 100 to 160 and 170
  // to 230 with dZazor 10 give X_ = 230 - 100 + 10 = 140, and the phantom moves by -140.
  X_ = xMax - xMin + stTabParam_.dZazor;
  Y_ = 0;
  if (phantomGroup_) phantomGroup_->Move(-X_, 0);
}

void CTableWeldSeam::DeleteTableWeldSeamNoAttr(std::vector<slLightTableNoAttr>& arrTableNoAttr,
                                               const vtapi::IDrawingObjectPtr& selObjTable) {
  // Only marked tables in the view of selObjTable are deleted; without that table the view is null
  // and nothing matches.
  vtapi::IViewPtr view = selObjTable ? selObjTable->GetView() : nullptr;
  // The tables are gathered first because ExcludeArrTableWeldSeam erases from arrTableNoAttr,
  // which would invalidate a loop running over it.
  std::vector<vtapi::IDrawingObjectPtr> marked;
  for (const slLightTableNoAttr& record : arrTableNoAttr)
    if (record.bLight && InViewOf(record.objTable, view)) marked.push_back(record.objTable);
  for (vtapi::IDrawingObjectPtr& table : marked) {
    // The record leaves the list before its table is deleted, so the identity comparison still
    // works on an existing object and no record is left pointing at a deleted one.
    ExcludeArrTableWeldSeam(arrTableNoAttr, table);
    table->Delete();
  }
}

// Drops the first record that refers to the same object and tells whether there was one. The order
// of the remaining records is kept, but iterators from the erased place onwards become invalid.
bool CTableWeldSeam::ExcludeArrTableWeldSeam(std::vector<slLightTableNoAttr>& arrTable,
                                             const vtapi::IDrawingObjectPtr& objTable) {
  auto found = std::find_if(arrTable.begin(), arrTable.end(),
                            [&](const slLightTableNoAttr& r) { return vtapi::IsSameObject(r.objTable, objTable); });
  if (found == arrTable.end()) return false;
  arrTable.erase(found);
  return true;
}

// A click during the choice: the clicked highlighted table stays; with none left marked the
// choice is confirmed.
void CTableWeldSeam::CallBeckStaticUpdate(double x, double y) {
  // A set pArrTableNoAttr_ means that a choice is under way; clicks at other times end here.
  if (!pArrTableNoAttr_ || !g_CSeamline) return;
  vtapi::IDocument2DOperationsPtr operations = g_CSeamline->Get2Doc();
  vtapi::IFindObjectParamPtr param = operations ? operations->CreateObject(vtapi::vtKindFindObjectParam) : nullptr;
  if (!param) return;
  param->SetOption(0);
  param->SetObjectType(vtapi::vtDrTable);
  vtapi::IDrawingObjectPtr found = operations->FindNearestObject(x, y, 1.0, param);
  if (!found || found->GetDrawingObjectType() != vtapi::vtDrTable) return;
  std::vector<slLightTableNoAttr>& list = *pArrTableNoAttr_;
  // Only a marked record matches, so a second click on a table already released finds nothing and
  // does not mark it again.
  auto record = std::find_if(list.begin(), list.end(), [&](const slLightTableNoAttr& r) {
    return r.bLight && vtapi::IsSameObject(r.objTable, found);
  });
  if (record != list.end()) {
    record->bLight = false;
    LightObj(vtapi::IVeltraAPIObjectPtr(record->objTable), false);
  }
  // Checked after each click that hits a table, even one outside the list, so the command also
  // ends when nothing was marked to begin with.
  const bool anyMarked = std::any_of(list.begin(), list.end(), [](const slLightTableNoAttr& r) { return r.bLight; });
  if (list.empty() || !anyMarked) {
    // Cleared before the exit, so a further click returns at the first guard and does not end the
    // command twice.
    pArrTableNoAttr_ = nullptr;
    ExitCommandLib();
  }
}
