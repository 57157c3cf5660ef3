// Parametric fragments of the host: variables, bindings, dimensions with their texts, layer
// states and the rebuild, kept in the document file; the scenario steps; the shipped templates.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <numbers>
#include <set>
#include <sstream>
#include <vector>

#include "HostFixture.h"
#include "veltra/Scenario.h"
#include "vtapi/VtArrangement.h"
#include "vtapi/VtCurves.h"
#include "vtapi/VtReports.h"
#include "vtapi/VtText.h"

namespace seamline::test {
namespace {

namespace fs = std::filesystem;

// A plate s thick and w long: its top line and two dimensions follow s and w; a radius without
// a variable.
const char* const kPlate =
    "veltra-document 1\n"
    "document kind=\"fragment\" name=\"plate.vfg\"\n"
    "  variable name=\"s\" value=10 note=\"Толщина\" expr=\"\"\n"
    "  variable name=\"w\" value=40 note=\"\" expr=\"\"\n"
    "  variable name=\"vs\" value=10 note=\"\" expr=\"s\"\n"
    "  variable name=\"vw\" value=40 note=\"\" expr=\"w\"\n"
    "  view number=0 name=\"Системный вид\" type=0 scale=1 angle=0 x=0 y=0 current=1\n"
    "    layer number=0 name=\"Детали\" visible=1\n"
    "    layer number=15 name=\"Рабочий\" visible=1\n"
    "    line ref=1 layer=0 style=1 x1=0 y1=10 x2=40 y2=10\n"
    "    lindim ref=2 layer=0 style=2 variable=\"vs\" orient=1 x1=40 y1=0 x2=40 y2=10 x3=46 y3=5 auto=1 "
    "nominal=\"\" decimals=1 tolerance=0 quality=\"\" deviation=0 upper=\"\" lower=\"\"\n"
    "    lindim ref=3 layer=0 style=2 variable=\"vw\" orient=0 x1=0 y1=10 x2=40 y2=10 x3=20 y3=16 auto=0 "
    "nominal=\"40\" decimals=2 tolerance=0 quality=\"\" deviation=0 upper=\"\" lower=\"\"\n"
    "    raddim ref=4 layer=0 style=2 variable=\"\" xc=20 yc=5 r=3 angle=45 auto=1 nominal=\"\" decimals=0 "
    "tolerance=0 quality=\"\" deviation=0 upper=\"\" lower=\"\"\n"
    "    angdim ref=5 layer=0 style=2 variable=\"\" xc=0 yc=0 x1=10 y1=0 x2=0 y2=10 r=5 auto=1 nominal=\"\" "
    "decimals=0 tolerance=0 quality=\"\" deviation=0 upper=\"\" lower=\"\"\n"
    "    bind target=1 field=\"y1\" expr=\"vs\"\n"
    "    bind target=1 field=\"x2\" expr=\"vw\"\n"
    "    bind target=1 field=\"y2\" expr=\"vs\"\n"
    "    bind target=2 field=\"x1\" expr=\"vw\"\n"
    "    bind target=2 field=\"x2\" expr=\"vw\"\n"
    "    bind target=2 field=\"y2\" expr=\"vs\"\n"
    "    bind target=2 field=\"y3\" expr=\"vs/2\"\n"
    "    bind target=3 field=\"y1\" expr=\"vs\"\n"
    "    bind target=3 field=\"x2\" expr=\"vw\"\n"
    "    bind target=3 field=\"y2\" expr=\"vs\"\n"
    "  end\n"
    "end\n";

// Replaces the first occurrence only. When the text sought is absent the test fails, so a changed
// kPlate cannot leave a case quietly running on the plain plate.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

class ParametricDocumentTest : public HostTest {
 protected:
  // Writes the text to a file under root_ and opens it, overwriting an earlier file of that name;
  // a test that needs two documents at once gives the second its own name. It reports a document
  // that does not open as a failure, so tests of damaged text call the host directly.
  vtapi::IVeltraDocumentPtr Open(const std::string& text, const std::string& name = "plate.vfg") {
    const fs::path file = root_ / name;
    std::ofstream(file, std::ios::binary) << text;
    std::string error;
    vtapi::IVeltraDocumentPtr document = host().OpenDocument(file, error);
    EXPECT_TRUE(document) << error;
    return document;
  }
  // Searches all variables, those with an expression too, and returns null for an unknown name.
  static vtapi::IVariablePtr Variable(const vtapi::IParametricDocumentPtr& document, const std::wstring& name) {
    for (const auto& variable : document->GetVariables(vtapi::vtVariablesAll))
      if (variable->GetName() == name) return variable;
    return nullptr;
  }
  static vtapi::IViewPtr View(const vtapi::IVeltraDocumentPtr& document) {
    vtapi::IVeltraDocument2DPtr drawing = document;
    return drawing->GetViewsAndLayersManager()->GetViews()->GetActiveView();
  }
  // Counts linear dimensions from 0 in the order of the file: in kPlate 0 is the height driven by
  // vs and 1 is the width driven by vw.
  static vtapi::IDimension2DPtr LineDimension(const vtapi::IVeltraDocumentPtr& document, int32_t index) {
    vtapi::ISymbols2DContainerPtr symbols = View(document);
    return symbols->GetLineDimensions()->GetItem(index);
  }
  static std::wstring TextOf(const vtapi::IDimension2DPtr& dimension) {
    return dimension->GetDimensionText()->GetStr();
  }
};

TEST_F(ParametricDocumentTest, FileIsReadAndWrittenByteForByte) {
  vtapi::IVeltraDocumentPtr document = Open(kPlate);
  // kPlate has to stand in exactly the form the host writes, down to the order of fields and the
  // spacing. A new field that is written without being asked for shows up here first.
  EXPECT_EQ(host().DocumentText(document), kPlate);
  vtapi::IParametricDocumentPtr parametric = document;
  ASSERT_TRUE(parametric);
  EXPECT_EQ(parametric->GetVariables(vtapi::vtVariablesAll).size(), 4u);
  // Free variables are those with an empty expression: s and w. The other two, vs and vw, are
  // computed from them and are left out.
  const auto free = parametric->GetVariables(vtapi::vtVariablesFree);
  ASSERT_EQ(free.size(), 2u);
  EXPECT_EQ(free[0]->GetName(), L"s");
  EXPECT_EQ(free[0]->GetNote(), L"Толщина");
  EXPECT_EQ(free[1]->GetName(), L"w");
}

// A linear dimension's text on a shelf: the placement and its point are kept in the file and read
// back, the text stands over the shelf running from the point away from the dimension line, and
// the point turns with the dimension; back on its line the fields leave the record.
TEST_F(ParametricDocumentTest, ALinearDimensionsTextStandsOnItsShelf) {
  vtapi::IVeltraDocumentPtr document = Open(kPlate);
  vtapi::ILineDimensionPtr size = LineDimension(document, 0);
  // The starting values are not 0, so the check of x shows that the getter writes it even when the
  // text stands on its line and has no point.
  double x = 1, y = 1;
  EXPECT_EQ(size->GetTextPlacement(x, y), vtapi::vtDimTextOnLine);
  EXPECT_EQ(x, 0);
  // Captures size by reference, so after the document is opened again and size is assigned anew,
  // the same helper measures the new dimension.
  const auto outline = [&] { return host().DimensionTextOutline(size); };
  // Asks for exactly four corners, so an empty outline fails instead of passing as lying within
  // any box.
  const auto within = [](const std::vector<std::pair<double, double>>& corners, double x1, double y1, double x2,
                         double y2) {
    return corners.size() == 4 && std::all_of(corners.begin(), corners.end(), [&](const auto& c) {
             return c.first >= x1 - 1e-9 && c.first <= x2 + 1e-9 && c.second >= y1 - 1e-9 && c.second <= y2 + 1e-9;
           });
  };
  EXPECT_TRUE(within(outline(), 46, 0, 51, 10)) << "beside its line";
  // The dimension line stands at x = 46, and the point at 52 is to its right, so the shelf runs on
  // to the right and the text takes x from 52 to 60.
  size->SetTextPlacement(vtapi::vtDimTextOnShelf, 52, -4);
  EXPECT_NE(host().DocumentText(document).find("x3=46 y3=5 textplace=1 xt=52 yt=-4 auto=1"), std::string::npos);
  EXPECT_TRUE(within(outline(), 52, -4, 60, 1)) << "over the shelf, away from the line";
  // set to run against the axis, the shelf runs back from the point
  size->SetShelfDirection(-1);
  EXPECT_NE(host().DocumentText(document).find("yt=-4 shelfdir=-1 auto=1"), std::string::npos);
  EXPECT_TRUE(within(outline(), 44, -4, 52, 1)) << "over the shelf run back";
  // With 0 the side of the point decides the direction again. It is set before saving because the
  // check after the turn expects the shelf to change sides by itself.
  size->SetShelfDirection(0);
  const fs::path saved = root_ / "shelf.vfg";
  ASSERT_TRUE(host().SaveDocument(document, saved));
  // The document is closed first, so the placement and the point below can only come from the
  // saved file.
  host().CloseDocument(document);
  std::string error;
  document = host().OpenDocument(saved, error);
  ASSERT_TRUE(document) << error;
  size = LineDimension(document, 0);
  EXPECT_EQ(size->GetTextPlacement(x, y), vtapi::vtDimTextOnShelf);
  EXPECT_EQ(std::pair(x, y), std::pair(52.0, -4.0));
  // turned upside down about (40, 0) the shelf runs the other way and the text reads upright
  vtapi::IObjectArrangementPtr arrangement = vtapi::IAPIObjectPtr(document);
  // A half turn about (40, 0) takes (x, y) to (80 - x, -y): the point (52, -4) goes to (28, 4) and
  // the dimension line from x = 46 to 34. Away from the line is now to the left, so the text takes
  // x from 20 to 28, still above its shelf.
  ASSERT_TRUE(arrangement->RotateObjects(vtapi::IDrawingContainerPtr(View(document))->GetObjects(), 40, 0, 180));
  size->GetTextPlacement(x, y);
  EXPECT_NEAR(x, 28, 1e-9);
  EXPECT_NEAR(y, 4, 1e-9);
  EXPECT_TRUE(within(outline(), 20, 4, 28, 9)) << "over the turned shelf";
  // A point is passed here too, but on its line the text does not use it, and neither textplace
  // nor the point is left in the record.
  size->SetTextPlacement(vtapi::vtDimTextOnLine, 52, -4);
  EXPECT_EQ(size->GetTextPlacement(x, y), vtapi::vtDimTextOnLine);
  EXPECT_EQ(host().DocumentText(document).find("textplace"), std::string::npos);
  EXPECT_TRUE(within(outline(), 29, -10, 34, 0)) << "beside its turned line";
}

TEST_F(ParametricDocumentTest, RebuildMovesTheGeometryAndTheDimensionsFollow) {
  vtapi::IVeltraDocumentPtr document = Open(kPlate);
  vtapi::IParametricDocumentPtr parametric = document;
  // Only the free variables are set. The rebuild carries them on: s = 12.5 gives vs = 12.5, and
  // the bindings then put that into y1 and y2 of the top line, while vw = 50 goes into its x2.
  Variable(parametric, L"s")->SetValue(12.5);
  Variable(parametric, L"w")->SetValue(50);
  Variable(parametric, L"s")->SetNote(L"Новая толщина");
  ASSERT_TRUE(parametric->RebuildDocument());
  EXPECT_EQ(Variable(parametric, L"vs")->GetValue(), 12.5);
  vtapi::IDrawingContainerPtr view = View(document);
  vtapi::ILineSegmentPtr top = view->GetLineSegments()->GetItem(0);
  EXPECT_EQ(top->GetY1(), 12.5);
  EXPECT_EQ(top->GetX2(), 50);
  // the automatic nominal shows the measured size; the fixed one keeps its text
  EXPECT_EQ(TextOf(LineDimension(document, 0)), L"12,5");
  EXPECT_EQ(LineDimension(document, 0)->GetDimensionText()->GetNominalValue(), 12.5);
  // This dimension has auto=0, so it shows its written "40" though it now measures 50. The text
  // and the nominal value are separate answers, and a caller who wants the size must ask for the
  // value.
  EXPECT_EQ(TextOf(LineDimension(document, 1)), L"40");
  EXPECT_EQ(LineDimension(document, 1)->GetDimensionText()->GetNominalValue(), 50);
  const std::string text = host().DocumentText(document);
  EXPECT_NE(text.find("variable name=\"s\" value=12.5 note=\"Новая толщина\""), std::string::npos);
  EXPECT_NE(text.find("line ref=1 layer=0 style=1 x1=0 y1=12.5 x2=50 y2=12.5"), std::string::npos);
  // saved and opened again, the rebuilt document reads back the same
  const fs::path saved = root_ / "rebuilt.vfg";
  ASSERT_TRUE(host().SaveDocument(document, saved));
  std::string error;
  vtapi::IVeltraDocumentPtr again = host().OpenDocument(saved, error);
  ASSERT_TRUE(again) << error;
  // Compares the text of the document read again with the bytes of the file, so a number that
  // changes when it is read and written would be seen.
  EXPECT_EQ(host().DocumentText(again), FileBytes(saved));
}

TEST_F(ParametricDocumentTest, RebuildThatCannotTakeASizeChangesNothing) {
  struct Case {
    const char* what;
    std::string text;
    const char* reason;
  };
  // Each case spoils one thing in kPlate, and its reason is a piece of the message expected. In
  // the one without the binding of y2, dimension 2 still spans 0 to 10 after the line has moved,
  // while vs says 12, so the rebuild finds a size that its geometry does not follow.
  const Case cases[] = {
      {"a negative length", Replaced(kPlate, "name=\"s\" value=10", "name=\"s\" value=-1"), "cannot be taken"},
      {"a division by zero", Replaced(kPlate, "expr=\"s\"", "expr=\"s/0\""), "division by zero"},
      {"a negative root", Replaced(kPlate, "expr=\"s\"", "expr=\"sqrt(-s)\""), "square root"},
      {"an unknown name", Replaced(kPlate, "expr=\"vs/2\"", "expr=\"h/2\""), "unknown name \"h\""},
      {"a circle of variables",
       Replaced(Replaced(kPlate, "expr=\"s\"", "expr=\"vw\""), "expr=\"w\"", "expr=\"vs\""), "circle"},
      {"a driven size the geometry does not follow",
       Replaced(kPlate, "    bind target=2 field=\"y2\" expr=\"vs\"\n", ""), "cannot measure"},
      {"a binding of no number", Replaced(kPlate, "field=\"y3\"", "field=\"variable\""), "names no number"},
      {"a syntax error", Replaced(kPlate, "expr=\"vs/2\"", "expr=\"vs/(2\""), "\")\" is missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    vtapi::IVeltraDocumentPtr document = Open(c.text);
    vtapi::IParametricDocumentPtr parametric = document;
    // The negative length is already in that case's file as s = -1, and setting 12 would repair
    // it. The other cases need a changed s, so that the rebuild has something to move.
    if (std::string(c.what) != "a negative length") Variable(parametric, L"s")->SetValue(12);
    Variable(parametric, L"w")->SetValue(60);
    // Taken after the variables are set and before the rebuild. The values a user gave stay after
    // a failure; what must not change is the geometry and the computed variables, even those
    // handled before the error was met.
    const std::string changed = host().DocumentText(document);
    EXPECT_FALSE(parametric->RebuildDocument());
    EXPECT_EQ(host().DocumentText(document), changed);
    ASSERT_FALSE(host().Transcript().empty());
    // The reason for a refusal comes as the last line of the transcript, since RebuildDocument()
    // itself answers only true or false.
    EXPECT_NE(host().Transcript().back().find(c.reason), std::string::npos) << host().Transcript().back();
    host().CloseDocument(document);
  }
}

// A break line of the plate's end: a NURBS curve whose control points follow s and w; a binding
// of a point the curve lacks is refused and changes nothing.
TEST_F(ParametricDocumentTest, RebuildMovesTheBoundPointsOfACurve) {
  // The first point has no binding for y, so it must stay at 0. No weights are written, and the
  // comparison of texts below shows that the host adds none for points of weight 1.
  const std::string curve =
      "    nurbs ref=6 layer=2 style=11 closed=0\n"
      "      point x=40 y=0\n      point x=42 y=5\n      point x=40 y=10\n"
      "    end\n";
  // Bindings count the points of a curve from 1, while GetPoint() counts them from 0: point=3 here
  // is index 2 below.
  const std::string binds =
      "    bind target=6 field=\"x\" expr=\"vw\" point=1\n"
      "    bind target=6 field=\"x\" expr=\"vw + 2\" point=2\n"
      "    bind target=6 field=\"y\" expr=\"vs/2\" point=2\n"
      "    bind target=6 field=\"x\" expr=\"vw\" point=3\n"
      "    bind target=6 field=\"y\" expr=\"vs\" point=3\n";
  // The curve goes in before the first binding, and its bindings go in at the end of the view. The
  // curve's own "end" is followed by an indented line, so it does not match the text sought for
  // the second insertion.
  const std::string text = Replaced(Replaced(kPlate, "    bind target=1 ", curve + "    bind target=1 "), "  end\nend\n",
                                    binds + "  end\nend\n");
  vtapi::IVeltraDocumentPtr document = Open(text);
  ASSERT_TRUE(document);
  EXPECT_EQ(host().DocumentText(document), text);
  vtapi::IParametricDocumentPtr parametric = document;
  Variable(parametric, L"s")->SetValue(12);
  Variable(parametric, L"w")->SetValue(50);
  ASSERT_TRUE(parametric->RebuildDocument()) << (host().Transcript().empty() ? "" : host().Transcript().back());
  vtapi::INurbsPtr nurbs = vtapi::INurbsContainerPtr(View(document))->GetNurbsCurves()->GetItem(0);
  ASSERT_TRUE(nurbs);
  // With s = 12 and w = 50 the middle point gets x = 50 + 2 and y = 12 / 2. The first keeps its
  // unbound y = 0.
  const double expected[][2] = {{50, 0}, {52, 6}, {50, 12}};
  for (int32_t i = 0; i < 3; ++i) {
    double x = 0, y = 0, weight = 0;
    ASSERT_TRUE(nurbs->GetPoint(i, x, y, weight));
    EXPECT_EQ(x, expected[i][0]) << i;
    EXPECT_EQ(y, expected[i][1]) << i;
  }
  EXPECT_NE(host().DocumentText(document).find("bind target=6 field=\"y\" expr=\"vs/2\" point=2\n"),
            std::string::npos);
  host().CloseDocument(document);

  // The curve has the points 1 to 3, so these two fall off either end of the range.
  for (const char* point : {"point=4", "point=-1"}) {
    SCOPED_TRACE(point);
    vtapi::IVeltraDocumentPtr lacking = Open(Replaced(text, "expr=\"vs\" point=3", std::string("expr=\"vs\" ") + point));
    // A binding to a point that is not there does not stop the file from opening; it is found at
    // the rebuild.
    ASSERT_TRUE(lacking);
    vtapi::IParametricDocumentPtr lackingParametric = lacking;
    Variable(lackingParametric, L"s")->SetValue(12);
    const std::string changed = host().DocumentText(lacking);
    EXPECT_FALSE(lackingParametric->RebuildDocument());
    EXPECT_EQ(host().DocumentText(lacking), changed);
    ASSERT_FALSE(host().Transcript().empty());
    // Turns "point=4" into "point 4", the way the message writes it: the character at index 5 is
    // the equals sign.
    EXPECT_NE(host().Transcript().back().find(std::string(point).replace(5, 1, " ")), std::string::npos)
        << host().Transcript().back();
    host().CloseDocument(lacking);
  }
}

TEST_F(ParametricDocumentTest, DimensionTextSwitchesAndLines) {
  vtapi::IVeltraDocumentPtr document = Open(kPlate);
  vtapi::IDimensionTextPtr automatic = LineDimension(document, 0)->GetDimensionText();
  vtapi::IDimensionTextPtr fixed = LineDimension(document, 1)->GetDimensionText();
  // A line of the text can be had only while it is in use. An automatic nominal has no line to
  // write in, and deviations that are off have none either, so a caller must check for null before
  // setting a text.
  EXPECT_TRUE(automatic->IsAutoNominal());
  EXPECT_FALSE(automatic->GetNominalLine());
  EXPECT_FALSE(automatic->GetUpperDeviationLine());
  EXPECT_FALSE(automatic->GetLowerDeviationLine());
  EXPECT_EQ(automatic->GetDecimals(), 1);
  ASSERT_TRUE(fixed->GetNominalLine());
  fixed->GetNominalLine()->SetStr(L"12,5");
  // The count of decimals is a setting of its own and does not follow the text: "12,5" has one
  // decimal and the setting stays 2.
  EXPECT_EQ(fixed->GetDecimals(), 2);
  // The deviations have to be switched on before their lines are asked for, since both were null
  // while they were off.
  automatic->SetDeviationOn(true);
  automatic->GetUpperDeviationLine()->SetStr(L"0,1");
  automatic->GetLowerDeviationLine()->SetStr(L"-0,2");
  // One decimal is set, yet the measured 10 is written without ",0": trailing zeros are dropped.
  EXPECT_EQ(automatic->GetStr(), L"10 +0,1 -0,2");
  // The switch alone adds nothing to the text while the quality is empty, though the file records
  // tolerance=1, as checked below.
  automatic->SetToleranceOn(true);
  EXPECT_EQ(automatic->GetStr(), L"10 +0,1 -0,2");  // no quality written
  EXPECT_EQ(fixed->GetStr(), L"12,5");
  vtapi::ISymbols2DContainerPtr symbols = View(document);
  EXPECT_EQ(TextOf(symbols->GetRadialDimensions()->GetItem(0)), L"R3");
  EXPECT_EQ(TextOf(symbols->GetAngleDimensions()->GetItem(0)), L"90°");
  EXPECT_EQ(symbols->GetDiametralDimensions()->GetCount(), 0);
  const std::string text = host().DocumentText(document);
  EXPECT_NE(text.find("auto=1 nominal=\"\" decimals=1 tolerance=1 quality=\"\" deviation=1 upper=\"0,1\" lower=\"-0,2\""),
            std::string::npos);
  EXPECT_NE(text.find("auto=0 nominal=\"12,5\" decimals=2"), std::string::npos);
  // the dimension made by a library: an automatic nominal, on the view's collection
  vtapi::IDiametralDimensionPtr made = symbols->GetDiametralDimensions()->Add(0);
  ASSERT_TRUE(made);
  // A dimension made through the collection starts with an automatic nominal, so the radius of 4
  // alone gives the diameter 8 with its sign.
  made->SetCircle(0, 0, 4);
  EXPECT_EQ(vtapi::IDimension2DPtr(made)->GetDimensionText()->GetStr(), L"⌀8");
}

TEST_F(ParametricDocumentTest, ViewTellsTheVariableThatDrivesADimension) {
  vtapi::IVeltraDocumentPtr document = Open(kPlate);
  vtapi::IViewParametricPtr view = View(document);
  ASSERT_TRUE(view);
  EXPECT_EQ(view->GetDimensionVariable(LineDimension(document, 0))->GetName(), L"vs");
  EXPECT_EQ(view->GetDimensionVariable(LineDimension(document, 1))->GetName(), L"vw");
  vtapi::ISymbols2DContainerPtr symbols = View(document);
  // Null has three causes here: a dimension with no variable, a null argument, and a dimension
  // from another view. A caller cannot tell them apart by the result.
  EXPECT_FALSE(view->GetDimensionVariable(symbols->GetRadialDimensions()->GetItem(0)));
  EXPECT_FALSE(view->GetDimensionVariable(nullptr));
  // a dimension of another document's view is not this view's
  vtapi::IVeltraDocumentPtr other = Open(kPlate, "other.vfg");
  // The other document has the same text, with the same reference and variable name, so the answer
  // must go by the object itself and not by its number.
  EXPECT_FALSE(view->GetDimensionVariable(LineDimension(other, 0)));
}

TEST_F(ParametricDocumentTest, LayersKeepTheirStateInTheFile) {
  vtapi::IVeltraDocumentPtr document = Open(kPlate);
  vtapi::ILayersPtr layers = View(document)->GetLayers();
  vtapi::ILayerStatePtr base = layers->GetItem(0), working = layers->GetItem(1);
  EXPECT_TRUE(base->IsCurrent());
  // Making one layer current takes that state from the one that had it, so base is no longer
  // current below.
  working->SetCurrent();
  EXPECT_TRUE(working->Update());
  EXPECT_TRUE(working->IsCurrent());
  EXPECT_FALSE(base->IsCurrent());
  // Taking the activity off a layer is written as visible=0 in the file, the same field that hides
  // it in the picture.
  base->SetActive(false);
  EXPECT_FALSE(base->IsActive());
  const std::string text = host().DocumentText(document);
  EXPECT_NE(text.find("layer number=0 name=\"Детали\" visible=0"), std::string::npos);
  // The current layer is a record at the end of its view. kPlate has none, and its layer 0 is the
  // current one on opening.
  EXPECT_NE(text.find("    currentlayer number=15\n  end\n"), std::string::npos);
  // a hidden layer is left out of the picture
  std::string error;
  ASSERT_TRUE(host().WritePicture(document, "hidden", error)) << error;
  const std::string svg = FileBytes(host().Paths().work / "hidden.svg");
  // All objects of the plate lie on layer 0, so with it hidden the picture must hold no path at
  // all.
  EXPECT_EQ(svg.find("<path"), std::string::npos);
}

TEST_F(ParametricDocumentTest, CloseSavesOnlyWithTheSaveOption) {
  vtapi::IVeltraDocumentPtr document = Open(kPlate);
  vtapi::IParametricDocumentPtr parametric = document;
  Variable(parametric, L"s")->SetValue(20);
  ASSERT_TRUE(document->Close(vtapi::vtDoNotSaveChanges));
  EXPECT_EQ(FileBytes(root_ / "plate.vfg"), kPlate);
  // Open() writes kPlate afresh, so the second half starts from s = 10 whatever the first left
  // behind.
  document = Open(kPlate);
  parametric = document;
  Variable(parametric, L"s")->SetValue(20);
  ASSERT_TRUE(document->Close(vtapi::vtSaveChanges));
  EXPECT_NE(FileBytes(root_ / "plate.vfg").find("variable name=\"s\" value=20"), std::string::npos);
  // The only open document has been closed by now, so none is active.
  EXPECT_FALSE(host().ActiveDocument());
}

TEST_F(ParametricDocumentTest, DamagedRecordsOpenNothing) {
  const std::pair<std::string, std::string> cases[] = {
      {Replaced(kPlate, " auto=0 nominal=\"40\"", " nominal=\"40\""), "line 12"},
      {Replaced(kPlate, "variable name=\"w\" value=40", "variable name=\"w\" value=4x0"), "line 4"},
      {Replaced(kPlate, "    bind target=1 field=\"y1\"", "  bind target=1 field=\"y1\""), "line 15"},
  };
  for (const auto& [text, line] : cases) {
    const fs::path file = root_ / "damaged.vfg";
    std::ofstream(file, std::ios::binary) << text;
    std::string error;
    EXPECT_FALSE(host().OpenDocument(file, error));
    // The error names the line at fault, so a user can find it in the file.
    EXPECT_NE(error.find(line), std::string::npos) << error;
  }
}

TEST_F(ParametricDocumentTest, ScenarioSetsVariablesAndRebuilds) {
  std::ofstream(root_ / "plate.vfg", std::ios::binary) << kPlate;
  std::ostringstream out;
  veltra::Scenario scenario(host(), out);
  // The unknown variable makes the whole run answer false, but the steps after it are still
  // carried out: the report goes on to the failed rebuild with s = -3.
  EXPECT_TRUE(scenario.RunText("open " + (root_ / "plate.vfg").string() +
                               "\nvariable s 7.5\nrebuild\nvariables\nvariable t 1\n"
                               "variable s -3\nrebuild\n") == false);  // "variable t" names no variable
  const std::string report = out.str();
  // The report writes variables with a point, while a dimension's text has the comma of the
  // drawing, as in "7,5" below.
  EXPECT_NE(report.find("  s = 7.5\n"), std::string::npos) << report;
  EXPECT_NE(report.find("  rebuilt\n"), std::string::npos);
  EXPECT_NE(report.find("  linear vs \"7,5\"\n"), std::string::npos);
  EXPECT_NE(report.find("  radial - \"R3\"\n"), std::string::npos);
  EXPECT_NE(report.find("  no variable t\n"), std::string::npos);
  EXPECT_NE(report.find("  not rebuilt\n  [rebuild failed] plate.vfg: the size \"vs\" cannot be taken: -3\n"),
            std::string::npos)
      << report;
}

// Runs the example as a user would and looks for lines in its report. The size vs must appear both
// as "10" and as "16", that is, before and after the rebuild. Each line is sought in the whole
// report, so their order is not checked.
TEST_F(ParametricDocumentTest, ExampleScenarioRebuildsTheShippedSeamTemplate) {
  Install(BondaraKind::Stub);
  std::ostringstream out;
  veltra::Scenario scenario(host(), out);
  EXPECT_TRUE(scenario.RunFile(fs::path(SEAMLINE_EXAMPLES_DIR) / "seam-section.scenario")) << out.str();
  const std::string report = out.str();
  for (const char* line : {"  opened сС8.vfg\n", "  linear vs \"10\"\n", "  rebuilt\n", "  linear vs \"16\"\n",
                           "  linear vb \"3\"\n", "  linear ve \"22\"\n", "  angular vbeta \"45°\"\n"})
    EXPECT_NE(report.find(line), std::string::npos) << line << report;
  // The files the scenario leaves in the work folder are part of what it promises, so each one is
  // looked for by name.
  for (const char* file : {"seam-section.png", "seam-section.svg", "seam-section-rebuilt.png", "seam-section.vfg"})
    EXPECT_TRUE(fs::exists(host().Paths().work / file)) << file;
}

TEST_F(ParametricDocumentTest, ShippedTemplatesRebuildAndTheirDimensionsFollow) {
  // every joint type of ГОСТ 5264-80, those of ГОСТ 14771-76 but С1, С28, С3, and С29, С38 of
  // ГОСТ 8713-79: edges, seam, both
  const std::pair<const char*, int> standards[] = {
      {"ГОСТ 5264-80", 3 * 51}, {"ГОСТ 14771-76", 3 * 23}, {"ГОСТ 8713-79", 3 * 2}};
  // Each joint type has three fragments, so 51 types make 153 files in the first folder. The count
  // at the end catches a file that is absent or one too many, which the loop over the folder could
  // not notice.
  for (const auto& [standard, shipped] : standards) {
    SCOPED_TRACE(standard);
    const fs::path folder = BuildStage() / "Libs/Seamline/DataWeld" / standard;
    int fragments = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path().extension() != ".vfg") continue;
      SCOPED_TRACE(entry.path().filename().string());
      ++fragments;
      std::string error;
      vtapi::IVeltraDocumentPtr document = host().OpenDocument(entry.path(), error);
      ASSERT_TRUE(document) << error;
      // A template has to be stored just as the host writes it, so that opening and saving one
      // leaves its bytes alone.
      EXPECT_EQ(host().DocumentText(document), FileBytes(entry.path()));
      vtapi::IParametricDocumentPtr parametric = document;
      vtapi::IVariablePtr thickness = Variable(parametric, L"s");
      ASSERT_TRUE(thickness);
      // Adds to the thickness found in the template instead of setting a fixed one, so each is
      // rebuilt at a size that differs from the one it was stored with.
      thickness->SetValue(thickness->GetValue() + 4);
      EXPECT_TRUE(parametric->RebuildDocument()) << (host().Transcript().empty() ? "" : host().Transcript().back());
      vtapi::IViewParametricPtr view = View(document);
      vtapi::ISymbols2DContainerPtr symbols = View(document);
      vtapi::ILineDimensionsPtr dimensions = symbols->GetLineDimensions();
      for (int32_t i = 0; i < dimensions->GetCount(); ++i) {
        vtapi::IDimension2DPtr dimension = dimensions->GetItem(i);
        vtapi::IVariablePtr variable = view->GetDimensionVariable(dimension);
        // In the templates every linear dimension must be driven by a variable; one without would
        // fail here before its value is compared.
        ASSERT_TRUE(variable);
        // The nominal value is what the dimension measures on the rebuilt geometry, so this fails
        // when a binding leaves an end of the dimension or of its line behind.
        EXPECT_NEAR(dimension->GetDimensionText()->GetNominalValue(), variable->GetValue(), 1e-9);
      }
      // the two named contours: the seam (in seam drawings) and the edges
      vtapi::IDocument2DOperationsPtr operations = document;
      vtapi::IDrawingGroupsPtr groups = operations->GetDrawingGroups();
      // A name with "кромка" is an edge preparation and has the contour of the edges alone. The
      // others have two groups with the seam first, so the group at index 0 has a different name
      // in the two kinds.
      const bool seam = entry.path().filename().string().find("кромка") == std::string::npos;
      ASSERT_EQ(groups->GetCount(), seam ? 2 : 1);
      EXPECT_EQ(groups->GetItem(0)->GetName(), seam ? L"Контур шва" : L"Контур кромок");
      host().CloseDocument(document);
    }
    EXPECT_EQ(fragments, shipped);
  }
}

// Every plate's far end in the shipped templates is a break line: an open thin NURBS curve on
// its part's hatch layer whose first and last points are ends of that part's edge or outline
// lines, before and after a rebuild with a thicker and longer plate.
TEST_F(ParametricDocumentTest, ShippedBreakLinesCloseTheirPlatesAfterARebuild) {
  struct End {
    double x, y;
    int64_t layer;
  };
  // Reads the ends of lines from the document's text and not through the API, which gives each end
  // together with its layer number in one pass. Each record gives two entries.
  const auto ends = [](const std::string& text, const char* kind) {
    std::vector<End> found;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
      // Not being found at position 0 covers both a match further on and no match, so only records
      // with exactly this indent and kind are taken.
      if (line.find(std::string("    ") + kind + " ref=") != 0) continue;
      const auto field = [&](const std::string& key) {
        // The space before and the equals sign after the key make it match whole, so "x1" is not
        // found inside a longer name. The + 2 below skips those two characters, and a missing key
        // reads as 0.
        const size_t at = line.find(" " + key + "=");
        double value = 0;
        if (at != std::string::npos) std::from_chars(line.data() + at + key.size() + 2, line.data() + line.size(), value);
        return value;
      };
      const auto layer = static_cast<int64_t>(field("layer"));
      found.push_back({field("x1"), field("y1"), layer});
      found.push_back({field("x2"), field("y2"), layer});
    }
    return found;
  };
  // Run on the document as stored and again after the rebuild, so that a break line that fits only
  // at the stored size is found.
  const auto check = [&](const vtapi::IVeltraDocumentPtr& document) {
    const std::string text = host().DocumentText(document);
    const std::vector<End> lines = ends(text, "line");
    vtapi::INurbsCurvesPtr curves = vtapi::INurbsContainerPtr(View(document))->GetNurbsCurves();
    EXPECT_GE(curves->GetCount(), 2) << "every part has its far end broken";
    vtapi::IObjectLayersPtr layers = vtapi::IVeltraDocument2DPtr(document);
    for (int32_t i = 0; i < curves->GetCount(); ++i) {
      vtapi::INurbsPtr curve = curves->GetItem(i);
      vtapi::IDrawingObjectPtr object = curve;
      const int32_t layer = layers->GetObjectLayer(object);
      // These are the hatch layers of the parts. The test for the ends below counts from them: the
      // lines of the same part are on the layer before the hatch or two after it, so for 6 on
      // layers 5 and 8.
      EXPECT_TRUE(layer == 2 || layer == 6 || layer == 10) << layer;
      EXPECT_EQ(object->GetStyle(), vtapi::vtCSThinForHatch);
      EXPECT_FALSE(curve->GetClosed());
      ASSERT_GE(curve->GetPointCount(), 2);
      // Only the first and last control points are checked. An open curve passes through those
      // two, so they have to meet the plate's lines for its outline to close.
      for (const int32_t index : {0, curve->GetPointCount() - 1}) {
        double x = 0, y = 0, weight = 0;
        curve->GetPoint(index, x, y, weight);
        const bool closes = std::any_of(lines.begin(), lines.end(), [&](const End& end) {
          return (end.layer == layer - 1 || end.layer == layer + 2) && std::hypot(end.x - x, end.y - y) < 1e-9;
        });
        EXPECT_TRUE(closes) << "curve " << i << " point " << index << " at " << x << "; " << y;
      }
    }
  };
  for (const char* standard : {"ГОСТ 5264-80", "ГОСТ 14771-76"}) {
    for (const auto& entry : fs::directory_iterator(BuildStage() / "Libs/Seamline/DataWeld" / standard)) {
      if (entry.path().extension() != ".vfg") continue;
      SCOPED_TRACE(entry.path().filename().string());
      std::string error;
      vtapi::IVeltraDocumentPtr document = host().OpenDocument(entry.path(), error);
      ASSERT_TRUE(document) << error;
      check(document);
      vtapi::IParametricDocumentPtr parametric = document;
      for (const auto* name : {L"s", L"L1", L"L2"}) {
        vtapi::IVariablePtr variable = Variable(parametric, name);
        ASSERT_TRUE(variable) << vtapi::WideToUtf8(name);
        // Thickness and both lengths change together, so the ends of the curves have to follow in
        // both directions.
        variable->SetValue(variable->GetValue() + 7);
      }
      ASSERT_TRUE(parametric->RebuildDocument());
      check(document);
      host().CloseDocument(document);
    }
  }
}

