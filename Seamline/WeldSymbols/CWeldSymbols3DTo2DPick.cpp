// Picking the designations the 3D-to-2D conversion works on: which qualify, the highlight
// under the cursor, pointing, rectangle, view and document picks, and dropping picks. The
// picked designations are the document's highlighted objects as well.
#include <algorithm>

#include "CSeamline.h"
#include "CWeldSymbols3DTo2D.h"
#include "SLHelpers.h"
#include "WeldSymbolsCommon.h"

using weld_symbols::kFindRadius;

namespace {

constexpr int32_t kNothingQualifies = 31359;
constexpr int32_t kCreationTexts = 31364;  // + creation kind
constexpr int32_t kAssociativeViewText = 31367;
constexpr int32_t kDrawingViewText = 31368;

vtapi::IDocument2DOperationsPtr Operations() {
  return g_CSeamline && g_CSeamline->Is2Doc() ? vtapi::IDocument2DOperationsPtr(g_CSeamline->Get2Doc()) : nullptr;
}

vtapi::IViewPtr ViewOf(const vtapi::IAPIObjectPtr& object) {
  vtapi::IDrawingObjectPtr drawingObject = object;
  return drawingObject ? drawingObject->GetView() : nullptr;
}

void ShowNothingQualifies() { LibMessage(kNothingQualifies, vtapi::vtMessageWarning, true); }

}  // namespace

bool CWeldSymbols3DTo2D::IsWeldSeamObozn3DOr2D3D(const vtapi::IVeltraAPIObjectPtr& macroObj,
                                                 slCreationDesignation* ptypeCreate, bool* pbViewNormal) {
  vtapi::IDrawingObjectPtr object = macroObj;
  if (!object || object->GetDrawingObjectType() != vtapi::vtDrMacro) return false;
  vtapi::IMacroObjectPtr macro = macroObj;
  const auto created = static_cast<slCreationDesignation>(GetCreateObozn2Dor3D(macro));
  // Written before the filters below, so a caller learns the creation kind even of a designation
  // that does not qualify; FindWeldSeamObozn3DOr2D3D needs that for its cursor text.
  if (ptypeCreate) *ptypeCreate = created;
  if (created == slCreateWeldError) return false;
  vtapi::IViewPtr view = object->GetView();
  const bool associative = IsAssociativeView(view);
  // Not reached when the object is no macro or its creation kind is slCreateWeldError, so callers
  // must initialise their variable.
  if (pbViewNormal) *pbViewNormal = !associative;
  if (associative && !stPar3DTo2D.bSelectAssocativView) return false;
  const int32_t find = stPar3DTo2D.typeFind;
  // With typeFind 1 a designation made in 3D is refused and one made from 3D is accepted; with 2
  // both pass. Any other creation kind is refused whatever the option says.
  if (created == slCreateWeld3D) return find == slFind3D || find == slFind3DAnd2DLM3D;
  if (created == slCreateWeld2DLM3D) return find == slFind2DLM3D || find == slFind3DAnd2DLM3D;
  return false;
}

vtapi::IMacroObjectPtr CWeldSymbols3DTo2D::FindWeldSeamObozn3DOr2D3D(double x, double y) {
  vtapi::IDocument2DOperationsPtr operations = Operations();
  if (!operations) return nullptr;
  vtapi::IFindObjectParamPtr param = operations->CreateObject(vtapi::vtKindFindObjectParam);
  if (param) param->SetObjectType(vtapi::vtDrMacro);
  const vtapi::IVeltraAPIObjectPtr found = vtapi::IAPIObjectPtr(operations->FindNearestObject(x, y, kFindRadius, param));
  slCreationDesignation created = slCreateWeldError;
  bool normalView = true;
  const bool qualifies = IsWeldSeamObozn3DOr2D3D(found, &created, &normalView);
  std::wstring tip;
  // The creation kind is added to the first text number, so those texts must follow the order of
  // slCreationDesignation. With nothing recognised the tip stays empty and replaces the previous
  // one.
  if (created != slCreateWeldError)
    tip = LoadStr(kCreationTexts + created) + LoadStr(normalView ? kDrawingViewText : kAssociativeViewText);
  if (m_process) {
    m_process->SetCursorText(tip);
    m_process->RefreshCursorText();
  }
  return qualifies ? vtapi::IMacroObjectPtr(found) : nullptr;
}

