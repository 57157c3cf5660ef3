// The designation walker of the command process base: every macro object of every view of the
// active drawing (every designation object of a 3D model's top part) is handed to the callee
// of the walk's purpose, which decides itself whether the object is one of its designations.
#include <utility>

#include "CBaseProcess.h"
#include "CCalculeWeldLenMass.h"
#include "CDataMacro.h"
#include "CIntellectWeldSymbols.h"
#include "CParamWeldSymbols.h"
#include "CSeamline.h"
#include "QDialogBase.h"
#include "SLHelpers.h"
#include "vtapi/VtFeature.h"

namespace {

constexpr int kWalkCaption = 32219;
constexpr int kWalkConstructionText = 32330;
constexpr int kWalkDesignationText = 30467;
constexpr int kWalkFailedWarning = 31371;
constexpr int32_t kConstructionCommand = 202;

// A library feature left out of the model is counted again while the scope lasts, and left out
// again however the scope ends.
class IncludedFeatureScope {
 public:
  // The feature is kept only if it is a user-object feature that is excluded at this moment.
  // Otherwise feature_ stays null and the destructor changes nothing, so a feature that was
  // already included is not excluded by mistake.
  explicit IncludedFeatureScope(vtapi::IFeaturePtr feature) {
    if (!feature || feature->GetFeatureType() != vtapi::kUserObjectFeatureType || !feature->IsExcluded()) return;
    feature_ = std::move(feature);
    feature_->SetExcluded(false);
  }
  ~IncludedFeatureScope() {
    if (feature_) feature_->SetExcluded(true);
  }
  IncludedFeatureScope(const IncludedFeatureScope&) = delete;
  IncludedFeatureScope& operator=(const IncludedFeatureScope&) = delete;

 private:
  vtapi::IFeaturePtr feature_;
};

// The top part's designation objects, those of the edited feature among them.
vtapi::IModelObjectCollectionPtr DesignationObjects3D(const vtapi::IFeaturePtr& editedFeature) {
  // The scope has to be alive while GetObjects runs, or the edited feature's objects would be left
  // out of the collection. It ends on return, so the caller walks the collection with the feature
  // excluded again.
  const IncludedFeatureScope included(editedFeature);
  vtapi::IVeltraDocument3DPtr document = g_CSeamline->Get3Doc();
  vtapi::IPart3DPtr top = document ? vtapi::IAPIObjectPtr(document->GetTopPart()) : nullptr;
  return top ? top->GetObjects(vtapi::vt3d_UserDesignationObject3D) : nullptr;
}

// With an edited feature, an object is edited when its own feature is owned by that feature;
// without one, when it is the edited 3D macro.
bool IsEditedObject3D(const vtapi::IFeaturePtr& editedFeature, const vtapi::IMacroObject3DPtr& editMacro3D,
                      const vtapi::IVeltraAPIObjectPtr& object) {
  // The edited feature takes precedence: once it is set, editMacro3D is not consulted, even if the
  // ownership test fails.
  if (editedFeature) {
    const vtapi::IFeaturePtr own = vtapi::IAPIObjectPtr(object);
    return own && vtapi::IsSameObject(own->GetOwnerFeature(), editedFeature);
  }
  return editMacro3D && vtapi::IsSameObject(editMacro3D, object);
}

// Null without an application or a progress service. StartBar, SetBar and StopBar accept a null
// bar, so the walk then runs without showing progress.
vtapi::ICancelableProgressBarPtr NewProgressBar(slTypeLoadParamObozn typeLoad) {
  vtapi::IProgressBarServicePtr service = g_VeltraApp ? vtapi::IAPIObjectPtr(g_VeltraApp) : nullptr;
  if (!service) return nullptr;
  const int text = typeLoad == slSetPropertyConctrInParam ? kWalkConstructionText : kWalkDesignationText;
  return service->CreateCancelableProgressBar(LoadStr(kWalkCaption), LoadStr(text));
}

void StartBar(vtapi::ICancelableProgressBarPtr& bar, int32_t count) {
  if (!bar) return;
  bar->Start(0, count, L"");
  bar->SetProgress(0, L"");
}

void SetBar(vtapi::ICancelableProgressBarPtr& bar, int32_t position) {
  if (bar) bar->SetProgress(position, L"");
}

void StopBar(vtapi::ICancelableProgressBarPtr& bar) {
  if (bar) bar->Stop();
}

// A construction-element macro of this library.
bool IsConstructionMacro(const vtapi::IMacroObjectPtr& macro) {
  return IsSeamlineObject(vtapi::IUserParametersPtr(macro), L"ReraviVarovAdud", kConstructionCommand);
}

vtapi::IWeldingParamPtr WeldingParamOf(const vtapi::IVeltraAPIObjectPtr& object) {
  vtapi::IUserObject3DPtr userObject = object;
  return userObject ? vtapi::IWeldingParamPtr(userObject->GetParameters()) : nullptr;
}

}  // namespace

