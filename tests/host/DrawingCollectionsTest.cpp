// The collections of a view and a macro object follow the children of their container, however
// many there are and however they change; a library object's attributes compare in place as
// their copies do; what the host keeps of an object for walks (its attributes and data, its
// extent) follows every change of it.
#include <gtest/gtest.h>

#include "HostFixture.h"
#include "vtapi/VtUserAttributes.h"

namespace seamline::test {
namespace {

class DrawingCollectionsTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    document_ = host().CreateDocument(vtapi::vtDocumentDrawing);
    vtapi::IVeltraDocument2DPtr drawing = document_;
    view_ = drawing->GetViewsAndLayersManager()->GetViews()->GetActiveView();
  }
  vtapi::ILineSegmentPtr Line(double x) {
    vtapi::ILineSegmentPtr line = view_->GetLineSegments()->Add(0);
    line->SetX1(x);
    line->SetX2(x + 1);
    vtapi::IDrawingObjectPtr(line)->Update();
    return line;
  }
  // The collection's items, by their start.
  static std::vector<double> Starts(const vtapi::ILineSegmentsPtr& lines) {
    std::vector<double> starts;
    for (int32_t i = 0; i < lines->GetCount(); ++i) starts.push_back(lines->GetItem(i)->GetX1());
    return starts;
  }

  vtapi::IVeltraDocumentPtr document_;
  vtapi::IDrawingContainerPtr view_;
};

TEST_F(DrawingCollectionsTest, ACollectionFollowsItsContainerFromFewToManyChildrenAndBack) {
  vtapi::ILineSegmentsPtr held = view_->GetLineSegments();
  EXPECT_EQ(held->GetCount(), 0);
  EXPECT_FALSE(held->GetItem(0));
  std::vector<vtapi::ILineSegmentPtr> lines;
  // Circles between the lines are not theirs; annotation lines are.
  for (int i = 0; i < 7; ++i) {
    lines.push_back(Line(i));
    view_->GetCircles()->Add(0);
    std::vector<double> expected;
    for (int j = 0; j <= i; ++j) expected.push_back(j);
    ASSERT_EQ(Starts(held), expected) << "after line " << i;
  }
  vtapi::ILineSegmentPtr annotation = vtapi::IAnnotativeContainerPtr(view_)->AddAnnotativeObject(vtapi::vtDrAnnLineSeg);
  annotation->SetX1(20);
  EXPECT_EQ(Starts(held), (std::vector<double>{0, 1, 2, 3, 4, 5, 6, 20}));
  EXPECT_FALSE(held->GetItem(-1));
  EXPECT_FALSE(held->GetItem(8));
  // Deleted lines leave it, in the middle and down to fewer than before.
  for (const int gone : {3, 0, 6, 1, 5}) vtapi::IDrawingObjectPtr(lines[static_cast<size_t>(gone)])->Delete();
  EXPECT_EQ(Starts(held), (std::vector<double>{2, 4, 20}));
  EXPECT_EQ(Starts(view_->GetLineSegments()), Starts(held));
  EXPECT_TRUE(vtapi::IsSameObject(held->GetItem(1), lines[4]));
}

TEST_F(DrawingCollectionsTest, AMacroObjectsLeadersAreItsOwnAndOnlyLeadersAreMade) {
  vtapi::IMacroObjectPtr macro = view_->GetMacroObjects()->Add(0);
  vtapi::ILeadersPtr leaders = vtapi::ISymbols2DContainerPtr(macro)->GetLeaders();
  EXPECT_EQ(leaders->GetCount(), 0);
  EXPECT_FALSE(leaders->Add(vtapi::vtDrLineSeg));
  vtapi::IBaseLeaderPtr first = leaders->Add(vtapi::vtDrLeader);
  vtapi::IBaseLeaderPtr second = leaders->Add(vtapi::vtDrLeader);
  vtapi::IDrawingContainerPtr(macro)->GetLineSegments()->Add(0);
  ASSERT_EQ(leaders->GetCount(), 2);
  EXPECT_TRUE(vtapi::IsSameObject(leaders->GetItem(0), first));
  EXPECT_TRUE(vtapi::IsSameObject(leaders->GetItem(1), second));
  EXPECT_EQ(vtapi::ISymbols2DContainerPtr(view_)->GetLeaders()->GetCount(), 0);
}

