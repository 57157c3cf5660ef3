// Local systems of 2D documents: nested systems, moves and mirrors given in the system in
// force, and drawing texts that take their style's height and report their size.
#include <gtest/gtest.h>

#include <QImage>

#include "HostFixture.h"

namespace seamline::test {
namespace {

// Turned coordinates pass through sines and cosines, so they are compared within this tolerance
// and not for equality.
constexpr double kEps = 1e-9;

class LocalSystemTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    document_ = host().CreateDocument(vtapi::vtDocumentDrawing);
    operations_ = document_;
    vtapi::IVeltraDocument2DPtr drawing = document_;
    view_ = drawing->GetViewsAndLayersManager()->GetViews()->GetActiveView();
  }
  // Draws into view_ with coordinates given in the local system in force, while the line's getters
  // answer in the view's own coordinates; the tests compare the two. A test that replaces view_
  // sends its later lines to the new view.
  vtapi::ILineSegmentPtr Line(double x1, double y1, double x2, double y2) {
    vtapi::ILineSegmentPtr line = view_->GetLineSegments()->Add(0);
    line->SetX1(x1);
    line->SetY1(y1);
    line->SetX2(x2);
    line->SetY2(y2);
    vtapi::IDrawingObjectPtr(line)->Update();
    return line;
  }
  static void ExpectEnd(const vtapi::ILineSegmentPtr& line, double x, double y) {
    EXPECT_NEAR(line->GetX2(), x, kEps);
    EXPECT_NEAR(line->GetY2(), y, kEps);
  }

  vtapi::IVeltraDocumentPtr document_;
  vtapi::IDocument2DOperationsPtr operations_;
  vtapi::IDrawingContainerPtr view_;
};

TEST_F(LocalSystemTest, NestedSystemsAreGivenInTheOneBelow) {
  // The first system maps (x, y) to (100 - y, 50 + x). The second one's origin (10, 0) therefore
  // lands on (100, 60), and its angle adds up to 180, so the point (5, 0) goes to (95, 60).
  operations_->PushLocalSystem(100, 50, 90, 1, 1);
  operations_->PushLocalSystem(10, 0, 90, 1, 1);  // 10 along the outer x, i.e. up the sheet
  vtapi::ILineSegmentPtr line = Line(0, 0, 5, 0);
  EXPECT_NEAR(line->GetX1(), 100, kEps);
  EXPECT_NEAR(line->GetY1(), 60, kEps);
  ExpectEnd(line, 95, 60);  // turned by 180 in all
  operations_->PopLocalSystem();
  vtapi::ILineSegmentPtr outer = Line(0, 0, 5, 0);
  ExpectEnd(outer, 100, 55);
  EXPECT_TRUE(operations_->PopLocalSystem());
  // Two systems were put on and two taken off, so a third call finds none and answers false.
  EXPECT_FALSE(operations_->PopLocalSystem());
}

TEST_F(LocalSystemTest, MovesAndMirrorsAreGivenInTheSystemInForce) {
  vtapi::ILineSegmentPtr line = Line(0, 0, 5, 0);
  operations_->PushLocalSystem(100, 50, 180, 1, 1);
  // In a system turned by 180 the shift (1, 2) becomes (-1, -2) in the view, and the origin (100,
  // 50) plays no part in a shift. The end goes from (5, 0) to (4, -2).
  operations_->MoveObjects({vtapi::IDrawingObjectPtr(line)}, 1, 2);  // left and down the sheet
  ExpectEnd(line, 4, -2);
  // The axis from (0, 0) to (1, 0) is local too, and lies on y = 50 in the view. The end at y = -2
  // is 52 below it and lands 52 above, at 102.
  operations_->MirrorObjects({vtapi::IDrawingObjectPtr(line)}, 0, 0, 1, 0);  // about y = 50
  ExpectEnd(line, 4, 102);
  vtapi::IDrawingGroupPtr group = operations_->GetDrawingGroups()->Add(L"", true);
  group->AddObjects({vtapi::IDrawingObjectPtr(line)});
  group->Move(0, 2);
  ExpectEnd(line, 4, 100);
  operations_->PopLocalSystem();
  // The group takes the system in force at the time of the call, not the one it was made in: the
  // same shift that lowered the line by 2 now raises it by 2.
  group->Move(0, 2);
  ExpectEnd(line, 4, 102);
}

