// The weld-designation property descriptions that the library adds to a document itself.
#include "BondaraFixture.h"
#include "Frame/PropertiesFuncs.h"

namespace bondara::test {
namespace {

using PropertyDescriptionsTest = BondaraCodeTest;

vtapi::IPropertyMngPtr PropertiesOf(const vtapi::IVeltraDocumentPtr& document) {
  return vtapi::IDocumentServicesPtr(document)->GetPropertyMng();
}

// The parts-list section is a system property of the host's 3D documents: present already,
// it is left as the host has it and not added among the document's own descriptions.
constexpr vtapi::NumericId kPartsListSection = 14;

void ExpectTheDesignationDescriptions(const vtapi::IPropertyMngPtr& properties) {
  const auto& ids = PropertiesFuncs::kDesignationPropertyIds;
  ASSERT_EQ(properties->GetPropertyCount(), static_cast<int32_t>(ids.size()) - 1);
  int32_t own = 0;
  for (size_t index = 0; index < ids.size(); ++index) {
    if (ids[index] == kPartsListSection) continue;
    vtapi::IPropertyPtr property = properties->GetPropertyByIndex(own++);
    EXPECT_EQ(property->GetId(), ids[index]) << index;
    EXPECT_EQ(property->IsReadOnly(), index != 0) << index;  // the flag: false for the first only
    EXPECT_TRUE(property->GetName().empty());
  }
  EXPECT_EQ(properties->GetProperty(kPartsListSection)->GetName(), L"Раздел спецификации");
}

TEST_F(PropertyDescriptionsTest, AddsTheFiftySixDescriptionsInOrderWithTheirFlags) {
  auto document = host().CreateDocument(vtapi::vtDocumentPart);
  PropertiesFuncs::addDescriptionOfProperties();
  ExpectTheDesignationDescriptions(PropertiesOf(document));
  EXPECT_EQ(PropertiesFuncs::kDesignationPropertyIds.front(), 202944359954u);
  EXPECT_EQ(PropertiesFuncs::kDesignationPropertyIds[3], kPartsListSection);
  EXPECT_EQ(PropertiesFuncs::kDesignationPropertyIds.back(), 265981889984u);
}

TEST_F(PropertyDescriptionsTest, ASecondCallLeavesTheDocumentAsAfterOne) {
  auto document = host().CreateDocument(vtapi::vtDocumentAssembly);
  PropertiesFuncs::addDescriptionOfProperties();
  PropertiesFuncs::addDescriptionOfProperties();
  ExpectTheDesignationDescriptions(PropertiesOf(document));
}

TEST_F(PropertyDescriptionsTest, DescriptionsAlreadyPresentAreKept) {
  auto document = host().CreateDocument(vtapi::vtDocumentPart);
  auto properties = PropertiesOf(document);
  properties->AddProperty(163553665343, L"Номер шва");
  PropertiesFuncs::addDescriptionOfProperties();
  EXPECT_EQ(properties->GetPropertyCount(), 55);
  EXPECT_EQ(properties->GetProperty(163553665343)->GetName(), L"Номер шва");
  EXPECT_FALSE(properties->GetProperty(163553665343)->IsReadOnly());
}

TEST_F(PropertyDescriptionsTest, WithoutADocumentNothingHappens) {
  PropertiesFuncs::addDescriptionOfProperties();
  auto document = host().CreateDocument(vtapi::vtDocumentPart);
  EXPECT_EQ(PropertiesOf(document)->GetPropertyCount(), 0);
}

}  // namespace
}  // namespace bondara::test
