#include "WeldingFixture.h"

namespace bondara::test {

void WeldingCodeTest::SetUp() { BondaraCodeTest::SetUp(); }

void WeldingCodeTest::TearDown() {
  host().EndProcess3D();
  BondaraCodeTest::TearDown();
}

vtapi::IVeltraDocumentPtr WeldingCodeTest::MakeTee() {
  vtapi::IVeltraDocumentPtr document = host().CreateDocument(vtapi::vtDocumentAssembly, L"Тавр");
  host().AddPlate(document, L"Основание", MbPlacement3D(), 200, 100, 10);
  host().AddPlate(document, L"Ребро", MbPlacement3D({0, 45, 10}, {0, 0, 1}, {1, 0, 0}), 200, 10, 80);
  return document;
}

vtapi::IUserDataStoragePtr WeldingCodeTest::StorageOf(const vtapi::IVeltraDocumentPtr& document) {
  vtapi::IDocumentServicesPtr services = document;
  return services ? services->GetUserDataStorage() : nullptr;
}

std::wstring WeldingCodeTest::StoredConfiguration(const vtapi::IVeltraDocumentPtr& document) {
  vtapi::StorageValue value;
  vtapi::IUserDataStoragePtr storage = StorageOf(document);
  return storage && storage->ReadValue(L"BondaraConfiguration", L"", value) ? value.GetString() : L"";
}

}  // namespace bondara::test
