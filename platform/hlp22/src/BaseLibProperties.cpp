/*
 * Gives the host a reference-counted properties object that answers for two interfaces and counts
 * the modifications marked on its model object.
 */
#include "hlp22/BaseLibProperties.h"

namespace LibPropVtAPi {

BaseLibProperties::BaseLibProperties(vtapi::IVeltraDocument3DPtr document, bool readOnly)
    : m_document(std::move(document)), m_readOnly(readOnly) {}

BaseLibProperties::~BaseLibProperties() = default;

void BaseLibProperties::AddRef() { ++m_references; }

void BaseLibProperties::Release() {
  // The object must live on the heap, and no member may be touched after the last Release.
  if (--m_references == 0) delete this;
}

vtapi::IAPIObject* BaseLibProperties::QueryInterface(vtapi::IAPIObjectIID id) {
  vtapi::IAPIObject* found = nullptr;
  // IAPIObject is reachable through both bases, so one fixed path keeps the returned pointer the
  // same for each query.
  if (id == vtapi::IAPIObject::IID || id == vtapi::ILibraryPropertiesObject::IID)
    found = static_cast<vtapi::ILibraryPropertiesObject*>(this);
  else if (id == vtapi::ILibraryPropertyPage::IID)
    found = static_cast<vtapi::ILibraryPropertyPage*>(this);
  if (found) AddRef();
  return found;
}

bool BaseLibProperties::createTmpObj() {
  vtapi::IModelUserObjectPtr object = m_object;
  if (!object) return false;
  object->SetModified();
  ++m_tmpObjCount;
  return true;
}

}  // namespace LibPropVtAPi
