#pragma once
// Object model of the host application API: interfaces identified by an interface id,
// reference counting, and the smart pointer through which every host object is held.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace vtapi {

using IAPIObjectIID = uint32_t;

// Base of every interface. QueryInterface returns the object's interface of that id with a
// reference added for the caller, or null when the object does not offer it. The IAPIObject
// obtained by QueryInterface(IAPIObject::IID) is the object's identity.
class IAPIObject {
 public:
  static constexpr IAPIObjectIID IID = 1;
  virtual ~IAPIObject() = default;
  virtual void AddRef() = 0;
  virtual void Release() = 0;
  virtual IAPIObject* QueryInterface(IAPIObjectIID id) = 0;
};

template <class T>
class SmartPtr {
 public:
  SmartPtr() = default;
  SmartPtr(std::nullptr_t) {}  // NOLINT: an empty pointer converts implicitly
  // Takes a new reference to p.
  explicit SmartPtr(T* p) : p_(p) {
    if (p_) p_->AddRef();
  }
  SmartPtr(const SmartPtr& other) : SmartPtr(other.p_) {}
  SmartPtr(SmartPtr&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
  // Another interface of the same object: a plain copy for a base interface, else a query.
  template <class U, class = std::enable_if_t<!std::is_same_v<U, T>>>
  SmartPtr(const SmartPtr<U>& other) {  // NOLINT: queries convert implicitly
    if constexpr (std::is_base_of_v<T, U>) {
      p_ = other.get();
      if (p_) p_->AddRef();
    } else if (other) {
      p_ = static_cast<T*>(other->QueryInterface(T::IID));
    }
  }
  ~SmartPtr() { reset(); }

  SmartPtr& operator=(SmartPtr other) noexcept {
    std::swap(p_, other.p_);
    return *this;
  }

  // Adopts a pointer that already carries a reference for the caller (a QueryInterface result).
  static SmartPtr Attach(T* p) {
    SmartPtr result;
    result.p_ = p;
    return result;
  }
  static SmartPtr Query(IAPIObject* object) {
    return Attach(object ? static_cast<T*>(object->QueryInterface(T::IID)) : nullptr);
  }

  void reset() {
    if (p_) std::exchange(p_, nullptr)->Release();
  }
  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  bool operator!() const { return p_ == nullptr; }

 private:
  T* p_ = nullptr;
};

// The identity interface of an object (null for a null pointer).
template <class T>
SmartPtr<IAPIObject> IdentityOf(const SmartPtr<T>& p) {
  return p ? SmartPtr<IAPIObject>::Query(p.get()) : SmartPtr<IAPIObject>();
}

// Two pointers name the same host object when both are empty, or both are set and their
// identity interfaces are the same pointer.
template <class A, class B>
bool IsSameObject(const SmartPtr<A>& a, const SmartPtr<B>& b) {
  if (!a && !b) return true;
  if (!a || !b) return false;
  return IdentityOf(a).get() == IdentityOf(b).get();
}

}  // namespace vtapi

#define VTAPI_INTERFACE_ID(value) static constexpr ::vtapi::IAPIObjectIID IID = value
#define VTAPI_SMART_PTR(Interface) using Interface##Ptr = ::vtapi::SmartPtr<Interface>
