/*
 * Cuts components along the seams that touch them and records each cut as an operation in the
 * part. init collects the seams through the checker and flags them, the filter drops those whose
 * section data does not suit the cut type, and the flagged rest is grouped by component.
 * createModelObject then removes the operations of components that are not to be cut and works
 * through the groups. The cut editor carries a part's seams from the computation to the writing,
 * so parts go one at a time and those steps keep their order.
 */
#include "WeldedJoints/CutSeamsVisualEditor.h"

#include <algorithm>
#include <unordered_set>

#include "Frame/LibraryHelpers.h"
#include "WeldData/WeldingVisualEditor.h"
#include "hlp22/VeltraAppl.h"
#include "hlp22/VeltraApplModel.h"
#include "hlp22/VeltraApplWrappers.h"
#include "res/ResourceIds.h"
#include "vtapi/VtPartOperations.h"

namespace cut_seams_editor {

// The class of the cut operations, and what the host shows and runs for them.
const std::wstring kCutOperationClassId = L"{051BEC81-391F-43DA-9DE0-5CBEA6129169}";
constexpr int32_t kCutOperationCommand = 995;
constexpr uint32_t kCutOperationIcon = 57447;
const std::wstring kCutOperationIconFont = L"#ShapeObject3D Base";

// The host object behind a reference: two references are the same object when these match.
const void* IdentityOf(const vtapi::IModelObjectPtr& object) {
  // References to different interfaces of one object can hold different addresses, so both are
  // brought to the same base interface before they are compared.
  return object ? static_cast<const void*>(vtapi::IAPIObjectPtr::Query(object.get()).get()) : nullptr;
}

bool SameObject(const vtapi::IModelObjectPtr& a, const vtapi::IModelObjectPtr& b) {
  return a.get() == b.get() || (a && b && IdentityOf(a) == IdentityOf(b));
}

bool Holds(const std::vector<vtapi::IModelObjectPtr>& list, const vtapi::IModelObjectPtr& object) {
  return std::any_of(list.begin(), list.end(), [&](const auto& item) { return SameObject(item, object); });
}

CompTrObject Wrap(const vtapi::IAPIObjectPtr& object) {
  CompTrObject wrapper;
  VeltraAppl::GetWrapperFromVtAPI(vtapi::IAPIObjectPtr::Query(object.get()), wrapper, true);
  return wrapper;
}

// The class id tells these operations from user operations of other kinds, and findPluginOperation
// recognises an earlier cut by it.
bool IsCutOperation(const vtapi::IModelObjectPtr& operation) {
  const vtapi::IModelUserObjectPtr user(operation);
  const vtapi::IUserParametersPtr parameters(operation);
  return user && parameters && user->GetClassId() == kCutOperationClassId;
}

vtapi::IFeatureVariablePtr VariableNamed(const vtapi::IVariableOwnerPtr& owner, const std::wstring& name, bool withOwned) {
  if (!owner) return nullptr;
  for (const auto& variable : owner->GetVariables(false, withOwned))
    if (variable && variable->GetName() == name) return variable;
  return nullptr;
}

vtapi::IVariableOwnerPtr VariablesOf(const vtapi::IAPIObjectPtr& object) {
  const vtapi::IHasVariablesPtr holder(object);
  return holder ? holder->GetVariableOwner() : nullptr;
}

// The part as the host's part services.
vtapi::IPartModelPtr PartModelOf(const vtapi::IPartPtr& part) { return vtapi::IPartModelPtr(part); }

}  // namespace cut_seams_editor

using namespace cut_seams_editor;

// The cut components are ordered as the checker orders, with an identifier cache of their own.
CutSeamsVisualEditor::CutSeamsVisualEditor()
    : m_CutComponents(WeldsChecker::cmpIUnknown(std::make_shared<WeldsChecker::Identifiers>())) {}

CutSeamsVisualEditor::~CutSeamsVisualEditor() { docAssm = nullptr; }

