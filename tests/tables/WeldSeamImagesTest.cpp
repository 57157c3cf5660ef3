// Conventional seam images (203) through the host: the panel by kind, the three images drawn to
// their sizes, one unrotated image per click, the options file and the settings button.
#include <cmath>
#include <cstring>
#include <fstream>
#include <regex>

#include <QComboBox>

#include "SLConfigFiles.h"
#include "QDialogBaseParam.h"
#include "Settings/QDialogSetting.h"
#include "Tables/CWeldSeam.h"
#include "WeldSymbolsFixture.h"

namespace seamline::test {
namespace {

using Kind = veltra::ProcessEvent::Kind;

// Fixture whose tests queue their whole scenario first and then run the command once. Event,
// Place, Button and Print only add to the host's queue, in call order. RunImages adds the Escape
// that ends the command and starts command 203, which works through the queue. Anything to be seen
// while the command is alive must therefore be captured by a queued call. Expectations on the
// document, the options file and panels_ come after RunImages.
class WeldSeamImagesTest : public WeldSymbolsTest {
 protected:
  void SetUp() override {
    WeldSymbolsTest::SetUp();
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
  }
  void Event(Kind kind, int32_t id = 0, int32_t button = 0) { host().QueueProcessEvent(kind, id, button); }
  void Place(double x, double y, double angle = 0, bool dynamic = false) {
    veltra::ProcessEvent event;
    event.kind = Kind::Placement;
    event.dynamic = dynamic;
    event.x = x;
    event.y = y;
    event.angle = angle;
    host().QueueProcessEvent(event);
  }
  // Ids below 31800 belong to the multi-button of seam kinds, 31793, and the rest to the option
  // multi-button, 31800. Button(31797) is sent to 31793 and Button(31803) to 31800.
  void Button(int32_t button) { Event(Kind::ControlCommand, button < 31800 ? 31793 : 31800, button); }
  void Print() {
    // The text is taken when the queue reaches this call, not when Print is called. Entries of
    // panels_ follow the order of the Print calls, and a Print queued ahead of the first button
    // shows the panel as created.
    host().QueueProcessCall([this] { panels_.push_back(host().PanelText()); });
  }
  void RunImages() {
    // Escape has to be queued before Run, behind the events of the test, so that the command sees
    // them first and then ends. Events queued after RunImages belong to the next run.
    Event(Kind::ButtonClick, kEscape);
    Run(203);
  }
  std::string Document() { return host().DocumentText(drawing_); }
  static size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    // The search resumes behind the whole match, so overlapping matches count once. The part must
    // not be empty, since an empty one would be found at the same place forever.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
  }
  std::filesystem::path OptionsFile() const { return GetPathLibConfigFile(L"WeldSeam.cfg"); }
  // The options the command starts with when no file is read.
  static TabParamWeldSeam DefaultOptions() {
    TabParamWeldSeam record;
    // Zeroes the padding as well as the fields, so every field not set below starts as 0 or false.
    std::memset(&record, 0, sizeof record);
    record.iTypeSeam = 2;
    record.bUkazPoint = true;
    record.dHx = record.dHy = 10;
    record.bFixHx = record.bFixHy = true;
    record.iNx = 2;
    record.iNy = 1;
    return record;
  }
  // Writes the options file (its first bytes, or padded with zeros to the size) and lets the
  // library keep it.
  void WriteOptions(const TabParamWeldSeam& record, size_t size = sizeof(TabParamWeldSeam)) {
    // Turns on the bit with which the command reads and writes the file. A test that wants the bit
    // off has to clear it after this call, not before.
    SetBits(&ParamLibCommand::lParCom, 0x100000, true);
    std::string bytes(size, '\0');
    // The smaller size wins, so neither buffer is overrun. With a record of 120 bytes, a size of
    // 119 drops the last byte, 121 leaves one zero at the end and 0 makes an empty file.
    std::memcpy(bytes.data(), &record, std::min(size, sizeof record));
    std::filesystem::create_directories(OptionsFile().parent_path());
    // The stream is a temporary, destroyed at the end of the statement, so the bytes are flushed
    // and the file closed before the command opens it.
    std::ofstream(OptionsFile(), std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(size));
  }
  TabParamWeldSeam SavedOptions() {
    TabParamWeldSeam record;
    std::memset(&record, 0, sizeof record);
    const std::string bytes = seamline::test::FileBytes(OptionsFile());
    // A wrong size is reported but does not stop the test. The copy below then takes the bytes
    // there are, and the rest of the record stays zero.
    EXPECT_EQ(bytes.size(), sizeof record);
    std::memcpy(&record, bytes.data(), std::min(bytes.size(), sizeof record));
    return record;
  }
  // The buttons of a multi-button of a printed panel, in their order (only the checked ones
  // when asked).
  static std::vector<int> Buttons(const std::string& panel, int multiButton, bool checkedOnly = false) {
    // The blank after the number keeps a longer id that begins with the same digits from matching.
    // A panel without the multi-button gives an empty list.
    const size_t at = panel.find("multi-button " + std::to_string(multiButton) + " ");
    if (at == std::string::npos) return {};
    const std::string line = panel.substr(at, panel.find('\n', at) - at);
    // Captures the id and the text up to the first closing parenthesis. "button 31796(glyph 57427
    // ... checked)" gives 31796 and a state that ends with " checked", the last word of a pressed
    // button.
    static const std::regex button(R"(button (\d+)\(([^)]*)\))");
    std::vector<int> ids;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), button); it != std::sregex_iterator(); ++it) {
      const std::string state = (*it)[2];
      if (!checkedOnly || state.ends_with(" checked")) ids.push_back(std::stoi((*it)[1]));
    }
    return ids;
  }
  // The running seam-image command, once the host makes it.
  void Watch() {
    // Keeps the factory in place so far and calls it from the new one, so commands are still made
    // as before. The cast picks out the seam-image command and leaves watched_ alone for other
    // kinds. Call this before RunImages, or the command is made unnoticed.
    auto make = CommandObjects().create;
    CommandObjects().create = [this, make](slCommandObject kind) {
      CBaseProcess* made = make(kind);
      if (auto* images = dynamic_cast<CWeldSeam*>(made)) watched_ = images;
      return made;
    };
  }
  static bool HasPhantom(const std::string& panel) { return panel.find("phantom type=7 group=1") != std::string::npos; }

  vtapi::IVeltraDocumentPtr drawing_;
  std::vector<std::string> panels_;
  // Does not own the command. It is null until the factory hooked by Watch makes one, and the
  // tests use it only from calls queued to run during the command.
  CWeldSeam* watched_ = nullptr;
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
  // These are options of other kinds: 31805 and 31801 go with the rivet, 31811 with kind 1 and
  // 31806 with kind 5.
  for (int hidden : {31805, 31801, 31811, 31806}) EXPECT_EQ(panel.find("button " + std::to_string(hidden)), std::string::npos);
  EXPECT_NE(panel.find("phantom type=7 group=1"), std::string::npos);
}

