// Conventional seam images (203) through the host: the panel by kind, the three images drawn to
// their sizes, one unrotated image per click, the options file and the settings button.
#include <cmath>
#include <cstring>
#include <fstream>

#include <QComboBox>

#include "SLConfigFiles.h"
#include "QDialogBaseParam.h"
#include "Settings/QDialogSetting.h"
#include "Tables/CWeldSeam.h"
#include "WeldSymbolsFixture.h"

namespace seamline::test {
namespace {

using Kind = veltra::ProcessEvent::Kind;

class WeldSeamImagesTest : public WeldSymbolsTest {
 protected:
  void SetUp() override {
    WeldSymbolsTest::SetUp();
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
  }
  void Event(Kind kind, int32_t id = 0, int32_t button = 0) {
    veltra::ProcessEvent event;
    event.kind = kind;
    event.id = id;
    event.buttonId = button;
    host().QueueProcessEvent(event);
  }
  void Place(double x, double y, double angle = 0, bool dynamic = false) {
    veltra::ProcessEvent event;
    event.kind = Kind::Placement;
    event.dynamic = dynamic;
    event.x = x;
    event.y = y;
    event.angle = angle;
    host().QueueProcessEvent(event);
  }
  void Button(int32_t button) { Event(Kind::ControlCommand, button < 31800 ? 31793 : 31800, button); }
  void Print() {
    host().QueueProcessCall([this] { panels_.push_back(host().PanelText()); });
  }
  void RunImages() {
    Event(Kind::ButtonClick, kEscape);
    Run(203);
  }
  std::string Document() { return host().DocumentText(drawing_); }
  static size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
  }
  std::filesystem::path OptionsFile() const { return GetPathLibConfigFile(L"WeldSeam.cfg"); }

