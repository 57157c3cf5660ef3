// The clear area under seam contours through the host: a view with two plates' outlines and a
// closed seam contour over them is read from a drawing file; contours are picked as a click
// picks them and the clear runs on the view's working layer (a copy layer in an associated
// view), restores an earlier clearing, asks and can be cancelled, fails with its warning, and
// ends the editing in a remote-element view.
#include <algorithm>
#include <fstream>
#include <map>
#include <tuple>

#include "Tables/CConstrWeldSeam.h"
#include "WeldSymbolsFixture.h"
#include "vtapi/VtLayers.h"
#include "vtapi/VtReports.h"

namespace seamline::test {
namespace {

// A line's ends and style, rounded to 0.01 so that cut points compare.
using Line = std::tuple<double, double, double, double, int>;

// Two plates: the lower one from (0, 0) to (100, 10), the upper one standing on it from x 44 to 56
// up to y 40. The seam contour is the circle at (50, 10) of radius 8, over both; a thin axis
// crosses it. Layer lines are given by the caller.
std::string ClearAreaDrawing(int viewType, const std::string& layers, const std::string& more = {}) {
  return "veltra-document 1\n"
         "document kind=\"drawing\" name=\"Очистка\"\n"
         "  view number=0 name=\"Системный вид\" type=0 scale=1 angle=0 x=0 y=0 current=0\n"
         "    layer number=0 name=\"\" visible=1\n"
         "  end\n"
         "  view number=1 name=\"Вид\" type=" + std::to_string(viewType) + " scale=1 angle=0 x=20 y=20 current=1\n" +
         layers +
         "    line ref=1 layer=0 style=1 x1=0 y1=0 x2=100 y2=0\n"
         "    line ref=2 layer=0 style=1 x1=100 y1=0 x2=100 y2=10\n"
         "    line ref=3 layer=0 style=1 x1=100 y1=10 x2=0 y2=10\n"
         "    line ref=4 layer=0 style=1 x1=0 y1=10 x2=0 y2=0\n"
         "    line ref=5 layer=0 style=1 x1=44 y1=10 x2=44 y2=40\n"
         "    line ref=6 layer=0 style=1 x1=56 y1=10 x2=56 y2=40\n"
         "    line ref=7 layer=0 style=1 x1=44 y1=40 x2=56 y2=40\n"
         "    line ref=8 layer=0 style=3 x1=50 y1=-5 x2=50 y2=45\n"
         "    circle ref=9 layer=0 style=1 xc=50 yc=10 r=8\n" +
         more +
         "  end\n"
         "  view number=2 name=\"Другой вид\" type=1 scale=1 angle=0 x=200 y=20 current=0\n"
         "    layer number=0 name=\"\" visible=1\n"
         "    circle ref=20 layer=0 style=1 xc=10 yc=10 r=5\n"
         "  end\n"
         "end\n";
}
// A NURBS curve over the square of side 8 at (x, 26); a closed one crosses y = 30 at x + 0.33
// and x + 7.67, an open one starts at (x, 26).
std::string Nurbs(int reference, bool closed, int x) {
  std::string text = "    nurbs ref=" + std::to_string(reference) + " layer=0 style=1 closed=" + (closed ? "1" : "0") + "\n";
  for (const auto& [px, py] : {std::pair{x, 26}, {x + 8, 26}, {x + 8, 34}, {x, 34}})
    text += "      point x=" + std::to_string(px) + " y=" + std::to_string(py) + "\n";
  return text + "    end\n";
}
const std::string kLayer0 = "    layer number=0 name=\"\" visible=1\n";
const std::string kUserLayer = "    layer number=5 name=\"Оси\" visible=1\n";

class ConstrClearAreaTest : public WeldSymbolsTest {
 protected:
  void TearDown() override {
    clear_.reset();
    if (g_CSeamline) g_CSeamline->SetDownKey(slPressNo);
    WeldSymbolsTest::TearDown();
  }
  void Open(const std::string& text) {
    const std::filesystem::path file = root_ / "clear-area-test.vcd";
    std::ofstream(file, std::ios::binary) << text;
    std::string error;
    drawing_ = host().OpenDocument(file, error);
    ASSERT_TRUE(drawing_) << error;
    g_CSeamline->SetCommandId(221);
    g_CSeamline->InitParamSeamline();
    clear_ = std::make_unique<CConstrWeldSeam>();
    clear_->SetEditTypeObjClearArea();
  }
  vtapi::IViewPtr View(int index = 1) {
    vtapi::IVeltraDocument2DPtr document = drawing_;
    return document->GetViewsAndLayersManager()->GetViews()->GetItem(index);
  }
  vtapi::IDrawingObjectPtr ObjectAt(int32_t reference, int view = 1) {
    vtapi::IDrawingContainerPtr container = View(view);
    for (const auto& object : container->GetObjects())
      if (object->GetReference() == reference) return object;
    return nullptr;
  }
  int32_t LayerOf(const vtapi::IDrawingObjectPtr& object) {
    return vtapi::IObjectLayersPtr(drawing_)->GetObjectLayer(object);
  }
  // The lines of the view on a layer, with their styles.
  std::vector<Line> Lines(int32_t layer) {
    std::vector<Line> lines;
    vtapi::IDrawingContainerPtr container = View();
    const auto round = [](double v) { return std::round(v * 100) / 100; };
    for (const auto& object : container->GetObjects()) {
      vtapi::ILineSegmentPtr line = object;
      if (!line || LayerOf(object) != layer) continue;
      double x1 = round(line->GetX1()), y1 = round(line->GetY1()), x2 = round(line->GetX2()), y2 = round(line->GetY2());
      if (std::tie(x2, y2) < std::tie(x1, y1)) std::swap(x1, x2), std::swap(y1, y2);
      lines.emplace_back(x1, y1, x2, y2, object->GetStyle());
    }
    std::sort(lines.begin(), lines.end());
    return lines;
  }
  // number: (name, visible, made by the library)
  std::map<int32_t, std::tuple<std::wstring, bool, bool>> Layers() {
    std::map<int32_t, std::tuple<std::wstring, bool, bool>> found;
    vtapi::IDrawingLayersPtr tools = drawing_;
    vtapi::ILayersPtr layers = View()->GetLayers();
    for (int32_t i = 0; i < layers->GetCount(); ++i) {
      vtapi::ILayerPtr layer = layers->GetItem(i);
      found[layer->GetNumber()] = {layer->GetName(), layer->IsVisible(),
                                   tools->GetLayerOwner(layer) == CConstrWeldSeam::kLibraryName};
    }
    return found;
  }
  int32_t CurrentLayer() {
    vtapi::ILayersPtr layers = View()->GetLayers();
    for (int32_t i = 0; i < layers->GetCount(); ++i)
      if (vtapi::ILayerStatePtr(layers->GetItem(i))->IsCurrent()) return layers->GetItem(i)->GetNumber();
    return -1;
  }
  void Pick(int32_t reference, bool ctrl = false, int view = 1) {
    g_CSeamline->SetDownKey(ctrl ? slPressCtrl : slPressNo);
    clear_->OnClickClearArea(ObjectAt(reference, view));
  }
  void AnswerQuestion(bool ok) {
    host().Dialogs().Expect("QDialogQuestion");
    host().Dialogs().Click(ok ? "linkButton_Ok" : "linkButton_Cancel");
  }
  size_t QuestionCount() {
    const auto& windows = host().Dialogs().Windows();
    return static_cast<size_t>(std::count_if(windows.begin(), windows.end(), [](const veltra::ShownWindow& window) {
      return window.className == "QDialogQuestion";
    }));
  }

