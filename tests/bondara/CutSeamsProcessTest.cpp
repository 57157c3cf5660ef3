// The cut-seams command as the user runs it on three plates side by side, A | B | C, welded by
// two butt joints along their top edges: the seam between A and B has a realistic V section
// whose cut contours are the groove, the one between B and C the conventional round section.
#include <cmath>
#include <filesystem>
#include <sstream>

#include "ModelLookup.h"
#include "WeldingFixture.h"
#include "kernel/MbStepExchange.h"
#include "molvane/ModelStorage.h"
#include "molvane/WeldingCutModel.h"
#include "WeldedJoints/vp_cut_seams.h"
#include "veltra/HostObject.h"
#include "veltra/Scenario.h"
#include "vtapi/VtPartOperations.h"
#include "vtapi/VtText.h"

namespace bondara::test {
namespace {

constexpr const char* kCutClass = "{051BEC81-391F-43DA-9DE0-5CBEA6129169}";
constexpr double kPlateVolume = 150.0 * 200.0 * 10.0;
// Each plate's half of the V groove: a right triangle of 5 by 10 along the 200 of the joint.
constexpr double kHalfGroove = 0.5 * 5.0 * 10.0 * 200.0;

// The point of the section plane that stands for the global point.
PlanePoint InSection(const MbPlacement3D& place, const MbCartPoint3D& point) {
  const MbVector3D d(point.x - place.GetOrigin().x, point.y - place.GetOrigin().y, point.z - place.GetOrigin().z);
  const auto dot = [&](const MbVector3D& axis) { return d.x * axis.x + d.y * axis.y + d.z * axis.z; };
  return {dot(place.GetAxisX()), dot(place.GetAxisY())};
}

class CutSeamsProcessTest : public BondaraHostTest {
 protected:
  void SetUp() override {
    BondaraHostTest::SetUp();
    Install(seamline::test::BondaraKind::Real);
    ASSERT_TRUE(LoadBondara());
    ASSERT_TRUE(Run("document assembly Пластины\n"
                    "plate A 150 200 10 0 0 0\nplate B 150 200 10 150 0 0\nplate C 150 200 10 300 0 0\n"
                    "command Bondara 7\npick 150 100 10 0 0 -1\nenter\nescape\n"
                    "command Bondara 7\npick 300 100 10 0 0 -1\nenter\nescape\n"))
        << out_.str();
    ASSERT_EQ(Seams().size(), 2u);
    MakeRealistic(SeamAt(150), true);
  }
  void TearDown() override {
    host().EndProcess3D();
    BondaraHostTest::TearDown();
  }

