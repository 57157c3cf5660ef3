// Other-joint designations as a designer sees them: the prompt line and the phantom of the
// command, the input reset of Search, the arrow length of a view at 1:2 over several runs, and
// the joints' signs of GOST 2.313 in the drawing's picture.
#include <QImage>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>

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

TEST_F(OtherPictureTest, ThePictureShowsTheSignOfEachJoint) {
  const std::map<uint32_t, vtapi::vtLeaderSignEnum> kinds = {
      {206, vtapi::vtLSolderingSign}, {207, vtapi::vtLGlueSign}, {209, vtapi::vtLSewingSign}};
  std::map<uint32_t, QImage> pictures;
  for (const auto& [command, sign] : kinds) {
    Click(20, 20);
    Click(40, 60);
    RunAndEscape(command);
    vtapi::ILeaderPtr leader = OnlyLeader();
    ASSERT_TRUE(leader);
    EXPECT_EQ(leader->GetSignType(), sign) << command;
    pictures[command] = Picture("other-joint-sign-" + std::to_string(command));
    leader->SetSignType(vtapi::vtLSignNone);
    vtapi::IDrawingObjectPtr(leader)->Update();
    const QImage bare = Picture("other-joint-bare");
    EXPECT_NE(pictures[command], bare) << command << ": the sign is drawn";
    DeleteAll();
  }
  EXPECT_NE(pictures[206], pictures[207]);
  EXPECT_NE(pictures[206], pictures[209]);
  EXPECT_NE(pictures[207], pictures[209]);
}

}  // namespace
}  // namespace seamline::test
