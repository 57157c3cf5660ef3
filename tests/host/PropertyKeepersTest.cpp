// Property libraries, document properties made from their descriptions, and the values that
// objects keep through their property keepers.
#include <fstream>
#include <sstream>

#include "HostFixture.h"
#include "veltra/Scenario.h"
#include "vtapi/VtText.h"

namespace seamline::test {
namespace {

namespace fs = std::filesystem;

class PropertyKeepersTest : public HostTest {
 protected:
  vtapi::IPropertyMngPtr Open(const fs::path& file, std::wstring& error) {
    vtapi::IPropertyLibrariesPtr libraries = vtapi::SmartPtr<vtapi::IApplication>(&host().Api());
    return libraries->OpenPropertyLibrary(file.wstring(), error);
  }
  fs::path Write(const std::string& text) {
    const fs::path file = root_ / "Test.vpl";
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }
  static vtapi::PropertyValue Int(int64_t value) {
    vtapi::PropertyValue result;
    result.SetInt(value);
    return result;
  }
  static vtapi::PropertyValue Text(const std::wstring& value) {
    vtapi::PropertyValue result;
    result.SetString(value);
    return result;
  }
};

TEST_F(PropertyKeepersTest, TheShippedLibraryDescribesEveryDesignationProperty) {
  std::wstring error;
  auto library = Open(BuildStage() / "Libs/Seamline/DataWeld/SysWeld/PropertyWeld.vpl", error);
  ASSERT_TRUE(library) << vtapi::WideToUtf8(error);
  struct Expected {
    vtapi::NumericId id;
    vtapi::vtPropertyTypeEnum type;
    const wchar_t* unit;
  };
  for (const Expected& e : {Expected{4, vtapi::vtPropertyTypeString, L""}, Expected{5, vtapi::vtPropertyTypeString, L""},
                            Expected{9, vtapi::vtPropertyTypeString, L""}, Expected{14, vtapi::vtPropertyTypeInt, L""},
                            Expected{143135688002, vtapi::vtPropertyTypeDouble, L"м"},
                            Expected{277814925733, vtapi::vtPropertyTypeDouble, L"м2"},
                            Expected{157928306159, vtapi::vtPropertyTypeDouble, L"кг/м3"},
                            Expected{306355507006, vtapi::vtPropertyTypeDouble, L"кг"},
                            Expected{144167396638, vtapi::vtPropertyTypeString, L""},
                            Expected{123329257641, vtapi::vtPropertyTypeInt, L""},
                            Expected{229045259617, vtapi::vtPropertyTypeString, L""},
                            Expected{122448888671, vtapi::vtPropertyTypeDouble, L"м"}}) {
    vtapi::IPropertyDescriptionPtr description = library->GetProperty(e.id);
    ASSERT_TRUE(description) << e.id;
    EXPECT_EQ(description->GetValueType(), e.type) << e.id;
    EXPECT_EQ(description->GetUnit(), e.unit) << e.id;
    EXPECT_FALSE(library->GetProperty(e.id)->GetName().empty());
  }
  EXPECT_EQ(library->GetPropertyCount(), 75);
}

TEST_F(PropertyKeepersTest, AMissingOrDamagedLibraryIsRefusedWithItsReason) {
  std::wstring error;
  EXPECT_FALSE(Open(root_ / "None.vpl", error));
  EXPECT_NE(error.find(L"None.vpl"), std::wstring::npos);
  for (const std::string damaged : {"# ok\n7\tint\t-\tFine\n\n8\tinteger\t-\tBad type\n",
                                    "# ok\n7\tint\t-\tFine\n\nx8\tint\t-\tBad id\n",
                                    "# ok\n7\tint\t-\tFine\n\n7\tint\t-\tTwice\n",
                                    "# ok\n7\tint\t-\tFine\n\n8\tint\n"}) {
    EXPECT_FALSE(Open(Write(damaged), error)) << damaged;
    EXPECT_NE(error.find(L"line 4"), std::wstring::npos) << vtapi::WideToUtf8(error);
  }
}

TEST_F(PropertyKeepersTest, ObjectsKeepValuesOfTheDocumentsDescriptionsOfTheirType) {
  std::wstring error;
  auto library = Open(Write("1\tint\t-\tCount\n2\tstring\t-\tText\n3\tdouble\tм\tLength\n"), error);
  ASSERT_TRUE(library);
  auto document = host().CreateDocument(vtapi::vtDocumentDrawing);
  vtapi::IPropertyMngPtr properties = vtapi::IDocumentServicesPtr(document)->GetPropertyMng();
  vtapi::IPropertyKeepersPtr keepers = properties;
  ASSERT_TRUE(keepers);
  EXPECT_TRUE(properties->GetProperty(4) && properties->GetProperty(5) && properties->GetProperty(9));
  EXPECT_FALSE(properties->GetProperty(14));

  for (vtapi::NumericId id : {1, 2}) {
    vtapi::IPropertyPtr created = keepers->NewPropertyFrom(library->GetProperty(id));
    created->SetReadOnly(id == 1);
    EXPECT_FALSE(properties->GetProperty(id));  // until applied
    ASSERT_TRUE(keepers->ApplyProperty(created));
  }
  vtapi::IVeltraDocument2DPtr drawing = document;
  auto first = drawing->AddMacroObject();
  auto second = drawing->AddMacroObject();
  auto keeper = keepers->GetPropertyKeeper(first);
  EXPECT_TRUE(keeper->SetPropertyValue(properties->GetProperty(1), Int(7)));
  EXPECT_FALSE(keeper->SetPropertyValue(properties->GetProperty(1), Text(L"seven")));  // wrong type
  EXPECT_FALSE(keeper->SetPropertyValue(library->GetProperty(3), Int(1)));            // not in the document
  EXPECT_TRUE(keepers->GetPropertyKeeper(second)->SetPropertyValue(properties->GetProperty(2), Text(L"a \"b\"")));
  EXPECT_TRUE(keepers->GetPropertyKeeper(second)->SetPropertyValue(properties->GetProperty(1), Int(3)));

  using Values = std::vector<std::pair<vtapi::NumericId, std::string>>;
  EXPECT_EQ(host().ObjectProperties(document, first), (Values{{1, "7"}}));
  EXPECT_EQ(host().ObjectProperties(document, second), (Values{{1, "3"}, {2, "\"a \"b\"\""}}));
  const auto descriptions = host().PropertyDescriptions(document);
  ASSERT_EQ(descriptions.size(), 2u);
  EXPECT_TRUE(descriptions[0].readOnly);
  EXPECT_FALSE(descriptions[1].readOnly);

  EXPECT_TRUE(keepers->RemoveProperty(1));
  EXPECT_FALSE(keepers->RemoveProperty(1));
  EXPECT_TRUE(host().ObjectProperties(document, first).empty());
  EXPECT_EQ(host().ObjectProperties(document, second), (Values{{2, "\"a \"b\"\""}}));
}

TEST_F(PropertyKeepersTest, ThreeDDesignationObjectsKeepTheirValuesInProductData) {
  auto document = host().CreateDocument(vtapi::vtDocumentPart);
  vtapi::IPropertyMngPtr properties = vtapi::IDocumentServicesPtr(document)->GetPropertyMng();
  vtapi::IPropertyKeepersPtr keepers = properties;
  auto object = host().NewUserObject3D(vtapi::vt3d_UserDesignationObject3D, L"libBondara.vlb", L"Bondara", 2);
  vtapi::IWeldingParamPtr weldingParam = object;
  ASSERT_TRUE(weldingParam);
  auto keeper = keepers->GetProductDataKeeper(weldingParam->GetProductDataKey());
  ASSERT_TRUE(keeper);
  EXPECT_TRUE(keeper->SetPropertyValue(properties->GetProperty(5), Text(L"Шов")));
  EXPECT_EQ(host().ObjectProperties(document, object),
            (std::vector<std::pair<vtapi::NumericId, std::string>>{{5, "\"Шов\""}}));
  EXPECT_FALSE(keepers->GetProductDataKeeper(L""));
  keepers->UpdateDocument(true, false);
  keepers->UpdateDocument(false, true);
  EXPECT_EQ(host().DocumentUpdateCalls(document), (std::vector<std::pair<bool, bool>>{{true, false}, {false, true}}));
}

TEST_F(PropertyKeepersTest, TheScenarioPrintsThePropertiesOfTheSelection) {
  std::ostringstream out;
  veltra::Scenario scenario(host(), out);
  EXPECT_TRUE(scenario.RunText("document drawing\nproperties\n"));
  EXPECT_NE(out.str().find("  nothing selected\n"), std::string::npos);

  auto document = host().ActiveDocument();
  vtapi::IPropertyMngPtr properties = vtapi::IDocumentServicesPtr(document)->GetPropertyMng();
  auto macro = vtapi::IVeltraDocument2DPtr(document)->AddMacroObject();
  vtapi::IPropertyKeepersPtr(properties)->GetPropertyKeeper(macro)->SetPropertyValue(properties->GetProperty(5),
                                                                                       Text(L"Шов №1"));
  vtapi::IVeltraDocument2DPtr(document)->GetSelectionManager()->Select(macro);
  out.str("");
  EXPECT_TRUE(scenario.RunText("properties\n"));
  EXPECT_NE(out.str().find("  object 1\n    5 Наименование = \"Шов №1\"\n"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace seamline::test
