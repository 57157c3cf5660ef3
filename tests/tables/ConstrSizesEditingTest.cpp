// Size editing through the host: the edit tab of commands 221 and 614, the prompts by kind and
// mode, loose sizes made, edited and deleted in free mode, and the sizes inside a placed
// construction element edited in place — also when the element is turned or mirrored — deleted
// or added; the size button of the placing run and the two ends of the editing.
#include <cmath>
#include <functional>
#include <optional>

#include "Tables/CConstrWeldSeam.h"
#include "WeldSymbolsFixture.h"
#include "vtapi/VtCurves.h"
#include "vtapi/VtInteractive.h"

namespace seamline::test {
namespace {

using Kind = veltra::ProcessEvent::Kind;

constexpr int32_t kSizesKeepOptions = 0x100;  // lParCom
constexpr int32_t kSizesNewView = 0x100;      // lParCom1

struct SizesPoint {
  double x = 0, y = 0;
};

class ConstrSizesEditingTest : public WeldSymbolsTest {
 protected:
  void SetUp() override {
    WeldSymbolsTest::SetUp();
    SetBits(&ParamLibCommand::lParCom2, 0x10, false);
    SetBits(&ParamLibCommand::lParCom, kSizesKeepOptions, true);
    std::filesystem::remove(GetPathLibConfigFile(L"ConstrWeldSeam.cfg"));
    SetBits(&ParamLibCommand::lParCom1, kSizesNewView, false);
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
  }
  void Event(Kind kind, int32_t id = 0, int32_t button = 0, const std::wstring& value = L"") {
    host().QueueProcessEvent(kind, id, button, value);
  }
  void Click(SizesPoint p) { host().QueueClick(p.x, p.y); }
  // The cursor comes over the point (the window's event and the process's), and clicks there.
  void Pick(SizesPoint p) {
    host().QueueHover(p.x, p.y);
    Click(p);
  }
  void Kind(int32_t button) { Event(Kind::ControlCommand, 30674, button); }
  void FreeMode(bool free = true) { Event(Kind::ControlValue, 31313, 0, free ? L"0" : L"1"); }
  void Expect(const std::function<void()>& check) { host().QueueProcessCall(check); }
  void Prompt(std::vector<std::wstring>& prompts) {
    Expect([this, &prompts] { prompts.push_back(host().Process2D().prompt); });
  }
  void RunSizes(uint32_t command) {
    Event(Kind::ButtonClick, kEscape);
    Run(command);
  }
  void Draw(std::vector<std::pair<double, double>> points, std::wstring text = L"") {
    host().QueueInteractiveInput({std::move(points), std::move(text)});
  }
  vtapi::IInteractiveObjectsPtr Interactive() { return vtapi::IAPIObjectPtr(drawing_); }
  vtapi::IDrawingContainerPtr View() {
    vtapi::IVeltraDocument2DPtr document = drawing_;
    return document->GetViewsAndLayersManager()->GetViews()->GetActiveView();
  }
  // The sizes standing loose in the view.
  std::vector<vtapi::IDrawingObjectPtr> LooseSizes() {
    std::vector<vtapi::IDrawingObjectPtr> sizes;
    for (const auto& object : View()->GetObjects())
      if (CConstrWeldSeam::CheckSizesWeldSeam(object)) sizes.push_back(object);
    return sizes;
  }
  std::vector<vtapi::IDrawingObjectPtr> SizesIn(const vtapi::IMacroObjectPtr& macro) {
    std::vector<vtapi::IDrawingObjectPtr> sizes;
    for (const auto& object : vtapi::IDrawingContainerPtr(macro)->GetObjects())
      if (CConstrWeldSeam::CheckSizesWeldSeam(object)) sizes.push_back(object);
    return sizes;
  }
  // A point on the dimension line of a linear dimension, half-way between its ends.
  static SizesPoint OnLine(const vtapi::IDrawingObjectPtr& size) {
    vtapi::ILineDimensionPtr line = size;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
    line->GetPoints(x1, y1, x2, y2);
    line->GetLinePoint(x3, y3);
    double ux = 1, uy = 0;
    if (line->GetOrientation() == vtapi::vtDimVertical) std::swap(ux, uy);
    if (line->GetOrientation() == vtapi::vtDimAligned) {
      const double length = std::hypot(x2 - x1, y2 - y1);
      ux = (x2 - x1) / length;
      uy = (y2 - y1) / length;
    }
    const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    const double along = (mx - x3) * ux + (my - y3) * uy;
    return {x3 + ux * along, y3 + uy * along};
  }
  static std::wstring SizeText(const vtapi::IDrawingObjectPtr& size) {
    return vtapi::IDimension2DPtr(size)->GetDimensionText()->GetStr();
  }
  // A linear dimension standing loose from (20, 40) to (80, 40), its line at y 50.
  vtapi::IDrawingObjectPtr LooseDimension() {
    Draw({{20, 40}, {80, 40}});
    return Interactive()->CreateObjectInteractive(vtapi::vtDrLDimension);
  }
  // The joint dialog accepted on С2 of the standard, an element placed at (50, 40).
  vtapi::IMacroObjectPtr PlaceElement(const std::function<void()>& before = {}) {
    std::filesystem::remove(GetPathLibConfigFile(L"ConstrWeldSeam.cfg"));  // the options as defaulted
    Event(Kind::ButtonClick, 504);
    host().Dialogs().Expect("QDialogPodbor");
    host().Dialogs().Choose("tipList", L"С2");
    host().Dialogs().ClickCell("tableWidget", 2, 1);
    host().Dialogs().Click("okButton");
    if (before) before();
    Click({50, 40});
    Event(Kind::ButtonClick, kEscape);
    Run(202);
    vtapi::IMacroObjectsPtr macros = View()->GetMacroObjects();
    if (macros->GetCount() != 1) ADD_FAILURE() << host().DocumentText(drawing_);
    return macros->GetCount() == 1 ? macros->GetItem(0) : nullptr;
  }
  // The linear dimension of the element with its geometry.
  struct InnerSize {
    vtapi::IDrawingObjectPtr object;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  };
  // A linear dimension of the element that the user points at on its dimension line (the
  // nearest object there).
  InnerSize FirstLinear(const vtapi::IMacroObjectPtr& macro) {
    vtapi::IMacroFramePtr frame = macro;
    for (const auto& size : SizesIn(macro)) {
      vtapi::ILineDimensionPtr line = size;
      if (!line) continue;
      SizesPoint at = OnLine(size);
      frame->PointToMacro(at.x, at.y);
      if (!vtapi::IsSameObject(frame->FindObjectInMacro(at.x, at.y, 1.0, nullptr), size)) continue;
      InnerSize inner{size};
      line->GetPoints(inner.x1, inner.y1, inner.x2, inner.y2);
      return inner;
    }
    return {};
  }

