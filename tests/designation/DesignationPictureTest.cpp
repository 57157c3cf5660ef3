// The sample designations written onto leaders of a drawing, and the drawing's picture (kept
// in the build's work folder for a person to check against the standard).
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>

#include "DesignationFixture.h"
#include "TestPictures.h"

namespace seamline::test {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class DesignationPictureTest : public DesignationTest {
 protected:
  vtapi::ISymbols2DContainerPtr CurrentView() {
    vtapi::IVeltraDocument2DPtr document = drawing_;
    return document->GetViewsAndLayersManager()->GetViews()->GetActiveView();
  }
  // A leader at (x, y) with its arrow below left, the model's texts above and below the shelf.
  vtapi::ILeaderPtr Place(CTextOboznSvHov& model, double x, double y) {
    vtapi::ILeaderPtr leader = CurrentView()->GetLeaders()->Add(vtapi::vtDrLeader);
    vtapi::IBranchsPtr branchs = vtapi::IBaseLeaderPtr(leader)->GetBranchs();
    branchs->SetX0(x);
    branchs->SetY0(y);
    branchs->AddBranch(x - 15, y - 12);
    leader->SetShelfDirection(vtapi::vtLSRight);
    leader->GetText(vtapi::vtLeaderTextOnShelf)->SetStr(model.GetOboznTextUp(false, nullptr, true));
    leader->GetText(vtapi::vtLeaderTextUnderShelf)->SetStr(model.GetOboznTextDown(false, nullptr, false));
    vtapi::IDrawingObjectPtr(leader)->Update();
    return leader;
  }
};

std::vector<CTextOboznSvHov> SampleDesignations(const std::function<CTextOboznSvHov()>& fillet) {
  std::vector<CTextOboznSvHov> samples;
  CTextOboznSvHov signs = fillet();  // signs and roughness on both sides
  signs.m_CDopZnHer.m_bUsHvUp = signs.m_CDopZnHer.m_bNapDown = true;
  signs.m_CDopZnHer.SetAttrSpaceDopZnTypeZnHerh(0, 1);
  signs.m_CDopZnHer.m_sHerohUp = L"Rz20";
  signs.m_CDopZnHer.m_sHerohDown = L"Ra6,3";
  samples.push_back(signs);
  CTextOboznSvHov twoSided = fillet();  // the back leg under the shelf
  twoSided.m_sTip = L"Т3";
  twoSided.m_lTypeParam = 0x22;
  twoSided.m_sParamObor = L"6";
  twoSided.m_CDopZnHer.m_bNoZamDown = twoSided.m_CDopZnHer.m_bUsHvDown = twoSided.m_CDopZnHer.m_bUsHvUp = true;
  samples.push_back(twoSided);
  CTextOboznSvHov method = fillet();  // a method in two levels
  method.m_sStandart = L"ГОСТ 14771-76";
  method.m_sSposob = L"ИП/УП";
  method.bSposobParam_ = true;
  samples.push_back(method);
  CTextOboznSvHov chain = fillet();  // an intermittent chain seam
  chain.m_sLhov = L"50";
  chain.m_sHag = L"100";
  chain.m_bZnakHag = true;
  chain.m_CDopZnHer.m_bNoZamUp = true;
  samples.push_back(chain);
  CTextOboznSvHov identical = fillet();  // with the identical-seam text
  identical.m_CDopZnHer.m_sText = L"3 шва";
  identical.m_CDopZnHer.m_iTextUpDown = 1;
  identical.m_CDopZnHer.m_sHerohDown = L"Rz40";
  samples.push_back(identical);
  return samples;
}

TEST_F(DesignationPictureTest, SampleDesignationsOnLeadersOfADrawing) {
  auto samples = SampleDesignations([] { return Model(L"ГОСТ 5264-80", L"Т1", 2, L"5"); });
  double y = 200;
  for (CTextOboznSvHov& model : samples) {
    vtapi::ILeaderPtr leader = Place(model, 40, y);
    EXPECT_EQ(leader->GetText(vtapi::vtLeaderTextOnShelf)->GetStr(), model.sTextInfoUp_);
    EXPECT_EQ(leader->GetText(vtapi::vtLeaderTextUnderShelf)->GetStr(), model.sTextInfoDown_);
    y -= 35;
  }
  std::string error;
  ASSERT_TRUE(host().WritePicture(drawing_, "designation-texts", error)) << error;
  const std::string svg = ReadAll(stage_ / "Work" / "designation-texts.svg");
  for (const char* shown : {"ГОСТ 5264-80-Т1-", "ГОСТ 5264-80-Т3-", "ГОСТ 14771-76-Т1-ИП", "УП", "Rz20", "Ra6,3", "3 шва"})
    EXPECT_NE(svg.find(shown), std::string::npos) << shown;
  EXPECT_EQ(svg.find("@+"), std::string::npos);
  EXPECT_EQ(svg.find("@$"), std::string::npos);
  const std::string png = ReadAll(stage_ / "Work" / "designation-texts.png");
  ASSERT_GT(png.size(), 1000u);
  EXPECT_EQ(png.substr(1, 3), "PNG");

  // Kept for review among the tests' pictures.
  const fs::path review = TestPictures();
  std::error_code ignored;
  for (const char* extension : {".svg", ".png"}) {
    fs::copy_file(stage_ / "Work" / (std::string("designation-texts") + extension),
                  review / (std::string("designation-texts") + extension), fs::copy_options::overwrite_existing,
                  ignored);
  }
}

}  // namespace
}  // namespace seamline::test
