/*
 * Cuts a part's bodies with the tools of its user object operations, and offers the variables of
 * parts and user objects through common handles. A rebuild brings the operations' variables up to
 * date, gathers tools from those that are switched on and not excluded, and subtracts them from
 * the bodies. SetNeedRebuild can hold this back, and a request made meanwhile is remembered. The
 * handles store a home and a name but no value, so they read and write the owner's current list;
 * expressions and boolean marks lie in the model's traits map under object id and name.
 */
#include "ModelPartOperations.h"

#include <algorithm>

#include "ModelBody.h"
#include "ModelPart.h"
#include "ModelUserObject.h"
#include "kernel/MbSolidCut.h"
#include "molvane/WeldingCutModel.h"

namespace veltra {

namespace {

// The class the 3D library stamps on the cut operations of welded parts.
const std::wstring kCutOperationClassId = L"{051BEC81-391F-43DA-9DE0-5CBEA6129169}";
// Russian for "Perform the operation"; it becomes the note of the switch variable.
const std::wstring kSwitchNote = L"Выполнить операцию";

// Where a variable lives: a part or a user object, kept alive while a handle refers to it.
class VariableHome {
 public:
  // Each constructor sets one of part_ and user_ and leaves the other null; the methods choose
  // their path by that.
  explicit VariableHome(ModelPart& part) : hold_(static_cast<vtapi::IModelObject*>(&part)), part_(&part) {}
  explicit VariableHome(ModelUserObject& user) : hold_(static_cast<vtapi::IModelObject*>(&user)), user_(&user) {}

  std::vector<vtapi::ModelVariable> Read() const { return part_ ? part_->GetVariables() : user_->GetVariables(); }
  void Write(const vtapi::ModelVariable& variable) const {
    if (part_) {
      part_->SetVariable(variable);
      return;
    }
    // A user object takes its variables as a whole list, so one change means reading the list,
    // replacing or appending the record, and writing it all back.
    std::vector<vtapi::ModelVariable> variables = user_->GetVariables();
    const auto kept = std::find_if(variables.begin(), variables.end(), [&](const auto& v) { return v.name == variable.name; });
    if (kept != variables.end())
      *kept = variable;
    else
      variables.push_back(variable);
    user_->SetVariables(variables);
  }
  Model3D& Model() const { return part_ ? part_->Model() : user_->Model(); }
  vtapi::ObjectId Id() const { return hold_->GetId(); }
  ModelPart* Part() const { return part_; }

 private:
  vtapi::IModelObjectPtr hold_;
  ModelPart* part_ = nullptr;
  ModelUserObject* user_ = nullptr;
};

class FeatureVariable final : public HostObject<vtapi::IFeatureVariable> {
 public:
  FeatureVariable(VariableHome home, std::wstring name) : home_(std::move(home)), name_(std::move(name)) {}

  std::wstring GetName() override { return name_; }
  double GetValue() override { return Current().value; }
  // Reads the whole record first so that the note survives the change. For a part this only stores
  // the value; operations that follow it pick it up at the next RebuildOperations.
  void SetValue(double value) override {
    vtapi::ModelVariable variable = Current();
    variable.value = value;
    home_.Write(variable);
  }
  std::wstring GetNote() override { return Current().note; }
  std::wstring GetExpression() override { return Traits().expression; }
  void SetExpression(const std::wstring& expression) override { Traits().expression = expression; }
  bool IsBoolean() override { return Traits().boolean; }
  void SetBoolean(bool boolean) override { Traits().boolean = boolean; }

 private:
  // If the variable has gone from its owner, a record with just the name is returned, and a later
  // SetValue adds the variable again.
  vtapi::ModelVariable Current() const {
    for (const auto& variable : home_.Read())
      if (variable.name == name_) return variable;
    vtapi::ModelVariable gone;
    gone.name = name_;
    return gone;
  }
  // Indexing makes a missing entry, even when a getter asks, so the presence of an entry says
  // nothing about the variable.
  Model3D::VariableTraits& Traits() { return home_.Model().VariableTraitsMap()[{home_.Id(), name_}]; }

