// Section placement: the four controls and the manipulator of a small process on the welded
// tee's two seams, in all-seams and for-active mode, and the move matrix.
#include <cmath>
#include <functional>

#include "Frame/StubProcess.h"
#include "PhantomFixture.h"
#include "WeldData/SectionDisposer.h"
#include "res/ResourceIds.h"

namespace bondara::test {
namespace {

// Runs SectionDisposer inside a stub process and checks where a section value ends up. Typed
// values and most drags enter through the host, pass through SectionProcess to the disposer and
// come out in the shared data manager, its seam editors, the panel text and the manipulator's
// placement, where the tests read them back. The data manager belongs to the fixture and not to
// the process, so values outlive a process that ends and are still there for the next one in the
// same test. An active seam has to be set first, because without one the disposer changes nothing.
constexpr int32_t kManipulator = 10411;
constexpr int32_t kSectionTab = 10229;

// A process that shows the section controls and the manipulator and hands their events on.
class SectionProcess final : public StubProcess {
 public:
  SectionProcess(WeldingMngPtr appMng, WeldingVisualProcessDataManager& dataMng)
      : StubProcess(std::move(appMng), IDS_WELDING_PROCESS_CAPTION, IDS_WELDING_PROCESS_PARTS_HINT),
        disposer(getProcessTool(), dataMng) {}
  // The manipulator is created only once the base class has initialised. It gets its place later,
  // from updateManipulator in runProcess.
  bool init() override {
    if (!StubProcess::init()) return false;
    getProcessTool().CreateManipulator(getAPIProcess(), kManipulator);
    return true;
  }
  // The controls must exist before updateControls fills them, and the manipulator is placed from
  // the seam data last, so that the process starts running with panel and manipulator already in
  // step.
  bool runProcess() override {
    getProcessTool().createTab(kSectionTab, true, true);
    disposer.createControls();
    disposer.updateControls();
    disposer.updateManipulator();
    return StubProcess::runProcess();
  }
  // The tests send values through the host, so the disposer's answer is kept here for them to read
  // after the step.
  bool OnChangeControlValue(const vtapi::IPropertyControlPtr& control) override {
    lastChangeTaken = disposer.OnChangeControlValue(control);
    return lastChangeTaken;
  }
  bool RotateManipulator(int32_t id, double x0, double y0, double z0, double ax, double ay, double az, double angle,
                         bool fromEdit) override {
    return disposer.RotateManipulator(id, x0, y0, z0, ax, ay, az, angle, fromEdit);
  }
  bool MoveManipulator(int32_t id, double vx, double vy, double vz, double delta, bool fromEdit) override {
    return disposer.MoveManipulator(id, vx, vy, vz, delta, fromEdit);
  }

  // Constructed after the base class, whose process tool it is given. It is public so that tests
  // can switch its modes and call it without going through the host.
  SectionDisposer disposer;
  bool lastChangeTaken = false;
};

veltra::ProcessEvent ControlValue(int32_t id, const std::wstring& value) {
  veltra::ProcessEvent event;
  event.kind = veltra::ProcessEvent::Kind::ControlValue;
  event.id = id;
  event.value = value;
  return event;
}

class SectionDisposerTest : public WeldedTeeTest {
 protected:
  // The two seams have the ids 1 and 2. Seam 1 is made active because the disposer turns down
  // values while no seam is active; tests that need another state set it themselves.
  void SetUp() override {
    WeldedTeeTest::SetUp();
    AddSeams(dataMng_);
    ASSERT_EQ(dataMng_.getActiveObjs().size(), 2u);
    dataMng_.setActiveWeld(1);
  }
  // The mode is set before init and runProcess, so the first filling of the controls and placing
  // of the manipulator already follow it. A failure of either gives null, which callers must
  // assert on before use.
  std::shared_ptr<SectionProcess> Start(bool forActive = false) {
    auto process = std::make_shared<SectionProcess>(std::make_shared<WeldingMng>(document_), dataMng_);
    process->disposer.setForActive(forActive);
    if (!process->init() || !process->runProcess()) return nullptr;
    return process;
  }
  WeldingVisualEditor& Editor(uint32_t id) { return *dataMng_.getActiveObjs().at(id).m_maker; }
  bool Forced(uint32_t id) { return dataMng_.getActiveObjs().at(id).m_visualData->isForcedRedraw(); }
  // Returned by value, so a placement taken before a drag stays as it was and can be compared with
  // one taken afterwards.
  MbPlacement3D ManipulatorPlace(const SectionProcess& process) {
    return const_cast<SectionProcess&>(process).getProcessTool().manipulator()->getPlacement();
  }

