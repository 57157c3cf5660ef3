// The last designations of command 200: the list 30929 of tab 30157 and its entry files
// "WeldList-{kind}_{index}.cfg" in the configuration folder, as designations are made again,
// deleted and read back. Designations are told apart by their joint type.
#include "WeldSymbolsFixture.h"

namespace seamline::test {
namespace {

namespace fs = std::filesystem;

constexpr int32_t kList = 30929;
// SetUp turns this bit on in lParCom1, so each test prepares its command with it set.
constexpr int32_t kLastDesignationsBit = 0x800;

// Each test makes designations through the live command, then compares two views of the result:
// the texts in the list control and the records in the entry files. Checking both catches a list
// that was redrawn without its files being moved, and the reverse.
class WeldSymbolsLastListTest : public WeldSymbolsTest {
 protected:
  void SetUp() override {
    WeldSymbolsTest::SetUp();
    SetBits(&ParamLibCommand::lParCom1, kLastDesignationsBit, true);
    Settings([](ParamLibCommand& p) { p.lIndexTip = 0; });
  }
  // The settings from SetUp are in place before the command is prepared here. Tests that need
  // designations already in the drawing don't use this; they create the document, add the
  // designations and then call Prepare(200) themselves.
  bool Start(vtapi::DocumentTypeEnum type = vtapi::vtDocumentDrawing) {
    host().CreateDocument(type);
    return Prepare(200);
  }
  SLPropCtrlWeldLast& Last() { return Command().GetCtrlWeldLast(); }
  vtapi::IPropertyEditListPtr List() { return Command().m_propTabs->GetItem(0)->GetControls()->Find(kList); }
  vtapi::IPropertyToolBarPtr ToolBar() { return List()->GetToolBar(); }
  std::string ToolBarText() { return host().ControlText(kList); }
  // A tool-bar button of the list as the host shows it; empty when hidden.
  std::string Button(int32_t id) {
    const std::string text = ToolBarText();
    const size_t start = text.find(" " + std::to_string(id) + "(glyph");
    return start == std::string::npos ? std::string() : text.substr(start, text.find(')', start) - start);
  }
  // A hidden button counts as not enabled, so an expectation of false holds for a hidden button as
  // well as for a disabled one.
  bool DeleteAllEnabled() {
    const std::string button = Button(30934);
    return !button.empty() && button.find(" disabled") == std::string::npos;
  }
  // The designation of joint type `tip` made now.
  void Make(const std::wstring& tip) {
    CTextOboznSvHov& text = Command().GetTextSt();
    text.m_sStandart = L"ГОСТ 5264-80";
    text.m_sTip = tip;
    Last().AddObSvHovList();
  }
  // The tips are made in the order given, so the last one ends up on top: {С1, С2} reads back as
  // С2, С1.
  void MakeAll(std::initializer_list<const wchar_t*> tips) {
    for (const wchar_t* tip : tips) Make(tip);
  }
  std::vector<std::wstring> Items() {
    std::vector<std::wstring> items;
    for (int32_t i = 0; i < List()->GetItemCount(); ++i) items.push_back(List()->GetItemText(i));
    return items;
  }
  // The list texts of designations of these joint types.
  static std::vector<std::wstring> Names(std::initializer_list<const wchar_t*> tips) {
    std::vector<std::wstring> names;
    for (const wchar_t* tip : tips) {
      CTextOboznSvHov text;
      text.m_sStandart = L"ГОСТ 5264-80";
      text.m_sTip = tip;
      names.push_back(text.GetOboznTextImeHablon(0, false));
    }
    return names;
  }
  // The suffix goes after the whole name, so a backup of entry 3 ends in "_3.cfg.bak". Backups()
  // relies on this when it looks for the extension ".bak".
  static fs::path Entry(int32_t index, int32_t kind = 0, const std::wstring& suffix = L"") {
    return fs::path(ToUtf8(GetPathLibConfigFile(CWeldSymbols::LastDesignationFileName(kind, index).c_str()) + suffix));
  }
  // The joint type stored in an entry file; empty when the file is missing.
  static std::wstring StoredTip(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.size() != sizeof(ParamFunkcLibOboznWeld)) return {};
    auto record = std::make_unique<ParamFunkcLibOboznWeld>();
    std::memcpy(record.get(), bytes.data(), bytes.size());
    return FieldText(record->stParSt.unOb.stParGost.wsTip);
  }
  // Missing entries give empty strings rather than shortening the result, so a gap in the
  // numbering shows up at its own index.
  static std::vector<std::wstring> StoredTips(int32_t count) {
    std::vector<std::wstring> tips;
    for (int32_t i = 0; i < count; ++i) tips.push_back(StoredTip(Entry(i)));
    return tips;
  }
  // Backups of every kind in the folder are counted, not just those of kind 0.
  static size_t Backups() {
    size_t count = 0;
    for (const auto& entry : fs::directory_iterator(Entry(0).parent_path()))
      if (entry.path().extension() == ".bak" && entry.path().filename().string().starts_with("WeldList-")) ++count;
    return count;
  }
  using Tips = std::vector<std::wstring>;
};

TEST_F(WeldSymbolsLastListTest, TheFirstDesignationEnablesDeletingAndTheSameAgainChangesNothing) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(List()->GetItemCount(), 0);
  EXPECT_FALSE(DeleteAllEnabled()) << ToolBarText();
  EXPECT_NE(ToolBarText().find("deletion"), std::string::npos) << ToolBarText();
  Make(L"С2");
  EXPECT_EQ(Items(), Names({L"С2"}));
  EXPECT_TRUE(DeleteAllEnabled()) << ToolBarText();
  EXPECT_EQ(fs::file_size(Entry(0)), 35808u);
  EXPECT_EQ(StoredTip(Entry(0)), L"С2");
  const auto written = fs::last_write_time(Entry(0));
  Make(L"С2");
  EXPECT_EQ(Items(), Names({L"С2"}));
  // An unchanged write time shows that making the top entry again does not even rewrite its file.
  EXPECT_EQ(fs::last_write_time(Entry(0)), written);
  EXPECT_FALSE(fs::exists(Entry(1)));
}