  VariableHome home_;
  std::wstring name_;
};

// External means marked boolean or given an expression. The lookup uses find, so asking adds no
// entry to the map.
bool IsExternal(Model3D& model, vtapi::ObjectId owner, const std::wstring& name) {
  const auto traits = model.VariableTraitsMap().find({owner, name});
  return traits != model.VariableTraitsMap().end() && (traits->second.boolean || !traits->second.expression.empty());
}

class VariableOwner final : public HostObject<vtapi::IVariableOwner> {
 public:
  explicit VariableOwner(VariableHome home) : home_(std::move(home)) {}

  std::vector<vtapi::IFeatureVariablePtr> GetVariables(bool onlyExternal, bool withOwned) override {
    std::vector<vtapi::IFeatureVariablePtr> found;
    Append(home_, onlyExternal, found);
    // Takes effect for a part only, and adds the variables of operations directly in it, not of
    // those in parts below.
    if (withOwned && home_.Part())
      for (const auto& object : home_.Model().ObjectsInPart(home_.Part(), vtapi::vt3d_UserObjectOperation))
        if (auto* operation = ModelImpl<ModelUserObject>(object)) Append(VariableHome(*operation), onlyExternal, found);
    return found;
  }

  vtapi::IFeatureVariablePtr AddVariable(const std::wstring& name, double value, const std::wstring& note) override {
    if (name.empty()) return nullptr;
    const auto variables = home_.Read();
    // An existing variable keeps its value and note: adding "d" with 5 where "d" is 3 returns a
    // handle that reads 3.
    if (std::none_of(variables.begin(), variables.end(), [&](const auto& v) { return v.name == name; }))
      home_.Write({name, value, note});
    return MakeHostObject<vtapi::IFeatureVariable, FeatureVariable>(home_, name);
  }

 private:
  static void Append(const VariableHome& home, bool onlyExternal, std::vector<vtapi::IFeatureVariablePtr>& found) {
    for (const auto& variable : home.Read())
      if (!onlyExternal || IsExternal(home.Model(), home.Id(), variable.name))
        found.push_back(MakeHostObject<vtapi::IFeatureVariable, FeatureVariable>(home, variable.name));
  }

