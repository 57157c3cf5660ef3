// The checker and grouping entry points: the module object's check of a welded structure and
// grouping of seams, and the check by identifier texts behind the exported CheckWelds.
#include "WeldData/WeldingEntryPoints.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Frame/LibraryHelpers.h"
#include "Frame/WeldingModule3D.h"
#include "Frame/WeldingMng.h"
#include "WeldData/WeldingVisualProcessDataManager.h"
#include "WeldData/WeldsChecker.h"
#include "hlp22/Scopes.h"
#include "hlp22/VeltraApplModel.h"
#include "hlp22/VeltraAppl.h"
#include "hlp22/VeltraApplProcess.h"
#include "res/ResourceIds.h"

namespace welding_entry_points {

// The result is vtObjectUnknown when the object does not convert to the API object interface, so a
// caller can compare kinds without a null test.
vtapi::VeltraAPIObjectTypeEnum TypeOf(const vtapi::IModelObjectPtr& object) {
  vtapi::IVeltraAPIObjectPtr typed = object;
  return typed ? typed->GetObjectType() : vtapi::vtObjectUnknown;
}

// What a given object is chosen as: a body or a part as its model object, a seam as it is.
vtapi::IModelObjectPtr Choosable(const vtapi::IModelObjectPtr& object) {
  const auto kind = TypeOf(object);
  // The interface query lets a part through whatever its type value says. Other objects give null,
  // which makes CheckWelds skip them without failing the check.
  if (kind == vtapi::vt3d_body || vtapi::IPartPtr(object) || kind == vtapi::vt3d_UserDesignationObject3D) return object;
  return nullptr;
}

// Turns identifier texts into model objects, runs the module's check on them and turns the result
// objects back into one text. On any false return before the IdentifierText call, text is left as
// the caller passed it.
bool CheckByIdentifiers(vtapi::IApplication& application, const std::wstring& partId, CheckSeamsEnum kind,
                        const std::vector<std::wstring>& ids, bool isCommonComps, bool isUnVisibleComps,
                        bool isRapidCalculate, std::wstring& text) {
  const vtapi::IObjectIdentifiersPtr document(application.GetActiveDocument());
  if (!document) return false;
  const vtapi::IModelObjectPtr part = document->FindObjectByIdentifier(partId);
  if (!part) return false;
  std::vector<vtapi::IModelObjectPtr> components;
  // An identifier the document does not know is dropped: of three texts with one unknown, the
  // other two are still checked. Only when nothing is left does the check fail.
  for (const auto& id : ids)
    if (const auto object = document->FindObjectByIdentifier(id)) components.push_back(object);
  if (components.empty()) return false;
  std::vector<vtapi::IVeltraAPIObjectPtr> results;
  // The order matters: results is filled by the call on the left, so its emptiness is tested only
  // after a successful check.
  if (!WeldingModule3D::Instance().CheckWelds(vtapi::IPartPtr(part), kind, components, isCommonComps, isUnVisibleComps,
                                              isRapidCalculate, results) ||
      results.empty())
    return false;
  return IdentifierText(document, results, text);
}

bool IdentifierText(const vtapi::IObjectIdentifiersPtr& document, const std::vector<vtapi::IVeltraAPIObjectPtr>& results,
                    std::wstring& text) {
  size_t counted = 0;
  std::wstring joined;
  for (const auto& result : results) {
    // Both tests come before the identifier is asked for, so the document gets a result that has
    // converted to a model object.
    if (!result || !vtapi::IModelObjectPtr(result)) continue;
    const std::wstring id = document->GetObjectIdentifier(vtapi::IAPIObjectPtr(result));
    if (id.empty()) continue;
    // The comma is written before an identifier and only when one is already there, so left-out
    // entries leave no gap: 12, an empty one and 15 give "[12,15]".
    if (!joined.empty()) joined += L",";
    joined += id;
    ++counted;
  }
  // The brackets are written even when nothing was counted, so text becomes "[]" while the return
  // value is false.
  text = L"[" + joined + L"]";
  return counted > 0;
}

}  // namespace welding_entry_points

