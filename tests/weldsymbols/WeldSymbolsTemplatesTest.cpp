// Saving a designation as a template of the template library "TemplateSvHov.vle": a copy of
// the shipped library in a writable service folder, the template-name dialog answered by the
// user, the fragment read back from the archive.
#include <QLineEdit>

#include <fstream>
#include <optional>
#include <pugixml.hpp>
#include <unistd.h>

#include "ArchiveFunction.h"
#include "FileModes.h"
#include "WeldSymbolsFixture.h"
#include "ZipEntries.h"
#include "vtapi/VtAPI.h"

namespace seamline::test {
namespace {

namespace fs = std::filesystem;

std::wstring Wide(const fs::path& path) { return FromUtf8(path.string()); }

class WeldSymbolsTemplatesTest : public WeldSymbolsTest {
 protected:
  void SetUp() override {
    WeldSymbolsTest::SetUp();
    folder_ = root_ / "Шаблоны";
    fs::create_directories(folder_);
    library_ = folder_ / "TemplateSvHov.vle";
    fs::copy_file(BuildStage() / "Libs" / "Seamline" / "DataWeld" / "TemplateSvHov.vle", library_);
    // Writable by this user though not by everyone.
    fs::permissions(library_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                  fs::perms::others_read);
    SetWriteFolder(folder_);
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
  }

  void SetWriteFolder(const fs::path& folder) {
    Settings([&](ParamLibCommand& p) { Put(p.wsPathDataWeldWrite, (Wide(folder) + L"/").c_str()); });
  }

  // The next template-name dialog: what it offers is kept, the name typed over and confirmed
  // (or cancelled).
  void AnswerName(const std::wstring& name, bool confirm = true) {
    host().Dialogs().Expect("QDialogImeHablonObozn");
    host().Dialogs().Call([this](QWidget& dialog) {
      offeredName_ = dialog.findChild<QLineEdit*>("lineEdit_1")->text().toStdWString();
      offeredComment_ = dialog.findChild<QLineEdit*>("lineEdit_2")->text().toStdWString();
      dialog.findChild<QLineEdit*>("lineEdit_1")->clear();
    });
    host().Dialogs().Type("lineEdit_1", name);
    host().Dialogs().Click(confirm ? "okButton" : "cancelButton");
  }

  // Saves the designation of the kind as the kind's dialog would, with the name answered.
  void Save(int32_t kind, const std::wstring& name) {
    Tab().lIndexTypeObozn = kind;
    AnswerName(name);
    void* record = kind >= 4 ? static_cast<void*>(&Command().GetTextISO()) : static_cast<void*>(&Command().GetTextSt());
    if (kind == 1) record = &Command().GetTextNoSt();
    Command().SaveFrwToLibHablon(nullptr, L"", record);
  }

  pugi::xml_document Catalogue() {
    pugi::xml_document document;
    const std::optional<std::string> data = ReadEntry(library_, "FileInfo.ru");
    EXPECT_TRUE(data && document.load_buffer(data->data(), data->size()));
    return document;
  }
  std::wstring CommentOf(const std::string& displayName) {
    const std::string query = "//element[@displayName='" + displayName + "']/description";
    return FromUtf8(Catalogue().select_node(query.c_str()).node().text().get());
  }

