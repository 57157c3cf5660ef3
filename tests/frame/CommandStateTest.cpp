// Command availability, disable reasons and the host-version check, through the host.
#include <cstring>
#include <map>

#include "HostFixture.h"

namespace seamline::test {
namespace {

using vtapi::DocumentTypeEnum;

class CommandStateTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test asks for
    // command states of a library that did not load.
    ASSERT_TRUE(LoadSeamline());
  }
  bool Enabled(uint32_t id) { return host().QueryCommandState(L"Сварника", id).enable; }
};

// One row of the expected availability. A document kind whose letter is absent must have the
// command disabled, so an empty string means disabled in all eight kinds.
struct Availability {
  uint32_t command;
  // Available in: drawing, fragment, sketch, parts list, part, assembly, technology assembly, text.
  const char* where;
};

// "D" drawing, "F" fragment, "S" fragment in sketch mode, "P" part, "A" assembly,
// "T" technology assembly, "C" parts list, "X" text document.
const Availability kTable[] = {
    {185, "PAT"},      {190, "PAT"},      {225, "PAT"},     {200, "DFPAT"},   {195, "DFPAT"},
    {204, "DFPAT"},    {214, "DFPAT"},    {194, "DFPAT"},   {201, "DPAT"},    {202, "DFS"},
    {221, "DFS"},      {203, "DF"},       {226, "DF"},      {215, "DF"},      {223, "D"},
    {229, "DFSPAT"},   {230, "DFSPATCX"}, {614, "DFSPATCX"}, {186, ""},       {600, ""},
    {618, ""},         {999, ""},
};

TEST_F(CommandStateTest, AvailabilityFollowsTheTableInEveryDocumentKind) {
  // A sketch has the same document type as a fragment; only the flag in the pair tells them apart,
  // hence two letters for one type.
  const std::map<char, std::pair<DocumentTypeEnum, bool>> kinds = {
      {'D', {vtapi::vtDocumentDrawing, false}},   {'F', {vtapi::vtDocumentFragment, false}},
      {'S', {vtapi::vtDocumentFragment, true}},   {'P', {vtapi::vtDocumentPart, false}},
      {'A', {vtapi::vtDocumentAssembly, false}},  {'T', {vtapi::vtDocumentTechnologyAssembly, false}},
      {'C', {vtapi::vtDocumentSpecification, false}}, {'X', {vtapi::vtDocumentTextual, false}},
  };
  for (const auto& [letter, kind] : kinds) {
    // The new document becomes the active one, and the states are asked for against it without
    // running any command first.
    host().CreateDocument(kind.first, L"", kind.second);
    for (const Availability& row : kTable) {
      // For example 201 has DPAT: enabled in D, P, A and T, and expected to be disabled in F, S, C
      // and X.
      const bool expected = std::string(row.where).find(letter) != std::string::npos;
      EXPECT_EQ(Enabled(row.command), expected) << "command " << row.command << " in " << letter;
    }
  }
}

TEST_F(CommandStateTest, WithoutDocumentOnlyServiceCommandsAreAvailable) {
  for (uint32_t id : {230u, 231u, 232u, 614u, 615u, 616u}) EXPECT_TRUE(Enabled(id)) << id;
  for (uint32_t id : {200u, 202u, 228u}) EXPECT_FALSE(Enabled(id)) << id;
  EXPECT_TRUE(Enabled(229));  // neither a parts list nor a text document
}

TEST_F(CommandStateTest, SketchGivesReason30186ButConstructionElementsStayAvailable) {
  host().CreateDocument(vtapi::vtDocumentFragment, L"", true);
  const auto weld = host().QueryCommandState(L"Сварника", 200);
  EXPECT_FALSE(weld.enable);
  EXPECT_EQ(weld.reason, Text(30186));
  const auto construction = host().QueryCommandState(L"Сварника", 202);
  EXPECT_TRUE(construction.enable);
  // A reason belongs to a disabled command only; an enabled one must leave it empty.
  EXPECT_TRUE(construction.reason.empty());
  EXPECT_EQ(host().QueryCommandState(L"Сварника", 195).reason, Text(30186));
}

TEST_F(CommandStateTest, ConstructionElementsInA3DDocumentGiveReason30188) {
  host().CreateDocument(vtapi::vtDocumentPart);
  host().RunCommand(L"Сварника", 200);  // the application object remembers the part
  const auto state = host().QueryCommandState(L"Сварника", 202);
  EXPECT_FALSE(state.enable);
  EXPECT_EQ(state.reason, Text(30188));
  EXPECT_EQ(state.checked, 0);
}