// Runs one check with a checker of its own: init sets the part and options, the components are
// added, checkWelds works on them, and only then are the results read. Nothing is carried over
// between calls.
bool WeldingModule3D::CheckWelds(vtapi::IPartPtr part, CheckSeamsEnum seams, const std::vector<vtapi::IModelObjectPtr>& comps,
                                 bool isCommonComps, bool isUnVisibleComps, bool isRapidCalculate,
                                 std::vector<vtapi::IVeltraAPIObjectPtr>& resObjs) {
  // This return comes before resObjs is cleared, so a null part leaves the caller's list as it
  // was.
  if (!part) return false;
  WeldsChecker checker;
  checker.init(part, isUnVisibleComps, isRapidCalculate);
  for (const auto& component : comps)
    if (const auto chosen = welding_entry_points::Choosable(component)) checker.addRemoveCheckObj(chosen);
  checker.checkWelds(seams, isCommonComps);
  // The comparator that orders this set needs an Identifiers object, so a fresh one is made for
  // each call.
  WeldsChecker::WeldComps results(WeldsChecker::cmpIUnknown(std::make_shared<WeldsChecker::Identifiers>()));
  checker.getResultsWeldComponents(results);
  resObjs.clear();
  for (const auto& result : results) resObjs.emplace_back(result);
  return !resObjs.empty();
}

bool CheckWeldsByIdentifiers(const wchar_t* partId, int seams, const wchar_t** componentIds, size_t componentCount,
                             bool isCommonComps, bool isUnVisibleComps, bool isRapidCalculate,
                             wchar_t* outObjectIdsBuffer, size_t bufferSizeInWchars) {
  // The terminator goes in before any other test, so each later failure already leaves an empty
  // text in a buffer that can hold one.
  if (outObjectIdsBuffer && bufferSizeInWchars != 0) outObjectIdsBuffer[0] = L'\0';
  // The unsigned cast checks both ends of the range at once: -1 becomes a very large number and
  // fails the same comparison as 5, so 0 to 4 pass. partId is tested here because a std::wstring
  // must not be built from a null pointer further down.
  if (!outObjectIdsBuffer || static_cast<unsigned>(seams) > 4 || !partId || !componentIds || bufferSizeInWchars == 0)
    return false;
  std::vector<std::wstring> ids;
  // Null entries in the array are passed over. With a count of zero the list stays empty and
  // CheckByIdentifiers returns false.
  for (size_t i = 0; i < componentCount; ++i)
    if (componentIds[i]) ids.emplace_back(componentIds[i]);
  vtapi::IApplication* application = VeltraAppl::GetVeltra();
  if (!application) return false;
  std::wstring text;
  if (!welding_entry_points::CheckByIdentifiers(*application, partId, static_cast<CheckSeamsEnum>(seams), ids, isCommonComps,
                                                isUnVisibleComps, isRapidCalculate, text))
    return false;
  // One place is kept for the terminator: "[12,15]" has 7 characters and needs a buffer of 8. A
  // text that does not fit is not cut short; the buffer stays empty.
  if (text.size() + 1 > bufferSizeInWchars) return false;
  std::copy(text.begin(), text.end(), outObjectIdsBuffer);
  outObjectIdsBuffer[text.size()] = L'\0';
  return true;
}

