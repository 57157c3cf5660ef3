// The host facade's operations on running 3D processes, highlighting and property pages.
#include "Document.h"
#include "Model3D.h"
#include "ModelPhantom.h"
#include "Process3D.h"
#include "veltra/Host.h"

namespace veltra {

namespace {

// Kinds without a case read "object". HighlightText relies on this: for a highlighted object that
// converts to no typed API object it passes vt3d_feature, which has no case here.
const char* KindName(vtapi::VeltraAPIObjectTypeEnum type) {
  switch (type) {
    case vtapi::vt3d_face: return "face";
    case vtapi::vt3d_edge: return "edge";
    case vtapi::vt3d_vertex: return "vertex";
    case vtapi::vt3d_body: return "body";
    case vtapi::vt3d_part: return "part";
    case vtapi::vt3d_curve3D: return "curve";
    case vtapi::vt3d_Contour3D: return "contour";
    case vtapi::vt3d_point3D: return "point";
    default: return "object";
  }
}

// Strings are quoted so that an empty one shows as "" and stays apart from the bare - that stands
// for a value whose type has no case here.
std::string ValueText(const vtapi::PropertyValue& value) {
  switch (value.GetType()) {
    case vtapi::vtPropertyTypeInt: return std::to_string(value.GetInt());
    case vtapi::vtPropertyTypeDouble: return NumberText(value.GetDouble());
    case vtapi::vtPropertyTypeString: return "\"" + ToUtf8(value.GetString()) + "\"";
    case vtapi::vtPropertyTypeBool: return value.GetBool() ? "true" : "false";
    default: return "-";
  }
}

// One property of the host's property panel as a page describes it.
class PropertyParam final : public HostObject<vtapi::IPropertyParam> {
 public:
  int32_t GetPropertyId() override { return id_; }
  void SetPropertyId(int32_t id) override { id_ = id; }
  void SetResourceModule(void* module) override { module_ = module; }
  void SetControlType(vtapi::vtObjectPropertyControlTypeEnum type) override { type_ = type; }
  void SetReadOnly(bool readOnly) override { readOnly_ = readOnly; }
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  // From this call on the range counts as set, whatever the numbers are: Describe looks at
  // hasRange_ and not at the limits, so a range from 0 to 0 is still printed.
  void SetMinMax(double minValue, double maxValue) override {
    min_ = minValue;
    max_ = maxValue;
    hasRange_ = true;
  }
  void SetAuxiliaryText(const std::wstring& text) override { auxiliary_ = text; }
  void SetValue(const vtapi::PropertyValue& value) override { value_ = value; }
  vtapi::PropertyValue GetValue() override { return value_; }
  void SetValueList(const std::vector<vtapi::PropertyValue>& values) override { list_ = values; }
  std::vector<vtapi::PropertyValue> GetValueList() override { return list_; }
  // Not part of the interface a page works with. The host reaches it by a static_cast, which holds
  // because the params it casts were made by NewPropertyParam.
  bool IsReadOnly() const { return readOnly_; }

  // Builds one line: the value first, then the flags in a fixed order. With id 7, kind 2, the Bool
  // value true, no module and the read-only flag set it reads: property 7 kind 2 value true
  // no-caption read-only. The value list comes last because its length is open.
  std::string Describe() const {
    std::string text = "property " + std::to_string(id_) + " kind " + std::to_string(type_) + " value " +
                       ValueText(value_);
    if (!module_) text += " no-caption";
    if (readOnly_) text += " read-only";
    if (!enabled_) text += " disabled";
    if (hasRange_) text += " range " + NumberText(min_) + " " + NumberText(max_);
    if (!auxiliary_.empty()) text += " aux \"" + ToUtf8(auxiliary_) + "\"";
    if (!list_.empty()) {
      text += " list";
      for (const auto& item : list_) text += " " + ValueText(item);
    }
    return text;
  }