TEST_F(WeldSymbolsLastListTest, ADesignationMadeAgainMovesToTheTop) {
  ASSERT_TRUE(Start());
  MakeAll({L"С1", L"С2", L"С3", L"С4", L"С5"});
  ASSERT_EQ(Items(), Names({L"С5", L"С4", L"С3", L"С2", L"С1"}));
  Make(L"С3");  // entry 2 of five
  // С3 goes from index 2 to 0, and С5 and С4 each move down one place. С2 and С1, below the old
  // position, stay where they were.
  EXPECT_EQ(Items(), Names({L"С3", L"С5", L"С4", L"С2", L"С1"}));
  EXPECT_EQ(StoredTips(5), (Tips{L"С3", L"С5", L"С4", L"С2", L"С1"}));
  EXPECT_FALSE(fs::exists(Entry(5)));
  EXPECT_EQ(Backups(), 0u);
}

TEST_F(WeldSymbolsLastListTest, TheLastOfFourMadeAgainIsBackedUp) {
  ASSERT_TRUE(Start());
  MakeAll({L"С1", L"С2", L"С3", L"С4"});
  Make(L"С1");
  EXPECT_EQ(Items(), Names({L"С1", L"С4", L"С3", L"С2"}));
  EXPECT_EQ(StoredTips(4), (Tips{L"С1", L"С4", L"С3", L"С2"}));
  // Here the repeated designation was the last entry, index 3. Its old file is kept as a backup
  // under that index, while С4, С3 and С2 move down to 1, 2 and 3. A repeat from the middle, as in
  // the test above, leaves no backup.
  EXPECT_EQ(StoredTip(Entry(3, 0, L".bak")), L"С1");
  EXPECT_FALSE(fs::exists(Entry(4)));
}