  // The fragment stored under the entry, opened by the host.
  vtapi::IVeltraDocumentPtr StoredFragment(const std::string& entry) {
    const std::optional<std::string> bytes = ReadEntry(library_, entry);
    if (!bytes) return nullptr;
    const fs::path file = root_ / entry;
    std::ofstream(file, std::ios::binary) << *bytes;
    std::string error;
    vtapi::IVeltraDocumentPtr fragment = host().OpenDocument(file, error);
    EXPECT_TRUE(fragment) << error;
    return fragment;
  }
  static vtapi::IMacroObjectPtr FirstMacro(const vtapi::IVeltraDocumentPtr& document) {
    vtapi::IDrawingContainerPtr view = GetActiveViewDoc(document);
    return view ? view->GetMacroObjects()->GetItem(0) : nullptr;
  }
  int32_t OpenDocuments() { return g_VeltraApp->GetDocuments()->GetCount(); }
  std::string LibraryBytes() {
    std::ifstream in(library_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void ExpectNoTemporaryFileLeft() {
    EXPECT_TRUE(host().TemporaryFilesHeld().empty());
    for (const fs::path& file : host().TemporaryFilesGiven()) EXPECT_FALSE(fs::exists(file)) << file;
  }

  fs::path folder_;
  fs::path library_;
  vtapi::IVeltraDocumentPtr drawing_;
  std::wstring offeredName_;
  std::wstring offeredComment_;
};

// The save button of the standard seam dialog: the name dialog offers the designation's one-line
// text and the comment of its kind; the fragment goes into the archive with its catalogue entries.
TEST_F(WeldSymbolsTemplatesTest, TheStandardSeamDialogSavesItsDesignationIntoTheLibrary) {
  ASSERT_TRUE(Prepare(200));
  const int32_t documents = OpenDocuments();
  host().Dialogs().Expect("QDialogStdHov");
  host().Dialogs().Choose("standartCBox", L"ГОСТ 14771-76   Дуговая сварка в защитном газе");
  host().Dialogs().Click("tipRButton");
  host().Dialogs().Choose("tipCBox", L"Т1");
  host().Dialogs().Choose("sposobCBox", L"УП");
  host().Dialogs().Type("razUpSCBox", L"4");
  host().Dialogs().Click("savePButton");
  host().Dialogs().Click("cancelButton");
  AnswerName(L"Т1 катет 4");
  Command().CreateDialogTextObozn(0);

  EXPECT_NE(offeredName_.find(L"ГОСТ 14771-76"), std::wstring::npos) << ToUtf8(offeredName_);
  EXPECT_EQ(offeredComment_, Text(30148));
  ASSERT_EQ(MessageTexts(), std::vector<std::wstring>{Text(30150)});
  EXPECT_EQ(host().Messages()[0].type, vtapi::vtMessageWarning);
  EXPECT_EQ(ExistFragmetToLibrary(Wide(library_), L"Т1 катет 4"), 1);
  EXPECT_EQ(CommentOf("Т1 катет 4"), Text(30148));
  EXPECT_EQ(OpenDocuments(), documents);
  EXPECT_TRUE(vtapi::IsSameObject(host().ActiveDocument(), drawing_));
  EXPECT_EQ(host().TemporaryFilesGiven().size(), 1u);
  ExpectNoTemporaryFileLeft();
  EXPECT_EQ(ModeOf(library_) & 0777, 0644u);

  vtapi::IVeltraDocumentPtr fragment = StoredFragment("T1 katet 4.vfg");
  ASSERT_TRUE(fragment);
  EXPECT_EQ(fragment->GetDocumentType(), vtapi::vtDocumentFragment);
  EXPECT_EQ(vtapi::IDocumentParamPtr(fragment)->GetComment(), Text(30119));
  vtapi::IMacroObjectPtr macro = FirstMacro(fragment);
  ASSERT_TRUE(macro);
  CDataMacro stored;
  ASSERT_EQ(stored.LoadMacroObozn2D(macro), 0);
  EXPECT_EQ(FieldText(stored.GetParData()->unOb.stParGost.wsStandart), L"ГОСТ 14771-76");
  EXPECT_EQ(FieldText(stored.GetParData()->unOb.stParGost.wsTip), L"Т1");
  EXPECT_EQ(stored.GetParData()->iCountHov, 1);
  vtapi::ILeaderPtr leader = LeaderOf(macro);
  ASSERT_TRUE(leader);
  EXPECT_EQ(vtapi::IBaseLeaderPtr(leader)->GetArrowType(), vtapi::vtUpHalfArrow);
  EXPECT_EQ(leader->GetShelfDirection(), vtapi::vtLSRight);
  EXPECT_NE(leader->GetText(vtapi::vtLeaderTextOnShelf)->GetStr().find(L"Т1"), std::wstring::npos);
  EXPECT_EQ(vtapi::IBranchsPtr(leader)->GetY0(), 20);
}

// The comment offered by kind; an ISO designation is drawn with a full arrow whatever the arrow
// flag, the others with the half arrow the flag chooses.
TEST_F(WeldSymbolsTemplatesTest, EachKindGetsItsCommentAndItsArrow) {
  ASSERT_TRUE(Prepare(200));
  Tab().bStrelka = true;
  struct Case {
    int32_t kind;
    int comment;
    const char* entry;
    vtapi::vtArrowTypeEnum arrow;
  };
  for (const Case& c : {Case{0, 30148, "SHov0.vfg", vtapi::vtDownHalfArrow},
                        Case{1, 30148, "SHov1.vfg", vtapi::vtDownHalfArrow},
                        Case{4, 31456, "SHov4.vfg", vtapi::vtArrow},
                        Case{5, 30147, "SHov5.vfg", vtapi::vtArrow}}) {
    host().ClearMessages();
    Save(c.kind, L"Шов" + std::to_wstring(c.kind));
    EXPECT_EQ(offeredComment_, Text(c.comment)) << c.kind;
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(30150)}) << c.kind;
    vtapi::IMacroObjectPtr macro = FirstMacro(StoredFragment(c.entry));
    ASSERT_TRUE(macro) << c.kind;
    CDataMacro stored;
    EXPECT_EQ(stored.LoadMacroObozn2D(macro), c.kind);
    EXPECT_EQ(vtapi::IBaseLeaderPtr(LeaderOf(macro))->GetArrowType(), c.arrow) << c.kind;
    // The ISO graphics are drawn into the designation as a macro of their own.
    const int32_t nested = vtapi::IDrawingContainerPtr(macro)->GetMacroObjects()->GetCount();
    EXPECT_EQ(nested, c.kind >= 4 ? 1 : 0) << c.kind;
  }
  ExpectNoTemporaryFileLeft();
}

// Made from a template of kind 4, the designation takes the ISO path with its comment.
TEST_F(WeldSymbolsTemplatesTest, ADesignationFromATemplateIsSavedAsItsTemplatesKind) {
  ASSERT_TRUE(Prepare(200));
  Tab().lIndexTypeObozn = 6;
  Command().SetTypeHablon(4);
  AnswerName(L"Из шаблона");
  Command().SaveFrwToLibHablon(nullptr, L"", &Command().GetTextISO());
  EXPECT_EQ(offeredComment_, Text(31456));
  vtapi::IMacroObjectPtr macro = FirstMacro(StoredFragment("Iz shablona.vfg"));
  ASSERT_TRUE(macro);
  EXPECT_EQ(vtapi::IBaseLeaderPtr(LeaderOf(macro))->GetArrowType(), vtapi::vtArrow);
}

// The shelf is at least 20 long, and as long as the control category under the branch needs;
// a category moved onto the shelf needs none.
TEST_F(WeldSymbolsTemplatesTest, TheShelfFollowsTheControlCategory) {
  ASSERT_TRUE(Prepare(200));
  const std::wstring wide(19, L'К');
  vtapi::IVeltraDocumentPtr measured = host().CreateDocument(vtapi::vtDocumentFragment);
  const double wideShelf = vtapi::IDocument2DOperationsPtr(measured)->GetTextWidth(wide, 7) + 5;
  ASSERT_GT(wideShelf, 44.0);
  struct Case {
    std::wstring category;
    bool moveToShelf;
    double shelf;
  };
  for (const Case& c : {Case{L"", false, 20}, Case{wide, false, wideShelf}, Case{wide, true, 20}}) {
    SetBits(&ParamLibCommand::lParCom2, 1 << 20, c.moveToShelf);
    g_CSeamline->InitParamSeamline();
    Command().GetTextSt().m_CDopZnHer.m_sKatkontr = c.category;
    vtapi::IVeltraDocument2DPtr fragment = host().CreateDocument(vtapi::vtDocumentFragment);
    ASSERT_TRUE(Command().CreateOboznSvHovToFrw(fragment, &Command().GetTextSt()));
    vtapi::ILeaderPtr leader = LeaderOf(FirstMacro(vtapi::IVeltraDocumentPtr(fragment)));
    ASSERT_TRUE(leader);
    EXPECT_DOUBLE_EQ(vtapi::IBranchsPtr(leader)->GetY0(), c.shelf) << c.category.size() << c.moveToShelf;
    EXPECT_DOUBLE_EQ(vtapi::IBranchsPtr(leader)->GetX0(), 10);
  }
}

// Before the name is asked for: a missing service folder, and so a missing library, warns with
// the library's path. After it: a cancelled name, or a name whose section path leaves
// the library's plain names, creates nothing.
TEST_F(WeldSymbolsTemplatesTest, NothingIsCreatedWhenTheLibraryOrTheNameRefuses) {
  ASSERT_TRUE(Prepare(200));
  const int32_t documents = OpenDocuments();
  const std::string before = LibraryBytes();
  const auto saveWith = [&](const std::wstring& name, bool confirm) {
    host().ClearMessages();
    AnswerName(name, confirm);
    Command().SaveFrwToLibHablon(nullptr, L"Шов", &Command().GetTextSt());
  };

  const size_t windows = host().Dialogs().Windows().size();
  SetWriteFolder(root_ / "нет такой папки");
  g_CSeamline->InitParamSeamline();
  host().ClearMessages();
  Command().SaveFrwToLibHablon(nullptr, L"Шов", &Command().GetTextSt());
  EXPECT_EQ(MessageTexts(),
            std::vector<std::wstring>{FormatOneField(Text(30858), Wide(root_ / "нет такой папки" / "TemplateSvHov.vle"))});
  host().ClearMessages();

  const fs::path empty = root_ / "Пусто";
  fs::create_directories(empty);
  SetWriteFolder(empty);
  g_CSeamline->InitParamSeamline();
  Command().SaveFrwToLibHablon(nullptr, L"Шов", &Command().GetTextSt());
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{FormatOneField(Text(30858), Wide(empty / "TemplateSvHov.vle"))});
  EXPECT_EQ(host().Dialogs().Windows().size(), windows) << "no name is asked for";

