// The seams-to-solids process and the seam information process on the welded tee: the tee
// command's two seams (0.15 kg per metre of a steel wire), then the processes started as their
// commands start them and driven as the designer does; the operation, its bodies, the report
// and the part's property read back from the model, the panel and the STEP file.
#include <algorithm>
#include <clocale>
#include <filesystem>
#include <sstream>

#include "Frame/LibraryHelpers.h"
#include "ModelLookup.h"
#include "WeldData/WeldsChecker.h"
#include "WeldedJoints/vp_seam_to_solid.h"
#include "WeldedJoints/vp_seams_info.h"
#include "WeldedJoints/vp_welded_joint.h"
#include "WeldingFixture.h"
#include "hlp22/VeltraApplModel.h"
#include "hlp22/VeltraApplWrappers.h"
#include "kernel/MbStepExchange.h"
#include "molvane/ModelStorage.h"
#include "res/ResourceIds.h"
#include "veltra/Scenario.h"
#include "vtapi/VtBodyMaterial.h"
#include "vtapi/VtText.h"

namespace bondara::test {
namespace {

// Runs the two seam processes against a real part in the test host and compares what they leave
// behind with hand-computed figures. The fixture builds and welds the tee into document_, a test
// starts a process into solids_ or info_, and picks, button presses and list values reach it as
// host events. Results are then read through document_, mostly after the process object is
// destroyed, so that its cleanup is covered too. Two masses of a seam run through the checks: the
// one from its mass per metre, 0.030 kg, and the heavier one of its body, from volume times
// kWireDensity.
constexpr double kWireDensity = 7850;  // kg/m³

// Holds the welded part and at most one process of each kind. The helpers look everything up
// through document_ at the time of the call, so a test that replaces the document needs to change
// only that field.
class SeamToolsProcessTest : public WeldingCodeTest {
 protected:
  // WeldTee works on document_, so the part has to be stored first. A fatal assertion inside
  // WeldTee leaves only that helper, but gtest then skips the test body.
  void SetUp() override {
    WeldingCodeTest::SetUp();
    document_ = MakeTee();
    WeldTee(0.15);
  }
  void TearDown() override {
    // The host ends the running process while its object still exists; only then are the objects
    // released, and the base fixture is taken down last.
    host().EndProcess3D();
    solids_.reset();
    info_.reset();
    WeldingCodeTest::TearDown();
  }

