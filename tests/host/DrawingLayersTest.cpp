// Layers of a drawing's views beyond their collection: found by number, named and marked by the
// library that made them (kept in the file), deleted with what lies on them; objects moved onto
// a layer; objects of hidden layers not found; which objects are curves and closed.
#include <gtest/gtest.h>

#include <fstream>

#include "HostFixture.h"
#include "vtapi/VtLayers.h"
#include "vtapi/VtReports.h"

namespace seamline::test {
namespace {

constexpr char kLayersDrawing[] =
    "veltra-document 1\n"
    "document kind=\"drawing\" name=\"Слои\"\n"
    "  view number=1 name=\"Вид\" type=3 scale=1 angle=0 x=0 y=0 current=1\n"
    "    layer number=0 name=\"\" visible=1\n"
    "    layer number=4 name=\"Копия\" visible=1\n"
    "    line ref=1 layer=0 style=1 x1=0 y1=0 x2=10 y2=0\n"
    "    line ref=2 layer=4 style=1 x1=0 y1=0 x2=10 y2=0\n"
    "    circle ref=3 layer=4 style=1 xc=20 yc=0 r=3\n"
    "    arc ref=4 layer=0 style=1 xc=40 yc=0 r=3 x1=43 y1=0 x2=37 y2=0 ccw=1\n"
    "    circle ref=5 layer=0 style=1 xc=60 yc=0 r=3\n"
    "  end\n"
    "end\n";

class DrawingLayersTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    file_ = root_ / "layers.vcd";
    // The unnamed stream is closed at the end of this statement, so the whole text is on disk
    // before Open() reads it. Binary mode keeps the line ends as they are written here.
    std::ofstream(file_, std::ios::binary) << kLayersDrawing;
    Open();
  }
  // Points document_, layers_ and view_ at a newly read document. A test that saves and closes
  // calls it again, and must then look up its layers anew, since the pointers it held came from
  // the closed document.
  void Open() {
    std::string error;
    document_ = host().OpenDocument(file_, error);
    ASSERT_TRUE(document_) << error;
    layers_ = document_;
    vtapi::IVeltraDocument2DPtr drawing = document_;
    view_ = drawing->GetViewsAndLayersManager()->GetViews()->GetItem(0);
  }
  // Walks the view's objects for the reference number written in the file, and gives null when
  // none has it, as after its layer is deleted.
  vtapi::IDrawingObjectPtr Object(int32_t reference) {
    for (const auto& object : vtapi::IDrawingContainerPtr(view_)->GetObjects())
      if (object->GetReference() == reference) return object;
    return nullptr;
  }
  // Keeps the order of the objects, so a comparison with a list checks the order as well as the
  // members.
  std::vector<int32_t> References(const std::vector<vtapi::IDrawingObjectPtr>& objects) {
    std::vector<int32_t> references;
    for (const auto& object : objects) references.push_back(object->GetReference());
    return references;
  }

  std::filesystem::path file_;
  vtapi::IVeltraDocumentPtr document_;
  vtapi::IDrawingLayersPtr layers_;
  vtapi::IViewPtr view_;
};

TEST_F(DrawingLayersTest, ALayersNameAndTheLibraryThatMadeItAreKeptInTheFile) {
  ASSERT_TRUE(layers_);
  // The file has layers 0 and 4 only, so number 7 gives null and no layer is made for it.
  EXPECT_FALSE(layers_->FindLayer(view_, 7));
  vtapi::ILayerPtr copy = layers_->FindLayer(view_, 4);
  ASSERT_TRUE(copy);
  EXPECT_EQ(layers_->GetLayerOwner(copy), L"");
  EXPECT_TRUE(layers_->SetLayerName(copy, L"Очистка"));
  EXPECT_TRUE(layers_->SetLayerOwner(copy, L"libSeamline.vlb"));
  EXPECT_EQ(References(layers_->GetLayerObjects(copy)), (std::vector<int32_t>{2, 3}));
  ASSERT_TRUE(host().SaveDocument(document_, file_));
  // Closing before opening again makes the name and the mark below come from the file, not from
  // the document still in memory.
  host().CloseDocument(document_);
  Open();
  copy = layers_->FindLayer(view_, 4);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->GetName(), L"Очистка");
  EXPECT_EQ(layers_->GetLayerOwner(copy), L"libSeamline.vlb");
  EXPECT_EQ(layers_->GetLayerOwner(layers_->FindLayer(view_, 0)), L"");
  // The mark taken off again.
  EXPECT_TRUE(layers_->SetLayerOwner(copy, L""));
  EXPECT_EQ(layers_->GetLayerOwner(copy), L"");
}

