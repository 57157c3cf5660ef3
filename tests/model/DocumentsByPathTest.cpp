// Documents found and opened by their file names, a designation's stored record in the model
// file, and the sheets and linked files of 2D documents.
#include "HostFixture.h"
#include "vtapi/VtAPI.h"

namespace seamline::test {
namespace {

// Drives the host through its API: an assembly is saved, closed and opened again by path to read
// its designation records, and drawings, a fragment and an assembly are asked for their sheets and
// linked files. The interface pointers convert into one another and come out empty when the object
// lacks the interface, which some checks rely on. host() also sets up what the API is then asked
// about, such as the sheets and the linked files.
class DocumentsByPathTest : public HostTest {
 protected:
  vtapi::IDocumentsByPathPtr Documents() { return vtapi::IAPIObjectPtr(host().Api().GetDocuments()); }
};

TEST_F(DocumentsByPathTest, AModelOpensInvisibleAndReadOnlyWithItsDesignationRecords) {
  auto drawing = host().CreateDocument(vtapi::vtDocumentDrawing);
  auto assembly = host().CreateDocument(vtapi::vtDocumentAssembly, L"Рама");
  auto object = vtapi::IModel3DPtr(assembly)->NewUserObject(vtapi::vt3d_UserDesignationObject3D, nullptr);
  // A zero byte and bytes above 0x7f, which would be lost or changed if the record were handled as
  // text.
  const std::vector<uint8_t> record = {6, 0, 0x1b, 0x80, 0xff};
  vtapi::IWeldingParamPtr(vtapi::IUserObject3DPtr(object)->GetParameters())->SetParamData(record);
  vtapi::IModel3DPtr(assembly)->NewUserObject(vtapi::vt3d_UserDesignationObject3D, nullptr);  // no record
  const std::filesystem::path file = host().Paths().work / "rama.model";
  std::wstring error;
  ASSERT_TRUE(host().SaveModel(assembly, file, error));
  // The assembly has to be closed, or FindByPath would find it before it is opened by path. The
  // drawing is made active so that the check after OpenByPath can show that opening did not change
  // the active document.
  host().CloseDocument(assembly);
  host().ActivateDocument(drawing);

  const std::wstring path = vtapi::Utf8ToWide(file.string());
  EXPECT_FALSE(Documents()->FindByPath(path));
  vtapi::IVeltraDocumentPtr opened = Documents()->OpenByPath(path, false, true);
  ASSERT_TRUE(opened);
  EXPECT_TRUE(vtapi::IsSameObject(host().ActiveDocument(), drawing));
  EXPECT_TRUE(host().IsReadOnly(opened));
  EXPECT_FALSE(opened->Save());
  // The same file spelled with an extra "." in its path: the search has to match the file and not
  // the string.
  const std::wstring samePath = vtapi::Utf8ToWide((file.parent_path() / "." / "rama.model").string());
  EXPECT_TRUE(vtapi::IsSameObject(Documents()->FindByPath(samePath), opened));
  vtapi::IPart3DPtr top = vtapi::IAPIObjectPtr(vtapi::IVeltraDocument3DPtr(opened)->GetTopPart());
  auto designations = top->GetObjects(vtapi::vt3d_UserDesignationObject3D);
  ASSERT_EQ(designations->GetCount(), 2);
  std::vector<uint8_t> read;
  vtapi::IUserObject3DPtr first = vtapi::IAPIObjectPtr(designations->GetItem(0));
  ASSERT_TRUE(vtapi::IWeldingParamPtr(first->GetParameters())->GetParamData(read));
  EXPECT_EQ(read, record);
  vtapi::IUserObject3DPtr second = vtapi::IAPIObjectPtr(designations->GetItem(1));
  // An object that never got a record reports false, so having none can be told from having one.
  EXPECT_FALSE(vtapi::IWeldingParamPtr(second->GetParameters())->GetParamData(read));
  // A file that does not exist gives an empty pointer.
  EXPECT_FALSE(Documents()->OpenByPath(L"/no/such/file.model", false, true));
}

TEST_F(DocumentsByPathTest, DrawingsHaveSheetsAndEvery2DDocumentItsLinkedFiles) {
  auto drawing = host().CreateDocument(vtapi::vtDocumentDrawing);
  vtapi::IDocumentSheetsAndLinksPtr sheets = drawing;
  ASSERT_TRUE(sheets);
  ASSERT_EQ(sheets->GetSheets()->GetCount(), 1);
  // What a new drawing starts with: one upright sheet of format 4, multiplicity 1.
  vtapi::ISheetFormatPtr format = sheets->GetSheets()->GetSheetFormat(0);
  EXPECT_EQ(format->GetFormat(), 4);
  EXPECT_TRUE(format->GetVerticalOrientation());
  EXPECT_EQ(format->GetFormatMultiplicity(), 1);
  host().SetSheets(drawing, {{3, false, 1}, {6, true, 1, 100, 50}});
  ASSERT_EQ(sheets->GetSheets()->GetCount(), 2);
  EXPECT_DOUBLE_EQ(sheets->GetSheets()->GetSheetFormat(1)->GetFormatWidth(), 100);
  // An index past the last sheet gives an empty pointer.
  EXPECT_FALSE(sheets->GetSheets()->GetSheetFormat(2));

  std::vector<vtapi::ExternalFileInfo> files;
  // The result tells whether the list could be read, not whether it holds anything: a new drawing
  // gives true with no files, and after SetExternalFiles with false the call itself fails.
  EXPECT_TRUE(sheets->GetExternalFiles(files));
  EXPECT_TRUE(files.empty());
  host().SetExternalFiles(drawing, {{L"/a/rama.model", vtapi::vtEFTAssemblyFile}});
  ASSERT_TRUE(sheets->GetExternalFiles(files));
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].kind, vtapi::vtEFTAssemblyFile);
  host().SetExternalFiles(drawing, {}, false);
  EXPECT_FALSE(sheets->GetExternalFiles(files));

  auto fragment = host().CreateDocument(vtapi::vtDocumentFragment);
  // A fragment has the interface, for its linked files, but no sheets; an assembly does not have
  // the interface at all.
  EXPECT_FALSE(vtapi::IDocumentSheetsAndLinksPtr(fragment)->GetSheets());
  EXPECT_FALSE(vtapi::IDocumentSheetsAndLinksPtr(host().CreateDocument(vtapi::vtDocumentAssembly)));
}

}  // namespace
}  // namespace seamline::test
