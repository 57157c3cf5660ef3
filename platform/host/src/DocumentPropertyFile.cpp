/*
 * Turns the property data kept by a PropertyManager into records that follow a drawing's content
 * in its file, and back. Writing runs from DrawingFileText through PropertyRecords, which puts the
 * descriptions first and then one record per kept value. Reading gathers everything in a
 * StoredProperties: Read checks the records against the drawing read with them, and RestoreInto
 * then passes the lists to a manager, so a failed Read has changed no manager. Both directions
 * match objects by the ref number of their node, through CollectObjects.
 */
#include "DocumentPropertyFile.h"

#include <algorithm>
#include <map>

#include "Document.h"

namespace veltra {

namespace {

using FT = FieldType;

constexpr std::string_view kDescription = "property";

// One record kind per value type; the kind says how "value" is written.
struct ValueKind {
  std::string_view name;
  vtapi::vtPropertyTypeEnum type;
  FieldType field;
};
// Serves lookups by record name and by value type. A type without a row, such as
// vtPropertyTypeNone, has no value record. A new type needs a row here and its own case in
// ValueRecord and ValueOf, whose default branches treat the value as text.
constexpr ValueKind kValueKinds[] = {
    {"intvalue", vtapi::vtPropertyTypeInt, FT::Int},
    {"realvalue", vtapi::vtPropertyTypeDouble, FT::Real},
    {"textvalue", vtapi::vtPropertyTypeString, FT::Text},
};

const ValueKind* ValueKindOf(std::string_view name) {
  for (const ValueKind& kind : kValueKinds)
    if (kind.name == name) return &kind;
  return nullptr;
}

const ValueKind* ValueKindOf(vtapi::vtPropertyTypeEnum type) {
  for (const ValueKind& kind : kValueKinds)
    if (kind.type == type) return &kind;
  return nullptr;
}

// Ids are unsigned; the file's whole numbers are signed of the same width.
int64_t IdField(vtapi::NumericId id) { return static_cast<int64_t>(id); }
// Undoes the cast of IdField: the largest id stands in the file as -1 and comes back as the same
// id.
vtapi::NumericId IdOf(const Node& record) { return static_cast<vtapi::NumericId>(record.Int("id")); }

// A property that offers no description interface is written with type "none" and an empty unit;
// read back, such a description takes values of any kind in kValueKinds.
NodeRef DescriptionRecord(const vtapi::IPropertyPtr& property) {
  NodeRef record = MakeNode(kDescription);
  vtapi::IPropertyDescriptionPtr description = property;
  record.node->SetInt("id", IdField(property->GetId()));
  record.node->SetText("name", property->GetName());
  record.node->SetText("type", FromUtf8(PropertyTypeName(description ? description->GetValueType()
                                                                        : vtapi::vtPropertyTypeNone)));
  record.node->SetText("unit", description ? description->GetUnit() : std::wstring());
  record.node->SetInt("readonly", property->IsReadOnly());
  return record;
}

NodeRef ValueRecord(int64_t reference, vtapi::NumericId id, const vtapi::PropertyValue& value) {
  const ValueKind* kind = ValueKindOf(value.GetType());
  // The empty reference tells PropertyRecords to leave the value out.
  if (!kind) return {};
  NodeRef record = MakeNode(kind->name);
  record.node->SetInt("ref", reference);
  record.node->SetInt("id", IdField(id));
  switch (kind->type) {
    case vtapi::vtPropertyTypeInt: record.node->SetInt("value", value.GetInt()); break;
    case vtapi::vtPropertyTypeDouble: record.node->SetReal("value", value.GetDouble()); break;
    default: record.node->SetText("value", value.GetString()); break;
  }
  return record;
}

vtapi::PropertyValue ValueOf(const Node& record, const ValueKind& kind) {
  vtapi::PropertyValue value;
  switch (kind.type) {
    case vtapi::vtPropertyTypeInt: value.SetInt(record.Int("value")); break;
    case vtapi::vtPropertyTypeDouble: value.SetDouble(record.Real("value")); break;
    default: value.SetString(record.Text("value")); break;
  }
  return value;
}

// The drawing objects under a node by their ref (the first of a ref wins, as when searched).
void CollectObjects(Node& node, std::map<int64_t, Node*>& objects) {
  // A group is passed over with all that it contains, so neither writing nor reading ties a value
  // to an object inside one.
  if (node.Is("group")) return;
  // emplace keeps an entry that is already there, and a node comes before its children: if two
  // nodes have ref 7, the one met first stays.
  if (node.Has("ref") && node.ObjectType() != vtapi::vtDrUnknown) objects.emplace(node.Int("ref"), &node);
  for (const auto& child : node.Children()) CollectObjects(*child.node, objects);
}

// Values are written for the objects of the drawing that their ref finds again (in a file
// written by hand several objects may share a ref, as the outlines of a fill do).
std::vector<NodeRef> PropertyRecords(PropertyManager& manager, Drawing& drawing) {
  std::vector<NodeRef> records;
  for (int32_t index = 0; index < manager.GetPropertyCount(); ++index)
    records.push_back(DescriptionRecord(manager.GetPropertyByIndex(index)));
  std::map<int64_t, Node*> byReference;
  CollectObjects(drawing.Root(), byReference);
  std::vector<std::pair<int64_t, const PropertyManager::Values*>> objects;
  for (const auto& [identity, values] : manager.AllObjectValues()) {
    Node* node = NodeOf(identity.get());
    if (!node || values.empty() || !node->Has("ref")) continue;
    // Write only if the ref leads back to this very node. If two objects share ref 7, the values
    // of the second are left out, because reading would give them to the first. Objects no longer
    // reachable from the drawing's root drop out here too.
    const auto found = byReference.find(node->Int("ref"));
    if (found != byReference.end() && found->second == node) objects.emplace_back(node->Int("ref"), &values);
  }
  // The manager lists objects in the order their entries were added; sorting by ref makes the text
  // independent of that. Within an object the map already yields the values by id.
  std::sort(objects.begin(), objects.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [reference, values] : objects)
    for (const auto& [id, value] : *values)
      if (NodeRef record = ValueRecord(reference, id, value); record.node) records.push_back(record);
  return records;
}

std::string LineError(int line, const std::string& message) { return "line " + std::to_string(line) + ": " + message; }

}  // namespace

std::vector<KindSpec> PropertyRecordKinds() {
  std::vector<KindSpec> kinds = {
      {kDescription,
       {{"id", FT::Int}, {"name", FT::Text}, {"type", FT::Text}, {"unit", FT::Text}, {"readonly", FT::Int}},
       {}},
  };
  for (const ValueKind& kind : kValueKinds)
    kinds.push_back({kind.name, {{"ref", FT::Int}, {"id", FT::Int}, {"value", kind.field}}, {}});
  return kinds;
}

bool IsPropertyRecord(std::string_view kind) { return kind == kDescription || ValueKindOf(kind); }

std::string_view ValueRecordKind(vtapi::vtPropertyTypeEnum type) {
  const ValueKind* kind = ValueKindOf(type);
  return kind ? kind->name : std::string_view();
}

vtapi::vtPropertyTypeEnum ValueRecordType(std::string_view kind) {
  const ValueKind* found = ValueKindOf(kind);
  return found ? found->type : vtapi::vtPropertyTypeNone;
}

// Gives an empty text for a document without a drawing. The cast relies on the document's property
// manager being a PropertyManager.
std::string DrawingFileText(Document& document) {
  Drawing* drawing = document.GetDrawing();
  if (!drawing) return {};
  vtapi::IPropertyMngPtr properties = document.GetPropertyMng();
  return WriteDocumentText(drawing->Root(), PropertyRecords(*static_cast<PropertyManager*>(properties.get()), *drawing));
}

bool StoredProperties::Read(const DocumentReadResult& read, std::string& error) {
  const auto readAll = [&](bool descriptions, const auto& readRecord) {
    for (const LineRecord& entry : read.properties) {
      if (entry.record.node->Is(kDescription) != descriptions) continue;
      const std::string problem = readRecord(*entry.record.node);
      if (problem.empty()) continue;
      error = LineError(entry.line, problem);
      return false;
    }
    return true;
  };
  // The descriptions first, so that a value may stand before its description.
  if (!readAll(true, [this](const Node& record) { return ReadDescription(record); })) return false;
  std::map<int64_t, Node*> objects;
  CollectObjects(*read.root.node, objects);
  return readAll(false, [&](const Node& record) { return ReadValue(record, objects); });
}

std::string StoredProperties::ReadDescription(const Node& record) {
  vtapi::vtPropertyTypeEnum type = vtapi::vtPropertyTypeNone;
  if (!PropertyTypeFromName(ToUtf8(record.Text("type")), type))
    return "unknown property type \"" + ToUtf8(record.Text("type")) + "\"";
  // Only the file's own descriptions are compared here. One that repeats a system property's id is
  // accepted, and its type then takes precedence in ReadValue.
  if (!types_.emplace(IdOf(record), type).second) return "property " + std::to_string(IdOf(record)) + " is described twice";
  auto description =
      MakeHostObject<vtapi::IProperty, Property>(IdOf(record), record.Text("name"), type, record.Text("unit"));
  description->SetReadOnly(record.Int("readonly") != 0);
  descriptions_.push_back(description);
  return {};
}

std::string StoredProperties::ReadValue(const Node& record, const std::map<int64_t, Node*>& objects) {
  const auto object = objects.find(record.Int("ref"));
  if (object == objects.end()) return "no drawing object has ref " + std::to_string(record.Int("ref"));
  const vtapi::NumericId id = IdOf(record);
  vtapi::vtPropertyTypeEnum type = vtapi::vtPropertyTypeNone;
  // The file's description is asked before the system one: if the file describes id 5 as "int", an
  // intvalue for 5 fits, although system property 5 is a text.
  if (const auto described = types_.find(id); described != types_.end()) {
    type = described->second;
  } else if (vtapi::IPropertyDescriptionPtr system = system_->GetProperty(id)) {
    type = system->GetValueType();
  } else {
    return "property " + std::to_string(id) + " is not described";
  }
  // The dereference requires a record kind listed in kValueKinds; Read passes on whatever is not a
  // description, so read.properties may hold only kinds that IsPropertyRecord knows.
  const vtapi::PropertyValue value = ValueOf(record, *ValueKindOf(record.Kind().name));
  if (!AcceptsValue(type, value)) return "the value of property " + std::to_string(id) + " is not of its type";
  // The slot is null at an object's first value, and only then is an entry added to values_. Since
  // values_ is a list, the stored address stays good while entries for other objects follow.
  PropertyManager::Values*& values = kept_[object->second];
  if (!values) {
    values_.emplace_back(vtapi::IdentityOf(vtapi::IAPIObjectPtr(object->second->Identity())), PropertyManager::Values{});
    values = &values_.back().second;
  }
  if (!values->emplace(id, value).second)
    return "property " + std::to_string(id) + " of ref " + std::to_string(record.Int("ref")) + " is given twice";
  return {};
}

void StoredProperties::RestoreInto(PropertyManager& manager) const { manager.Restore(descriptions_, values_); }

}  // namespace veltra