TEST_F(CommandStateTest, HostVersionBelow25IsRefusedWithItsMessage) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  struct Case {
    int major, minor, release;
    bool runs;
  };
  // Only the major number decides: 24.9 is refused although its minor number is high, and 25.0.0
  // is the first version accepted.
  for (const Case& c : {Case{24, 9, 0, false}, Case{24, 0, 5, false}, Case{25, 0, 0, true}, Case{25, 1, 0, true},
                        Case{26, 0, 0, true}}) {
    // The check below looks at the first message, so one left from the previous version would be
    // taken for this one's.
    host().ClearMessages();
    host().SetVersion(c.major, c.minor, c.release);
    host().RunCommand(L"Сварника", 230);
    // The command may show messages of its own when it runs, so a refusal is recognised by an
    // information message in first place, not by there being any message.
    const bool refused = !host().Messages().empty() && host().Messages()[0].type == vtapi::vtMessageInformation;
    EXPECT_EQ(refused, !c.runs) << c.major << "." << c.minor << "." << c.release;
    if (refused) {
      EXPECT_TRUE(host().Messages()[0].modal);
    }
  }
}

TEST_F(CommandStateTest, ContextPanelIsEmptyWithoutASelectedDesignation) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  // An empty name tells the host to show no panel.
  EXPECT_EQ(host().FillContextPanel(L"Сварника"), L"");
}

// A designation macro of this library: library attributes and a record whose first word is its kind.
void SelectDesignation(veltra::Host& host, const std::wstring& library, int32_t command, int32_t kind) {
  vtapi::IVeltraDocument2DPtr document = host.ActiveDocument();
  vtapi::IMacroObjectPtr macro = document->AddMacroObject();
  vtapi::IUserParametersPtr attributes = macro;
  // The library name is a parameter so that a test can select a macro that looks the same but
  // belongs to another library.
  attributes->SetLibraryAttributes(library, L"ReraviVarovAdud", command);
  // A record of version 6 and a leader: the panel reads the kind through the record holder.
  std::vector<uint8_t> record(7040, 0);
  std::memcpy(record.data(), &kind, sizeof kind);
  // The last four bytes of a record describe it: the high byte is the version, 6, and the rest its
  // size, 0x1B80 = 7040, the length of the vector above. If the size of the vector changes, this
  // word must change with it.
  const uint32_t versionWord = 0x06001B80u;
  std::memcpy(record.data() + record.size() - 4, &versionWord, sizeof versionWord);
  attributes->SetUserData(record);
  vtapi::ISymbols2DContainerPtr(macro)->GetLeaders()->Add(vtapi::vtDrLeader);
  vtapi::ISelectionManagerPtr selection = document->GetSelectionManager();
  // The helper runs several times on one document, so earlier macros have to leave the selection
  // before the new one is added.
  selection->Clear();
  selection->Select(macro);
}

TEST_F(CommandStateTest, ContextPanelFollowsTheSelectedDesignation) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  struct Case {
    int32_t command, kind;
    const wchar_t* panel;
  };
  // For command 200 the kind in the record chooses the panel, and kind 6 has none. For 202, 207
  // and 210 the command alone is enough, and 208 has no panel.
  for (const Case& c : {Case{200, 0, L"IDVPAN_LIB_WELD_ST_NST"}, Case{200, 2, L"IDVPAN_LIB_WELD_ODIN"},
                        Case{200, 3, L"IDVPAN_LIB_WELD_UPR"}, Case{200, 5, L"IDVPAN_LIB_WELD_ISODIN"},
                        Case{200, 6, L""}, Case{202, 0, L"IDVPAN_LIB_CONSTR"}, Case{207, 0, L"IDVPAN_LIB_OTHER_REST"},
                        Case{210, 0, L"IDVPAN_LIB_OTHER_BRECK"}, Case{208, 0, L""}}) {
    SelectDesignation(host(), L"libSeamline.vlb", c.command, c.kind);
    EXPECT_EQ(host().FillContextPanel(L"Сварника"), c.panel) << c.command << " kind " << c.kind;
  }
  // Same command and kind as the first case: only the library name differs, and that is enough for
  // an empty panel.
  SelectDesignation(host(), L"libOther.vlb", 200, 0);
  EXPECT_EQ(host().FillContextPanel(L"Сварника"), L"");
}

}  // namespace
}  // namespace seamline::test