 private:
  int32_t id_ = 0;
  void* module_ = nullptr;
  vtapi::vtObjectPropertyControlTypeEnum type_ = vtapi::vtOPControlGroup;
  bool readOnly_ = false;
  bool enabled_ = true;
  bool hasRange_ = false;
  double min_ = 0, max_ = 0;
  std::wstring auxiliary_;
  vtapi::PropertyValue value_;
  std::vector<vtapi::PropertyValue> list_;
};

vtapi::IPropertyParamPtr NewPropertyParam() { return MakeHostObject<vtapi::IPropertyParam, PropertyParam>(); }

// The page's description of the property of that id, shown with its value; null when the page
// has none.
vtapi::IPropertyParamPtr DescribedProperty(const vtapi::ILibraryPropertyPagePtr& page, int32_t id) {
  // The walk starts at index 0 and ends when the page refuses an index, so a page has to refuse
  // one past its last property. A fresh param per index keeps what the page set for a skipped
  // property from leaking into the next. If the second property has the id, index 0 is passed over
  // without an update and index 1 is updated and returned.
  for (int32_t index = 0;; ++index) {
    vtapi::IPropertyParamPtr param = NewPropertyParam();
    if (!page->GetProperty(index, param)) return nullptr;
    if (param->GetPropertyId() != id) continue;
    page->UpdateProperty(param);
    return param;
  }
}

// A change applied from the property panel is one undo step of the document.
void ApplyAsUndoStep(const vtapi::ILibraryPropertyPagePtr& page, const vtapi::IPropertyParamPtr& param,
                     const vtapi::IUndo3DPtr& undo) {
  // Begin and end must enclose ApplyProperty, since whatever the page changes in between belongs
  // to the step. Without an active document there is no undo object, and the change is applied
  // with no step around it.
  if (undo) undo->BeginUndoStep(true);
  page->ApplyProperty(param);
  if (undo) undo->EndUndoStep();
}

// The step on the running process; false when none runs.
template <class Step>
bool OnRunning(Application& app, Step step) {
  // The running process is looked up anew for each call and not kept, so a process that ended
  // between two calls is not used again. A false result can mean either that none runs or that the
  // process itself returned false.
  RunningProcess3D* process = RunningProcess(app);
  return process && step(*process);
}

}  // namespace

bool Host::IsProcess3DRunning() { return RunningProcess(*app_) != nullptr; }

std::string Host::Process3DText() {
  RunningProcess3D* process = RunningProcess(*app_);
  return process ? process->Describe() : std::string();
}

// A running process takes the pick, and its answer is final even when it is false. Without one the
// pick goes to the active document's model, where the direction plays no part and the first object
// found becomes both selected and highlighted. If nothing is found, the earlier selection and
// highlighting stay as they were.
bool Host::Pick(const MbCartPoint3D& point, const MbVector3D& direction) {
  if (RunningProcess3D* process = RunningProcess(*app_)) return process->Pick(point, direction);
  auto document = ActiveDocument();
  Model3D* model = document ? static_cast<Document*>(document.get())->Model() : nullptr;
  if (!model) return false;
  const auto found = model->FindObjectsAtPoint(point, 0.5);
  if (found->GetCount() == 0) return false;
  auto* impl = static_cast<Document*>(document.get());
  // Clear has to come before Select and UnhighlightAll before Highlight. In the other order the
  // clean-up would take away what this pick has just added.
  impl->Clear();
  impl->Select(vtapi::IVeltraAPIObjectPtr(found->GetItem(0)));
  impl->UnhighlightAll();
  impl->Highlight(found->GetItem(0), vtapi::vtChMLevel1ColorBase);
  return true;
}

bool Host::PickGroup(const std::vector<vtapi::IModelObjectPtr>& objects) {
  return OnRunning(*app_, [&](RunningProcess3D& process) { return process.PickGroup(objects); });
}

bool Host::DragHotPoint(int32_t id, const std::vector<MbCartPoint3D>& steps) {
  return OnRunning(*app_, [&](RunningProcess3D& process) { return process.DragHotPoint(id, steps); });
}

bool Host::TypeHotPointValue(double value) {
  return OnRunning(*app_, [&](RunningProcess3D& process) { return process.TypeHotPointValue(value); });
}

bool Host::DragManipulator(vtapi::vtManipulatorPrimitiveEnum primitive, const std::vector<double>& totals) {
  return OnRunning(*app_, [&](RunningProcess3D& process) { return process.DragManipulator(primitive, totals); });
}

bool Host::TypeManipulatorValue(vtapi::vtManipulatorPrimitiveEnum primitive, double value) {
  return OnRunning(*app_, [&](RunningProcess3D& process) { return process.TypeManipulatorValue(primitive, value); });
}

bool Host::BuildTakePlane(const std::wstring& basePlane, double offset) {
  return OnRunning(*app_, [&](RunningProcess3D& process) { return process.BuildTakeObject(basePlane, offset); });
}

bool Host::BuildTakeCurve(const MbCartPoint3D& from, const MbCartPoint3D& to) {
  return OnRunning(*app_, [&](RunningProcess3D& process) { return process.BuildTakeCurve(from, to); });
}

bool Host::BuildTakeContour(const std::vector<MbCartPoint3D>& points) {
  return OnRunning(*app_, [&](RunningProcess3D& process) { return process.BuildTakeContour(points); });
}

std::string Host::ContextMenuText() {
  RunningProcess3D* process = RunningProcess(*app_);
  return process ? process->ContextMenuText() : std::string();
}

bool Host::ContextMenuClick(int32_t command) {
  return OnRunning(*app_, [&](RunningProcess3D& process) { return process.ContextMenuClick(command); });
}

bool Host::Process3DPanelStep(const ProcessEvent& event) {
  return OnRunning(*app_, [&](RunningProcess3D& process) { return process.PanelStep(event); });
}

void Host::EndProcess3D() { app_->EndRunningProcess3D(); }

// Gives one line per highlight: the colour set, the kind, the id and the quoted name. A face with
// id 12 and the name Plate in colour set 1 reads: set 1 face 12 "Plate". A missing document, or
// one without a model, gives an empty text.
std::string Host::HighlightText(const vtapi::IVeltraDocumentPtr& document) {
  if (!document || !static_cast<Document*>(document.get())->Model()) return {};
  std::string text;
  for (const auto& item : static_cast<Document*>(document.get())->Highlights()) {
    vtapi::IVeltraAPIObjectPtr typed = item.object;
    const vtapi::IModelObjectPtr part = item.object->GetPart();
    // An object without a name of its own is shown under the name of the part it belongs to; if it
    // has no part either, the name stays empty.
    const std::wstring name = item.object->GetName().empty() && part ? part->GetName() : item.object->GetName();
    text += "set " + std::to_string(item.colorSet) + " " +
            KindName(typed ? typed->GetObjectType() : vtapi::vt3d_feature) + " " + std::to_string(item.object->GetId()) +
            " \"" + ToUtf8(name) + "\"\n";
  }
  return text;
}

int Host::WindowRefreshes(const vtapi::IVeltraDocumentPtr& document) {
  return document ? static_cast<Document*>(document.get())->WindowRefreshes() : 0;
}

// A missing document, a document without a model and a model without phantoms give the same
// "(none)" line. Otherwise the numbering starts at 1 and follows the model's order, so the numbers
// shift when an earlier phantom goes away.
std::string Host::PhantomsText(const vtapi::IVeltraDocumentPtr& document) {
  const Model3D* model = document ? static_cast<Document*>(document.get())->Model() : nullptr;
  if (!model || model->Phantoms().empty()) return "(none)\n";
  std::string text;
  int number = 0;
  for (const auto& phantom : model->Phantoms())
    text += "phantom " + std::to_string(++number) + ": " + static_cast<ModelPhantom*>(phantom.get())->Describe() + "\n";
  return text;
}

std::vector<PhantomState> Host::Phantoms(const vtapi::IVeltraDocumentPtr& document) {
  const Model3D* model = document ? static_cast<Document*>(document.get())->Model() : nullptr;
  std::vector<PhantomState> states;
  // The conditional yields a vector by value, so the loop runs over a list of its own, which is
  // empty when there is no model.
  for (const auto& phantom : model ? model->Phantoms() : std::vector<vtapi::IExternalTessellationObjectPtr>{})
    states.push_back(static_cast<ModelPhantom*>(phantom.get())->State());
  return states;
}

// Lists the whole page with the same steps DescribedProperty uses for one property: GetProperty
// describes it, then UpdateProperty brings its value up to date. An object that is no property
// page gives an empty text.
std::string Host::PropertyPanelText(const vtapi::SmartPtr<vtapi::ILibraryPropertiesObject>& object) {
  vtapi::ILibraryPropertyPagePtr page = object;
  if (!page) return {};
  std::string text = "group \"" + ToUtf8(page->GetGroupName()) + "\"\n";
  for (int32_t index = 0;; ++index) {
    vtapi::IPropertyParamPtr param = NewPropertyParam();
    if (!page->GetProperty(index, param)) break;
    page->UpdateProperty(param);
    text += "  " + static_cast<PropertyParam*>(param.get())->Describe() + "\n";
  }
  return text;
}

bool Host::ChangeProperty(const vtapi::SmartPtr<vtapi::ILibraryPropertiesObject>& object, int32_t id,
                          const vtapi::PropertyValue& value) {
  vtapi::ILibraryPropertyPagePtr page = object;
  vtapi::IPropertyParamPtr param = page ? DescribedProperty(page, id) : nullptr;
  // A field the page shows read-only takes no typed value.
  if (!param || static_cast<PropertyParam*>(param.get())->IsReadOnly()) return false;
  // The param already carries the page's description of the field, so only the value is replaced
  // before the page applies it. ApplyProperty therefore sees the id and settings the page itself
  // gave.
  param->SetValue(value);
  ApplyAsUndoStep(page, param, ActiveDocument());
  return true;
}

// The page makes the choice in OnChoiceProperty and puts it into the param; if it returns false,
// nothing is applied and no undo step is opened. Unlike ChangeProperty this does not turn away a
// read-only field, as the value is chosen and not typed.
bool Host::ChooseProperty(const vtapi::SmartPtr<vtapi::ILibraryPropertiesObject>& object, int32_t id) {
  vtapi::ILibraryPropertyPagePtr page = object;
  vtapi::IPropertyParamPtr param = page ? DescribedProperty(page, id) : nullptr;
  if (!param || !page->OnChoiceProperty(param)) return false;
  ApplyAsUndoStep(page, param, ActiveDocument());
  return true;
}

}  // namespace veltra