  vtapi::IVeltraDocumentPtr drawing_;
  std::vector<std::string> panels_;
};

TEST_F(WeldSeamImagesTest, WithoutAFileTheContactWeldIsPreviewedAtOnce) {
  Print();
  RunImages();
  ASSERT_EQ(panels_.size(), 1u);
  const std::string& panel = panels_[0];
  EXPECT_NE(panel.find("button 31796(glyph 57427 font \"Veltra Icons\" tip \"" +
                       vtapi::WideToUtf8(Text(31796)) + "\" checked)"),
            std::string::npos)
      << panel;
  for (int shown : {31804, 31802, 31803}) EXPECT_NE(panel.find("button " + std::to_string(shown)), std::string::npos);
  for (int hidden : {31805, 31801, 31811, 31806}) EXPECT_EQ(panel.find("button " + std::to_string(hidden)), std::string::npos);
  EXPECT_NE(panel.find("phantom type=7 group=1"), std::string::npos);
}

TEST_F(WeldSeamImagesTest, EachClickPlacesOneUnrotatedImageAtItsPoint) {
  Place(10, 10, 0, true);
  Place(40, 60, 30);
  Place(50, 50, 0, true);
  Button(31797);
  Button(31805);
  Place(70, 60);
  Button(31798);
  Place(100, 60, 45);
  RunImages();
  const std::string text = Document();
  EXPECT_EQ(Count(text, "macro "), 3u) << text;
  EXPECT_EQ(Count(text, "name=\"" + vtapi::WideToUtf8(Text(31796)) + "\""), 1u);
  EXPECT_EQ(Count(text, "name=\"" + vtapi::WideToUtf8(Text(31797)) + "\""), 1u);
  EXPECT_EQ(Count(text, "name=\"" + vtapi::WideToUtf8(Text(31798)) + "\""), 1u);
  // The contact weld at (40, 60): its upper apex 3 above the point, the arms 2.25 aside.
  EXPECT_NE(text.find("x=40 y=60"), std::string::npos);
  EXPECT_NE(text.find("x1=40 y1=63 x2=37.75 y2=60.75"), std::string::npos) << text;
  // The rivet's one diagonal across the hole, the point's cross unturned.
  EXPECT_NE(text.find("x1=66 y1=56 x2=74 y2=64"), std::string::npos);
  EXPECT_NE(text.find("x1=97.5 y1=60 x2=102.5 y2=60"), std::string::npos);
}

TEST_F(WeldSeamImagesTest, TheImagesToTheirSizes) {
  struct Case {
    const char* what;
    std::vector<int> buttons;
    std::vector<std::string> parts, absent;
  };
  const Case cases[] = {
      {"contact weld", {}, {"x1=0 y1=3 x2=-2.25 y2=0.75", "x1=0 y1=-3 x2=2.25 y2=-0.75", "r=1"}, {"colouring", "style=3"}},
      {"contact weld, axes and fill",
       {31802, 31804},
       {"x1=-1.5 y1=0 x2=1.5 y2=0", "x1=0 y1=-1.5 x2=0 y2=1.5", "style=3", "colouring"},
       {}},
      {"electric rivet", {31797}, {"x2=-1.41421356236 y2=-1.41421356236", "x1=1.41421356236 y1=1.41421356236", "r=2"}, {}},
      {"electric rivet with its diagonal", {31797, 31805}, {"x1=-4 y1=-4 x2=4 y2=4", "r=2"}, {"1.41421356236"}},
      {"electric rivet without a hole", {31797, 31805, 31801}, {"x1=-4 y1=-4 x2=4 y2=4"}, {"circle"}},
      {"point", {31798}, {"x1=-2.5 y1=0 x2=2.5 y2=0", "x1=0 y1=-2.5 x2=0 y2=2.5"}, {"circle"}},
  };
  for (const Case& c : cases) {
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
    for (int button : c.buttons) Button(button);
    Place(0, 0);
    RunImages();
    const std::string text = Document();
    for (const std::string& part : c.parts) EXPECT_NE(text.find(part), std::string::npos) << c.what << ": " << part;
    for (const std::string& part : c.absent) EXPECT_EQ(text.find(part), std::string::npos) << c.what << ": " << part;
  }
}

TEST_F(WeldSeamImagesTest, HoleOptionsClearEachOtherAndTheSameKindChangesNothing) {
  CWeldSeam* command = nullptr;
  auto make = CommandObjects().create;
  CommandObjects().create = [&](slCommandObject kind) {
    CBaseProcess* made = make(kind);
    if (auto* images = dynamic_cast<CWeldSeam*>(made)) command = images;
    return made;
  };
  TabParamWeldSeam seen[3]{};
  vtapi::IDrawingGroupPtr groups[2];
  Button(31797);
  Button(31805);
  host().QueueProcessCall([&] { seen[0] = command->Options(); });
  Button(31801);
  host().QueueProcessCall([&] {
    seen[1] = command->Options();
    groups[0] = command->PhantomGroup();
  });
  Button(31797);  // the kind already chosen
  host().QueueProcessCall([&] { groups[1] = command->PhantomGroup(); });
  Button(31801);
  host().QueueProcessCall([&] { seen[2] = command->Options(); });
  RunImages();
  EXPECT_TRUE(seen[0].bPrOtv);
  EXPECT_FALSE(seen[0].bNoOtv);
  EXPECT_TRUE(seen[1].bNoOtv);
  EXPECT_FALSE(seen[1].bPrOtv);
  EXPECT_TRUE(vtapi::IsSameObject(groups[0], groups[1]));
  EXPECT_FALSE(seen[2].bNoOtv);
  EXPECT_FALSE(seen[2].bPrOtv);  // turning one off leaves the other as it was
}

TEST_F(WeldSeamImagesTest, TheOptionsFileIsKeptOnlyWithItsBit) {
  SetBits(&ParamLibCommand::lParCom, 0x100000, false);
  RunImages();
  EXPECT_FALSE(std::filesystem::exists(OptionsFile()));
  SetBits(&ParamLibCommand::lParCom, 0x100000, true);
  Button(31798);
  RunImages();
  std::string bytes = seamline::test::FileBytes(OptionsFile());
  ASSERT_EQ(bytes.size(), 120u);
  TabParamWeldSeam record{};
  std::memcpy(&record, bytes.data(), sizeof record);
  EXPECT_EQ(record.iTypeSeam, 4);
  EXPECT_EQ(record.iNx, 2);
  // Kept fields survive; a kind without an image shows nothing and places nothing.
  record.iTypeSeam = 5;
  record.dLen = 12.5;
  record.lIndexArrow = 3;
  {
    std::ofstream out(OptionsFile(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&record), sizeof record);
  }
  Print();
  Place(10, 10);
  RunImages();
  EXPECT_EQ(Count(Document(), "macro "), 0u);
  const std::string& panel = panels_.back();
  const size_t kinds = panel.find("multi-button 31793");
  ASSERT_NE(kinds, std::string::npos);
  const std::string kindLine = panel.substr(kinds, panel.find('\n', kinds) - kinds);
  EXPECT_EQ(kindLine.find("checked"), std::string::npos) << kindLine;
  EXPECT_EQ(panel.find("phantom type=7"), std::string::npos) << panel;
  bytes = seamline::test::FileBytes(OptionsFile());
  std::memcpy(&record, bytes.data(), sizeof record);
  EXPECT_EQ(record.dLen, 12.5);
  EXPECT_EQ(record.lIndexArrow, 3);
}

TEST_F(WeldSeamImagesTest, ExactlyOneSideButtonIsCheckedAtCreation) {
  SetBits(&ParamLibCommand::lParCom, 0x100000, true);
  Button(31798);
  RunImages();  // writes the options file
  std::string bytes = seamline::test::FileBytes(OptionsFile());
  ASSERT_EQ(bytes.size(), 120u);
  for (bool right : {false, true}) {
    SCOPED_TRACE(right ? "right" : "left");
    TabParamWeldSeam record{};
    std::memcpy(&record, bytes.data(), sizeof record);
    record.iTypeSeam = 1;  // the kind that shows the side buttons
    record.bRightLeft = right;
    {
      std::ofstream out(OptionsFile(), std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(&record), sizeof record);
    }
    panels_.clear();
    Print();
    RunImages();
    ASSERT_EQ(panels_.size(), 1u);
    const std::string& panel = panels_[0];
    auto checked = [&](int id) {
      const size_t at = panel.find("button " + std::to_string(id) + "(");
      EXPECT_NE(at, std::string::npos) << id << "\n" << panel;
      if (at == std::string::npos) return false;
      const std::string entry = panel.substr(at, panel.find(')', at) - at);
      return entry.find(" checked") != std::string::npos;
    };
    EXPECT_EQ(checked(31811), !right);
    EXPECT_EQ(checked(31812), right);
  }
}

TEST_F(WeldSeamImagesTest, TheSettingsButtonOpensThePageOfTheKindAndTheNewSizeShowsAtOnce) {
  std::vector<int> pages;
  CommandObjects().settingsDialog = [&](int page) {
    pages.push_back(page);
    // The page changes the diameter of the contact weld in the settings file.
    ParamLibCommand changed = g_CSeamline->GetParLib();
    changed.stKontHov.dD = 3;
    SaveLoadParamCommLibFileConfig(&changed, sizeof changed, true, 2, L"Seamline.cfg");
    return SLSettingsChoice{};
  };
  std::string phantom;
  Button(31803);
  host().QueueProcessCall([&] { phantom = Document(); });
  Print();
  Button(31798);
  Button(31803);
  RunImages();
  EXPECT_EQ(pages, (std::vector<int>{1730, 1732}));
  EXPECT_NE(phantom.find("r=1.5"), std::string::npos) << phantom;
  ASSERT_EQ(panels_.size(), 1u);
  EXPECT_NE(panels_[0].find("button 31803(glyph 63177 tip \"" + vtapi::WideToUtf8(Text(31803)) + "\")"),
            std::string::npos)
      << panels_[0];
  // The phantom leaves the drawing with the command.
  EXPECT_EQ(Count(Document(), "macro "), 0u);
}

// The settings dialog itself: the contact kind's button opens page 31, whose height reaches the
// settings file and the command's record.
TEST_F(WeldSeamImagesTest, TheSettingsButtonOpensTheSymbolPageAndItsHeightIsStored) {
  QString shown;
  host().Dialogs().Expect("QDialogSetting");
  host().Dialogs().Call([&shown](QWidget& window) {
    QDialogBaseParam* page = static_cast<QDialogSetting&>(window).GetPage();
    if (!page) return;
    shown = page->objectName();
    page->findChild<QComboBox*>("comboBox_H")->setEditText(QStringLiteral("9"));
  });
  host().Dialogs().Click("okButton");
  Button(31803);
  RunImages();
  EXPECT_EQ(shown, QStringLiteral("QDialogParam31"));
  ParamLibCommand stored{};
  ASSERT_TRUE(SaveLoadParamCommLibFileConfig(&stored, sizeof stored, false, 2, L"Seamline.cfg"));
  EXPECT_DOUBLE_EQ(stored.stKontHov.dH, 9);
  EXPECT_DOUBLE_EQ(g_CSeamline->GetParLib().stKontHov.dH, 9);
}

TEST_F(WeldSeamImagesTest, TheWrappersNeverCreatedChangeNothingInTheRunningCommand) {
  CWeldSeam* command = nullptr;
  auto make = CommandObjects().create;
  CommandObjects().create = [&](slCommandObject kind) {
    CBaseProcess* made = make(kind);
    if (auto* images = dynamic_cast<CWeldSeam*>(made)) command = images;
    return made;
  };
  std::string before, after;
  TabParamWeldSeam kept{}, record{};
  double steps[2] = {-7.5, -7.5};
  int32_t counts[2] = {-3, -3};
  int indexes[3] = {};
  Print();
  host().QueueProcessCall([&] {
    before = host().PanelText();
    TabParamWeldSeam& options = command->Options();
    options.bUkazPoint = true;  // a mix the panel's placing buttons would never leave
    options.bUkazObj = true;
    std::memcpy(&kept, &options, sizeof kept);  // padding too, for the byte comparison
    CWeldSeam::UnboundControls& u = command->Unbound();
    u.listObj.ResetSaveList();
    u.massiv.VisibleMultiButtonMassivSeam(options);
    u.massiv.GetStepX(steps[0]);
    u.massiv.GetStepY(steps[1]);
    u.massiv.GetCountX(counts[0]);
    u.massiv.GetCountY(counts[1]);
    u.massiv.SetFixStepX(true);
    u.massiv.SetFixStepY(true);
    u.massiv.SetFixCountX(true);
    u.massiv.SetFixCountY(true);
    u.paramDop.VisibleMultiButtonParamDopSeam(options.iTypeSeam);
    u.pointAngle.VisiblePointAngleSeam(true);
    u.text.VisiblePropCtrlTextSeam(true);
    int at = 0;
    for (int index : {-1, 0, 4}) indexes[at++] = u.text.GetTypeCurrentIndex(index);
    u.wayCreate.VisibleMultiButtonWayCreateSeam(options.iTypeSeam);
    u.wayCreate.SetCreatePointObj(options);
    u.wayCreate.SteNapravlToObj(true);
    std::memcpy(&record, &options, sizeof record);
    after = host().PanelText();
  });
  RunImages();
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(before, after);
  EXPECT_EQ(std::memcmp(&kept, &record, sizeof kept), 0);
  EXPECT_EQ(steps[0], -7.5);
  EXPECT_EQ(steps[1], -7.5);
  EXPECT_EQ(counts[0], -3);
  EXPECT_EQ(counts[1], -3);
  EXPECT_EQ(indexes[0], -1);
  EXPECT_EQ(indexes[1], 0);
  EXPECT_EQ(indexes[2], 4);
  for (int id : {31833, 31835, 30168, 31840, 31819, 31843, 31823})
    EXPECT_EQ(before.find(std::to_string(id)), std::string::npos) << id;
}

}  // namespace
}  // namespace seamline::test