TEST_F(WeldSymbolsLastListTest, AFullListKeepsTheEleventhForADeletion) {
  ASSERT_TRUE(Start());
  MakeAll({L"С1", L"С2", L"С3", L"С4", L"С5", L"С6", L"С7", L"С8", L"С9", L"С10"});
  Make(L"С11");
  EXPECT_EQ(Items(), Names({L"С11", L"С10", L"С9", L"С8", L"С7", L"С6", L"С5", L"С4", L"С3", L"С2"}));
  // The list shows ten items, but the eleventh designation stays on disk as entry 10.
  EXPECT_EQ(StoredTip(Entry(10)), L"С1");
  List()->SetSelected(4);
  Last().DeleteStringOboznList();
  EXPECT_EQ(StoredTip(Entry(4, 0, L".bak")), L"С7");
  EXPECT_EQ(List()->GetItemCount(), 9);
  // Deleting item 4 moves files 5 to 10 down by one, so С1 becomes entry 9. The control only loses
  // a row at first; С1 appears as the tenth item once the list is read again from the files.
  Last().UpdateDataParamCreateWeld();
  EXPECT_EQ(List()->GetItemCount(), 10);
  EXPECT_EQ(StoredTip(Entry(9)), L"С1");
  EXPECT_FALSE(fs::exists(Entry(10)));
}

TEST_F(WeldSymbolsLastListTest, DeletingAnEntryClosesTheGap) {
  ASSERT_TRUE(Start());
  MakeAll({L"С1", L"С2", L"С3", L"С4", L"С5", L"С6"});
  List()->SetSelected(3);
  Last().DeleteStringOboznList();
  // Item 3 is С3, since the newest stands first. Files 4 and 5 move to 3 and 4, leaving no entry
  // 5.
  EXPECT_EQ(Items(), Names({L"С6", L"С5", L"С4", L"С2", L"С1"}));
  EXPECT_EQ(StoredTip(Entry(3, 0, L".bak")), L"С3");
  EXPECT_EQ(StoredTips(5), (Tips{L"С6", L"С5", L"С4", L"С2", L"С1"}));
  EXPECT_FALSE(fs::exists(Entry(5)));
  // Nothing selected: nothing deleted.
  List()->SetSelected(-1);
  Last().DeleteStringOboznList();
  EXPECT_EQ(List()->GetItemCount(), 5);
}

TEST_F(WeldSymbolsLastListTest, AnUnreadableEntryEndsTheList) {
  ASSERT_TRUE(Start());
  MakeAll({L"С1", L"С2", L"С3", L"С4"});
  fs::resize_file(Entry(2), 100);
  Last().UpdateDataParamCreateWeld();
  // Reading stops at the first bad entry: 0 and 1 are listed, and entry 3 is not reached although
  // its file is intact.
  EXPECT_EQ(List()->GetItemCount(), 2);
  // The right size with a slot that is no designation record ends it as well.
  std::ofstream(Entry(2), std::ios::binary | std::ios::trunc) << std::string(sizeof(ParamFunkcLibOboznWeld), '\x7f');
  // The temporary stream closed at the end of its statement, so the full-sized record is on disk
  // before this read.
  Last().UpdateDataParamCreateWeld();
  EXPECT_EQ(List()->GetItemCount(), 2);
  EXPECT_TRUE(host().Messages().empty());
}

TEST_F(WeldSymbolsLastListTest, AnEntryPickedAgainBecomesTheDesignation) {
  ASSERT_TRUE(Start());
  MakeAll({L"С1", L"С2"});
  Command().GetTextSt().m_sTip = L"Т3";
  // С2 was made last and is item 0, so index 1 is С1. The tip was set to Т3 first, so the result
  // can only come from the entry.
  Last().LoadDataParamCreateWeld(0, 1);
  EXPECT_EQ(Command().GetTextSt().m_sTip, L"С1");
}

