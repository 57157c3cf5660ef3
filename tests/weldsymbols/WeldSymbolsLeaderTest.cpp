// The leader of a weld designation as command 200 writes it: number and count texts, the five
// texts by kind, renumbering and recounting drawn designations, width factors, leader lengths,
// the special buttons, Enter in a drawing and a model, completing a designation and the
// preview box. The designations come from the drawing the build writes.
#include <cmath>
#include <functional>
#include <tuple>
#include <utility>

#include "WeldSymbolsFixture.h"
#include "WeldGenFunction.h"

namespace seamline::test {
namespace {


// Runs command 200 in drawings and models of the test host and checks what it leaves behind:
// leader texts, stored records, shown messages, cursor steps and the preview. Many tests open the
// built drawing, pick a designation by name, start the command on it, change the command's tab and
// text objects and read the leader back. Settings live in the shared g_CSeamline parameters, so
// tests set bits there before the call that reads them. The document, and for editing the edit
// object, is set up before the command is prepared. The creation tests derive from this class and
// place new designations.
class WeldSymbolsLeaderTest : public WeldSymbolsTest {
 protected:
  // A failed ASSERT in a void helper leaves the helper, not the test. The test then goes on with
  // an empty drawing_, so the first error reported is the one to read.
  void OpenDesignations() {
    std::string error;
    drawing_ = host().OpenDocument(BuildStage() / "Work" / "designations.vcd", error);
    ASSERT_TRUE(drawing_) << error;
  }
  // Searches the macros of the active view from the front: the first one with the name wins, and
  // an unknown name gives nullptr.
  vtapi::IMacroObjectPtr Designation(const std::wstring& name) {
    vtapi::IVeltraDocument2DPtr document = drawing_;
    vtapi::IDrawingContainerPtr view = document->GetViewsAndLayersManager()->GetViews()->GetActiveView();
    vtapi::IMacroObjectsPtr macros = view->GetMacroObjects();
    for (int32_t i = 0; i < macros->GetCount(); ++i)
      if (vtapi::IMacroObjectPtr macro = macros->GetItem(i); macro->GetName() == name) return macro;
    return nullptr;
  }
  // Command 200 editing the named designation of the drawing.
  bool Edit(const std::wstring& name) {
    // Kept in a member because tests read the stored record through it after the command has
    // dropped its own leader.
    edited_ = Designation(name);
    if (!edited_) return false;
    // The edit object has to be in place before Prepare, which is where the command starts and
    // finds what it edits.
    host().SetEditObject(drawing_, edited_);
    return Prepare(200);
  }
  // A missing leader, a missing text and an empty text all come back as an empty string. Tests
  // that expect an empty text therefore assert the leader first.
  static std::wstring TextOf(const vtapi::ILeaderPtr& leader, vtapi::vtLeaderTextEnum which) {
    vtapi::ITextPtr text = leader ? leader->GetText(which) : nullptr;
    return text ? text->GetStr() : L"";
  }
  // Looks at the first item of the first line. A text without lines has no font to ask and gives
  // -1, which cannot be mistaken for a real factor. The leader itself must not be null.
  static double FirstFactor(const vtapi::ILeaderPtr& leader, vtapi::vtLeaderTextEnum which) {
    vtapi::ITextPtr text = leader->GetText(which);
    return text->GetLineCount() > 0 ? text->GetLine(0)->GetItem(0)->GetFont()->GetWidthFactor() : -1;
  }
  // The record is copied out by value, since the loader that holds it is gone on return. A record
  // taken earlier thus stays as a snapshot to compare with a later one.
  ParamMacroObozn Record(vtapi::IMacroObjectPtr macro) {
    CDataMacro data;
    data.LoadMacroObozn2D(macro);
    return *data.GetParData();
  }
  // Compares how often updating of drawing_ was switched off and on; a path that returns early
  // without switching it on again shows up here. Tests that create their own document must store
  // it in drawing_ first.
  bool UpdateSwitchBalanced() {
    const auto [off, on] = host().UpdateSwitchCounts(drawing_);
    return off == on;
  }
  std::vector<std::wstring> MessageTexts() {
    std::vector<std::wstring> texts;
    for (const veltra::ShownMessage& message : host().Messages()) texts.push_back(message.text);
    return texts;
  }
  // Counts messages whose whole text equals the resource string, so a message with anything
  // appended is not counted.
  size_t CountMessages(int32_t id) { return std::ranges::count(MessageTexts(), Text(id)); }