// What the three void pointers point to depends on typeLoad, and nothing checks it, so the caller
// must pass the types that WalkView and RunFuncParamAllObozn cast to. The result is true even
// after failures or with no document open; a failure shows only in the warning.
bool CBaseProcess::LoadParamAllObozn(slTypeLoadParamObozn typeLoad, void* pvInParam, void* pvInOutParam,
                                     void* pvClassFuc) {
  vtapi::ICancelableProgressBarPtr bar = NewProgressBar(typeLoad);
  bool failed = false;
  if (g_CSeamline && g_CSeamline->Is2Doc()) {
    const int32_t views = m_viewsDoc ? m_viewsDoc->GetCount() : 0;
    // The call stands before "|| failed" on purpose: with the operands swapped, one failed view
    // would short-circuit the walk of the views after it.
    for (int32_t v = 0; v < views; ++v)
      failed = WalkView(typeLoad, m_viewsDoc->GetItem(v), bar, pvInParam, pvInOutParam, pvClassFuc) || failed;
  } else if (g_CSeamline && g_CSeamline->Is3Doc()) {
    failed = WalkModel(typeLoad, bar, pvInParam, pvInOutParam, pvClassFuc);
  }
  // Failures are gathered over all views, so the user gets one message for the whole walk and not
  // one per object.
  if (failed) LibMessage(kWalkFailedWarning, vtapi::vtMessageWarning, false);
  return true;
}

// True when an object could not be passed on.
bool CBaseProcess::WalkView(slTypeLoadParamObozn typeLoad, const vtapi::IViewPtr& view,
                            vtapi::ICancelableProgressBarPtr& bar, void* pvInParam, void* pvInOutParam,
                            void* pvClassFuc) {
  vtapi::IDrawingContainerPtr container = view;
  vtapi::IMacroObjectsPtr macros = container ? container->GetMacroObjects() : nullptr;
  // A view that holds no macro objects is nothing to walk, not a failure.
  if (!macros) return false;
  const int32_t count = macros->GetCount();
  // The bar starts anew for each view, with that view's macro count as its upper limit.
  StartBar(bar, count);
  bool failed = false;
  for (int32_t i = 0; i < count; ++i) {
    vtapi::IMacroObjectPtr macro = macros->GetItem(i);
    // An unreadable item marks the walk as failed, but the remaining macros are still visited.
    if (!macro) {
      failed = true;
    } else if (typeLoad == slSetPropertyConctrInParam) {
      // Construction elements are collected right here and do not go through RunFuncParamAllObozn.
      // The array is appended to and not cleared, so the macros of successive views add up in it.
      if (pvInParam && IsConstructionMacro(macro)) static_cast<ArrayMacroConstr*>(pvInParam)->push_back(macro);
    } else {
      const bool bEditObj = m_editMacro && vtapi::IsSameObject(m_editMacro, macro);
      const vtapi::IVeltraAPIObjectPtr object = macro;
      // The callee runs before the old value of failed is looked at, so an earlier failure does
      // not keep later macros from it.
      failed = !RunFuncParamAllObozn(typeLoad, view, object, bEditObj, pvInParam, pvInOutParam, pvClassFuc) || failed;
    }
    // Position i + 1 counts the finished objects: with 3 macros the bar shows 1, 2, 3 and ends at
    // its limit.
    SetBar(bar, i + 1);
  }
  StopBar(bar);
  return failed;
}

bool CBaseProcess::WalkModel(slTypeLoadParamObozn typeLoad, vtapi::ICancelableProgressBarPtr& bar, void* pvInParam,
                             void* pvInOutParam, void* pvClassFuc) {
  const vtapi::IFeaturePtr editedFeature = m_editCompObj ? vtapi::IAPIObjectPtr(m_editCompObj) : nullptr;
  vtapi::IModelObjectCollectionPtr objects = DesignationObjects3D(editedFeature);
  const int32_t count = objects ? objects->GetCount() : 0;
  // A missing collection and an empty one both end here without a failure, before the bar is
  // started.
  if (count == 0) return false;
  StartBar(bar, count);
  bool failed = false;
  for (int32_t i = 0; i < count; ++i) {
    const vtapi::IVeltraAPIObjectPtr object = vtapi::IAPIObjectPtr(objects->GetItem(i));
    vtapi::IWeldingParamPtr param = WeldingParamOf(object);
    std::vector<uint8_t> bytes;
    // The bytes are read only to prove that the object has parameters; they are not passed on. An
    // object that fails this test counts as a failure and does not reach the callee.
    if (!param || !param->GetParamData(bytes)) {
      failed = true;
    } else {
      const bool bEditObj = IsEditedObject3D(editedFeature, m_editMacro3D, object);
      // There is no drawing view in a model, so callees that take one get null here.
      failed = !RunFuncParamAllObozn(typeLoad, nullptr, object, bEditObj, pvInParam, pvInOutParam, pvClassFuc) ||
               failed;
    }
    SetBar(bar, i + 1);
  }
  StopBar(bar);
  return failed;
}

