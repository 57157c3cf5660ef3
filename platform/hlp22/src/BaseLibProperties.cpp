#include "hlp22/BaseLibProperties.h"

namespace LibPropVtAPi {

BaseLibProperties::BaseLibProperties(vtapi::IVeltraDocument3DPtr document, bool readOnly)
    : m_document(std::move(document)), m_readOnly(readOnly) {}

BaseLibProperties::~BaseLibProperties() = default;

void BaseLibProperties::AddRef() { ++m_references; }

void BaseLibProperties::Release() {
  if (--m_references == 0) delete this;
}

vtapi::IAPIObject* BaseLibProperties::QueryInterface(vtapi::IAPIObjectIID id) {
  if (id != vtapi::IAPIObject::IID && id != vtapi::ILibraryPropertiesObject::IID) return nullptr;
  AddRef();
  return this;
}

}  // namespace LibPropVtAPi