// A shipped fragment's records of a kind as the file writes them: each record's fields and the
// points that follow it.
struct Record {
  // Values are the raw words of the file, quotes included: a variable reads as "vc" with its
  // quotes, and has to be compared in that form.
  std::map<std::string, std::string> fields;
  std::vector<std::pair<double, double>> points;
  // Gives 0 for a missing field as well as for one that does not begin with a number, so a field
  // that must be there is read with fields.at() instead, which throws.
  double Number(const std::string& key) const {
    const auto found = fields.find(key);
    double value = 0;
    if (found != fields.end()) std::from_chars(found->second.data(), found->second.data() + found->second.size(), value);
    return value;
  }
};
// Goes through the text line by line. A line with the exact indent and kind opens a record, and
// the point lines right after it are added to that record. Words are split at spaces, so a quoted
// value with a space in it is kept only up to the space.
std::vector<Record> RecordsOf(const std::string& text, const std::string& kind) {
  std::vector<Record> records;
  std::istringstream in(text);
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("    " + kind + " ref=", 0) == 0) {
      Record record;
      std::istringstream words(line);
      for (std::string word; words >> word;)
        if (const size_t equals = word.find('='); equals != std::string::npos)
          record.fields[word.substr(0, equals)] = word.substr(equals + 1);
      records.push_back(std::move(record));
      inside = true;
    } else if (inside && line.rfind("      point ", 0) == 0) {
      // A record serves here only to read x and y of one point with the same Number(). The 12
      // characters skipped are the indent of six and the word "point" with its space.
      Record point;
      std::istringstream words(line.substr(12));
      for (std::string word; words >> word;) point.fields[word.substr(0, word.find('='))] = word.substr(word.find('=') + 1);
      records.back().points.emplace_back(point.Number("x"), point.Number("y"));
    } else {
      // Any other line ends the record, so the points of a following object of another kind are
      // not added to this one.
      inside = false;
    }
  }
  return records;
}