  vtapi::IVeltraDocumentPtr drawing_;
};

bool SizesShows(const std::string& panel, int id) { return panel.find(" " + std::to_string(id) + "(") != std::string::npos; }
bool SizesHasControl(const std::string& panel, int id) {
  return panel.find(" " + std::to_string(id) + " \"") != std::string::npos;
}

// 614 works on one element: no switcher, no clear area, only the eleven kinds; 221 in free mode
// offers the contour button and the service buttons too.
TEST_F(ConstrSizesEditingTest, TheEditTabOfOneElementAndOfLooseSizes) {
  std::string single, loose;
  Expect([&] { single = host().PanelText(); });
  RunSizes(614);
  FreeMode();
  Expect([&] { loose = host().PanelText(); });
  RunSizes(221);
  EXPECT_FALSE(SizesHasControl(single, 31313)) << single;
  EXPECT_FALSE(SizesHasControl(single, 31670));
  EXPECT_FALSE(SizesHasControl(single, 30818));
  EXPECT_FALSE(SizesShows(single, 31293));
  for (int id : {30675, 30677, 30679, 30681, 30683, 30685, 30687, 30689, 30691, 30693, 30695})
    EXPECT_TRUE(SizesShows(single, id)) << id;
  EXPECT_NE(single.find("30675(glyph 57411 font \"Veltra Icons\" tip \"" + vtapi::WideToUtf8(Text(30675)) + "\" checked"),
            std::string::npos)
      << single;
  EXPECT_NE(single.find("panel \"" + vtapi::WideToUtf8(Text(30676)) + "\""), std::string::npos);
  EXPECT_TRUE(SizesHasControl(loose, 31313)) << loose;
  EXPECT_TRUE(SizesShows(loose, 31293));
  EXPECT_TRUE(SizesHasControl(loose, 30818));
  EXPECT_FALSE(SizesHasControl(loose, 31670)) << "shown only while contours are picked";
}

// The prompt by kind and mode: a row is the command, free mode, the button and the prompt.
TEST_F(ConstrSizesEditingTest, ThePromptFollowsTheKindAndTheMode) {
  struct Row {
    uint32_t command;
    bool free;
    int32_t button;
    int prompt;
  };
  const Row rows[] = {
      {614, false, 30675, 30697}, {614, false, 30677, 30698}, {614, false, 30695, 30699},
      {614, false, 30679, 30700}, {614, false, 30693, 30700}, {221, true, 30675, 31314},
      {221, true, 30677, 31315},  {221, true, 31293, 31295},  {221, false, 30677, 30698},
  };
  for (const Row& row : rows) {
    std::vector<std::wstring> prompts;
    FreeMode(row.free);  // the switch is kept from one run to the next
    Kind(row.button);
    Prompt(prompts);
    RunSizes(row.command);
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0], Text(row.prompt)) << row.command << " " << row.button;
  }
}