void CWeldSymbols3DTo2D::SelectWeldSeamObozn3DOr2D3D(const vtapi::IMacroObjectPtr& macroObj) {
  if (!macroObj) {
    if (macroTmp_) LightObj(vtapi::IVeltraAPIObjectPtr(macroTmp_), false);
    return;
  }
  if (macroTmp_ && vtapi::IsSameObject(macroTmp_, macroObj)) return;
  // macroTmp_ is the single designation lit by the cursor, so the old one goes dark before the new
  // one takes its place.
  if (macroTmp_) LightObj(vtapi::IVeltraAPIObjectPtr(macroTmp_), false);
  macroTmp_ = macroObj;
  LightObj(vtapi::IVeltraAPIObjectPtr(macroTmp_), true);
}

void CWeldSymbols3DTo2D::CallBeckProcCursorDynamic3DTo2D(double x, double y) {
  if (typeSelect_ == slSelectFrame) return;
  vtapi::IMacroObjectPtr macro = FindWeldSeamObozn3DOr2D3D(x, y);
  // A designation already picked is not handed over, because as macroTmp_ it would lose its
  // highlight when the cursor moved on.
  if (arrSelectObj_.empty() || !macro || !IsPicked(macro)) SelectWeldSeamObozn3DOr2D3D(macro);
}

void CWeldSymbols3DTo2D::CallBeckProcCursorStatic3DTo2D(double x, double y) {
  vtapi::IMacroObjectPtr macro;
  if (typeSelect_ != slSelectFrame) {
    macro = FindWeldSeamObozn3DOr2D3D(x, y);
    SelectWeldSeamObozn3DOr2D3D(macro);
    // A click that hits no qualifying designation drops all picks, except in rectangle mode, where
    // clicks set corners.
    if (!macro) {
      ClearPicks();
      SetParamTransformOboznSvHov3DTo2D(false);
      return;
    }
  }
  // Forgetting the cursor's designation without darkening it lets a new pick keep its light when
  // the cursor moves away.
  macroTmp_ = nullptr;
  switch (typeSelect_) {
    case slSelectUkaz:
      // Clicking toggles: a picked designation is removed, and only if there was none to remove is
      // it added.
      if (!ExcludeOboznSelect(macro)) AddPick(macro);
      break;
    case slSelectFrame: {
      int32_t promptId = 31358;
      // The phantom's type tells the two clicks apart. No rectangle yet means this is the first
      // corner; otherwise it is the second, and the stored first point completes the region.
      if (phantom2D_->GetPhantomType() != vtapi::vtRectanglePhantom) {
        phantom2D_->SetPhantomType(vtapi::vtRectanglePhantom);
        phantom2D_->SetFirstPoint(x, y);
      } else {
        double firstX = 0, firstY = 0;
        phantom2D_->GetFirstPoint(firstX, firstY);
        SelectGroupOboznSvHov3DTo2D(firstX, firstY, x, y);
        phantom2D_->SetPhantomType(vtapi::vtUnknownPhantom);
        promptId = 31357;
      }
      phantom2D_->Redraw();
      ShowPrompt(promptId);
      return;
    }
    case slSelectView: {
      // The clicked designation serves only to identify the view; all qualifying designations in
      // that view are then picked.
      vtapi::IViewPtr view = ViewOf(macro);
      if (view) {
        view->SetCurrent(true);
        view->Update();
        SelectViewOboznSvHov3DTo2D(view);
      }
      if (arrSelectObj_.empty()) ShowNothingQualifies();
      break;
    }
    // Not expected from a click, since SelectDocOboznSvHov3DTo2D puts the mode back to pointing
    // before it ends.
    case slSelectDoc: break;
  }
  macroTmp_ = nullptr;
  SetParamTransformOboznSvHov3DTo2D(false);
}

void CWeldSymbols3DTo2D::SelectGroupOboznSvHov3DTo2D(double x, double y, double x1, double y1) {
  vtapi::IDocument2DOperationsPtr operations = Operations();
  if (operations) {
    // The corners may come in any order: clicks at (10, 50) and (40, 20) search from (10, 20) to
    // (40, 50).
    const auto inside = operations->FindObjectsInRegion(std::min(x, x1), std::min(y, y1), std::max(x, x1),
                                                        std::max(y, y1), vtapi::vtRTInside);
    for (const vtapi::IDrawingObjectPtr& object : inside) {
      const vtapi::IVeltraAPIObjectPtr candidate = vtapi::IAPIObjectPtr(object);
      if (IsWeldSeamObozn3DOr2D3D(candidate, nullptr, nullptr)) AddPick(vtapi::IMacroObjectPtr(object));
    }
  }
  // The test covers the whole pick list, so an empty rectangle gives no message while earlier
  // picks remain.
  if (arrSelectObj_.empty()) ShowNothingQualifies();
}