  // Read by Edit, Designation and UpdateSwitchBalanced; tests that create a drawing for themselves
  // assign it.
  vtapi::IVeltraDocumentPtr drawing_;
  vtapi::IMacroObjectPtr edited_;
};

TEST_F(WeldSymbolsLeaderTest, NumberAndCountTextFollowsTheDrawingSetting) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  ASSERT_TRUE(Prepare(200));
  struct Case {
    int32_t drawSumm, kind, number, count;
    bool shown;
    std::wstring expected;
  };
  // The count comes first, then the number with its sign. Count 3 and number 5 give "3 №5";
  // setting 2 drops the count, a number of 0 is left out, and so is a count of 0. Not shown, the
  // number disappears but the count stays under setting 0, giving "3", while setting 1 leaves
  // nothing. Kind 2 has no count, so its 7 is ignored.
  for (const Case& c : {Case{0, 0, 5, 3, true, L"3 №5"}, Case{2, 0, 5, 3, true, L"№5"}, Case{0, 0, 0, 3, true, L"3"},
                        Case{1, 0, 5, 3, false, L""}, Case{0, 0, 5, 3, false, L"3"}, Case{0, 2, 5, 7, true, L"№5"},
                        Case{0, 1, 4, 0, true, L"№4"}, Case{0, 1, 0, 0, false, L""}}) {
    g_CSeamline->GetParLib().iTypeDrawSumm = c.drawSumm;
    EXPECT_EQ(Command().GetTextCountAndNumHov(c.kind, c.number, c.count, c.shown), c.expected)
        << c.drawSumm << " " << c.kind << " " << c.number << " " << c.count;
  }
}

TEST_F(WeldSymbolsLeaderTest, EditedLeaderTakesTheTextsOfItsKind) {
  OpenDesignations();
  ASSERT_TRUE(Edit(L"Стандартный шов 6"));
  vtapi::ILeaderPtr leader = Command().GetLeader();
  ASSERT_TRUE(leader);
  // Step 5 is the state of a command that edits an existing designation.
  EXPECT_EQ(Command().GetTypeRunCursor(), 5);
  Command().GetTextSt().m_sSuffiks = L"сфх";
  Command().GetTextSt().m_CDopZnHer.m_sKatkontr = L"К1";
  Command().SetSummHov(2);
  Command().SetNumHov(7);
  // The first argument restricts the writing to the number; false here writes all the texts of the
  // kind.
  Command().SetTextOboznahenie(false, false);
  EXPECT_EQ(TextOf(leader, vtapi::vtLeaderTextOnBranch), L"2 №7");
  EXPECT_EQ(TextOf(leader, vtapi::vtLeaderTextAfterShelf), L"сфх");
  EXPECT_EQ(TextOf(leader, vtapi::vtLeaderTextUnderBranch), L"К1");
  // Which side of the shelf carries the designation depends on the drawn seam, so it is enough
  // that one of the two is filled.
  EXPECT_FALSE(TextOf(leader, vtapi::vtLeaderTextOnShelf).empty() && TextOf(leader, vtapi::vtLeaderTextUnderShelf).empty());

  // Writing with the number only keeps the text under the branch and after the shelf.
  Command().GetTextSt().m_sSuffiks = L"другой";
  // The suffix in the command is already the new one, so finding the old one on the leader shows
  // that this call did not touch that text.
  Command().SetTextOboznahenie(true, false);
  EXPECT_EQ(TextOf(leader, vtapi::vtLeaderTextAfterShelf), L"сфх");

  // Other kinds clear what they do not have.
  Tab().lIndexTypeObozn = 3;
  // Kind 3 has none of the five texts, and the leader still holds those of kind 0. Each has to be
  // emptied on purpose or it would remain from the previous kind.
  Command().SetTextOboznahenie(false, false);
  for (auto which : {vtapi::vtLeaderTextOnBranch, vtapi::vtLeaderTextOnShelf, vtapi::vtLeaderTextUnderShelf,
                     vtapi::vtLeaderTextUnderBranch, vtapi::vtLeaderTextAfterShelf})
    EXPECT_EQ(TextOf(leader, which), L"") << which;
}

TEST_F(WeldSymbolsLeaderTest, HiddenDesignationShowsItsNumberAndShiftsTheOtherSide) {
  OpenDesignations();
  // Set before the command starts. With this setting the number of a hidden designation goes to
  // the shelf and the branch stays empty.
  g_CSeamline->GetParLib().iTypeDrawSumm = 1;
  ASSERT_TRUE(Edit(L"Стандартный шов 6"));
  vtapi::ILeaderPtr leader = Command().GetLeader();
  ASSERT_TRUE(leader);
  Command().GetTextSt().m_bNoShowObozn = true;
  Command().SetSummHov(2);
  Command().SetNumHov(4);
  Command().SetTextOboznahenie(false, false);
  const std::wstring on = TextOf(leader, vtapi::vtLeaderTextOnShelf);
  const std::wstring under = TextOf(leader, vtapi::vtLeaderTextUnderShelf);
  // The number may be above or below the shelf according to the seam's side, so the side is found
  // by its prefix instead of being assumed.
  const std::wstring& numbered = on.starts_with(L"2 №4") ? on : under;
  const std::wstring& other = on.starts_with(L"2 №4") ? under : on;
  EXPECT_TRUE(numbered.starts_with(L"2 №4")) << ToUtf8(on) << " | " << ToUtf8(under);
  // The opposite side either has no text or begins with blanks that move it clear of the number.
  EXPECT_TRUE(other.empty() || other.front() == L' ') << ToUtf8(other);
  EXPECT_EQ(TextOf(leader, vtapi::vtLeaderTextOnBranch), L"");  // the number is on the shelf

  // The coloured split puts the designation part in its own colour.
  Settings([](ParamLibCommand& p) {
    // Bit 19 turns the split on and colorHide is the colour of the second part. Both are needed
    // before the call, which reads them while it builds the items.
    p.lParCom |= 1 << 19;
    p.colorHide = 0xFF0000;
  });
  vtapi::ITextPtr text = leader->GetText(vtapi::vtLeaderTextOnShelf);
  std::wstring part = L"деталь";
  // Number 4 and count 2 are passed in that order and come out as "2 №4", count first. With the
  // split on, number and part are separate items of one line, because a colour belongs to an
  // item's font.
  Command().UpdateTextOnUnderShelfNoShowObozn(text, part, 4, 2, true);
  ASSERT_GE(text->GetLine(0)->GetItemCount(), 2);
  EXPECT_EQ(text->GetLine(0)->GetItem(0)->GetStr(), L"2 №4");
  EXPECT_EQ(text->GetLine(0)->GetItem(1)->GetStr(), L"деталь");
  EXPECT_EQ(text->GetLine(0)->GetItem(1)->GetFont()->GetColor(), 0xFF0000);
  // With the space bit the number text is followed by a space.
  SetBits(&ParamLibCommand::lParCom1, 1 << 22, true);
  // The split is turned off again so that this check sees the spacing of the plain text, "2 №4" +
  // " " + "деталь".
  SetBits(&ParamLibCommand::lParCom, 1 << 19, false);
  Command().UpdateTextOnUnderShelfNoShowObozn(text, part, 4, 2, true);
  EXPECT_EQ(text->GetStr(), L"2 №4 деталь");
}

TEST_F(WeldSymbolsLeaderTest, RenumberingChangesRecordTextsAndPropertiesTogether) {
  OpenDesignations();
  ASSERT_TRUE(Prepare(200));
  vtapi::IMacroObjectPtr standard = Designation(L"Стандартный шов 6");
  // The result 0 does not prove a change: a macro without a leader gives 0 as well. The record and
  // the leader text are therefore read after each call.
  ASSERT_EQ(Command().UpdateNumOboznWeld(standard, 9), 0);
  EXPECT_EQ(Record(standard).unOb.stParGost.iNumHov, 9);
  EXPECT_TRUE(TextOf(LeaderOf(standard), vtapi::vtLeaderTextOnBranch).find(L"№9") != std::wstring::npos);
  // Number 0 means no number: it is stored as 0 and the number sign leaves the branch text with
  // it.
  ASSERT_EQ(Command().UpdateNumOboznWeld(standard, 0), 0);
  EXPECT_EQ(Record(standard).unOb.stParGost.iNumHov, 0);
  EXPECT_EQ(TextOf(LeaderOf(standard), vtapi::vtLeaderTextOnBranch).find(L"№"), std::wstring::npos);
  EXPECT_TRUE(UpdateSwitchBalanced());

  // A count of 0 is stored as 0; the property shows the designation's own seam count.
  ParamMacroObozn before = Record(standard);
  // iSummHov is the count written on the leader, iCountHov the seam count kept beside it. Setting
  // the first to 0 must leave the second alone.
  ASSERT_EQ(Command().UpdateCountOboznWeld(standard, 0), 0);
  EXPECT_EQ(Record(standard).unOb.stParGost.iSummHov, 0);
  EXPECT_EQ(Record(standard).iCountHov, before.iCountHov);
  ASSERT_EQ(Command().UpdateCountOboznWeld(standard, 3), 0);
  EXPECT_EQ(Record(standard).unOb.stParGost.iSummHov, 3);
  // The text is exactly "3" because the number was set to 0 above; with number 9 still there it
  // would be "3 №9".
  EXPECT_EQ(TextOf(LeaderOf(standard), vtapi::vtLeaderTextOnBranch), L"3");

  // Identical seams: no count; their number is on the shelf.
  vtapi::IMacroObjectPtr identical = Designation(L"Одинаковые швы");
  // The raw bytes are compared so that a change in any field of the record would be noticed, not
  // just in the count.
  const std::vector<uint8_t> bytesBefore = vtapi::IUserParametersPtr(identical)->GetUserData();
  EXPECT_EQ(Command().UpdateCountOboznWeld(identical, 5), 0);
  EXPECT_EQ(vtapi::IUserParametersPtr(identical)->GetUserData(), bytesBefore);
  ASSERT_EQ(Command().UpdateNumOboznWeld(identical, 6), 0);
  // Kind 2 keeps its number in stParOdHov, not in stParGost as kind 0 does, so renumbering has to
  // pick the member by the kind.
  EXPECT_EQ(Record(identical).unOb.stParOdHov.iNumHov, 6);
  // Both sides of the shelf are joined, as the number may stand on either.
  const std::wstring shelf = TextOf(LeaderOf(identical), vtapi::vtLeaderTextOnShelf) +
                             TextOf(LeaderOf(identical), vtapi::vtLeaderTextUnderShelf);
  EXPECT_NE(shelf.find(L"№6"), std::wstring::npos) << ToUtf8(shelf);
  EXPECT_TRUE(UpdateSwitchBalanced());
}

// The identical seams of the drawing keep their text as typed, "  12": renumbered, the shelf sets
// number and text apart by those blanks, or by exactly one where the setting asks for one.
TEST_F(WeldSymbolsLeaderTest, ARenumberedIdenticalSeamSetsNumberAndTextApart) {
  OpenDesignations();
  ASSERT_TRUE(Prepare(200));
  vtapi::IMacroObjectPtr identical = Designation(L"Одинаковые швы");
  // Both rounds renumber the same designation. The text begins with two blanks, so without the
  // setting number 6 gives "№6" and "  12-А"; with it the blanks shrink to one and number 7 gives
  // "№7 12-А". The differing numbers show that each round wrote the shelf anew.
  for (const auto& [oneSpace, number, expected] :
       {std::tuple{false, 6, L"№6  12-А"}, std::tuple{true, 7, L"№7 12-А"}}) {
    SetBits(&ParamLibCommand::lParCom1, 1 << 22, oneSpace);
    ASSERT_EQ(Command().UpdateNumOboznWeld(identical, number), 0);
    EXPECT_EQ(TextOf(LeaderOf(identical), vtapi::vtLeaderTextOnShelf), expected) << oneSpace;
  }
}

// A renumbered identical-seam designation writes its shelf again with its text and roughness.
TEST_F(WeldSymbolsLeaderTest, ARenumberedIdenticalSeamKeepsItsTextAndRoughness) {
  vtapi::IVeltraDocumentPtr drawing = host().CreateDocument(vtapi::vtDocumentDrawing);
  drawing_ = drawing;
  ASSERT_TRUE(Prepare(200));
  // The argument is the kind: 2 fills a record for identical seams, so the fields set next are
  // those of stParOdHov.
  ParamMacroObozn record = DesignationRecord(2);
  record.unOb.stParOdHov.iNumHov = 2;
  Put(record.unOb.stParOdHov.wsText, L"обварить");
  Put(record.unOb.stParOdHov.wsHerohUp, L"Rz20");
  // The roughness sign type lies in the record outside stParOdHov, so the text "Rz20" and its sign
  // are set in two places.
  record.iTypeZnHerhUp = 1;
  vtapi::IMacroObjectPtr identical = AddDesignation(drawing, record);
  ASSERT_EQ(Command().UpdateNumOboznWeld(identical, 6), 0);
  // The bar between the two sides keeps a search from matching across the end of one and the start
  // of the other.
  const std::wstring shelf = TextOf(LeaderOf(identical), vtapi::vtLeaderTextOnShelf) + L"|" +
                             TextOf(LeaderOf(identical), vtapi::vtLeaderTextUnderShelf);
  EXPECT_NE(shelf.find(L"№6"), std::wstring::npos) << ToUtf8(shelf);
  EXPECT_NE(shelf.find(L"Rz20"), std::wstring::npos) << ToUtf8(shelf);
  EXPECT_NE(shelf.find(L"обварить"), std::wstring::npos) << ToUtf8(shelf);
}

TEST_F(WeldSymbolsLeaderTest, DesignationWithoutLeaderIsNotRenumbered) {
  vtapi::IVeltraDocumentPtr drawing = host().CreateDocument(vtapi::vtDocumentDrawing);
  drawing_ = drawing;
  ASSERT_TRUE(Prepare(200));
  vtapi::IVeltraDocument2DPtr document = drawing;
  vtapi::IDrawingContainerPtr view = document->GetViewsAndLayersManager()->GetViews()->GetActiveView();
  // A bare macro: it gets the library attributes and a full record but no leader, so the leader is
  // the one thing it lacks.
  vtapi::IMacroObjectPtr macro = view->GetMacroObjects()->Add(0);
  ParamMacroObozn record = DesignationRecord(0);
  record.unOb.stParGost.iNumHov = 2;
  const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
  vtapi::IUserParametersPtr(macro)->SetLibraryAttributes(kLibFileName, kServiceName, 200);
  // The record is stored as its plain bytes, sizeof record long, which is the form it is read back
  // from.
  vtapi::IUserParametersPtr(macro)->SetUserData({bytes, bytes + sizeof record});
  EXPECT_EQ(Command().UpdateNumOboznWeld(macro, 8), 0);  // not a designation without its leader
  // The counterpart: the same record, this time with a leader, is renumbered to 8. This shows that
  // the record was not what held the first macro back.
  vtapi::IMacroObjectPtr withLeader = AddDesignation(drawing, record);
  vtapi::ILeaderPtr leader = LeaderOf(withLeader);
  ASSERT_TRUE(leader);
  EXPECT_EQ(Command().UpdateNumOboznWeld(withLeader, 8), 0);
  EXPECT_EQ(Record(withLeader).unOb.stParGost.iNumHov, 8);
  EXPECT_TRUE(UpdateSwitchBalanced());
}

TEST_F(WeldSymbolsLeaderTest, WidthFactorsReachEveryItemButEmptyTexts) {
  OpenDesignations();
  ASSERT_TRUE(Edit(L"Стандартный шов 6"));
  vtapi::ILeaderPtr leader = Command().GetLeader();
  ASSERT_TRUE(leader);
  leader->GetText(vtapi::vtLeaderTextAfterShelf)->SetStr(L"");
  leader->GetText(vtapi::vtLeaderTextOnBranch)->SetStr(L"№1\nвторая");
  // The first factor goes to the shelf texts and the second to the branch texts.
  Command().SetWidthFactor(leader, 0.8, 1.2);
  EXPECT_DOUBLE_EQ(FirstFactor(leader, vtapi::vtLeaderTextOnShelf), 0.8);
  vtapi::ITextPtr branch = leader->GetText(vtapi::vtLeaderTextOnBranch);
  // The branch text has two lines, each with its own items and fonts, so the factor has to be set
  // line by line.
  for (int32_t l = 0; l < branch->GetLineCount(); ++l)
    EXPECT_DOUBLE_EQ(branch->GetLine(l)->GetItem(0)->GetFont()->GetWidthFactor(), 1.2);
  EXPECT_DOUBLE_EQ(FirstFactor(leader, vtapi::vtLeaderTextAfterShelf), -1);  // empty: nothing to set

  // Resets the command's factors to 1, so the 0.8 and 1.2 found after the next call must have been
  // read from the leader.
  Command().SetWidthFactors(1, 1);
  Command().GetWidthFactorTextObozn();
  EXPECT_DOUBLE_EQ(Command().GetWidthFactorShelf(), 0.8);
  EXPECT_DOUBLE_EQ(Command().GetWidthFactorBranch(), 1.2);
  // Both shelf texts empty: the shelf factor stays.
  leader->GetText(vtapi::vtLeaderTextOnShelf)->SetStr(L"");
  leader->GetText(vtapi::vtLeaderTextUnderShelf)->SetStr(L"");
  // 0.5 differs from both the default and the 0.8 set earlier, so it can be found afterwards only
  // if the call left it alone.
  Command().SetWidthFactors(0.5, 1);
  Command().GetWidthFactorTextObozn();
  EXPECT_DOUBLE_EQ(Command().GetWidthFactorShelf(), 0.5);
}

// The captions are written for each kind, the factor as a percentage with one decimal: 0.8 becomes
// 80.0% and 1.25 becomes 125.0%. Kinds 0 and 1 can use the items; for 2 to 5 they are greyed.
TEST_F(WeldSymbolsLeaderTest, WidthFactorMenuItemsShowPercentForStandardKindsOnly) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  ASSERT_TRUE(Prepare(200));
  Command().SetWidthFactors(0.8, 1.25);
  for (int32_t kind : {0, 1, 2, 3, 4, 5}) {
    Tab().lIndexTypeObozn = kind;
    Command().UpdateMenuTextWidthFactor();
    vtapi::IMenuPtr menu = Command().GetCtrlSymbolText().GetPreviewTextMenu();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->GetItemCaption(42258), Text(31633) + L" 80.0%");
    EXPECT_EQ(menu->GetItemCaption(42259), Text(31634) + L" 125.0%");
    EXPECT_EQ(menu->IsItemEnabled(42258), kind <= 1) << kind;
    EXPECT_EQ(menu->IsItemEnabled(42259), kind <= 1) << kind;
  }
}

