// What sets the five kinds apart: prompts by input step and the sign on the leader.
#include <string>

#include "CConnectBrackets.h"
#include "CConnectGlue.h"
#include "CConnectSewing.h"
#include "CConnectSoldering.h"
#include "OtherJointsFixture.h"

namespace seamline::test {
namespace {

using OtherKindsTest = OtherJointsTest;

// A kind whose input step the test sets.
template <class Kind>
class AtStep : public Kind {
 public:
  // The base class depends on the template parameter, so slStep_ is found only through this->.
  void Step(slExecutionStep step) { this->slStep_ = step; }
};

TEST_F(OtherKindsTest, GluePromptFollowsTheStepAndTheShelfTexts) {
  Command(207);
  AtStep<CConnectGlue> glue;
  EXPECT_EQ(glue.GetStrPromptOther(), Text(32066));
  glue.Step(slStepPointPolka);
  EXPECT_EQ(glue.GetStrPromptOther(), Text(32082));
  // With a text on the shelf the same step has another prompt: 32082 while it is empty, 32081 once
  // "БФ-2" is set.
  glue.GetTextOther().SetObozn(L"БФ-2", slNumTmp);
  EXPECT_EQ(glue.GetStrPromptOther(), Text(32081));
  glue.Step(slStepDirectPolka);
  EXPECT_EQ(glue.GetStrPromptOther(), Text(32087));
  glue.Step(slStepEdit);
  EXPECT_EQ(glue.GetStrPromptOther(), Text(32090));
  // The value 9 stands for a step without a prompt, which has to give an empty string.
  glue.Step(static_cast<slExecutionStep>(9));
  EXPECT_EQ(glue.GetStrPromptOther(), L"");
}

TEST_F(OtherKindsTest, EachKindHasItsSign) {
  EXPECT_EQ(CConnectSoldering().GetSignType(), vtapi::vtLSolderingSign);
  EXPECT_EQ(CConnectGlue().GetSignType(), vtapi::vtLGlueSign);
  EXPECT_EQ(CConnectSewing().GetSignType(), vtapi::vtLSewingSign);
  CConnectBrackets brackets;
  EXPECT_EQ(brackets.GetSignType(), vtapi::vtLCrampSign);
  // The sign is worked out at each call: the same object changes its answer when the flag in its
  // parameters changes.
  brackets.GetTabPar()->bMontHov = true;
  EXPECT_EQ(brackets.GetSignType(), vtapi::vtLcornerCrampSign);
}

TEST_F(OtherKindsTest, DefaultsOfTheCommand) {
  CConnectGlue glue;
  glue.InitParamOther();
  // Taken by reference, so the checks read the parameters held by the object. The doubles are
  // compared exactly, which holds only while the defaults are assigned as these same literals.
  const TabParWeldAndOther& tabPar = *glue.GetTabPar();
  EXPECT_EQ(tabPar.iStateDlina, vtapi::vtCheckFixed);
  EXPECT_EQ(tabPar.dDlina, 30.0);
  EXPECT_EQ(tabPar.dDefaultSeamSize, 20.0);
  EXPECT_EQ(tabPar.iMassMethod, 1);
  EXPECT_EQ(tabPar.dSeamDensity, 0.00785);
  EXPECT_EQ(tabPar.dMassPerMeterOfSeamPlastic, 0.0286);
  EXPECT_TRUE(tabPar.bDensityBookMaterial);
  EXPECT_FALSE(glue.SaveLoadDataParamOther(true, L"ConnectGlue.cfg", false, false));
}

}  // namespace
}  // namespace seamline::test