namespace welding_entry_points {

// The seam's own parameters and designation record as those of a group made for it alone, so
// that it compares with the stored parameters of existing joints.
void TakeSeamParameters(CompObjParam& param, const VisualObjData& seam) {
  // The seam must have a maker with a primary model, since both are dereferenced here.
  // MakeGroupsSeams tests the maker before it calls this.
  const WeldingModel& model = *seam.m_maker->getPrimaryModel();
  param.setSectionWay(model.getSectionWay());
  param.setWeldDiam(model.getWeldDiameter());
  param.setWeldDiamFlip(model.getWeldDiameterFlip());
  param.setBypassingCorners(model.getBypassingCorners());
  param.m_intermittentType = model.getIntermittentType();
  param.m_intermittentWeldDir = model.getIntermittentWeldDir();
  param.m_intermittentLength = model.getIntermittentLength();
  param.m_intermittentStep = model.getIntermittentStep();
  param.m_intermittentEvenly = model.getIntermittentEvenly();
  param.massParam() = model.massParam();
  param.setSeamType(model.getSeamType());
  param.setBeginDepth(model.getBeginDepth());
  param.setEndDepth(model.getEndDepth());
  param.setWeldedParts(model.getWeldedParts());
  param.params2D().SetVersion(model.params2D().GetVersion());
  param.params2D().SetParams2D(model.params2D().GetParams2D());
}

// A new joint is named as the welding command of its seam type names one: the host's next free
// name on the command's caption.
std::wstring NewJointName(const vtapi::IPartPtr& part, WeldingSeamTypeEnum seamType) {
  static const std::map<WeldingSeamTypeEnum, int32_t> captions = {
      {WeldingSeamTypeEnum::Joint, IDS_BUTT_PROCESS_CAPTION},
      {WeldingSeamTypeEnum::Angle, IDS_ANGLE_PROCESS_CAPTION},
      {WeldingSeamTypeEnum::Tee, IDS_TEE_PROCESS_CAPTION},
      {WeldingSeamTypeEnum::Overlap, IDS_OVERLAPPING_PROCESS_CAPTION},
  };
  const auto found = captions.find(seamType);
  // A seam type without an entry of its own falls back to the general welding caption.
  const std::wstring caption = LoadString(found == captions.end() ? IDS_WELDING_PROCESS_CAPTION : found->second);
  return VeltraAppl::nextEntityName(part, vtapi::vt3d_UserDesignationCompObj, caption);
}

// One welded joint seams are sorted into: an existing one read from its stored parameters and
// seam list alone, or one made by this call.
struct Group {
  std::unique_ptr<WeldingVisualProcessDataManager> data;
  std::vector<vtapi::ObjectId> listed;  // the seams an existing joint held before
};

// Builds the group from the joint alone, without loading its seams into the active objects. The
// joint is set first, and then the parameters are initialised and the editor gets the joint.
Group ExistingGroup(const vtapi::IModelObjectPtr& joint) {
  Group group{std::make_unique<WeldingVisualProcessDataManager>(), {}};
  group.data->setCompObj(joint);
  group.data->getActiveCompObjParam().init();
  group.data->getActiveEditor().addCompObject(joint);
  // The edit mark later sends this group to AppendToJoint, while groups made in the call go to
  // createOrEdit.
  group.data->setEdit(true);
  // A joint without the user object interface leaves the list empty, so numbering in AppendToJoint
  // would start at 1.
  if (const vtapi::IModelUserObjectPtr user = joint) group.listed = user->GetSeamList();
  return group;
}

// Looks at the stored identifiers and also at the seams placed during this call. The second test
// catches a seam passed twice: its second copy is found in the group that took the first.
bool Lists(const Group& group, const vtapi::IModelObjectPtr& seam) {
  return std::find(group.listed.begin(), group.listed.end(), seam->GetId()) != group.listed.end() ||
         std::any_of(group.data->getActiveObjs().begin(), group.data->getActiveObjs().end(),
                     [&](const auto& entry) { return vtapi::IsSameObject(entry.second.m_obj, seam); });
}

// The joint welds the parts its new seams weld as well.
void TakeWeldedPartsOfSeams(WeldingVisualProcessDataManager& data) {
  std::vector<vtapi::IModelObjectPtr> parts;
  // The joint's own parts come first, and the parts of seams are added behind them. A joint of A
  // and B whose new seam welds B and C ends with A, B and C.
  data.getActiveEditor().getWeldedParts(parts);
  for (const auto& [id, seam] : data.getActiveObjs()) {
    if (!seam.m_maker) continue;
    std::vector<vtapi::IAPIObjectPtr> seamParts;
    seam.m_maker->getWeldedParts(seamParts);
    for (const auto& part : seamParts) {
      const vtapi::IModelObjectPtr object(part);
      const bool listed = std::any_of(parts.begin(), parts.end(), [&](const auto& entry) { return vtapi::IsSameObject(entry, object); });
      if (object && !listed) parts.push_back(object);
    }
  }
  data.getActiveEditor().setWeldedParts(parts);
}

// An existing joint keeps its parameters and earlier seams: the new ones are named on from
// their count, written and appended to its seam list, and their welded parts join the joint's.
void AppendToJoint(Group& group) {
  WeldingVisualProcessDataManager& data = *group.data;
  const vtapi::IModelObjectPtr joint = data.getCompObj();
  // Held until the function returns, so the renaming, writing and marking below all happen within
  // its lifetime.
  ExcludeFeatureHelper excluded(joint);
  std::vector<vtapi::ObjectId> list = group.listed;
  // The counter is raised before use: with three listed seams the new ones are named with 4, 5 and
  // so on.
  int number = static_cast<int>(group.listed.size());
  for (auto& [id, seam] : data.getActiveObjs()) {
    data.getObjectName(seam, ++number);
    data.setPropertyParams(seam);
    list.push_back(seam.m_obj->GetId());
  }
  TakeWeldedPartsOfSeams(data);
  data.getActiveEditor().writeModels(joint);
  // The list started as a copy of the earlier identifiers, so setting it whole keeps the old seams
  // in front of the new ones.
  vtapi::IModelUserObjectPtr(joint)->SetSeamList(list);
  for (const auto& [id, seam] : data.getActiveObjs()) VeltraAppl::SetUDOParamsModified(seam.m_obj);
  VeltraAppl::SetUDOParamsModified(joint);
}

}  // namespace welding_entry_points