// Every shipped section hatches the cut face of each part on its hatch layer, the parts the
// other way from each other, and fills the weld metal of a seam on the bead layer (an edge
// preparation has none); the hatches follow a thicker plate.
TEST_F(ParametricDocumentTest, ShippedSectionsHatchTheirPartsAndFillTheWeldMetal) {
  for (const char* standard : {"ГОСТ 5264-80", "ГОСТ 14771-76"}) {
    for (const auto& entry : fs::directory_iterator(BuildStage() / "Libs/Seamline/DataWeld" / standard)) {
      if (entry.path().extension() != ".vfg") continue;
      const std::string name = entry.path().filename().string();
      SCOPED_TRACE(name);
      std::string error;
      vtapi::IVeltraDocumentPtr document = host().OpenDocument(entry.path(), error);
      ASSERT_TRUE(document) << error;
      vtapi::IParametricDocumentPtr parametric = document;
      vtapi::IVariablePtr thickness = Variable(parametric, L"s");
      ASSERT_TRUE(thickness);
      // The rebuild comes before the hatches are read, so all checks below speak of the thicker
      // plate and not of the stored one.
      thickness->SetValue(thickness->GetValue() + 4);
      ASSERT_TRUE(parametric->RebuildDocument());
      std::map<std::string, std::set<double>> angles;  // hatch layer: angles
      int fills = 0;
      // Start values beyond any height in a drawing, so the first point of a hatch replaces both.
      double lowest = 1e9, highest = -1e9;
      for (const Record& hatch : RecordsOf(host().DocumentText(document), "hatch")) {
        EXPECT_GE(hatch.points.size(), 3u);
        // A filled hatch is the weld metal. It is counted and left out of the rest, so neither its
        // angle nor its height can stand in for that of a cut face.
        if (hatch.fields.at("fill") == "1") {
          EXPECT_EQ(hatch.fields.at("layer"), "14");
          ++fills;
          continue;
        }
        EXPECT_EQ(hatch.fields.at("style"), "2");
        EXPECT_GT(hatch.Number("step"), 0);
        angles[hatch.fields.at("layer")].insert(hatch.Number("angle"));
        for (const auto& point : hatch.points) {
          lowest = std::min(lowest, point.second);
          highest = std::max(highest, point.second);
        }
      }
      EXPECT_EQ(fills > 0, name.find("кромка") == std::string::npos);
      // Checked before the two layers are looked up, since at() throws for a layer that has no
      // hatch.
      ASSERT_EQ(angles.size(), 2u) << "both parts hatched";
      EXPECT_NE(*angles.at("2").begin(), *angles.at("6").begin());
      // The hatches together must reach at least the new thickness in height. With s raised by 4,
      // hatches left at the old outline of a flat plate would fall short by 4.
      EXPECT_GE(highest - lowest, thickness->GetValue() - 1e-9) << "the cut faces follow the thickness";
      host().CloseDocument(document);
    }
  }
}

