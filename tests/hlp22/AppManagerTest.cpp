// Application managers: the work folder of a library in the model tree.
#include "TestProcess.h"

namespace seamline::test {
namespace {

// The second manager has a null configuration, so the test also shows that finding the folder does
// not depend on having one. Each manager is asked in turn, and both must give the same object.
TEST_F(ProcessTest, TwoManagersOnOneDocumentShareOneWorkFolder) {
  TestMng first(vtapi::IVeltraDocument3DPtr(document_), configuration_);
  TestMng second(vtapi::IVeltraDocument3DPtr(document_), nullptr);
  const vtapi::IModelObjectPtr folder = first.getWorkFolder();
  ASSERT_TRUE(folder);
  EXPECT_EQ(folder->GetName(), L"Швы");
  EXPECT_EQ(vtapi::IVeltraAPIObjectPtr(folder)->GetObjectType(), vtapi::vt3d_UserFolder);
  EXPECT_TRUE(vtapi::IsSameObject(second.getWorkFolder(), folder));
  EXPECT_TRUE(vtapi::IsSameObject(first.getWorkFolder(), folder));

  // A folder the user deleted is made anew.
  ASSERT_TRUE(folder->Delete());
  const vtapi::IModelObjectPtr remade = second.getWorkFolder();
  ASSERT_TRUE(remade);
  EXPECT_NE(remade->GetId(), folder->GetId());
  // The second manager made the new folder, so the first must look it up in the model. A pointer
  // kept from its earlier calls would still name the deleted one.
  EXPECT_TRUE(vtapi::IsSameObject(first.getWorkFolder(), remade));
}

// Built from a part, the manager has an empty configuration name and its read returns false, yet
// its work part is the same top part that a document manager gives.
TEST_F(ProcessTest, AManagerOnAPartKeepsNoConfiguration) {
  TestMng onPart{vtapi::IPartPtr(Top())};
  EXPECT_TRUE(onPart.getAppCfgObjName().empty());
  EXPECT_FALSE(onPart.readConfiguration());
  EXPECT_TRUE(vtapi::IsSameObject(onPart.getWorkPart(), Top()));
  TestMng onDocument(vtapi::IVeltraDocument3DPtr(document_), configuration_);
  EXPECT_EQ(onDocument.getAppCfgObjName(), L"TestConfiguration");
  EXPECT_TRUE(vtapi::IsSameObject(onDocument.getWorkPart(), Top()));
}

}  // namespace
}  // namespace seamline::test
