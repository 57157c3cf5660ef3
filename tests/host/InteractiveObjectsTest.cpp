// The host's own creation and editing of objects for a library: the nine kinds of size made
// from the user's points, drawn and kept in the document file; editing confirmed with a new
// text or cancelled; and a macro object's placement with its angle and mirror flag.
#include <gtest/gtest.h>

#include <cmath>

#include "HostFixture.h"
#include "vtapi/VtArrangement.h"
#include "vtapi/VtInteractive.h"

namespace seamline::test {
namespace {

constexpr double kFrameEps = 1e-9;

class InteractiveObjectsTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    document_ = host().CreateDocument(vtapi::vtDocumentDrawing);
    interactive_ = vtapi::IAPIObjectPtr(document_);
    vtapi::IVeltraDocument2DPtr drawing = document_;
    view_ = drawing->GetViewsAndLayersManager()->GetViews()->GetActiveView();
  }
  vtapi::IDrawingObjectPtr Make(vtapi::DrawingObjectTypeEnum type, std::vector<std::pair<double, double>> points,
                                std::wstring text = L"") {
    host().QueueInteractiveInput({std::move(points), std::move(text)});
    return interactive_->CreateObjectInteractive(type);
  }
  static std::wstring TextOf(const vtapi::IDrawingObjectPtr& size) {
    return vtapi::IDimension2DPtr(size)->GetDimensionText()->GetStr();
  }

  vtapi::IVeltraDocumentPtr document_;
  vtapi::IInteractiveObjectsPtr interactive_;
  vtapi::IDrawingContainerPtr view_;
};

// Each kind from its points: the type, the text it shows and its record in the file; the file
// read again gives the same objects, and the picture draws them all.
TEST_F(InteractiveObjectsTest, TheNineKindsOfSizeAreMadeDrawnAndKept) {
  struct Row {
    vtapi::DrawingObjectTypeEnum type;
    std::vector<std::pair<double, double>> points;
    std::wstring text;  // given by the user
    std::wstring shown;
    const char* record;
  };
  const Row rows[] = {
      {vtapi::vtDrLDimension, {{0, 0}, {40, 0}}, L"", L"40", "lindim"},
      {vtapi::vtDrADimension, {{0, 60}, {30, 60}, {0, 90}}, L"", L"90°", "angdim"},
      {vtapi::vtDrDDimension, {{80, 20}, {90, 20}}, L"", L"⌀20", "diamdim"},
      {vtapi::vtDrRDimension, {{80, 60}, {80, 72}}, L"", L"R12", "raddim"},
      {vtapi::vtDrRBreakDimension, {{120, 20}, {150, 20}}, L"", L"R30", "rbreakdim"},
      {vtapi::vtDrRough, {{120, 60}}, L"Ra 3,2", L"Ra 3,2", "rough"},
      {vtapi::vtDrLBreakDimension, {{0, 120}, {0, 160}}, L"", L"40", "lbreakdim"},
      {vtapi::vtDrABreakDimension, {{60, 120}, {90, 120}, {60, 150}}, L"", L"90°", "abreakdim"},
      {vtapi::vtDrArcDimension, {{120, 120}, {140, 120}, {120, 140}}, L"", L"31,42", "arcdim"},
  };
  for (const Row& row : rows) {
    vtapi::IDrawingObjectPtr size = Make(row.type, row.points, row.text);
    ASSERT_TRUE(size) << row.record;
    EXPECT_EQ(size->GetDrawingObjectType(), row.type) << row.record;
    EXPECT_EQ(TextOf(size), row.shown) << row.record;
  }
  const std::string text = host().DocumentText(document_);
  for (const Row& row : rows) EXPECT_NE(text.find(std::string("\n    ") + row.record + " ref="), std::string::npos) << text;
  const std::filesystem::path file = host().Paths().work / "sizes.vcd";
  ASSERT_TRUE(host().SaveDocument(document_, file));
  std::string error;
  vtapi::IVeltraDocumentPtr reopened = host().OpenDocument(file, error);
  ASSERT_TRUE(reopened) << error;
  EXPECT_EQ(host().DocumentText(reopened).substr(text.find("\n  view")), text.substr(text.find("\n  view")));
  vtapi::IVeltraDocument2DPtr drawing = reopened;
  const auto objects = vtapi::IDrawingContainerPtr(drawing->GetViewsAndLayersManager()->GetViews()->GetActiveView())
                           ->GetObjects();
  ASSERT_EQ(objects.size(), std::size(rows));
  for (size_t i = 0; i < objects.size(); ++i) EXPECT_EQ(objects[i]->GetDrawingObjectType(), rows[i].type);
  EXPECT_TRUE(host().WritePicture(reopened, "interactive-sizes", error)) << error;
}

