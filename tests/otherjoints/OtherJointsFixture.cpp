/*
 * Gives each test a CSeamline of its own, published through g_CSeamline with command 206 preset.
 * TearDown clears the global before destroying the object, so it never points at freed memory.
 */
#include "OtherJointsFixture.h"

#include "ParamLibCommand.h"
#include "SLHelpers.h"

namespace seamline::test {

void OtherJointsTest::SetUp() {
  CoreTest::SetUp();
  seamline_ = std::make_unique<CSeamline>();
  g_CSeamline = seamline_.get();
  Command(206);
}

void OtherJointsTest::TearDown() {
  g_CSeamline = nullptr;
  seamline_.reset();
  CoreTest::TearDown();
}

void OtherJointsTest::Command(uint32_t id, int32_t lParCom3, int32_t lParCom4) {
  seamline_->SetCommandId(id);
  seamline_->GetParLib().lParCom3 = lParCom3;
  seamline_->GetParLib().lParCom4 = lParCom4;
}

}  // namespace seamline::test