// The root face is dimensioned at itself: both ends of a shipped c dimension are corners of the
// part's prepared edge, and its line stands beside them, not at the plate's far end.
TEST_F(ParametricDocumentTest, ShippedRootFacesAreDimensionedAtTheRootFace) {
  int found = 0;
  for (const auto& entry : fs::directory_iterator(BuildStage() / "Libs/Seamline/DataWeld/ГОСТ 5264-80")) {
    if (entry.path().extension() != ".vfg") continue;
    SCOPED_TRACE(entry.path().filename().string());
    // Reads the stored bytes without opening a document, as only the positions in the file matter
    // here and nothing is rebuilt.
    const std::string text = FileBytes(entry.path());
    const std::vector<Record> edges = RecordsOf(text, "line");
    for (const Record& size : RecordsOf(text, "lindim")) {
      // The name is compared with its quotes, because the record keeps the words of the file as
      // they stand.
      if (size.fields.at("variable") != "\"vc\"") continue;
      ++found;
      for (const char* end : {"1", "2"}) {
        const double x = size.Number(std::string("x") + end), y = size.Number(std::string("y") + end);
        const bool corner = std::any_of(edges.begin(), edges.end(), [&](const Record& line) {
          const std::string layer = line.fields.at("layer");
          // Layers 1 and 5 hold the prepared edges of the two parts; an end that meets only some
          // other line does not count as a corner.
          if (layer != "1" && layer != "5") return false;
          return std::hypot(line.Number("x1") - x, line.Number("y1") - y) < 1e-9 ||
                 std::hypot(line.Number("x2") - x, line.Number("y2") - y) < 1e-9;
        });
        EXPECT_TRUE(corner) << end << " at " << x << "; " << y;
        // The third point fixes where the dimension line stands. It must be within 8 of both ends,
        // so a line drawn out to the far end of the plate fails.
        EXPECT_LE(std::hypot(size.Number("x3") - x, size.Number("y3") - y), 8) << "the line beside the root face";
      }
    }
  }
  // Without this the test would pass if no fragment had such a dimension, for instance after its
  // variable was renamed.
  EXPECT_GT(found, 20);
}

