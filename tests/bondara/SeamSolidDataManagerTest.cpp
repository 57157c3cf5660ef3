// The seams-to-solids data manager on the tee with a fillet along each foot of the rib: the seam
// list by method and components, the marks, the seam-solid operation it writes and reads, the
// bodies' names and material, and the unit coefficients.
#include "Frame/GlobalDefines.h"
#include "Frame/LibraryHelpers.h"
#include "WeldDataFixture.h"
#include "WeldData/Controller.h"
#include "WeldData/UnitExchange.h"
#include "WeldedJoints/SeamSolidProcessDataManager.h"
#include "hlp22/VeltraApplModel.h"
#include "molvane/WeldingSolidModel.h"
#include "res/ResourceIds.h"
#include "vtapi/VtBodyMaterial.h"

namespace bondara::test {
namespace {

// Each test starts from a finished joint: two fillets, their common joint object and the
// controller tying them together. Managers are then created on the part one after another. What a
// second manager knows comes from the operation the first one stored in the model, and the tests
// use this to check writing and reading together.
class SeamSolidDataManagerTest : public WeldDataTest {
 protected:
  void SetUp() override {
    WeldDataTest::SetUp();
    // The two fillets run along the rib's opposite feet, at y = 45 and y = 55. Both belong to the
    // same composite and so to one joint.
    seam1_ = WeldedFillet(composite_, 45, 1);
    seam2_ = WeldedFillet(composite_, 55, 2);
    joint_ = composite_.createWeldingCompTreeObject(WeldingFolder(), Doc3D());
    // The joint's name matters later: a seam's body is named after the joint and the seam,
    // separated by a space.
    joint_->SetName(L"Тавр");
    composite_.writeModels(joint_);
    Controller::create(joint_, {seam1_, seam2_}, WeldingFolder(), false);
  }
  vtapi::IPartPtr Part() const { return VeltraAppl::GetWorkPart(Doc3D()); }
  // Reduces the list to its marks in list order, so that a whole state can be compared with one
  // vector.
  static std::vector<bool> Marks(const SeamSolidProcessDataManager& manager) {
    std::vector<bool> marks;
    for (const auto& entry : manager.seams()) marks.push_back(entry.first);
    return marks;
  }