void CutSeamsVisualEditor::init(vtapi::IPartPtr workPart, vtapi::IVeltraDocument3DPtr doc) {
  // The held reference is replaced only when it stands for another document.
  if (!vtapi::IsSameObject(docAssm, doc)) docAssm = doc;
  m_name = LoadString(IDS_WELDING_CUT_NAME);
  m_errorString = LoadString(IDS_WELDING_CUT_ERROR);
  m_variableName = LoadString(IDS_WELDING_CUT_VARIABLE_NAME);
  if (!workPart) return;
  // Hidden components are left out, and pairs come from contact tests instead of the joints'
  // records, so a seam can cut a component that its joint does not name.
  m_welds_checker.init(workPart, false, false);
  // The pairs name a seam once per component it touches, and the set reduces that to one row: a
  // seam touching A and B makes two pairs but one entry in m_CutSeams.
  WeldsChecker::WeldComps seams = m_welds_checker.newEmptySet();
  for (const auto& [component, seam] : m_welds_checker.getCompsWithSeams()) seams.insert(seam);
  m_seamCutType = scm_CutContours;
  m_CutSeams.clear();
  for (const auto& seam : seams) m_CutSeams.emplace_back(true, seam);
  filterAllowedCutSeams();
  fillCutComponents();
}

// m_filteredSeams holds positions in m_CutSeams, so it must be rebuilt whenever that list changes.
// If the first and third of three seams are allowed, it becomes 0 and 2.
void CutSeamsVisualEditor::filterAllowedCutSeams() {
  m_filteredSeams.clear();
  for (size_t i = 0; i < m_CutSeams.size(); ++i) {
    const bool allowed = isCutTypeAllowed(m_CutSeams[i].second, m_seamCutType);
    // A seam the cut type does not allow loses its flag, and a later pass does not set it again;
    // an allowed seam keeps the flag it had.
    m_CutSeams[i].first = m_CutSeams[i].first && allowed;
    if (allowed) m_filteredSeams.push_back(i);
  }
  fillCutComponents();
}

// Reads the seam's stored parameters into a local editor, so the answer follows the seam's present
// state and the test changes nothing in this object.
bool CutSeamsVisualEditor::isCutTypeAllowed(const vtapi::IModelObjectPtr& seam, SeamCutType cutType) const {
  WeldingVisualEditor editor;
  waf::getEditor(seam, editor);
  // Only a realistic section cuts by its contours: a round one keeps the fragment's unused.
  const bool hasCutContours =
      editor.getSectionWay() == SectionWay::realistic && !editor.getRealisticSectionParam().m_cutContours.empty();
  switch (cutType) {
    case scm_CutContours:
      return hasCutContours;
    case scm_ByWay:
      // Wider than the case above: a seam with cut contours passes for both types, one with
      // contours by way passes for this type alone.
      return hasCutContours || !editor.getWeldContoursByWay().empty();
  }
  return false;
}

// Each pair of the checker whose seam is allowed and flagged adds the seam to its component, in
// the checker's order.
void CutSeamsVisualEditor::fillCutComponents() {
  m_CutComponents.clear();
  // The flagged seams are gathered by identity first, so each pair below needs a single lookup
  // instead of a search through the list.
  std::unordered_set<const void*> cutting;
  for (const uint64_t index : m_filteredSeams)
    if (m_CutSeams[index].first) cutting.insert(IdentityOf(m_CutSeams[index].second));
  for (const auto& [component, seam] : m_welds_checker.getCompsWithSeams())
    if (cutting.contains(IdentityOf(seam))) m_CutComponents[component].push_back(seam);
}

// Appends to the caller's list without clearing it; components already in it are not added twice.
void CutSeamsVisualEditor::findComponentsBySeam(const vtapi::IModelObjectPtr& seam,
                                                std::vector<vtapi::IModelObjectPtr>& components) const {
  for (const auto& [component, seams] : m_CutComponents)
    if (Holds(seams, seam) && !Holds(components, component)) components.push_back(component);
}