TEST_F(WeldSymbolsLeaderTest, LeaderLengthsBetweenPaperAndModelUnits) {
  vtapi::IVeltraDocumentPtr drawing = host().CreateDocument(vtapi::vtDocumentDrawing);
  ASSERT_TRUE(Prepare(200));
  struct Case {
    double scale, length;
    bool load;
    double expected;
  };
  int32_t number = 10;
  // Loading divides by the view scale: 20 at scale 2 gives 10. A length out of range is replaced
  // by 20 on paper: 25 at scale 0.1 is saved as 20, and 2000 at scale 2, which would be 1000,
  // loads as 20 / 2 = 10. At scale 1 the 40 passes unchanged.
  for (const Case& c : {Case{0.1, 25, false, 20}, Case{2, 20, true, 10}, Case{1, 40, false, 40}, Case{2, 2000, true, 10}}) {
    veltra::ViewSpec spec;
    // Each case adds a view to the same drawing, so each takes the next number, from 11 on.
    spec.number = ++number;
    spec.scale = c.scale;
    host().AddView(drawing, spec);
    Tab().iStateDlinaUpr = 2;
    Tab().dDlinaUpr = c.length;
    Command().NormalDlinaVievScale(true);  // takes the scale of the active view
    // The call above also converted the length, so the case's input is put back before the
    // conversion that is checked.
    Tab().dDlinaUpr = c.length;
    if (!c.load) Command().NormalDlinaVievScale(false);
    if (c.load) {
      // State and length are restored to the case's input, so the second loading starts from the
      // same values as the first and not from its result.
      Tab().iStateDlinaUpr = 2;
      Command().NormalDlinaVievScale(true);
    }
    EXPECT_DOUBLE_EQ(Tab().dDlinaUpr, c.expected) << c.scale << " " << c.length;
  }
}