  bool Run(const std::string& steps) {
    out_.str("");
    veltra::Scenario scenario(host(), out_);
    return scenario.RunText(steps);
  }
  vtapi::IPart3DPtr Top() { return vtapi::IVeltraDocument3DPtr(host().ActiveDocument())->GetTopPart(); }
  std::vector<vtapi::IModelObjectPtr> Seams() {
    return seamline::test::ModelItems(Top()->GetObjects(vtapi::vt3d_UserDesignationObject3D));
  }
  vtapi::IModelObjectPtr Part(const std::wstring& name) {
    for (const auto& part : seamline::test::ModelItems(Top()->GetObjects(vtapi::vt3d_part)))
      if (part->GetName() == name) return part;
    return nullptr;
  }
  // The seam whose joint line runs at that x.
  vtapi::IModelObjectPtr SeamAt(double x) {
    for (const auto& seam : Seams()) {
      WeldingModel model;
      if (!readModel(CompTrObject(vtapi::IVeltraAPIObjectPtr(seam)), model) || !model.update(0.5)) continue;
      MbPlacement3D place;
      if (model.getWeldCurvePlacement(place, 0) && std::fabs(place.GetOrigin().x - x) < 1e-6) return seam;
    }
    return nullptr;
  }
  // The seam's section becomes the V of the groove it fills; its cut contours are the groove,
  // or the same V lifted clear of the plates.
  void MakeRealistic(const vtapi::IModelObjectPtr& seam, bool inGroove) {
    ASSERT_TRUE(seam);
    const CompTrObject wrapper{vtapi::IVeltraAPIObjectPtr(seam)};
    WeldingModel model;
    ASSERT_TRUE(readModel(wrapper, model) && model.update(0.5));
    MbPlacement3D place;
    ASSERT_TRUE(model.getWeldCurvePlacement(place, 0));
    const MbCartPoint3D o = place.GetOrigin();
    const auto at = [&](double dx, double dz) { return InSection(place, {o.x + dx, o.y, o.z + dz}); };
    const PlaneContour groove{{at(-5, 0), at(5, 0), at(0, -10)}};
    const PlaneContour lifted{{at(-5, 12), at(5, 12), at(0, 2)}};
    RealisticSectionParam section;
    section.m_sectionContours = {{groove, PlanePlacement{}}};
    section.m_cutContours = {inGroove ? groove : lifted};
    model.orientation() = OrientationParam{};
    model.setSectionWay(SectionWay::realistic);
    model.setRealisticSectionParam(section);
    ASSERT_TRUE(writeModel(wrapper, model));
    vtapi::IModelUserObjectPtr(seam)->SetModified();
  }
  // The printed panel line of the control.
  std::string Control(const std::string& kind, int id) {
    Run("print\n");
    const std::string text = out_.str();
    const size_t at = text.find(kind + " " + std::to_string(id) + " ");
    if (at == std::string::npos) return "(none)";
    return text.substr(at, text.find('\n', at) - at);
  }
  std::string Items(int id) {
    const std::string list = Control("edit-list", id);
    const size_t at = list.find("items=");
    if (at == std::string::npos) return "";
    return list.substr(at + 6, list.find("\"] ", at) + 2 - (at + 6));
  }
  // Whether the first row of the seams list is the unchecked round seam.
  bool RoundSeamFirst() { return Items(10424).compare(0, 4, "[[ ]") == 0; }
  bool EnterEnabled() { return Control("special", 1).find("disabled") == std::string::npos; }
  std::string Highlights() {
    Run("highlights\n");
    return out_.str();
  }
  std::vector<vtapi::IModelObjectPtr> Operations(const std::wstring& part) {
    const vtapi::IPartModelPtr model(vtapi::IAPIObjectPtr(Part(part)));
    return seamline::test::ModelItems(model->GetModelContainer()->GetUserObjectOperations());
  }
  vtapi::IFeatureVariablePtr PartVariable(const std::wstring& part, const std::wstring& name) {
    const vtapi::IHasVariablesPtr holder(vtapi::IAPIObjectPtr(Part(part)));
    for (const auto& variable : holder->GetVariableOwner()->GetVariables(false, false))
      if (variable->GetName() == name) return variable;
    return nullptr;
  }
  std::wstring VariableName() { return BondaraText(10429); }
  // The volume of each plate as the written STEP file gives it back.
  std::map<std::wstring, double> StepVolumes() {
    const std::filesystem::path file = host().Paths().work / "cut-seams-test.step";
    std::wstring error;
    EXPECT_TRUE(host().ExportStep(host().ActiveDocument(), file, error)) << vtapi::WideToUtf8(error);
    MbStepAssembly assembly;
    EXPECT_TRUE(ReadStepFile(file, assembly, error)) << vtapi::WideToUtf8(error);
    std::map<std::wstring, double> volumes;
    for (const auto& component : assembly.components) volumes[component.name] = component.solid.Volume();
    return volumes;
  }