  SetWriteFolder(folder_);
  g_CSeamline->InitParamSeamline();
  saveWith(L"Шов", false);
  EXPECT_TRUE(MessageTexts().empty());
  // The name dialog itself refuses these and stays open until cancelled.
  for (const std::wstring name : {L"../Шов", L"./Шов", L"Балки//Шов", L"/Шов", L"Балки\\Шов", L"Балки/..", L""}) {
    host().ClearMessages();
    AnswerName(name, true);
    host().Dialogs().Click("cancelButton");
    Command().SaveFrwToLibHablon(nullptr, L"Шов", &Command().GetTextSt());
    const std::wstring expected = name.empty() ? Text(30116) : FormatOneField(Text(30993), name);
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{expected}) << ToUtf8(name);
  }
  EXPECT_TRUE(host().TemporaryFilesGiven().empty());
  EXPECT_EQ(OpenDocuments(), documents);
  EXPECT_TRUE(vtapi::IsSameObject(host().ActiveDocument(), drawing_));
  EXPECT_EQ(LibraryBytes(), before);
}

TEST_F(WeldSymbolsTemplatesTest, ALibraryThisUserMayNotWriteIsRefusedWithItsPath) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  fs::permissions(library_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  ASSERT_TRUE(Prepare(200));
  Command().SaveFrwToLibHablon(nullptr, L"Шов", &Command().GetTextSt());
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{FormatOneField(Text(30856), Wide(library_))});
}