TEST_F(WeldSymbolsLeaderTest, EditedLeaderLengthOutsideTheRangeFallsBack) {
  vtapi::IVeltraDocumentPtr drawing = host().CreateDocument(vtapi::vtDocumentDrawing);
  vtapi::IMacroObjectPtr macro = AddDesignation(drawing, DesignationRecord(0));
  // The same leader seen through its branches interface; assigning to the other pointer type asks
  // the object for it.
  vtapi::IBranchsPtr branches = LeaderOf(macro);
  branches->SetX0(0);
  branches->SetY0(0);
  // With the knee at 0, 0 this branch is 700 long, beyond what the command accepts as a length.
  branches->AddBranch(700, 0);
  host().SetEditObject(drawing, macro);
  ASSERT_TRUE(Prepare(200));
  // The fallbacks 30 and 20 are paper lengths and are divided by the scale: at scale 2 they would
  // be 15 and 10.
  const double scale = Command().GetScaleView();
  EXPECT_EQ(Tab().iStateDlina, 2);
  EXPECT_DOUBLE_EQ(Tab().dDlina, 30 / scale);
  EXPECT_DOUBLE_EQ(Tab().dDlinaUpr, 20 / scale);
}

TEST_F(WeldSymbolsLeaderTest, EnterFollowsTheCursorStepKindAndTexts) {
  OpenDesignations();
  ASSERT_TRUE(Edit(L"Стандартный шов 6"));
  vtapi::ILeaderPtr leader = Command().GetLeader();
  ASSERT_TRUE(leader);
  // In steps 0 to 2 Enter stays disabled although the edited leader already has its texts.
  for (int32_t step : {0, 1, 2}) {
    Command().SetTypeRunCursor(step);
    EXPECT_FALSE(Command().IsEnableEnter()) << step;
  }
  Command().SetTypeRunCursor(5);
  // While editing, Enter is enabled for each of these kinds; the kind is changed on the tab alone
  // and the leader keeps its texts.
  for (int32_t kind : {0, 1, 3, 4, 5}) {
    Tab().lIndexTypeObozn = kind;
    EXPECT_TRUE(Command().IsEnableEnter()) << kind;
  }
  // Step 3 is where Enter creates a placed designation, and here the content counts: kind 0 needs
  // text on the shelf.
  Command().SetTypeRunCursor(3);
  Tab().lIndexTypeObozn = 0;
  leader->GetText(vtapi::vtLeaderTextOnShelf)->SetStr(L"");
  leader->GetText(vtapi::vtLeaderTextUnderShelf)->SetStr(L"");
  EXPECT_FALSE(Command().IsEnableEnter());
  // Kind 2 is judged by its number. The shelf texts are still empty here, yet number 3 enables
  // Enter and number 0 does not.
  Tab().lIndexTypeObozn = 2;
  Command().SetNumHov(0);
  EXPECT_FALSE(Command().IsEnableEnter());
  Command().SetNumHov(3);
  EXPECT_TRUE(Command().IsEnableEnter());
}