void CWeldSymbols3DTo2D::SelectViewOboznSvHov3DTo2D(const vtapi::IViewPtr& view) {
  vtapi::IDrawingContainerPtr container = view;
  vtapi::IMacroObjectsPtr macros = container ? container->GetMacroObjects() : nullptr;
  const int32_t count = macros ? macros->GetCount() : 0;
  for (int32_t i = 0; i < count; ++i) {
    vtapi::IMacroObjectPtr macro = macros->GetItem(i);
    if (IsWeldSeamObozn3DOr2D3D(vtapi::IVeltraAPIObjectPtr(macro), nullptr, nullptr)) AddPick(macro);
  }
}

void CWeldSymbols3DTo2D::SelectDocOboznSvHov3DTo2D() {
  SetParamTransformOboznSvHov3DTo2D(true);
  arrSelectObj_.clear();
  // Has to be emptied together with arrSelectObj_. AddPick skips identities still in the set, so
  // old entries would keep their designations out of the new list.
  pickedIds_.clear();
  const int32_t views = m_viewsDoc ? m_viewsDoc->GetCount() : 0;
  for (int32_t v = 0; v < views; ++v) {
    vtapi::IViewPtr view = m_viewsDoc->GetItem(v);
    if (!view) continue;
    view->SetCurrent(true);
    view->Update();
    SelectViewOboznSvHov3DTo2D(view);
  }
  if (arrSelectObj_.empty()) ShowNothingQualifies();
  typeSelect_ = slSelectUkaz;
  // Sets the panel button to match typeSelect_; 31334 is the id that OnControlCommand maps to
  // slSelectUkaz.
  ctrlSelectSeam3DTo2D_.MultiButtonChecked(31333, 31334, true);
  SetParamTransformOboznSvHov3DTo2D(true);
}

bool CWeldSymbols3DTo2D::ExcludeOboznSelect(const vtapi::IMacroObjectPtr& macroObj) {
  const auto found = std::find_if(arrSelectObj_.begin(), arrSelectObj_.end(),
                                  [&](const vtapi::IMacroObjectPtr& item) { return vtapi::IsSameObject(item, macroObj); });
  if (found == arrSelectObj_.end()) return false;
  // Copied because erasing invalidates the iterator, and the object is still needed to forget its
  // identity and switch off its light.
  const vtapi::IMacroObjectPtr removed = *found;
  arrSelectObj_.erase(found);
  ForgetPick(removed);
  LightObj(vtapi::IVeltraAPIObjectPtr(removed), false);
  return true;
}

// Every pick lying in an associative view goes, in one pass over the picks.
void CWeldSymbols3DTo2D::ExcludeOboznGroupSelect() {
  // Survivors are gathered in a second list and swapped in at the end, so nothing is erased from
  // arrSelectObj_ while the loop walks it.
  std::vector<vtapi::IMacroObjectPtr> kept;
  kept.reserve(arrSelectObj_.size());
  for (const vtapi::IMacroObjectPtr& pick : arrSelectObj_) {
    vtapi::IViewPtr view = ViewOf(pick);
    if (IsAssociativeView(view)) {
      ForgetPick(pick);
      LightObj(vtapi::IVeltraAPIObjectPtr(pick), false);
    } else {
      kept.push_back(pick);
    }
  }
  arrSelectObj_.swap(kept);
}

bool CWeldSymbols3DTo2D::IsPicked(const vtapi::IAPIObjectPtr& object) const {
  // Different interface pointers can refer to one object, so the lookup compares identities. An
  // object without one counts as not picked.
  const vtapi::IAPIObjectPtr identity = vtapi::IdentityOf(object);
  return identity && pickedIds_.count(identity.get()) != 0;
}

void CWeldSymbols3DTo2D::ForgetPick(const vtapi::IMacroObjectPtr& macroObj) {
  // The set holds plain addresses and owns nothing. An entry outliving its pick could match a
  // later object at the same address, so removing a pick must always come through here.
  pickedIds_.erase(vtapi::IdentityOf(macroObj).get());
}

void CWeldSymbols3DTo2D::AddPick(const vtapi::IMacroObjectPtr& macroObj) {
  const vtapi::IAPIObjectPtr identity = vtapi::IdentityOf(macroObj);
  // The insertion doubles as the duplicate test, so overlapping rectangles or repeated view picks
  // add a designation only once.
  if (!identity || !pickedIds_.insert(identity.get()).second) return;
  arrSelectObj_.push_back(macroObj);
  LightObj(vtapi::IVeltraAPIObjectPtr(macroObj), true);
}

void CWeldSymbols3DTo2D::ClearPicks() {
  // The null object stands for every highlight, which saves darkening the picks one by one.
  LightObj(nullptr, false);
  arrSelectObj_.clear();
  pickedIds_.clear();
}
