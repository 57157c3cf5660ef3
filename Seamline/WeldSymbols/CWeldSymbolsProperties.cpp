// The properties of all weld designations of a drawing (219) and the seam-table texts of
// listed designations: one rewrite bracket, the notice and the progress indicator per run.
#include <fmt/format.h>
#include <fmt/xchar.h>

#include <memory>
#include <vector>

#include "CSeamline.h"
#include "CWeldSymbols.h"
#include "DesignationRewriteScope.h"
#include "DialogHostScope.h"
#include "SLHelpers.h"
#include "WeldGenFunction.h"
#include "WeldSymbolsCommon.h"

namespace {

constexpr int32_t kHostCommandAfterRewrite = 35751;
constexpr vtapi::NumericId kPropTableText = 300469453720ull;
constexpr int kPropertiesProgressText = 30012;
constexpr int kTableProgressText = 30022;
constexpr int kPropertiesWritten = 30473;
constexpr int kNoWeldDesignations = 30474;
constexpr int kPropertyFailed = 30010;
constexpr int kPropertiesFailed = 30011;
constexpr int kRecordNotWritten = 30021;

constexpr int kUnreadableNotWritten = 32940;

void WarnFailedProperty(int64_t id) {
  LibMessage(fmt::format(fmt::runtime(LoadStr(kPropertyFailed)), id), vtapi::vtMessageWarning, false);
}

// The designations a run of 219 writes, and the count of those whose records cannot be read (a
// later version, damaged bytes, an unknown kind, a number that is no finite one).
struct PropertyRun {
  std::vector<vtapi::IVeltraAPIObjectPtr> objects;
  size_t unreadable = 0;
};

void WarnUnreadableNotWritten(size_t count) {
  LibMessage(fmt::format(fmt::runtime(LoadStr(kUnreadableNotWritten)), count), vtapi::vtMessageWarning, false);
}

}  // namespace

// ---------------------------------------------------------------- all properties (219)

int CWeldSymbols::SetPropertyWeldParam() {
  PropertyRun run;
  LoadParamAllObozn(slSetPropertySeamsInParam, &run, nullptr, this);
  // Unreadable records are left as they are stored, and said so once.
  if (run.unreadable > 0) WarnUnreadableNotWritten(run.unreadable);
  std::vector<vtapi::IVeltraAPIObjectPtr>& objects = run.objects;
  if (objects.empty()) return run.unreadable > 0 ? 0 : LibMessage(kNoWeldDesignations, vtapi::vtMessageWarning, false);
  if (!UpdatePropertyObznWeld(objects)) return 0;
  vtapi::IHostCommandsPtr commands = g_VeltraApp ? vtapi::IHostCommandsPtr::Query(g_VeltraApp) : nullptr;
  if (commands && commands->IsCommandAvailable(kHostCommandAfterRewrite))
    g_VeltraApp->RunHostCommand(kHostCommandAfterRewrite, true);
  return LibMessage(kPropertiesWritten, vtapi::vtMessageWarning, false);
}

void CWeldSymbols::SetPropertySeamsInParam(void* pvInParam, const vtapi::IVeltraAPIObjectPtr& object) {
  auto* run = static_cast<PropertyRun*>(pvInParam);
  if (!run) return;
  CDataMacro data;
  if (GetParamObjToDataMacro(object, data) != -1) {
    run->objects.push_back(object);
  } else if (data.GetRefusal() == slRecordRefusal::newerVersion || data.GetRefusal() == slRecordRefusal::unreadable) {
    ++run->unreadable;
  }
}

// The last nonzero code decides the message; a run in which any designation failed warns even
// when its last code was a silent one.
bool CWeldSymbols::UpdatePropertyObznWeld(std::vector<vtapi::IVeltraAPIObjectPtr>& arrObj) {
  vtapi::IVeltraDocumentPtr document = g_CSeamline ? g_CSeamline->GetDoc() : nullptr;
  if (!document) return false;
  int64_t last = 0;
  bool failed = false;
  {
    DesignationRewriteScope rewrite(kPropertiesProgressText, arrObj.size());
    CDrawOboznSvHovISO drawer;
    vtapi::ICancelableProgressBarPtr noBar;  // the run's indicator advances per designation
    for (size_t i = 0; i < arrObj.size(); ++i) {
      CDataMacro data;
      const int32_t kind = GetParamObjToDataMacro(arrObj[i], data);
      const bool iso = kind == 4 || kind == 5;
      const int64_t code = kind == -1 ? -1
                                      : CreatePropertyOboznWeld(arrObj[i], &data, document, false,
                                                                iso ? &drawer : nullptr, noBar, false);
      if (code != 0) last = code;
      failed = failed || code < 0;
      rewrite.Advance(i + 1);
    }
  }
  if (last > 0) {
    WarnFailedProperty(last);
    return false;
  }
  if (failed) LibMessage(kPropertiesFailed, vtapi::vtMessageWarning, false);
  return !failed;
}

// ---------------------------------------------------------------- seam-table texts

bool CWeldSymbols::UpdateTextOboznTabWeld(std::vector<vtapi::IVeltraAPIObjectPtr>& arrObj) {
  vtapi::IVeltraDocumentPtr document = g_CSeamline ? g_CSeamline->GetDoc() : nullptr;
  if (!document) return false;
  vtapi::IPropertyMngPtr library;
  if (OpenDesignationPropertyLibrary(library) != 0 || !library) return false;
  vtapi::IDocumentServicesPtr services = document;
  vtapi::IPropertyMngPtr propMngDoc = services ? services->GetPropertyMng() : nullptr;
  if (!propMngDoc) return false;
  const ParamLibCommand& settings = g_CSeamline->GetParLib();
  int64_t failedId = 0;
  bool recordFailed = false;
  {
    DesignationRewriteScope rewrite(kTableProgressText, arrObj.size());
    CDrawOboznSvHovISO drawer;
    for (size_t i = 0; i < arrObj.size(); ++i) {
      rewrite.Advance(i + 1);
      vtapi::IPropertyKeeperPtr keeper = DesignationPropertyKeeper(arrObj[i], document, propMngDoc);
      CDataMacro data;
      const int32_t kind = keeper ? GetParamObjToDataMacro(arrObj[i], data) : -1;
      // Identical-seam and simplified designations have no table text of their own.
      if (kind < 0 || kind == 2 || kind == 3) continue;
      ParamMacroObozn& record = *data.GetParData();
      std::wstring text;
      if (kind == 4 || kind == 5) {
        record.lSostavTextTabl = settings.lSostavTabISO;
        data.GetStringOboznTabWeld(text, &drawer, settings.lSostavTabISO, true, nullptr);
      } else if (kind == 0) {
        record.lSostavTextTabl = settings.lSostavTabGost;
        data.GetStringOboznTabWeld(text, nullptr, settings.lSostavTabGost, true, nullptr);
      } else if (kind == 1) {
        record.lSostavTextTabl = settings.lSostavTabNoGost;
        data.GetStringOboznTabWeld(text, nullptr, settings.lSostavTabNoGost, true, settings.wsTextTHNoStandart);
      }
      SetValueProperty(library, propMngDoc, keeper, kPropTableText, TextValue(text), failedId, true);
      if (!SetParamObjToDataMacro(arrObj[i], data)) recordFailed = true;
    }
  }
  if (recordFailed) LibMessage(kRecordNotWritten, vtapi::vtMessageWarning, false);
  if (failedId != 0) WarnFailedProperty(failedId);
  return failedId == 0 && !recordFailed;
}