TEST_F(WeldSymbolsLeaderTest, BranchButtonsAndTheLengthField) {
  OpenDesignations();
  ASSERT_TRUE(Edit(L"Стандартный шов 6"));
  bool enable = true;
  int check = 1;
  Tab().bOtvetvl = true;
  Tab().bOtvetvlSave = true;
  // Button 506 mirrors the tab's branch flag: enabled and checked while branches may be added.
  Command().OnButtonUpdate(506, enable, check);
  EXPECT_TRUE(enable);
  EXPECT_EQ(check, 1);
  // The click clears the saved flag as well as the current one, so the choice outlasts this
  // designation.
  Command().OnButtonClick(502);  // branch adding off
  Command().OnButtonUpdate(506, enable, check);
  EXPECT_FALSE(enable);
  EXPECT_EQ(check, 0);
  EXPECT_FALSE(Tab().bOtvetvlSave);

  // The field can be null, in which case its enabling is not checked.
  vtapi::IPropertyEditPtr& length = Command().GetCtrlLeaderParams().GetEditLength();
  if (length) {
    // The length can be typed in steps 0 and 1; from step 2 on, and in editing, the field is
    // locked.
    for (int32_t step : {0, 1, 2, 5}) {
      Command().SetTypeRunCursor(step);
      Command().OnButtonUpdate(501, enable, check);
      EXPECT_EQ(length->IsEnabled(), step <= 1) << step;
    }
  }

  // Ending a creation with one branch deletes nothing; with two the cursor's branch goes.
  Command().SetTypeEditCursor(0);
  // The branches are cut down from the last index, so the remaining indexes stay valid. One must
  // remain, as the first call checks that a sole branch survives.
  vtapi::IBranchsPtr branches = Command().GetBranchs2D();
  ASSERT_TRUE(branches);
  while (branches->GetCount() > 1) branches->DeleteBranch(branches->GetCount() - 1);
  Command().ResetPointAndOtvetvl(0, 0);
  EXPECT_EQ(branches->GetCount(), 1);
  branches->AddBranch(5, 5);
  Command().ResetPointAndOtvetvl(0, 0);
  EXPECT_EQ(branches->GetCount(), 1);
}

TEST_F(WeldSymbolsLeaderTest, EnterInAModelChoosesTheLibraryCommand) {
  host().CreateDocument(vtapi::vtDocumentPart);
  ASSERT_TRUE(Prepare(200));
  Tab().lIndexTypeObozn = 1;
  Command().GetTextNoSt().m_sTip = L"Т1";
  // The joint type overrides the requested command: 198 is asked for, but type Т1 leads to 192.
  EXPECT_TRUE(Command().RunBondara(198));
  EXPECT_EQ(g_CSeamline->GetCommandId(), 192u);
  Command().GetTextNoSt().m_sTip = L"Х";
  // 198 depends on the joint type and is refused for Х, which has no command in the model library;
  // 190 is started whatever the type, with the id as given.
  EXPECT_FALSE(Command().RunBondara(198));
  EXPECT_TRUE(Command().RunBondara(190));
  EXPECT_EQ(g_CSeamline->GetCommandId(), 190u);
}

TEST_F(WeldSymbolsLeaderTest, EnterWithoutTheModelLibraryWarnsAndStays) {
  const std::wstring library =
      g_VeltraApp->GetSystemSettings()->GetSystemPath(vtapi::vtApplications) + L"/Bondara/libBondara.vlb";
  // Removed before the command is prepared, so that Enter finds no library to start. A file that
  // is already absent is no error for remove.
  std::filesystem::remove(std::filesystem::path(library));
  host().CreateDocument(vtapi::vtDocumentPart);
  ASSERT_TRUE(Prepare(200));
  host().ClearMessages();
  EXPECT_FALSE(Command().OnButtonClick(kEnter));
  ASSERT_EQ(host().Messages().size(), 1u);
  // Compared by its beginning, so the message may go on after the resource text.
  EXPECT_TRUE(host().Messages()[0].text.starts_with(Text(31004)));
  EXPECT_EQ(host().Messages()[0].type, vtapi::vtMessageWarning);
}

TEST_F(WeldSymbolsLeaderTest, AroundContourCheckByItsSetting) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  ASSERT_TRUE(Prepare(200));
  SetBits(&ParamLibCommand::lParCom1, 1 << 23, true);
  Tab().lIndexTypeObozn = 0;
  // Sets the two flags that exclude each other: the seam around the contour and the open end. Each
  // answer is tried from this conflict.
  const auto prepare = [this] {
    Tab().bSvKontur = true;
    Command().GetTextSt().m_CDopZnHer.m_bNoZamUp = true;
  };
  prepare();
  host().ClearMessages();
  // With bit 23 set, -1 asks for the warning, 0 settles the conflict by dropping the contour sign,
  // and 1 keeps it and clears m_bNoZamUp.
  Command().AnalizZnakKonturHov(-1);
  EXPECT_EQ(CountMessages(30258), 1u);
  Command().AnalizZnakKonturHov(0);
  EXPECT_FALSE(Tab().bSvKontur);
  // The call with 0 has cleared the contour flag, so the conflict is built again before 1 is
  // tried.
  prepare();
  Command().AnalizZnakKonturHov(1);
  EXPECT_TRUE(Tab().bSvKontur);
  EXPECT_FALSE(Command().GetTextSt().m_CDopZnHer.m_bNoZamUp);
  // Without the setting every call only warns.
  SetBits(&ParamLibCommand::lParCom1, 1 << 23, false);
  prepare();
  host().ClearMessages();
  Command().AnalizZnakKonturHov(0);
  EXPECT_TRUE(Tab().bSvKontur);
  EXPECT_EQ(CountMessages(30258), 1u);
}

TEST_F(WeldSymbolsLeaderTest, EnterOnAnEditedDesignationWritesItBackAndEnds) {
  OpenDesignations();
  SetBits(&ParamLibCommand::lParCom, 1 << 17, true);
  // The top bit does not fit a signed literal, so it is written unsigned and cast. Clearing it
  // turns off the intelligent mode, which would skip the numbering.
  SetBits(&ParamLibCommand::lParCom1, static_cast<int32_t>(0x80000000u), false);
  ASSERT_TRUE(Edit(L"Стандартный шов 6"));
  Command().SetNumHov(5);
  Command().SetSummHov(2);
  // Changed while the command is already running, so Enter has to pass it on to the text objects;
  // the standard and the ISO texts are both checked for the 3.
  g_CSeamline->GetParLib().iTypeZnHerh = 3;
  host().ClearMessages();
  EXPECT_TRUE(Command().OnButtonClick(kEnter));
  // Bit 17 is set and would advance the number to 6 after a creation. Editing must not do that, or
  // the next use would start from a wrong number.
  EXPECT_EQ(Command().GetNumHov(), 5);  // not advanced in editing
  EXPECT_EQ(Record(edited_).unOb.stParGost.iNumHov, 5);
  EXPECT_EQ(Record(edited_).unOb.stParGost.iSummHov, 2);
  EXPECT_EQ(Command().GetTextSt().m_CDopZnHer.m_iTypeZnHerohUp, 3);
  EXPECT_EQ(Command().GetTextISO().m_iTypeZnHerohDown, 3);
  // Step 4 marks the finished command. Its leader is released by then, which is why the record
  // above is read through edited_.
  EXPECT_EQ(Command().GetTypeRunCursor(), 4);
  EXPECT_FALSE(Command().GetLeader());
  EXPECT_TRUE(MessageTexts().empty());
  EXPECT_TRUE(UpdateSwitchBalanced());
}