TEST_F(WeldSeamImagesTest, EachClickPlacesOneUnrotatedImageAtItsPoint) {
  // The dynamic placements here and at (50, 50) must leave nothing in the drawing. Only the three
  // ordinary ones count, which is why three macros are expected from five placements.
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
  // The click came with an angle of 30, yet the offsets are those of an unturned image: 60 + 3 =
  // 63, 40 - 2.25 = 37.75 and 60 + 0.75 = 60.75.
  EXPECT_NE(text.find("x1=40 y1=63 x2=37.75 y2=60.75"), std::string::npos) << text;
  // The rivet's one diagonal across the hole, the point's cross unturned.
  EXPECT_NE(text.find("x1=66 y1=56 x2=74 y2=64"), std::string::npos);
  // The angle of 45 is ignored as well: the line stays level at y = 60 and reaches 2.5 to either
  // side of 100.
  EXPECT_NE(text.find("x1=97.5 y1=60 x2=102.5 y2=60"), std::string::npos);
}

TEST_F(WeldSeamImagesTest, TheImagesToTheirSizes) {
  // Each case presses its buttons in order and places one image. Every string of parts must occur
  // in the drawing and no string of absent may.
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
    // A fresh drawing for each case, so that lines left by an earlier image cannot satisfy parts
    // or spoil absent.
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
    for (int button : c.buttons) Button(button);
    // Placed at the origin, so the printed coordinates are the offsets of the image itself. The
    // plain rivet's diagonal stops at its circle, 2 * cos 45° being about 1.414, while with 31805
    // it runs from -4 to 4 across the hole.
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
  // The hook refers to a local of the test, so it serves only runs made inside this test.
  CommandObjects().create = [&](slCommandObject kind) {
    CBaseProcess* made = make(kind);
    if (auto* images = dynamic_cast<CWeldSeam*>(made)) command = images;
    return made;
  };
  // Copies of the record at three moments. They are needed because Options() gives the command's
  // live record, which the later buttons go on changing.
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
  // The same group object before and after the press shows that choosing the current kind again
  // does not rebuild the preview.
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
  // Stops here on another size, since the copy below reads sizeof record bytes from the string.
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
    // The inner block closes the stream, so the file is complete before the command reads it.
    std::ofstream out(OptionsFile(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&record), sizeof record);
  }
  Print();
  Place(10, 10);
  RunImages();
  // The earlier runs in this drawing had no clicks, so any macro found here would come from the
  // click with kind 5.
  EXPECT_EQ(Count(Document(), "macro "), 0u);
  const std::string& panel = panels_.back();
  const size_t kinds = panel.find("multi-button 31793");
  ASSERT_NE(kinds, std::string::npos);
  const std::string kindLine = panel.substr(kinds, panel.find('\n', kinds) - kinds);
  EXPECT_EQ(kindLine.find("checked"), std::string::npos) << kindLine;
  EXPECT_EQ(panel.find("phantom type=7"), std::string::npos) << panel;
  bytes = seamline::test::FileBytes(OptionsFile());
  std::memcpy(&record, bytes.data(), sizeof record);
  // The command shows no control for the length or the arrow index with this kind. Their values
  // must still pass unchanged from the file through its record and back into the file.
  EXPECT_EQ(record.dLen, 12.5);
  EXPECT_EQ(record.lIndexArrow, 3);
}