  static constexpr const char* kStart = "command Bondara 17\n";
  static constexpr const char* kByWay = "control 10525 10531\n";
  static constexpr const char* kCutContours = "control 10525 10528\n";
  std::ostringstream out_;
};

TEST_F(CutSeamsProcessTest, TheCutTypeListsTheSeamsItAllowsAndASeamItDroppedStaysUnchecked) {
  ASSERT_TRUE(Run(kStart));
  const std::string vSeam = "[x] \"" + vtapi::WideToUtf8(SeamAt(150)->GetName()) + "\"";
  const std::string roundSeam = "\"" + vtapi::WideToUtf8(SeamAt(300)->GetName()) + "\"";
  EXPECT_EQ(Items(10424), "[" + vSeam + "]");
  EXPECT_EQ(Items(10304), "[\"A\", \"B\"]");
  EXPECT_TRUE(EnterEnabled());
  // The round seam lost its flag at the start; switching back and forth keeps it unchecked.
  for (const char* steps : {kByWay, kCutContours, kByWay}) {
    ASSERT_TRUE(Run(steps));
    const bool byWay = steps == kByWay;
    EXPECT_NE(Control("multi-button", 10525).find(byWay ? "\"Вычитанием шва\" checked" : "\"По контурам разделки\" checked"),
              std::string::npos);
    EXPECT_EQ(Items(10424).find("[ ] " + roundSeam) != std::string::npos, byWay) << Items(10424);
    EXPECT_EQ(Items(10304), "[\"A\", \"B\"]");
  }
}

// A round seam may carry the cut contours of a fragment it does not use: they cut nothing.
TEST_F(CutSeamsProcessTest, ARoundSeamIsNotCutByTheContoursOfAFragmentItDoesNotUse) {
  const vtapi::IModelObjectPtr round = SeamAt(300);
  const CompTrObject wrapper{vtapi::IVeltraAPIObjectPtr(round)};
  WeldingModel model;
  ASSERT_TRUE(readModel(wrapper, model));
  RealisticSectionParam unused;
  unused.m_cutContours = {PlaneContour{{{0, -5}, {0, 5}, {-10, 0}}}};
  model.setRealisticSectionParam(unused);
  ASSERT_EQ(model.getSectionWay(), SectionWay::conventionally);
  ASSERT_TRUE(writeModel(wrapper, model));
  ASSERT_TRUE(Run(kStart));
  EXPECT_EQ(Items(10424).find("[ ]"), std::string::npos) << Items(10424);
  EXPECT_EQ(Items(10304), "[\"A\", \"B\"]");
}

TEST_F(CutSeamsProcessTest, CheckingSeamsChoosesTheirComponentsAndSelectingRowsMarksThem) {
  ASSERT_TRUE(Run(std::string(kStart) + kByWay));
  const int roundRow = RoundSeamFirst() ? 0 : 1, vRow = 1 - roundRow;
  ASSERT_TRUE(Run("check-item 10424 " + std::to_string(roundRow) + " 1\n"));
  // The components come in the checker's order (greatest identifier text first).
  EXPECT_EQ(Items(10304), "[\"C\", \"A\", \"B\"]");
  ASSERT_TRUE(Run("check-item 10424 " + std::to_string(vRow) + " 0\n"));
  EXPECT_EQ(Items(10304), "[\"C\", \"B\"]");

  // A checked seam's row selects its components' rows and chooses them in set 1.
  ASSERT_TRUE(Run("select 10424 " + std::to_string(roundRow) + "\n"));
  EXPECT_EQ(Items(10304), "[+\"C\", *\"B\"]");
  std::string shown = Highlights();
  EXPECT_NE(shown.find("set 1 part"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("set 0 part"), std::string::npos) << shown;
  // An unchecked seam marks nothing: every component in the base colour.
  ASSERT_TRUE(Run("select 10424 " + std::to_string(vRow) + "\n"));
  shown = Highlights();
  EXPECT_EQ(shown.find("set 1 part"), std::string::npos) << shown;
  EXPECT_NE(shown.find("set 0 part"), std::string::npos) << shown;
  // A component row rebuilds the seams list, which loses its selection.
  ASSERT_TRUE(Run("select 10304 1\n"));
  EXPECT_EQ(Items(10424).find_first_of("*+"), std::string::npos) << Items(10424);

  // Unchecking the last seam leaves nothing to cut: Enter is disabled and asks nothing.
  ASSERT_TRUE(Run("check-item 10424 " + std::to_string(roundRow) + " 0\n"));
  EXPECT_EQ(Items(10304), "");
  ASSERT_TRUE(Run("enter\n"));
  EXPECT_NE(out_.str().find("button 1 is disabled"), std::string::npos) << out_.str();
  EXPECT_TRUE(host().Balloons().empty());
  EXPECT_TRUE(host().IsProcess3DRunning());
}

// A plate over the joint of A and B is cut, and welded in the full check, only when it touches
// the seam: E lies on the plates along the seam, D lies 30 mm above them.
TEST_F(CutSeamsProcessTest, APlateIsCutAndWeldedOnlyWhereItTouchesTheSeam) {
  ASSERT_TRUE(Run("plate E 100 200 10 100 0 10\nplate D 100 200 10 100 0 40\n"));
  ASSERT_TRUE(Run(std::string(kStart) + kByWay));
  const std::string parts = Items(10304);
  EXPECT_NE(parts.find("\"E\""), std::string::npos) << parts;
  EXPECT_EQ(parts.find("\"D\""), std::string::npos) << parts;
  ASSERT_TRUE(Run("escape\ncommand Bondara 4\ncontrol 10206 10206\n"));
  const std::string notWelded = Control("grid", 10200);
  EXPECT_NE(notWelded.find("\"D\""), std::string::npos) << notWelded;
  for (const char* welded : {"\"A\"", "\"B\"", "\"C\"", "\"E\""})
    EXPECT_EQ(notWelded.find(welded), std::string::npos) << welded << " " << notWelded;
}

TEST_F(CutSeamsProcessTest, TheProcessPicksNothingChecksItsCommandAndOpensItsHelp) {
  ASSERT_TRUE(Run(kStart));
  ASSERT_TRUE(Run("pick 75 100 10 0 0 -1\ncontext-menu\nbutton 8\n"));
  EXPECT_NE(out_.str().find("not taken"), std::string::npos) << out_.str();
  EXPECT_NE(out_.str().find("[help] "), std::string::npos);
  EXPECT_NE(out_.str().find("topic 17"), std::string::npos) << out_.str();
  EXPECT_EQ(Items(10304), "[\"A\", \"B\"]");
}

TEST_F(CutSeamsProcessTest, AnAssemblyWithoutSeamsGivesEmptyListsAndNoEnter) {
  ASSERT_TRUE(Run("document assembly Пусто\nplate A 150 200 10 0 0 0\n") && Run(kStart));
  EXPECT_EQ(Items(10424), "");
  EXPECT_EQ(Items(10304), "");
  EXPECT_FALSE(EnterEnabled());
}

TEST_F(CutSeamsProcessTest, EnterAsksForTheCutPartsAndCancelKeepsEveryChoice) {
  ASSERT_TRUE(Run(std::string(kStart) + kByWay + "answer 2\nenter\n"));
  ASSERT_FALSE(host().Balloons().empty());
  const veltra::ShownMessage& balloon = host().Balloons().back();
  EXPECT_EQ(balloon.text, BondaraText(10589) + L"\nA\nB\n" + BondaraText(10590));
  EXPECT_EQ(balloon.type, vtapi::vtMessageQuestion);
  EXPECT_EQ(balloon.buttons, vtapi::vtButtonSetOkCancel);
  EXPECT_TRUE(host().IsProcess3DRunning());
  EXPECT_NE(Control("multi-button", 10525).find("\"Вычитанием шва\" checked"), std::string::npos);
  EXPECT_EQ(Items(10304), "[\"A\", \"B\"]");
  EXPECT_TRUE(Operations(L"A").empty());
}

TEST_F(CutSeamsProcessTest, OkWritesOneOperationPerCutPartWithItsSwitchVariable) {
  // Both seams cut: B is cut by the two of them.
  ASSERT_TRUE(Run(std::string(kStart) + kByWay));
  const int roundRow = RoundSeamFirst() ? 0 : 1;
  ASSERT_TRUE(Run("check-item 10424 " + std::to_string(roundRow) + " 1\nanswer 1\nenter\n"));
  EXPECT_FALSE(host().IsProcess3DRunning());
  for (const std::wstring part : {L"A", L"B", L"C"}) {
    SCOPED_TRACE(vtapi::WideToUtf8(part));
    const auto operations = Operations(part);
    ASSERT_EQ(operations.size(), 1u);
    const vtapi::IModelObjectPtr& operation = operations.front();
    const vtapi::IModelUserObjectPtr user(operation);
    const vtapi::IUserParametersPtr parameters(operation);
    EXPECT_EQ(vtapi::WideToUtf8(user->GetClassId()), kCutClass);
    EXPECT_EQ(parameters->GetCommandNumber(), 995);
    EXPECT_EQ(operation->GetName(), BondaraText(10427));
    EXPECT_EQ(user->GetIcon(), L"#ShapeObject3D Base#57447");
    EXPECT_TRUE(vtapi::IPropertyEditablePtr(operation)->IsPropertyEditable());
    const auto own = vtapi::IHasVariablesPtr(operation)->GetVariableOwner()->GetVariables(false, false);
    ASSERT_FALSE(own.empty());
    EXPECT_EQ(own.front()->GetExpression(), VariableName());
    const vtapi::IFeatureVariablePtr variable = PartVariable(part, VariableName());
    ASSERT_TRUE(variable);
    EXPECT_EQ(variable->GetValue(), 1.0);
    EXPECT_EQ(variable->GetNote(), BondaraText(10427));
    EXPECT_TRUE(variable->IsBoolean());
  }
  WeldingCutModelEditor editor;
  ASSERT_TRUE(editor.readModel(CompTrObject(vtapi::IVeltraAPIObjectPtr(Operations(L"B").front()))));
  EXPECT_EQ(editor.getModel().getSeams().size(), 2u);
  EXPECT_EQ(editor.getModel().getSeamCutType(), scm_ByWay);
  EXPECT_EQ(editor.getModel().getToolBodies().size(), 2u);
  // One undo takes the whole preparation back.
  const vtapi::IUndo3DPtr undo(host().ActiveDocument());
  ASSERT_TRUE(undo->Undo());
  for (const std::wstring part : {L"A", L"B", L"C"}) EXPECT_TRUE(Operations(part).empty());
  EXPECT_NEAR(StepVolumes()[L"B"], kPlateVolume, 1e-3);
}

TEST_F(CutSeamsProcessTest, TheStepShowsTheGroovesAndTheSwitchVariableGivesThePlateBack) {
  ASSERT_TRUE(Run(std::string(kStart) + "answer 1\nenter\n"));
  auto volumes = StepVolumes();
  EXPECT_NEAR(volumes[L"A"], kPlateVolume - kHalfGroove, 1e-3);
  EXPECT_NEAR(volumes[L"B"], kPlateVolume - kHalfGroove, 1e-3);
  EXPECT_NEAR(volumes[L"C"], kPlateVolume, 1e-3);
  const vtapi::IPart3DPtr a(vtapi::IAPIObjectPtr(Part(L"A")));
  EXPECT_NEAR(a->GetMassProperties().volume, kPlateVolume - kHalfGroove, 1e-3);

  PartVariable(L"A", VariableName())->SetValue(0);
  ASSERT_TRUE(vtapi::IModel3DPtr(host().ActiveDocument())->Rebuild());
  volumes = StepVolumes();
  EXPECT_NEAR(volumes[L"A"], kPlateVolume, 1e-3);
  EXPECT_NEAR(volumes[L"B"], kPlateVolume - kHalfGroove, 1e-3);

  // The model file keeps the operations and the variables they follow: reopened, B is still
  // cut and A still whole.
  const std::filesystem::path file = host().Paths().work / "cut-seams-test.model";
  std::wstring error;
  ASSERT_TRUE(host().SaveModel(host().ActiveDocument(), file, error)) << vtapi::WideToUtf8(error);
  const vtapi::IVeltraDocumentPtr reopened = host().OpenModel(file, error);
  ASSERT_TRUE(reopened) << vtapi::WideToUtf8(error);
  ASSERT_TRUE(reopened->Activate());
  volumes = StepVolumes();
  EXPECT_NEAR(volumes[L"A"], kPlateVolume, 1e-3);
  EXPECT_NEAR(volumes[L"B"], kPlateVolume - kHalfGroove, 1e-3);
  const auto own = vtapi::IHasVariablesPtr(Operations(L"B").front())->GetVariableOwner()->GetVariables(false, false);
  ASSERT_FALSE(own.empty());
  EXPECT_EQ(own.front()->GetExpression(), VariableName());
  EXPECT_TRUE(PartVariable(L"B", VariableName())->IsBoolean());
}

TEST_F(CutSeamsProcessTest, ASecondRunRewritesTheCutsAndDeletesTheCutOfAPartNoLongerCut) {
  ASSERT_TRUE(Run(std::string(kStart) + "answer 1\nenter\n"));
  ASSERT_EQ(Operations(L"A").size(), 1u);
  const vtapi::ObjectId first = Operations(L"A").front()->GetId();
  const std::wstring note = PartVariable(L"A", VariableName())->GetNote();

  // Again, with the round seam cut too (by its way): A and B keep their operation, C gets one.
  ASSERT_TRUE(Run(std::string(kStart) + kByWay));
  const int roundRow = RoundSeamFirst() ? 0 : 1;
  ASSERT_TRUE(Run("check-item 10424 " + std::to_string(roundRow) + " 1\n" + "check-item 10424 " +
                  std::to_string(1 - roundRow) + " 0\nanswer 1\nenter\n"));
  EXPECT_TRUE(Operations(L"A").empty());
  ASSERT_EQ(Operations(L"B").size(), 1u);
  ASSERT_EQ(Operations(L"C").size(), 1u);
  EXPECT_NE(Operations(L"B").front()->GetId(), first);
  auto volumes = StepVolumes();
  EXPECT_NEAR(volumes[L"A"], kPlateVolume, 1e-3);
  EXPECT_LT(volumes[L"C"], kPlateVolume - 1);

  // A third run with the groove only: B is rewritten in place and keeps its variable.
  const vtapi::ObjectId kept = Operations(L"B").front()->GetId();
  ASSERT_TRUE(Run(std::string(kStart) + "answer 1\nenter\n"));
  ASSERT_EQ(Operations(L"B").size(), 1u);
  EXPECT_EQ(Operations(L"B").front()->GetId(), kept);
  EXPECT_TRUE(Operations(L"C").empty());
  EXPECT_EQ(PartVariable(L"B", VariableName())->GetNote(), note);
  const vtapi::IHasVariablesPtr holder(vtapi::IAPIObjectPtr(Part(L"B")));
  int named = 0;
  for (const auto& variable : holder->GetVariableOwner()->GetVariables(false, false))
    named += variable->GetName() == VariableName();
  EXPECT_EQ(named, 1);
  volumes = StepVolumes();
  EXPECT_NEAR(volumes[L"B"], kPlateVolume - kHalfGroove, 1e-3);
  EXPECT_NEAR(volumes[L"C"], kPlateVolume, 1e-3);
}

TEST_F(CutSeamsProcessTest, PartsTheCutMissesKeepTheirOperationAndAreNamedOnceInTheWarning) {
  ASSERT_TRUE(Run(std::string(kStart) + "answer 1\nenter\n"));
  ASSERT_EQ(Operations(L"A").size(), 1u);
  ASSERT_EQ(Operations(L"B").size(), 1u);
  const std::vector<uint8_t> before = vtapi::IUserParametersPtr(Operations(L"B").front())->GetUserData();
  // The cut contours now lie above the plates: A and B still touch the seam, nothing is cut.
  MakeRealistic(SeamAt(150), false);
  host().ClearMessages();
  ASSERT_TRUE(Run(std::string(kStart) + "answer 1\nenter\n"));
  ASSERT_EQ(host().Messages().size(), 1u);
  const veltra::ShownMessage& warning = host().Messages().front();
  EXPECT_EQ(warning.type, vtapi::vtMessageWarning);
  EXPECT_EQ(warning.caption, BondaraText(10427));
  EXPECT_TRUE(warning.text == BondaraText(10428) + L"\nA\nB" || warning.text == BondaraText(10428) + L"\nB\nA")
      << vtapi::WideToUtf8(warning.text);
  ASSERT_EQ(Operations(L"B").size(), 1u);
  EXPECT_EQ(vtapi::IUserParametersPtr(Operations(L"B").front())->GetUserData(), before);
  EXPECT_NEAR(StepVolumes()[L"A"], kPlateVolume - kHalfGroove, 1e-3);
}

TEST_F(CutSeamsProcessTest, ACaseVariantOfTheVariableNameIsNotTheVariable) {
  const vtapi::IHasVariablesPtr holder(vtapi::IAPIObjectPtr(Part(L"A")));
  std::wstring other = VariableName();
  other[0] = static_cast<wchar_t>(std::towlower(other[0]));
  ASSERT_NE(other, VariableName());
  holder->GetVariableOwner()->AddVariable(other, 7, L"чужая");
  ASSERT_TRUE(Run(std::string(kStart) + "answer 1\nenter\n"));
  ASSERT_TRUE(PartVariable(L"A", VariableName()));
  EXPECT_EQ(PartVariable(L"A", VariableName())->GetValue(), 1.0);
  EXPECT_EQ(PartVariable(L"A", other)->GetValue(), 7.0);
}

// The context menu shows every item enabled and only the tool's own command checked.
TEST(CutSeamsContextMenuTest, OnlyCommand17IsChecked) {
  CutSeamsProcess process(nullptr);
  for (const auto& [command, checked] : {std::pair{17, 1}, {4, 0}, {5, 0}, {0, 0}}) {
    bool enable = false;
    int32_t state = -1;
    std::wstring reason;
    EXPECT_EQ(process.contextMenuState(command, enable, state, reason), checked) << command;
    EXPECT_TRUE(enable) << command;
    EXPECT_EQ(state, checked) << command;
  }
}

TEST(CutModelRecordTest, ADamagedRecordReadsAsAnEmptyModel) {
  // The record is held by a host object; a stand-in holder keeps the bytes.
  class Holder final : public veltra::HostObject<vtapi::IVeltraAPIObject, vtapi::IUserParameters> {
   public:
    vtapi::VeltraAPIObjectTypeEnum GetObjectType() override { return vtapi::vt3d_UserObjectOperation; }
    std::wstring GetLibraryFileName() override { return {}; }
    std::wstring GetServiceName() override { return {}; }
    int32_t GetCommandNumber() override { return 0; }
    void SetLibraryAttributes(const std::wstring&, const std::wstring&, int32_t) override {}
    std::vector<uint8_t> GetUserData() override { return data; }
    bool SetUserData(const std::vector<uint8_t>& bytes) override {
      data = bytes;
      return true;
    }
    size_t GetUserDataSize() override { return data.size(); }
    bool ReadUserData(size_t, void*, size_t) override { return false; }
    std::vector<uint8_t> data;
  };
  auto holder = veltra::MakeHostObject<vtapi::IVeltraAPIObject, Holder>();
  const CompTrObject wrapper(holder);
  WeldingCutModel model;
  model.setSeamCutType(scm_ByWay);
  model.setToolBodies({MbSolid::MakeBox(MbPlacement3D(), 1, 2, 3)});
  ASSERT_TRUE(writeModel(wrapper, model));
  WeldingCutModel read;
  ASSERT_TRUE(readModel(wrapper, read));
  EXPECT_EQ(read.getSeamCutType(), scm_ByWay);
  ASSERT_EQ(read.getToolBodies().size(), 1u);
  EXPECT_NEAR(read.getToolBodies().front().Volume(), 6, 1e-9);

  auto* bytes = static_cast<Holder*>(holder.get());
  const std::vector<uint8_t> whole = bytes->data;
  for (const size_t length : {size_t{0}, size_t{3}, whole.size() / 2, whole.size() - 1}) {
    bytes->data.assign(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
    WeldingCutModel damaged;
    damaged.setSeamCutType(scm_ByWay);
    EXPECT_FALSE(readModel(wrapper, damaged)) << length;
    EXPECT_EQ(damaged.getSeamCutType(), scm_CutContours) << length;
    EXPECT_TRUE(damaged.getToolBodies().empty()) << length;
  }
}

}  // namespace
}  // namespace bondara::test