// The contour button is for free mode: switching to the element's sizes moves the choice back
// to 30675 and hides the contour and service buttons.
TEST_F(ConstrSizesEditingTest, TheContourKindGivesWayOutsideFreeMode) {
  std::vector<std::wstring> prompts;
  std::string panel;
  FreeMode();
  Kind(31293);
  Prompt(prompts);
  Event(Kind::ControlValue, 31313, 0, L"1");
  Prompt(prompts);
  Expect([&] { panel = host().PanelText(); });
  RunSizes(221);
  ASSERT_EQ(prompts.size(), 2u);
  EXPECT_EQ(prompts[0], Text(31295));
  EXPECT_EQ(prompts[1], Text(30697));
  EXPECT_NE(panel.find("30675(glyph 57411 font \"Veltra Icons\" tip \"" + vtapi::WideToUtf8(Text(30675)) + "\" checked"),
            std::string::npos)
      << panel;
  EXPECT_FALSE(SizesShows(panel, 31293));
  EXPECT_FALSE(SizesHasControl(panel, 30818));
}

// A kind of size in free mode makes the size at once from the user's points and falls back to
// 30675; the user giving up makes nothing and falls back all the same.
TEST_F(ConstrSizesEditingTest, AFreeSizeIsMadeAtOnceAndTheKindFallsBack) {
  std::vector<std::wstring> prompts;
  std::string panel;
  FreeMode();
  Draw({{20, 40}, {80, 40}});
  Kind(30679);
  Prompt(prompts);
  Expect([&] { panel = host().ControlText(30674); });
  Kind(30687);  // no points queued: given up
  Prompt(prompts);
  RunSizes(221);
  const auto sizes = LooseSizes();
  ASSERT_EQ(sizes.size(), 1u);
  EXPECT_EQ(sizes[0]->GetDrawingObjectType(), vtapi::vtDrLDimension);
  EXPECT_EQ(SizeText(sizes[0]), L"60");
  EXPECT_EQ(prompts, (std::vector<std::wstring>{Text(31314), Text(31314)}));
  EXPECT_NE(panel.find("30675(glyph 57411 font \"Veltra Icons\" tip \"" + vtapi::WideToUtf8(Text(30675)) + "\" checked"),
            std::string::npos)
      << panel;
}

// A picked loose size: 30675 hands it to the host's editing (confirmed: the new text; cancelled:
// as it was); 30677 deletes it. A click beside it picks nothing.
TEST_F(ConstrSizesEditingTest, ALooseSizeIsEditedOrDeletedThroughTheHost) {
  struct Row {
    int32_t button;
    std::optional<std::wstring> answer;  // none: cancelled
    std::wstring text;                   // empty: deleted
  };
  const Row rows[] = {{30675, L"62", L"62"}, {30675, std::nullopt, L"60"}, {30677, std::nullopt, L""}};
  for (const Row& row : rows) {
    vtapi::IDrawingObjectPtr size = LooseDimension();
    ASSERT_TRUE(size);
    if (row.answer) {
      host().QueueInteractiveEdit({true, *row.answer});
    } else {
      host().QueueInteractiveEdit({false, L""});
    }
    FreeMode();
    Kind(row.button);
    Pick({50, 70});  // beside it
    Pick(OnLine(size));
    RunSizes(221);
    if (row.text.empty()) {
      EXPECT_FALSE(size->IsValid());
    } else {
      ASSERT_TRUE(size->IsValid());
      EXPECT_EQ(SizeText(size), row.text);
      size->Delete();
    }
    EXPECT_EQ(host().HighlightedCount(drawing_), 0);
  }
}

