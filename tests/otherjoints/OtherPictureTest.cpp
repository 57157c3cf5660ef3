// Other-joint designations as a designer sees them: the prompt line and the phantom of the
// command, the input reset of Search, the arrow length of a view at 1:2 over several runs, and
// the joints' signs of GOST 2.313 in the drawing's picture at sheet size.
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "CConnectOther.h"
#include "CDataMacro.h"
#include "OtherCommandFixture.h"
#include "SLConfigFiles.h"
#include "SLHelpers.h"

namespace seamline::test {
namespace {

class OtherPictureTest : public OtherCommandTest {
 protected:
  // The only designation's leader, after the command made it.
  vtapi::ILeaderPtr OnlyLeader() {
    const auto macros = Macros(drawing_);
    EXPECT_EQ(macros.size(), 1u);
    return macros.size() == 1 ? LeaderOf(macros.front()) : nullptr;
  }
  static double ArrowLength(const vtapi::ILeaderPtr& leader) {
    vtapi::IBranchsPtr branches = leader;
    double x = 0, y = 0;
    branches->GetPoint(0, branches->GetPointCount(0) - 1, x, y);
    return std::hypot(branches->GetX0() - x, branches->GetY0() - y);
  }
  // The picture of the drawing as an image.
  QImage Picture(const std::string& name) {
    std::string error;
    EXPECT_TRUE(host().WritePicture(drawing_, name, error)) << error;
    return QImage(QString::fromStdString((host().Paths().work / (name + ".png")).string()));
  }
  // Where two pictures of one size differ: the smallest rectangle holding every changed pixel,
  // and how many pixels changed.
  struct Change {
    QRect area;
    int pixels = 0;
  };
  static Change ChangedArea(const QImage& a, const QImage& b) {
    EXPECT_EQ(a.size(), b.size());
    Change change;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
      for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
        if (a.pixel(x, y) == b.pixel(x, y)) continue;
        change.area |= QRect(x, y, 1, 1);
        ++change.pixels;
      }
    }
    return change;
  }
  void DeleteAll() {
    for (const auto& macro : Macros(drawing_))
      vtapi::IDocument2DOperationsPtr(drawing_)->DeleteObjects({vtapi::IDrawingObjectPtr(macro)});
  }
};

TEST_F(OtherPictureTest, PromptsStandInThePromptLineAndTheLeaderIsAPhantom) {
  Click(10, 10);
  const std::string panel = RunAndPrint(207);
  // Both shelf texts are empty: the shelf point is asked for without a direction.
  EXPECT_NE(panel.find("prompt \"" + ToUtf8(Text(32082)) + "\""), std::string::npos) << panel;
  EXPECT_EQ(panel.find("cursor \"" + ToUtf8(Text(32082)) + "\""), std::string::npos) << panel;
  // The process drags the user's phantom: the leader begun, in the phantom group.
  EXPECT_NE(panel.find("phantom type=6 group=1 applied=1"), std::string::npos) << panel;
}

TEST_F(OtherPictureTest, SearchStartsTheInputAnew) {
  Click(10, 10);
  Queue(veltra::ProcessEvent::Kind::ButtonClick, vtapi::vtSpecButtonSearch);
  const std::string panel = RunAndPrint(207);
  EXPECT_NE(panel.find("prompt \"" + ToUtf8(Text(32066)) + "\""), std::string::npos) << panel;
  EXPECT_TRUE(Macros(drawing_).empty()) << "the leader begun is dropped";

  Click(10, 10);
  Queue(veltra::ProcessEvent::Kind::ButtonClick, vtapi::vtSpecButtonSearch);
  Click(50, 50);  // a new arrow point, then the shelf
  Click(50, 90);
  RunAndEscape(207);
  vtapi::IBranchsPtr branches = OnlyLeader();
  ASSERT_TRUE(branches);
  double x = 0, y = 0;
  branches->GetPoint(0, branches->GetPointCount(0) - 1, x, y);
  EXPECT_NEAR(x, 50, 1e-9);
  EXPECT_NEAR(y, 50, 1e-9);
}

TEST_F(OtherPictureTest, AHalfScaleViewKeepsTheFixedArrowLengthOverRuns) {
  // Soldering and gluing keep their panel options between runs.
  Settings([](ParamLibCommand& s) { s.lParCom3 |= (1 << 20) | (1 << 21); });
  veltra::ViewSpec half;
  half.number = 2;
  half.scale = 0.5;
  host().AddView(drawing_, half);
  for (uint32_t command : {206u, 207u}) {
    const std::wstring file = command == 206 ? L"ConnectSoldering.cfg" : L"ConnectGlue.cfg";
    for (int run = 1; run <= 3; ++run) {
      Click(0, 0);
      Click(0, 100);
      RunAndEscape(command);
      vtapi::ILeaderPtr leader = OnlyLeader();
      ASSERT_TRUE(leader);
      EXPECT_NEAR(ArrowLength(leader), 60, 1e-9) << command << " run " << run;  // 30 on the sheet
      ParamFunkcLibOther stored{};
      ASSERT_TRUE(LoadRecordFileConfig(stored, file.c_str()));
      EXPECT_NEAR(stored.stTabPar.dDlina, 30, 1e-9) << command << " run " << run;
      DeleteAll();
    }
  }
}