// A full service folder, or one this user may not write: the save says which before the name is
// asked for, once, with the folder's path, and the library stays as it was.
TEST_F(WeldSymbolsTemplatesTest, AFullFolderIsSaidBeforeTheNameAndTheLibraryStays) {
  ASSERT_TRUE(Prepare(200));
  struct Case {
    const char* what;
    int message;
  };
  for (const Case& c : {Case{"the folder is full", 32931}, Case{"the folder may not be written", 32163}}) {
    SCOPED_TRACE(c.what);
    const std::string before = LibraryBytes();
    const size_t windows = host().Dialogs().Windows().size();
    host().ClearMessages();
    {
      std::optional<FileSizeLimit> full;
      std::optional<UnwritableFolder> locked;
      if (c.message == 32931) {
        full.emplace(0);
      } else {
        locked.emplace(folder_);
        if (!locked->Binds()) GTEST_SKIP() << "no folder can be made unwritable here";
      }
      Command().SaveFrwToLibHablon(nullptr, L"Шов", &Command().GetTextSt());
    }
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{FormatOneField(Text(c.message), Wide(folder_) + L"/")});
    EXPECT_EQ(host().Dialogs().Windows().size(), windows) << "no name is asked for";
    EXPECT_EQ(LibraryBytes(), before);
  }
}

