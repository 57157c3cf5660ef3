// The values that a document's objects keep for its property descriptions.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "DocumentServices.h"
#include "vtapi/VtText.h"

namespace veltra {

namespace {

// System properties of every document's objects.
struct SystemProperty {
  vtapi::NumericId id;
  const wchar_t* name;
  vtapi::vtPropertyTypeEnum type;
};
// The types are binding: both the keepers and the file reader check values for these ids against
// them, unless the document has its own description with the same id.
constexpr SystemProperty kSystemProperties[] = {
    {4, L"Обозначение", vtapi::vtPropertyTypeString},
    {5, L"Наименование", vtapi::vtPropertyTypeString},
    {9, L"Материал", vtapi::vtPropertyTypeString},
};
// The parts-list section, a system property of the objects of 3D documents only.
constexpr SystemProperty kSystemProperty3D = {14, L"Раздел спецификации", vtapi::vtPropertyTypeInt};

// A property without a description interface counts as vtPropertyTypeNone, for which AcceptsValue
// lets a value of any real type through.
vtapi::vtPropertyTypeEnum TypeOf(const vtapi::IPropertyPtr& property) {
  vtapi::IPropertyDescriptionPtr description = property;
  return description ? description->GetValueType() : vtapi::vtPropertyTypeNone;
}

}  // namespace

// The keeper of one object's values (or of one product-data key's values).
class ObjectPropertyKeeper final : public HostObject<vtapi::IPropertyKeeper> {
 public:
  // The reference points into the manager: to ownerValues_, or to an entry of objectValues_ or
  // productValues_. List and map entries do not move when others are added, so it stays usable.
  ObjectPropertyKeeper(PropertyManager& manager, PropertyManager::Values& values)
      : owner_(static_cast<vtapi::IPropertyMng*>(&manager)), manager_(manager), values_(values) {}

  bool SetPropertyValue(const vtapi::IPropertyPtr& property, const vtapi::PropertyValue& value) override {
    if (!property) return false;
    const vtapi::NumericId id = property->GetId();
    // The type comes from the manager's own description of that id, not from the property passed
    // in, so a caller's object with another type cannot change what is accepted. An id the manager
    // does not know is refused.
    const vtapi::IPropertyPtr described = manager_.GetProperty(id);
    if (!described || !AcceptsValue(TypeOf(described), value)) return false;
    values_[id] = value;
    return true;
  }
  bool GetPropertyValue(vtapi::NumericId id, vtapi::PropertyValue& value) override {
    const auto found = values_.find(id);
    // The caller's value is left untouched when nothing is kept for the id.
    if (found == values_.end()) return false;
    value = found->second;
    return true;
  }