// Returns the first cut operation of the part, or nothing when the part has no model container or
// no such operation. createOperation chooses between updating and creating by this answer.
vtapi::IModelObjectPtr CutSeamsVisualEditor::findPluginOperation(const vtapi::IPartPtr& part) const {
  const vtapi::IPartModelPtr partModel = PartModelOf(part);
  const vtapi::IModelContainerPtr container = partModel ? partModel->GetModelContainer() : nullptr;
  const vtapi::IModelObjectCollectionPtr operations = container ? container->GetUserObjectOperations() : nullptr;
  for (int32_t i = 0; operations && i < operations->GetCount(); ++i)
    if (vtapi::IModelObjectPtr operation = operations->GetItem(i); IsCutOperation(operation)) return operation;
  return nullptr;
}

// Takes all components, removes those about to be cut and clears old cuts from the rest. With
// components A, B and C and cuts for A alone, B and C lose the operation of an earlier run.
void CutSeamsVisualEditor::deleteUncutOperations() {
  WeldsChecker::WeldComps uncut = m_welds_checker.newEmptySet();
  m_welds_checker.getAllComponents(uncut);
  for (const auto& [component, seams] : m_CutComponents) uncut.erase(component);
  for (const auto& component : uncut) {
    const vtapi::IPartPtr part(component);
    const vtapi::IModelObjectPtr operation = part ? findPluginOperation(part) : nullptr;
    const vtapi::IPartModelPtr partModel = PartModelOf(part);
    const vtapi::IVeltraDocument3DPtr document(partModel ? partModel->GetPartDocument() : nullptr);
    // Bodies that are not parts end here too, as they yield neither operation nor document. A
    // document also proves that partModel is set for the rebuild below.
    if (!operation || !document) continue;
    document->DestroyObjectList({vtapi::IAPIObjectPtr(operation)});
    partModel->RebuildModel(false);
  }
}

void CutSeamsVisualEditor::createModelObject() {
  // Runs before the new cuts, so components dropped from the selection are restored even when no
  // component is left to cut.
  deleteUncutOperations();
  // The assembly's rebuild switch is off while the parts are cut (its changes gathered in one
  // batch) and on again afterwards.
  const vtapi::IModel3DPtr model(docAssm);
  if (model) model->SetBatchMode(true);
  for (const auto& [component, seams] : m_CutComponents) {
    if (!vtapi::IPartPtr(component)) continue;
    // UpdateModel adds seams to the editor's model, so the model is started anew for each part;
    // otherwise one part's seams would carry over to the next.
    m_cutEditor.initModel();
    createOperation(component, seams);
  }
  if (model) model->SetBatchMode(false);
  // Failures are gathered over all parts and shown in one message, so a part that fails does not
  // stop the others.
  if (!m_isError) return;
  if (vtapi::IApplication* application = VeltraAppl::GetVeltra())
    application->MessageBox(m_errorString, m_name, vtapi::vtMessageWarning, vtapi::vtButtonSetOk, true);
}

void CutSeamsVisualEditor::createOperation(const vtapi::IModelObjectPtr& comp,
                                           const std::vector<vtapi::IModelObjectPtr>& seams) {
  const vtapi::IPartPtr part(comp);
  const vtapi::IPartModelPtr partModel = PartModelOf(part);
  // Checked before the rebuild flag is switched off, so leaving here cannot keep a part with the
  // flag off.
  if (!part || !partModel || !partModel->GetPartDocument()) return;
  VeltraAppl::SetNeedRebuild(part, false);
  // The operation is written only after the cut has succeeded. On failure the part's name joins
  // the message, and an operation from an earlier run keeps its stored data.
  if (UpdateModel(part, seams)) {
    // An existing operation is rewritten, so repeated runs do not pile up cuts in the part.
    if (const vtapi::IModelObjectPtr operation = findPluginOperation(part))
      writePluginOperation(operation, seams);
    else
      createPluginOperation(part, seams);
  } else {
    m_errorString += L"\n" + part->GetName();
    m_isError = true;
  }
  // Rebuilt and updated explicitly, as the flag is off during the change; it goes on again last,
  // after success and failure alike.
  partModel->RebuildModel(false);
  partModel->Update(true);
  VeltraAppl::SetNeedRebuild(part, true);
}

