#pragma once
// Base of a library's property page: the host's library-properties object of one edited
// library object in a 3D document, reference counted like every host object. The host asks
// the page GetGroupName, then GetProperty by index until it answers false, UpdateProperty
// for each property; ApplyProperty on a change; OnChoiceProperty, then ApplyProperty when it
// answered true.
#include "vtapi/VtAPI.h"

namespace LibPropVtAPi {

class BaseLibProperties : public vtapi::ILibraryPropertiesObject, public vtapi::ILibraryPropertyPage {
 public:
  BaseLibProperties(vtapi::IVeltraDocument3DPtr document, bool readOnly);
  ~BaseLibProperties() override;
  BaseLibProperties(const BaseLibProperties&) = delete;
  BaseLibProperties& operator=(const BaseLibProperties&) = delete;

  void AddRef() override;
  void Release() override;
  vtapi::IAPIObject* QueryInterface(vtapi::IAPIObjectIID id) override;

  // A page without properties until a library's page describes its own.
  std::wstring GetGroupName() override { return {}; }
  bool GetProperty(int32_t, const vtapi::IPropertyParamPtr&) override { return false; }
  bool UpdateProperty(const vtapi::IPropertyParamPtr&) override { return false; }
  int32_t ApplyProperty(const vtapi::IPropertyParamPtr&) override { return 0; }
  bool OnChoiceProperty(const vtapi::IPropertyParamPtr&) override { return false; }
  virtual bool GetMouseEnterLeavePoint(int, int, const vtapi::IMouseEnterLeaveParametersPtr&) { return false; }
  // The maker calls it once after construction.
  virtual void init() {}

  const vtapi::IVeltraDocument3DPtr& document() const { return m_document; }
  bool readOnly() const { return m_readOnly; }
  // The library object being edited; empty while the host has named none.
  const vtapi::IVeltraAPIObjectPtr& editedObject() const { return m_object; }
  void setEditedObject(vtapi::IVeltraAPIObjectPtr object) { m_object = std::move(object); }
  // Prepares the edited object for a change (every apply calls it first): its parameters are
  // marked changed, so the model rebuilds it. False without an edited library object.
  bool createTmpObj();
  int tmpObjCount() const { return m_tmpObjCount; }

 private:
  vtapi::IVeltraDocument3DPtr m_document;
  bool m_readOnly;
  vtapi::IVeltraAPIObjectPtr m_object;
  int m_references = 0;
  int m_tmpObjCount = 0;
};

}  // namespace LibPropVtAPi