 private:
  vtapi::IPropertyMngPtr owner_;  // keeps the manager, and so the values, alive
  PropertyManager& manager_;
  PropertyManager::Values& values_;
};

vtapi::IPropertyMngPtr PropertyManager::NewDocumentProperties(bool threeD) {
  auto manager = MakeHostObject<vtapi::IPropertyMng, PropertyManager>();
  auto* impl = static_cast<PropertyManager*>(manager.get());
  const auto add = [impl](const SystemProperty& system) {
    impl->systemProperties_.push_back(MakeHostObject<vtapi::IProperty, Property>(system.id, system.name, system.type));
  };
  for (const SystemProperty& system : kSystemProperties) add(system);
  if (threeD) add(kSystemProperty3D);
  return manager;
}

// The copy takes the id, name, type and unit; it starts without a comment and not read-only. It
// belongs to no manager until it is passed to ApplyProperty.
vtapi::IPropertyPtr PropertyManager::NewPropertyFrom(const vtapi::IPropertyPtr& libraryDescription) {
  if (!libraryDescription) return nullptr;
  vtapi::IPropertyDescriptionPtr description = libraryDescription;
  return MakeHostObject<vtapi::IProperty, Property>(
      libraryDescription->GetId(), libraryDescription->GetName(),
      description ? description->GetValueType() : vtapi::vtPropertyTypeNone,
      description ? description->GetUnit() : std::wstring());
}

bool PropertyManager::ApplyProperty(const vtapi::IPropertyPtr& property) {
  if (!property) return false;
  // GetProperty also finds system properties, so applying one with id 4 to a document's manager
  // adds nothing and still succeeds. A description already present is not replaced, even if its
  // name or type differs.
  if (GetProperty(property->GetId())) return true;
  properties_.push_back(property);
  return true;
}

bool PropertyManager::RemoveProperty(vtapi::NumericId id) {
  // Only the document's own descriptions are searched; the id of a system property alone gives
  // false.
  const auto found = std::find_if(properties_.begin(), properties_.end(),
                                  [id](const vtapi::IPropertyPtr& property) { return property->GetId() == id; });
  if (found == properties_.end()) return false;
  properties_.erase(found);
  // The values go with the description in all three stores. Object values left behind would be
  // written to the file without a description, and StoredProperties would refuse to read them
  // unless the id is a system one.
  for (auto& object : objectValues_) object.second.erase(id);
  ownerValues_.erase(id);
  for (auto& product : productValues_) product.second.erase(id);
  return true;
}

vtapi::IPropertyKeeperPtr PropertyManager::GetPropertyKeeper(const vtapi::IAPIObjectPtr& object) {
  if (!object) return nullptr;
  const vtapi::IAPIObjectPtr identity = vtapi::IdentityOf(object);
  if (IsOwner(identity)) return MakeHostObject<vtapi::IPropertyKeeper, ObjectPropertyKeeper>(*this, ownerValues_);
  // Asking for a keeper is enough to create an empty entry, which the file writer skips. The entry
  // holds a reference to the identity, so the raw pointer used as key cannot pass to another
  // object while the entry exists.
  Values*& values = valuesByIdentity_[identity.get()];
  if (!values) values = &objectValues_.emplace_back(identity, Values{}).second;
  return MakeHostObject<vtapi::IPropertyKeeper, ObjectPropertyKeeper>(*this, *values);
}

vtapi::IPropertyKeeperPtr PropertyManager::GetProductDataKeeper(const std::wstring& key) {
  if (key.empty()) return nullptr;
  // The subscript creates an empty set of values for a new key, so ProductDataValues finds the key
  // from then on.
  return MakeHostObject<vtapi::IPropertyKeeper, ObjectPropertyKeeper>(*this, productValues_[key]);
}

void PropertyManager::UpdateDocument(bool begin, bool end) { updateCalls_.emplace_back(begin, end); }

// Descriptions are appended without a look for repeated ids; StoredProperties::Read has already
// refused repeats within a file. An object that already has an entry keeps it, and its restored
// values are ignored, so existing keepers stay valid.
void PropertyManager::Restore(const std::vector<vtapi::IPropertyPtr>& descriptions, const ObjectValueList& values) {
  properties_.insert(properties_.end(), descriptions.begin(), descriptions.end());
  for (const auto& entry : values) {
    Values*& kept = valuesByIdentity_[entry.first.get()];
    if (!kept) kept = &objectValues_.emplace_back(entry).second;
  }
}

bool PropertyManager::IsOwner(const vtapi::IAPIObjectPtr& object) const {
  const vtapi::IDocumentServicesPtr document = object;
  // Both sides are compared as IPropertyMng pointers, since the manager implements several
  // interfaces and their addresses may differ.
  return document && document->GetPropertyMng().get() == static_cast<const vtapi::IPropertyMng*>(this);
}

// Unlike GetPropertyKeeper, this adds no entry: the result is null for an object never given one,
// and an empty map if a keeper was requested but nothing set.
const PropertyManager::Values* PropertyManager::ObjectValues(const vtapi::IAPIObjectPtr& object) const {
  const vtapi::IAPIObjectPtr identity = vtapi::IdentityOf(object);
  if (IsOwner(identity)) return &ownerValues_;
  const auto found = identity ? valuesByIdentity_.find(identity.get()) : valuesByIdentity_.end();
  return found == valuesByIdentity_.end() ? nullptr : found->second;
}

const PropertyManager::Values* PropertyManager::ProductDataValues(const std::wstring& key) const {
  const auto found = productValues_.find(key);
  return found == productValues_.end() ? nullptr : &found->second;
}

// A value without a type is refused even by an untyped description. Otherwise types must match
// exactly: an "int" description takes 3 but not 3.0, while a "none" description takes both.
bool AcceptsValue(vtapi::vtPropertyTypeEnum type, const vtapi::PropertyValue& value) {
  if (value.GetType() == vtapi::vtPropertyTypeNone) return false;
  if (type != vtapi::vtPropertyTypeNone && type != value.GetType()) return false;
  // A file keeps numbers, never a NaN or an infinity.
  return value.GetType() != vtapi::vtPropertyTypeDouble || std::isfinite(value.GetDouble());
}

const char* PropertyTypeName(vtapi::vtPropertyTypeEnum type) {
  switch (type) {
    case vtapi::vtPropertyTypeInt: return "int";
    case vtapi::vtPropertyTypeDouble: return "double";
    case vtapi::vtPropertyTypeString: return "string";
    default: return "none";
  }
}

bool PropertyTypeFromName(std::string_view name, vtapi::vtPropertyTypeEnum& type) {
  // Comparing with PropertyTypeName keeps the spelling in one place. For an unknown name, type
  // stays as it was.
  for (auto known : {vtapi::vtPropertyTypeNone, vtapi::vtPropertyTypeInt, vtapi::vtPropertyTypeDouble,
                     vtapi::vtPropertyTypeString}) {
    if (name != PropertyTypeName(known)) continue;
    type = known;
    return true;
  }
  return false;
}

std::string PropertyValueText(const vtapi::PropertyValue& value) {
  std::array<char, 64> buffer{};
  switch (value.GetType()) {
    case vtapi::vtPropertyTypeInt:
      return std::to_string(value.GetInt());
    case vtapi::vtPropertyTypeDouble: {
      // Without a precision, to_chars writes the fewest digits that read back as the same double,
      // so 0.1 gives 0.1. That fits easily in 64 characters, and result.ptr marks the end because
      // no terminator is written.
      const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value.GetDouble());
      return std::string(buffer.data(), result.ptr);
    }
    case vtapi::vtPropertyTypeString:
      return "\"" + vtapi::WideToUtf8(value.GetString()) + "\"";
    default:
      return "-";
  }
}

}  // namespace veltra