// The window pixel of a point of the drawing's active view, with the window zoomed to the
// sheet's origin at scale 1 (4 pixels a millimetre, the window's centre at 800, 600).
std::pair<int32_t, int32_t> PixelOf(const vtapi::IVeltraDocumentPtr& drawing, double x, double y) {
  vtapi::IVeltraDocument2DPtr document = drawing;
  vtapi::IViewPointConversionPtr view = document->GetViewsAndLayersManager()->GetViews()->GetActiveView();
  // Converts x and y in place, so the return line works with sheet coordinates.
  view->ViewToSheet(x, y);
  // The zoom is set for each point because the fixed factors of the return line hold for this zoom
  // alone.
  drawing->GetDocumentFrame()->SetZoom(0, 0, 1, false);
  // Pixel rows grow downwards, hence the minus for y: sheet point 10, 5 becomes 840, 580. Rounding
  // to the nearest pixel also treats negative values evenly, where a plain cast would cut towards
  // zero.
  return {static_cast<int32_t>(std::lround(800 + 4 * x)), static_cast<int32_t>(std::lround(600 - 4 * y))};
}

// The cursor over the edited designation's shelf opens its dialog, elsewhere not; closed with
// OK while Ctrl is held the dialog keeps the command and creates nothing.
TEST_F(WeldSymbolsLeaderTest, TheShelfOfAnEditedDesignationOpensItsDialog) {
  OpenDesignations();
  ASSERT_TRUE(Edit(L"Стандартный шов 6"));
  vtapi::IBranchsPtr branches = Command().GetBranchs2D();
  double xShelf = 0, yShelf = 0;
  Command().GetLeader()->GetShelfPoint(xShelf, yShelf);
  // The shelf runs from the knee, X0 and Y0, to the shelf point; the mean of the two lies on it
  // whichever way it points.
  const double xMiddle = (branches->GetX0() + xShelf) / 2, yMiddle = (branches->GetY0() + yShelf) / 2;
  struct Case {
    const char* where;
    double x, y;
    bool opens;
  };
  // The cursor need not hit the line itself: 2 above it still counts, 40 above or 40 past the end
  // does not. The offsets are in the view's units.
  const Case cases[] = {{"on the shelf", xMiddle, yMiddle, true},
                        {"just above the shelf", xMiddle, yMiddle + 2, true},
                        {"far above the shelf", xMiddle, yMiddle + 40, false},
                        {"beyond the shelf's end", xShelf + 40, yShelf, false}};
  for (const Case& c : cases) {
    const auto [px, py] = PixelOf(drawing_, c.x, c.y);
    ASSERT_TRUE(host().MouseMove(drawing_, px, py)) << c.where;
    EXPECT_EQ(Command().IsCreateWindowEditParam(), c.opens) << c.where;
  }

  const ParamMacroObozn before = Record(edited_);
  // The script is queued first, because the dialog is shown and closed inside
  // CreateWindowEditParam. The true in Click stands for Ctrl held.
  host().Dialogs().Expect("QDialogStdHov");
  host().Dialogs().Click("okButton", true);
  Command().CreateWindowEditParam();
  // An unused script would remain pending, so this proves that the dialog really appeared and was
  // answered.
  EXPECT_FALSE(host().Dialogs().HasPendingScripts());
  EXPECT_EQ(host().Dialogs().Windows().size(), 1u);
  EXPECT_FALSE(Command().GetOpenDesignationDialog());
  EXPECT_EQ(Command().GetTypeRunCursor(), 5) << "the command goes on editing";
  EXPECT_TRUE(Command().GetLeader());
  const ParamMacroObozn after = Record(edited_);
  // Compares the whole record at once, so no field can have been written unnoticed.
  EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0) << "nothing is written yet";
  EXPECT_TRUE(UpdateSwitchBalanced());
}

// A kind without a dialog of its own opens nothing.
TEST_F(WeldSymbolsLeaderTest, AKindWithoutItsDialogOpensNothing) {
  OpenDesignations();
  ASSERT_TRUE(Edit(L"Стандартный шов 6"));
  // The same designation opens its dialog under its own kind, so the kind alone makes the
  // difference here.
  Command().GetTabPar()->lIndexTypeObozn = 6;
  Command().CreateWindowEditParam();
  EXPECT_TRUE(host().Dialogs().Windows().empty());
  EXPECT_FALSE(Command().GetOpenDesignationDialog());
}

// Editing an ISO designation takes its graphics macro out of the designation and draws the
// designation's phantom from it; the leader stays in the designation.
TEST_F(WeldSymbolsLeaderTest, EditingAnIsoDesignationTakesOverItsGraphics) {
  OpenDesignations();
  // A macro is also a container of drawing objects; this pointer is the same designation seen that
  // way.
  vtapi::IDrawingContainerPtr designation = Designation(L"Шов ISO");
  ASSERT_TRUE(designation);
  // Checked before the edit, so that the count of 0 afterwards means the graphics macro was taken
  // out and not that it was missing from the start.
  ASSERT_EQ(designation->GetMacroObjects()->GetCount(), 1);
  ASSERT_TRUE(Edit(L"Шов ISO"));
  EXPECT_EQ(designation->GetMacroObjects()->GetCount(), 0);
  vtapi::ISymbols2DContainerPtr symbols = designation;
  EXPECT_EQ(symbols->GetLeaders()->GetCount(), 1);
  EXPECT_TRUE(Command().GetLeader());
  EXPECT_TRUE(UpdateSwitchBalanced());
}