// A library that cannot take the fragment, or an error the host reports meanwhile, gives 30121;
// the host's error is handled and the temporary file handed back either way.
TEST_F(WeldSymbolsTemplatesTest, AFailedSaveIsReportedAndTheHostsErrorHandled) {
  ASSERT_TRUE(Prepare(200));
  host().SetPendingError(7);
  Save(0, L"Шов");
  ASSERT_EQ(MessageTexts().size(), 2u);
  EXPECT_EQ(host().Messages()[0].type, vtapi::vtMessageError);
  EXPECT_EQ(MessageTexts()[1], Text(30121));
  EXPECT_EQ(host().PendingError(), 0);

  host().ClearMessages();
  std::ofstream(library_, std::ios::binary | std::ios::trunc) << "not an archive";
  Save(0, L"Шов");
  // The name dialog finds no sections in it, the save then fails.
  EXPECT_EQ(MessageTexts(), (std::vector<std::wstring>{Text(30120), Text(30121)}));
  EXPECT_EQ(LibraryBytes(), "not an archive");
  EXPECT_EQ(host().TemporaryFilesGiven().size(), 2u);
  ExpectNoTemporaryFileLeft();
  EXPECT_TRUE(vtapi::IsSameObject(host().ActiveDocument(), drawing_));
}

// Catalogues that read but would change their meaning when rewritten: a root whose name holds a
// byte that is no UTF-8 (the save would add a second "library" beside it and report a template
// no read finds), and a listed template whose name holds one (its rewrite would list another).
// The save is refused with its message, nothing is reported saved and the library stays.
TEST_F(WeldSymbolsTemplatesTest, ACatalogueARewriteWouldChangeIsRefusedAndTheLibraryStays) {
  const std::string foreignRoot = "<\xf7library displayName=\"x\"/>";
  struct Case {
    const char* what;
    std::string sysInfo, fileInfo;
    std::vector<int> messages;
  };
  const Case cases[] = {
      // The name dialog finds no sections and no list of templates, and stays open until cancelled.
      {"a root that is not the library's", foreignRoot, foreignRoot, {30120, 30149}},
      {"a listed name that is no UTF-8",
       "<library><files><file name=\"\xf7old.vfg\" type=\"vfg\"/></files></library>",
       "<library displayName=\"x\"/>", {30121}},
  };
  ASSERT_TRUE(Prepare(200));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(ReplaceEntries(library_, {{"SysInfo", c.sysInfo}, {"FileInfo.ru", c.fileInfo}}));
    const std::string before = LibraryBytes();
    host().ClearMessages();
    AnswerName(L"Шов");
    if (c.messages.size() > 1) host().Dialogs().Click("cancelButton");
    Command().SaveFrwToLibHablon(nullptr, L"Шов", &Command().GetTextSt());
    std::vector<std::wstring> expected;
    for (int id : c.messages) expected.push_back(Text(id));
    EXPECT_EQ(MessageTexts(), expected);
    EXPECT_EQ(LibraryBytes(), before);
    EXPECT_NE(ExistFragmetToLibrary(Wide(library_), L"Шов"), 1);
    ExpectNoTemporaryFileLeft();
  }
}

}  // namespace
}  // namespace seamline::test
