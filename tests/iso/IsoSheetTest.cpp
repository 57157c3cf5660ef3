// The sheet of every ISO joint and supplementary symbol above and below a reference line,
// and sample designations in each leader variant and shelf direction; its picture is kept
// in the build's work folder for a person to compare with the figures of ISO 2553.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "IsoFixture.h"
#include "SLDrawPrimitives.h"
#include "TestPictures.h"

namespace seamline::test {
namespace {

namespace fs = std::filesystem;

class IsoSheetTest : public IsoTest {
 protected:
  // One cell: a reference line with the symbol above and below it and its number.
  void Cell(double x, double y, int symbol, bool joint) {
    vtapi::IMacroObjectPtr macro = Scratch();
    vtapi::IAnnotativeContainerPtr ann = macro;
    vtapi::IDocument2DOperationsPtr operations = drawing_;
    // Drawn in view coordinates before the local system is pushed: the line runs 12 to each side
    // of x, 24 in all.
    AnnLineSegment(ann, x - 1.2 * kD, y, x + 1.2 * kD, y);
    std::wstring label = std::to_wstring(symbol);
    AnnDrawingText(ann, label, x - 1.2 * kD, y + 1.2 * kD, vtapi::vtAlLeft, 0, 2.5, 1);
    // The symbols are drawn around the origin, and this moves them to the cell. It must be popped
    // before the next cell, or that one's coordinates would be offset by this one's.
    operations->PushLocalSystem(x, y, 0, 1, 1);
    for (bool down : {false, true}) {
      if (joint)
        drawer_->DrawOsnovZnak(macro, ann, symbol, 0, down, false, L"", L"");
      else
        drawer_->DrawDopZnak(ann, symbol, down);
    }
    operations->PopLocalSystem();
    vtapi::IDrawingObjectPtr(macro)->Update();
  }
  void Designation(CTextOboznSvHovISO& model, double x, double y, vtapi::vtShelfDirectionEnum direction, int mont) {
    // Needed for each designation, because the store at the end of the previous one left the
    // drawer unready.
    drawer_->CreateTmpMacroISO(drawing2D_, &command_);
    x0_ = x;
    y0_ = y;
    Draw(model, direction, mont);
    // Handing the macro over keeps it in the drawing; one still held would be deleted with the
    // drawer. A failure here ends this helper but not the test that called it.
    ASSERT_TRUE(drawer_->StoreTmpMacroISO(nullptr, false, false));
  }
};

// Fills both sides of the first line with sizes, symbols and a framed tail text. Variants 1 and 2
// also get second seams, since variant 0 has a single reference line.
CTextOboznSvHovISO FullDesignation(int variant) {
  CTextOboznSvHovISO model;
  model.m_CParamHov1Up = CParamOboznSvHovISO();
  model.m_CParamHov1Up.m_iOsnZnak = 3;
  model.m_CParamHov1Up.m_iSymbolUglHov = 3;
  model.m_CParamHov1Up.m_sOsnRazmer = L"8";
  model.m_CParamHov1Up.m_sNElemHov = L"3";
  model.m_CParamHov1Up.m_sDlinaHov = L"50";
  model.m_CParamHov1Up.m_sHagElemHov = L"100";
  model.m_CParamHov1Down.m_iOsnZnak = 29;
  model.m_CParamHov1Down.m_iSymbolUglHov = 2;
  model.m_CParamHov1Down.m_sOsnRazmer = L"4";
  model.m_sAngl_widthUp = L"60";
  model.m_bAngl_widthUp = true;
  model.m_sHerohDown = L"Ra6,3";
  model.m_iDopZnakDown = 39;
  model.m_sSposob_TT = L"111";
  model.m_bRamkaSposob_TT = true;
  model.m_iLineNoteOption = variant;
  if (variant > 0) {
    model.m_CParamHov2Up.m_iOsnZnak = 10;
    model.m_CParamHov2Up.m_iSymbolUglHov = 2;
    model.m_CParamHov2Up.m_sOsnRazmer = L"3";
    model.m_CParamHov2Down.m_iOsnZnak = 22;
    model.m_CParamHov2Down.m_sOsnRazmer = L"5";
    model.m_bSvHov2Up = model.m_bSvHov2Down = true;
  }
  return model;
}

// A file that can't be opened gives an empty string, which the size and content checks on the
// pictures then report.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(IsoSheetTest, EverySymbolAndSampleDesignations) {
  // Symbols 34 to 45 are supplementary and go through DrawDopZnak, so they are left out here. That
  // leaves 48, and with 63 added 49 cells.
  std::vector<int> joints;
  for (int symbol = 1; symbol <= 60; ++symbol)
    if (symbol < 34 || symbol > 45) joints.push_back(symbol);
  joints.push_back(63);
  const int dops[] = {34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 61, 62};
  int index = 0;
  for (int symbol : joints) {
    // Twelve cells to a row, 32 apart: index 13 lands at x = 52, y = 368. The last, index 48, is
    // in the fifth row at y = 272, clear of the supplementary row at 230.
    Cell(20 + (index % 12) * 32, 400 - (index / 12) * 32, symbol, true);
    ++index;
  }
  index = 0;
  for (int symbol : dops) {
    Cell(20 + (index % 14) * 28, 230, symbol, false);
    ++index;
  }