// The drawing the build writes, as a designer would draw it: numbered seams show their count
// and number on the leader, fillet seams their leg sign, a staggered seam is two-sided, the
// method is one of the joint type's, identical seams their text as typed, the roughness its sign, no
// shelf is empty (the simplified designation has none), and the ISO fillets have their dashed
// identification line 2 mm under the reference line.
TEST_F(WeldSymbolsLeaderTest, TheExampleDrawingShowsWhatADesignerDraws) {
  OpenDesignations();
  struct Case {
    std::wstring name, branch, shelf;
  };
  // The shelf is compared by its beginning, because roughness may follow. A count stands before
  // the number, as in "2 №2"; identical seams have an empty branch and carry the number on the
  // shelf, with the typed blanks after it.
  for (const Case& c : {Case{L"Стандартный шов 6", L"№1", L"ГОСТ 5264-80-С2-5"},
                        Case{L"Стандартный шов 5", L"2 №2", L"ГОСТ 14771-76-Т3-УП-@+34~4"},
                        Case{L"Стандартный шов 4", L"2 №3", L"ГОСТ 5264-80-Н2-@+34~6-50@+39~100"},
                        Case{L"Одинаковые швы", L"", L"№3  12-А"}, Case{L"Одинаковые швы 4", L"", L"№2 7"},
                        Case{L"Паяное соединение", L"", L"ПОС 61 ГОСТ 21931-76"}}) {
    SCOPED_TRACE(ToUtf8(c.name));
    vtapi::ILeaderPtr leader = LeaderOf(Designation(c.name));
    ASSERT_TRUE(leader);
    EXPECT_EQ(TextOf(leader, vtapi::vtLeaderTextOnBranch), c.branch);
    EXPECT_TRUE(TextOf(leader, vtapi::vtLeaderTextOnShelf).starts_with(c.shelf))
        << ToUtf8(TextOf(leader, vtapi::vtLeaderTextOnShelf));
  }
  // The roughness follows its sign.
  const std::wstring roughness = TextOf(LeaderOf(Designation(L"Стандартный шов 5")), vtapi::vtLeaderTextOnShelf);
  // Sign and value must be adjacent, so the sign's string is joined with "Rz20" before the search.
  EXPECT_NE(roughness.find(g_CSeamline->GetStrZnHerh(1, true, true) + L"Rz20"), std::wstring::npos)
      << ToUtf8(roughness);
  EXPECT_EQ(LeaderOf(Designation(L"Паяное соединение"))->GetSignType(), vtapi::vtLSolderingSign);

  // The simplified designation is a leader without a shelf: it ends at its knee.
  vtapi::ILeaderPtr simplified = LeaderOf(Designation(L"Упрощённый шов"));
  vtapi::IBranchsPtr knee = vtapi::IBaseLeaderPtr(simplified)->GetBranchs();
  double x = 0, y = 0;
  simplified->GetShelfPoint(x, y);
  EXPECT_DOUBLE_EQ(x, knee->GetX0());
  EXPECT_DOUBLE_EQ(y, knee->GetY0());

  for (const wchar_t* iso : {L"Шов ISO", L"Шов ISO 5"}) {
    SCOPED_TRACE(ToUtf8(iso));
    vtapi::IMacroObjectPtr designation = Designation(iso);
    // The knee lies on the reference line, so its y is the height from which the dashes are
    // measured.
    const double lineY = vtapi::IBaseLeaderPtr(LeaderOf(designation))->GetBranchs()->GetY0();
    int dashes = 0;
    // A std::function with a name, since the lambda calls itself to go down into nested macros,
    // where the ISO graphics are kept.
    const std::function<void(const vtapi::IDrawingContainerPtr&)> count = [&](const vtapi::IDrawingContainerPtr& in) {
      for (const vtapi::IDrawingObjectPtr& object : in->GetObjects()) {
        if (object->GetDrawingObjectType() == vtapi::vtDrMacro) count(object);
        vtapi::ILineSegmentPtr line = object;
        // A dash is horizontal, 2 below the reference line and 2.5 long in either direction. With
        // the line at 50, a segment from 10, 48 to 12.5, 48 counts. The tolerance absorbs rounding
        // in the stored coordinates.
        if (line && std::abs(line->GetY1() - (lineY - 2)) < 1e-9 && std::abs(line->GetY2() - line->GetY1()) < 1e-9 &&
            std::abs(std::abs(line->GetX2() - line->GetX1()) - 2.5) < 1e-9)
          ++dashes;
      }
    };
    count(designation);
    // Three are asked for, so that one stray segment of the right size does not pass for a dashed
    // line.
    EXPECT_GE(dashes, 3);
  }
}

// Every leader of the drawing the build writes ends as command 200 ends it when it redraws the
// designation: a weld designation of the national standard in the half arrow of its seam side,
// an ISO designation and the soldered joint in a full arrow.
TEST_F(WeldSymbolsLeaderTest, TheExampleDrawingsLeadersEndAsTheCommandEndsThem) {
  OpenDesignations();
  vtapi::IVeltraDocument2DPtr document = drawing_;
  vtapi::IDrawingContainerPtr view = document->GetViewsAndLayersManager()->GetViews()->GetActiveView();
  vtapi::IMacroObjectsPtr macros = view->GetMacroObjects();
  // All the arrows are collected before the first edit, so the expected values are those of the
  // drawing and not of a leader the command has already redrawn.
  std::vector<std::tuple<std::wstring, int32_t, vtapi::vtArrowTypeEnum>> arrows;
  for (int32_t i = 0; i < macros->GetCount(); ++i) {
    vtapi::IMacroObjectPtr macro = macros->GetItem(i);
    arrows.emplace_back(macro->GetName(), Record(macro).lTypeObozn,
                        vtapi::IBaseLeaderPtr(LeaderOf(macro))->GetArrowType());
  }
  // Without a minimum, an empty drawing would run no checks and pass.
  ASSERT_GE(arrows.size(), 10u);
  for (const auto& [name, kind, arrow] : arrows) {
    SCOPED_TRACE(ToUtf8(name));
    const bool half = kind >= 0 && kind <= 3;
    // Two truth values are compared, so this fails both for a full arrow on kinds 0 to 3 and for a
    // half arrow on another kind.
    EXPECT_EQ(arrow == vtapi::vtUpHalfArrow || arrow == vtapi::vtDownHalfArrow, half) << "kind " << kind;
    if (!half) {
      EXPECT_EQ(arrow, vtapi::vtArrow);
      continue;
    }
    ASSERT_TRUE(Edit(name));
    // Makes the command redraw the designation; the arrow it chooses is then compared with the one
    // stored in the drawing.
    Command().UpdateObozn(false);
    EXPECT_EQ(vtapi::IBaseLeaderPtr(Command().GetLeader())->GetArrowType(), arrow);
  }
}

// A new designation: the leader the first click builds, as the cursor steps leave it.
class WeldSymbolsCreationTest : public WeldSymbolsLeaderTest {
 protected:
  // The order matters: the first click builds the leader, the texts are written to it, and step 3
  // makes it ready for Enter, which needs text on the shelf for kind 0. Afterwards the command is
  // ready for another call.
  void PlaceAndEnter() {
    double x = 30, y = 30;
    ASSERT_TRUE(Command().SetStartParamCursor(x, y));
    Command().SetTextOboznahenie(false, false);  // as every change in the panel does
    Command().SetTypeRunCursor(3);
    Command().AutoCreateOboznWeld();
  }
  // Counts all macros of the active view. The creation tests start from a new drawing, so these
  // are the designations they made.
  int32_t Designations() {
    vtapi::IVeltraDocument2DPtr document = drawing_;
    vtapi::IDrawingContainerPtr view = document->GetViewsAndLayersManager()->GetViews()->GetActiveView();
    return view->GetMacroObjects()->GetCount();
  }
};