TEST_F(LocalSystemTest, DrawingTextsTakeTheirStyleAndReportTheirSize) {
  // Only style 6 is changed, and it is read back as vtTSLeader2. The line step of vtTSDrawing
  // stays 5, which shows that the setting does not reach other styles.
  host().SetTextStyleHeight(document_, 6, 5);
  host().SetTextStyleLineStep(document_, 6, 7);
  vtapi::IStylesManagerPtr styles = operations_->GetStylesManager();
  EXPECT_EQ(styles->GetTextStyle(vtapi::vtTSLeader2)->GetHeight(), 5);
  EXPECT_EQ(styles->GetTextStyle(vtapi::vtTSLeader2)->GetLineStep(), 7);
  EXPECT_EQ(styles->GetTextStyle(vtapi::vtTSDrawing)->GetLineStep(), 5);

  vtapi::IAnnotativeContainerPtr container = view_;
  vtapi::IDrawingObjectPtr object = container->AddAnnotativeObject(vtapi::vtDrAnnDrawingText);
  object->SetStyle(6);
  vtapi::ITextPtr(object)->SetStr(L"AB\nA");
  double width = 0, height = 0;
  vtapi::IDrawingTextExtentPtr(object)->GetTextExtent(width, height);
  // The width of the text is that of its widest line, "AB", and not of the last one or of both
  // together.
  EXPECT_NEAR(width, operations_->GetTextWidth(L"AB", 6), kEps);
  EXPECT_GT(height, 2 * 5);
  EXPECT_EQ(vtapi::ITextPtr(object)->GetLine(1)->GetItem(0)->GetFont()->GetHeight(), 5);

  vtapi::IDrawingObjectPtr plain = view_->GetDrawingTexts()->Add(0);
  vtapi::ITextPtr(plain)->SetStr(L"A");
  EXPECT_EQ(vtapi::ITextPtr(plain)->GetLine(0)->GetItem(0)->GetFont()->GetHeight(), 3.5);
  EXPECT_FALSE(vtapi::IDrawingTextExtentPtr(view_));
}

TEST_F(LocalSystemTest, InAScaledViewLocalSystemsMeasureTheSheet) {
  veltra::ViewSpec twice;
  twice.number = 2;
  twice.scale = 2;
  vtapi::IDrawingContainerPtr view = host().AddView(document_, twice);
  ASSERT_TRUE(view);
  view_ = view;
  // The origin comes as the view's point times its scale; what is drawn keeps its sheet size.
  operations_->PushLocalSystem(10 * 2, 0, 0, 1, 1);
  // The 8 given here is divided by the scale 2 into 4 sheet millimetres, and those are 2 units of
  // this view. The inner origin therefore stands at 10 + 2, and the line of 6 millimetres, turned
  // by 90, rises 3 units from it.
  operations_->PushLocalSystem(4 * 2, 0, 90, 1, 1);  // 4 sheet millimetres along the outer x
  vtapi::ILineSegmentPtr inner = Line(0, 0, 6, 0);
  EXPECT_NEAR(inner->GetX1(), 10 + 2, kEps);
  ExpectEnd(inner, 10 + 2, 3);
  operations_->PopLocalSystem();
  vtapi::ILineSegmentPtr line = Line(0, 0, 7, 0);
  ExpectEnd(line, 10 + 3.5, 0);
  // A move of 2 sheet millimetres is 1 unit of the view at 2:1, so the end goes from 13.5 to 14.5.
  operations_->MoveObjects({vtapi::IDrawingObjectPtr(line)}, 2, 0);  // a move in sheet millimetres
  ExpectEnd(line, 10 + 4.5, 0);
  operations_->PopLocalSystem();
}

TEST_F(LocalSystemTest, TextsAndShelvesKeepTheirSheetSizeInEveryView) {
  // Adds a view at the given scale with one leader and returns the x of its shelf's end in that
  // view's units. The number is ten times the scale, which gives the three views the distinct
  // numbers 10, 20 and 5.
  auto shelfEnd = [&](double scale) {
    veltra::ViewSpec spec;
    spec.number = static_cast<int32_t>(scale * 10);
    spec.scale = scale;
    vtapi::ISymbols2DContainerPtr view = host().AddView(document_, spec);
    vtapi::ILeaderPtr leader = view->GetLeaders()->Add(vtapi::vtDrLeader);
    vtapi::IBaseLeaderPtr(leader)->GetBranchs()->AddBranch(-10, -10);
    leader->GetText(vtapi::vtLeaderTextOnShelf)->SetStr(L"ABCD");
    vtapi::IDrawingObjectPtr(leader)->Update();
    double x = 0, y = 0;
    leader->GetShelfPoint(x, y);
    return x;
  };
  const double sheet = shelfEnd(1);
  EXPECT_GT(sheet, 0);
  EXPECT_NEAR(shelfEnd(2), sheet / 2, kEps);   // in the units of a view at 2:1
  EXPECT_NEAR(shelfEnd(0.5), sheet * 2, kEps);  // and at 1:2

  // A text alone in a view at 2:1 pictures as large as in a view at 1:1.
  auto picture = [&](double scale) {
    // A new document for each picture keeps the text alone in it, so the size of the image depends
    // on this text only. Both calls write the same file, and each reads its size before the next
    // one overwrites it.
    vtapi::IVeltraDocumentPtr drawing = host().CreateDocument(vtapi::vtDocumentDrawing);
    veltra::ViewSpec spec;
    spec.number = 2;
    spec.scale = scale;
    vtapi::IDrawingContainerPtr view = host().AddView(drawing, spec);
    vtapi::IDrawingObjectPtr text = view->GetDrawingTexts()->Add(0);
    vtapi::ITextPtr(text)->SetStr(L"ГОСТ 5264-80");
    text->Update();
    std::string error;
    EXPECT_TRUE(host().WritePicture(drawing, "text-at-scale", error)) << error;
    return QImage(QString::fromStdString((host().Paths().work / "text-at-scale.png").string())).size();
  };
  EXPECT_EQ(picture(2), picture(1));
}

}  // namespace
}  // namespace seamline::test
