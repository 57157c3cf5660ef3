#pragma once
// The library's code on the tee of two plates: an assembly of a base plate and a rib.
#include "BondaraFixture.h"

namespace bondara::test {

class WeldingCodeTest : public BondaraCodeTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The assembly of the tee, active in the host.
  vtapi::IVeltraDocumentPtr MakeTee();
  vtapi::IUserDataStoragePtr StorageOf(const vtapi::IVeltraDocumentPtr& document);
  // The stored configuration of the document; empty when it has none.
  std::wstring StoredConfiguration(const vtapi::IVeltraDocumentPtr& document);
};

}  // namespace bondara::test
