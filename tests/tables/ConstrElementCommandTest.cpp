// The construction-element command (202) through the host: the joint from the joint dialog or
// from a designation, the element placed as a macro of the template's kept layers (or loose),
// the parts that are always drawn, the mirrors, a view of its own, the re-placement of an edited
// element and the designations that give no joint.
#include <algorithm>
#include <charconv>
#include <cwchar>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include <fmt/format.h>

#include <QListWidget>

#include "QDialogBaseParam.h"
#include "Settings/QDialogSetting.h"
#include "Tables/CConstrWeldSeam.h"
#include "WeldSymbolsFixture.h"
#include "vtapi/VtParametrization.h"
#include "vtapi/VtReports.h"

namespace seamline::test {
namespace {

using Kind = veltra::ProcessEvent::Kind;

constexpr int32_t kOpenJointAtStart = 0x10;  // lParCom2
constexpr int32_t kKeepOptions = 0x100;      // lParCom
constexpr int32_t kNewView = 0x100;          // lParCom1

class ConstrElementCommandTest : public WeldSymbolsTest {
 protected:
  void SetUp() override {
    WeldSymbolsTest::SetUp();
    SetBits(&ParamLibCommand::lParCom2, kOpenJointAtStart, false);
    SetBits(&ParamLibCommand::lParCom, kKeepOptions, true);
    SetBits(&ParamLibCommand::lParCom1, kNewView, false);
    std::filesystem::remove(GetPathLibConfigFile(L"ConstrWeldSeam.cfg"));
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
  }
  void Event(Kind kind, int32_t id = 0, int32_t button = 0) { host().QueueProcessEvent(kind, id, button); }
  void Click(double x, double y) { host().QueueClick(x, y); }
  void Control(int32_t control, int32_t button) { Event(Kind::ControlCommand, control, button); }
  // The joint dialog opened by button 504 and accepted on С2 of the standard, sizes of its last row.
  void ChooseJoint() {
    Event(Kind::ButtonClick, 504);
    host().Dialogs().Expect("QDialogPodbor");
    host().Dialogs().Choose("tipList", L"С2");
    host().Dialogs().ClickCell("tableWidget", 2, 1);
    host().Dialogs().Click("okButton");
  }
  void RunCommand() {
    Event(Kind::ButtonClick, kEscape);
    Run(202);
  }
  // Part 1's hatch layer of the С2 edge template gains an open break line from (-40, 0) to
  // (-40, 4) and a closed curve round (-60, 0) to (-55, 4): thin hatch-bounding NURBS curves.
  void AddBreakLinesToEdgeTemplate() {
    const std::wstring fragment = CConstrWeldSeam::FragmentPath(L"ГОСТ 5264-80", L"сС2", false, 0);
    ASSERT_FALSE(fragment.empty());
    const std::filesystem::path file(vtapi::WideToUtf8(fragment));
    std::string text;
    {
      std::ifstream in(file, std::ios::binary);
      text.assign(std::istreambuf_iterator<char>(in), {});
    }
    const size_t dimensions = text.find("    lindim ");
    ASSERT_NE(dimensions, std::string::npos);
    text.insert(dimensions,
                "    nurbs ref=101 layer=2 style=11 closed=0\n"
                "      point x=-40 y=0\n      point x=-39 y=1.5\n      point x=-41 y=2.5\n      point x=-40 y=4\n"
                "    end\n"
                "    nurbs ref=102 layer=2 style=11 closed=1\n"
                "      point x=-60 y=0\n      point x=-55 y=0\n      point x=-55 y=4\n      point x=-60 y=4\n"
                "    end\n");
    // The shipped template may be a link into the installation: the test's own file replaces it.
    std::filesystem::remove(file);
    std::ofstream(file, std::ios::binary) << text;
  }
  // The options the settings file holds now.
  TabParamConstr StoredOptions() {
    CConstrWeldSeam reader;
    EXPECT_TRUE(reader.SaveLoadDataParamConstrWeldSeam(false));
    return reader.GetTabParamConstr();
  }
  // The construction macros of the drawing's views.
  std::vector<vtapi::IMacroObjectPtr> Elements() {
    std::vector<vtapi::IMacroObjectPtr> found;
    vtapi::IVeltraDocument2DPtr document = drawing_;
    vtapi::IViewsPtr views = document->GetViewsAndLayersManager()->GetViews();
    for (int32_t v = 0; v < views->GetCount(); ++v) {
      vtapi::IDrawingContainerPtr view = views->GetItem(v);
      vtapi::IMacroObjectsPtr macros = view->GetMacroObjects();
      for (int32_t m = 0; m < macros->GetCount(); ++m)
        if (vtapi::IUserParametersPtr(macros->GetItem(m))->GetCommandNumber() == 202) found.push_back(macros->GetItem(m));
    }
    return found;
  }
  // The layers of the objects of a document text.
  static std::set<int> Layers(const std::string& text) {
    std::set<int> layers;
    for (size_t at = text.find(" layer="); at != std::string::npos; at = text.find(" layer=", at + 1))
      layers.insert(std::stoi(text.substr(at + 7)));
    return layers;
  }
  // The text of the first construction macro with what it holds.
  std::string ElementText() {
    const std::string text = host().DocumentText(drawing_);
    const size_t begin = text.find("command=202");
    if (begin == std::string::npos) return {};
    const size_t line = text.find('\n', begin);
    const size_t end = text.find("\n    end", line);
    return text.substr(line, end - line);
  }

