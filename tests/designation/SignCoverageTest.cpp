// Every special sign "@+N~" the libraries write into texts is one the host's pictures draw:
// the signs the sources write as they stand, and those the libraries compose by number (the
// ISO reference-line symbols, the point arrows, the roughness signs).
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "CDataMacro.h"
#include "CDrawOboznSvHovISO.h"
#include "CTextOboznSvHovISO.h"
#include "DesignationFixture.h"
#include "veltra/Host.h"

namespace seamline::test {
namespace {

namespace fs = std::filesystem;

// The signs the sources of the three libraries write as they stand; a line that only looks a
// sign up in a text (".find(") writes none.
std::set<int> WrittenLiteralSigns() {
  std::set<int> signs;
  const std::regex sign(R"(@\+([0-9]+)~)");
  for (const char* folder : {"Seamline", "Bondara", "SeamlineData"}) {
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(SEAMLINE_SOURCE_DIR) / folder)) {
      const std::string extension = entry.path().extension().string();
      if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
      std::ifstream in(entry.path());
      for (std::string line; std::getline(in, line);) {
        if (line.find(".find(") != std::string::npos) continue;
        for (std::sregex_iterator it(line.begin(), line.end(), sign), end; it != end; ++it)
          signs.insert(std::stoi((*it)[1].str()));
      }
    }
  }
  return signs;
}

void AddSigns(const std::wstring& text, std::set<int>& signs) {
  const std::wregex sign(LR"(@\+([0-9]+)~)");
  for (std::wsregex_iterator it(text.begin(), text.end(), sign), end; it != end; ++it)
    signs.insert(std::stoi((*it)[1].str()));
}

class SignCoverageTest : public DesignationTest {
 protected:
  // The reference-line sign of an ISO designation whose first seam above or below has the symbol.
  static std::wstring ReferenceLineSign(int symbol, bool below) {
    CDataMacro holder;
    ParamMacroObozn& record = *holder.GetParData();
    record.lTypeObozn = 4;
    ParamMacroSvHovISO& seam = below ? record.unOb.stParISO.stPsh1Down : record.unOb.stParISO.stPsh1Up;
    seam.wsOsnRazmer[0] = L'5';
    seam.iOsnZnak = symbol;
    std::wstring text;
    holder.GetStringZnakOboznISO(text, 0);
    return text;
  }
};

TEST_F(SignCoverageTest, EverySignTheLibrariesWriteIsDrawnByThePictures) {
  std::set<int> signs = WrittenLiteralSigns();
  EXPECT_TRUE(signs.count(34) && signs.count(4) && signs.count(171)) << "the scan found the sources";
  for (int symbol = 0; symbol <= 70; ++symbol)
    for (bool below : {false, true}) AddSigns(ReferenceLineSign(symbol, below), signs);
  CDrawOboznSvHovISO drawer;
  CTextOboznSvHovISO model;
  model.m_wcPoitStart = L'A';
  model.m_wcPoitEnd = L'B';
  for (int32_t arrow : {slTypeStrelkaRL, slTypeStrelkaR, slTypeStrelkaL}) {
    model.m_iTypeStrelka = arrow;
    AddSigns(drawer.GetTextPointHov(&model, nullptr), signs);
  }
  for (int32_t national : {0, 0x10}) {
    seamline_->GetParLib().lParCom4 = national;
    for (int kind = 0; kind <= 3; ++kind)
      for (bool up : {false, true})
        for (bool gost : {false, true}) AddSigns(seamline_->GetStrZnHerh(kind, up, gost), signs);
  }
  EXPECT_TRUE(signs.count(1001) && signs.count(1023) && signs.count(1026) && signs.count(460));
  for (int sign : signs) EXPECT_TRUE(veltra::Host::DrawsSign(sign)) << "sign " << sign << " is drawn as [" << sign << "]";
  EXPECT_FALSE(veltra::Host::DrawsSign(999)) << "a sign nobody writes is not drawn";
}

}  // namespace
}  // namespace seamline::test