TEST_F(DrawingCollectionsTest, LibraryAttributesCompareInPlaceAsTheirCopies) {
  vtapi::IUserParametersPtr attributes = view_->GetMacroObjects()->Add(0);
  vtapi::IUserAttributesComparePtr compare = attributes;
  ASSERT_TRUE(compare);
  EXPECT_TRUE(compare->IsLibraryFileName(L""));
  EXPECT_TRUE(compare->IsServiceName(L""));
  attributes->SetLibraryAttributes(L"libSeamline.vlb", L"ReraviVarovAdud", 200);
  const struct {
    std::wstring_view name;
    bool library, service;
  } cases[] = {{L"libSeamline.vlb", true, false}, {L"ReraviVarovAdud", false, true}, {L"libseamline.vlb", false, false},
               {L"libSeamline", false, false},    {L"libSeamline.vlb ", false, false}, {L"", false, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(compare->IsLibraryFileName(c.name), c.library) << vtapi::WideToUtf8(std::wstring(c.name));
    EXPECT_EQ(compare->IsServiceName(c.name), c.service) << vtapi::WideToUtf8(std::wstring(c.name));
    EXPECT_EQ(attributes->GetLibraryFileName() == c.name, c.library);
    EXPECT_EQ(attributes->GetServiceName() == c.name, c.service);
  }
}

TEST_F(DrawingCollectionsTest, AMacroObjectOfFewChildrenCountsItsLeadersAsTheyChange) {
  vtapi::IMacroObjectPtr macro = view_->GetMacroObjects()->Add(0);
  const auto leaderCount = [&] { return vtapi::ISymbols2DContainerPtr(macro)->GetLeaders()->GetCount(); };
  vtapi::ILineSegmentPtr line = vtapi::IDrawingContainerPtr(macro)->GetLineSegments()->Add(0);
  EXPECT_EQ(leaderCount(), 0);
  vtapi::IBaseLeaderPtr leader = vtapi::ISymbols2DContainerPtr(macro)->GetLeaders()->Add(vtapi::vtDrLeader);
  EXPECT_EQ(leaderCount(), 1) << "a line, then a leader";
  ASSERT_TRUE(vtapi::IDrawingObjectPtr(line)->Delete());
  EXPECT_EQ(leaderCount(), 1) << "the leader alone";
  EXPECT_TRUE(vtapi::IsSameObject(vtapi::ISymbols2DContainerPtr(macro)->GetLeaders()->GetItem(0), leader));
  vtapi::IDrawingContainerPtr(macro)->GetLineSegments()->Add(0);
  ASSERT_TRUE(vtapi::IDrawingObjectPtr(leader)->Delete());
  EXPECT_EQ(leaderCount(), 0) << "a line left";
  EXPECT_EQ(vtapi::IDrawingContainerPtr(macro)->GetLineSegments()->GetCount(), 1);
}

TEST_F(DrawingCollectionsTest, AMacroObjectAnswersWithItsAttributesAndDataAsTheyAreNow) {
  vtapi::IUserParametersPtr attributes = view_->GetMacroObjects()->Add(0);
  vtapi::IUserAttributesComparePtr compare = attributes;
  ASSERT_TRUE(compare);
  // More names than the host keeps once for all objects: each still compares as it stands.
  for (int i = 0; i < 300; ++i) {
    const std::wstring library = L"library" + std::to_wstring(i), service = L"service" + std::to_wstring(i);
    attributes->SetLibraryAttributes(library, service, i);
    ASSERT_TRUE(compare->IsLibraryFileName(library)) << i;
    ASSERT_TRUE(compare->IsServiceName(service)) << i;
    ASSERT_FALSE(compare->IsLibraryFileName(L"library" + std::to_wstring(i + 1))) << i;
  }
  const std::vector<uint8_t> first = {1, 2, 3, 4, 5, 6, 7, 8}, second = {9, 8, 7};
  uint8_t byte = 0;
  ASSERT_TRUE(attributes->SetUserData(first));
  ASSERT_TRUE(attributes->ReadUserData(7, &byte, 1));
  EXPECT_EQ(byte, 8);
  ASSERT_TRUE(attributes->SetUserData(second));
  EXPECT_EQ(attributes->GetUserDataSize(), 3u);
  EXPECT_FALSE(attributes->ReadUserData(7, &byte, 1)) << "the shorter data is read, not the old";
  ASSERT_TRUE(attributes->ReadUserData(0, &byte, 1));
  EXPECT_EQ(byte, 9);
  ASSERT_TRUE(attributes->SetUserData({}));
  EXPECT_EQ(attributes->GetUserDataSize(), 0u);
  EXPECT_TRUE(attributes->ReadUserData(0, &byte, 0));
  EXPECT_FALSE(attributes->ReadUserData(0, &byte, 1));
}

TEST_F(DrawingCollectionsTest, AnObjectsBoundingRectangleFollowsItsGeometry) {
  vtapi::IDocument2DOperationsPtr operations = vtapi::IAPIObjectPtr(document_);
  ASSERT_TRUE(operations);
  vtapi::ILineSegmentPtr line = Line(10);
  const auto rect = [&] {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    EXPECT_TRUE(operations->GetBoundingRect({vtapi::IDrawingObjectPtr(line)}, x1, y1, x2, y2));
    return std::vector<double>{x1, x2};
  };
  EXPECT_EQ(rect(), (std::vector<double>{10, 11}));
  EXPECT_EQ(rect(), (std::vector<double>{10, 11})) << "asked again";
  line->SetX2(30);
  vtapi::IDrawingObjectPtr(line)->Update();
  EXPECT_EQ(rect(), (std::vector<double>{10, 30}));
  Line(50);
  EXPECT_EQ(rect(), (std::vector<double>{10, 30})) << "another object added";
}

}  // namespace
}  // namespace seamline::test