// Each kind's GOST 2.313 sign on its placed leader, as the picture shows it: the pixels the sign
// adds to the bare leader, in a view at 1:1 and in one at 1:2. The signs differ from kind to kind
// and keep their size on the sheet; a riveted joint's leader carries none.
TEST_F(OtherPictureTest, EachKindDrawsItsSignAtSheetSizeInEveryView) {
  struct Case {
    uint32_t command;
    bool cornerCramp;
    vtapi::vtLeaderSignEnum sign;
  };
  const std::vector<Case> cases = {{206, false, vtapi::vtLSolderingSign}, {207, false, vtapi::vtLGlueSign},
                                   {208, false, vtapi::vtLSignNone},      {209, false, vtapi::vtLSewingSign},
                                   {210, false, vtapi::vtLCrampSign},     {210, true, vtapi::vtLcornerCrampSign}};
  std::map<vtapi::vtLeaderSignEnum, QImage> signs;  // the sign's own pixels at 1:1
  std::map<vtapi::vtLeaderSignEnum, Change> first;
  for (const double scale : {1.0, 0.5}) {
    if (scale != 1.0) {
      veltra::ViewSpec half;
      half.number = 2;
      half.scale = scale;
      host().AddView(drawing_, half);
    }
    for (const Case& c : cases) {
      const std::string name = std::to_string(c.command) + (c.cornerCramp ? " corner" : "") + " at " + std::to_string(scale);
      Command(32057, c.cornerCramp ? 32059 : 32058);  // the bracket kind; other kinds have no such control
      Click(20, 20);
      Click(40, 60);
      RunAndEscape(c.command);
      vtapi::ILeaderPtr leader = OnlyLeader();
      ASSERT_TRUE(leader) << name;
      EXPECT_EQ(leader->GetSignType(), c.sign) << name;
      const QImage withSign = Picture("other-joint-sign");
      leader->SetSignType(vtapi::vtLSignNone);
      vtapi::IDrawingObjectPtr(leader)->Update();
      const Change change = ChangedArea(withSign, Picture("other-joint-bare"));
      const QRect box = change.area;
      DeleteAll();
      if (c.sign == vtapi::vtLSignNone) {
        EXPECT_TRUE(box.isEmpty()) << name << ": nothing is drawn for the sign";
        continue;
      }
      // At least 2 sheet millimetres (4 pixels a millimetre) each way; in every view the same
      // size and strokes of the same width (as much ink).
      EXPECT_GE(std::max(box.width(), box.height()), 12) << name;
      EXPECT_GE(std::min(box.width(), box.height()), 8) << name;
      if (scale == 1.0) {
        first[c.sign] = change;
        signs[c.sign] = withSign.copy(box);
      } else {
        EXPECT_NEAR(box.width(), first[c.sign].area.width(), 2) << name;
        EXPECT_NEAR(box.height(), first[c.sign].area.height(), 2) << name;
        EXPECT_NEAR(change.pixels, first[c.sign].pixels, first[c.sign].pixels / 4) << name;
      }
    }
  }
  for (const auto& [sign, image] : signs) {
    for (const auto& [other, otherImage] : signs) {
      if (sign < other) {
        EXPECT_NE(image, otherImage) << sign << " and " << other << " look alike";
      }
    }
  }
}

// A soldered joint placed with every field empty: nothing to write on a shelf, so the leader
// has none and ends at its knee, yet it shows the sign there, and the designation keeps its
// record.
TEST_F(OtherPictureTest, ASolderedDesignationWithoutFieldsShowsItsSignAtTheKnee) {
  Click(20, 20);
  Click(40, 60);
  RunAndEscape(206);
  vtapi::ILeaderPtr leader = OnlyLeader();
  ASSERT_TRUE(leader);
  EXPECT_EQ(leader->GetText(vtapi::vtLeaderTextOnShelf)->GetStr(), L"");
  EXPECT_EQ(leader->GetText(vtapi::vtLeaderTextUnderShelf)->GetStr(), L"");
  EXPECT_EQ(leader->GetSignType(), vtapi::vtLSolderingSign);
  EXPECT_EQ(leader->GetShelfDirection(), vtapi::vtLSNone);
  CDataMacro data;
  EXPECT_EQ(data.LoadMacroObozn2D(Macros(drawing_).front()), kTypeOboznOther);

  const QImage picture = Picture("other-joint-without-fields");
  leader->SetSignType(vtapi::vtLSignNone);
  vtapi::IDrawingObjectPtr(leader)->Update();
  const QImage bare = Picture("other-joint-without-fields-bare");
  // Without its sign the leader is a bare line from the arrow to the knee: no shelf stub.
  int top = -1, left = bare.width(), right = -1;
  for (int y = 0; y < bare.height() && top < 0; ++y) {
    for (int x = 0; x < bare.width(); ++x) {
      if (qGray(bare.pixel(x, y)) > 160) continue;
      top = y;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  ASSERT_GE(top, 0) << "the picture shows the leader";
  EXPECT_LT(right - left, 8) << "a shelf of " << right - left << " pixels";
  const Change sign = ChangedArea(picture, bare);
  EXPECT_GE(std::min(sign.area.width(), sign.area.height()), 8) << "the half circle is drawn";
  EXPECT_LE(std::abs(sign.area.center().y() - top), sign.area.height()) << "at the knee";
}

}  // namespace
}  // namespace seamline::test