// Hands one object to the callee of the purpose. False comes back only for a typeLoad without a
// case; a purpose whose target pointer is null is skipped and still counts as success, so it
// raises no warning.
bool CBaseProcess::RunFuncParamAllObozn(slTypeLoadParamObozn typeLoad, const vtapi::IViewPtr& viewObj,
                                        const vtapi::IVeltraAPIObjectPtr& objectPtr, bool bEditObj,
                                        void* pvInParam, void* pvInOutParam, void* pvClassFuc) {
  switch (typeLoad) {
    // For this purpose pvInParam points to an int, which is read anew for each object.
    case slLoadAddListStrParam:
      if (pvClassFuc && pvInParam)
        static_cast<QDialogBase*>(pvClassFuc)->AddListStrParam(viewObj, objectPtr, bEditObj,
                                                               *static_cast<const int*>(pvInParam), -1);
      return true;
    case slSetTextTableSeamsInParam: SetTextTableSeamsInProperties(pvInParam, pvInOutParam, objectPtr); return true;
    case slSetPropertySeamsInParam: SetPropertySeamsInParam(pvInParam, objectPtr); return true;
    case slGetParamAnalizOboznGost: GetParamAnalizOboznGost(pvInParam, pvInOutParam, objectPtr); return true;
    case slGetCountAndMassSvHovNum: GetCountAndMassWeldNum(pvInParam, pvInOutParam, objectPtr, bEditObj); return true;
    case slGetSeamMassaAll: GetSeamMassaAll(pvInParam, objectPtr); return true;
    case slLoadAddParamWeldSymbols:
      if (pvClassFuc) static_cast<CParamWeldSymbols*>(pvClassFuc)->AddParamWeldSymbol(objectPtr, bEditObj);
      return true;
    case slAddIntellectArrayOboznHov:
      if (pvClassFuc) static_cast<CIntellectWeldSymbols*>(pvClassFuc)->AddArrayOboznHov(objectPtr);
      return true;
    case slLoadParamListParamLsM:
      // Only the target object is checked here; pvInOutParam is passed on even when it is null.
      if (pvClassFuc)
        static_cast<CCalculeWeldLenMass*>(pvClassFuc)->AddObjParLsM(objectPtr, static_cast<CountObozLsM*>(pvInOutParam));
      return true;
    // WalkView gathers construction macros itself, so this case is reached from a model walk,
    // where the purpose does nothing and is no failure.
    case slSetPropertyConctrInParam: return true;
  }
  return false;
}

// Loads the object's parameters into dataObj and returns its designation type, or -1 if there is
// no open document or the parameters cannot be read. In a drawing the result is that of
// LoadMacroObozn2D.
int32_t CBaseProcess::GetParamObjToDataMacro(const vtapi::IVeltraAPIObjectPtr& objectPtr, CDataMacro& dataObj) {
  if (!g_CSeamline) return -1;
  if (g_CSeamline->Is3Doc()) {
    vtapi::IWeldingParamPtr param = WeldingParamOf(objectPtr);
    std::vector<uint8_t> bytes;
    if (!param || !param->GetParamData(bytes) || !dataObj.LoadParamByVector(bytes)) return -1;
    return dataObj.GetParData()->lTypeObozn;
  }
  if (!g_CSeamline->Is2Doc()) return -1;
  vtapi::IMacroObjectPtr macro = objectPtr;
  return dataObj.LoadMacroObozn2D(macro);
}

// The counterpart of GetParamObjToDataMacro: dataObj is written to the object, by the same split
// between model and drawing.
bool CBaseProcess::SetParamObjToDataMacro(const vtapi::IVeltraAPIObjectPtr& objectPtr, CDataMacro& dataObj) {
  if (!g_CSeamline) return false;
  if (g_CSeamline->Is3Doc()) {
    vtapi::IWeldingParamPtr param = WeldingParamOf(objectPtr);
    std::vector<uint8_t> bytes;
    // SetParamData is reached only after InitParamMacroObozn succeeds, so a failure there leaves
    // the object's stored parameters as they were.
    if (!param || !dataObj.InitParamMacroObozn(bytes, nullptr)) return false;
    return param->SetParamData(bytes);
  }
  if (!g_CSeamline->Is2Doc()) return false;
  vtapi::IMacroObjectPtr macro = objectPtr;
  return dataObj.SaveMacroObozn2D(macro, nullptr, -1, 0.0, 0, 0, nullptr);
}

// The macro is loaded into a temporary CDataMacro just to learn its creation kind; a macro that
// cannot be loaded gives slCreateWeldError.
int CBaseProcess::GetCreateObozn2Dor3D(vtapi::IMacroObjectPtr& editMacro) {
  CDataMacro data;
  if (data.LoadMacroObozn2D(editMacro) == -1) return slCreateWeldError;
  return GetCreationDesignation(data.GetParData()->lParamAll);
}