// Too few points, no input, or a type without a command: nothing is made.
TEST_F(InteractiveObjectsTest, WithoutEnoughPointsNothingIsMade) {
  EXPECT_FALSE(Make(vtapi::vtDrADimension, {{0, 0}, {10, 0}}));
  EXPECT_FALSE(interactive_->CreateObjectInteractive(vtapi::vtDrLDimension));
  EXPECT_FALSE(Make(vtapi::vtDrLineSeg, {{0, 0}, {10, 0}}));
  EXPECT_TRUE(view_->GetObjects().empty());
}

// Editing takes the next answer: a confirmed text, a confirmation that keeps the text, a
// cancel, and no answer (cancelled).
TEST_F(InteractiveObjectsTest, EditingIsConfirmedWithATextOrCancelled) {
  vtapi::IDrawingObjectPtr size = Make(vtapi::vtDrLDimension, {{0, 0}, {40, 0}});
  ASSERT_TRUE(size);
  host().QueueInteractiveEdit({true, L"42"});
  host().QueueInteractiveEdit({true, L""});
  host().QueueInteractiveEdit({false, L"50"});
  EXPECT_TRUE(interactive_->EditObjectInteractive(size));
  EXPECT_EQ(TextOf(size), L"42");
  EXPECT_TRUE(interactive_->EditObjectInteractive(size));
  EXPECT_EQ(TextOf(size), L"42");
  EXPECT_FALSE(interactive_->EditObjectInteractive(size));
  EXPECT_FALSE(interactive_->EditObjectInteractive(size));
  EXPECT_EQ(TextOf(size), L"42");
}

// A placement with an angle and the mirror flag maps the macro's coordinates onto the view;
// its objects stay where they stand; copied out, a size stands at its macro coordinates, and
// one given in macro coordinates goes in where the placement maps it. Turning the macro with
// the host's edit turns its placement too.
TEST_F(InteractiveObjectsTest, AMacrosPlacementHasItsAngleAndMirror) {
  vtapi::IMacroObjectPtr macro = view_->GetMacroObjects()->Add(0);
  vtapi::IDrawingObjectPtr size = Make(vtapi::vtDrLDimension, {{10, 20}, {30, 20}});
  ASSERT_TRUE(vtapi::IObjectArrangementPtr(vtapi::IAPIObjectPtr(document_))->AddObjectsToMacro(macro, {size}));
  vtapi::IMacroFramePtr frame = macro;
  ASSERT_TRUE(frame);
  frame->SetFullPlacement(10, 20, 90, true);
  double x = 0, y = 0, angle = 0;
  bool mirrored = false;
  frame->GetFullPlacement(x, y, angle, mirrored);
  EXPECT_EQ(std::vector<double>({x, y, angle}), std::vector<double>({10, 20, 90}));
  EXPECT_TRUE(mirrored);
  double px = 30, py = 20;  // the size's end: local (0, 20) turned into (-20, 0), mirrored first
  frame->PointToMacro(px, py);
  EXPECT_NEAR(px, 0, kFrameEps);
  EXPECT_NEAR(py, 20, kFrameEps);
  EXPECT_TRUE(vtapi::IsSameObject(frame->FindObjectInMacro(px, py, 1.0, nullptr), size));

  const auto copies = frame->CopyInMacroCoordinates({size});
  ASSERT_EQ(copies.size(), 1u);
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  vtapi::ILineDimensionPtr(copies[0])->GetPoints(x1, y1, x2, y2);
  EXPECT_NEAR(x2, 0, kFrameEps);
  EXPECT_NEAR(y2, 20, kFrameEps);
  EXPECT_TRUE(frame->AddInMacroCoordinates(copies));
  vtapi::ILineDimensionPtr(copies[0])->GetPoints(x1, y1, x2, y2);
  EXPECT_NEAR(x2, 30, kFrameEps);
  EXPECT_NEAR(y2, 20, kFrameEps);
  EXPECT_EQ(vtapi::IDrawingContainerPtr(macro)->GetObjects().size(), 2u);

  vtapi::ISelectionManagerPtr selection = vtapi::IVeltraDocument2DPtr(document_)->GetSelectionManager();
  selection->Select(vtapi::IVeltraAPIObjectPtr(macro));
  ASSERT_TRUE(host().EditSelection(document_, veltra::Host::EditOperation::Rotate, {0, 0, 30}));
  frame->GetFullPlacement(x, y, angle, mirrored);
  EXPECT_NEAR(angle, 120, kFrameEps);
  EXPECT_TRUE(mirrored);
  EXPECT_NE(host().DocumentText(document_).find("mframe angle=120 mirror=1"), std::string::npos);
}

}  // namespace
}  // namespace seamline::test
