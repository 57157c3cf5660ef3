// Picture columns of the seam table (228): the question that gives up the associative table,
// the cells filled with private copies of the templates scaled to fit, a missing or unsafe
// template named in a cell, and the layer and variable rules of the pictures.
#include <filesystem>
#include <fstream>

#include "TableWeldSeamFixture.h"
#include "vtapi/VtParametric.h"

namespace seamline::test {
namespace {

constexpr const wchar_t* kPictureStyle = L"Таблица сварных швов с чертежами";

class TableWeldSeamPicturesTest : public TableWeldSeamTest {
 protected:
  // The picture style placed by its centre (its picture properties are not among those every
  // designation gets: the table is made as it is); the question about pictures answered.
  void PlacePictures(bool confirm) {
    PassAnalysis();
    Event(veltra::ProcessEvent::Kind::ControlValue, 30769, 0, kPictureStyle);
    Special(kEnter);
    AnswerQuestion(true);
    Event(veltra::ProcessEvent::Kind::ControlValue, 30793, 0, L"9");
    Click(200, 100);
    AnswerQuestion(confirm);
    Run(228);
  }
  std::filesystem::path DataFolder() { return SeamlinePath().parent_path() / "DataWeld"; }
  // The seam template of С2 in the data copy becomes a fragment with one line on each of the
  // layers 0 to 16, a construction line on layer 1, a zero linear dimension on layer 1 and the
  // size-difference variable "nrb".
  void WriteLayeredSeamTemplate() {
    std::string text =
        "veltra-document 1\n"
        "document kind=\"fragment\" name=\"layers\"\n"
        "  variable name=\"nrb\" value=7 note=\"\" expr=\"\"\n"
        "  view number=0 name=\"v\" type=0 scale=1 angle=0 x=0 y=0 current=1\n";
    for (int layer = 0; layer <= 16; ++layer) text += fmt::format("    layer number={} name=\"\" visible=1\n", layer);
    int ref = 1;
    for (int layer = 0; layer <= 16; ++layer, ++ref)
      text += fmt::format("    line ref={} layer={} style=1 x1=0 y1={} x2=40 y2={}\n", ref, layer, layer, layer);
    text += fmt::format("    line ref={} layer=1 style=6 x1=0 y1=0 x2=0 y2=16\n", ref++);
    text += fmt::format(
        "    lindim ref={} layer=1 style=2 variable=\"\" orient=0 x1=5 y1=2 x2=5 y2=2 x3=5 y3=8 auto=1 nominal=\"\" "
        "decimals=1 tolerance=0 quality=\"\" deviation=0 upper=\"\" lower=\"\"\n",
        ref++);
    text += "  end\nend\n";
    WriteSeamTemplate(text);
  }
  // The seam template of С2 in the data copy becomes the given fragment. The data copy may share
  // its files with the installation: a new file, never a write into it.
  void WriteSeamTemplate(const std::string& text) {
    const std::filesystem::path file = DataFolder() / "ГОСТ 5264-80" / "сС2__шов.vfg";
    std::filesystem::remove(file);
    std::ofstream(file, std::ios::binary) << text;
  }
  // The designations drawing's table with its seam pictures, made with the given picture options.
  void PlaceSeamPictures(ParamSetFrw options) {
    OpenDesignations();
    AtTable([options](CTableWeldSeam& table) {
      table.TabParam().bSeam = true;
      table.TabParam().stFrwHov = options;
    });
    PlacePictures(true);
  }
  // The number of objects of the first seam picture of the placed table.
  size_t FirstSeamPictureObjects() {
    const std::string tables = Tables();
    const size_t at = tables.find("[picture ");
    return at == std::string::npos ? 0 : std::stoul(tables.substr(at + 9));
  }
};

TEST_F(TableWeldSeamPicturesTest, ConfirmingGivesAPlainTableWithPictures) {
  OpenDesignations();
  PlacePictures(true);
  const std::string tables = Tables();
  EXPECT_EQ(Count(tables, "table type=25"), 1u) << tables;
  // Each of the three standard seams shows its seam and its edge picture.
  EXPECT_EQ(Count(tables, "[picture "), 6u) << tables;
  EXPECT_EQ(tables.find("__шов.vfg"), std::string::npos) << tables;
  EXPECT_TRUE(host().TemporaryFilesHeld().empty());
}

TEST_F(TableWeldSeamPicturesTest, CancellingKeepsTheAssociativeTableWithPathTexts) {
  OpenDesignations();
  PlacePictures(false);
  const std::string tables = Tables();
  EXPECT_EQ(Count(tables, "table type=76"), 1u) << tables;
  EXPECT_EQ(Count(tables, "[picture "), 0u) << tables;
  EXPECT_NE(tables.find("ГОСТ 5264-80/сС2__шов.vfg"), std::string::npos) << tables;
}

// The scale is the smaller of the two ratios of the cell less its margins to the fragment: a
// small fragment is enlarged too.
TEST_F(TableWeldSeamPicturesTest, PicturesFitTheirCellsKeepingTheAspect) {
  OpenDesignations();
  PlacePictures(true);
  const std::string tables = Tables();
  const size_t at = tables.find("[picture ");
  ASSERT_NE(at, std::string::npos) << tables;
  const size_t scaleAt = tables.find("scale ", at);
  const double scale = std::stod(tables.substr(scaleAt + 6, tables.find(']', scaleAt) - scaleAt - 6));
  // The seam picture of С2: a fragment of about 49 x 9 in a cell of 60 x 40.
  EXPECT_GT(scale, 0.9) << tables;
  EXPECT_LT(scale, 60.0) << tables;
}

TEST_F(TableWeldSeamPicturesTest, MissingTemplateKeepsItsTextAndTheTemplatesNeverChange) {
  const std::filesystem::path seam = DataFolder() / "ГОСТ 5264-80" / "сС2__шов.vfg";
  ASSERT_TRUE(std::filesystem::exists(seam));
  std::filesystem::remove(seam);
  const std::filesystem::path edge = DataFolder() / "ГОСТ 5264-80" / "сС2__кромка.vfg";
  const auto written = std::filesystem::last_write_time(edge);
  OpenDesignations();
  PlacePictures(true);
  const std::string tables = Tables();
  EXPECT_TRUE(Shown(32123));
  EXPECT_NE(tables.find("ГОСТ 5264-80/сС2__шов.vfg"), std::string::npos) << tables;
  EXPECT_EQ(Count(tables, "[picture "), 5u) << tables;
  EXPECT_EQ(std::filesystem::last_write_time(edge), written);
  EXPECT_TRUE(host().TemporaryFilesHeld().empty());
}

TEST_F(TableWeldSeamPicturesTest, OnlyRelativePathsBelowTheDataFolderAreTaken) {
  struct Case {
    std::wstring path;
    bool safe;
  };
  for (const Case& c : {Case{L"ГОСТ 5264-80/сС2__шов.vfg", true}, Case{L"/etc/passwd", false},
                        Case{L"../Settings/Seamline.cfg", false}, Case{L"ГОСТ 5264-80/../../x.vfg", false},
                        Case{L"ГОСТ\\..\\x.vfg", false}, Case{L"C:\\x.vfg", false}, Case{L"a\nb.vfg", false},
                        Case{L"", false}})
    EXPECT_EQ(CTableWeldSeam::IsTemplatePathSafe(c.path), c.safe) << vtapi::WideToUtf8(c.path);
}

// Prepared seam pictures keep the layers their options ask for, lose zero linear dimensions on
// request, and their size-difference variables take the library's value or 0.
TEST_F(TableWeldSeamPicturesTest, PreparedSeamPictureLosesTheLayersItsOptionsLeaveOut) {
  struct Case {
    bool razm, razmHov, deleteZero;
    size_t objects;  // of the 17 lines, the construction line and the dimension
  };
  const Case cases[] = {{false, false, false, 17 - 6 + 1 + 1}, {true, false, false, 17 - 2 + 1 + 1},
                        {true, true, true, 17 - 5 + 1}};
  for (const Case& c : cases) {
    WriteLayeredSeamTemplate();
    OpenDesignations();
    AtTable([&c](CTableWeldSeam& table) {
      table.TabParam().bSeam = true;
      table.TabParam().stFrwHov = {c.razm, c.razmHov, c.deleteZero, false, false};
    });
    PlacePictures(true);
    EXPECT_EQ(FirstSeamPictureObjects(), c.objects) << Tables();
    host().CloseDocument(drawing_);
  }
}

TEST_F(TableWeldSeamPicturesTest, SizeDifferenceVariablesTakeTheLibraryValueOrZero) {
  g_CSeamline->GetParLib().dRazmRazn = 2.5;
  const std::filesystem::path file = host().Paths().work / "variables.vfg";
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      << "veltra-document 1\ndocument kind=\"fragment\" name=\"variables\"\n"
         "  variable name=\"nrb\" value=1 note=\"\" expr=\"\"\n  variable name=\"nrf\" value=1 note=\"\" expr=\"\"\n"
         "  variable name=\"nrfn\" value=1 note=\"\" expr=\"\"\n  variable name=\"b\" value=1 note=\"\" expr=\"\"\n"
         "  view number=0 name=\"v\" type=0 scale=1 angle=0 x=0 y=0 current=1\n    layer number=0 name=\"\" visible=1\n"
         "  end\nend\n";
  std::string error;
  vtapi::IVeltraDocumentPtr fragment = host().OpenDocument(file, error);
  ASSERT_TRUE(fragment) << error;
  struct Case {
    const wchar_t* name;
    bool no, null;
    bool sizeVariable;
    double value;
  };
  const Case cases[] = {{L"nrb", false, true, true, 2.5},  {L"nrf", true, false, true, 0},
                        {L"nrfn", true, false, true, 2.5}, {L"nrfn", false, true, true, 0},
                        {L"b", true, true, false, 9}};
  for (const Case& c : cases) {
    vtapi::IVariablePtr variable;
    for (const vtapi::IVariablePtr& v : vtapi::IParametricDocumentPtr(fragment)->GetVariables(vtapi::vtVariablesAll))
      if (v->GetName() == c.name) variable = v;
    ASSERT_TRUE(variable);
    variable->SetValue(9);
    EXPECT_EQ(CTableWeldSeam::SetParamRaznDetalWeldSeam(variable, c.no, c.null), c.sizeVariable);
    EXPECT_DOUBLE_EQ(variable->GetValue(), c.value) << vtapi::WideToUtf8(c.name);
  }
}

// The seam picture's dimensions show the names of the variables that drive them (through a name
// with leading "v"), without the texts before and after, in the names' look; a dimension of a
// size-difference variable keeps its measured value. The picture cells take the picture format.
TEST_F(TableWeldSeamPicturesTest, DimensionsShowTheNamesOfTheirVariables) {
  g_CSeamline->GetParLib().dRazmRazn = 2;
  const std::string dimension =
      "    lindim ref={} layer=13 style=2 variable=\"{}\" orient=0 x1=0 y1={} x2={} y2={} x3=0 y3={} auto=1 "
      "nominal=\"\" decimals=1 tolerance=0 quality=\"\" deviation=0 upper=\"\" lower=\"\" before=\"~\" "
      "after=\"*\"\n";
  std::string text =
      "veltra-document 1\ndocument kind=\"fragment\" name=\"names\"\n"
      "  variable name=\"b\" value=3 note=\"\" expr=\"\"\n  variable name=\"vb\" value=3 note=\"\" expr=\"b\"\n"
      "  variable name=\"nrb\" value=0 note=\"\" expr=\"\"\n  variable name=\"vvs\" value=4 note=\"\" expr=\"\"\n"
      "  view number=0 name=\"v\" type=0 scale=1 angle=0 x=0 y=0 current=1\n"
      "    layer number=4 name=\"\" visible=1\n    layer number=13 name=\"\" visible=1\n"
      "    line ref=1 layer=4 style=1 x1=0 y1=0 x2=3 y2=0\n";
  text += fmt::format(fmt::runtime(dimension), 2, "vb", 0, 3, 0, -6);
  text += fmt::format(fmt::runtime(dimension), 3, "nrb", 10, 0, 10, 16);
  text += fmt::format(fmt::runtime(dimension), 4, "vvs", 20, 4, 20, 26);
  text +=
      "    bind target=1 field=\"x2\" expr=\"vb\"\n    bind target=2 field=\"x2\" expr=\"vb\"\n"
      "    bind target=3 field=\"x2\" expr=\"nrb\"\n  end\nend\n";
  WriteSeamTemplate(text);
  PlaceSeamPictures({true, false, false, true, false});
  const std::string tables = Tables();
  // "nrb" keeps its size (the library's difference); "vvs" drives its dimension, but no variable
  // is named "s": both keep their values with their texts.
  EXPECT_NE(tables.find("sizes b, ~2*, ~4*]"), std::string::npos) << tables;
  EXPECT_NE(tables.find("[format 1 1 1 0 5 0 0]"), std::string::npos) << tables;
}

// A dimension that shows a variable's name keeps the round brackets of a reference size and
// loses square ones; the setting is kept in the picture the cell holds.
TEST_F(TableWeldSeamPicturesTest, NamedSizesKeepOnlyTheBracketsOfAReferenceSize) {
  const std::string dimension =
      "    lindim ref={} layer=13 style=2 variable=\"vb\" orient=0 x1=0 y1={} x2=3 y2={} x3=0 y3={} auto=1 "
      "nominal=\"\" decimals=1 tolerance=0 quality=\"\" deviation=0 upper=\"\" lower=\"\" brackets={}\n";
  std::string text =
      "veltra-document 1\ndocument kind=\"fragment\" name=\"brackets\"\n"
      "  variable name=\"b\" value=3 note=\"\" expr=\"\"\n  variable name=\"vb\" value=3 note=\"\" expr=\"b\"\n"
      "  view number=0 name=\"v\" type=0 scale=1 angle=0 x=0 y=0 current=1\n"
      "    layer number=4 name=\"\" visible=1\n    layer number=13 name=\"\" visible=1\n"
      "    line ref=1 layer=4 style=1 x1=0 y1=0 x2=3 y2=0\n";
  text += fmt::format(fmt::runtime(dimension), 2, 0, 0, -6, 1);
  text += fmt::format(fmt::runtime(dimension), 3, 10, 10, 16, 2);
  text += "    bind target=2 field=\"x2\" expr=\"vb\"\n    bind target=3 field=\"x2\" expr=\"vb\"\n  end\nend\n";
  WriteSeamTemplate(text);
  PlaceSeamPictures({true, false, false, false, false});
  EXPECT_NE(Tables().find("sizes (b), b]"), std::string::npos) << Tables();
  const std::string document = host().DocumentText(drawing_);
  const size_t picture = document.find("cellpic ");
  ASSERT_NE(picture, std::string::npos) << document;
  const std::string cell = document.substr(picture, document.find("\n        end", picture) - picture);
  EXPECT_NE(cell.find(" brackets=1"), std::string::npos) << cell;
  EXPECT_EQ(cell.find(" brackets=2"), std::string::npos) << cell;
}

// The shipped seam template of С2 shows the names of its sizes, its plates and bead, and the
// plates' far ends as break lines: a thin open curve on each plate's hatch layer.
TEST_F(TableWeldSeamPicturesTest, ShippedSeamPictureNamesItsSizes) {
  OpenDesignations();
  AtTable([](CTableWeldSeam& table) {
    table.TabParam().bSeam = true;
    table.TabParam().stFrwHov = {true, false, false, false, false};
  });
  PlacePictures(true);
  const std::string tables = Tables();
  EXPECT_NE(tables.find("sizes b, e, g]"), std::string::npos) << tables;
  const std::string text = host().DocumentText(drawing_);
  const size_t picture = text.find("cellpic ");
  ASSERT_NE(picture, std::string::npos) << text;
  const std::string cell = text.substr(picture, text.find("\n        end", picture) - picture);
  for (const char* breakLine : {"nurbs ref=", " layer=2 style=11 closed=0\n", " layer=6 style=11 closed=0\n"})
    EXPECT_NE(cell.find(breakLine), std::string::npos) << breakLine << cell;
}

// With the option, a linear dimension goes when its automatic size is 0 within 1e-5 or its own
// nominal text is exactly "0".
TEST_F(TableWeldSeamPicturesTest, ZeroLinearDimensionsGoOnRequest) {
  const std::string dimension =
      "    lindim ref={} layer=13 style=2 variable=\"\" orient=0 x1=0 y1={} x2={} y2={} x3=0 y3={} auto={} "
      "nominal=\"{}\" decimals=5 tolerance=0 quality=\"\" deviation=0 upper=\"\" lower=\"\"\n";
  std::string text =
      "veltra-document 1\ndocument kind=\"fragment\" name=\"zero\"\n"
      "  view number=0 name=\"v\" type=0 scale=1 angle=0 x=0 y=0 current=1\n"
      "    layer number=4 name=\"\" visible=1\n    layer number=13 name=\"\" visible=1\n"
      "    line ref=1 layer=4 style=1 x1=0 y1=0 x2=30 y2=20\n";
  struct Case {
    double size;
    bool automatic;
    const char* nominal;
  };
  const Case cases[] = {{0.000005, true, ""}, {0.00002, true, ""}, {4, false, "0"}, {4, false, "0,0"}};
  int ref = 2;
  for (const Case& c : cases) {
    const double y = 5.0 * ref;
    text += fmt::format(fmt::runtime(dimension), ref++, y, c.size, y, y + 3, c.automatic ? 1 : 0, c.nominal);
  }
  text += "  end\nend\n";
  WriteSeamTemplate(text);
  PlaceSeamPictures({true, false, true, false, false});
  const std::string tables = Tables();
  EXPECT_NE(tables.find("sizes 0,00002, 0,0]"), std::string::npos) << tables;
}

// A template the cell cannot take (it holds nothing to draw) is told for its row; the other
// rows get their pictures.
TEST_F(TableWeldSeamPicturesTest, EmptyTemplateIsToldAndTheOtherRowsGetTheirPictures) {
  const std::filesystem::path file = DataFolder() / "ГОСТ 5264-80" / "сС2__шов.vfg";
  std::filesystem::remove(file);
  std::ofstream(file, std::ios::binary)
      << "veltra-document 1\ndocument kind=\"fragment\" name=\"empty\"\n"
         "  view number=0 name=\"v\" type=0 scale=1 angle=0 x=0 y=0 current=1\n  end\nend\n";
  OpenDesignations();
  PlacePictures(true);
  EXPECT_TRUE(Shown(32122));
  EXPECT_EQ(Count(Tables(), "[picture "), 5u) << Tables();
  EXPECT_TRUE(host().TemporaryFilesHeld().empty());
}

// The combined picture of seam and edge loses its construction lines and nothing else; the
// library's document is active again afterwards.
TEST_F(TableWeldSeamPicturesTest, CombinedPictureLosesItsConstructionLinesOnly) {
  OpenDesignations();
  std::string text =
      "veltra-document 1\ndocument kind=\"fragment\" name=\"combined\"\n"
      "  view number=0 name=\"v\" type=0 scale=1 angle=0 x=0 y=0 current=1\n";
  for (int layer = 0; layer <= 15; ++layer) text += fmt::format("    layer number={} name=\"\" visible=1\n", layer);
  for (int layer = 0; layer <= 15; ++layer)
    text += fmt::format("    line ref={} layer={} style=1 x1=0 y1={} x2=40 y2={}\n", layer + 1, layer, layer, layer);
  text += "    line ref=17 layer=1 style=6 x1=0 y1=0 x2=0 y2=15\n    line ref=18 layer=15 style=6 x1=40 y1=0 x2=40 y2=15\n";
  text += "  end\nend\n";
  const std::filesystem::path file = host().Paths().work / "combined.vfg";
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  g_CSeamline->SetCommandId(228);
  CTableWeldSeam table;
  std::wstring path = QString::fromStdString(file.string()).toStdWString();
  int error = 0;
  ASSERT_TRUE(table.CreateFileFrwSeamConstr(path, error));
  std::ifstream in(file, std::ios::binary);
  const std::string written((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(Count(written, "    line ref="), 16u) << written;
  EXPECT_EQ(Count(written, "style=6"), 0u) << written;
  EXPECT_TRUE(vtapi::IsSameObject(host().ActiveDocument(), drawing_));
}

TEST_F(TableWeldSeamPicturesTest, LayersOfThePicturesFollowTheirOptions) {
  g_CSeamline->SetCommandId(228);
  CTableWeldSeam table;
  struct Case {
    bool razm, razmHov;
    std::vector<int> removed;
  };
  const Case cases[] = {{false, false, {0, 3, 7, 11, 13, 15}}, {true, false, {0, 15}}, {true, true, {0, 3, 7, 11, 15}}};
  for (const Case& c : cases) {
    table.TabParam().stFrwHov.bRazm = c.razm;
    table.TabParam().stFrwHov.bRazmHov = c.razmHov;
    table.TabParam().stFrwKromka = {c.razm, c.razmHov, false, false, false};
    for (int layer = 0; layer <= 20; ++layer) {
      const bool removed = std::find(c.removed.begin(), c.removed.end(), layer) != c.removed.end();
      EXPECT_EQ(table.IsDeleteObjLayer(CTableWeldSeam::typeFrwHOV, layer), removed) << layer;
    }
    // The edge picture has no seam-only option: with dimensions kept its dimension layers stay.
    EXPECT_EQ(table.IsDeleteObjLayer(CTableWeldSeam::typeFrwKR, 3), !c.razm);
    EXPECT_EQ(table.IsDeleteObjLayer(CTableWeldSeam::typeFrwKR, 13), !c.razm);
  }
}

}  // namespace
}  // namespace seamline::test
