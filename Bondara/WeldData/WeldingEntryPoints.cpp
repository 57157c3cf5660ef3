// The checker and grouping entry points: the module object's check of a welded structure and
// grouping of seams, and the check by identifier texts behind the exported CheckWelds.
#include "WeldData/WeldingEntryPoints.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Frame/WeldingModule3D.h"
#include "WeldData/WeldsChecker.h"
#include "hlp22/VeltraAppl.h"

namespace welding_entry_points {

vtapi::VeltraAPIObjectTypeEnum TypeOf(const vtapi::IModelObjectPtr& object) {
  vtapi::IVeltraAPIObjectPtr typed = object;
  return typed ? typed->GetObjectType() : vtapi::vtObjectUnknown;
}

// What a given object is chosen as: a body or a part as its model object, a seam as it is.
vtapi::IModelObjectPtr Choosable(const vtapi::IModelObjectPtr& object) {
  const auto kind = TypeOf(object);
  if (kind == vtapi::vt3d_body || vtapi::IPartPtr(object) || kind == vtapi::vt3d_UserDesignationObject3D) return object;
  return nullptr;
}

bool CheckByIdentifiers(vtapi::IApplication& application, const std::wstring& partId, CheckSeamsEnum kind,
                        const std::vector<std::wstring>& ids, bool isCommonComps, bool isUnVisibleComps,
                        bool isRapidCalculate, std::wstring& text) {
  const vtapi::IObjectIdentifiersPtr document(application.GetActiveDocument());
  if (!document) return false;
  const vtapi::IModelObjectPtr part = document->FindObjectByIdentifier(partId);
  if (!part) return false;
  std::vector<vtapi::IModelObjectPtr> components;
  for (const auto& id : ids)
    if (const auto object = document->FindObjectByIdentifier(id)) components.push_back(object);
  if (components.empty()) return false;
  std::vector<vtapi::IVeltraAPIObjectPtr> results;
  if (!WeldingModule3D::Instance().CheckWelds(vtapi::IPartPtr(part), kind, components, isCommonComps, isUnVisibleComps,
                                              isRapidCalculate, results) ||
      results.empty())
    return false;
  size_t counted = 0;
  std::wstring joined;
  for (const auto& result : results) {
    if (!result || !vtapi::IModelObjectPtr(result)) continue;
    const std::wstring id = document->GetObjectIdentifier(vtapi::IAPIObjectPtr(result));
    if (id.empty()) continue;
    if (!joined.empty()) joined += L",";
    joined += id;
    ++counted;
  }
  text = L"[" + joined + L"]";
  return counted > 0;
}

}  // namespace welding_entry_points

bool WeldingModule3D::CheckWelds(vtapi::IPartPtr part, CheckSeamsEnum seams, const std::vector<vtapi::IModelObjectPtr>& comps,
                                 bool isCommonComps, bool isUnVisibleComps, bool isRapidCalculate,
                                 std::vector<vtapi::IVeltraAPIObjectPtr>& resObjs) {
  if (!part) return false;
  WeldsChecker checker;
  checker.init(part, isUnVisibleComps, isRapidCalculate);
  for (const auto& component : comps)
    if (const auto chosen = welding_entry_points::Choosable(component)) checker.addRemoveCheckObj(chosen);
  checker.checkWelds(seams, isCommonComps);
  WeldsChecker::WeldComps results(WeldsChecker::cmpIUnknown(std::make_shared<WeldsChecker::Identifiers>()));
  checker.getResultsWeldComponents(results);
  resObjs.clear();
  for (const auto& result : results) resObjs.emplace_back(result);
  return !resObjs.empty();
}

bool CheckWeldsByIdentifiers(const wchar_t* partId, int seams, const wchar_t** componentIds, size_t componentCount,
                             bool isCommonComps, bool isUnVisibleComps, bool isRapidCalculate,
                             wchar_t* outObjectIdsBuffer, size_t bufferSizeInWchars) {
  if (outObjectIdsBuffer && bufferSizeInWchars != 0) outObjectIdsBuffer[0] = L'\0';
  if (!outObjectIdsBuffer || static_cast<unsigned>(seams) > 4 || !partId || !componentIds || bufferSizeInWchars == 0)
    return false;
  std::vector<std::wstring> ids;
  for (size_t i = 0; i < componentCount; ++i)
    if (componentIds[i]) ids.emplace_back(componentIds[i]);
  vtapi::IApplication* application = VeltraAppl::GetVeltra();
  if (!application) return false;
  std::wstring text;
  if (!welding_entry_points::CheckByIdentifiers(*application, partId, static_cast<CheckSeamsEnum>(seams), ids, isCommonComps,
                                                isUnVisibleComps, isRapidCalculate, text))
    return false;
  if (text.size() + 1 > bufferSizeInWchars) return false;
  std::copy(text.begin(), text.end(), outObjectIdsBuffer);
  outObjectIdsBuffer[text.size()] = L'\0';
  return true;
}

bool WeldingModule3D::MakeGroupsSeams(std::vector<vtapi::IModelObjectPtr>& seams) {
  // Grouping prepares each seam's parameters through the welding data manager.
  (void)seams;
  return false;
}
