// The host API's object model: queries, identity and reference counting.
#include <gtest/gtest.h>

#include "veltra/HostObject.h"
#include "vtapi/VtAPI.h"

namespace seamline::test {
namespace {

// Counts the living Counted objects, so that the test can see when the last smart pointer lets one
// go.
int g_alive = 0;

class Counted final : public veltra::HostObject<vtapi::ILayer, vtapi::IPart> {
 public:
  Counted() { ++g_alive; }
  ~Counted() override { --g_alive; }
  std::wstring GetName() override { return L"x"; }
  int32_t GetNumber() override { return 7; }
  bool IsVisible() override { return true; }
  void SetVisible(bool) override {}

 protected:
  // Asked again at each query, so offersPart can withdraw the part interface from an object
  // already in use.
  bool Offers(vtapi::IAPIObjectIID id) const override { return id != vtapi::IPart::IID || offersPart; }

 public:
  bool offersPart = true;
};

TEST(ObjectModel, QueriesGiveOtherInterfacesOfTheSameObject) {
  {
    vtapi::ILayerPtr view = veltra::MakeHostObject<vtapi::ILayer, Counted>();
    vtapi::IPartPtr part = view;
    ASSERT_TRUE(part);
    EXPECT_TRUE(vtapi::IsSameObject(view, part));
    vtapi::IMacroObjectPtr macro = view;  // not offered
    EXPECT_FALSE(macro);
    // Two null pointers count as the same object, while a null one never equals a living one, as
    // the next line checks.
    EXPECT_TRUE(vtapi::IsSameObject(macro, vtapi::IMacroObjectPtr()));
    EXPECT_FALSE(vtapi::IsSameObject(view, macro));
    // The cast holds because this object was made as a Counted. Later queries for a part now give
    // null.
    static_cast<Counted*>(view.get())->offersPart = false;
    vtapi::IPartPtr hidden = view;
    EXPECT_FALSE(hidden);
    vtapi::ILayerPtr other = veltra::MakeHostObject<vtapi::ILayer, Counted>();
    EXPECT_FALSE(vtapi::IsSameObject(view, other));
    // Two objects live here, though view and part are two pointers to one of them.
    EXPECT_EQ(g_alive, 2);
  }
  EXPECT_EQ(g_alive, 0);  // the last reference deletes the object
}

}  // namespace
}  // namespace seamline::test
