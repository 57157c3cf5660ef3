// The application managers: how the library names itself, its folders and its configuration.
#include "Frame/Configuration.h"
#include "Frame/GluingMng.h"
#include "Frame/LibraryHelpers.h"
#include "WeldingFixture.h"

namespace bondara::test {
namespace {

using WeldingMngTest = WeldingCodeTest;

// Gathers the four output parameters of getFolderIds, so that a test can compare them by name.
struct FolderIds {
  std::wstring guid;
  int32_t command = 0;
  int32_t icon = 0;
  std::wstring name;
};

FolderIds FolderOf(WeldingMng& manager) {
  FolderIds ids;
  manager.getFolderIds(ids.guid, ids.command, ids.icon, ids.name);
  return ids;
}

// Other tests and saved models rely on these values: the folder is found again by its ids, and the
// configuration is read under the name given here.
TEST_F(WeldingMngTest, TheWeldingManagerAnswersForTheLibrary) {
  WeldingMng manager(MakeTee());
  const FolderIds folder = FolderOf(manager);
  EXPECT_EQ(folder.guid, L"{B8F93724-DA15-4186-B3D0-1CAD93540E6C}");
  EXPECT_EQ(folder.command, 997);
  EXPECT_EQ(folder.icon, 57430);
  EXPECT_EQ(folder.name, BondaraText(10168));
  EXPECT_FALSE(folder.name.empty());
  EXPECT_EQ(manager.getLibraryName(), L"Bondara");
  // The objects keep the module's file name, which the host finds wherever it is installed.
  const std::wstring module = getLibrayPath();
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path would be taken as
  // the file name.
  EXPECT_EQ(manager.getLibraryFileName(), module.substr(module.rfind(L'/') + 1));
  EXPECT_EQ(manager.getLibraryFileName().find(L'/'), std::wstring::npos);
  EXPECT_EQ(manager.getAppCfgObjName(), L"BondaraConfiguration");
  EXPECT_EQ(manager.getAppPassword(), L"");
  EXPECT_EQ(manager.getCurrentVersion(), 0x18000001);
  EXPECT_TRUE(manager.getDocument());
}

// Both managers get the same document, so differences come from the class alone. The shared
// configuration name is what lets welding and gluing commands use one set of settings.
TEST_F(WeldingMngTest, TheGluingManagerChangesOnlyTheFolder) {
  const vtapi::IVeltraDocumentPtr document = MakeTee();
  WeldingMng welding(document);
  GluingMng gluing(document);
  const FolderIds folder = FolderOf(gluing);
  EXPECT_EQ(folder.guid, L"{ED2ED619-BF95-4CED-B609-254BE75E3A5C}");
  // 32 digits, 4 hyphens and 2 braces make 38 characters.
  EXPECT_EQ(folder.guid.size(), 38u);
  EXPECT_EQ(folder.command, 992);
  EXPECT_EQ(folder.icon, 57436);
  EXPECT_EQ(folder.name, BondaraText(10499));
  EXPECT_EQ(gluing.getLibraryName(), welding.getLibraryName());
  EXPECT_EQ(gluing.getLibraryFileName(), welding.getLibraryFileName());
  EXPECT_EQ(gluing.getAppPassword(), welding.getAppPassword());
  EXPECT_EQ(gluing.getCurrentVersion(), welding.getCurrentVersion());
  EXPECT_EQ(gluing.getAppCfgObjName(), welding.getAppCfgObjName());
}

// The managers are temporaries that end with their statements, while the folders live on in the
// model.
TEST_F(WeldingMngTest, EachManagerKeepsItsWorkFolderInTheModelTree) {
  const vtapi::IVeltraDocumentPtr document = MakeTee();
  const vtapi::IModelObjectPtr welding = WeldingMng(document).getWorkFolder();
  const vtapi::IModelObjectPtr gluing = GluingMng(document).getWorkFolder();
  ASSERT_TRUE(welding && gluing);
  EXPECT_EQ(welding->GetName(), BondaraText(10168));
  EXPECT_EQ(gluing->GetName(), BondaraText(10499));
  EXPECT_NE(welding->GetId(), gluing->GetId());
  // A later manager finds the folder again.
  EXPECT_EQ(WeldingMng(document).getWorkFolder()->GetId(), welding->GetId());
}

// A drawing still gets a configuration object, equal to a freshly constructed one, but reading one
// from the document reports false.
TEST_F(WeldingMngTest, OnADrawingThereIsNo3DDocumentButTheDefaultConfiguration) {
  WeldingMng manager(host().CreateDocument(vtapi::vtDocumentDrawing));
  EXPECT_FALSE(manager.getDocument());
  auto configuration = std::dynamic_pointer_cast<Configuration>(manager.getConfiguration());
  ASSERT_TRUE(configuration);
  std::wstring text, defaults;
  configuration->saveXML(text);
  Configuration().saveXML(defaults);
  EXPECT_EQ(text, defaults);
  EXPECT_FALSE(manager.readConfiguration());
}

TEST_F(WeldingMngTest, WithoutADocumentThereIsNone) {
  // Braces keep this from being parsed as a function declaration, and the typed null pointer picks
  // the constructor that takes a document.
  WeldingMng manager{vtapi::IVeltraDocumentPtr()};
  EXPECT_FALSE(manager.getDocument());
  EXPECT_TRUE(manager.getConfiguration());
}

// A manager made from a part can reach the work part but has no document, configuration or
// configuration name. Code given such a manager must expect a null configuration. GroupSeamsTest
// uses this form to get at the joints' folder.
TEST_F(WeldingMngTest, OnAPartThereIsNoConfiguration) {
  const vtapi::IVeltraDocumentPtr document = MakeTee();
  WeldingMng manager(vtapi::IPartPtr(vtapi::IVeltraDocument3DPtr(document)->GetTopPart()));
  EXPECT_FALSE(manager.getDocument());
  EXPECT_FALSE(manager.getConfiguration());
  EXPECT_EQ(manager.getAppCfgObjName(), L"");
  EXPECT_TRUE(manager.getWorkPart());
}

}  // namespace
}  // namespace bondara::test