// Works in three passes: reads the existing joints of the folder into groups, sorts each seam into
// an equal group or a new one, then writes the changed groups. Returns true when at least one seam
// was placed, so a call with only seams already listed gives false.
bool WeldingModule3D::MakeGroupsSeams(std::vector<vtapi::IModelObjectPtr>& seams) {
  using welding_entry_points::Group;
  // The first seam decides the part, and through it the work folder, for the whole call, so it
  // must not be null. Later null seams are merely skipped.
  if (seams.empty() || !seams.front()) return false;
  const vtapi::IPartPtr part(seams.front()->GetPart());
  WeldingMng manager(part);
  const vtapi::IUserFolderPtr folder(manager.getWorkFolder());
  if (!folder) return false;
  std::vector<Group> groups;
  // Starting from 0 makes the first joint of an empty folder number 1.
  int largest = 0;
  const vtapi::IModelObjectCollectionPtr joints = folder->GetObjects();
  for (int32_t i = 0; joints && i < joints->GetCount(); ++i) {
    groups.push_back(welding_entry_points::ExistingGroup(joints->GetItem(i)));
    largest = std::max(largest, groups.back().data->getSeamNumber());
  }
  // New joints of one call take consecutive numbers above the largest.
  int nextNumber = largest + 1;
  bool placed = false;
  for (const auto& seam : seams) {
    if (!seam) continue;
    // A seam some joint already lists stays where it is.
    if (std::any_of(groups.begin(), groups.end(), [&](const Group& group) { return welding_entry_points::Lists(group, seam); }))
      continue;
    // The seam gets a manager of its own, so that its parameters can be compared with those of a
    // whole joint. If no equal joint is found, this same manager becomes the new group.
    auto own = std::make_unique<WeldingVisualProcessDataManager>();
    own->addObjInModel(nullptr, seam, true);
    auto entry = own->getActiveVisualData();
    if (entry == own->getActiveObjs().end() || !entry->second.m_maker) continue;
    VisualObjData& data = entry->second;
    // The parameters must be taken over before the comparison below, which sets this manager
    // against those of the groups.
    welding_entry_points::TakeSeamParameters(own->getActiveCompObjParam(), data);
    own->initCompObjParam(data, own->getActiveEditor().getObjectColor(entry->first));
    own->initObjData(data, true, false, true);
    // The first equal group wins. Groups made earlier in this call are searched too, so two equal
    // seams without a joint share one new joint.
    const auto equal = std::find_if(groups.begin(), groups.end(), [&](const Group& group) { return *group.data == *own; });
    if (equal != groups.end()) {
      equal->data->setFromCommonSeamsStyleParam(data);
      equal->data->addObjInModel(data);
      placed = true;
      continue;
    }
    const vtapi::IModelObjectPtr joint = own->getActiveEditor().createWeldingCompTreeObject(folder, nullptr);
    if (!joint) continue;
    own->setEdit(false);
    own->setChange(true);
    own->setCompObj(joint);
    // The number is used up only after the joint was created, so a failed creation leaves no gap:
    // with 7 as the largest, the new joints get 8, 9 and so on.
    own->setSeamNumber(nextNumber++);
    // Named at once, so that the next new joint of this call takes the next name.
    own->getActiveCompObjParam().setName(welding_entry_points::NewJointName(part, own->getActiveCompObjParam().getSeamType()));
    joint->SetName(own->getActiveCompObjParam().getName());
    groups.push_back({std::move(own), {}});
    placed = true;
  }
  // Writing waits until the seams are sorted, so a joint that takes several seams is written once
  // with all of them.
  for (auto& group : groups) {
    if (!group.data->isChange()) continue;
    if (group.data->isEdit()) welding_entry_points::AppendToJoint(group);
    else group.data->createOrEdit(folder);
  }
  return placed;
}
