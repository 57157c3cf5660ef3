/*
 * Builds the tee of two plates, reads back the configuration a command stored in it, and makes the
 * button clicks that drive a running process.
 */
#include "WeldingFixture.h"

namespace bondara::test {

vtapi::IVeltraDocumentPtr MakeTee(veltra::Host& host) {
  vtapi::IVeltraDocumentPtr document = host.CreateDocument(vtapi::vtDocumentAssembly, L"Тавр");
  host.AddPlate(document, L"Основание", MbPlacement3D(), 200, 100, 10);
  // The rib stands on the base's top at z = 10 and takes up y from 45 to 55, the middle of the
  // base's width of 100. Tests pick its foot at (100, 45, 10), so moving it breaks them.
  host.AddPlate(document, L"Ребро", MbPlacement3D({0, 45, 10}, {0, 0, 1}, {1, 0, 0}), 200, 10, 80);
  return document;
}

vtapi::IUserDataStoragePtr StorageOf(const vtapi::IVeltraDocumentPtr& document) {
  vtapi::IDocumentServicesPtr services = document;
  return services ? services->GetUserDataStorage() : nullptr;
}

std::wstring StoredConfiguration(const vtapi::IVeltraDocumentPtr& document) {
  vtapi::StorageValue value;
  vtapi::IUserDataStoragePtr storage = StorageOf(document);
  // A document without storage and one without the value both give an empty text.
  return storage && storage->ReadValue(L"BondaraConfiguration", L"", value) ? value.GetString() : L"";
}

veltra::ProcessEvent Button(int32_t id) {
  veltra::ProcessEvent event;
  event.kind = veltra::ProcessEvent::Kind::ButtonClick;
  event.id = id;
  return event;
}

void WeldingCodeTest::TearDown() {
  // A test may stop with a process still running; it is ended while the base's set-up still
  // exists.
  host().EndProcess3D();
  BondaraCodeTest::TearDown();
}

}  // namespace bondara::test
