// A committed welded joint edited again as the designer does it: the host opens the joint in
// the welding command, the panel is driven and Enter writes it back. What the joint was given
// stays: its colour, the sizes of its realistic section (also when its fragment was damaged
// since), its mass calculation.
#include <zip.h>

#include <filesystem>
#include <string>

#include "BondaraFixture.h"
#include "ModelLookup.h"
#include "WeldData/WeldingVisualCompObjEditor.h"
#include "WeldingFixture.h"
#include "hlp22/VeltraApplModel.h"
#include "kernel/MathConstants.h"
#include "molvane/ModelStorage.h"
#include "res/ResourceIds.h"
#include "vtapi/VtText.h"

namespace bondara::test {
namespace {

class WeldedJointEditingTest : public LoadedBondaraTest {
 protected:
  void SetUp() override {
    LoadedBondaraTest::SetUp();
    document_ = MakeTee(host());
  }
  std::vector<vtapi::IModelObjectPtr> Joints() const {
    return seamline::test::ModelItems(
        vtapi::IPart3DPtr(vtapi::IVeltraDocument3DPtr(document_)->GetTopPart())->GetObjects(vtapi::vt3d_UserDesignationCompObj));
  }
  static std::vector<vtapi::IModelObjectPtr> SeamsOf(const vtapi::IModelObjectPtr& joint) {
    std::vector<vtapi::IModelObjectPtr> seams;
    VeltraAppl::FillOperationsByFeatureTree(joint, vtapi::vt3d_UserDesignationObject3D, seams, false, 0xFFFFFFFF, true,
                                            false);
    return seams;
  }
  static CompObjParam StoredParam(const vtapi::IModelObjectPtr& joint) {
    CompObjParam param;
    readModel(CompTrObject(vtapi::IVeltraAPIObjectPtr(joint)), param);
    return param;
  }
  // Opens the only joint in the welding command as the host does for the designer.
  std::string EditJoint() {
    const auto joints = Joints();
    if (joints.size() != 1) return "no single joint";
    return Run("edit-object Bondara 998 " + vtapi::WideToUtf8(joints[0]->GetName()) + "\n");
  }