TEST_F(WeldSymbolsCreationTest, NumberAdvancesAndRepeatsAreReported) {
  drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
  SetBits(&ParamLibCommand::lParCom, 1 << 17, true);
  SetBits(&ParamLibCommand::lParCom2, 1 << 30, true);
  SetBits(&ParamLibCommand::lParCom1, static_cast<int32_t>(0x80000000u), false);
  ASSERT_TRUE(Prepare(200));
  Tab().lIndexTypeObozn = 0;
  Command().GetTextSt().m_sTip = L"С2";
  Command().SetNumHov(5);
  Command().SetSummHov(3);
  host().ClearMessages();
  PlaceAndEnter();
  EXPECT_EQ(Designations(), 1);
  // Bit 17 advances the number from 5 to 6 after the creation, and the count falls back to 0 so
  // that it is not carried over to the next seam.
  EXPECT_EQ(Command().GetNumHov(), 6);
  EXPECT_EQ(Command().GetSummHov(), 0);
  EXPECT_EQ(Command().GetTypeRunCursor(), 4);
  EXPECT_EQ(CountMessages(30249), 0u);
  PlaceAndEnter();
  EXPECT_EQ(Designations(), 2);
  // The second designation has number 6 but the same joint type С2 as the first, and this is
  // reported once.
  EXPECT_EQ(CountMessages(30249), 1u);

  // Bit 17 clear, in a new run: the number stays and the same number is reported.
  SetBits(&ParamLibCommand::lParCom, 1 << 17, false);
  // Bit 3 turns on the report for a repeated number, message 30250.
  SetBits(&ParamLibCommand::lParCom2, 1 << 3, true);
  ASSERT_TRUE(Prepare(200));
  Tab().lIndexTypeObozn = 0;
  // The drawing holds numbers 5 and 6 by now, so the first 7 is new and brings no message; the
  // second one repeats it.
  Command().SetNumHov(7);
  host().ClearMessages();
  PlaceAndEnter();
  EXPECT_EQ(Command().GetNumHov(), 7);
  EXPECT_EQ(CountMessages(30250), 0u);
  PlaceAndEnter();
  EXPECT_EQ(CountMessages(30250), 1u);
  EXPECT_TRUE(UpdateSwitchBalanced());
}

TEST_F(WeldSymbolsCreationTest, NumberZeroStaysAndTheIntelligentModeSkipsNumbering) {
  drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
  SetBits(&ParamLibCommand::lParCom, 1 << 17, true);
  ASSERT_TRUE(Prepare(200));
  Tab().lIndexTypeObozn = 0;
  // 0 stands for no number, so it is not advanced to 1 although bit 17 is set.
  Command().SetNumHov(0);
  PlaceAndEnter();
  EXPECT_EQ(Command().GetNumHov(), 0);
  // With this bit set the number stays at 5 in spite of bit 17, and the value of GetDrawOdinOb is
  // left alone too.
  SetBits(&ParamLibCommand::lParCom1, static_cast<int32_t>(0x80000000u), true);
  Command().SetNumHov(5);
  const int32_t odin = Command().GetDrawOdinOb();
  PlaceAndEnter();
  EXPECT_EQ(Command().GetNumHov(), 5);
  EXPECT_EQ(Command().GetDrawOdinOb(), odin);
}

TEST_F(WeldSymbolsCreationTest, CreatedDesignationCarriesTheLeaderTextsAndRecord) {
  drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
  ASSERT_TRUE(Prepare(200));
  Tab().lIndexTypeObozn = 0;
  Command().SetNumHov(2);
  Command().SetSummHov(4);
  Command().SetWidthFactors(0.8, 1);
  Command().GetTextSt().m_CDopZnHer.m_sKatkontr = L"К2";
  PlaceAndEnter();
  // Asserted because GetItem(0) below relies on there being exactly one macro.
  ASSERT_EQ(Designations(), 1);
  vtapi::IVeltraDocument2DPtr document = drawing_;
  vtapi::IDrawingContainerPtr view = document->GetViewsAndLayersManager()->GetViews()->GetActiveView();
  vtapi::IMacroObjectPtr made = view->GetMacroObjects()->GetItem(0);
  EXPECT_EQ(Record(made).lTypeObozn, 0);
  EXPECT_EQ(Record(made).unOb.stParGost.iNumHov, 2);
  vtapi::ILeaderPtr leader = LeaderOf(made);
  ASSERT_TRUE(leader);
  EXPECT_EQ(TextOf(leader, vtapi::vtLeaderTextOnBranch), L"4 №2");
  EXPECT_EQ(TextOf(leader, vtapi::vtLeaderTextUnderBranch), L"К2");
}

TEST_F(WeldSymbolsLeaderTest, PreviewShowsTheDesignationOnItsOwnLeader) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  ASSERT_TRUE(Prepare(200));
  // Looks the leader up afresh after each redraw of the preview instead of keeping an old pointer;
  // without a preview document it gives nullptr.
  const auto previewLeader = [this]() -> vtapi::ILeaderPtr {
    vtapi::IVeltraDocument2DPtr preview = Command().GetDocLook();
    if (!preview) return nullptr;
    vtapi::IDrawingContainerPtr view = preview->GetViewsAndLayersManager()->GetViews()->GetActiveView();
    for (const vtapi::IDrawingObjectPtr& object : view->GetObjects())
      if (object->GetDrawingObjectType() == vtapi::vtDrLeader) return object;
    return nullptr;
  };
  // Kind 3 with bMontHov set shows the mounting sign and leaves all five texts empty.
  Tab().lIndexTypeObozn = 3;
  Tab().bMontHov = true;
  Command().UpdateWndViewObozn();
  vtapi::ILeaderPtr leader = previewLeader();
  ASSERT_TRUE(leader);
  EXPECT_EQ(leader->GetSignType(), vtapi::vtLeaderSignMount);
  for (auto which : {vtapi::vtLeaderTextOnBranch, vtapi::vtLeaderTextOnShelf, vtapi::vtLeaderTextUnderShelf,
                     vtapi::vtLeaderTextUnderBranch, vtapi::vtLeaderTextAfterShelf})
    EXPECT_EQ(TextOf(leader, which), L"");

  // A text under the branch narrower than the minimum keeps the shelf at 20.
  Tab().lIndexTypeObozn = 0;
  // A single narrow letter, so the width of the text does not push the shelf beyond its minimum.
  Command().GetTextSt().m_CDopZnHer.m_sKatkontr = L"i";
  Command().SetNumHov(3);
  Command().UpdateWndViewObozn();
  leader = previewLeader();
  ASSERT_TRUE(leader);
  EXPECT_DOUBLE_EQ(vtapi::IBranchsPtr(leader)->GetY0(), 20);
  EXPECT_EQ(TextOf(leader, vtapi::vtLeaderTextOnBranch), L"№3");
  EXPECT_EQ(TextOf(leader, vtapi::vtLeaderTextUnderBranch), L"i");
  // The user's drawing is active again.
  EXPECT_TRUE(vtapi::IsSameObject(g_VeltraApp->GetActiveDocument(), g_CSeamline->GetDoc()));
}

}  // namespace
}  // namespace seamline::test