// Hovering a size highlights it; empty space takes the highlight off. The window's mouse-move
// handler is the library's while it edits, and gone after.
TEST_F(ConstrSizesEditingTest, HoveringASizeHighlightsIt) {
  vtapi::IDrawingObjectPtr size = LooseDimension();
  std::vector<bool> lit;
  std::vector<std::wstring> owners;
  FreeMode();
  host().QueueHover(OnLine(size).x, OnLine(size).y);
  Expect([&] {
    lit.push_back(host().IsHighlighted(drawing_, size));
    owners = host().FrameEventOwners(drawing_);
  });
  host().QueueHover(50, 90);
  Expect([&] { lit.push_back(host().IsHighlighted(drawing_, size)); });
  RunSizes(221);
  EXPECT_EQ(lit, (std::vector<bool>{true, false}));
  EXPECT_EQ(owners, std::vector<std::wstring>{L"Сварника"});
  EXPECT_TRUE(host().FrameEventOwners(drawing_).empty());
}

// The curve by points is made at once from the user's points and the kind chosen before comes
// back (the service buttons are offered in free mode only).
TEST_F(ConstrSizesEditingTest, TheCurveByPointsBringsTheKindBack) {
  int32_t made = 0;
  for (const auto& [before, prompt] : {std::pair{30677, 31315}, std::pair{30675, 31314}}) {
    std::vector<std::wstring> prompts;
    FreeMode();
    Kind(before);
    Draw({{10, 10}, {20, 30}, {40, 20}});
    Event(Kind::ControlCommand, 30818, 31312);
    Prompt(prompts);
    RunSizes(221);
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0], Text(prompt));
    vtapi::INurbsCurvesPtr curves = vtapi::INurbsContainerPtr(View())->GetNurbsCurves();
    ASSERT_EQ(curves->GetCount(), ++made);
    EXPECT_EQ(curves->GetItem(made - 1)->GetPointCount(), 3);
  }
}

// A size inside the element is copied out where it stands, edited by the host and moved back:
// confirmed, the edited one replaces it in place; cancelled, the copy goes. The same holds for a
// turned and for a mirrored element.
TEST_F(ConstrSizesEditingTest, ASizeInsideAnElementIsEditedInPlace) {
  struct Row {
    const char* name;
    std::function<void()> orient;
    bool confirm;
  };
  const Row rows[] = {
      {"plain", {}, true},
      {"plain, cancelled", {}, false},
      {"turned", [this] { Event(Kind::ControlValue, 30528, 0, L"30"); }, true},
      {"mirrored", [this] { Event(Kind::ControlCommand, 30518, 30521); }, true},
  };
  for (const Row& row : rows) {
    vtapi::IMacroObjectPtr macro = PlaceElement(row.orient);
    ASSERT_TRUE(macro) << row.name;
    const InnerSize before = FirstLinear(macro);
    ASSERT_TRUE(before.object) << row.name;
    const size_t count = SizesIn(macro).size();
    const std::wstring old = SizeText(before.object);
    host().QueueInteractiveEdit({row.confirm, L"77"});
    Pick(OnLine(before.object));
    RunSizes(614);
    EXPECT_TRUE(LooseSizes().empty()) << row.name;
    ASSERT_EQ(SizesIn(macro).size(), count) << row.name;
    EXPECT_EQ(before.object->IsValid(), !row.confirm) << row.name;
    bool found = false;
    for (const auto& size : SizesIn(macro)) {
      vtapi::ILineDimensionPtr line = size;
      if (!line) continue;
      double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      line->GetPoints(x1, y1, x2, y2);
      if (std::hypot(x1 - before.x1, y1 - before.y1) > 1e-6 || std::hypot(x2 - before.x2, y2 - before.y2) > 1e-6)
        continue;
      found = true;
      if (row.confirm) {
        vtapi::IDimensionTextPtr text = vtapi::IDimension2DPtr(size)->GetDimensionText();
        ASSERT_TRUE(text->GetNominalLine()) << row.name;
        EXPECT_EQ(text->GetNominalLine()->GetStr(), L"77") << row.name;
      } else {
        EXPECT_EQ(SizeText(size), old) << row.name;
      }
    }
    EXPECT_TRUE(found) << row.name << ": the size stands where it stood";
    vtapi::IDrawingObjectPtr(macro)->Delete();
  }
}

