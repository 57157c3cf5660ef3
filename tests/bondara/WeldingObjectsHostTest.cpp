// Welding objects as model content: the host has the welding-object library rebuild each
// single welding object into its seam's body and variables, draws and exports the seams, offers
// them to picks, and keeps a damaged object's data.
#include "Frame/LibraryHelpers.h"
#include "WeldDataFixture.h"
#include "hlp22/VeltraApplModel.h"
#include "kernel/MbStepExchange.h"
#include "res/ResourceIds.h"
#include "vtapi/VtText.h"

namespace bondara::test {
namespace {

using WeldingObjectsHostTest = WeldDataTest;

// The expected values follow from the joint alone: a fillet with legs of 5 has a section of 5 * 5
// / 2 = 12.5, and the seam is 200 long. The second half rebuilds the whole model, since a rebuild
// must neither add variables nor change them.
TEST_F(WeldingObjectsHostTest, ARebuiltSeamHasItsBodyAndThreeVariables) {
  WeldingVisualCompObjEditor composite;
  const auto seam = WeldedFillet(composite, 45, 1);
  const auto variables = vtapi::IModelUserObjectPtr(seam)->GetVariables();
  ASSERT_EQ(variables.size(), 3u);
  // 12.5 * 200 is a volume of 2500 cubic millimetres, the same that the STEP test measures; 1e-9
  // turns it into cubic metres for the density.
  const std::pair<int, double> expected[] = {{IDS_SEAM_MASS_VARIABLE_NAME, kSteelDensity * 12.5 * 200 * 1e-9},
                                             {IDS_CURVE_SEAM_LENGTH_VARIABLE_NAME, 200},
                                             {IDS_SEAM_LENGTH_VARIABLE_NAME, 200}};
  for (const auto& [id, value] : expected) {
    const auto variable = VeltraAppl::FindFeatureVarByParameterNote(seam, LoadString(id), true);
    ASSERT_TRUE(variable) << id;
    EXPECT_FALSE(variable->note.empty());
    // The tolerance is relative above 1 and absolute below it: 2e-7 for the lengths of 200, 1e-9
    // for a value under 1.
    EXPECT_NEAR(variable->value, value, 1e-9 * std::max(1.0, value)) << id;
  }
  // The model rebuilt by the host gives the same again.
  EXPECT_TRUE(Model()->Rebuild());
  EXPECT_EQ(vtapi::IModelUserObjectPtr(seam)->GetVariables(), variables);
}

TEST_F(WeldingObjectsHostTest, SeamsAreWrittenToStepAsBodiesNamedAfterTheirObjects) {
  WeldingVisualCompObjEditor composite;
  WeldedFillet(composite, 45, 1)->SetName(L"Шов 1");
  WeldedFillet(composite, 55, 2)->SetName(L"Шов 2");
  std::wstring error;
  const auto file = root_ / "welded.step";
  ASSERT_TRUE(host().ExportStep(document_, file, error)) << vtapi::WideToUtf8(error);
  MbStepAssembly assembly;
  ASSERT_TRUE(ReadStepFile(file, assembly, error)) << vtapi::WideToUtf8(error);
  // The y of each centre of mass. The section is a right triangle, so its centre lies a third of a
  // leg from the right angle: 45 - 5 / 3 = 43.33 on one side of the rib, 55 + 5 / 3 = 56.67 on the
  // other, and z = 10 + 5 / 3 = 11.67 for both.
  const std::pair<std::wstring, double> seams[] = {{L"Шов 1", 43.33}, {L"Шов 2", 56.67}};
  for (const auto& seam : seams) {
    const std::wstring& name = seam.first;  // a plain name: lambdas take no structured bindings everywhere
    const double y = seam.second;
    const auto found = std::find_if(assembly.components.begin(), assembly.components.end(),
                                    [&](const MbStepComponent& c) { return c.name == name; });
    ASSERT_NE(found, assembly.components.end()) << vtapi::WideToUtf8(name);
    // A component's solid is given apart from its placement, so it has to be moved there before
    // its centre can be compared with model coordinates.
    const MbSolid placed = found->solid.Transformed(found->placement);
    EXPECT_NEAR(placed.Volume(), 2500, 0.01);
    const MbCartPoint3D centre = placed.CentreOfMass();
    EXPECT_NEAR(centre.y, y, 0.01);
    EXPECT_NEAR(centre.z, 11.67, 0.01);
  }
}

TEST_F(WeldingObjectsHostTest, ASeamIsOfferedToPicksAndDrawn) {
  WeldingVisualCompObjEditor composite;
  const auto seam = WeldedFillet(composite, 45, 1);
  // A point on the fillet's sloping face, off the plates.
  const auto found = Model()->FindObjectsAtPoint({100, 42.5, 12.5}, 0.5);
  bool offered = false;
  // The pick may return several objects in whatever order, so the whole list is searched for the
  // seam.
  for (int32_t i = 0; i < found->GetCount(); ++i) offered = offered || vtapi::IsSameObject(found->GetItem(i), seam);
  EXPECT_TRUE(offered);
  std::wstring error;
  EXPECT_TRUE(host().PictureModel(document_, root_ / "seam.png", {}, error)) << vtapi::WideToUtf8(error);
}

TEST_F(WeldingObjectsHostTest, ADamagedModelGivesNoBodyAndKeepsItsData) {
  WeldingVisualCompObjEditor composite;
  const auto seam = WeldedFillet(composite, 45, 1);
  vtapi::IUserParametersPtr parameters = seam;
  // This is a copy: cutting it leaves the object as it was until SetUserData hands the shortened
  // bytes back.
  std::vector<uint8_t> damaged = parameters->GetUserData();
  damaged.resize(damaged.size() / 2);
  parameters->SetUserData(damaged);
  // The new data is followed by this call before the variables are read, as the seam's old ones
  // would otherwise prove nothing about the damaged data.
  VeltraAppl::SetUDOParamsModified(seam);
  EXPECT_TRUE(vtapi::IModelUserObjectPtr(seam)->GetVariables().empty());
  // The bytes must come back exactly as set: a failed reading may not replace them with an empty
  // or default model.
  EXPECT_EQ(parameters->GetUserData(), damaged);
  const auto found = Model()->FindObjectsAtPoint({100, 42.5, 12.5}, 0.5);
  // The same point offers the intact seam in the pick test above, so its absence here shows that
  // the body is gone and not that the point missed.
  for (int32_t i = 0; i < found->GetCount(); ++i) EXPECT_FALSE(vtapi::IsSameObject(found->GetItem(i), seam));
}

TEST_F(WeldingObjectsHostTest, AReopenedModelRebuildsItsSeams) {
  WeldingVisualCompObjEditor composite;
  const auto seam = WeldedFillet(composite, 55, 1);
  const auto variables = vtapi::IModelUserObjectPtr(seam)->GetVariables();
  std::wstring error;
  const auto file = root_ / "welded.model";
  ASSERT_TRUE(host().SaveModel(document_, file, error)) << vtapi::WideToUtf8(error);
  const vtapi::IModel3DPtr reopened = host().OpenModel(file, error);
  ASSERT_TRUE(reopened) << vtapi::WideToUtf8(error);
  // The seam's pointer belongs to the first document; its counterpart in the reopened one is
  // reached through the id, which has to survive saving.
  const vtapi::IModelUserObjectPtr again = reopened->FindObjectById(seam->GetId());
  ASSERT_TRUE(again);
  EXPECT_EQ(again->GetVariables(), variables);
  // This seam is on the far side of the rib, so the middle of its sloping face is at 55 + 2.5 and
  // 10 + 2.5.
  const auto found = reopened->FindObjectsAtPoint({100, 57.5, 12.5}, 0.5);
  bool offered = false;
  for (int32_t i = 0; i < found->GetCount(); ++i) offered = offered || vtapi::IsSameObject(found->GetItem(i), again);
  EXPECT_TRUE(offered);
}

TEST_F(WeldingObjectsHostTest, OnlyTheLibrarysSingleObjectsAreRebuilt) {
  WeldingVisualCompObjEditor composite;
  const auto seam = WeldedFillet(composite, 45, 1);
  // The same model in an object of another plug-in stays without body and variables.
  vtapi::IModelObjectPtr other = Model()->NewUserObject(vtapi::vt3d_UserDesignationObject3D, nullptr);
  // The user data is identical to the seam's, which leaves the class id as the thing that keeps
  // this object from being rebuilt as a seam.
  vtapi::IModelUserObjectPtr(other)->SetClassId(L"{1C350261-3B66-4CA7-BDC5-3ABC15DB67C1}");
  vtapi::IUserParametersPtr(other)->SetUserData(vtapi::IUserParametersPtr(seam)->GetUserData());
  VeltraAppl::SetUDOParamsModified(other);
  EXPECT_TRUE(vtapi::IModelUserObjectPtr(other)->GetVariables().empty());
}

}  // namespace
}  // namespace bondara::test
