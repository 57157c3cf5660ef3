#pragma once
// Base of a library's property page: the host's library-properties object of one edited
// library object in a 3D document, reference counted like every host object.
#include "vtapi/VtAPI.h"

namespace LibPropVtAPi {

class BaseLibProperties : public vtapi::ILibraryPropertiesObject {
 public:
  BaseLibProperties(vtapi::IVeltraDocument3DPtr document, bool readOnly);
  ~BaseLibProperties() override;
  BaseLibProperties(const BaseLibProperties&) = delete;
  BaseLibProperties& operator=(const BaseLibProperties&) = delete;

  void AddRef() override;
  void Release() override;
  vtapi::IAPIObject* QueryInterface(vtapi::IAPIObjectIID id) override;

  const vtapi::IVeltraDocument3DPtr& document() const { return m_document; }
  bool readOnly() const { return m_readOnly; }
  // The library object being edited; empty while the host has named none.
  const vtapi::IVeltraAPIObjectPtr& editedObject() const { return m_object; }
  void setEditedObject(vtapi::IVeltraAPIObjectPtr object) { m_object = std::move(object); }

 private:
  vtapi::IVeltraDocument3DPtr m_document;
  bool m_readOnly;
  vtapi::IVeltraAPIObjectPtr m_object;
  int m_references = 0;
};

}  // namespace LibPropVtAPi