TEST_F(WeldSeamImagesTest, ExactlyOneSideButtonIsCheckedAtCreation) {
  SetBits(&ParamLibCommand::lParCom, 0x100000, true);
  // This run serves to produce a whole options file, whose bytes both passes below start from.
  Button(31798);
  RunImages();  // writes the options file
  std::string bytes = seamline::test::FileBytes(OptionsFile());
  ASSERT_EQ(bytes.size(), 120u);
  for (bool right : {false, true}) {
    SCOPED_TRACE(right ? "right" : "left");
    TabParamWeldSeam record{};
    // Starts again from the bytes of the first run, because each pass rewrites the file when its
    // command ends.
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
      // EXPECT and an early return stand here in place of ASSERT, because the ASSERT macros return
      // without a value and cannot be used in a lambda that returns bool.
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
  // Stands in for the settings dialog. It notes the page asked for and changes only a copy of the
  // settings and the file, not the library's live record. The new size can reach the preview only
  // if the command reads the settings again after the dialog.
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
  // Taken while the command runs, since the preview is in the drawing only until the command ends.
  host().QueueProcessCall([&] { phantom = Document(); });
  Print();
  Button(31798);
  Button(31803);
  RunImages();
  // The button is pressed once with the contact weld and once after 31798 has chosen the point, so
  // two different pages are expected in that order.
  EXPECT_EQ(pages, (std::vector<int>{1730, 1732}));
  // The diameter of 3 written by the hook gives a radius of 3 / 2 = 1.5.
  EXPECT_NE(phantom.find("r=1.5"), std::string::npos) << phantom;
  ASSERT_EQ(panels_.size(), 1u);
  // The closing parenthesis directly after the tip is part of the check: a button left pressed
  // would have " checked" before it.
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
  // The steps for the dialog are set up before the command runs, in the order they are to be
  // carried out: expect the window, fill in the page, press OK.
  host().Dialogs().Expect("QDialogSetting");
  host().Dialogs().Call([&shown](QWidget& window) {
    QDialogBaseParam* page = static_cast<QDialogSetting&>(window).GetPage();
    // Without a page the name stays empty, so the comparison below fails with a message and
    // nothing is dereferenced.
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
  // The height must arrive in two places: in the file, read back here into a separate record, and
  // in the settings the library holds in memory.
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
  // Values that no step or count would plausibly have. If a getter of an unbound wrapper wrote to
  // its argument, even a zero, the comparison at the end would show it.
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
    // These wrappers belong to the command but have no controls on the panel. Each call below must
    // leave the panel text, the record and the arguments as they were.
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
    // The index must come back as it was given, for none (-1), the first (0) and a later one (4).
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
  // Searches for the bare numbers, not for "button N", so a control with one of these ids is
  // noticed in whatever form the panel prints it.
  EXPECT_EQ(indexes[2], 4);
  for (int id : {31833, 31835, 30168, 31840, 31819, 31843, 31823})
    EXPECT_EQ(before.find(std::to_string(id)), std::string::npos) << id;
}

// Every kind a settings file may hold: the option buttons it shows, the kind button checked,
// the settings page of 31803, and whether a click places an image; choosing a kind with an
// image then always places one.
TEST_F(WeldSeamImagesTest, EachKindShowsItsButtonsOpensItsPageAndPlacesOnlyWithAnImage) {
  // checkedKind holds the kind button expected as pressed, empty for kinds without one. shown
  // lists the option buttons in panel order, page is what 31803 asks for, and image tells whether
  // the kind can be drawn.
  struct Case {
    int32_t kind;
    std::vector<int> checkedKind, shown;
    int page;
    bool image;
  };
  const Case cases[] = {
      {0, {}, {31814, 31815, 31816, 31817, 31803}, 1727, false},
      {1, {}, {31811, 31812, 31814, 31815, 31816, 31817, 31803}, 1728, false},
      {2, {31796}, {31804, 31802, 31803}, 1730, true},
      {3, {31797}, {31805, 31801, 31802, 31803}, 1731, true},
      {4, {31798}, {31803}, 1732, true},
      {5, {}, {31806, 31807, 31808, 31809, 31810, 31803}, 1733, false},
      {6, {}, {31803}, 0, false},
      {-1, {}, {31803}, 0, false},
  };
  std::vector<int> pages;
  CommandObjects().settingsDialog = [&](int page) {
    pages.push_back(page);
    return SLSettingsChoice{};
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
    TabParamWeldSeam record = DefaultOptions();
    record.iTypeSeam = c.kind;
    WriteOptions(record);
    pages.clear();
    panels_.clear();
    Print();
    Place(10, 10);
    Button(31803);
    Print();
    // Switches to a kind that has an image and differs from the current one, since a press on the
    // current kind changes nothing. Kind 3 goes to the point, every other case to the rivet.
    Button(c.kind == 3 ? 31798 : 31797);
    Place(30, 10);
    RunImages();
    ASSERT_EQ(panels_.size(), 2u);
    EXPECT_EQ(Buttons(panels_[0], 31800), c.shown) << panels_[0];
    EXPECT_EQ(Buttons(panels_[0], 31793, true), c.checkedKind);
    EXPECT_EQ(HasPhantom(panels_[0]), c.image);
    EXPECT_EQ(pages, std::vector<int>{c.page});
    const std::vector<int> checked = Buttons(panels_[1], 31800, true);
    EXPECT_EQ(std::count(checked.begin(), checked.end(), 31803), 0) << "31803 is never left checked";
    // The click at (30, 10) places an image in every case, and the click at (10, 10) only if the
    // kind from the file has one. This gives 2 or 1.
    EXPECT_EQ(Count(Document(), "macro "), c.image ? 2u : 1u) << Document();
  }
}

// The file is read only with its bit and only whole: otherwise the defaults hold (the contact
// weld), and without the bit the file is neither read nor written.
TEST_F(WeldSeamImagesTest, TheOptionsFileIsReadOnlyWithItsBitAndAtItsSize) {
  struct Case {
    bool keep;
    size_t size;
  };
  // A whole file without the bit, then files one byte short, one byte long and empty with the bit
  // on.
  for (const Case& c : {Case{false, 120}, Case{true, 119}, Case{true, 121}, Case{true, 0}}) {
    SCOPED_TRACE(std::to_string(c.keep) + " " + std::to_string(c.size));
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
    TabParamWeldSeam point = DefaultOptions();
    point.iTypeSeam = 4;
    // A second mark beside the kind. If the command refused the kind but kept this flag, the
    // contact weld would be drawn with axes in style 3.
    point.bOsKontHov = true;
    WriteOptions(point, c.size);
    // Set after WriteOptions, which turns the bit on.
    SetBits(&ParamLibCommand::lParCom, 0x100000, c.keep);
    const std::string before = seamline::test::FileBytes(OptionsFile());
    Place(0, 0);
    RunImages();
    const std::string text = Document();
    EXPECT_NE(text.find("name=\"" + vtapi::WideToUtf8(Text(31796)) + "\""), std::string::npos) << text;
    EXPECT_EQ(text.find("style=3"), std::string::npos) << "no axes: the file's options were not taken";
    if (!c.keep) {
      EXPECT_EQ(seamline::test::FileBytes(OptionsFile()), before);
    } else {
      // The refused file is replaced by a whole one with the default kind. SavedOptions also
      // checks its size.
      EXPECT_EQ(SavedOptions().iTypeSeam, 2);
    }
  }
}

// A file that placed along picked objects: the first start picks (objects of any type, no
// phantom, no prompt, a click places nothing, 507 off), the restart by 508 places by point; the
// file is written back with placement by point and the list not kept, every other field as read.
TEST_F(WeldSeamImagesTest, AFileThatPlacedAlongObjectsWaitsForARestartAndKeepsItsOtherFields) {
  TabParamWeldSeam record = DefaultOptions();
  record.lIndexArrow = 4;
  record.iTypeSeam = 3;
  record.bAutoCreate = true;
  record.bRazrMacro = record.bMacroVeltra = record.bTextLeader = true;
  record.bSaveList = true;
  record.bRightLeft = record.bMontag = record.bNoVidim = record.bPreriv = record.bNoLineHov = true;
  record.iTypeKatet = 2;
  record.bNoRavnost = record.bNoLineKatet = true;
  record.bUkazPoint = false;
  record.bUkazObj = true;
  record.bNapravl = record.bMassiv = record.bMassivOs = record.bMassivRass = true;
  record.dHx = 2.5;
  record.bFixHx = false;
  record.iNx = 7;
  record.bFixNx = true;
  record.dHy = 3.25;
  record.bFixHy = false;
  record.iNy = 9;
  record.bFixNy = true;
  record.dAngle = 30;
  record.bFixA = true;
  record.dLen = 44.5;
  record.bFixLen = record.bFixXY = true;
  WriteOptions(record);
  Watch();
  bool enabled[2][2] = {};
  std::wstring prompts[2];
  // Starts at -1 because 0 is a value the test expects, so a call that never ran cannot pass for
  // one that read 0.
  int32_t picking[2] = {-1, -1};
  // The host's tool bar of a 2D process has no buttons 507 and 508: the command is asked.
  auto look = [&](int at) {
    // The index is captured by value, as the lambda runs after look has returned. The arrays are
    // captured by reference and live until the end of the test, past RunImages.
    host().QueueProcessCall([&, at] {
      int check = 0;
      watched_->OnButtonUpdate(507, enabled[at][0], check);
      watched_->OnButtonUpdate(508, enabled[at][1], check);
      prompts[at] = host().Process2D().prompt;
      picking[at] = host().PanelIntProperty();
    });
  };
  Print();
  Place(10, 10);
  look(0);
  // Restarts the command between the two looks, so index 0 holds the state while picking objects
  // and index 1 the state while placing by point.
  Event(Kind::ButtonClick, 508);
  Print();
  Place(30, 10);
  look(1);
  RunImages();
  ASSERT_EQ(panels_.size(), 2u);
  EXPECT_FALSE(HasPhantom(panels_[0])) << panels_[0];
  EXPECT_TRUE(HasPhantom(panels_[1])) << panels_[1];
  EXPECT_EQ(Count(Document(), "macro "), 1u);
  EXPECT_FALSE(enabled[0][0]);
  EXPECT_TRUE(enabled[0][1]);
  EXPECT_TRUE(enabled[1][0]);
  EXPECT_TRUE(enabled[1][1]);
  EXPECT_EQ(prompts[0], L"");
  EXPECT_EQ(prompts[1], Text(31015));
  EXPECT_EQ(picking[0], 0xFFFE);
  EXPECT_EQ(picking[1], 0);
  const TabParamWeldSeam saved = SavedOptions();
  // Turns the record that was written into the one expected back: these three fields change and
  // the others must match.
  record.bSaveList = false;
  record.bUkazPoint = true;
  record.bUkazObj = false;
  // Field by field: the padding carries no data.
  const std::pair<size_t, size_t> fields[] = {{0, 22}, {24, 12}, {40, 9}, {52, 5}, {64, 9}, {76, 5}, {88, 9}, {104, 10}};
  for (auto [offset, width] : fields)
    EXPECT_EQ(std::memcmp(reinterpret_cast<const char*>(&saved) + offset, reinterpret_cast<const char*>(&record) + offset,
                          width),
              0)
        << "bytes " << offset << "+" << width;
}

// The line type of the settings gives the images' style (axes stay axial) and the contact
// weld's fill takes the colour of its settings.
TEST_F(WeldSeamImagesTest, TheImagesTakeTheLineTypeAndColourOfTheSettings) {
  SetBits(&ParamLibCommand::lParCom, 0x100000, false);  // each case starts from the defaults
  // A reference to the library's live settings, so the changes hold in memory at once. Saving them
  // below keeps the file in step.
  ParamLibCommand& settings = g_CSeamline->GetParLib();
  settings.stKontHov.iTypeLine = 1;
  settings.stKontHov.color = 255;
  settings.stElzaklHov.iTypeLine = 3;
  settings.stPointHov.iTypeLine = 6;
  SaveLoadParamCommLibFileConfig(&settings, sizeof settings, true, 2, L"Seamline.cfg");
  struct Case {
    std::vector<int> buttons;
    std::string style;
    size_t lines, axes;
  };
  // The expected style is the line type of the settings plus one: 1 gives style 2, 3 gives style 4
  // and 6 gives style 7. The point has no axes, hence the 0.
  const Case cases[] = {{{31802, 31804}, "style=2", 4, 2}, {{31797, 31802}, "style=4", 4, 2}, {{31798}, "style=7", 2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
    for (int button : c.buttons) Button(button);
    Place(0, 0);
    RunImages();
    const std::string text = Document();
    // Lines printed with a reference beginning with 0 are taken off the total, so what remains is
    // the image's own lines plus its axes.
    EXPECT_EQ(Count(text, "line ref=") - Count(text, "line ref=0"), c.lines + c.axes) << text;
    EXPECT_EQ(Count(text, " style=3 x1="), c.axes + (c.style == "style=3" ? c.lines : 0));
    EXPECT_EQ(Count(text, " " + c.style + " x1="), c.lines);
    if (c.buttons[0] == 31802) {
      EXPECT_NE(text.find("colouring ref=21 layer=0 style=1 fill=0 color=255"), std::string::npos);
    }
  }
}

// Both hole options set in a file: both buttons checked, no hole; turning the diagonal off
// keeps the hole off, turning it on again brings the hole back crossed.
TEST_F(WeldSeamImagesTest, BothHoleOptionsFromAFileDrawNoHoleUntilTheDiagonalIsChosen) {
  TabParamWeldSeam record = DefaultOptions();
  record.iTypeSeam = 3;
  record.bPrOtv = record.bNoOtv = true;
  WriteOptions(record);
  Print();
  Place(0, 0);
  Button(31805);
  Print();
  Place(20, 0);
  Button(31805);
  Print();
  Place(40, 0);
  RunImages();
  ASSERT_EQ(panels_.size(), 3u);
  // The three panels follow the presses: both options as read, then 31805 turned off with 31801
  // untouched, then 31805 turned on, which clears 31801.
  EXPECT_EQ(Buttons(panels_[0], 31800, true), (std::vector<int>{31805, 31801}));
  EXPECT_EQ(Buttons(panels_[1], 31800, true), (std::vector<int>{31801}));
  EXPECT_EQ(Buttons(panels_[2], 31800, true), (std::vector<int>{31805}));
  const std::string text = Document();
  // Three rivets are placed but only one has a circle, the last, at x = 40.
  EXPECT_EQ(Count(text, "circle ref="), 1u) << text;
  EXPECT_NE(text.find("circle ref=") , std::string::npos);
  EXPECT_NE(text.find("xc=40 yc=0 r=2"), std::string::npos) << text;
  const TabParamWeldSeam saved = SavedOptions();
  EXPECT_TRUE(saved.bPrOtv);
  EXPECT_FALSE(saved.bNoOtv);
}

// The buttons of the kinds without an image: the side and leg kinds stay single and a press on
// the checked one keeps it; the line options toggle. Exactly one leg kind is checked at creation
// for 0 to 2, none for another value.
TEST_F(WeldSeamImagesTest, SideAndLegButtonsStaySingleAndTheLineOptionsToggle) {
  for (int32_t leg : {0, 1, 2, 3}) {
    SCOPED_TRACE(leg);
    TabParamWeldSeam record = DefaultOptions();
    record.iTypeSeam = 5;
    record.iTypeKatet = leg;
    WriteOptions(record);
    panels_.clear();
    Print();
    RunImages();
    ASSERT_EQ(panels_.size(), 1u);
    const std::vector<int> checked = Buttons(panels_[0], 31800, true);
    // The button ids follow the stored value: 0 gives 31806, 1 gives 31807 and 2 gives 31808. The
    // value 3 has no button, so none is checked.
    EXPECT_EQ(checked, leg <= 2 ? std::vector<int>{31806 + leg} : std::vector<int>{}) << panels_[0];
  }
  TabParamWeldSeam record = DefaultOptions();
  record.iTypeSeam = 1;
  WriteOptions(record);
  panels_.clear();
  // The second press on 31812 must not release it, whereas the second press on 31816 turns that
  // option off again. This leaves 31812, 31814, 31815 and 31817.
  for (int button : {31811, 31812, 31812, 31814, 31815, 31816, 31817, 31816}) Button(button);
  Print();
  RunImages();
  ASSERT_EQ(panels_.size(), 1u);
  EXPECT_EQ(Buttons(panels_[0], 31800, true), (std::vector<int>{31812, 31814, 31815, 31817}));
  TabParamWeldSeam saved = SavedOptions();
  EXPECT_TRUE(saved.bRightLeft);
  EXPECT_TRUE(saved.bMontag && saved.bNoVidim && saved.bNoLineHov);
  EXPECT_FALSE(saved.bPreriv);
  record.iTypeSeam = 5;
  WriteOptions(record);
  panels_.clear();
  // The repeated 31807 stays pressed until 31808 takes its place. 31809 is pressed once and stays
  // on, and 31810 is pressed twice and ends off.
  for (int button : {31807, 31807, 31808, 31809, 31810, 31810}) Button(button);
  Print();
  RunImages();
  ASSERT_EQ(panels_.size(), 1u);
  EXPECT_EQ(Buttons(panels_[0], 31800, true), (std::vector<int>{31808, 31809}));
  saved = SavedOptions();
  EXPECT_EQ(saved.iTypeKatet, 2);
  EXPECT_TRUE(saved.bNoRavnost);
  EXPECT_FALSE(saved.bNoLineKatet);
}

// Tool buttons: 3 switches the automatic creation and shows it checked, 8 opens the command's
// help, 1 stays disabled.
TEST_F(WeldSeamImagesTest, TheToolButtonsOfTheProcess) {
  SetBits(&ParamLibCommand::lParCom, 0x100000, true);
  // Help may have been shown before this test, so the number of entries is compared with this
  // starting value.
  const size_t help = host().HelpShown().size();
  Watch();
  bool disabled = false;
  int checks[2] = {-1, -1};
  auto look = [&](int at) {
    host().QueueProcessCall([&, at] {
      bool enable = false;
      watched_->OnButtonUpdate(3, enable, checks[at]);
    });
  };
  look(0);
  Event(Kind::ButtonClick, 3);
  look(1);
  Event(Kind::ButtonClick, 8);
  // Asked from the queue because the state of the button matters while the command is running.
  host().QueueProcessCall([&] { disabled = !host().IsSpecialButtonEnabled(1); });
  RunImages();
  EXPECT_TRUE(disabled);
  EXPECT_EQ(checks[0], 0);
  EXPECT_EQ(checks[1], 1);
  ASSERT_EQ(host().HelpShown().size(), help + 1);
  EXPECT_EQ(host().HelpShown().back().second, 203);
  EXPECT_TRUE(SavedOptions().bAutoCreate);
}

// A flag stored as a byte other than 0 and 1 counts as set, and its button turns it off.
TEST_F(WeldSeamImagesTest, AFlagStoredAsAnyNonZeroByteIsSetAndItsButtonClearsIt) {
  struct Flag {
    // offset is the position of the flag's byte in the options file, and kind is a seam kind that
    // shows the button.
    size_t offset;
    int32_t kind;
    int button;
  };
  const Flag flags[] = {{15, 1, 31814}, {16, 1, 31815}, {17, 1, 31816}, {18, 1, 31817}, {9, 2, 31802},
                        {19, 2, 31804}, {20, 3, 31805}, {21, 3, 31801}, {28, 5, 31809}, {29, 5, 31810}};
  for (const Flag& flag : flags) {
    SCOPED_TRACE(flag.button);
    TabParamWeldSeam record = DefaultOptions();
    record.iTypeSeam = flag.kind;
    WriteOptions(record);
    std::string bytes = seamline::test::FileBytes(OptionsFile());
    // Patched in the bytes of the file, as a bool field assigned in code can hold only true or
    // false. With 2, flipping the lowest bit would give 3 and leave the flag set, so the 0
    // expected at the end requires a real clearing.
    bytes[flag.offset] = 2;
    std::ofstream(OptionsFile(), std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
    panels_.clear();
    Print();
    // Pressed after the Print, so the panel shows the flag as read and the file shows the result
    // of the press.
    Button(flag.button);
    RunImages();
    ASSERT_EQ(panels_.size(), 1u);
    const std::vector<int> checked = Buttons(panels_[0], 31800, true);
    EXPECT_EQ(std::count(checked.begin(), checked.end(), flag.button), 1) << panels_[0];
    EXPECT_EQ(seamline::test::FileBytes(OptionsFile())[flag.offset], 0);
  }
}

// The two live wrappers: unbound, their operations leave the panel as it is; they are made
// only with a process and only once.
TEST_F(WeldSeamImagesTest, TheLiveWrappersAreMadeOnceAndDoNothingUnbound) {
  Watch();
  std::string before, unbound, after;
  bool made[6] = {};
  host().QueueProcessCall([&] {
    // Kind 3 with both hole options set gives InterLocks a conflict to act on, and it must still
    // leave the panel alone while the wrapper is unbound.
    TabParamWeldSeam both = DefaultOptions();
    both.iTypeSeam = 3;
    both.bPrOtv = both.bNoOtv = true;
    before = host().PanelText();
    SLPropCtrlParamSeam params;
    params.VisibleMultiButtonParamSeam(3);
    params.InterLocks(both);
    params.SetTypeKatet(1);
    params.SetRightLeftSeam(true);
    unbound = host().PanelText();
    SLPropCtrlImageSeam kinds;
    // Without a process nothing is made, and the refusal does not use up the wrapper: the later
    // call with the command succeeds. A second call on the same wrapper returns false.
    made[0] = kinds.CreatePropCtrlImageSeam(nullptr, 2);
    made[1] = params.CreatePropCtrlParamSeam(nullptr, both);
    made[2] = kinds.CreatePropCtrlImageSeam(watched_, 3);
    made[3] = kinds.CreatePropCtrlImageSeam(watched_, 3);
    made[4] = params.CreatePropCtrlParamSeam(watched_, both);
    made[5] = params.CreatePropCtrlParamSeam(watched_, both);
    after = host().PanelText();
  });
  RunImages();
  EXPECT_EQ(unbound, before);
  EXPECT_FALSE(made[0]);
  EXPECT_FALSE(made[1]);
  EXPECT_TRUE(made[2]);
  EXPECT_FALSE(made[3]);
  EXPECT_TRUE(made[4]);
  EXPECT_FALSE(made[5]);
  // One more of each control, not two.
  EXPECT_EQ(Count(after, "multi-button 31793 "), 2u) << after;
  EXPECT_EQ(Count(after, "multi-button 31800 "), 2u);
}

}  // namespace
}  // namespace seamline::test
