#pragma once
// A reference to a host model object (a component, a plane) kept in the welding records.
#include <vector>

#include "vtapi/VtAPI.h"

class CompTrObject {
 public:
  CompTrObject() = default;
  explicit CompTrObject(vtapi::IVeltraAPIObjectPtr object) : m_object(std::move(object)) {}
  const vtapi::IVeltraAPIObjectPtr& object() const { return m_object; }
  // Two references are equal when they name the same host object.
  bool operator==(const CompTrObject& other) const { return vtapi::IsSameObject(m_object, other.m_object); }

 private:
  vtapi::IVeltraAPIObjectPtr m_object;
};

using CompTrObjects = std::vector<CompTrObject>;
