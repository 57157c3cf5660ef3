// The readers of realistic-section fragments on small document files: contours chained from
// pieces in any direction, arcs followed by points, the layers asked for, the fragment named,
// and files that are missing, foreign or damaged.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "kernel/MathConstants.h"
#include "molvane/FragmentReaders.h"
#include "vtapi/VtText.h"

namespace {

namespace fs = std::filesystem;

// A section document holding one insertion fragment "Ф" with the view records given.
std::string SectionDocument(const std::string& records, const std::string& name = "Ф") {
  // The outer document has a view of its own with a line on layer 0. It lies outside the
  // insertion, so the cases that ask for layer 0 must get the insertion's areas alone.
  std::string text = "veltra-document 1\ndocument kind=\"fragment\" name=\"veltra-1.vfg\"\n";
  text += "  view number=0 name=\"Системный вид\" type=0 scale=1 angle=0 x=0 y=0 current=1\n";
  text += "    line ref=1 layer=0 style=1 x1=0 y1=0 x2=50 y2=0\n  end\n";
  text += "  insertion name=\"" + name + "\" file=\"/a.vle|" + name + ".vfg\"\n";
  text += "    document kind=\"fragment\" name=\"" + name + ".vfg\"\n";
  text += "      view number=0 name=\"Системный вид\" type=0 scale=1 angle=0 x=0 y=0 current=1\n";
  text += records;
  text += "      end\n    end\n  end\nend\n";
  return text;
}

class FragmentReadersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's folder, which
    // TearDown removes whole.
    folder_ = fs::temp_directory_path() / ("fragment-readers-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  std::wstring Write(const std::string& text) {
    const fs::path file = folder_ / "section.vfg";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the path goes to a reader. Opening it truncates the file: a second Write replaces the first
    // document under the same path.
    std::ofstream(file, std::ios::binary) << text;
    return vtapi::Utf8ToWide(file.string());
  }
  fs::path folder_;
};

TEST_F(FragmentReadersTest, PiecesOfTheAskedLayersCloseIntoContours) {
  struct Case {
    const char* what;
    std::string records;
    std::vector<int> layers;
    std::vector<double> areas;
  };
  // Walked round, the pieces come as refs 2, 4, 3, 5 with 3 reversed, so neither the order nor the
  // direction of the records gives the contour; only meeting ends do. The area is 2 x 2 = 4.
  const std::string square =
      "        line ref=2 layer=0 style=1 x1=0 y1=0 x2=2 y2=0\n"
      "        line ref=3 layer=0 style=1 x1=0 y1=2 x2=2 y2=2\n"  // drawn the other way
      "        line ref=4 layer=0 style=1 x1=2 y1=0 x2=2 y2=2\n"
      "        line ref=5 layer=0 style=1 x1=0 y1=2 x2=0 y2=0\n";
  // a half disc of radius 2 over the x axis: its chord and the arc back, clockwise
  const std::string halfDisc =
      "        line ref=6 layer=2 style=1 x1=-2 y1=0 x2=2 y2=0\n"
      "        arc ref=7 layer=2 style=1 xc=0 yc=0 r=2 x1=-2 y1=0 x2=2 y2=0 ccw=0\n";
  // The half disc has half of pi x 2², that is 2 pi, and is expected first for layers {2, 0}
  // although the square stands before it in the file.
  const Case cases[] = {
      {"a square of pieces in both directions", square, {0}, {4}},
      {"another layer is not read", square, {1}, {}},
      {"layers in the order asked", square + halfDisc, {2, 0}, {2 * Math::PI, 4}},
      {"an open chain is no contour", "        line ref=2 layer=0 style=1 x1=0 y1=0 x2=2 y2=0\n"
                                      "        line ref=3 layer=0 style=1 x1=2 y1=0 x2=2 y2=2\n", {0}, {}},
      {"a circle", "        circle ref=2 layer=3 style=1 xc=5 yc=5 r=1\n", {3}, {Math::PI}},
  };
  for (const Case& c : cases) {
    std::vector<PlaneContour> contours;
    // Finding no contour is still a success: the empty layer and the open chain return true with
    // an empty list. False is kept for a file or fragment that can't be read.
    ASSERT_TRUE(getContoursFromFragment(Write(SectionDocument(c.records)), L"Ф", c.layers, contours)) << c.what;
    ASSERT_EQ(contours.size(), c.areas.size()) << c.what;
    // The tolerance leaves room for arcs followed by points, whose chords cut a little off the
    // true area. The expected areas are positive for the clockwise arc too.
    for (size_t i = 0; i < contours.size(); ++i) EXPECT_NEAR(contours[i].area(), c.areas[i], 0.02) << c.what;
  }
}

TEST_F(FragmentReadersTest, SegmentsArePlacementsAlongThem) {
  const std::string records =
      "        line ref=2 layer=7 style=1 x1=1 y1=1 x2=1 y2=4\n"
      "        line ref=3 layer=6 style=1 x1=0 y1=0 x2=3 y2=0\n"
      "        line ref=4 layer=6 style=1 x1=0 y1=0 x2=0 y2=0\n"  // no direction: none
      "        circle ref=5 layer=6 style=1 xc=0 yc=0 r=1\n";
  std::vector<PlanePlacement> placements;
  ASSERT_TRUE(getPlacementsFromFragment(Write(SectionDocument(records)), L"Ф", {6, 7}, placements));
  // Four records give two placements: the line without length and the circle are passed over
  // without failing the call.
  ASSERT_EQ(placements.size(), 2u);
  EXPECT_EQ(placements[0], (PlanePlacement{{0, 0}, {1, 0}}));
  // A placement is the line's start and its unit direction: from (1, 1) to (1, 4) the length 3
  // drops out and (0, 1) remains. This line is written first but comes second, because layer 6 is
  // asked for before layer 7.
  EXPECT_EQ(placements[1], (PlanePlacement{{1, 1}, {0, 1}}));
}

TEST_F(FragmentReadersTest, AMissingForeignOrDamagedFileOrFragmentGivesNothing) {
  const std::string square = "        circle ref=2 layer=0 style=1 xc=0 yc=0 r=1\n";
  struct Case {
    const char* what;
    std::string text;
    const wchar_t* fragment;
  };
  std::string damaged = SectionDocument(square);
  const std::string quotedName = "name=\"Ф\" file";
  // Dropping one quote leaves the insertion's line with an odd number of them. The search can only
  // hit that line, since the inner document's name goes on with ".vfg" before its quote.
  damaged.replace(damaged.find(quotedName), quotedName.size(), "name=\"Ф file");
  const Case cases[] = {
      {"another fragment's name", SectionDocument(square), L"Х"},
      {"no document of the host", "<sections/>\n", L"Ф"},
      {"a text without its closing quote", damaged, L"Ф"},
  };
  for (const Case& c : cases) {
    std::vector<PlaneContour> contours;
    std::vector<PlanePlacement> placements;
    // One file serves both readers, so a case has to fail in each of them for the same reason.
    const std::wstring file = Write(c.text);
    EXPECT_FALSE(getContoursFromFragment(file, c.fragment, {0}, contours)) << c.what;
    EXPECT_FALSE(getPlacementsFromFragment(file, c.fragment, {0}, placements)) << c.what;
    EXPECT_TRUE(contours.empty()) << c.what;
  }
  std::vector<PlaneContour> contours;
  // Write only ever creates section.vfg, so nothing stands under this name in the folder.
  EXPECT_FALSE(getContoursFromFragment(vtapi::Utf8ToWide((folder_ / "none.vfg").string()), L"Ф", {0}, contours));
}

}  // namespace