// The text of every shipped root face c stands clear of the joint, as the fragment is and turned
// with its element (30°, upside down, mirrored, square): its box crosses no line or arc of the
// drawing, lies on no hatched cut face or weld metal, and on no other linear dimension's text.
TEST_F(ParametricDocumentTest, ShippedRootFaceTextsStandClearOfTheJoint) {
  using Corners = std::vector<std::pair<double, double>>;
  // Two segments cross when the ends of each lie on opposite sides of the other. For (0,0)-(2,2)
  // and (0,2)-(2,0) the sides are 4 and -4, then -4 and 4, so both products are negative. An end
  // that lies on the other segment gives 0 and does not count as crossing.
  const auto cross = [](std::pair<double, double> a, std::pair<double, double> b, std::pair<double, double> c,
                        std::pair<double, double> d) {
    const auto side = [](auto p, auto q, auto r) {
      return (q.first - p.first) * (r.second - p.second) - (q.second - p.second) * (r.first - p.first);
    };
    return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
  };
  const auto inside = [](const Corners& polygon, std::pair<double, double> p) {
    bool in = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
      const auto [xi, yi] = polygon[i];
      const auto [xj, yj] = polygon[j];
      // Each edge that a ray to the right of the point crosses flips the answer. The first
      // condition holds only when the edge's ends differ in height, so the division cannot be by
      // zero, and a corner at the height of the point is not counted twice.
      if ((yi > p.second) != (yj > p.second) && p.first < (xj - xi) * (p.second - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
  };
  // whether the text box meets the path (closed: a region)
  const auto meets = [&](const Corners& box, const Corners& path, bool closed) {
    // A closed path has an edge from its last point back to the first, an open one does not. An
    // open path must have at least one point, since the size is unsigned and taking 1 from 0 would
    // wrap.
    const size_t edges = closed ? path.size() : path.size() - 1;
    for (size_t i = 0; i < edges; ++i)
      for (size_t k = 0; k < 4; ++k)
        if (cross(box[k], box[(k + 1) % 4], path[i], path[(i + 1) % path.size()])) return true;
    // Catches a path that lies wholly inside the box and so crosses none of its sides.
    if (std::any_of(path.begin(), path.end(), [&](const auto& p) { return inside(box, p); })) return true;
    // When no sides cross, the box is either wholly inside the region or wholly outside it, so one
    // corner is enough to tell.
    return closed && inside(path, box[0]);
  };
  // Draws each corner 2% nearer to the centre: a box 10 wide becomes 9.8, with 0.1 free on either
  // side. A text that stands right on a line is then not taken for one that crosses it.
  const auto shrunk = [](Corners box) {  // touching is not crossing
    double cx = 0, cy = 0;
    for (const auto& [x, y] : box) cx += x / 4, cy += y / 4;
    for (auto& [x, y] : box) x = cx + (x - cx) * 0.98, y = cy + (y - cy) * 0.98;
    return box;
  };
  int checked = 0;
  for (const char* standard : {"ГОСТ 5264-80", "ГОСТ 14771-76", "ГОСТ 8713-79"}) {
    for (const auto& entry : fs::directory_iterator(BuildStage() / "Libs/Seamline/DataWeld" / standard)) {
      if (entry.path().extension() != ".vfg" || FileBytes(entry.path()).find("variable=\"vc\"") == std::string::npos)
        continue;
      const std::string name = entry.path().filename().string();
      std::string error;
      vtapi::IVeltraDocumentPtr document = host().OpenDocument(entry.path(), error);
      ASSERT_TRUE(document) << error;
      vtapi::IDrawingContainerPtr container = View(document);
      vtapi::IObjectArrangementPtr arrangement = vtapi::IAPIObjectPtr(document);
      vtapi::IDocument2DOperationsPtr operations = document;
      // Each placing starts from where the one before left the drawing: 30° and then 150° make the
      // half turn, which is mirrored next and then turned by 90°. The order is therefore part of
      // the cases.
      const std::pair<const char*, std::function<bool()>> placings[] = {
          {"as it is", [] { return true; }},
          {"turned by 30°", [&] { return arrangement->RotateObjects(container->GetObjects(), 10, 5, 30); }},
          {"upside down", [&] { return arrangement->RotateObjects(container->GetObjects(), 10, 5, 150); }},
          {"mirrored", [&] { return operations->MirrorObjects(container->GetObjects(), 0, 0, 0, 1); }},
          {"turned square", [&] { return arrangement->RotateObjects(container->GetObjects(), 0, 0, 90); }},
      };
      for (const auto& [placing, place] : placings) {
        SCOPED_TRACE(name + ", " + placing);
        ASSERT_TRUE(place());
        vtapi::IViewParametricPtr view = View(document);
        vtapi::ILineDimensionsPtr sizes = vtapi::ISymbols2DContainerPtr(View(document))->GetLineDimensions();
        Corners text;
        std::map<std::string, Corners> others;  // by their variables
        for (int32_t i = 0; i < sizes->GetCount(); ++i) {
          vtapi::IDimension2DPtr size = sizes->GetItem(i);
          vtapi::IVariablePtr variable = view->GetDimensionVariable(size);
          // Dimensions without a variable go by their index, so they are checked as neighbours of
          // the text too.
          const std::string of = variable ? vtapi::WideToUtf8(variable->GetName()) : std::to_string(i);
          (of == "vc" ? text : others[of]) = host().DimensionTextOutline(size);
        }
        // Fails when the view has no dimension driven by vc or its text has no outline; the checks
        // below would otherwise run on an empty box and find nothing.
        ASSERT_EQ(text.size(), 4u);
        text = shrunk(text);
        // Taken after the placing, so the lines, arcs and hatches have the same turned coordinates
        // as the text's outline.
        const std::string drawn = host().DocumentText(document);
        for (const Record& line : RecordsOf(drawn, "line"))
          EXPECT_FALSE(meets(text, {{line.Number("x1"), line.Number("y1")}, {line.Number("x2"), line.Number("y2")}},
                             false))
              << "crosses the line on layer " << line.fields.at("layer");
        for (const Record& arc : RecordsOf(drawn, "arc")) {
          Corners points;
          const double a1 = std::atan2(arc.Number("y1") - arc.Number("yc"), arc.Number("x1") - arc.Number("xc"));
          // The angles come out between -180° and 180°, so the end is moved by whole turns until
          // it lies past the start in the arc's direction. Counterclockwise from 170° to -170° the
          // end becomes 190°, a sweep of 20° and not of 340° the other way.
          double a2 = std::atan2(arc.Number("y2") - arc.Number("yc"), arc.Number("x2") - arc.Number("xc"));
          const bool ccw = arc.fields.at("ccw") == "1";
          while (ccw ? a2 < a1 : a2 > a1) a2 += ccw ? 2 * std::numbers::pi : -2 * std::numbers::pi;
          // The arc is checked as 32 chords through 33 points, the last of them its end, so that
          // the test for a path of straight pieces serves for arcs too.
          for (int k = 0; k <= 32; ++k) {
            const double a = a1 + (a2 - a1) * k / 32;
            points.emplace_back(arc.Number("xc") + arc.Number("r") * std::cos(a),
                                arc.Number("yc") + arc.Number("r") * std::sin(a));
          }
          EXPECT_FALSE(meets(text, points, false)) << "crosses a weld face";
        }
        // A hatch is closed, so a text lying wholly inside it is found even though it crosses none
        // of its borders.
        for (const Record& hatch : RecordsOf(drawn, "hatch"))
          EXPECT_FALSE(meets(text, hatch.points, true))
              << (hatch.fields.at("fill") == "1" ? "lies on the weld metal" : "lies on the hatching of layer ")
              << hatch.fields.at("layer");
        for (const auto& [of, other] : others)
          EXPECT_FALSE(other.size() == 4 && meets(text, other, true)) << "lies on the text of " << of;
      }
      ++checked;
      host().CloseDocument(document);
    }
  }
  // Guards against a pass with little or nothing checked, as the loop skips every fragment that
  // has no root face.
  EXPECT_GT(checked, 90);
}

// Turned with its element, a shipped section's linear dimensions go on measuring their
// variables along the element's own axes.
TEST_F(ParametricDocumentTest, TurnedDimensionsKeepTheirNominalValues) {
  for (const char* file : {"сС2.vfg", "сС8__кромка.vfg", "тТ1.vfg"}) {
    SCOPED_TRACE(file);
    std::string error;
    vtapi::IVeltraDocumentPtr document =
        host().OpenDocument(BuildStage() / "Libs/Seamline/DataWeld/ГОСТ 5264-80" / file, error);
    ASSERT_TRUE(document) << error;
    vtapi::IDrawingContainerPtr container = View(document);
    vtapi::IObjectArrangementPtr arrangement = vtapi::IAPIObjectPtr(document);
    // No variable changes in this test, so the measured sizes must stay as they were. A horizontal
    // size of 10 turned by 30° spans only 8.66 along the sheet's x, so a dimension that kept
    // measuring along the sheet would fail.
    ASSERT_TRUE(arrangement->RotateObjects(container->GetObjects(), 10, 5, 30));
    vtapi::IViewParametricPtr view = View(document);
    vtapi::ILineDimensionsPtr dimensions = vtapi::ISymbols2DContainerPtr(View(document))->GetLineDimensions();
    ASSERT_GT(dimensions->GetCount(), 1);
    for (int32_t i = 0; i < dimensions->GetCount(); ++i) {
      vtapi::IDimension2DPtr dimension = dimensions->GetItem(i);
      EXPECT_NEAR(dimension->GetDimensionText()->GetNominalValue(), view->GetDimensionVariable(dimension)->GetValue(),
                  1e-9)
          << vtapi::WideToUtf8(view->GetDimensionVariable(dimension)->GetName());
    }
    // Turned on upside down and mirrored, they measure the same.
    ASSERT_TRUE(arrangement->RotateObjects(container->GetObjects(), 10, 5, 150));
    vtapi::IDocument2DOperationsPtr operations = document;
    ASSERT_TRUE(operations->MirrorObjects(container->GetObjects(), 0, 0, 1, 2));
    // The collection taken before the second turn is read again, so the same dimensions are
    // measured after both changes.
    for (int32_t i = 0; i < dimensions->GetCount(); ++i) {
      vtapi::IDimension2DPtr dimension = dimensions->GetItem(i);
      EXPECT_NEAR(dimension->GetDimensionText()->GetNominalValue(), view->GetDimensionVariable(dimension)->GetValue(), 1e-9);
    }
    host().CloseDocument(document);
  }
}

}  // namespace
}  // namespace seamline::test
