#pragma once
// Implementation helper for host objects: reference counting and interface queries over the
// list of interfaces an object offers.
#include <utility>

#include "vtapi/VtObject.h"

namespace veltra {

template <class... Interfaces>
class HostObject : public Interfaces... {
 public:
  HostObject() = default;
  HostObject(const HostObject&) = delete;
  HostObject& operator=(const HostObject&) = delete;

  void AddRef() override { ++references_; }
  void Release() override {
    if (--references_ == 0) delete this;
  }
  vtapi::IAPIObject* QueryInterface(vtapi::IAPIObjectIID id) override {
    vtapi::IAPIObject* found = FindInterface<Interfaces...>(id);
    if (found) found->AddRef();
    return found;
  }

 protected:
  // An object may offer only some of its interfaces (a 3D document has no 2D interface).
  virtual bool Offers(vtapi::IAPIObjectIID) const { return true; }

 private:
  template <class First, class... Rest>
  vtapi::IAPIObject* FindInterface(vtapi::IAPIObjectIID id) {
    if (id == vtapi::IAPIObject::IID) return static_cast<vtapi::IAPIObject*>(static_cast<First*>(this));
    return FindOffered<First, Rest...>(id);
  }
  template <class First, class... Rest>
  vtapi::IAPIObject* FindOffered(vtapi::IAPIObjectIID id) {
    if (id == First::IID && Offers(id)) return static_cast<vtapi::IAPIObject*>(static_cast<First*>(this));
    if constexpr (sizeof...(Rest) > 0) {
      return FindOffered<Rest...>(id);
    } else {
      return nullptr;
    }
  }

  int references_ = 0;
};

// Creates a host object and returns it through the interface I.
template <class I, class T, class... Args>
vtapi::SmartPtr<I> MakeHostObject(Args&&... args) {
  return vtapi::SmartPtr<I>(static_cast<I*>(new T(std::forward<Args>(args)...)));
}

}  // namespace veltra