// 30677 deletes the size inside the element under the window's mouse (none there: the pick is
// dropped); a new kind makes its size and moves it into the element, where it was drawn.
TEST_F(ConstrSizesEditingTest, ASizeInsideIsDeletedOrANewOneAdded) {
  vtapi::IMacroObjectPtr macro = PlaceElement();
  ASSERT_TRUE(macro);
  const InnerSize inner = FirstLinear(macro);
  ASSERT_TRUE(inner.object);
  const size_t count = SizesIn(macro).size();
  Kind(30677);
  Click(OnLine(inner.object));  // the window's mouse never came over the element: dropped
  RunSizes(614);
  EXPECT_TRUE(inner.object->IsValid());
  Kind(30677);
  Pick(OnLine(inner.object));
  RunSizes(614);
  EXPECT_FALSE(inner.object->IsValid());
  ASSERT_EQ(SizesIn(macro).size(), count - 1);

  Draw({{55, 45}, {58, 49}});
  Kind(30683);
  Pick({50, 40});
  RunSizes(614);
  EXPECT_TRUE(LooseSizes().empty());
  const auto sizes = SizesIn(macro);
  ASSERT_EQ(sizes.size(), count);
  vtapi::IRadialDimensionPtr radial;
  for (const auto& size : sizes)
    if (size->GetDrawingObjectType() == vtapi::vtDrRDimension) radial = size;
  ASSERT_TRUE(radial);
  double xc = 0, yc = 0, r = 0;
  radial->GetCircle(xc, yc, r);
  EXPECT_NEAR(xc, 55, 1e-9);
  EXPECT_NEAR(yc, 45, 1e-9);
  EXPECT_NEAR(r, 5, 1e-9);
}

// A new size drawn over a turned or mirrored element goes into it where it was drawn; the
// element's placement holds its angle and mirror.
TEST_F(ConstrSizesEditingTest, ANewSizeStandsWhereItWasDrawnInATurnedOrMirroredElement) {
  struct Row {
    const char* name;
    std::function<void()> orient;
    double angle;
    bool mirrored;
  };
  const Row rows[] = {
      {"turned", [this] { Event(Kind::ControlValue, 30528, 0, L"30"); }, 30, false},
      {"mirrored about the horizontal axis", [this] { Event(Kind::ControlCommand, 30518, 30519); }, 0, true},
      {"mirrored about the vertical axis", [this] { Event(Kind::ControlCommand, 30518, 30521); }, 180, true},
  };
  for (const Row& row : rows) {
    vtapi::IMacroObjectPtr macro = PlaceElement(row.orient);
    ASSERT_TRUE(macro) << row.name;
    double x = 0, y = 0, angle = 0;
    bool mirrored = false;
    vtapi::IMacroFramePtr(macro)->GetFullPlacement(x, y, angle, mirrored);
    EXPECT_NEAR(std::remainder(angle - row.angle, 360.0), 0, 1e-9) << row.name;
    EXPECT_EQ(mirrored, row.mirrored) << row.name;
    Draw({{56, 47}, {60, 50}});
    Kind(30687);
    Pick({50, 40});
    RunSizes(614);
    vtapi::IDiametralDimensionPtr diametral;
    for (const auto& size : SizesIn(macro))
      if (size->GetDrawingObjectType() == vtapi::vtDrDDimension) diametral = size;
    ASSERT_TRUE(diametral) << row.name;
    double xc = 0, yc = 0, r = 0;
    diametral->GetCircle(xc, yc, r);
    EXPECT_NEAR(xc, 56, 1e-9) << row.name;
    EXPECT_NEAR(yc, 47, 1e-9) << row.name;
    EXPECT_NEAR(r, 5, 1e-9) << row.name;
    EXPECT_NEAR(std::remainder(vtapi::IDiametralDimensionPtr(diametral)->GetAngle() - 36.8698976458, 360.0), 0, 1e-6)
        << row.name;
    vtapi::IDrawingObjectPtr(macro)->Delete();
  }
}

