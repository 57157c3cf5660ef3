// The weld-designation property descriptions that the library adds to a document itself.
#include "BondaraFixture.h"
#include "Frame/PropertiesFuncs.h"

namespace bondara::test {
namespace {

using PropertyDescriptionsTest = BondaraCodeTest;

vtapi::IPropertyMngPtr PropertiesOf(const vtapi::IVeltraDocumentPtr& document) {
  return vtapi::IDocumentServicesPtr(document)->GetPropertyMng();
}

void ExpectTheDesignationDescriptions(const vtapi::IPropertyMngPtr& properties) {
  const auto& ids = PropertiesFuncs::kDesignationPropertyIds;
  ASSERT_EQ(properties->GetPropertyCount(), static_cast<int32_t>(ids.size()));
  for (size_t index = 0; index < ids.size(); ++index) {
    vtapi::IPropertyPtr property = properties->GetPropertyByIndex(static_cast<int32_t>(index));
    EXPECT_EQ(property->GetId(), ids[index]) << index;
    EXPECT_EQ(property->IsReadOnly(), index != 0) << index;  // the flag: false for the first only
    EXPECT_TRUE(property->GetName().empty());
  }
}

TEST_F(PropertyDescriptionsTest, AddsTheFiftySixDescriptionsInOrderWithTheirFlags) {
  auto document = host().CreateDocument(vtapi::vtDocumentPart);
  PropertiesFuncs::addDescriptionOfProperties();
  ExpectTheDesignationDescriptions(PropertiesOf(document));
  EXPECT_EQ(PropertiesFuncs::kDesignationPropertyIds.front(), 202944359954u);
  EXPECT_EQ(PropertiesFuncs::kDesignationPropertyIds[3], 14u);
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
  properties->AddProperty(14, L"Обозначение");
  PropertiesFuncs::addDescriptionOfProperties();
  EXPECT_EQ(properties->GetPropertyCount(), 56);
  EXPECT_EQ(properties->GetProperty(14)->GetName(), L"Обозначение");
  EXPECT_FALSE(properties->GetProperty(14)->IsReadOnly());
}

TEST_F(PropertyDescriptionsTest, WithoutADocumentNothingHappens) {
  PropertiesFuncs::addDescriptionOfProperties();
  auto document = host().CreateDocument(vtapi::vtDocumentPart);
  EXPECT_EQ(PropertiesOf(document)->GetPropertyCount(), 0);
}

}  // namespace
}  // namespace bondara::test