TEST_F(DrawingLayersTest, ADeletedLayerTakesItsObjectsAndLayerZeroStays) {
  vtapi::ILayerPtr copy = layers_->FindLayer(view_, 4);
  // Layer 4 is made current and given an owner first, so that its deletion also has to hand the
  // current state to layer 0 and drop the owner's record from the text.
  vtapi::ILayerStatePtr(copy)->SetCurrent();
  layers_->SetLayerOwner(copy, L"libSeamline.vlb");
  EXPECT_TRUE(layers_->DeleteLayer(copy));
  EXPECT_FALSE(layers_->FindLayer(view_, 4));
  EXPECT_EQ(References(vtapi::IDrawingContainerPtr(view_)->GetObjects()), (std::vector<int32_t>{1, 4, 5}));
  vtapi::ILayerPtr layer0 = layers_->FindLayer(view_, 0);
  EXPECT_TRUE(vtapi::ILayerStatePtr(layer0)->IsCurrent());
  EXPECT_FALSE(layers_->DeleteLayer(layer0));
  EXPECT_EQ(host().DocumentText(document_).find("layerowner"), std::string::npos);
}

TEST_F(DrawingLayersTest, AnObjectMovesOnlyOntoALayerOfItsView) {
  vtapi::IObjectLayersPtr objectLayers = document_;
  EXPECT_TRUE(layers_->SetObjectsLayer({Object(1), Object(4)}, 4));
  EXPECT_EQ(objectLayers->GetObjectLayer(Object(1)), 4);
  EXPECT_EQ(objectLayers->GetObjectLayer(Object(4)), 4);
  // There is no layer 9, so the call is refused and object 1 stays on layer 4, where the call
  // before put it.
  EXPECT_FALSE(layers_->SetObjectsLayer({Object(1)}, 9));
  EXPECT_EQ(objectLayers->GetObjectLayer(Object(1)), 4);
}

TEST_F(DrawingLayersTest, ObjectsOfAHiddenLayerAreNotFound) {
  vtapi::IDocument2DOperationsPtr operations = document_;
  EXPECT_EQ(operations->FindNearestObject(20, 3, 0.5, nullptr)->GetReference(), 3);
  layers_->FindLayer(view_, 4)->SetVisible(false);
  EXPECT_FALSE(operations->FindNearestObject(20, 3, 0.5, nullptr));
  // Of two objects in one place, the shown one.
  EXPECT_EQ(operations->FindNearestObject(5, 0, 0.5, nullptr)->GetReference(), 1);
  layers_->FindLayer(view_, 4)->SetVisible(true);
  layers_->FindLayer(view_, 0)->SetVisible(false);
  EXPECT_EQ(operations->FindNearestObject(5, 0, 0.5, nullptr)->GetReference(), 2);
}

TEST_F(DrawingLayersTest, SegmentsArcsAndCirclesAreCurvesAndOnlyCirclesClose) {
  vtapi::ICurveTestPtr curves = document_;
  ASSERT_TRUE(curves);
  vtapi::IDrawingTextPtr text = vtapi::IDrawingContainerPtr(view_)->GetDrawingTexts()->Add(0);
  const struct {
    vtapi::IDrawingObjectPtr object;
    bool curve, closed;
  } cases[] = {{Object(1), true, false}, {Object(4), true, false}, {Object(5), true, true},
               {vtapi::IDrawingObjectPtr(text), false, false}, {nullptr, false, false}};
  // The last two cases hold the limits: a text is an object but no curve, and a null object
  // answers false to both questions. The trace shows 0 for the null one.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.object ? c.object->GetReference() : 0);
    EXPECT_EQ(curves->IsCurve(c.object), c.curve);
    EXPECT_EQ(curves->IsClosedCurve(c.object), c.closed);
  }
}

}  // namespace
}  // namespace seamline::test
