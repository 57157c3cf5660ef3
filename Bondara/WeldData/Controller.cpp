#include "WeldData/Controller.h"

#include <algorithm>

#include "WeldData/WeldingVisualProcessDataManager.h"
#include "hlp22/VeltraApplModel.h"
#include "hlp22/VeltraApplWrappers.h"
#include "molvane/ModelStorage.h"

namespace {

// The composite's seam list; false when the composite keeps none.
bool setSeamList(const vtapi::IModelObjectPtr& composite, const std::vector<vtapi::IModelObjectPtr>& seams) {
  vtapi::IModelUserObjectPtr user = composite;
  if (!vtapi::IUserDesignationCompObjPtr(composite) || !user) return false;
  std::vector<vtapi::ObjectId> ids;
  for (const auto& seam : seams)
    if (seam) ids.push_back(seam->GetId());
  user->SetSeamList(ids);
  return true;
}

// The host rebuilds the object from its parameters.
void rebuildFromParameters(const vtapi::IModelObjectPtr& object) { VeltraAppl::SetUDOParamsModified(object); }

// The composite a seam belongs to: the composite object listing it.
vtapi::IModelObjectPtr compositeOf(const vtapi::IModelObjectPtr& seam) {
  vtapi::IPart3DPtr part = seam ? seam->GetPart() : nullptr;
  vtapi::IModelObjectCollectionPtr tree = part ? part->GetFeatureTree() : nullptr;
  for (int32_t i = 0; tree && i < tree->GetCount(); ++i) {
    vtapi::IModelUserObjectPtr user = tree->GetItem(i);
    if (!user || !vtapi::IUserDesignationCompObjPtr(tree->GetItem(i))) continue;
    const std::vector<vtapi::ObjectId> seams = user->GetSeamList();
    if (std::find(seams.begin(), seams.end(), seam->GetId()) != seams.end()) return tree->GetItem(i);
  }
  return nullptr;
}

void writeSeamModel(const vtapi::IModelObjectPtr& seam, const WeldingVisualEditor& editor) {
  const WeldingModelPtr& model = editor.getPrimaryModel();
  if (!model) return;
  CompTrObject wrapper;
  VeltraAppl::GetWrapperByAPIUserObj(vtapi::IAPIObjectPtr(seam), wrapper);
  writeModel(wrapper, *model);
}

}  // namespace

namespace Controller {

void create(const vtapi::IModelObjectPtr& composite, const std::vector<vtapi::IModelObjectPtr>& seams,
            const vtapi::IUserFolderPtr& folder, bool isEdit) {
  for (const auto& seam : seams) VeltraAppl::SetUDOParamsModified(seam);
  if (!composite) return;
  setSeamList(composite, seams);
  rebuildFromParameters(composite);
  if (isEdit || !folder) return;
  folder->AddObjects({composite});
  rebuildFromParameters(vtapi::IModelObjectPtr(folder));
}

// A seam that belongs to no composite still takes its own model, so that a page that changed
// it has changed something.
void editSingleObject(const vtapi::IModelObjectPtr& seam, const WeldingVisualEditor& editor) {
  if (!seam) return;
  const vtapi::IModelObjectPtr composite = compositeOf(seam);
  std::vector<vtapi::IModelObjectPtr> seams;
  if (composite) {
    seams = VeltraAppl::SubFeatureCollection(composite, true, false);
    createTmpObj(composite);
    incParametersModified(seam);
    for (const auto& other : seams) createTmpObj(other);
  }
  writeSeamModel(seam, editor);
  VeltraAppl::SetUDOParamsModified(seam);
  if (!composite) return;
  setSeamList(composite, seams);
  rebuildFromParameters(composite);
}

void editCompObject(WeldingVisualProcessDataManager& data) {
  const vtapi::IModelObjectPtr composite = data.getCompObj();
  if (!composite) return;
  const VisualObjMap seams = data.getActiveObjs();
  if (vtapi::IUserDesignationCompObjPtr(composite)) {
    std::vector<vtapi::IModelObjectPtr> list;
    for (const auto& [id, seam] : seams) {
      createTmpObj(seam.m_obj);
      incParametersModified(seam.m_obj);
      list.push_back(seam.m_obj);
    }
    setSeamList(composite, list);
  }
  data.getActiveEditor().writeModels(composite);
  rebuildFromParameters(composite);
}

void createTmpObj(const vtapi::IModelObjectPtr& object) {
  vtapi::IUserParametersPtr parameters = object;
  if (parameters) parameters->SetUserData(parameters->GetUserData());
}

void incParametersModified(const vtapi::IModelObjectPtr& seam) {
  vtapi::IModelUserObjectPtr user = seam;
  if (user) user->SetModified();
}

}  // namespace Controller
