// Picture columns of the seam table (228): the question that gives up the associative table,
// the cells filled with private copies of the templates scaled to fit, a missing or unsafe
// template named in a cell, and the layer and variable rules of the pictures.
#include <filesystem>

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