  VariableHome home_;
};

// A cut operation has its switch: on (1) it cuts the part, off (0) it does not.
void GiveSwitchVariable(ModelUserObject& operation) {
  if (operation.GetClassId() != kCutOperationClassId || !operation.GetVariables().empty()) return;
  // Operation 12 gets "v12" with value 1. Since a list that has variables is left alone, a switch
  // set to 0 stays 0 through later rebuilds.
  const std::wstring name = L"v" + std::to_wstring(operation.GetId());
  operation.SetVariables({{name, 1, kSwitchNote}});
  operation.Model().VariableTraitsMap()[{operation.GetId(), name}].boolean = true;
}

// The operation's variables whose expression names a variable of the part take its value.
void FollowPartVariables(ModelUserObject& operation, ModelPart& part) {
  std::vector<vtapi::ModelVariable> variables = operation.GetVariables();
  const std::vector<vtapi::ModelVariable> partVariables = part.GetVariables();
  for (auto& variable : variables) {
    const auto traits = part.Model().VariableTraitsMap().find({operation.GetId(), variable.name});
    if (traits == part.Model().VariableTraitsMap().end() || traits->second.expression.empty()) continue;
    // The expression is compared as a whole name, not calculated. With "d" = 40 in the part, the
    // expression "d" gives 40, while "d*2" matches only a variable of exactly that name and
    // otherwise leaves the value as it was.
    const auto named = std::find_if(partVariables.begin(), partVariables.end(),
                                    [&](const auto& v) { return v.name == traits->second.expression; });
    if (named != partVariables.end()) variable.value = named->value;
  }
  operation.SetVariables(variables);
}

// The first variable is the switch, so the order of the list matters. An operation without
// variables counts as on.
bool SwitchedOn(ModelUserObject& operation) {
  const auto variables = operation.GetVariables();
  return variables.empty() || variables.front().value != 0;
}

// Another class id, or a model that cannot be read, gives no tools; the other operations still
// cut.
std::vector<MbSolid> CutTools(ModelUserObject& operation) {
  if (operation.GetClassId() != kCutOperationClassId) return {};
  const CompTrObject wrapper{vtapi::IVeltraAPIObjectPtr(static_cast<vtapi::IVeltraAPIObject*>(&operation))};
  WeldingCutModel model;
  if (!readModel(wrapper, model)) return {};
  return model.getToolBodies();
}

}  // namespace

void RebuildPartOperation(ModelUserObject& object) {
  if (object.GetObjectType() != vtapi::vt3d_UserObjectOperation || !object.Part()) return;
  // Done here as well as in the rebuild, so that the switch exists even while the part's rebuild
  // is held.
  GiveSwitchVariable(object);
  object.Part()->RebuildOperations();
}

void ModelPart::RebuildOperations() {
  if (rebuildHeld_) {
    rebuildPending_ = true;
    return;
  }
  // Cleared before the work, as this run covers the requests noted during a hold.
  rebuildPending_ = false;
  std::vector<MbSolid> tools;
  for (const auto& object : Model().ObjectsInPart(this, vtapi::vt3d_UserObjectOperation)) {
    auto* operation = ModelImpl<ModelUserObject>(object);
    if (!operation) continue;
    GiveSwitchVariable(*operation);
    // Must come before the switch is tested, because the switch can itself follow a part variable:
    // if its expression names one with value 0, the operation is off in this same run.
    FollowPartVariables(*operation, *this);
    if (operation->IsExcluded() || !SwitchedOn(*operation)) continue;
    for (MbSolid& tool : CutTools(*operation)) tools.push_back(std::move(tool));
  }
  // A cut the modeller cannot make leaves the body as built.
  for (ModelBody* body : Bodies()) body->SetCutSolid(tools.empty() ? MbSolid() : SubtractSolids(body->Solid(), tools));
  // Signalled after every body has its new cut solid; when no tools were found, that is an empty
  // solid in place of the earlier cut.
  Model().Changed();
}

vtapi::IVeltraDocumentPtr ModelPart::GetPartDocument() { return vtapi::IVeltraDocumentPtr(Model().Document()); }

vtapi::IModelContainerPtr ModelPart::GetModelContainer() {
  return vtapi::IModelContainerPtr(static_cast<vtapi::IModelContainer*>(this));
}

// False means the part is held; a partial rebuild has then only been noted as pending.
bool ModelPart::RebuildModel(bool full) {
  if (full) Model().Rebuild();
  else RebuildOperations();
  return !rebuildHeld_;
}

// Counts the update and reports a change, without taking the operations into the bodies again.
bool ModelPart::Update(bool) {
  ++updateCount_;
  Model().Changed();
  return true;
}

void ModelPart::SetNeedRebuild(bool need) {
  // The hold is lifted before the rebuild, which would otherwise only mark itself pending again.
  // Several requests during a hold lead to one rebuild on release.
  rebuildHeld_ = !need;
  if (need && rebuildPending_) RebuildOperations();
}

// Gives the solids that RebuildOperations subtracts from, for this part's bodies alone, whereas
// the mass properties use the placed, shown solids.
std::vector<MbSolid> ModelPart::GetBodySolids() {
  std::vector<MbSolid> solids;
  for (ModelBody* body : Bodies())
    if (!body->IsExcluded()) solids.push_back(body->Solid());
  return solids;
}

// Excluded and switched-off operations are not filtered out here.
vtapi::IModelObjectCollectionPtr ModelPart::GetUserObjectOperations() {
  return MakeCollection(Model().ObjectsInPart(this, vtapi::vt3d_UserObjectOperation));
}

vtapi::IVariableOwnerPtr ModelPart::GetVariableOwner() {
  return MakeHostObject<vtapi::IVariableOwner, VariableOwner>(VariableHome(*this));
}

// This home has no part, so asking the owner for variables with withOwned adds nothing further.
vtapi::IVariableOwnerPtr ModelUserObject::GetVariableOwner() {
  return MakeHostObject<vtapi::IVariableOwner, VariableOwner>(VariableHome(*this));
}

}  // namespace veltra