// The cut type and the seams must be in the editor before its own UpdateModel computes the cut for
// the part; writePluginOperation later stores what this leaves there.
bool CutSeamsVisualEditor::UpdateModel(const vtapi::IPartPtr& part, const std::vector<vtapi::IModelObjectPtr>& seams) {
  if (!part) return false;
  m_cutEditor.setSeamCutType(m_seamCutType);
  for (const auto& seam : seams) m_cutEditor.getModel().addSeam(Wrap(vtapi::IAPIObjectPtr(seam)));
  return m_cutEditor.UpdateModel(Wrap(vtapi::IAPIObjectPtr(part)));
}

void CutSeamsVisualEditor::createPluginOperation(const vtapi::IPartPtr& part,
                                                 const std::vector<vtapi::IModelObjectPtr>& seams) {
  const vtapi::IModelObjectPtr operation = VeltraAppl::NewEntity(part, vtapi::vt3d_UserObjectOperation);
  const vtapi::IModelUserObjectPtr user(operation);
  const vtapi::IUserParametersPtr parameters(operation);
  if (!operation || !user || !parameters) return;
  // Without the class id findPluginOperation would not recognise the operation, and the next run
  // would create a second one.
  user->SetClassId(kCutOperationClassId);
  VeltraAppl::SetPropertyObjectEditable(vtapi::IAPIObjectPtr(operation), true);
  parameters->SetLibraryAttributes(getLibraryStoredName(), LibraryName(), kCutOperationCommand);
  operation->SetName(m_name);
  writePluginOperation(operation, seams);
  user->SetModified();
  addCutVariables(part, operation);
  VeltraAppl::SetUserFeatureIcon(operation, kCutOperationIcon, kCutOperationIconFont);
}

// The seam list is not needed here, because UpdateModel has already put the seams into the cut
// editor. Calling this without that step would store whatever the editor held before.
void CutSeamsVisualEditor::writePluginOperation(const vtapi::IModelObjectPtr& operation,
                                                const std::vector<vtapi::IModelObjectPtr>&) {
  m_cutEditor.writeModel(Wrap(vtapi::IAPIObjectPtr(operation)));
}

void CutSeamsVisualEditor::addCutVariables(const vtapi::IPartPtr& part, const vtapi::IModelObjectPtr& operation) {
  if (!part || !operation) return;
  const vtapi::IVariableOwnerPtr partVariables = VariablesOf(vtapi::IAPIObjectPtr(part));
  if (!partVariables) return;
  // An existing variable is reused, so a part that is cut again does not get a second one of the
  // same name.
  vtapi::IFeatureVariablePtr variable = VariableNamed(partVariables, m_variableName, true);
  if (!variable) variable = partVariables->AddVariable(m_variableName, 0.0, m_name);
  if (variable) {
    variable->SetBoolean(true);
    variable->SetValue(0.0);
  }
  if (const vtapi::IVariableOwnerPtr own = VariablesOf(vtapi::IAPIObjectPtr(operation)); own) {
    const auto operationVariables = own->GetVariables(false, false);
    // The operation's first variable takes the part variable's name as its expression, so the part
    // variable drives it from then on. This needs the variable to exist, hence the search or
    // creation above.
    if (!operationVariables.empty() && operationVariables.front()) operationVariables.front()->SetExpression(m_variableName);
  }
  // The variable is at 0 while the expression is attached and goes to 1 as the last step, so the
  // linked operation variable ends up following the value 1.
  if (const vtapi::IFeatureVariablePtr named = VariableNamed(partVariables, m_variableName, false); named)
    named->SetValue(1.0);
}
