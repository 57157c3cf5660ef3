// The example model the build writes from examples/weld-paths.list through the weld paths maker:
// three plates and one seam per path mode, read back from its STEP file.
#include <algorithm>

#include "Frame/LibraryHelpers.h"
#include "WeldingFixture.h"
#include "hlp22/VeltraApplModel.h"
#include "kernel/MbStepExchange.h"
#include "res/ResourceIds.h"
#include "vtapi/VtText.h"

namespace bondara::test {
namespace {

using WeldPathsExampleTest = WeldingCodeTest;

TEST_F(WeldPathsExampleTest, TheStepFileHoldsThePlatesAndOneSeamPerMode) {
  std::wstring error;
  const auto document = host().OpenModel(seamline::test::BuildStage() / "Libs" / "Bondara" / "Examples" / "weld-paths.model", error);
  ASSERT_TRUE(document) << vtapi::WideToUtf8(error);
  const auto file = root_ / "weld-paths.step";
  ASSERT_TRUE(host().ExportStep(document, file, error)) << vtapi::WideToUtf8(error);
  MbStepAssembly assembly;
  ASSERT_TRUE(ReadStepFile(file, assembly, error)) << vtapi::WideToUtf8(error);
  const auto placed = [&](const std::wstring& name) {
    const auto found = std::find_if(assembly.components.begin(), assembly.components.end(),
                                    [&](const MbStepComponent& c) { return c.name == name; });
    return found == assembly.components.end() ? MbSolid() : found->solid.Transformed(found->placement);
  };
  ASSERT_EQ(assembly.components.size(), 7u);
  for (const auto* plate : {L"Основание", L"Ребро", L"Ребро над зазором"}) EXPECT_FALSE(placed(plate).IsEmpty());

  // All round the rib's foot, outside it: the leg-4 fillet along its perimeter with its corners.
  const MbSolid round = placed(L"Шов по контуру ребра");
  ASSERT_FALSE(round.IsEmpty());
  EXPECT_NEAR(round.Volume(), 8 * 220 + 4 * 64.0 / 3, 0.01);
  MbCartPoint3D min, max;
  round.GetBox(min, max);
  EXPECT_NEAR(min.x, 46, 1e-6);
  EXPECT_NEAR(max.y, 54, 1e-6);
  EXPECT_NEAR(min.z, 10, 1e-6);

  // Under each side of the raised rib, from the base's top across the 2 mm gap.
  for (const auto* name : {L"Шов под ребром спереди", L"Шов под ребром сзади"}) {
    const MbSolid bridged = placed(name);
    ASSERT_FALSE(bridged.IsEmpty()) << vtapi::WideToUtf8(name);
    bridged.GetBox(min, max);
    EXPECT_NEAR(min.z, 10, 1e-6);
    EXPECT_GT(max.z, 12);
    EXPECT_NEAR(max.x - min.x, 100, 1e-6);
  }
  EXPECT_FALSE(placed(L"Шов между кривыми").IsEmpty());

  // The closed seam is as long as the rib's perimeter.
  std::vector<vtapi::IModelObjectPtr> objects;
  VeltraAppl::FillOperationsByFeatureTree(vtapi::IModelObjectPtr(vtapi::IVeltraDocument3DPtr(document)->GetTopPart()),
                                          vtapi::vt3d_UserDesignationObject3D, objects, false, 0xFFFFFFFF, true, false);
  ASSERT_EQ(objects.size(), 4u);
  const auto length = [&](const std::wstring& name) {
    for (const auto& object : objects)
      if (object->GetName() == name)
        if (const auto variable = VeltraAppl::FindFeatureVarByParameterNote(object, LoadString(IDS_SEAM_LENGTH_VARIABLE_NAME), true))
          return variable->value;
    return 0.0;
  };
  EXPECT_NEAR(length(L"Шов по контуру ребра"), 220, 1e-6);
  EXPECT_NEAR(length(L"Шов под ребром спереди"), 100, 1e-6);
  EXPECT_NEAR(length(L"Шов между кривыми"), 220, 1e-6);
}

}  // namespace
}  // namespace bondara::test