  vtapi::IVeltraDocumentPtr drawing_;
  std::unique_ptr<CConstrWeldSeam> clear_;
};

// Inside the contour (x 42 to 58 on y 10, the upper plate's sides up to y 15.29) the main lines
// are thin copies and the axis is gone; outside it the lines stand as they were.
const std::vector<Line> kClearedOnCopy = {
    {0, 0, 0, 10, 1},      {0, 0, 100, 0, 1},     {0, 10, 42, 10, 1},   {42, 10, 58, 10, 2},
    {44, 10, 44, 15.29, 2}, {44, 15.29, 44, 40, 1}, {44, 40, 56, 40, 1},  {50, -5, 50, 2, 3},
    {50, 18, 50, 45, 3},   {56, 10, 56, 15.29, 2}, {56, 15.29, 56, 40, 1}, {58, 10, 100, 10, 1},
    {100, 0, 100, 10, 1}};

TEST_F(ConstrClearAreaTest, ASingleLayerAssociatedViewIsClearedOnANewCopyLayerWithoutAQuestion) {
  Open(ClearAreaDrawing(vtapi::vt_Standart, kLayer0));
  const std::vector<Line> original = Lines(0);
  Pick(9);
  ASSERT_TRUE(clear_->IsEditSizesRequested());
  ASSERT_EQ(clear_->ClearAreaContours().size(), 1u);
  EXPECT_TRUE(clear_->ClearConturSvHov());
  EXPECT_EQ(QuestionCount(), 0u);
  const auto layers = Layers();
  ASSERT_EQ(layers.size(), 2u);
  EXPECT_EQ(layers.at(0), std::make_tuple(std::wstring(), false, false));
  EXPECT_EQ(layers.at(1), std::make_tuple(Text(31300), true, true));
  EXPECT_EQ(CurrentLayer(), 1);
  EXPECT_EQ(Lines(0), original);
  EXPECT_EQ(Lines(1), kClearedOnCopy);
  // The contour now is its copy on the copy layer.
  EXPECT_EQ(LayerOf(clear_->ClearAreaContours().front()), 1);
  EXPECT_TRUE(vtapi::ICurve2DPtr(clear_->ClearAreaContours().front())->IsClosed());
  // The highlight went with the contour onto its copy, and goes with the list.
  EXPECT_TRUE(host().IsHighlighted(drawing_, clear_->ClearAreaContours().front()));
  EXPECT_EQ(host().HighlightedCount(drawing_), 1);
  clear_->LightObjClearAreaArray(false, true);
  EXPECT_EQ(host().HighlightedCount(drawing_), 0);
}

TEST_F(ConstrClearAreaTest, ASingleLayerPlainViewIsClearedOnLayerZero) {
  Open(ClearAreaDrawing(vtapi::vt_Normal, kLayer0));
  Pick(9);
  clear_->RunClearArea();
  EXPECT_EQ(QuestionCount(), 0u);
  EXPECT_EQ(Layers().size(), 1u);
  EXPECT_EQ(Lines(0), kClearedOnCopy);
  EXPECT_TRUE(clear_->ClearAreaContours().empty());
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(ConstrClearAreaTest, ClearingAgainReplacesOnlyTheLibrarysCopyLayerAndKeepsTheUsersOwn) {
  Open(ClearAreaDrawing(vtapi::vt_Standart, kLayer0 + kUserLayer,
                        "    line ref=10 layer=5 style=1 x1=45 y1=5 x2=55 y2=5\n"));
  AnswerQuestion(true);
  Pick(9);
  clear_->RunClearArea();
  ASSERT_EQ(Layers().size(), 3u);
  // The contour of layer 0 picked again: the question of a fresh clearing, the old copy replaced.
  AnswerQuestion(true);
  Pick(9);
  clear_->RunClearArea();
  EXPECT_EQ(QuestionCount(), 2u);
  const auto layers = Layers();
  ASSERT_EQ(layers.size(), 3u);
  EXPECT_EQ(layers.at(5), std::make_tuple(std::wstring(L"Оси"), true, false));
  EXPECT_EQ(layers.at(6), std::make_tuple(Text(31300), true, true));
  EXPECT_EQ(Lines(6), kClearedOnCopy);
  // The user's own layer is neither copied nor cleared.
  EXPECT_EQ(Lines(5), (std::vector<Line>{{45, 5, 55, 5, 1}}));
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(ConstrClearAreaTest, AContourOnTheCopyLayerRestoresTheView) {
  Open(ClearAreaDrawing(vtapi::vt_Standart, kLayer0));
  const std::vector<Line> original = Lines(0);
  Pick(9);
  clear_->RunClearArea();
  // The copy of the contour on the copy layer, picked where it lies.
  vtapi::IDrawingObjectPtr copy = clear_->FindSizesWeldSeam(54, 3.07, false);
  ASSERT_TRUE(copy);
  ASSERT_EQ(LayerOf(copy), 1);
  AnswerQuestion(true);
  g_CSeamline->SetDownKey(slPressNo);
  clear_->OnClickClearArea(copy);
  clear_->RunClearArea();
  ASSERT_EQ(QuestionCount(), 1u);
  const auto layers = Layers();
  ASSERT_EQ(layers.size(), 1u);
  EXPECT_EQ(layers.at(0), std::make_tuple(std::wstring(), true, false));
  EXPECT_EQ(CurrentLayer(), 0);
  EXPECT_EQ(Lines(0), original);
  EXPECT_TRUE(clear_->ClearAreaContours().empty());
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(ConstrClearAreaTest, CancellingTheQuestionChangesNothing) {
  for (int type : {vtapi::vt_Standart, vtapi::vt_Normal}) {
    SCOPED_TRACE(type);
    Open(ClearAreaDrawing(type, kLayer0 + kUserLayer));
    const std::string before = host().DocumentText(drawing_);
    AnswerQuestion(false);
    Pick(9);
    EXPECT_TRUE(clear_->ClearConturSvHov());
    EXPECT_EQ(host().DocumentText(drawing_), before);
  }
}

TEST_F(ConstrClearAreaTest, AnotherViewWithSeveralLayersIsClearedOnTheContoursLayer) {
  Open(ClearAreaDrawing(vtapi::vt_Normal, kLayer0 + kUserLayer,
                        "    line ref=10 layer=5 style=1 x1=30 y1=10 x2=70 y2=10\n"
                        "    circle ref=11 layer=5 style=1 xc=50 yc=10 r=8\n"));
  AnswerQuestion(true);
  Pick(11);
  clear_->RunClearArea();
  EXPECT_EQ(Lines(5), (std::vector<Line>{{30, 10, 42, 10, 1}, {42, 10, 58, 10, 2}, {58, 10, 70, 10, 1}}));
  EXPECT_EQ(Lines(0).size(), 8u);
  EXPECT_EQ(CurrentLayer(), 5);
}

TEST_F(ConstrClearAreaTest, AClearWithNoMainLineBesideTheContourFailsWithItsWarning) {
  const std::string lone =
      "veltra-document 1\ndocument kind=\"drawing\" name=\"Очистка\"\n"
      "  view number=1 name=\"Вид\" type=1 scale=1 angle=0 x=0 y=0 current=1\n"
      "    layer number=0 name=\"\" visible=1\n"
      "    line ref=1 layer=0 style=2 x1=0 y1=10 x2=100 y2=10\n"
      "    circle ref=2 layer=0 style=1 xc=50 yc=10 r=8\n"
      "  end\nend\n";
  Open(lone);
  g_CSeamline->SetDownKey(slPressNo);
  vtapi::IVeltraDocument2DPtr document = drawing_;
  clear_->OnClickClearArea(clear_->FindSizesWeldSeam(54, 3.07, false));
  ASSERT_EQ(clear_->ClearAreaContours().size(), 1u);
  EXPECT_FALSE(clear_->ClearConturSvHov());
  clear_->RunClearArea();
  EXPECT_EQ(MessageTexts(), (std::vector<std::wstring>{Text(31297)}));
  EXPECT_TRUE(clear_->ClearAreaContours().empty());
  EXPECT_EQ(host().HighlightedCount(drawing_), 0);
}

TEST_F(ConstrClearAreaTest, InARemoteElementViewTheOptionEndsTheEditing) {
  for (bool option : {true, false}) {
    SCOPED_TRACE(option);
    Open(ClearAreaDrawing(vtapi::vt_Remote, kLayer0));
    clear_->stParConstr_.bRunClerArea = option;
    Pick(9);
    clear_->RunClearArea();
    EXPECT_EQ(Lines(1), kClearedOnCopy);
    EXPECT_EQ(clear_->EditTypeObj(), option ? -4 : -2);
    EXPECT_EQ(clear_->IsEditSizesRequested(), !option);
  }
}

// Only a closed curve of the main line is a contour.
TEST_F(ConstrClearAreaTest, OnlyAClosedMainLineCurveIsPickedAsAContour) {
  Open(ClearAreaDrawing(vtapi::vt_Normal, kLayer0,
                        "    circle ref=12 layer=0 style=2 xc=80 yc=30 r=4\n"
                        "    arc ref=13 layer=0 style=1 xc=20 yc=30 r=4 x1=24 y1=30 x2=16 y2=30 ccw=1\n" +
                            Nurbs(14, true, 120) + Nurbs(15, false, 140)));
  const struct {
    double x, y;
    bool contour;
  } cases[] = {{54, 3.07, true}, {84, 30, false}, {20, 34, false}, {100, 5, false}, {50, 44, false},
               {70, 70, false}, {120.33, 30, true}, {140, 26, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    EXPECT_EQ(static_cast<bool>(clear_->FindSizesWeldSeam(c.x, c.y, false)), c.contour);
  }
}

TEST_F(ConstrClearAreaTest, CtrlClicksAddAndRemoveContoursOfOneViewAndAPlainClickStartsTheClear) {
  Open(ClearAreaDrawing(vtapi::vt_Normal, kLayer0, "    circle ref=12 layer=0 style=1 xc=80 yc=30 r=4\n"));
  Pick(9, true);
  Pick(12, true);
  EXPECT_FALSE(clear_->IsEditSizesRequested());
  ASSERT_EQ(clear_->ClearAreaContours().size(), 2u);
  EXPECT_TRUE(host().IsHighlighted(drawing_, ObjectAt(9)));
  EXPECT_TRUE(host().IsHighlighted(drawing_, ObjectAt(12)));
  // A contour of another view is refused.
  Pick(20, true, 2);
  EXPECT_EQ(clear_->ClearAreaContours().size(), 2u);
  EXPECT_FALSE(host().IsHighlighted(drawing_, ObjectAt(20, 2)));
  // Ctrl on a listed one takes it out, the order of the rest kept.
  Pick(9, true);
  ASSERT_EQ(clear_->ClearAreaContours().size(), 1u);
  EXPECT_TRUE(vtapi::IsSameObject(clear_->ClearAreaContours().front(), ObjectAt(12)));
  EXPECT_FALSE(host().IsHighlighted(drawing_, ObjectAt(9)));
  // A plain click on a listed contour leaves the list as it is and asks for the clear.
  Pick(12);
  EXPECT_EQ(clear_->ClearAreaContours().size(), 1u);
  EXPECT_TRUE(clear_->IsEditSizesRequested());
  // A plain click on anything but a contour is no click.
  std::unique_ptr<CConstrWeldSeam> other = std::make_unique<CConstrWeldSeam>();
  other->SetEditTypeObjClearArea();
  other->OnClickClearArea(other->FindSizesWeldSeam(100, 5, false));
  EXPECT_FALSE(other->IsEditSizesRequested());
  EXPECT_TRUE(other->ClearAreaContours().empty());
}

// The same through command 221 on loose sizes: kind 31293, clicks on contours (Ctrl held, then
// a plain one), the clear after the run and, in a remote-element view with 31670, the end of the
// command and host command 10141.
class ConstrClearAreaCommandTest : public ConstrClearAreaTest {
 protected:
  using Kind = veltra::ProcessEvent::Kind;
  // The keys reach the test's copy of the library.
  void SetUp() override {
    ConstrClearAreaTest::SetUp();
    CreateSeamlineEvents();
  }
  void TearDown() override {
    RemoveSeamlineEvents();
    ConstrClearAreaTest::TearDown();
  }
  void Event(Kind kind, int32_t id = 0, int32_t button = 0, const std::wstring& value = L"") {
    host().QueueProcessEvent(kind, id, button, value);
  }
  void Click(double x, double y, bool ctrl = false) {
    if (ctrl) host().QueueProcessCall([this] { host().KeyDown(17, false, true); });
    host().QueueClick(x, y);
    if (ctrl) host().QueueProcessCall([this] { host().KeyUp(17); });
  }
  void ContourKind() {
    Event(Kind::ControlValue, 31313, 0, L"0");
    Event(Kind::ControlCommand, 30674, 31293);
  }
  void RunCommand() {
    Event(Kind::ButtonClick, kEscape);
    Run(221);
  }
  size_t Runs(int32_t command) {
    const auto& run = host().HostCommandsRun();
    return static_cast<size_t>(std::count_if(run.begin(), run.end(), [&](const auto& c) { return c.first == command; }));
  }
};

TEST_F(ConstrClearAreaCommandTest, CtrlClicksGatherContoursAndAPlainClickClearsUnderAll) {
  Open(ClearAreaDrawing(vtapi::vt_Normal, kLayer0,
                        "    line ref=10 layer=0 style=1 x1=70 y1=30 x2=90 y2=30\n"
                        "    circle ref=12 layer=0 style=1 xc=80 yc=30 r=4\n"));
  ContourKind();
  int highlighted = -1;
  Click(54, 3.07, true);
  Click(100, 5);  // not a contour: nothing happens
  // A Ctrl-click keeps the run going with the contour highlighted.
  host().QueueProcessCall([&] { highlighted = host().HighlightedCount(drawing_); });
  Click(80, 34);
  RunCommand();
  EXPECT_EQ(highlighted, 1);
  EXPECT_EQ(Lines(0), ([] {
              std::vector<Line> lines = kClearedOnCopy;
              lines.insert(lines.end(), {{70, 30, 76, 30, 1}, {76, 30, 84, 30, 2}, {84, 30, 90, 30, 1}});
              std::sort(lines.begin(), lines.end());
              return lines;
            }()));
  EXPECT_TRUE(MessageTexts().empty());
  EXPECT_EQ(host().HighlightedCount(drawing_), 0);
  EXPECT_EQ(Runs(10141), 0u);
}

// Enter after Ctrl-picked contours clears under them as a plain click would, and places no
// construction element; before a contour is listed Enter is not offered.
TEST_F(ConstrClearAreaCommandTest, EnterAfterCtrlPicksClearsUnderTheContoursAndPlacesNoElement) {
  Open(ClearAreaDrawing(vtapi::vt_Normal, kLayer0,
                        "    line ref=10 layer=0 style=1 x1=70 y1=30 x2=90 y2=30\n"
                        "    circle ref=12 layer=0 style=1 xc=80 yc=30 r=4\n"));
  ContourKind();
  std::vector<bool> offered;
  const auto enterOffered = [&] { host().QueueProcessCall([&] { offered.push_back(host().IsSpecialButtonEnabled(kEnter)); }); };
  enterOffered();
  Click(54, 3.07, true);
  Click(80, 34, true);
  enterOffered();
  Event(Kind::ButtonClick, kEnter);
  enterOffered();
  RunCommand();
  EXPECT_EQ(offered, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(Lines(0), ([] {
              std::vector<Line> lines = kClearedOnCopy;
              lines.insert(lines.end(), {{70, 30, 76, 30, 1}, {76, 30, 84, 30, 2}, {84, 30, 90, 30, 1}});
              std::sort(lines.begin(), lines.end());
              return lines;
            }()));
  for (int view : {0, 1}) EXPECT_EQ(vtapi::IDrawingContainerPtr(View(view))->GetMacroObjects()->GetCount(), 0);
  EXPECT_TRUE(MessageTexts().empty());
  EXPECT_EQ(host().HighlightedCount(drawing_), 0);
}

TEST_F(ConstrClearAreaCommandTest, InARemoteElementViewTheOptionEndsTheCommandWithHostCommand10141) {
  for (bool option : {false, true}) {
    SCOPED_TRACE(option);
    Open(ClearAreaDrawing(vtapi::vt_Remote, kLayer0));
    const size_t before = Runs(10141);
    ContourKind();
    Event(Kind::ControlValue, 31670, 0, option ? L"1" : L"0");
    Click(54, 3.07);
    // Without the option the editing goes on: a second pick on the copy restores the view.
    if (!option) {
      host().Dialogs().Expect("QDialogQuestion");
      host().Dialogs().Click("linkButton_Ok");
      Click(54, 3.07);
    }
    // With it the clear ends the command: no escape is needed.
    if (option) {
      Run(221);
    } else {
      RunCommand();
    }
    EXPECT_EQ(Runs(10141), before + (option ? 1 : 0));
    EXPECT_EQ(Layers().size(), option ? 2u : 1u);
  }
}

}  // namespace
}  // namespace seamline::test