  // The tee command's joint of the two feet, each seam of that mass per metre of the wire.
  void WeldTee(double massPerMetre) {
    auto manager = std::make_shared<WeldingMng>(document_);
    auto welding = std::make_shared<WeldedJointVisualProcess>(manager);
    welding->OnButtonClick(IDB_CREATE_TEE_WELD);
    ASSERT_TRUE(welding->init());
    welding->runProcess();
    // The picks differ only in y, 45 against 55, one for each foot of the rib; this is what gives
    // the joint two seams.
    Run("pick 100 45 10 0 0 -1\npick 100 55 10 0 0 -1\n");
    ASSERT_TRUE(host().Process3DPanelStep(Button(hlp22::pbEnter)));
    // The joint process is local to this method, so it is ended in the host before the object goes
    // out of scope and before the seams are changed.
    host().EndProcess3D();
    int number = 0;
    for (const auto& seam : Seams()) {
      SetSeamMass(seam, massPerMetre);
      // Distinct names, "Шов 1" and "Шов 2" in the order of Seams(), let the tests tell which body
      // or report line belongs to which seam.
      seam->SetName(L"Шов " + std::to_wstring(++number));
    }
  }
  // Reads the seam's stored model, replaces the way its mass is calculated and its material, and
  // writes the model back. A failed read or write records a fatal failure but returns from this
  // helper only, not from its caller.
  void SetSeamMass(const vtapi::IModelObjectPtr& seam, double massPerMetre) {
    CompTrObject wrapper;
    VeltraAppl::GetWrapperByAPIUserObj(vtapi::IAPIObjectPtr(seam), wrapper);
    WeldingModel model;
    ASSERT_TRUE(readModel(wrapper, model));
    model.massParam().m_calcMethod = mcm_ByWeightPerMeterOfSeam;
    // At 0.15 kg per metre a 200 mm seam weighs 0.15 * 0.2 = 0.030 kg, the figure expected in the
    // reports.
    model.massParam().m_massCalcParams[mcm_ByWeightPerMeterOfSeam] = std::make_shared<MassCalcParam>(MassCalcParam{massPerMetre});
    // The density does not enter the mass per metre. It is what the solid bodies take over, so a
    // body weighs 3926.990817 mm³ * 7.85e-6 = 0.030827 kg, slightly more than its seam's 0.030 kg.
    model.fillDensityParamByVix(kWireDensity, L"<location/>", L"Проволока Св-08Г2С");
    ASSERT_TRUE(writeModel(wrapper, model));
    VeltraAppl::SetUDOParamsModified(seam);
  }
  // Makes a fresh process with its own manager on the current document_. If init fails, runProcess
  // is not called and the result is false.
  bool StartSolids() {
    solids_ = std::make_shared<SeamToSolidProcess>(std::make_shared<WeldingMng>(document_));
    return solids_->init() && solids_->runProcess();
  }
  // Works as StartSolids does, for the report process; the two are kept in separate fields so that
  // one test can run them one after the other.
  bool StartInfo() {
    info_ = std::make_shared<SeamsInfoProcess>(std::make_shared<WeldingMng>(document_));
    return info_->init() && info_->runProcess();
  }
  // Hands back the host's answer, which is how a test sees that a disabled Enter was refused.
  bool Press(int32_t button) { return host().Process3DPanelStep(Button(button)); }
  // Sends a button of a button group: the group goes into id and the button into buttonId. A
  // control without inner buttons is sent with 0, as the store button is.
  void Command(int32_t control, int32_t sub) {
    veltra::ProcessEvent event;
    event.kind = veltra::ProcessEvent::Kind::ControlCommand;
    event.id = control;
    event.buttonId = sub;
    host().Process3DPanelStep(event);
  }
  // Sends an edit or list value as text, so a list entry is chosen by its caption, for example
  // "Граммы", and not by its index.
  void Value(int32_t control, const std::string& value) {
    veltra::ProcessEvent event;
    event.kind = veltra::ProcessEvent::Kind::ControlValue;
    event.id = control;
    event.value = vtapi::Utf8ToWide(value);
    host().Process3DPanelStep(event);
  }
  // Asks the top part anew on each call, so the result is a snapshot: objects made or deleted
  // later show up only in another call.
  std::vector<vtapi::IModelObjectPtr> TopObjects(vtapi::VeltraAPIObjectTypeEnum type) {
    return seamline::test::ModelItems(vtapi::IPart3DPtr(vtapi::IVeltraDocument3DPtr(document_)->GetTopPart())->GetObjects(type));
  }
  // The order of this list matters: tests take index 0 and 1 as the first and second seam and
  // match them with bodies and report numbers.
  std::vector<vtapi::IModelObjectPtr> Seams() { return TopObjects(vtapi::vt3d_UserDesignationObject3D); }
  std::vector<vtapi::IModelObjectPtr> Bodies(const vtapi::IModelObjectPtr& operation) {
    std::vector<vtapi::IModelObjectPtr> bodies;
    VeltraAppl::GetResultBodies(operation, bodies);
    return bodies;
  }
  // The check marks in the order of the builder's seam list; an empty result means an empty list,
  // not that the marks are cleared.
  std::vector<bool> Marks() const {
    std::vector<bool> marks;
    for (const auto& entry : solids_->builder().seams()) marks.push_back(entry.first);
    return marks;
  }
  int UndoCount() { return vtapi::IUndo3DPtr(document_)->GetUndoCount(); }
  std::wstring Report() { return host().InfoWindow().text; }