// Button 505 and menu item 42401 of the placing run edit sizes on the edit tab, with its
// caption, and come back to placing with the placing tab, prompt and caption.
TEST_F(ConstrSizesEditingTest, TheSizeButtonOfThePlacingRunEditsAndComesBack) {
  for (const bool menu : {false, true}) {
    std::string editing, placing;
    if (menu) {
      Event(Kind::UserMenuCommand, 30487, 42401);
    } else {
      Event(Kind::ButtonClick, 505);
    }
    Expect([&] { editing = host().PanelText(); });
    Event(Kind::Stop);  // the user ends the editing
    Expect([&] { placing = host().PanelText() + vtapi::WideToUtf8(host().Process2D().prompt); });
    Event(Kind::ButtonClick, kEscape);
    Run(202);
    EXPECT_NE(editing.find("tab \"" + vtapi::WideToUtf8(Text(30673)) + "\""), std::string::npos) << editing;
    EXPECT_EQ(editing.find("tab \"" + vtapi::WideToUtf8(Text(30486)) + "\""), std::string::npos) << editing;
    EXPECT_NE(editing.find("panel \"" + vtapi::WideToUtf8(Text(30676)) + "\""), std::string::npos) << editing;
    EXPECT_NE(placing.find("tab \"" + vtapi::WideToUtf8(Text(30486)) + "\""), std::string::npos) << placing;
    EXPECT_EQ(placing.find("tab \"" + vtapi::WideToUtf8(Text(30673)) + "\""), std::string::npos) << placing;
    EXPECT_NE(placing.find(vtapi::WideToUtf8(Text(30484))), std::string::npos) << placing;
  }
}

// The two ends of the editing end the command and hand over to the host's commands.
TEST_F(ConstrSizesEditingTest, TheTwoEndsOfTheEditingHandOverToTheHost) {
  struct Row {
    uint32_t command;
    int32_t button, hostCommand;
  };
  for (const Row& row : {Row{221, 31296, 10086}, Row{221, 31669, 10141}}) {
    const size_t ran = host().HostCommandsRun().size();
    FreeMode();
    Event(Kind::ControlCommand, 30818, row.button);
    Run(row.command);
    const auto& commands = host().HostCommandsRun();
    ASSERT_EQ(commands.size(), ran + 1) << row.button;
    EXPECT_EQ(commands.back(), std::make_pair(row.hostCommand, true));
  }
}

}  // namespace
}  // namespace seamline::test

namespace seamline::test {
namespace {

// Whether the kind checked on the edit tab must give way to 30675: a row is the button checked,
// free mode and the answer.
TEST_F(ConstrSizesEditingTest, TheKindThatGivesWayTo30675) {
  g_CSeamline->SetCommandId(221);
  g_CSeamline->InitParamSeamline();
  auto command = std::make_unique<CConstrWeldSeam>();
  ASSERT_TRUE(command->CreateParamCommand());
  ASSERT_TRUE(command->CreateTab(30673, true));
  SLPropCtrlEditConstrSeam tools;
  ASSERT_TRUE(tools.CreatePropCtrlEditConstrSeam(command.get(), true, false, false));
  EXPECT_FALSE(tools.CreatePropCtrlEditConstrSeam(command.get(), true, false, false)) << "bound once";
  struct Row {
    int32_t button;
    bool free, answer;
  };
  const Row rows[] = {{31293, false, true}, {31293, true, false}, {30681, true, true},  {30693, true, true},
                      {30681, false, false}, {30677, true, false}, {30675, true, false}, {30675, false, false}};
  for (const Row& row : rows) {
    tools.MultiButtonChecked(30674, row.button, true);
    EXPECT_EQ(tools.IsClearConturNoStandatWeldSefm(row.free), row.answer) << row.button << " " << row.free;
  }
}

}  // namespace
}  // namespace seamline::test