  WeldingVisualCompObjEditor composite_;
  vtapi::IModelObjectPtr seam1_, seam2_, joint_;
};

TEST_F(SeamSolidDataManagerTest, TheSeamListFollowsTheMethodAndThePickedComponents) {
  SeamSolidProcessDataManager manager;
  manager.init(Part());
  EXPECT_EQ(manager.name(), LoadString(IDS_WELDING_SOLID_NAME));
  ASSERT_EQ(manager.seams().size(), 2u);
  EXPECT_EQ(Marks(manager), (std::vector<bool>{true, true}));

  // An index at the list's size changes nothing; the method Seam marks every seam again.
  manager.setCheckState(0, false);
  // With two seams the valid indices are 0 and 1, so 2 is the first one outside.
  manager.setCheckState(2, false);
  EXPECT_EQ(Marks(manager), (std::vector<bool>{false, true}));
  manager.setMethod(SeamSelectMethod::Seam);
  EXPECT_EQ(Marks(manager), (std::vector<bool>{true, true}));

  // With no component picked the component methods list nothing.
  for (auto method : {SeamSelectMethod::Component, SeamSelectMethod::ComponentsSeam}) {
    // The component methods take their seams from the picked components alone, so the list becomes
    // empty here although the part has two seams.
    manager.setMethod(method);
    EXPECT_TRUE(manager.seams().empty()) << static_cast<int>(method);
  }
  // A pick gives a face, while the manager works with components; findComponent makes the step
  // from one to the other.
  const auto rib = manager.findComponent(FaceAt(rib_, {100, 45, 50}, {0, -1, 0}));
  ASSERT_TRUE(rib);
  manager.setMethod(SeamSelectMethod::Component);
  manager.addRemoveComponent(rib);
  // Declared without a reference, so this is a copy that stays as it is when the method changes
  // below.
  const auto byComponent = manager.seams();
  EXPECT_EQ(byComponent.size(), 2u);
  manager.setMethod(SeamSelectMethod::ComponentsSeam);
  // The size has to match before the loop indexes both lists in parallel.
  ASSERT_EQ(manager.seams().size(), byComponent.size());  // one component: the same seams
  for (size_t i = 0; i < byComponent.size(); ++i)
    EXPECT_TRUE(vtapi::IsSameObject(manager.seams()[i].second, byComponent[i].second)) << i;
  EXPECT_EQ(manager.getSeams(rib).size(), 2u);

  // Picked twice, the component is removed.
  manager.addRemoveComponent(rib);
  // addRemoveComponent works as a switch: the first call adds the component, the second with the
  // same one removes it, and its seams leave the list with it.
  EXPECT_TRUE(manager.componentsList().empty());
  EXPECT_TRUE(manager.seams().empty());

  // The result type is written into the model and changes nothing else.
  manager.setMethod(SeamSelectMethod::Seam);
  // One mark is taken off first, so a change of the result type that marked all seams again would
  // be noticed.
  manager.setCheckState(1, false);
  manager.setReslultType(SeamSolidResultType::Union);
  EXPECT_EQ(manager.resultType(), SeamSolidResultType::Union);
  EXPECT_EQ(Marks(manager), (std::vector<bool>{true, false}));
}

TEST_F(SeamSolidDataManagerTest, ConfirmingMakesTheOperationWithABodyPerMarkedSeam) {
  SeamSolidProcessDataManager manager;
  manager.init(Part());
  // The order of confirming: the marks are synced into the model, the operation is made from it,
  // and the designations and materials follow. The materials come last because they are checked on
  // the bodies the operation gives.
  manager.setCheckState(1, false);
  manager.syncChecked();
  manager.createModelObject(Part());
  manager.updateSeamDesignationsVisibility();
  manager.updateMaterials();

  const auto operation = manager.modelObject();
  ASSERT_TRUE(SeamSolidProcessDataManager::isWeldingSolidObj(operation));
  EXPECT_EQ(operation->GetName(), LoadString(IDS_WELDING_SOLID_NAME));
  EXPECT_EQ(vtapi::IUserParametersPtr(operation)->GetCommandNumber(), 996);
  EXPECT_EQ(vtapi::IModelUserObjectPtr(operation)->GetIcon(), L"#ShapeObject3D Base#57435");
  std::vector<vtapi::IModelObjectPtr> bodies;
  VeltraAppl::GetResultBodies(operation, bodies);
  // Two seams are listed and one is marked, so there is one body, and it carries the name of the
  // first seam.
  ASSERT_EQ(bodies.size(), 1u);
  EXPECT_EQ(bodies[0]->GetName(), L"Тавр " + seam1_->GetName());
  const vtapi::IBodyMaterialPtr material = vtapi::IAPIObjectPtr(bodies[0]);
  ASSERT_TRUE(material);
  // The factor 1e-9 leads from a value per cubic metre to one per cubic millimetre.
  EXPECT_NEAR(material->GetDensity(), kSteelDensity * 1e-9, 1e-15);  // × 1000 in g/m³
  // Only the taken seam's designation is off.
  WeldingModel model1, model2;
  // The models are read back from the seam objects, so the flags checked are the stored ones and
  // not the manager's.
  ASSERT_TRUE(readModel(Wrap(seam1_), model1));
  ASSERT_TRUE(readModel(Wrap(seam2_), model2));
  EXPECT_FALSE(model1.getDesignationFlag());
  EXPECT_TRUE(model2.getDesignationFlag());

  // Read again: the stored marks, no components, and the same operation edited.
  SeamSolidProcessDataManager again;
  // A new manager finds the operation already in the part and takes its marks from it, in place of
  // the marks set on every seam that a first run starts with.
  again.init(Part());
  EXPECT_TRUE(again.modelObject() && vtapi::IsSameObject(again.modelObject(), operation));
  EXPECT_EQ(Marks(again), (std::vector<bool>{true, false}));
}

TEST_F(SeamSolidDataManagerTest, AUnionGivesOneNamedBodyAndAnObjectStoredByComponentKeepsItsMarks) {
  SeamSolidProcessDataManager manager;
  manager.init(Part());
  manager.setReslultType(SeamSolidResultType::Union);
  manager.setMethod(SeamSelectMethod::Component);
  manager.addRemoveComponent(manager.findComponent(FaceAt(rib_, {100, 45, 50}, {0, -1, 0})));
  manager.setCheckState(0, false);
  // The seam is remembered by its object and not by its position, so the check after reopening
  // does not depend on the order of the list.
  const vtapi::IModelObjectPtr unmarked = manager.seams()[0].second;
  manager.syncChecked();
  manager.createModelObject(Part());
  manager.updateSeamDesignationsVisibility();
  manager.updateMaterials();
  std::vector<vtapi::IModelObjectPtr> bodies;
  VeltraAppl::GetResultBodies(manager.modelObject(), bodies);
  ASSERT_EQ(bodies.size(), 1u);
  // With one seam marked, the count alone would be the same for separate bodies; the common name
  // is what shows the union.
  EXPECT_EQ(bodies[0]->GetName(), LoadString(IDS_SEAM_SOLID_UNION_BODY_NAME));

  SeamSolidProcessDataManager edited;
  edited.init(Part());
  EXPECT_EQ(edited.method(), SeamSelectMethod::Component);
  // The method is stored but the picked components are not. The two seams still come back, with
  // their marks, from the stored operation.
  EXPECT_TRUE(edited.componentsList().empty());
  ASSERT_EQ(edited.seams().size(), 2u);
  for (const auto& [mark, seam] : edited.seams()) EXPECT_EQ(mark, !vtapi::IsSameObject(seam, unmarked));
}

TEST_F(SeamSolidDataManagerTest, OnlyAnOperationWithTheClassIdentifierIsASeamSolidAndTheFirstIsEdited) {
  EXPECT_FALSE(SeamSolidProcessDataManager::isWeldingSolidObj(nullptr));
  EXPECT_FALSE(SeamSolidProcessDataManager::isWeldingSolidObj(seam1_));
  // It has the right object type and lacks only the class identifier, so the type alone is not
  // enough to be taken for a seam solid.
  const auto foreign = VeltraAppl::NewEntity(Part(), vtapi::vt3d_UserObjectOperation);
  EXPECT_FALSE(SeamSolidProcessDataManager::isWeldingSolidObj(foreign));  // no class identifier
  SeamSolidProcessDataManager first, second;
  first.init(Part());
  first.createModelObject(Part());
  second.init(Part());
  second.createModelObject(Part());
  SeamSolidProcessDataManager editing;
  editing.init(Part());
  EXPECT_TRUE(vtapi::IsSameObject(editing.modelObject(), first.modelObject()));
}

TEST_F(SeamSolidDataManagerTest, WithoutSeamsTheListIsEmptyAndConfirmingMakesAnEmptyOperation) {
  // The joint and both seams are removed, so the manager starts on a part with nothing to list.
  // Confirming must still give a valid operation, with no seams in its model and no bodies.
  for (const auto& object : {joint_, seam1_, seam2_}) object->Delete();
  SeamSolidProcessDataManager manager;
  manager.init(Part());
  EXPECT_TRUE(manager.seams().empty());
  manager.syncChecked();
  manager.createModelObject(Part());
  ASSERT_TRUE(SeamSolidProcessDataManager::isWeldingSolidObj(manager.modelObject()));
  EXPECT_TRUE(manager.model()->m_seams.empty());
  std::vector<vtapi::IModelObjectPtr> bodies;
  VeltraAppl::GetResultBodies(manager.modelObject(), bodies);
  EXPECT_TRUE(bodies.empty());
}

TEST(UnitExchangeTest, CoefficientsOfTheSevenUnitsAndOneOutsideThem) {
  using w3d::UnitType;
  // The values 0 to 6 are the units; 7 and -1 lie just outside on either side and get the neutral
  // coefficient 1.
  const std::pair<int, double> table[] = {{0, 1.0}, {1, 1e6},  {2, 1e3},  {3, 1e-6}, {4, 1e3},
                                          {5, 1e-6}, {6, 0.001}, {7, 1.0}, {-1, 1.0}};
  for (const auto& [type, coefficient] : table)
    EXPECT_DOUBLE_EQ(w3d::UnitExchange::getCoeff(static_cast<UnitType>(type)), coefficient) << type;
  // The two directions undo each other: 7850 is shown as 7.85, and 7.85 entered gives 7850 again.
  EXPECT_DOUBLE_EQ(w3d::UnitExchange::toDisplay(7850, UnitType::g_per_cm3), 7.85);
  EXPECT_DOUBLE_EQ(w3d::UnitExchange::fromDisplay(7.85, UnitType::g_per_cm3), 7850);
}

TEST(SeamSolidModelStorageTest, ADamagedRecordReadsAsNothing) {
  WeldingSolidModel model;
  model.m_selectMethod = SeamSelectMethod::ComponentsSeam;
  model.m_resultType = SeamSolidResultType::Union;
  // Two seams with different marks, so the comparison after reading covers the marks as well as
  // the references.
  model.m_seams = {{true, {L"12"}}, {false, {L"13"}}};
  const auto bytes = writeSolidModelBytes(model);
  WeldingSolidModel read;
  ASSERT_TRUE(readSolidModelBytes(bytes, read));
  EXPECT_EQ(read, model);
  // Tries every shortened record, from no bytes up to one byte less than the whole; each must be
  // refused.
  for (size_t cut = 0; cut < bytes.size(); ++cut) {
    WeldingSolidModel kept;
    EXPECT_FALSE(readSolidModelBytes({bytes.begin(), bytes.begin() + static_cast<long>(cut)}, kept)) << cut;
    // A refused record must leave the target as it was, here a newly made model, and not partly
    // filled.
    EXPECT_EQ(kept, WeldingSolidModel());
  }
  auto wrongMethod = bytes;
  // The length stays complete, so this record is refused for the value in it and not for missing
  // bytes.
  wrongMethod[8] = 7;
  EXPECT_FALSE(readSolidModelBytes(wrongMethod, read));
}

}  // namespace
}  // namespace bondara::test