  vtapi::IVeltraDocumentPtr drawing_;
};

TEST_F(ConstrElementCommandTest, AClickPlacesTheSeamSectionAsOneMacroOfTheLibrary) {
  ChooseJoint();
  Click(50, 40);
  RunCommand();
  const auto elements = Elements();
  ASSERT_EQ(elements.size(), 1u) << host().DocumentText(drawing_);
  vtapi::IMacroObjectPtr macro = elements[0];
  EXPECT_EQ(macro->GetName(), Text(30889));
  vtapi::IUserParametersPtr parameters = macro;
  EXPECT_EQ(parameters->GetLibraryFileName(), L"libSeamline.vlb");
  EXPECT_EQ(parameters->GetServiceName(), L"ReraviVarovAdud");
  double x = 0, y = 0;
  macro->GetPlacement(x, y);
  EXPECT_DOUBLE_EQ(x, 50);
  EXPECT_DOUBLE_EQ(y, 40);
  // The plates' edges, break lines and outlines, the bead and the joint's dimensions; nothing of
  // layer 0 or 15.
  const std::string inside = ElementText();
  EXPECT_EQ(Layers(inside), (std::set<int>{1, 2, 4, 5, 6, 8, 13, 14})) << inside;
  EXPECT_NE(inside.find("arc "), std::string::npos);
  EXPECT_NE(inside.find("variable=\"ve\""), std::string::npos);
  // The record reads back as the joint that was chosen.
  CConstrWeldSeam reader;
  CTextOboznSvHov joint;
  ASSERT_TRUE(reader.LoadParamMacroConstr(macro, joint, nullptr));
  EXPECT_EQ(joint.m_sTip, L"С2");
  EXPECT_EQ(reader.GetTabParamConstr().bTypeConstr, 1);
}

// Edge preparation of part 2 alone: its edge, break line and outline stay, part 1 and the joint's dimension
// go; the last part unchecked brings the other one back.
TEST_F(ConstrElementCommandTest, TheEdgePreparationKeepsThePartsItDraws) {
  struct Case {
    const char* what;
    std::vector<int32_t> unchecked;
    std::set<int> layers;
  };
  const Case cases[] = {
      {"part 2 alone", {30499}, {5, 6, 8}},
      {"part 1 unchecked last brings part 2 back", {30501, 30499}, {5, 6, 8}},
      {"part 2 unchecked last brings part 1 back", {30499, 30501}, {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
    std::filesystem::remove(GetPathLibConfigFile(L"ConstrWeldSeam.cfg"));
    ChooseJoint();
    Control(30490, 30493);
    for (int32_t button : c.unchecked) Control(30498, button);
    Click(0, 0);
    RunCommand();
    EXPECT_EQ(Layers(ElementText()), c.layers) << c.what << ElementText();
  }
}

TEST_F(ConstrElementCommandTest, LooseObjectsOrAPlainMacro) {
  ChooseJoint();
  Control(30513, 30516);
  Click(10, 10);
  RunCommand();
  EXPECT_TRUE(Elements().empty());
  const std::string loose = host().DocumentText(drawing_);
  EXPECT_NE(loose.find("arc ref="), std::string::npos) << loose;
  EXPECT_EQ(loose.find("macro "), std::string::npos);

  drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
  ChooseJoint();
  Control(30513, 30514);
  Click(10, 10);
  RunCommand();
  const std::string plain = host().DocumentText(drawing_);
  EXPECT_NE(plain.find("macro "), std::string::npos);
  EXPECT_TRUE(Elements().empty()) << "a plain macro carries no record of the library";
}

// Both mirrors turn the edge preparation half round its base point: the thickness dimension at
// the left plate's far end comes to the right.
TEST_F(ConstrElementCommandTest, BothMirrorsGiveAHalfTurn) {
  ChooseJoint();
  Control(30490, 30493);
  Click(0, 0);
  Control(30518, 30519);
  Control(30518, 30521);
  Click(100, 0);
  RunCommand();
  const std::string text = host().DocumentText(drawing_);
  // b 2 and L1 30: the far end of part 1 at -31, mirrored at 100 + 31.
  EXPECT_NE(text.find("variable=\"vs\" orient=1 x1=-31 y1=0 x2=-31 y2=4"), std::string::npos) << text;
  EXPECT_NE(text.find("variable=\"vs\" orient=1 x1=131 y1=0 x2=131 y2=-4"), std::string::npos) << text;
}

TEST_F(ConstrElementCommandTest, ASeamSectionOfADrawingGetsAViewOfItsOwn) {
  SetBits(&ParamLibCommand::lParCom1, kNewView, true);
  ChooseJoint();
  Click(60, 70);
  Control(30490, 30493);
  Click(120, 70);
  RunCommand();
  vtapi::IVeltraDocument2DPtr document = drawing_;
  vtapi::IViewsPtr views = document->GetViewsAndLayersManager()->GetViews();
  ASSERT_EQ(views->GetCount(), 2) << "the edge preparation gets no view";
  vtapi::IViewPtr view = views->GetItem(1);
  EXPECT_EQ(view->GetName(), Text(30889) + L" ГОСТ 5264-80-С2");
  EXPECT_DOUBLE_EQ(view->GetX(), 60);
  EXPECT_DOUBLE_EQ(view->GetY(), 70);
  EXPECT_DOUBLE_EQ(view->GetScale(), 1);
  const auto elements = Elements();
  ASSERT_EQ(elements.size(), 2u);
  double x = -1, y = -1;
  elements[0]->GetPlacement(x, y);
  EXPECT_DOUBLE_EQ(x, 0);
  EXPECT_DOUBLE_EQ(y, 0);
}

// With the scale asked for, the list's answer gives the new view's scale; a cancelled list places
// the element in the current view.
TEST_F(ConstrElementCommandTest, TheScaleListGivesTheNewViewsScale) {
  SetBits(&ParamLibCommand::lParCom1, kNewView | 0x4000, true);
  struct Case {
    const char* what;
    int row;  // -1: the list is cancelled
    int views;
    double scale;
  };
  const Case cases[] = {{"2,5 : 1", 3, 2, 2.5}, {"1 : 2", 0, 2, 0.5}, {"cancelled", -1, 1, 1}};
  for (const Case& c : cases) {
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
    ChooseJoint();
    host().Dialogs().Expect("QDialogListBox");
    if (c.row >= 0) {
      host().Dialogs().ChooseRow("listWidget", c.row);
      host().Dialogs().Key("listWidget", "enter");
    } else {
      host().Dialogs().Key("", "esc");
    }
    Click(10, 10);
    RunCommand();
    vtapi::IViewsPtr views = vtapi::IVeltraDocument2DPtr(drawing_)->GetViewsAndLayersManager()->GetViews();
    ASSERT_EQ(views->GetCount(), c.views) << c.what;
    EXPECT_DOUBLE_EQ(views->GetItem(c.views - 1)->GetScale(), c.scale) << c.what;
    EXPECT_EQ(Elements().size(), 1u) << c.what;
  }
}

// An edited element is placed again by button 1: stored first, the old one deleted after, its
// place, name and note kept.
TEST_F(ConstrElementCommandTest, AnEditedElementIsPlacedAgainWhereItStood) {
  ChooseJoint();
  Click(30, 20);
  RunCommand();
  ASSERT_EQ(Elements().size(), 1u);
  vtapi::IMacroObjectPtr old = Elements()[0];
  vtapi::IPropertyKeeperPtr keeper = vtapi::IAPIObjectPtr(old);
  host().SetEditObject(drawing_, vtapi::IVeltraAPIObjectPtr(old));
  Event(Kind::ButtonClick, kEnter);
  Run(202);
  host().SetEditObject(drawing_, nullptr);
  const auto elements = Elements();
  ASSERT_EQ(elements.size(), 1u);
  EXPECT_FALSE(vtapi::IsSameObject(elements[0], old));
  double x = 0, y = 0;
  elements[0]->GetPlacement(x, y);
  EXPECT_DOUBLE_EQ(x, 30);
  EXPECT_DOUBLE_EQ(y, 20);
  EXPECT_EQ(Layers(ElementText()), (std::set<int>{1, 2, 4, 5, 6, 8, 13, 14}));
}

// The drawing options by kind: an edge preparation of the edge alone has no sizes or hatching
// to offer; with the size differences offered and none in the fragment the caption says so
// and both difference buttons go.
TEST_F(ConstrElementCommandTest, TheDrawingOptionsFollowTheKindAndTheFragment) {
  std::vector<std::string> panels;
  const auto print = [&] { host().QueueProcessCall([&] { panels.push_back(host().PanelText()); }); };
  SetBits(&ParamLibCommand::lParCom2, static_cast<int32_t>(0x80000000u), true);
  ChooseJoint();
  print();
  Control(30490, 30493);
  Control(30498, 30505);
  print();
  RunCommand();
  ASSERT_EQ(panels.size(), 2u);
  const auto shown = [](const std::string& panel, int button) {
    return panel.find("button " + std::to_string(button) + "(") != std::string::npos;
  };
  EXPECT_NE(panels[0].find(vtapi::WideToUtf8(Text(30515) + Text(31718))), std::string::npos) << panels[0];
  for (int hidden : {31712, 31713, 30507}) EXPECT_FALSE(shown(panels[0], hidden)) << hidden;
  EXPECT_TRUE(shown(panels[0], 30509));
  for (int hidden : {30509, 31742, 30511, 30507}) EXPECT_FALSE(shown(panels[1], hidden)) << hidden << panels[1];
}

// A designation without a joint of construction data gives its warning and the choice goes on.
TEST_F(ConstrElementCommandTest, DesignationsWithoutAJointAreRefusedWithTheirWarning) {
  const std::pair<int32_t, int> cases[] = {{1, 30255}, {4, 30247}};
  for (const auto& [kind, warning] : cases) {
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
    vtapi::IMacroObjectPtr designation = AddDesignation(drawing_, DesignationRecord(kind));
    designation->SetPlacement(40, 40);
    AddLine(designation, 40, 40, 60, 40, 2);  // its shelf, where the click finds it
    vtapi::IDrawingObjectPtr(designation)->Update();
    host().ClearMessages();
    Control(30487, 30160);
    Click(40, 40);
    Event(Kind::ButtonClick, kEscape);  // ends the choice
    RunCommand();
    bool warned = false;
    for (const auto& message : host().Messages()) warned = warned || message.text == Text(warning);
    EXPECT_TRUE(warned) << kind;
  }
}

// A clicked designation gives its standard seam's joint: an identical-seam or simplified one
// through the seam of its number; a standard without construction data, or a number that names
// no seam, gives its warning and no joint. A joint taken opens the joint dialog again on it.
TEST_F(ConstrElementCommandTest, ADesignationGivesTheJointOfItsStandardSeam) {
  struct Case {
    const char* what;
    const wchar_t* standard;
    int32_t clickedKind;
    int clickedNumber;
    std::wstring warning;  // empty: the joint is taken
  };
  const Case cases[] = {
      {"standard seam", L"ГОСТ 5264-80", 0, 0, {}},
      {"identical seams of a standard seam", L"ГОСТ 5264-80", 2, 3, {}},
      {"identical seams of no seam", L"ГОСТ 5264-80", 2, 7, Text(30256)},
      {"simplified, without a seam 0", L"ГОСТ 5264-80", 3, 0, Text(30256)},
      {"standard without construction data", L"ГОСТ 11534-75", 0, 0,
       fmt::format(fmt::runtime(Text(30257)), std::wstring(L"ГОСТ 11534-75"))},
  };
  for (const Case& c : cases) {
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
    ParamMacroObozn seam = DesignationRecord(0);
    std::wcsncpy(seam.unOb.stParGost.wsStandart, c.standard, 31);
    std::wcsncpy(seam.unOb.stParGost.wsTip, L"С8", 7);
    std::wcsncpy(seam.unOb.stParGost.wsImeFrw, L"сС8", 15);
    seam.unOb.stParGost.iNumHov = 3;
    seam.iCountHov = 1;
    vtapi::IMacroObjectPtr numbered = AddDesignation(drawing_, seam);
    numbered->SetPlacement(40, 40);
    AddLine(numbered, 40, 40, 60, 40, 2);
    vtapi::IDrawingObjectPtr(numbered)->Update();
    if (c.clickedKind != 0) {
      ParamMacroObozn identical = DesignationRecord(c.clickedKind);
      identical.unOb.stParOdHov.iNumHov = c.clickedNumber;
      vtapi::IMacroObjectPtr clicked = AddDesignation(drawing_, identical);
      clicked->SetPlacement(40, 80);
      AddLine(clicked, 40, 80, 60, 80, 2);
      vtapi::IDrawingObjectPtr(clicked)->Update();
    }
    host().ClearMessages();
    Control(30487, 30160);
    Click(40, c.clickedKind == 0 ? 40 : 80);
    QString type;
    if (c.warning.empty()) {
      host().Dialogs().Expect("QDialogPodbor");
      host().Dialogs().Call([&type](QWidget& window) {
        if (auto* list = window.findChild<QListWidget*>("tipList"); list && list->currentItem())
          type = list->currentItem()->text();
      });
      host().Dialogs().Reject();
    } else {
      Event(Kind::ButtonClick, kEscape);  // ends the choice
    }
    RunCommand();
    std::vector<std::wstring> warnings;
    for (const auto& message : host().Messages())
      if (message.type == vtapi::vtMessageWarning) warnings.push_back(message.text);
    if (c.warning.empty()) {
      EXPECT_EQ(type, QStringLiteral("С8")) << c.what;
      EXPECT_TRUE(warnings.empty()) << c.what << " " << vtapi::WideToUtf8(warnings.front());
    } else {
      EXPECT_EQ(warnings, std::vector<std::wstring>{c.warning}) << c.what;
      EXPECT_TRUE(type.isEmpty()) << c.what;
    }
  }
}

// Without the kept parameters, the remembered standard goes with the joint dialog, accepted or
// cancelled.
TEST_F(ConstrElementCommandTest, ACancelledJointDialogForgetsTheStandardUnlessParametersAreKept) {
  g_CSeamline->SetCommandId(202);
  for (const bool kept : {true, false}) {
    SetBits(&ParamLibCommand::lParCom, kKeepOptions, kept);
    CConstrWeldSeam command;
    command.InitParamDefault();
    command.TextObozn().m_sStandart = L"ГОСТ 5264-80";
    command.GetTabParamConstr().SetStandardText(L"ГОСТ 5264-80");
    host().Dialogs().Expect("QDialogPodbor");
    host().Dialogs().Reject();
    command.DialogEditParam();
    EXPECT_EQ(command.GetTabParamConstr().StandardText(), kept ? L"ГОСТ 5264-80" : L"") << kept;
  }
}

// The settings button of the drawing options opens the construction-element parameters, and the
// command goes on with its panel.
TEST_F(ConstrElementCommandTest, TheSettingsButtonOpensTheConstructionElementParameters) {
  ChooseJoint();
  Control(30515, 31716);
  QString shown;
  host().Dialogs().Expect("QDialogSetting");
  host().Dialogs().Call([&shown](QWidget& window) {
    if (QDialogBaseParam* page = static_cast<QDialogSetting&>(window).GetPage()) shown = page->objectName();
  });
  host().Dialogs().Reject();
  Click(50, 40);
  RunCommand();
  EXPECT_EQ(shown, QStringLiteral("QDialogParam13"));
  EXPECT_EQ(Elements().size(), 1u) << "the element is still placed after the settings";
}

// Break lines of the template (thin hatch-bounding NURBS curves on part 1's hatch layer) in an
// edge preparation without hatching: with straightening the open one closes the plate with a
// main line on the outline layer from its first to its last point; the closed one gives none;
// without straightening neither gives a line. The hatch layer goes in every case.
TEST_F(ConstrElementCommandTest, StraighteningClosesThePlatesAtTheirOpenBreakLines) {
  AddBreakLinesToEdgeTemplate();

  for (const bool straighten : {true, false}) {
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
    std::filesystem::remove(GetPathLibConfigFile(L"ConstrWeldSeam.cfg"));
    ChooseJoint();
    Control(30490, 30493);
    Control(30515, 30507);
    if (straighten) Control(30517, 30866);
    Click(0, 0);
    RunCommand();
    const std::string element = ElementText();
    ASSERT_FALSE(element.empty()) << host().DocumentText(drawing_);
    EXPECT_EQ(element.find("nurbs "), std::string::npos) << element;
    EXPECT_EQ(element.find("layer=2 "), std::string::npos) << element;
    EXPECT_EQ(element.find("layer=4 style=1 x1=-40 y1=0 x2=-40 y2=4") != std::string::npos, straighten) << element;
    EXPECT_EQ(element.find("x1=-60 "), std::string::npos) << element;
  }
}

// The curves of an element text: each NURBS curve's layer, style, closed flag and points.
struct ElementCurve {
  int layer = -1, style = -1, closed = -1;
  std::vector<std::pair<double, double>> points;
};

std::vector<ElementCurve> CurvesOf(const std::string& text) {
  const auto field = [](const std::string& line, const std::string& key) {
    const size_t at = line.find(" " + key + "=");
    double value = -1;
    if (at != std::string::npos) std::from_chars(line.data() + at + key.size() + 2, line.data() + line.size(), value);
    return value;
  };
  std::vector<ElementCurve> curves;
  std::istringstream in(text);
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    const std::string record = " " + line.substr(std::min(line.find_first_not_of(' '), line.size()));
    if (record.starts_with(" nurbs ")) {
      curves.push_back({static_cast<int>(field(record, "layer")), static_cast<int>(field(record, "style")),
                        static_cast<int>(field(record, "closed")), {}});
      inside = true;
    } else if (inside && record.starts_with(" point ")) {
      curves.back().points.emplace_back(field(record, "x"), field(record, "y"));
    } else {
      inside = false;
    }
  }
  return curves;
}

// The shipped С2 templates (b 2, L1 and L2 30, s 4) end each plate in a break line: an element
// keeps them as open thin curves on the plates' hatch layers from one long side to the other;
// an edge preparation without hatching drops them, and straightened closes each plate with a
// main line on its outline layer from the curve's first point to its last.
TEST_F(ConstrElementCommandTest, ShippedBreakLinesStayThinCurvesOrCloseThePlatesStraightened) {
  struct Case {
    const char* what;
    bool edge, noHatching, straighten;
    std::set<int> curveLayers;
    bool straightEnds;
  };
  const Case cases[] = {
      {"seam section", false, false, false, {2, 6}, false},
      {"edge preparation with hatching", true, false, false, {2, 6}, false},
      {"edge preparation without hatching", true, true, false, {}, false},
      {"edge preparation without hatching, straightened", true, true, true, {}, true},
  };
  const std::pair<int, double> ends[] = {{2, -31}, {6, 31}};  // hatch layer, x of the plate's far end
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
    std::filesystem::remove(GetPathLibConfigFile(L"ConstrWeldSeam.cfg"));
    ChooseJoint();
    if (c.edge) Control(30490, 30493);
    if (c.noHatching) Control(30515, 30507);
    if (c.straighten) Control(30517, 30866);
    Click(0, 0);
    RunCommand();
    const std::string element = ElementText();
    ASSERT_FALSE(element.empty()) << host().DocumentText(drawing_);
    std::set<int> layers;
    for (const ElementCurve& curve : CurvesOf(element)) {
      layers.insert(curve.layer);
      EXPECT_EQ(curve.style, vtapi::vtCSThinForHatch);
      EXPECT_EQ(curve.closed, 0);
      ASSERT_GE(curve.points.size(), 3u) << "a wave, not a straight line";
      const double x = curve.layer == 2 ? -31 : 31;
      EXPECT_EQ(curve.points.front(), std::make_pair(x, 0.0)) << element;
      EXPECT_EQ(curve.points.back(), std::make_pair(x, 4.0)) << element;
      EXPECT_TRUE(std::any_of(curve.points.begin(), curve.points.end(), [&](const auto& p) { return p.first != x; }));
    }
    EXPECT_EQ(layers, c.curveLayers) << element;
    for (const auto& [hatch, x] : ends) {
      const std::string straight = fmt::format("layer={} style=1 x1={} y1=0 x2={} y2=4", hatch + 2, x, x);
      EXPECT_EQ(element.find(straight) != std::string::npos, c.straightEnds) << straight << element;
    }
  }
}

// In a sketch the library settings place the element loose, straightened and parametrized; the
// settings file then holds the user's own choices again.
TEST_F(ConstrElementCommandTest, ASketchPlacesTheElementLooseStraightenedAndParametrized) {
  AddBreakLinesToEdgeTemplate();
  SetBits(&ParamLibCommand::lParCom1, 0x2 | 0x4 | 0x8, true);
  drawing_ = host().CreateDocument(vtapi::vtDocumentFragment, L"", true);
  ChooseJoint();
  Control(30490, 30493);
  Control(30515, 30507);
  Click(0, 0);
  RunCommand();
  const std::string text = host().DocumentText(drawing_);
  EXPECT_EQ(text.find("macro "), std::string::npos) << text;
  EXPECT_NE(text.find("layer=4 style=1 x1=-40 y1=0 x2=-40 y2=4"), std::string::npos) << text;
  vtapi::IVeltraDocument2DPtr document = drawing_;
  vtapi::IViewPtr view = document->GetViewsAndLayersManager()->GetViews()->GetActiveView();
  const std::vector<std::wstring> constraints = vtapi::IDocumentParametrizationPtr(drawing_)->GetConstraints(view);
  const auto count = [&](std::wstring_view kind) {
    return std::count_if(constraints.begin(), constraints.end(), [&](const std::wstring& c) { return c.starts_with(kind); });
  };
  // Two plates of four sides: every corner meets, the long sides lie flat, the ends stand.
  EXPECT_GE(count(L"coincident"), 6) << text;
  EXPECT_GE(count(L"horizontal"), 4) << text;
  EXPECT_GE(count(L"vertical"), 2) << text;
  const TabParamConstr stored = StoredOptions();
  EXPECT_EQ(stored.bNoMacro, 0);
  EXPECT_EQ(stored.bSetParLin, 0);
  EXPECT_EQ(stored.bSetParam, 0);

  // The same in a drawing: the settings of the sketch do not apply.
  drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
  ChooseJoint();
  Click(0, 0);
  RunCommand();
  EXPECT_EQ(Elements().size(), 1u);
}

// The base-point button opens the template in its own window with a tab of its own, the window
// showing the whole fragment; a click there is the new base point, and the tab goes again.
TEST_F(ConstrElementCommandTest, TheBasePointIsClickedInTheTemplatesOwnWindow) {
  ChooseJoint();
  Control(30523, 30524);
  std::string panelWhilePicking;
  bool zoomedToAll = false;
  bool inTemplateWindow = false;
  host().QueueProcessCall([&] {
    panelWhilePicking = host().PanelText();
    zoomedToAll = host().Zoom(host().ActiveDocument()).zoomedToRect;
    inTemplateWindow = !vtapi::IsSameObject(host().ActiveDocument(), drawing_);
  });
  Click(5, 2);
  std::string panelAfter;
  host().QueueProcessCall([&] { panelAfter = host().PanelText(); });
  Click(50, 40);
  RunCommand();
  EXPECT_NE(panelWhilePicking.find("tab \"TabBasePoint\""), std::string::npos) << panelWhilePicking;
  EXPECT_EQ(panelWhilePicking.find("30495"), std::string::npos) << "the command's own tab is hidden";
  EXPECT_TRUE(zoomedToAll);
  EXPECT_TRUE(inTemplateWindow);
  EXPECT_EQ(panelAfter.find("TabBasePoint"), std::string::npos) << panelAfter;
  EXPECT_NE(panelAfter.find("30495"), std::string::npos) << panelAfter;
  const auto elements = Elements();
  ASSERT_EQ(elements.size(), 1u);
  CConstrWeldSeam reader;
  CTextOboznSvHov joint;
  vtapi::IMacroObjectPtr macro = elements[0];
  ASSERT_TRUE(reader.LoadParamMacroConstr(macro, joint, nullptr));
  EXPECT_DOUBLE_EQ(reader.BaseX(), 5);
  EXPECT_DOUBLE_EQ(reader.BaseY(), 2);
}

}  // namespace
}  // namespace seamline::test
