// The host facade's view of object properties.
#include "Document.h"
#include "DocumentServices.h"
#include "veltra/Host.h"

namespace veltra {

namespace {

PropertyManager* PropertiesOf(const vtapi::IVeltraDocumentPtr& document) {
  vtapi::IDocumentServicesPtr services = document;
  if (!services) return nullptr;
  vtapi::IPropertyMngPtr manager = services->GetPropertyMng();
  return static_cast<PropertyManager*>(manager.get());
}

}  // namespace

std::vector<Host::PropertyDescription> Host::PropertyDescriptions(const vtapi::IVeltraDocumentPtr& document) {
  std::vector<PropertyDescription> descriptions;
  PropertyManager* manager = PropertiesOf(document);
  if (!manager) return descriptions;
  for (int32_t i = 0; i < manager->GetPropertyCount(); ++i) {
    vtapi::IPropertyPtr property = manager->GetPropertyByIndex(i);
    descriptions.push_back({property->GetId(), property->GetName(), property->IsReadOnly()});
  }
  return descriptions;
}

std::vector<std::pair<vtapi::NumericId, std::string>> Host::ObjectProperties(const vtapi::IVeltraDocumentPtr& document,
                                                                             const vtapi::IAPIObjectPtr& object) {
  std::vector<std::pair<vtapi::NumericId, std::string>> values;
  PropertyManager* manager = PropertiesOf(document);
  if (!manager || !object) return values;
  vtapi::IUserObject3DPtr userObject = object;
  vtapi::IWeldingParamPtr weldingParam = userObject ? userObject->GetParameters() : nullptr;
  const PropertyManager::Values* kept =
      weldingParam ? manager->ProductDataValues(weldingParam->GetProductDataKey()) : manager->ObjectValues(object);
  if (!kept) return values;
  for (const auto& [id, value] : *kept) values.emplace_back(id, PropertyValueText(value));
  return values;
}

std::vector<std::pair<bool, bool>> Host::DocumentUpdateCalls(const vtapi::IVeltraDocumentPtr& document) {
  PropertyManager* manager = PropertiesOf(document);
  return manager ? manager->UpdateCalls() : std::vector<std::pair<bool, bool>>{};
}

}  // namespace veltra
