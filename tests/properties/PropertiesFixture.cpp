#include "PropertiesFixture.h"

#include <fstream>

#include "SLEntry.h"
#include "WeldGenFunction.h"

namespace seamline::test {

void PropertiesTest::SetUp() {
  CoreTest::SetUp();
  ASSERT_TRUE(CreateCSeamlineObject());
  g_CSeamline->SetLoadParamLib(true);  // the tests set the settings they need
}

void PropertiesTest::TearDown() {
  delete g_CSeamline;
  g_CSeamline = nullptr;
  document_ = nullptr;
  CoreTest::TearDown();
}

vtapi::IVeltraDocumentPtr PropertiesTest::Activate(vtapi::DocumentTypeEnum type) {
  document_ = host().CreateDocument(type);
  g_CSeamline->InitParamSeamline();
  return document_;
}

vtapi::IMacroObjectPtr PropertiesTest::NewMacro() { return vtapi::IVeltraDocument2DPtr(document_)->AddMacroObject(); }

void PropertiesTest::UseDataRoot(const std::string& propertyLibrary) {
  const std::filesystem::path data = root_ / "Data";
  std::filesystem::create_directories(data / "SysWeld");
  if (!propertyLibrary.empty()) std::ofstream(data / "SysWeld" / "PropertyWeld.vpl") << propertyLibrary;
  const std::wstring path = data.wstring() + L"/";
  std::wcsncpy(Settings().wsPathDataWeld, path.c_str(), std::size(Settings().wsPathDataWeld) - 1);
}

std::map<vtapi::NumericId, std::string> PropertiesTest::Values(const vtapi::IAPIObjectPtr& object) {
  std::map<vtapi::NumericId, std::string> values;
  for (const auto& [id, text] : host().ObjectProperties(document_, object)) values[id] = text;
  return values;
}

bool PropertiesTest::HasDescription(vtapi::NumericId id) {
  for (const auto& description : host().PropertyDescriptions(document_))
    if (description.id == id) return true;
  return false;
}

int64_t PropertiesTest::Write(const vtapi::IVeltraAPIObjectPtr& object, CDataMacro& data, bool onlySysProp) {
  vtapi::ICancelableProgressBarPtr noBar;
  return CreatePropertyOboznWeld(object, &data, document_, onlySysProp, nullptr, noBar, onlySysProp);
}

}  // namespace seamline::test
