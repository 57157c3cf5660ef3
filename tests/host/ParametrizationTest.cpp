// Parametrizing drawing objects: ends that meet within the tolerance become coincident (and are
// joined when asked), segments near the axes become horizontal or vertical, and the constraints
// stay in the document's file.
#include <gtest/gtest.h>

#include "HostFixture.h"
#include "vtapi/VtParametrization.h"

namespace seamline::test {
namespace {

// Builds line segments through the host's API, hands them to the document's parametrization and
// compares the constraints it reports as text. SetUp leaves a fragment document in document_ and
// its active view in view_. Line draws into view_ while Param and Parametrization work on
// document_, so a test that changes documents must replace both members together. The strings
// number objects and segment ends from 1: "coincident 1.2 2.1" ties the second end of the first
// line to the first end of the second.
class ParametrizationTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    document_ = host().CreateDocument(vtapi::vtDocumentFragment);
    vtapi::IVeltraDocument2DPtr drawing = document_;
    view_ = drawing->GetViewsAndLayersManager()->GetViews()->GetActiveView();
  }
  vtapi::IDrawingObjectPtr Line(double x1, double y1, double x2, double y2) {
    vtapi::ILineSegmentPtr line = vtapi::IDrawingContainerPtr(view_)->GetLineSegments()->Add(0);
    line->SetX1(x1);
    line->SetY1(y1);
    line->SetX2(x2);
    line->SetY2(y2);
    vtapi::IDrawingObjectPtr object = line;
    object->Update();
    return object;
  }
  // The index alone carries the meaning: switches 0, 1 and 2 are coincidence, axis constraints and
  // joining, tolerance 0 is a distance and tolerance 1 an angle in radians.
  vtapi::IParametrizationParamPtr Param(bool coincide, bool axes, bool join, double distance, double angle) {
    vtapi::IParametrizationParamPtr param =
        vtapi::IDocument2DOperationsPtr(document_)->CreateObject(vtapi::vtKindParametrizationParam);
    param->SetSwitch(0, coincide);
    param->SetSwitch(1, axes);
    param->SetSwitch(2, join);
    param->SetTolerance(0, distance);
    param->SetTolerance(1, angle);
    return param;
  }
  vtapi::IDocumentParametrizationPtr Parametrization() { return vtapi::IAPIObjectPtr(document_); }

  vtapi::IVeltraDocumentPtr document_;
  vtapi::IViewPtr view_;
};

// An L of two segments whose corner misses by 0.005, and a segment tilted by 0.005 rad.
TEST_F(ParametrizationTest, TheSwitchesAndTolerancesDecideTheConstraints) {
  struct Case {
    const char* what;
    bool coincide, axes;
    double distance, angle;
    std::vector<std::wstring> constraints;
  };
  // The corner misses by 10.005 - 10 = 0.005 and the third line tilts by about 0.05 / 10 = 0.005
  // rad. Both are within 0.01 and beyond 0.001, so the last row keeps just the two lines that lie
  // exactly along an axis.
  const Case cases[] = {
      {"all within a hundredth", true, true, 0.01, 0.01,
       {L"horizontal 1", L"vertical 2", L"horizontal 3", L"coincident 1.2 2.1"}},
      {"coincidences alone", true, false, 0.01, 0.01, {L"coincident 1.2 2.1"}},
      {"axes alone", false, true, 0.01, 0.01, {L"horizontal 1", L"vertical 2", L"horizontal 3"}},
      {"tolerances too tight", true, true, 0.001, 0.001, {L"horizontal 1", L"vertical 2"}},
  };
  for (const Case& c : cases) {
    // A new document for each case keeps the constraints of the case before out of the list and
    // lets the object numbers start at 1 again.
    document_ = host().CreateDocument(vtapi::vtDocumentFragment);
    vtapi::IVeltraDocument2DPtr drawing = document_;
    view_ = drawing->GetViewsAndLayersManager()->GetViews()->GetActiveView();
    const std::vector<vtapi::IDrawingObjectPtr> objects = {Line(0, 0, 10, 0), Line(10.005, 0, 10.005, 8),
                                                           Line(20, 0, 30, 0.05)};
    const auto added = Parametrization()->ParametrizeObjects(objects, Param(c.coincide, c.axes, false, c.distance, c.angle));
    EXPECT_EQ(Parametrization()->GetConstraints(view_), c.constraints) << c.what;
    EXPECT_EQ(added, static_cast<int32_t>(c.constraints.size())) << c.what;
    // Asked again, nothing is added twice.
    EXPECT_EQ(Parametrization()->ParametrizeObjects(objects, Param(c.coincide, c.axes, false, c.distance, c.angle)), 0)
        << c.what;
  }
  // -1 answers a call without objects or without parameters; 0, as above, answers a valid call
  // that had nothing new to add.
  EXPECT_EQ(Parametrization()->ParametrizeObjects({}, Param(true, true, true, 1, 1)), -1);
  EXPECT_EQ(Parametrization()->ParametrizeObjects({Line(0, 0, 1, 1)}, nullptr), -1);
}

TEST_F(ParametrizationTest, JoinedEndsMeetExactlyAndTheConstraintsStayInTheFile) {
  vtapi::IDrawingObjectPtr first = Line(0, 0, 10, 0);
  vtapi::ILineSegmentPtr second = Line(10.004, 0.003, 10, 8);
  // The ends are sqrt(0.004² + 0.003²) = 0.005 apart, within 0.01. With the axis switch off, the
  // coincidence is the one constraint added.
  ASSERT_EQ(Parametrization()->ParametrizeObjects({first, second}, Param(true, false, true, 0.01, 0)), 1);
  // Joining moves the second segment's end onto the first's, so the comparison is exact.
  EXPECT_EQ(second->GetX1(), 10);
  EXPECT_EQ(second->GetY1(), 0);

  const std::filesystem::path file = stage_ / "Work" / "parametrized.vfg";
  ASSERT_TRUE(host().SaveDocument(document_, file));
  std::string error;
  vtapi::IVeltraDocumentPtr reopened = host().OpenDocument(file, error);
  ASSERT_TRUE(reopened) << error;
  vtapi::IVeltraDocument2DPtr drawing = reopened;
  vtapi::IViewPtr view = drawing->GetViewsAndLayersManager()->GetViews()->GetActiveView();
  EXPECT_EQ(vtapi::IDocumentParametrizationPtr(vtapi::IAPIObjectPtr(reopened))->GetConstraints(view),
            std::vector<std::wstring>{L"coincident 1.2 2.1"});
}

}  // namespace
}  // namespace seamline::test