TEST_F(WeldSymbolsLastListTest, KindsDecideWhetherTheListAndItsHelpShow) {
  ASSERT_TRUE(Start());
  MakeAll({L"С1"});
  struct Case {
    int32_t kind;
    int32_t templateKind;
    bool listShown;
    bool helpShown;
  };
  // In these cases the template kind is -1 except for kind 6, where it decides the outcome: 5
  // gives the same as kind 5, 1 shows both the list and its help, and -1 hides both.
  for (const Case& c : {Case{0, -1, true, true}, Case{2, -1, false, false}, Case{3, -1, false, false},
                        Case{4, -1, true, false}, Case{5, -1, true, false}, Case{6, -1, false, false},
                        Case{6, 5, true, false}, Case{6, 1, true, true}}) {
    Last().VisibleOboznList(c.kind, c.templateKind);
    EXPECT_EQ(List()->IsVisible(), c.listShown) << c.kind << " " << c.templateKind;
    EXPECT_EQ(!Button(30162).empty(), c.helpShown) << ToolBarText();
  }
  for (const int32_t kind : {2, 3}) {
    Tab().lIndexTypeObozn = kind;
    Last().UpdateDataParamCreateWeld();
    // The entry made above belongs to another kind, and kinds 2 and 3 list nothing at all.
    EXPECT_EQ(List()->GetItemCount(), 0) << kind;
  }
}

TEST_F(WeldSymbolsLastListTest, TheDocumentListNeverOffersDeletingAll) {
  ASSERT_TRUE(Start());
  MakeAll({L"С1", L"С2"});
  Tab().bOboznDoc = true;
  Last().EnableButtonDel();
  // The list still holds two items, so it is the document flag and not an empty list that rules
  // the button out.
  EXPECT_FALSE(DeleteAllEnabled()) << ToolBarText();
}

TEST_F(WeldSymbolsLastListTest, TheDocumentListShowsTheDrawingsDesignations) {
  vtapi::IVeltraDocumentPtr drawing = host().CreateDocument(vtapi::vtDocumentDrawing);
  for (const wchar_t* tip : {L"С2", L"У4", L"С2"}) {
    ParamMacroObozn record = DesignationRecord(0);
    Put(record.unOb.stParGost.wsStandart, L"ГОСТ 5264-80");
    Put(record.unOb.stParGost.wsTip, tip);
    AddDesignation(drawing, record);
  }
  ASSERT_TRUE(Prepare(200));
  MakeAll({L"Т1"});  // an entry file that the document list does not show
  Tab().bOboznDoc = true;
  Last().UpdateDataParamCreateWeld();
  const std::vector<std::wstring> names = Names({L"С2", L"У4"});
  ASSERT_EQ(Items().size(), 2u);  // the shared name once, the last designation first
  // Only the start of the item is compared, so text after the name does not matter here.
  EXPECT_EQ(Items()[0].substr(0, names[0].size()), names[0]);
  EXPECT_EQ(Items()[1].substr(0, names[1].size()), names[1]);
  EXPECT_FALSE(DeleteAllEnabled());
  // Picking an item loads its designation into the command.
  Command().GetTextSt().m_sTip = L"Н1";
  Last().LoadDataParamCreateWeld(0, 1);
  EXPECT_EQ(Command().GetTextSt().m_sTip, L"У4");
}

