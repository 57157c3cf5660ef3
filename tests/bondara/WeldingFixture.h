#pragma once
// The library's code on the tee of two plates: an assembly of a base plate and a rib.
#include "BondaraFixture.h"

namespace bondara::test {

// The assembly of the tee, active in the host.
vtapi::IVeltraDocumentPtr MakeTee(veltra::Host& host);
vtapi::IUserDataStoragePtr StorageOf(const vtapi::IVeltraDocumentPtr& document);
// The stored configuration of the document; empty when it has none.
std::wstring StoredConfiguration(const vtapi::IVeltraDocumentPtr& document);
// A click on a button of the running process's panel.
veltra::ProcessEvent Button(int32_t id);

class WeldingCodeTest : public BondaraCodeTest {
 protected:
  void TearDown() override;
  vtapi::IVeltraDocumentPtr MakeTee() { return test::MakeTee(host()); }
};

}  // namespace bondara::test
