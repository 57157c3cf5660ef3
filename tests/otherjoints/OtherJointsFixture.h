#pragma once
// Fixture of the other-joint tests: the drawing library loaded in the host and the test's copy
// of the library code with its own application object, running the command of a given id.
#include <memory>

#include "CSeamline.h"
#include "CTextOtherConnect.h"
#include "CoreFixture.h"

namespace seamline::test {

class OtherJointsTest : public CoreTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The application object as the running command `id` sees it, with the library settings
  // words lParCom3 and lParCom4.
  void Command(uint32_t id, int32_t lParCom3 = 0, int32_t lParCom4 = 0);

  std::unique_ptr<CSeamline> seamline_;
};

}  // namespace seamline::test
