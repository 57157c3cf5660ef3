#pragma once
// Fixture for tests that call the drawing library's code linked into the test program: the
// library is loaded in the host (so its entries answer to their names) and the test's copy
// of the library code talks to the same host.
#include "HostFixture.h"
#include "SLHelpers.h"

namespace seamline::test {

class CoreTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_TRUE(LoadSeamline());
    g_VeltraApp = &host().Api();
    host().ClearMessages();
  }
  void TearDown() override {
    g_VeltraApp = nullptr;
    HostTest::TearDown();
  }
};

}  // namespace seamline::test