  vtapi::IVeltraDocumentPtr document_;
  std::shared_ptr<SeamToSolidProcess> solids_;
  std::shared_ptr<SeamsInfoProcess> info_;
};

// Walks through both selection methods in one process, because the point is what a switch keeps
// and what it resets.
TEST_F(SeamToolsProcessTest, EnterNeedsAMarkedSeamAndTheMethodDecidesWhatCanBePicked) {
  ASSERT_TRUE(StartSolids());
  EXPECT_EQ(solids_->getProcessName(), LoadString(IDS_SEAM_TO_SOLID_PROCESS_CAPTION));
  EXPECT_EQ(Marks(), (std::vector<bool>{true, true}));
  // The numbers are the list control, the row and the new state, so both rows are cleared and
  // Enter has nothing to work on.
  Run("check-item 10307 0 0\ncheck-item 10307 1 0\n");
  EXPECT_EQ(Marks(), (std::vector<bool>{false, false}));
  EXPECT_FALSE(Press(hlp22::pbEnter));  // disabled: the process goes on

  // With the method Seam nothing is picked and the component list is off.
  EXPECT_NE(host().ControlText(IDC_SEAM_PARTS_LIST).find("disabled"), std::string::npos);
  Run("pick 100 45 60 0 1 0\n");
  EXPECT_TRUE(solids_->builder().componentsList().empty());
  EXPECT_EQ(Marks(), (std::vector<bool>{false, false}));

  // A method switch, and a pick, rebuild the list all marked.
  Command(IDS_SEAM_SELECT_METHOD_BTNS, IDS_SEAM_SELECT_METHOD_2_BTN);
  // The component method starts with nothing picked, so there are no seams to offer until the rib
  // is picked below.
  EXPECT_TRUE(solids_->builder().seams().empty());
  EXPECT_EQ(host().ControlText(IDC_SEAM_PARTS_LIST).find("disabled"), std::string::npos);
  Run("pick 100 45 60 0 1 0\n");
  ASSERT_EQ(solids_->builder().componentsList().size(), 1u);
  EXPECT_EQ(Marks(), (std::vector<bool>{true, true}));
  // A result-type switch keeps the marks; an unknown button changes nothing.
  Run("check-item 10307 1 0\n");
  Command(IDS_SEAM_SOLID_RESULT_BTNS, IDS_SEAM_SOLID_RESULT_1_BTN);
  EXPECT_EQ(solids_->builder().resultType(), SeamSolidResultType::Union);
  EXPECT_EQ(Marks(), (std::vector<bool>{true, false}));
  // 4242 is no button of this group; the method has to stay as it was and not fall back to the
  // first one.
  Command(IDS_SEAM_SELECT_METHOD_BTNS, 4242);
  EXPECT_EQ(solids_->builder().method(), SeamSelectMethod::Component);
  // Row 1 was cleared above, so two marks here show that the list was filled anew and the old
  // marks were not carried over.
  Command(IDS_SEAM_SELECT_METHOD_BTNS, IDS_SEAM_SELECT_METHOD_1_BTN);
  EXPECT_EQ(Marks(), (std::vector<bool>{true, true}));
}

// Compares the highlighted objects before and after a row is selected: the seam has to be added
// while the picked rib stays highlighted.
TEST_F(SeamToolsProcessTest, TheSelectedRowIsChosenWithThePickedComponents) {
  ASSERT_TRUE(StartSolids());
  Command(IDS_SEAM_SELECT_METHOD_BTNS, IDS_SEAM_SELECT_METHOD_2_BTN);
  Run("pick 100 45 60 0 1 0\n");
  const std::string componentOnly = Run("highlights\n");
  Run("select 10307 1\n");
  const std::string withSeam = Run("highlights\n");
  EXPECT_NE(withSeam, componentOnly);
  // The rows count from zero, so the selected row 1 is the builder's second seam.
  const std::wstring seamName = solids_->builder().seams()[1].second->GetName();
  EXPECT_NE(withSeam.find(vtapi::WideToUtf8(seamName)), std::string::npos) << withSeam;
  EXPECT_NE(withSeam.find("Ребро"), std::string::npos) << withSeam;
}

// Changes the name before leaving, so there is an edit to throw away. No operation, no undo step
// and no lost designation may remain.
TEST_F(SeamToolsProcessTest, EscapeLeavesThePartAsItWas) {
  const int undoBefore = UndoCount();
  ASSERT_TRUE(StartSolids());
  Value(IDS_WELDING_NAME_EDIT, "Другое");
  Press(hlp22::pbEsc);
  // The process object is destroyed before the part is read, so anything its destructor does to
  // the model is included in the checks.
  solids_.reset();
  EXPECT_TRUE(TopObjects(vtapi::vt3d_UserObjectOperation).empty());
  EXPECT_EQ(UndoCount(), undoBefore);
  for (const auto& seam : Seams()) {
    WeldingModel model;
    CompTrObject wrapper;
    VeltraAppl::GetWrapperByAPIUserObj(vtapi::IAPIObjectPtr(seam), wrapper);
    ASSERT_TRUE(readModel(wrapper, model));
    EXPECT_TRUE(model.getDesignationFlag());
  }
}

// The default path, with both seams marked and a body for each. Names, material and mass are
// checked in the model first and the geometry then in the exported file.
TEST_F(SeamToolsProcessTest, EnterMakesABodyPerSeamNamedAndWeighedWithTheSeamsMaterialInOneStep) {
  const int undoBefore = UndoCount();
  ASSERT_TRUE(StartSolids());
  Value(IDS_WELDING_NAME_EDIT, "");  // an empty name keeps the old one
  // Starting the process and editing the name must not create the operation yet; it comes into
  // being with Enter.
  EXPECT_FALSE(solids_->builder().modelObject());
  ASSERT_TRUE(Press(hlp22::pbEnter));
  solids_.reset();
  // Creating the operation, its bodies and their properties has to be a single undo step, so the
  // count grows by exactly one.
  EXPECT_EQ(UndoCount(), undoBefore + 1);

  const auto operations = TopObjects(vtapi::vt3d_UserObjectOperation);
  ASSERT_EQ(operations.size(), 1u);
  EXPECT_EQ(operations[0]->GetName(), LoadString(IDS_WELDING_SOLID_NAME));
  EXPECT_EQ(vtapi::IUserParametersPtr(operations[0])->GetCommandNumber(), 996);
  EXPECT_EQ(vtapi::IModelUserObjectPtr(operations[0])->GetIcon(), L"#ShapeObject3D Base#57435");
  const auto bodies = Bodies(operations[0]);
  ASSERT_EQ(bodies.size(), 2u);
  const auto seams = Seams();
  const std::wstring joint = TopObjects(vtapi::vt3d_UserDesignationCompObj)[0]->GetName();
  for (size_t i = 0; i < bodies.size(); ++i) {
    // Body i must come from seam i, and its name is the joint's name, a space and the seam's name,
    // ending for instance in "Шов 1".
    EXPECT_EQ(bodies[i]->GetName(), joint + L" " + seams[i]->GetName());
    const vtapi::IBodyMaterialPtr material = vtapi::IAPIObjectPtr(bodies[i]);
    // The body's density is in kg per mm³: 7850 * 1e-9 = 7.85e-6. The tolerance is tiny because
    // the value itself is.
    EXPECT_NEAR(material->GetDensity(), kWireDensity * 1e-9, 1e-15);
    EXPECT_EQ(material->GetMaterialName(), L"Проволока Св-08Г2С");
  }
  // The part's mass follows its bodies' material.
  const double mass = vtapi::IPart3DPtr(vtapi::IVeltraDocument3DPtr(document_)->GetTopPart())->GetMassProperties().mass;
  // The plates give 360000 mm³ * 7.85e-6 = 2.826 kg and the two bodies 2 * 0.030827 = 0.061654 kg,
  // together about 2.887654 kg. The bodies count by volume here, not by mass per metre.
  EXPECT_NEAR(mass, 360000 * 7.85e-6 + 2 * 3926.990817 * kWireDensity * 1e-9, 1e-6);

  // The STEP file has the two seam bodies, each of its seam's volume, and no seam twice.
  const auto file = root_ / "seam-solids.step";
  std::wstring error;
  ASSERT_TRUE(host().ExportStep(document_, file, error)) << vtapi::WideToUtf8(error);
  MbStepAssembly assembly;
  ASSERT_TRUE(ReadStepFile(file, assembly, error)) << vtapi::WideToUtf8(error);
  std::vector<double> volumes;
  // The seam bodies are recognised by the joint's name at the start of their own; the plates do
  // not match and are left out of the volumes.
  for (const auto& component : assembly.components)
    if (component.name.rfind(joint, 0) == 0) volumes.push_back(component.solid.Volume());
  ASSERT_EQ(volumes.size(), 2u);
  // Over the seam's 200 mm this volume is a cross-section of about 19.635 mm². A merged or doubled
  // solid would miss it.
  for (double volume : volumes) EXPECT_NEAR(volume, 3926.990817, 1e-3);
  EXPECT_EQ(assembly.components.size(), 4u);  // the plates and the two bodies
}

// Counts all bodies of the part before saving and after opening, since a second set of seam bodies
// could exist without belonging to the operation.
TEST_F(SeamToolsProcessTest, TheSeamBodiesAreMadeAgainOnceWhenTheModelIsReopened) {
  ASSERT_TRUE(StartSolids());
  ASSERT_TRUE(Press(hlp22::pbEnter));
  solids_.reset();
  const std::size_t bodiesBefore = TopObjects(vtapi::vt3d_body).size();
  const auto file = root_ / "seam-solids.model";
  std::wstring error;
  ASSERT_TRUE(host().SaveModel(document_, file, error)) << vtapi::WideToUtf8(error);
  const auto reopened = host().OpenModel(file, error);
  ASSERT_TRUE(reopened) << vtapi::WideToUtf8(error);
  // The lookups and StartSolids go through document_, so it must point to the reopened model
  // before anything below is read.
  document_ = reopened;

  const auto operations = TopObjects(vtapi::vt3d_UserObjectOperation);
  ASSERT_EQ(operations.size(), 1u);
  const auto bodies = Bodies(operations[0]);
  ASSERT_EQ(bodies.size(), 2u);
  EXPECT_EQ(TopObjects(vtapi::vt3d_body).size(), bodiesBefore);  // no seam body twice
  const double mass = vtapi::IPart3DPtr(vtapi::IVeltraDocument3DPtr(document_)->GetTopPart())->GetMassProperties().mass;
  EXPECT_NEAR(mass, 360000 * 7.85e-6 + 2 * 3926.990817 * kWireDensity * 1e-9, 1e-6);
  // The reopened operation is edited as the one it was saved from.
  ASSERT_TRUE(StartSolids());
  // No object is handed to the process: it has to find the stored operation by itself, otherwise
  // Enter would add a second one.
  EXPECT_TRUE(vtapi::IsSameObject(solids_->builder().modelObject(), operations[0]));
  EXPECT_EQ(Marks(), (std::vector<bool>{true, true}));
}

// First makes a union of both seams, then edits it into separate bodies with one seam left out, so
// stored settings, renaming and the returned designation are covered by one object's life.
TEST_F(SeamToolsProcessTest, AUnionIsOneBodyAndEditingRewritesTheObjectInOneStep) {
  ASSERT_TRUE(StartSolids());
  Command(IDS_SEAM_SOLID_RESULT_BTNS, IDS_SEAM_SOLID_RESULT_1_BTN);
  Value(IDS_WELDING_NAME_EDIT, "Швы тавра");
  ASSERT_TRUE(Press(hlp22::pbEnter));
  solids_.reset();
  auto operations = TopObjects(vtapi::vt3d_UserObjectOperation);
  ASSERT_EQ(operations.size(), 1u);
  EXPECT_EQ(operations[0]->GetName(), L"Швы тавра");
  auto bodies = Bodies(operations[0]);
  ASSERT_EQ(bodies.size(), 1u);
  EXPECT_EQ(bodies[0]->GetName(), LoadString(IDS_SEAM_SOLID_UNION_BODY_NAME));
  // A body without a part gives 0 here, which is far enough from 7.85e-6 to fail the comparison
  // instead of asking a detached body for its material.
  EXPECT_NEAR(bodies[0]->GetPart() ? vtapi::IBodyMaterialPtr(vtapi::IAPIObjectPtr(bodies[0]))->GetDensity() : 0,
              kWireDensity * 1e-9, 1e-15);

  // Editing starts with the stored marks and result type and rewrites the same object.
  const int undoBefore = UndoCount();
  ASSERT_TRUE(StartSolids());
  EXPECT_TRUE(vtapi::IsSameObject(solids_->builder().modelObject(), operations[0]));
  EXPECT_EQ(solids_->builder().resultType(), SeamSolidResultType::Union);
  Command(IDS_SEAM_SOLID_RESULT_BTNS, IDS_SEAM_SOLID_RESULT_2_BTN);
  // With separate bodies chosen and row 0 cleared, only the second seam is left, hence one body
  // named after seams[1].
  Run("check-item 10307 0 0\n");
  Value(IDS_WELDING_NAME_EDIT, "Не новое");
  ASSERT_TRUE(Press(hlp22::pbEnter));
  solids_.reset();
  EXPECT_EQ(UndoCount(), undoBefore + 1);
  // The operations and bodies are fetched again, because the lists read before the edit do not
  // follow the model.
  operations = TopObjects(vtapi::vt3d_UserObjectOperation);
  ASSERT_EQ(operations.size(), 1u);
  EXPECT_EQ(operations[0]->GetName(), L"Швы тавра");  // the name is given only to a new object
  bodies = Bodies(operations[0]);
  ASSERT_EQ(bodies.size(), 1u);
  const auto seams = Seams();
  EXPECT_EQ(bodies[0]->GetName(), TopObjects(vtapi::vt3d_UserDesignationCompObj)[0]->GetName() + L" " + seams[1]->GetName());
  // The seam left out has its designation back.
  WeldingModel model;
  CompTrObject wrapper;
  VeltraAppl::GetWrapperByAPIUserObj(vtapi::IAPIObjectPtr(seams[0]), wrapper);
  ASSERT_TRUE(readModel(wrapper, model));
  EXPECT_TRUE(model.getDesignationFlag());
}

// The report's lines: the header, the three totals, then per seam its name and three lines.
std::wstring ExpectedReport(const std::wstring& header, const std::vector<std::wstring>& totals,
                            const std::vector<std::vector<std::wstring>>& seams) {
  std::wstring report = header + L"\r\n\r\n";
  // Each total ends with two CR LF pairs and a lone LF. The odd last character is part of the
  // expected text, as the reports are compared as whole strings.
  for (const auto& total : totals) report += total + L"\r\n\r\n\n";
  for (const auto& seam : seams) {
    for (const auto& line : seam) report += line + L"\r\n";
    // An empty line closes every seam, including the last one and a seam that has only its name.
    report += L"\r\n";
  }
  return report;
}

// One process serves all the cases, so every change of decimals or units has to rebuild the report
// without leftovers of the previous case.
TEST_F(SeamToolsProcessTest, TheReportInTheChosenDecimalsAndUnitsByteForByte) {
  ASSERT_TRUE(StartInfo());
  const auto seams = Seams();
  const std::wstring one = seams[0]->GetName(), two = seams[1]->GetName();
  // The first three fields are the captions sent to the lists; the others are the lines expected
  // for them.
  struct Case {
    std::string precision, mass, length;
    std::vector<std::wstring> totals;
    std::vector<std::vector<std::wstring>> seams;
  };
  // All rows describe the same part: 2.826 kg of plates and two seams of 0.030 kg and 200 mm. Only
  // the printing differs: with 0 decimals 200 mm is 0.2 m and prints as "0 м", while 1 decimal in
  // decimetres gives "2.0 дм".
  const Case cases[] = {
      {"6", "Килограммы", "Миллиметры",
       {L"Масса детали без швов = 2.826000 кг", L"Масса всех швов = 0.060000 кг", L"Масса детали со швами = 2.886000 кг"},
       {{one, L"Масса шва №1  = 0.030000 кг", L"Длина кривой шва №1  = 200.000000 мм", L"Длина шва №1  = 200.000000 мм"},
        {two, L"Масса шва №2  = 0.030000 кг", L"Длина кривой шва №2  = 200.000000 мм", L"Длина шва №2  = 200.000000 мм"}}},
      {"0", "Граммы", "Метры",
       {L"Масса детали без швов = 2826 г", L"Масса всех швов = 60 г", L"Масса детали со швами = 2886 г"},
       {{one, L"Масса шва №1  = 30 г", L"Длина кривой шва №1  = 0 м", L"Длина шва №1  = 0 м"},
        {two, L"Масса шва №2  = 30 г", L"Длина кривой шва №2  = 0 м", L"Длина шва №2  = 0 м"}}},
      {"10", "Килограммы", "Сантиметры",
       {L"Масса детали без швов = 2.8260000000 кг", L"Масса всех швов = 0.0600000000 кг",
        L"Масса детали со швами = 2.8860000000 кг"},
       {{one, L"Масса шва №1  = 0.0300000000 кг", L"Длина кривой шва №1  = 20.0000000000 см",
         L"Длина шва №1  = 20.0000000000 см"},
        {two, L"Масса шва №2  = 0.0300000000 кг", L"Длина кривой шва №2  = 20.0000000000 см",
         L"Длина шва №2  = 20.0000000000 см"}}},
      {"1", "Граммы", "Дециметры",
       {L"Масса детали без швов = 2826.0 г", L"Масса всех швов = 60.0 г", L"Масса детали со швами = 2886.0 г"},
       {{one, L"Масса шва №1  = 30.0 г", L"Длина кривой шва №1  = 2.0 дм", L"Длина шва №1  = 2.0 дм"},
        {two, L"Масса шва №2  = 30.0 г", L"Длина кривой шва №2  = 2.0 дм", L"Длина шва №2  = 2.0 дм"}}},
  };
  const std::wstring header = L"Документ: " + vtapi::IModelObjectPtr(vtapi::IVeltraDocument3DPtr(document_)->GetTopPart())->GetName();
  for (const Case& c : cases) {
    // The three settings arrive one by one, and the report is read only after the last, when no
    // setting of the previous case remains.
    Value(IDC_PRECISION_LIST, c.precision);
    Value(IDC_MASS_UNITS_LIST, c.mass);
    Value(IDC_LENGTH_UNITS_LIST, c.length);
    EXPECT_EQ(Report(), ExpectedReport(header, c.totals, c.seams)) << c.precision << " " << c.mass;
  }
  // The store button keeps the total in kilograms whatever the unit.
  Command(IDB_SUMM_MASS_BTN, 0);
  // The last case shows grams, where the total reads 60.0; finding 0.06 proves that the stored
  // number does not follow the display unit.
  EXPECT_NE(Run("part-properties 307894634301\n").find("307894634301  = 0.06"), std::string::npos);
}

// Seams made solid are bodies of the part, and its mass has them: the report takes them out of
// the mass without seams and counts each seam once, by its own mass, with or without its body;
// the check of welded structures takes the bodies for seams, not for parts to weld.
TEST_F(SeamToolsProcessTest, SeamsMadeSolidAreCountedOnceAndAreNoPartsToWeld) {
  ASSERT_TRUE(StartSolids());
  ASSERT_TRUE(Press(hlp22::pbEnter));
  solids_.reset();
  ASSERT_EQ(Bodies(TopObjects(vtapi::vt3d_UserObjectOperation)[0]).size(), 2u);
  const double partMass = vtapi::IPart3DPtr(vtapi::IVeltraDocument3DPtr(document_)->GetTopPart())->GetMassProperties().mass;
  // With bodies the part weighs about 2.887654 kg against 2.886 by mass per metre. The gap proves
  // that the bodies are in the part's mass, so the report below has something to take out.
  ASSERT_GT(partMass, 2.826 + 0.06) << "the bodies weigh by their volume";
  ASSERT_TRUE(StartInfo());
  Value(IDC_PRECISION_LIST, "6");
  const std::wstring report = Report();
  for (const wchar_t* total : {L"Масса детали без швов = 2.826000 кг\r\n", L"Масса всех швов = 0.060000 кг\r\n",
                               L"Масса детали со швами = 2.886000 кг\r\n"})
    EXPECT_NE(report.find(total), std::wstring::npos) << vtapi::WideToUtf8(total) << vtapi::WideToUtf8(report);
  Press(hlp22::pbEsc);
  info_.reset();

  WeldsChecker checker;
  checker.init(vtapi::IVeltraDocument3DPtr(document_)->GetTopPart(), true, false);
  // The set comes from the checker itself and is then filled by it.
  WeldsChecker::WeldComps components = checker.newEmptySet();
  checker.getAllComponents(components);
  std::vector<std::wstring> names;
  for (const auto& component : components) names.push_back(component->GetName());
  // Sorted so that the comparison does not depend on the order in which the set yields its
  // components.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::wstring>{L"Основание", L"Ребро"})) << "the seam bodies are no parts";
}

TEST_F(SeamToolsProcessTest, SmallMassesAndLongSeamsKeepTheirDecimalsAndAMissingVariableKeepsTheNumber) {
  for (const auto& seam : Seams()) SetSeamMass(seam, 0.0625);  // 0.0125 kg on 200 mm
  // The first seam's model is lost: it has no variables, but keeps its number.
  vtapi::IUserParametersPtr(Seams()[0])->SetUserData({1, 2, 3});
  VeltraAppl::SetUDOParamsModified(Seams()[0]);
  // Numbers are written with a point also where the locale writes a comma.
  const char* previous = std::setlocale(LC_ALL, nullptr);
  const std::string kept = previous ? previous : "C";
  std::setlocale(LC_ALL, "ru_RU.UTF-8");
  ASSERT_TRUE(StartInfo());
  Value(IDC_PRECISION_LIST, "1");
  Value(IDC_MASS_UNITS_LIST, "Граммы");
  const std::wstring grams = Report();
  Value(IDC_PRECISION_LIST, "4");
  Value(IDC_MASS_UNITS_LIST, "Килограммы");
  Value(IDC_LENGTH_UNITS_LIST, "Метры");
  const std::wstring kilograms = Report();
  // The locale belongs to the whole program, so it is put back as soon as both reports are taken
  // and before anything is compared.
  std::setlocale(LC_ALL, kept.c_str());
  const std::wstring one = Seams()[0]->GetName(), two = Seams()[1]->GetName();
  // The first seam's name is followed directly by the empty line, with no figures, and the second
  // seam is still number 2 and not 1.
  EXPECT_NE(grams.find(L"\n" + one + L"\r\n\r\n" + two + L"\r\nМасса шва №2  = 12.5 г\r\n"), std::wstring::npos)
      << vtapi::WideToUtf8(grams);
  // Only the readable seam adds to the total: 0.0625 * 0.2 = 0.0125 kg, or 12.5 g.
  EXPECT_NE(grams.find(L"Масса всех швов = 12.5 г\r\n"), std::wstring::npos);
  EXPECT_NE(kilograms.find(L"Масса шва №2  = 0.0125 кг\r\nДлина кривой шва №2  = 0.2000 м\r\n"), std::wstring::npos)
      << vtapi::WideToUtf8(kilograms);
}

TEST_F(SeamToolsProcessTest, APartWithoutWeldingObjectsReportsTheTotalsOnlyAndStoresNothingButZero) {
  // The loop runs over a snapshot, so deleting does not disturb it. The seams are looked up only
  // after the joints are gone.
  for (const auto& object : TopObjects(vtapi::vt3d_UserDesignationCompObj)) object->Delete();
  for (const auto& seam : Seams()) seam->Delete();
  ASSERT_TRUE(StartInfo());
  Value(IDC_PRECISION_LIST, "2");
  const std::wstring header = L"Документ: " + vtapi::IModelObjectPtr(vtapi::IVeltraDocument3DPtr(document_)->GetTopPart())->GetName();
  // 2.826 kg is rounded to 2.83 at two decimals, and with no seams both part totals are the same.
  EXPECT_EQ(Report(), ExpectedReport(header,
                                     {L"Масса детали без швов = 2.83 кг", L"Масса всех швов = 0.00 кг",
                                      L"Масса детали со швами = 2.83 кг"},
                                     {}));
  Command(IDB_SUMM_MASS_BTN, 0);
  // The line break right after the 0 matters: without it a stored 0.06 would match as well.
  EXPECT_NE(Run("part-properties 307894634301\n").find("307894634301  = 0\n"), std::string::npos);
  // The changed decimals are what the next report starts with.
  Press(hlp22::pbEsc);
  info_.reset();
  ASSERT_TRUE(StartInfo());
  // The process is a new object, so the two decimals must have been kept outside the one that was
  // closed.
  EXPECT_NE(Report().find(L"= 2.83 кг"), std::wstring::npos);
}

}  // namespace
}  // namespace bondara::test