  WeldingVisualProcessDataManager dataMng_;
};

TEST_F(SectionDisposerTest, TheGroupHoldsTheMirrorTheAngleAndBothOffsetsInOrder) {
  auto process = Start();
  ASSERT_TRUE(process);
  const std::string panel = host().PanelText();
  const size_t group = panel.find("group 10209");
  ASSERT_NE(group, std::string::npos) << panel;
  size_t at = group;
  for (const char* control : {"check-box 10353", "edit-angle 10216", "edit-length 10219", "edit-length 10222"}) {
    // Each search starts where the previous control was found, so a control that comes too early
    // in the panel is missed and the test fails. Other text may stand between them.
    const size_t found = panel.find(control, at);
    ASSERT_NE(found, std::string::npos) << control << "\n" << panel;
    at = found;
  }
  const std::string angle = host().ControlText(IDC_ROTATE_ANGLE);
  EXPECT_NE(angle.find("range=-360..360"), std::string::npos) << angle;
  EXPECT_NE(angle.find("predefined"), std::string::npos) << angle;
  EXPECT_EQ(angle.find("read-only"), std::string::npos) << angle;
  // The hint and the tip are the texts that follow the control's own id: id + 1 for the hint, id +
  // 2 for the tip.
  EXPECT_NE(angle.find("hint=\"" + vtapi::WideToUtf8(BondaraText(IDC_ROTATE_ANGLE + 1)) + "\""), std::string::npos);
  EXPECT_NE(angle.find("tips=\"" + vtapi::WideToUtf8(BondaraText(IDC_ROTATE_ANGLE + 2)) + "\""), std::string::npos);
  for (int32_t offset : {IDC_EDIT_OFFSET_X, IDC_EDIT_OFFSET_Y}) {
    const std::string edit = host().ControlText(offset);
    // These are the lowest and highest finite doubles, so the offsets are in effect unlimited,
    // unlike the angle.
    EXPECT_NE(edit.find("range=-1.7976931348623157e+308..1.7976931348623157e+308"), std::string::npos) << edit;
    EXPECT_NE(edit.find("predefined"), std::string::npos) << edit;
  }
}

TEST_F(SectionDisposerTest, WithoutAPanelNoControlIsMadeAndNothingFails) {
  hlp22::ProcessTool tool(nullptr);
  SectionDisposer disposer(tool, dataMng_);
  disposer.createControls();
  EXPECT_TRUE(disposer.updateControls());
  disposer.updateManipulator();  // no manipulator: nothing
  // The rotation is answered with true although there is no manipulator, and the angle must still
  // stay at 0.
  EXPECT_TRUE(disposer.RotateManipulator(0, 0, 0, 0, 0, 0, 1, 10, false));
  EXPECT_DOUBLE_EQ(dataMng_.getRotateAngle(), 0);
  EXPECT_EQ(disposer.GetContextMenuType(0, 0), vtapi::vtProcessContextMenuHide);
  EXPECT_FALSE(disposer.getAPIProcessParam());
}

// One control's input as text, the number it must become, and the getters that read it from a seam
// and from the composite. The mirror flag is read as 1.0 or 0.0, so that one loop can compare all
// the cases as doubles.
struct ValueCase {
  int32_t control;
  const wchar_t* value;
  double number;
  std::function<double(const WeldingVisualEditor&)> ofEditor;
  std::function<double(const WeldingVisualProcessDataManager&)> ofComposite;
};

const ValueCase kValueCases[] = {
    {IDC_ROTATE_ANGLE, L"30", 30, [](const auto& e) { return e.getRotateAngle(); },
     [](const auto& m) { return m.getRotateAngle(); }},
    {IDC_EDIT_OFFSET_X, L"2.5", 2.5, [](const auto& e) { return e.getOffsetX(); },
     [](const auto& m) { return m.getOffsetX(); }},
    {IDC_EDIT_OFFSET_Y, L"-4", -4, [](const auto& e) { return e.getOffsetY(); },
     [](const auto& m) { return m.getOffsetY(); }},
    {IDC_MIRROR_SECTION_CHECK_BOX, L"1", 1, [](const auto& e) { return e.isMirrorSection() ? 1.0 : 0.0; },
     [](const auto& m) { return m.isMirrorSection() ? 1.0 : 0.0; }},
};

TEST_F(SectionDisposerTest, InAllSeamsModeAValueReachesTheCompositeAndEverySeamAndForcesBothPhantoms) {
  for (const ValueCase& item : kValueCases) {
    auto process = Start();
    ASSERT_TRUE(process);
    // Cleared after Start, so that a flag found set below comes from the value step and not from
    // starting the process.
    for (uint32_t id : {1u, 2u}) dataMng_.getActiveObjs().at(id).m_visualData->setForcedRedraw(false);
    host().Process3DPanelStep(ControlValue(item.control, item.value));
    EXPECT_TRUE(process->lastChangeTaken) << item.control;
    const double expected = item.number;
    EXPECT_DOUBLE_EQ(item.ofComposite(dataMng_), expected) << item.control;
    for (uint32_t id : {1u, 2u}) {
      EXPECT_DOUBLE_EQ(item.ofEditor(Editor(id)), expected) << item.control << " seam " << id;
      EXPECT_TRUE(Forced(id)) << item.control << " seam " << id;
    }
    host().EndProcess3D();
  }
}

TEST_F(SectionDisposerTest, InForActiveModeAValueReachesOnlyTheActiveSeam) {
  // Seam 2 replaces the active seam 1 of SetUp, so a value that went to the first seam regardless
  // of the active one would be noticed.
  dataMng_.setActiveWeld(2);
  for (const ValueCase& item : kValueCases) {
    // Both values are read before the process starts, so a change made by merely starting it would
    // fail the comparison too.
    const double before = item.ofEditor(Editor(1));
    const double compositeBefore = item.ofComposite(dataMng_);
    auto process = Start(true);
    ASSERT_TRUE(process);
    host().Process3DPanelStep(ControlValue(item.control, item.value));
    EXPECT_TRUE(process->lastChangeTaken) << item.control;
    EXPECT_DOUBLE_EQ(item.ofEditor(Editor(2)), item.number) << item.control;
    EXPECT_DOUBLE_EQ(item.ofEditor(Editor(1)), before) << item.control;
    EXPECT_DOUBLE_EQ(item.ofComposite(dataMng_), compositeBefore) << item.control;
    host().EndProcess3D();
  }
}

TEST_F(SectionDisposerTest, RotationsAddUpAndTurnTheManipulatorAboutItsOwnZ) {
  auto process = Start();
  ASSERT_TRUE(process);
  const MbPlacement3D before = ManipulatorPlace(*process);
  // The drag ends at 25 and not at 35: its steps are totals from the start of the drag, 10 and
  // then 15 more.
  ASSERT_TRUE(host().DragManipulator(vtapi::vtMPRotateZ, {10, 25}));
  EXPECT_DOUBLE_EQ(dataMng_.getRotateAngle(), 25);
  EXPECT_DOUBLE_EQ(Editor(1).getRotateAngle(), 25);
  const MbPlacement3D after = ManipulatorPlace(*process);
  EXPECT_NEAR(after.GetOrigin().DistanceToPoint(before.GetOrigin()), 0, 1e-9);
  EXPECT_NEAR((after.GetAxisZ() | before.GetAxisZ()), 1, 1e-9);
  EXPECT_NEAR((after.GetAxisX() | before.GetAxisX()), std::cos(25 * M_PI / 180), 1e-9);
  // The cosine alone would also pass for a turn of -25 degrees. The positive sine against the old
  // Y axis fixes the direction.
  EXPECT_NEAR((after.GetAxisX() | before.GetAxisY()), std::sin(25 * M_PI / 180), 1e-9);
  EXPECT_NE(host().ControlText(IDC_ROTATE_ANGLE).find("value=25"), std::string::npos);

  // Past a whole turn the angle comes back by one.
  dataMng_.setRotateAngle(350);
  // 350 + 20 = 370, which is stored as 10.
  ASSERT_TRUE(host().DragManipulator(vtapi::vtMPRotateZ, {20}));
  EXPECT_DOUBLE_EQ(dataMng_.getRotateAngle(), 10);
}

TEST_F(SectionDisposerTest, AMoveIsMeasuredInTheUnrotatedSectionAxes) {
  auto process = Start();
  ASSERT_TRUE(process);
  ASSERT_TRUE(host().DragManipulator(vtapi::vtMPRotateZ, {90}));
  const MbCartPoint3D origin = ManipulatorPlace(*process).GetOrigin();
  // After the quarter turn the manipulator's X axis lies along the section's unrotated Y axis, so
  // a move of 1 along it gives the offsets (cos 90°, sin 90°) = (0, 1).
  ASSERT_TRUE(host().DragManipulator(vtapi::vtMPMoveX, {1}));
  EXPECT_NEAR(dataMng_.getOffsetX(), 0, 1e-9);
  EXPECT_NEAR(dataMng_.getOffsetY(), 1, 1e-9);
  EXPECT_NEAR(Editor(2).getOffsetY(), 1, 1e-9);
  EXPECT_NEAR(ManipulatorPlace(*process).GetOrigin().DistanceToPoint(origin), 1, 1e-9);
  EXPECT_NE(host().ControlText(IDC_EDIT_OFFSET_Y).find("value=1"), std::string::npos)
      << host().ControlText(IDC_EDIT_OFFSET_Y);

  // Z is normal to the section plane, so this move has no part in either offset and both keep
  // their values.
  ASSERT_TRUE(host().DragManipulator(vtapi::vtMPMoveZ, {3}));
  EXPECT_NEAR(dataMng_.getOffsetX(), 0, 1e-9);
  EXPECT_NEAR(dataMng_.getOffsetY(), 1, 1e-9);
}

TEST_F(SectionDisposerTest, WithoutAnActiveSeamNothingChangesAndTheManipulatorHides) {
  auto process = Start();
  ASSERT_TRUE(process);
  host().Process3DPanelStep(ControlValue(IDC_ROTATE_ANGLE, L"30"));
  dataMng_.setActiveWeld(99);
  // Id 99 belongs to no seam, so the value is refused and the composite keeps the 30 from before.
  host().Process3DPanelStep(ControlValue(IDC_ROTATE_ANGLE, L"45"));
  EXPECT_FALSE(process->lastChangeTaken);
  EXPECT_DOUBLE_EQ(dataMng_.getRotateAngle(), 30);
  // The composite now differs from the panel. updateControls still returns true but does not write
  // the 60 into the control.
  dataMng_.setRotateAngle(60);
  EXPECT_TRUE(process->disposer.updateControls());
  EXPECT_NE(host().ControlText(IDC_ROTATE_ANGLE).find("value=45"), std::string::npos);  // as the user left it
  process->disposer.updateManipulator();
  EXPECT_NE(host().Process3DText().find("hidden"), std::string::npos) << host().Process3DText();

  process->disposer.setForActive(true);
  // Called directly on the disposer because the manipulator is hidden. Both calls answer true, yet
  // the angle stays at 60 instead of going to 70, and the X offset stays at 0.
  EXPECT_TRUE(process->disposer.RotateManipulator(kManipulator, 0, 0, 0, 0, 0, 1, 10, false));
  EXPECT_TRUE(process->disposer.MoveManipulator(kManipulator, 1, 1, 0, 1, false));
  EXPECT_DOUBLE_EQ(dataMng_.getRotateAngle(), 60);
  EXPECT_DOUBLE_EQ(dataMng_.getOffsetX(), 0);
}

TEST_F(SectionDisposerTest, TheManipulatorShowsAtTheActiveSectionUnlessItIsNotToBeUsed) {
  auto process = Start();
  ASSERT_TRUE(process);
  MbPlacement3D section;
  // Seam 1 is the active one from SetUp, so its section gives the origin expected of the
  // manipulator.
  Editor(1).getPlace(section);
  const std::string shown = host().Process3DText();
  EXPECT_NE(shown.find("manipulator 10411 shown active"), std::string::npos) << shown;
  EXPECT_NE(shown.find("handles 1111001"), std::string::npos) << shown;
  EXPECT_NEAR(ManipulatorPlace(*process).GetOrigin().DistanceToPoint(section.GetOrigin()), 0, 1e-9);

  process->disposer.setUseManipulator(false);
  process->disposer.updateManipulator();
  EXPECT_NE(host().Process3DText().find("manipulator 10411 hidden"), std::string::npos) << host().Process3DText();
}

TEST(TransfofrmMatrixManagerTest, TheMoveMatrixCarriesTheBasePointOntoTheDestination) {
  MbMatrix3D matrix;
  TransfofrmMatrixManager({1, 2, 3}, {4, 6, 8}).GetMoveMatrix(matrix);
  MbCartPoint3D point(1, 2, 3);
  point.Transform(matrix);
  EXPECT_NEAR(point.DistanceToPoint({4, 6, 8}), 0, 1e-12);
  // The shift is destination minus base, (4-1, 6-2, 8-3) = (3, 4, 5), and it sits in row 3 because
  // points are multiplied as rows. The upper 3 x 3 block must stay the identity, or the move would
  // also turn or scale.
  EXPECT_NEAR(matrix.El(3, 0), 3, 1e-12);
  EXPECT_NEAR(matrix.El(3, 1), 4, 1e-12);
  EXPECT_NEAR(matrix.El(3, 2), 5, 1e-12);
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) EXPECT_NEAR(matrix.El(row, column), row == column ? 1 : 0, 1e-12);
}

}  // namespace
}  // namespace bondara::test
