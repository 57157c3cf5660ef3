// Chains of connected edges on the rib of the tee.
#include "TeeFixture.h"
#include "hlp22/EdgesCollector.h"

namespace seamline::test {
namespace {

class EdgesCollectorTest : public TeeTest {
 protected:
  void SetUp() override {
    TeeTest::SetUp();
    // The four edges round the rib's bottom face, in order.
    vtapi::IModelObjectPtr bottom;
    for (const auto& object : Items(Model()->FindObjectsAtPoint({100, 50, 10}, 0.01)))
      if (vtapi::IVeltraAPIObjectPtr(object)->GetObjectType() == vtapi::vt3d_face &&
          vtapi::IsSameObject(object->GetPart(), rib_))
        bottom = object;
    ASSERT_TRUE(bottom);
    loop_ = Items(vtapi::IModelGeometryPtr(bottom)->GetConnected(vtapi::vt3d_edge));
    ASSERT_EQ(loop_.size(), 4u);
    doc3D_ = document_;
  }
  std::vector<vtapi::IModelObjectPtr> loop_;
  vtapi::IVeltraDocument3DPtr doc3D_;
};

TEST_F(EdgesCollectorTest, JoinsSplitsAndMerges) {
  hlp22::EdgesCollector chain(doc3D_);
  EXPECT_TRUE(chain.IsJoinPath(loop_[0]));
  EXPECT_TRUE(chain.AddRemoveToPath(loop_[0]));
  EXPECT_FALSE(chain.IsJoinPath(loop_[2]));  // the opposite edge does not touch it
  EXPECT_FALSE(chain.AddRemoveToPath(loop_[2]));
  EXPECT_TRUE(chain.AddRemoveToPath(loop_[1]));
  EXPECT_TRUE(chain.AddRemoveToPath(loop_[2]));
  EXPECT_EQ(chain.edges().size(), 3u);
  bool inPath = false;
  EXPECT_TRUE(chain.IsJoinPath(loop_[1], &inPath));
  EXPECT_TRUE(inPath);
  EXPECT_FALSE(chain.AddRemoveToPath(loop_[1]));  // an inner edge cannot leave

  hlp22::EdgesCollector rest(doc3D_);
  EXPECT_TRUE(chain.split(loop_[1], rest));
  ASSERT_EQ(chain.edges().size(), 1u);
  ASSERT_EQ(rest.edges().size(), 1u);
  EXPECT_FALSE(chain.fitChains(rest));  // edges 0 and 2 are opposite
  hlp22::EdgesCollector third(doc3D_);
  EXPECT_TRUE(third.AddRemoveToPath(loop_[3]));
  EXPECT_TRUE(chain.fitChains(third));
  chain += third;
  chain += rest;
  EXPECT_EQ(chain.edges().size(), 3u);
  EXPECT_FALSE(chain.isClosed());
  EXPECT_TRUE(chain.AddRemoveToPath(loop_[1]));
  EXPECT_TRUE(chain.isClosed());
}

TEST_F(EdgesCollectorTest, SetChainAndSmoothContour) {
  hlp22::EdgesCollector chain(doc3D_);
  EXPECT_TRUE(chain.setChain(loop_));
  EXPECT_TRUE(chain.isClosed());
  EXPECT_FALSE(chain.setChain({loop_[0], loop_[2]}));
  EXPECT_EQ(chain.edges().size(), 4u);  // unchanged

  // Round a box there is no smooth continuation of an edge: every corner is a right angle.
  std::vector<vtapi::IModelObjectPtr> contour;
  hlp22::PathsMaker::AddArrayWithSmoothly(loop_[0], loop_, contour);
  EXPECT_TRUE(contour.empty());
  hlp22::PathsMaker::AddArrayWithSmoothly(loop_[0], loop_, contour, Math::PI / 2 + 1e-9);
  EXPECT_EQ(contour.size(), 3u);
}

}  // namespace
}  // namespace seamline::test