// Designations made while the list shows the drawing's designations go into the stored entries
// by the entries' own names: none is overwritten or lost, and the list stays the drawing's.
TEST_F(WeldSymbolsLastListTest, DesignationsMadeWithTheDocumentListKeepEveryStoredEntry) {
  vtapi::IVeltraDocumentPtr drawing = host().CreateDocument(vtapi::vtDocumentDrawing);
  for (const wchar_t* tip : {L"У4", L"У5", L"У6"}) {
    ParamMacroObozn record = DesignationRecord(0);
    Put(record.unOb.stParGost.wsStandart, L"ГОСТ 5264-80");
    Put(record.unOb.stParGost.wsTip, tip);
    AddDesignation(drawing, record);
  }
  ASSERT_TRUE(Prepare(200));
  MakeAll({L"С1", L"С2"});
  Tab().bOboznDoc = true;
  Last().UpdateDataParamCreateWeld();
  const std::vector<std::wstring> documentItems = Items();
  ASSERT_EQ(documentItems.size(), 3u);
  Make(L"С3");
  // The new designation goes on top of the stored entries С2 and С1, not of the three drawing
  // items on show.
  EXPECT_EQ(StoredTips(3), (Tips{L"С3", L"С2", L"С1"}));
  Make(L"С1");  // the last stored entry, though the list shows the drawing's third item there
  EXPECT_EQ(StoredTips(3), (Tips{L"С1", L"С3", L"С2"}));
  EXPECT_EQ(StoredTip(Entry(2, 0, L".bak")), L"С1");
  Make(L"С1");  // already first
  EXPECT_EQ(StoredTips(3), (Tips{L"С1", L"С3", L"С2"}));
  EXPECT_FALSE(fs::exists(Entry(3)));
  EXPECT_EQ(Items(), documentItems);
  EXPECT_TRUE(host().Messages().empty());
  Tab().bOboznDoc = false;
  Last().UpdateDataParamCreateWeld();
  EXPECT_EQ(Items(), Names({L"С1", L"С3", L"С2"}));
}

TEST_F(WeldSymbolsLastListTest, DeletingAllBacksUpTheElevenFilesOfTheKindOnly) {
  ASSERT_TRUE(Start());
  MakeAll({L"С1", L"С2", L"С3", L"С4", L"С5", L"С6", L"С7", L"С8", L"С9", L"С10", L"С11"});
  // A file of kind 1 is put beside those of kind 0 to show that deleting goes by kind.
  fs::copy_file(Entry(0), Entry(0, 1));
  Last().DeleteAllOboznList();
  EXPECT_EQ(List()->GetItemCount(), 0);
  EXPECT_FALSE(DeleteAllEnabled());
  for (int32_t i = 0; i <= 10; ++i) {
    EXPECT_FALSE(fs::exists(Entry(i))) << i;
    EXPECT_TRUE(fs::exists(Entry(i, 0, L".bak"))) << i;
  }
  EXPECT_TRUE(fs::exists(Entry(0, 1)));
  // Since Backups() counts every kind, eleven means that the kind 1 file was neither removed nor
  // backed up.
  EXPECT_EQ(Backups(), 11u);
}

TEST_F(WeldSymbolsLastListTest, AFailedRenameLeavesFilesAndListAsTheyWere) {
  ASSERT_TRUE(Start());
  MakeAll({L"С1", L"С2", L"С3"});
  // Entry 3 cannot be written over: a folder with something inside stands in its place.
  fs::create_directories(Entry(3) / "inside");
  // Earlier messages are dropped so that the last one must come from the failed Make.
  host().ClearMessages();
  Make(L"С4");
  ASSERT_FALSE(host().Messages().empty());
  EXPECT_EQ(host().Messages().back().text, Text(30933));
  EXPECT_EQ(Items(), Names({L"С3", L"С2", L"С1"}));
  // A fourth designation has to push С1 from entry 2 to entry 3, which the folder blocks. Whatever
  // was moved before the failure, the three files must end under their old indexes with no backup
  // left behind.
  EXPECT_EQ(StoredTips(3), (Tips{L"С3", L"С2", L"С1"}));
  EXPECT_EQ(Backups(), 0u);
}

}  // namespace
}  // namespace seamline::test