  const std::string kPickFront = "pick 100 45 10 0 0 -1\n";
  const std::string kPickBack = "pick 100 55 10 0 0 -1\n";
  vtapi::IVeltraDocumentPtr document_;
};

TEST_F(WeldedJointEditingTest, TheColourIsKeptAndASeamAddedInTheEditTakesIt) {
  Run("command Bondara 5\nvalue 10050 #00AA33\n" + kPickFront + "enter\nescape\n");
  ASSERT_EQ(Joints().size(), 1u);
  ASSERT_NE(EditJoint().find("editing"), std::string::npos);
  EXPECT_NE(host().ControlText(IDP_OPTION_COLOR).find("00AA33"), std::string::npos) << host().ControlText(IDP_OPTION_COLOR);
  Run(kPickBack + "enter\n");
  EXPECT_FALSE(host().IsProcess3DRunning());

  // The colour is stored as 0x00BBGGRR.
  const auto joints = Joints();
  ASSERT_EQ(joints.size(), 1u);
  EXPECT_EQ(vtapi::IColorParamPtr(joints[0])->GetColor(), 0x33AA00u);
  EXPECT_EQ(StoredParam(joints[0]).getObjectColor(), 0x33AA00u);
  const auto seams = SeamsOf(joints[0]);
  ASSERT_EQ(seams.size(), 2u) << "the seam added in the edit";
  for (const auto& seam : seams) {
    EXPECT_EQ(vtapi::IColorParamPtr(seam)->GetColor(), 0x33AA00u) << vtapi::WideToUtf8(seam->GetName());
    EXPECT_EQ(waf::getObjectColor(seam), 0x33AA00u) << vtapi::WideToUtf8(seam->GetName());
  }
}

// The fillet Т1 with its gap b set to 3 and its leg k to 6: the edit shows both as stored, and
// a new leg of 7 changes the leg alone.
TEST_F(WeldedJointEditingTest, ARealisticSectionComesBackWithItsStoredSizes) {
  Run("command Bondara 5\n" + kPickFront +
      "control 10230 10236\nvalue 10250 Т1\nvalue 10255 3 1 3\nvalue 10255 4 1 6\nenter\nescape\n");
  ASSERT_EQ(Joints().size(), 1u);
  const RealisticSectionParam committed = StoredParam(Joints()[0]).realisticSectionParam();
  ASSERT_DOUBLE_EQ(committed.getParamValue(L"b"), 3);
  ASSERT_DOUBLE_EQ(committed.getParamValue(L"k"), 6);

  ASSERT_NE(EditJoint().find("editing"), std::string::npos);
  const std::string grid = host().ControlText(IDC_SECTION_VARIABLES_GRID);
  EXPECT_NE(grid.find("(-\"b\" \"3\""), std::string::npos) << grid;
  EXPECT_NE(grid.find("(-\"k\" \"6\""), std::string::npos) << grid;
  Run("value 10255 4 1 7\nenter\n");

  const RealisticSectionParam edited = StoredParam(Joints()[0]).realisticSectionParam();
  EXPECT_DOUBLE_EQ(edited.getParamValue(L"b"), 3) << "not the fragment's own gap of 2";
  EXPECT_DOUBLE_EQ(edited.getParamValue(L"k"), 7);
  EXPECT_DOUBLE_EQ(edited.getParamValue(L"s"), committed.getParamValue(L"s"));
  EXPECT_NEAR(edited.getArea(), 7 * 7 / 2.0, 1e-9);
}

// A joint made with the fragment Т1, whose entry in the tee archive is damaged afterwards (as a
// failed copy of the installation leaves it): editing the joint says that Т1 cannot be read, and
// Enter writes the joint back with the realistic section it had.
TEST_F(WeldedJointEditingTest, AJointWhoseSectionWasDamagedSinceIsToldAndKeepsItsSection) {
  Run("command Bondara 5\n" + kPickFront + "control 10230 10236\nvalue 10250 Т1\nvalue 10255 4 1 6\nenter\nescape\n");
  ASSERT_EQ(Joints().size(), 1u);
  const CompObjParam committed = StoredParam(Joints()[0]);
  ASSERT_FALSE(committed.realisticSectionParam().m_sectionContours.empty());
  EXPECT_TRUE(host().Balloons().empty());

  // The shipped archive (linked into the test's installation) copied, then Т1 in it damaged.
  const std::filesystem::path archive = BondaraPath().parent_path() / "T_welds.vle";
  std::filesystem::remove(archive);
  std::filesystem::copy_file(seamline::test::BuildStage() / "Libs" / "Bondara" / "T_welds.vle", archive);
  int error = 0;
  zip_t* zip = zip_open(archive.c_str(), 0, &error);
  ASSERT_TRUE(zip);
  static constexpr char kDamaged[] = "damaged";
  zip_source_t* source = zip_source_buffer(zip, kDamaged, sizeof kDamaged - 1, 0);
  ASSERT_GE(zip_file_replace(zip, static_cast<zip_uint64_t>(zip_name_locate(zip, "Т1.vfg", 0)), source, 0), 0);
  ASSERT_EQ(zip_close(zip), 0);

  ASSERT_NE(EditJoint().find("editing"), std::string::npos);
  ASSERT_EQ(host().Balloons().size(), 1u);
  EXPECT_NE(host().Balloons()[0].text.find(L"повреждены сечения: Т1."), std::wstring::npos)
      << vtapi::WideToUtf8(host().Balloons()[0].text);
  Run("enter\n");
  EXPECT_FALSE(host().IsProcess3DRunning());

  const CompObjParam edited = StoredParam(Joints()[0]);
  EXPECT_EQ(edited.getSectionWay(), SectionWay::realistic);
  const RealisticSectionParam& section = edited.realisticSectionParam();
  EXPECT_EQ(section.m_fragmentFileName, committed.realisticSectionParam().m_fragmentFileName);
  EXPECT_DOUBLE_EQ(section.getParamValue(L"k"), 6);
  EXPECT_NEAR(section.getArea(), 6 * 6 / 2.0, 1e-9);
  EXPECT_EQ(host().Balloons().size(), 1u);
}

// The first joint of a document weighs by density and area; the next one starts with the
// calculation and density the document kept from the last, so that it weighs before anything
// is chosen: 7.85 g/cm³ over the round section of radius 2.5 along 200 mm.
TEST_F(WeldedJointEditingTest, ANewJointStartsWithTheDocumentsMassCalculation) {
  const std::string byArea = vtapi::WideToUtf8(BondaraText(IDB_MASS_METHOD_SWITCHER_STATE1));
  Run("command Bondara 5\n");
  EXPECT_NE(host().ControlText(IDB_MASS_METHOD_SWITCHER).find("value=\"" + byArea), std::string::npos)
      << host().ControlText(IDB_MASS_METHOD_SWITCHER);
  Run("control 10076 10071\nvalue 10076 7.85\nvalue 10083 12.5\n" + kPickFront + "enter\n");
  ASSERT_TRUE(host().IsProcess3DRunning()) << "the command starts again";
  EXPECT_NE(host().ControlText(IDB_MASS_METHOD_SWITCHER).find("value=\"" + byArea), std::string::npos);
  EXPECT_NE(host().ControlText(IDC_DENSITY_EDIT).find("value=7.85 "), std::string::npos)
      << host().ControlText(IDC_DENSITY_EDIT);
  Run(kPickBack);
  const double expected = 7.85e-6 * Math::PI * 2.5 * 2.5 * 200;
  EXPECT_NE(host().ControlText(IDC_PROPERTIES_GRID).find("\"0.030827\""), std::string::npos)
      << host().ControlText(IDC_PROPERTIES_GRID);
  Run("enter\nescape\n");
  const auto joints = Joints();
  ASSERT_EQ(joints.size(), 2u);
  const std::vector<vtapi::ModelVariable> variables = VeltraAppl::FeatureVariables(SeamsOf(joints[1]).front());
  const vtapi::ModelVariable* seamMass =
      VeltraAppl::FindVarByParameterNote(variables, BondaraText(IDS_SEAM_MASS_VARIABLE_NAME), true);
  ASSERT_TRUE(seamMass);
  EXPECT_NEAR(seamMass->value, expected, 1e-9);
}

// A material chosen through the edit's side button shows its name in the edit, and the joint
// edited again shows the name it was committed with.
TEST_F(WeldedJointEditingTest, TheMaterialEditShowsTheChosenMaterial) {
  Run("command Bondara 5\n" + kPickFront);
  EXPECT_EQ(host().ControlText(IDC_MATERIAL_EDIT).find("Сталь 20"), std::string::npos);
  Run("material 7.85 Сталь 20\ncontrol 10431 10434\n");
  EXPECT_NE(host().ControlText(IDC_MATERIAL_EDIT).find("value=\"Сталь 20\""), std::string::npos)
      << host().ControlText(IDC_MATERIAL_EDIT);
  Run("enter\nescape\n");
  ASSERT_EQ(Joints().size(), 1u);
  EXPECT_EQ(StoredParam(Joints()[0]).getMaterialName(), L"Сталь 20");
  ASSERT_NE(EditJoint().find("editing"), std::string::npos);
  EXPECT_NE(host().ControlText(IDC_MATERIAL_EDIT).find("value=\"Сталь 20\""), std::string::npos)
      << host().ControlText(IDC_MATERIAL_EDIT);
  Run("escape\n");
}

// A joint whose seams are drawn in a style the panel's table lacks (the host's own style 2, not
// one of the library's): the edit shows that style, not one of the table, and Enter keeps it.
TEST_F(WeldedJointEditingTest, ASeamStyleOutsideTheTableShowsAsItself) {
  Run("command Bondara 5\n" + kPickFront + "enter\nescape\n");
  ASSERT_EQ(Joints().size(), 1u);
  constexpr int kHostStyle = 2;
  for (const auto& seam : SeamsOf(Joints()[0])) {
    WeldingModel model;
    const CompTrObject stored{vtapi::IVeltraAPIObjectPtr(seam)};
    ASSERT_TRUE(readModel(stored, model));
    model.setSeamCurveStyleData(kHostStyle, L"Bondara.vls");
    ASSERT_TRUE(writeModel(stored, model));
  }
  CompObjParam param = StoredParam(Joints()[0]);
  param.curveStyle().m_styleNumber = kHostStyle;
  ASSERT_TRUE(writeModel(CompTrObject(vtapi::IVeltraAPIObjectPtr(Joints()[0])), param));

  ASSERT_NE(EditJoint().find("editing"), std::string::npos);
  const std::string styles = host().ControlText(IDC_SEAM_CURVE_STYLE_LIST);
  EXPECT_NE(styles.find(" curve-style=2 "), std::string::npos) << styles;
  EXPECT_NE(styles.find("offers="), std::string::npos) << styles;
  Run("enter\n");
  for (const auto& seam : SeamsOf(Joints()[0])) {
    WeldingModel model;
    ASSERT_TRUE(readModel(CompTrObject(vtapi::IVeltraAPIObjectPtr(seam)), model));
    int number = 0;
    std::wstring library;
    model.getSeamCurveStyleData(number, library);
    EXPECT_EQ(number, kHostStyle);
  }
}

// Two equal ribs on a base: with "same edges" on, picking one rib's foot also takes that rib's
// other foot, which stands on the base too, and nothing of the other rib, which has no joint
// here; nor the rib's top edges. Picked again, both feet go.
TEST_F(WeldedJointEditingTest, SameEdgesAreThoseOfThePickedPartOnly) {
  Run("plate Ребро2 200 10 80 0 80 10\ncommand Bondara 5\n");
  host().ContextMenuClick(106);  // a switch: the process answers that it handled nothing more
  Run(kPickFront);
  const auto paths = [&] {
    const std::string list = host().ControlText(IDC_WELD_OBJS_1_LIST);
    size_t count = 0;
    for (size_t at = list.find("[ ]"); at != std::string::npos; at = list.find("[ ]", at + 1)) ++count;
    return count;
  };
  EXPECT_EQ(paths(), 2u) << host().ControlText(IDC_WELD_OBJS_1_LIST);
  EXPECT_EQ(host().ControlText(IDC_WELD_OBJS_1_LIST).find("Ребро2"), std::string::npos)
      << host().ControlText(IDC_WELD_OBJS_1_LIST);
  Run(kPickFront);
  EXPECT_EQ(paths(), 0u) << host().ControlText(IDC_WELD_OBJS_1_LIST);
  Run(kPickBack + "enter\nescape\n");
  const auto joints = Joints();
  ASSERT_EQ(joints.size(), 1u);
  const auto seams = SeamsOf(joints[0]);
  ASSERT_EQ(seams.size(), 2u) << "the two feet of the picked rib";
  WeldingVisualCompObjEditor composite;
  composite.addCompObject(joints[0]);
  std::vector<vtapi::IModelObjectPtr> parts;
  composite.getWeldedParts(parts);
  for (const auto& part : parts) EXPECT_NE(part->GetName(), L"Ребро2");
}

}  // namespace
}  // namespace bondara::test