  // Each leader variant in each shelf direction, with a site-weld flag on the right shelves.
  for (int variant = 0; variant < 3; ++variant) {
    CTextOboznSvHovISO model = FullDesignation(variant);
    // The rows lie at 175, 105 and 35.
    const double row = 175 - variant * 70;
    Designation(model, 20, row, vtapi::vtLSRight, 1);
    // A left shelf runs back from its start, so it begins far to the right of the one drawn from x
    // = 20.
    Designation(model, 330, row, vtapi::vtLSLeft, 0);
    // The upright pair shares an x and starts 20 apart, one going up from 130 and the other down
    // from 110, so they don't overlap.
    Designation(model, 460 + variant * 90, 130, vtapi::vtLSUp, 0);
    Designation(model, 460 + variant * 90, 110, vtapi::vtLSDown, 0);
  }
  CTextOboznSvHovISO identification;
  identification.m_iDopZnakIdentifLine = 63;
  identification.m_CParamHov1Up.m_iOsnZnak = 10;
  identification.m_CParamHov1Up.m_sOsnRazmer = L"5";
  identification.m_CParamHov1Down.m_iOsnZnak = 29;
  identification.m_CParamHov1Down.m_sOsnRazmer = L"5";
  identification.m_iIdentifLine = slISOIdentifLineDown;
  Designation(identification, 20, -20, vtapi::vtLSRight, 0);
  CTextOboznSvHovISO spot;
  // The symbol comes from the identification line, while its size, count and pitch are still taken
  // from the first upper seam, which has no symbol set.
  spot.m_iDopZnakIdentifLine = 12;
  spot.m_CParamHov1Up.m_sOsnRazmer = L"d5";
  spot.m_CParamHov1Up.m_sNElemHov = L"4";
  spot.m_CParamHov1Up.m_sHagElemHov = L"30";
  spot.m_bPointHov = true;
  spot.m_wcPoitStart = L'A';
  spot.m_wcPoitEnd = L'B';
  Designation(spot, 120, -20, vtapi::vtLSRight, 0);
  CTextOboznSvHovISO bare;
  Designation(bare, 230, -20, vtapi::vtLSRight, 0);
  CTextOboznSvHovISO staggered;
  staggered.m_CParamHov1Up.m_iOsnZnak = 10;
  staggered.m_CParamHov1Up.m_sOsnRazmer = L"5";
  staggered.m_CParamHov1Up.m_iSymbolUglHov = 2;
  staggered.m_CParamHov1Up.m_sNElemHov = L"4";
  staggered.m_CParamHov1Up.m_sDlinaHov = L"50";
  staggered.m_CParamHov1Up.m_sHagElemHov = L"100";
  staggered.m_CParamHov1Up.m_bUglHov = true;
  // The copy must follow the last setting of the upper seam; after it just the symbol differs
  // below the line.
  staggered.m_CParamHov1Down = staggered.m_CParamHov1Up;
  staggered.m_CParamHov1Down.m_iOsnZnak = 29;
  Designation(staggered, 280, -20, vtapi::vtLSRight, 0);

  std::string error;
  ASSERT_TRUE(host().WritePicture(drawing_, "iso-symbols", error)) << error;
  const std::string svg = ReadAll(stage_ / "Work" / "iso-symbols.svg");
  // The tail's process number must be present as readable text, and no "@+" may remain, which
  // would mean a symbol code was printed instead of drawn.
  EXPECT_NE(svg.find("111"), std::string::npos);
  EXPECT_EQ(svg.find("@+"), std::string::npos);
  const std::string png = ReadAll(stage_ / "Work" / "iso-symbols.png");
  // Stops the test on a missing or tiny file, so that substr below can't start past the end of the
  // string.
  ASSERT_GT(png.size(), 1000u);
  // A PNG file begins with one non-text byte followed by these three letters, hence the offset of
  // 1.
  EXPECT_EQ(png.substr(1, 3), "PNG");

  const fs::path review = TestPictures();
  // Copying for a person to look at is a convenience: a failed copy is passed over and doesn't
  // fail the test.
  std::error_code ignored;
  for (const char* extension : {".svg", ".png"})
    fs::copy_file(stage_ / "Work" / (std::string("iso-symbols") + extension),
                  review / (std::string("iso-symbols") + extension), fs::copy_options::overwrite_existing, ignored);
}

}  // namespace
}  // namespace seamline::test
