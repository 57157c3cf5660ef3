#pragma once
// A loaded drawing library, the test's own application object and an active document.
#include <filesystem>
#include <map>
#include <string>

#include "CDataMacro.h"
#include "CSeamline.h"
#include "CoreFixture.h"

namespace seamline::test {

class PropertiesTest : public CoreTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  vtapi::IVeltraDocumentPtr Activate(vtapi::DocumentTypeEnum type);
  vtapi::IMacroObjectPtr NewMacro();
  ParamLibCommand& Settings() { return g_CSeamline->GetParLib(); }
  // A data root of the test's own with a property library of that text (none when empty).
  void UseDataRoot(const std::string& propertyLibrary);
  // The object's values by id, as the host prints them.
  std::map<vtapi::NumericId, std::string> Values(const vtapi::IAPIObjectPtr& object);
  bool HasDescription(vtapi::NumericId id);
  int64_t Write(const vtapi::IVeltraAPIObjectPtr& object, CDataMacro& data, bool onlySysProp = false);

  vtapi::IVeltraDocumentPtr document_;
};

// Keeps the ids in a composition list (up to its size).
template <size_t N>
void Keep(uint64_t (&list)[N], std::initializer_list<uint64_t> ids) {
  size_t i = 0;
  for (uint64_t id : ids)
    if (i < N) list[i++] = id;
}

}  // namespace seamline::test
