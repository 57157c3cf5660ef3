// The designation panel of command 200: tool bar, prompt, phantom, tab 30157 with its controls
// and their refresh by designation kind, and the handlers, read back from the host's panel.
#include <QListWidget>

#include "WeldSymbolsFixture.h"

namespace seamline::test {
namespace {

// The ids that group ends and separators report in the tab. They stay in the list TabIds returns,
// so an expected order can state where groups close and lines are drawn.
constexpr int32_t kGroupEnd = 0;
constexpr int32_t kSeparator = -1;

// Each case creates a document, changes settings, starts the command with Run or Prepare and
// compares the text the host gives for a control. Settings are changed before the command starts,
// because the controls are built then; a change to Tab() or the text data afterwards shows only
// once a refresh such as ShowKind has run. Many checks match fragments of the host's exact
// wording, so a change in that wording breaks them even when the panel behaves the same.
class WeldSymbolsPanelTest : public WeldSymbolsTest {
 protected:
  bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
  std::string Caption(int32_t id) { return ToUtf8(Text(id)); }
  std::string Control(int32_t id) { return host().ControlText(id); }
  // Also false for a control that is not there at all, because its text is empty. A check for "not
  // hidden" therefore does not prove that the control exists.
  bool Hidden(int32_t id) { return Contains(Control(id), " hidden"); }
  // The host gives an empty text for an id it has no control for.
  bool Exists(int32_t id) { return !Control(id).empty(); }
  // The ids of the designation tab in panel order, hidden controls too.
  std::vector<int32_t> TabIds() {
    std::vector<int32_t> ids;
    // Only the first tab is walked, the one with caption 30157.
    vtapi::IPropertyTabPtr tab = Command().m_propTabs->GetItem(0);
    vtapi::IPropertyControlsPtr controls = tab->GetControls();
    for (int32_t i = 0; i < controls->GetCount(); ++i) ids.push_back(controls->GetItem(i)->GetId());
    return ids;
  }
  // Looks at the ids in the tab itself and not at the host's text, so a hidden control counts as
  // present.
  bool HasId(int32_t id) {
    const std::vector<int32_t> ids = TabIds();
    return std::ranges::find(ids, id) != ids.end();
  }
  // Sets the kind (and the template kind) and lets the command refresh its controls.
  void ShowKind(int32_t kind, int32_t templateKind = -1) {
    Tab().lIndexTypeObozn = kind;
    Command().SetTypeHablon(templateKind);
    // Must follow both assignments: changing the kind alone leaves the controls as they were.
    Command().UpdateContrlTypeWeld();
  }
  // Overwrites the whole option word, so options from an earlier call do not add up, and 0
  // switches them all off.
  void SetInterface(int32_t bits) { Settings([bits](ParamLibCommand& p) { p.lInterfaseParCom[0] = bits; }); }
  std::string LibraryFont() { return ToUtf8(g_CSeamline->GetFontIcon()); }
  // A button of a multi-button as the host shows it ("30196(glyph 57368 ...").
  std::string Button(int32_t id, int32_t glyph) { return std::to_string(id) + "(glyph " + std::to_string(glyph); }
};

TEST_F(WeldSymbolsPanelTest, ToolBarAndPromptFollowTheDocumentAndTheDesignation) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  Run(200);
  std::string panel = host().PanelText();
  // A drawing gets tool bar 8 with buttons 502, 503 and 506; the model further down gets tool bar
  // 3, which keeps 503 and has no 502.
  EXPECT_TRUE(Contains(panel, "tool-bar=8")) << panel;
  EXPECT_TRUE(Contains(panel, "special 502 glyph 57381 tip \"" + Caption(32235) + "\" font \"" + LibraryFont() + "\""))
      << panel;
  // Keeping branch adding is off while branch adding is.
  EXPECT_TRUE(Contains(panel, "special 506 glyph 57517 tip \"" + Caption(32236) + "\" disabled\n")) << panel;
  EXPECT_TRUE(Contains(panel, "special 503 glyph 57417 tip \"" + Caption(32237) + "\" font \"" + LibraryFont() + "\""))
      << panel;
  EXPECT_TRUE(Contains(panel, "prompt \"" + Caption(30152) + "\"")) << panel;
  EXPECT_TRUE(Contains(panel, "phantom type=6 group=0 applied=1")) << panel;

  Settings([](ParamLibCommand& p) { p.lIndexTip = 6; });
  // The command is started again because the prompt is chosen from the settings at the start.
  Run(200);
  EXPECT_TRUE(Contains(host().PanelText(), "prompt \"" + Caption(30151) + "\"")) << host().PanelText();

  vtapi::IVeltraDocumentPtr drawing = host().CreateDocument(vtapi::vtDocumentDrawing);
  host().SetEditObject(drawing, AddDesignation(drawing, DesignationRecord(1)));
  Run(200);
  // The kind index 6 set above is still in force, yet the prompt is now 30153: a designation under
  // edit decides it before the kind does.
  EXPECT_TRUE(Contains(host().PanelText(), "prompt \"" + Caption(30153) + "\"")) << host().PanelText();

  host().CreateDocument(vtapi::vtDocumentPart);
  Run(200);
  panel = host().PanelText();
  EXPECT_TRUE(Contains(panel, "tool-bar=3")) << panel;
  EXPECT_TRUE(Contains(panel, "special 503 glyph 57417")) << panel;
  EXPECT_FALSE(Contains(panel, "special 502")) << panel;
  EXPECT_TRUE(Contains(panel, "prompt \"" + Caption(30154) + "\"")) << panel;
  // A model shows no phantom at all, whereas the drawing had one of type 6.
  EXPECT_FALSE(Contains(panel, "phantom")) << panel;
  // Checked once at the end, so it covers all four starts.
  EXPECT_TRUE(host().Messages().empty());
}

TEST_F(WeldSymbolsPanelTest, NewDrawingDesignationBuildsTheTabInOrder) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  // With this bit off the tab holds 30962 and no arrow buttons 30164; with it on the two change
  // places. The order expected below depends on it.
  SetBits(&ParamLibCommand::lParCom, 0x10, false);
  ASSERT_TRUE(Prepare(200));
  EXPECT_EQ(Command().m_propTabs->GetItem(0)->GetCaption(), Text(30157));
  // The whole order is compared, with separators, group ends and controls hidden for the current
  // kind, such as 31049. A control added to the tab must be entered here at its exact place.
  const std::vector<int32_t> expected = {
      31049, 31133, kSeparator, 30161, kSeparator, 30203, 30200, kSeparator, 30206, 30209, 30219, 31631, 31632,
      kSeparator, 30929, 30173, 30195, 30962, 30169, 30174, kSeparator, 30688, 30789, 30813, 30816, 30820, 30823, kGroupEnd, kGroupEnd,
      kSeparator, 30559, 30171, 30187, kSeparator, 30184, kGroupEnd, 30228, 30226, 30229, kSeparator, 30234,
      kGroupEnd, kSeparator, 30915};
  EXPECT_EQ(TabIds(), expected);
  EXPECT_TRUE(Contains(Control(30173), "expandable expanded"));
  EXPECT_TRUE(Contains(Control(30915), "height=150"));
  // A control that fails to build may leave an error behind without changing the order, so the
  // library error is checked too.
  EXPECT_EQ(g_CSeamline->GetLibError(), 0);
}

TEST_F(WeldSymbolsPanelTest, InterfaceOptionsAndEditingLeaveOutTheirControls) {
  struct Case {
    int32_t options;
    std::vector<int32_t> absent;
  };
  // Each option is set alone and names the controls it removes; 2048, for instance, takes away
  // 30688, 30789 and 30823 together. The preview box 30915 has to remain with all four.
  for (const Case& c : {Case{2048, {30688, 30789, 30823}}, Case{65536, {30559}}, Case{32, {30229}},
                        Case{64, {30234}}}) {
    host().CreateDocument(vtapi::vtDocumentDrawing);
    SetInterface(c.options);
    ASSERT_TRUE(Prepare(200)) << c.options;
    for (const int32_t id : c.absent) EXPECT_FALSE(HasId(id)) << c.options << " " << id;
    EXPECT_TRUE(HasId(30915)) << c.options;
  }
  // Cleared so that what is absent below is due to editing and not to an option.
  SetInterface(0);
  vtapi::IVeltraDocumentPtr drawing = host().CreateDocument(vtapi::vtDocumentDrawing);
  host().SetEditObject(drawing, AddDesignation(drawing, DesignationRecord(0)));
  ASSERT_TRUE(Prepare(200));
  const std::vector<int32_t> ids = TabIds();
  EXPECT_EQ(ids.back(), kGroupEnd);  // the insertion group ends the tab: no separator, no preview box
  EXPECT_FALSE(HasId(30915));
  EXPECT_FALSE(HasId(30234));
}

TEST_F(WeldSymbolsPanelTest, LeaderDirectionLengthAndItsCaption) {
  struct Case {
    bool keepDirection;
    std::string checked;  // the checked direction button, empty for none
  };
  // The designation is stored without a shelf direction. With the bit on, button 30932 is offered
  // and checked to show that state; with it off the button is left out and no direction is
  // checked.
  for (const Case& c : {Case{true, "30932("}, Case{false, ""}}) {
    SetBits(&ParamLibCommand::lParCom, 0x01000000, c.keepDirection);
    vtapi::IVeltraDocumentPtr drawing = host().CreateDocument(vtapi::vtDocumentDrawing);
    vtapi::IMacroObjectPtr macro = AddDesignation(drawing, DesignationRecord(0));
    // Set before the designation is handed over for editing, because Prepare reads the direction
    // from the leader.
    LeaderOf(macro)->SetShelfDirection(vtapi::vtLSNone);  // stored direction kind 0
    host().SetEditObject(drawing, macro);
    ASSERT_TRUE(Prepare(200));
    const std::string directions = Control(30187);
    EXPECT_FALSE(Contains(directions, "30190(")) << directions;
    EXPECT_EQ(Contains(directions, "30932("), c.keepDirection) << directions;
    EXPECT_EQ(Contains(directions, " checked"), !c.checked.empty()) << directions;
    if (!c.checked.empty()) {
      EXPECT_TRUE(Contains(directions, c.checked + "glyph 59173 tip \"" + Caption(30932) + "\" checked")) << directions;
    }
  }
  // The new document has no designation under edit, so the rest of the case runs on a fresh one.
  host().CreateDocument(vtapi::vtDocumentDrawing);
  SetInterface(16);
  ASSERT_TRUE(Prepare(200));
  EXPECT_TRUE(Contains(Control(30184), "\"" + Caption(32045) + "\"")) << Control(30184);
  // Range kind 2 shows as the limits 3 to 250 in the control's text.
  Command().GetCtrlLeaderParams().SetRangeLength(2);
  EXPECT_TRUE(Contains(Control(30184), "range=3..250")) << Control(30184);
  ShowKind(3);
  EXPECT_TRUE(Hidden(30184));
  // Kind 3 hides the control and puts it in state 3 as well; returning to kind 0 makes it visible
  // again.
  EXPECT_TRUE(Contains(Control(30184), "state=3")) << Control(30184);
  ShowKind(0);
  EXPECT_FALSE(Hidden(30184));
}

TEST_F(WeldSymbolsPanelTest, ArrowAndSideButtonsBySettingAndKind) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  SetBits(&ParamLibCommand::lParCom, 0x10, true);
  ASSERT_TRUE(Prepare(200));
  // With the bit on, the arrow has its own buttons 30165 and 30167, and the side buttons carry
  // glyphs 0xE018 and 0xE019.
  EXPECT_TRUE(Contains(Control(30164), Button(30165, 0xE012)) && Contains(Control(30164), Button(30167, 0xE016)));
  EXPECT_TRUE(Contains(Control(30195), Button(30196, 0xE018)) && Contains(Control(30195), Button(30198, 0xE019)));
  EXPECT_FALSE(Exists(30962));

  SetBits(&ParamLibCommand::lParCom, 0x10, false);
  // Prepared again because the bit decides which controls are built, and a refresh by kind would
  // not add or remove them.
  ASSERT_TRUE(Prepare(200));
  EXPECT_FALSE(Exists(30164));
  // The side buttons keep their ids but change their glyphs to 0xE00F and 0xE017, so a check by id
  // alone would miss the difference.
  EXPECT_TRUE(Contains(Control(30195), Button(30196, 0xE00F)) && Contains(Control(30195), Button(30198, 0xE017)));
  EXPECT_TRUE(Contains(Control(30962), "30197(") && Contains(Control(30962), "30199("));
  ShowKind(3);
  // The two controls stand in for each other: kind 3 shows 30962 in place of 30195, and kind 0
  // turns this round.
  EXPECT_TRUE(Hidden(30195));
  EXPECT_FALSE(Hidden(30962));
  ShowKind(0);
  EXPECT_FALSE(Hidden(30195));
  EXPECT_TRUE(Hidden(30962));

  host().CreateDocument(vtapi::vtDocumentFragment);
  ASSERT_TRUE(Prepare(200));
  // A fragment lacks 30226, while its neighbour 30228 is still built.
  EXPECT_FALSE(Exists(30226));
  EXPECT_TRUE(Exists(30228));
}

TEST_F(WeldSymbolsPanelTest, KindButtonsAndTheIntelligentModeSwitcher) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  ASSERT_TRUE(Prepare(200));
  const std::string kinds = Control(31133);
  // The bracket after the number ties the match to a button, since a bare number could also turn
  // up elsewhere in the text.
  for (const int32_t id : {31134, 31137, 31139, 31141}) EXPECT_TRUE(Contains(kinds, std::to_string(id) + "(")) << id;
  for (const int32_t id : {31143, 31145, 31147}) EXPECT_FALSE(Contains(kinds, std::to_string(id) + "(")) << id;
  TabParWeldAndOther& tab = Tab();
  const int32_t before = tab.lIndexTypeObozn;
  // A kind of 7 is ignored and leaves the current one, whatever it was, while 4 is taken over.
  Command().GetCtrlWeldType().SetTipOboznIntellect(7, tab);
  EXPECT_EQ(tab.lIndexTypeObozn, before);
  Command().GetCtrlWeldType().SetTipOboznIntellect(4, tab);
  EXPECT_EQ(tab.lIndexTypeObozn, 4);

  const std::string switcher = Control(31049);
  EXPECT_TRUE(Contains(switcher, " hidden")) << switcher;
  EXPECT_TRUE(Contains(switcher, "style=1")) << switcher;
  // Builds one status line of the tooltip by filling text 30832 for yes or 30831 for no into the
  // given pattern.
  const auto line = [this](int32_t pattern, bool yes) {
    return ToUtf8(fmt::format(fmt::runtime(Text(pattern)), Text(yes ? 30832 : 30831)));
  };
  const ParamLibCommand& settings = g_CSeamline->GetParLib();
  // The expected lines are worked out from the current settings, so the check holds whatever their
  // defaults are. The last condition is turned round: a clear bit 0x40000 in lParCom1 gives the
  // yes text.
  const std::string tooltip = Caption(31190) + "\n" + Caption(32220) + "\n" +
                              line(32221, settings.iIdAutoCreateOboznHov == 1) + "\n" +
                              line(32222, (settings.lParCom2 & 1) != 0) + "\n" +
                              line(32223, (settings.lParCom1 & 0x40000) == 0);
  EXPECT_TRUE(Contains(switcher, "tips=\"" + tooltip + "\"")) << switcher;
  // The same tooltip has to be on the control and on its side button 31190, as they are set
  // separately in the host's text.
  EXPECT_TRUE(Contains(switcher, "side 31190(glyph 63171 tip \"" + tooltip + "\"")) << switcher;
  EXPECT_TRUE(Contains(switcher, "menu=[42051 ")) << switcher;

  Settings([](ParamLibCommand& p) { p.lIndexTip = 3; });
  host().CreateDocument(vtapi::vtDocumentPart);
  ASSERT_TRUE(Prepare(200));
  // Kind 3 comes from the settings, but a model does not offer it, so the command falls back to
  // kind 0 and shows that button checked.
  EXPECT_EQ(Tab().lIndexTypeObozn, 0);
  const std::string modelKinds = Control(31133);
  EXPECT_TRUE(Contains(modelKinds, "31134(glyph 57359 font \"" + LibraryFont() + "\" tip \"" + Caption(31134) +
                                       "\" checked)"))
      << modelKinds;
  EXPECT_FALSE(Contains(modelKinds, "31139(") || Contains(modelKinds, "31141(")) << modelKinds;
}

TEST_F(WeldSymbolsPanelTest, NumberAndCountOrderMenusAndVisibility) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  SetInterface(1024);
  ASSERT_TRUE(Prepare(200));
  const std::vector<int32_t> ids = TabIds();
  // Option 1024 puts 30200 ahead of 30203; without it 30203 comes first. If 30200 were missing,
  // find would return the end and the check would fail.
  EXPECT_LT(std::ranges::find(ids, 30200), std::ranges::find(ids, 30203));
  for (const int32_t id : {30200, 30203}) EXPECT_TRUE(Contains(Control(id), "range=0..9999 step=1")) << Control(id);
  EXPECT_TRUE(Contains(Control(30203), "42205 ")) << Control(30203);
  struct Case {
    int32_t kind, templateKind;
    bool number, count;
  };
  // The template kind decides the outcome for kind 6: template 2 hides number and count, template
  // 1 shows both. Kind 2 keeps the number but has no count, and kind 3 has neither.
  for (const Case& c : {Case{0, -1, true, true}, Case{2, -1, true, false}, Case{6, 2, false, false},
                        Case{6, 1, true, true}, Case{3, -1, false, false}}) {
    ShowKind(c.kind, c.templateKind);
    EXPECT_EQ(!Hidden(30203), c.number) << c.kind << " " << c.templateKind;
    EXPECT_EQ(!Hidden(30200), c.count) << c.kind << " " << c.templateKind;
  }

  SetInterface(0);
  host().CreateDocument(vtapi::vtDocumentPart);
  ASSERT_TRUE(Prepare(200));
  EXPECT_FALSE(Contains(Control(30203), "42205 ")) << Control(30203);
  EXPECT_FALSE(Contains(Control(30200), "42153 ")) << Control(30200);
  // In a model the count can be read but not typed until bit 0x8 of lParCom3 is set and the
  // command is prepared again.
  EXPECT_TRUE(Contains(Control(30200), "read-only")) << Control(30200);
  SetBits(&ParamLibCommand::lParCom3, 0x8, true);
  ASSERT_TRUE(Prepare(200));
  EXPECT_FALSE(Contains(Control(30200), "read-only")) << Control(30200);
}

TEST_F(WeldSymbolsPanelTest, TextPreviewAndItsShowButtons) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  ASSERT_TRUE(Prepare(200));
  const std::string preview = Control(30206);
  EXPECT_TRUE(Contains(preview, "caption-shown")) << preview;
  EXPECT_TRUE(Contains(preview, "menu=[42251 ")) << preview;
  // Item 42260 is left out of the menu altogether, not just greyed.
  EXPECT_FALSE(Contains(preview, "42260 ")) << preview;
  EXPECT_TRUE(Contains(preview, "42258 \"" + Caption(31633) + " 100.0%\"")) << preview;

  CTextOboznSvHov& text = Command().GetTextSt();
  // The standard is empty while the type is still filled, and both hide flags are on. The refresh
  // has to clear both flags, since a missing standard leaves nothing to hide, even though the type
  // alone is there.
  text.m_sStandart.clear();
  text.m_sTip = L"С1";
  text.m_bNoShowStandart = true;
  text.m_bNoShowObozn = true;
  Command().GetCtrlSymbolText().UpdateEnableCheckedStSp(-1, 0);
  EXPECT_FALSE(text.m_bNoShowStandart);
  EXPECT_FALSE(text.m_bNoShowObozn);
  const std::string buttons = Control(30209);
  // Of the pairs 30210/30211 and 30216/30217 only the first of each is offered, and it is
  // disabled.
  EXPECT_TRUE(Contains(buttons, "30210(glyph 57382 font \"" + LibraryFont() + "\" tip \"" + Caption(30210) +
                                    "\" disabled)"))
      << buttons;
  EXPECT_FALSE(Contains(buttons, "30211(")) << buttons;
  EXPECT_TRUE(Contains(buttons, Caption(30216) + "\" disabled)")) << buttons;
  EXPECT_FALSE(Contains(buttons, "30217(")) << buttons;
}

TEST_F(WeldSymbolsPanelTest, WidthFactorItemsOfTheTextMenuAreOnlyForStandardKinds) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  Settings([](ParamLibCommand& p) { p.lIndexTip = 2; });
  using Kind = veltra::ProcessEvent::Kind;
  // Queued before Run, so the host delivers the menu choice while the command is running. The last
  // numbers name the control, 30206, and its item, 42258.
  host().QueueProcessEvent({Kind::UserMenuCommand, 0, 0, 0, false, 30206, 42258, {}});
  Run(200);
  const std::vector<std::string>& transcript = host().Transcript();
  // The search compares whole transcript entries, so the two leading spaces are part of the
  // expected line.
  EXPECT_NE(std::ranges::find(transcript, "  [panel] menu item 42258 of control 30206 is not available"),
            transcript.end());
  const std::string preview = Control(30206);
  // For kind 2 the items stay in the menu with their percentage but are disabled, which is why the
  // choice above was refused.
  EXPECT_TRUE(Contains(preview, "42258 \"" + Caption(31633) + " 100.0%\" disabled")) << preview;
  EXPECT_TRUE(Contains(preview, "42259 \"" + Caption(31634) + " 100.0%\" disabled")) << preview;
}

TEST_F(WeldSymbolsPanelTest, AuxiliarySignsByKind) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  ASSERT_TRUE(Prepare(200));
  // Both flags are on so that kind 2 has something to show: its single button 30991 appears
  // checked.
  Command().GetTextOdin().m_bNoZamUp = true;
  Command().GetTextOdin().m_bNoZamDown = true;
  ShowKind(2);
  std::string signs = Control(30169);
  EXPECT_TRUE(Contains(signs, "30991(") && Contains(signs, Caption(30991) + "\" checked)")) << signs;
  EXPECT_FALSE(Contains(signs, "30988(") || Contains(signs, "30990(")) << signs;
  ShowKind(3);
  signs = Control(30169);
  // Kind 3 has its own pair, 30170 and 30172, and none of the buttons of the other kinds, although
  // the flags are still set.
  EXPECT_TRUE(Contains(signs, "30170(") && Contains(signs, "30172(")) << signs;
  EXPECT_FALSE(Contains(signs, "30988(") || Contains(signs, "30990(") || Contains(signs, "30991(")) << signs;
  for (const int32_t kind : {0, 3, 4, 5}) {
    ShowKind(kind);
    // 30169 and 30174 are never visible together in these kinds: 0 and 3 show the first, 4 and 5
    // the second.
    EXPECT_EQ(Hidden(30174), kind < 4) << kind;
    EXPECT_EQ(Hidden(30169), kind >= 4) << kind;
  }
}

TEST_F(WeldSymbolsPanelTest, WidthFactorListsKeepAStoredValue) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  StoredParts(true, true);
  SetBits(&ParamLibCommand::lParCom2, 1 << 29, true);
  // Two factors, one that is in the list and one that is not: 0.75 is shown as 75 and 0.72 as 72.
  for (const double stored : {0.75, 0.72}) {
    auto record = NewRecord();
    record->stParTab.dksuTextShelf = stored;
    record->stParTab.bShowParWidthShelf = true;
    // Written before Prepare, because the command takes the stored factor from the record when it
    // starts.
    WriteRecord(*record);
    ASSERT_TRUE(Prepare(200));
    const std::string list = Control(31631);
    // The star marks the selected item. 75 is in the list and gets it; 72 is not, so no item is
    // starred and the list is not extended.
    const std::string items = stored == 0.75 ? "\"40\", \"50\", \"60\", \"70\", *\"75\", \"80\", \"85\", \"90\", \"95\", "
                                               "\"100\", \"110\", \"120\"]"
                                             : "\"40\", \"50\", \"60\", \"70\", \"75\", \"80\", \"85\", \"90\", \"95\", "
                                               "\"100\", \"110\", \"120\"]";
    // The value is kept even when no item matches: 72 lies within 40 to 120 and stays as stored
    // instead of moving to 70 or 75.
    EXPECT_TRUE(Contains(list, "value=" + std::string(stored == 0.75 ? "75" : "72") + " range=40..120")) << list;
    EXPECT_TRUE(Contains(list, "items=[" + items)) << list;
    // Ends this command, so that the next pass starts anew from the record it writes.
    Command().ExecuteCommandLib();
  }
  // The settings from above are still on, so the three controls are missing here because of the
  // document type.
  for (const vtapi::DocumentTypeEnum type : {vtapi::vtDocumentFragment, vtapi::vtDocumentPart}) {
    host().CreateDocument(type);
    ASSERT_TRUE(Prepare(200)) << type;
    for (const int32_t id : {31631, 31632, 30161}) EXPECT_FALSE(Exists(id)) << type << " " << id;
  }
}

TEST_F(WeldSymbolsPanelTest, LengthAndMassControlsByMethodAndOrigin) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  ASSERT_TRUE(Prepare(200));
  Tab().bCalculLenMassSvHov = true;
  Command().GetDataPhysical().iMassMethod = mcm_ByDensityAndCrossSectionalArea;
  // The method is changed directly in the data, so the visibility has to be refreshed by hand,
  // here and after the next change.
  Command().GetCtrlMassLength().VisibleOptionsCalculationMass();
  EXPECT_FALSE(Hidden(30789));
  EXPECT_FALSE(Hidden(30816) || Hidden(30820));
  // By density and section, 30816 and 30820 are shown and 30823 is hidden.
  EXPECT_TRUE(Hidden(30823));
  Command().GetDataPhysical().iMassMethod = mcm_ByManualInputMass;
  Command().GetCtrlMassLength().VisibleOptionsCalculationMass();
  EXPECT_TRUE(Hidden(30789));
  // Searches the whole panel text for the bare number, so 30813 may not be mentioned in any form.
  EXPECT_FALSE(Contains(host().PanelText(), "30813")) << host().PanelText();

  // A drawing designation made from a model designation.
  vtapi::IVeltraDocumentPtr drawing = host().CreateDocument(vtapi::vtDocumentDrawing);
  ParamMacroObozn fromModel = DesignationRecord(0);
  // This flag in the record marks the designation as made from a model one; Prepare turns it into
  // the creation type checked below.
  fromModel.lParamAll = static_cast<int32_t>(kParamAllMadeFrom3D);
  host().SetEditObject(drawing, AddDesignation(drawing, fromModel));
  ASSERT_TRUE(Prepare(200));
  // Stops the case if the origin was not recognised, since the checks that follow would then
  // describe an ordinary designation.
  ASSERT_EQ(Tab().typeCreateOb, slCreateWeld2DLM3D);
  Tab().bCalculLenMassSvHov = true;
  Command().GetCtrlMassLength().UpdateOptionsCalculationMass();
  const std::string preview = Control(30688);
  EXPECT_FALSE(Contains(preview, "side 30788(") || Contains(preview, "side 30690(")) << preview;
  EXPECT_TRUE(Hidden(30813));
  // Only the host's edit object is cleared. The command prepared above is still the one used by
  // the next check.
  host().SetEditObject(drawing, nullptr);

  Command().GetTextNoSt().m_lTypeParam = 3;
  // The kind is passed as an argument here, so Tab() does not have to change for the control to
  // hide.
  Command().GetCtrlMassLength().VisibleCalculationMass(1, -1);
  EXPECT_TRUE(Hidden(30688));

  host().CreateDocument(vtapi::vtDocumentPart);
  ASSERT_TRUE(Prepare(200));
  EXPECT_TRUE(Exists(30688));
  // A model builds the length and mass control 30688 but none of the five that set up the
  // calculation.
  for (const int32_t id : {30789, 30813, 30816, 30820, 30823}) EXPECT_FALSE(Exists(id)) << id;
  EXPECT_EQ(Command().GetCtrlMassLength().GetSbosobCalculation(), 1);

  const std::string material = Control(30559);
  // Without a chosen material the control shows caption 32029 in place of a name.
  EXPECT_TRUE(Contains(material, "value=\"" + Caption(32029) + "\"")) << material;
  EXPECT_TRUE(Contains(material, "side 32033(")) << material;
  EXPECT_FALSE(Contains(material, "32032") || Contains(material, "caption-shown")) << material;
}

TEST_F(WeldSymbolsPanelTest, MaterialNameTheRecordCannotHoldChangesNothing) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  ASSERT_TRUE(Prepare(200));
  DATA_PHYSICAL_OBJ& physical = Command().GetDataPhysical();
  // Scripts the list dialog and then opens it. The wanted name is appended as a new last row and
  // selected there, so a name of any length can be picked without being in the material list.
  const auto pick = [this, &physical](const std::wstring& name) {
    host().Dialogs().Expect("QDialogListBox");
    host().Dialogs().Call([name](QWidget& dialog) {
      auto* list = dialog.findChild<QListWidget*>("listWidget");
      list->addItem(QString::fromStdWString(name));
      list->setCurrentRow(list->count() - 1);
    });
    host().Dialogs().Accept();
    Command().GetCtrlMaterial().ListNewMaterial(physical, true);
  };
  // The location and density are filled in first, so that a refused name that had still changed
  // part of the record would be noticed.
  Put(physical.wsLocation, L"Справочник/Стали");
  physical.dMaterialDensity = 0.00785;
  // 300 letters do not fit the name field. The choice is refused as a whole: the name stays empty,
  // location and density keep their values, and the panel still shows the caption for no material.
  pick(std::wstring(300, L'м'));
  EXPECT_EQ(FieldText(physical.wsLocation), L"Справочник/Стали");
  EXPECT_TRUE(FieldText(physical.wsMaterial).empty());
  EXPECT_EQ(physical.dMaterialDensity, 0.00785);
  EXPECT_TRUE(Contains(Control(30559), "value=\"" + Caption(32029) + "\"")) << Control(30559);

  pick(L"Сталь 09Г2С");
  EXPECT_EQ(FieldText(physical.wsMaterial), L"Сталь 09Г2С");
  // A name that fits replaces the old choice, so the location belonging to that choice is emptied
  // with it.
  EXPECT_TRUE(FieldText(physical.wsLocation).empty());
  EXPECT_TRUE(Contains(Control(30559), "value=\"Сталь 09Г2С\"")) << Control(30559);
}

TEST_F(WeldSymbolsPanelTest, CursorInformationOfUnnumberedIdenticalSeams) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  ASSERT_TRUE(Prepare(200));
  Tab().lIndexTypeObozn = 2;
  // Number 0 stands for a seam without a number, which puts text 31041 in the second line of the
  // cursor information.
  Command().SetNumHov(0);
  Command().GetTextOdin().Init();
  EXPECT_EQ(Command().SetInfoCursor(false), Text(30906) + Text(31139) + L"\n" + Text(30876) + Text(31041));
  // 0x80000000 is 2147483648, one more than the largest int32_t, so the bit is written unsigned
  // and cast.
  SetBits(&ParamLibCommand::lParCom1, static_cast<int32_t>(0x80000000u), true);
  // Takes the place of a new Prepare: the running command sees the changed bit after this call,
  // and its second line moves from 31041 to 31182.
  g_CSeamline->InitParamSeamline();
  EXPECT_EQ(Command().SetInfoCursor(false), Text(30906) + Text(31139) + L"\n" + Text(30876) + Text(31182));
  // With the argument true the text is empty, even with the same seam and settings.
  EXPECT_TRUE(Command().SetInfoCursor(true).empty());
}

TEST_F(WeldSymbolsPanelTest, HandlersAreKeyedAndRemovedWithTheCommand) {
  vtapi::IVeltraDocumentPtr drawing = host().CreateDocument(vtapi::vtDocumentDrawing);
  ASSERT_TRUE(Prepare(200));
  // Taken while the drawing command is active, because the count falls to zero once it ends. It is
  // compared with the model's count below.
  const int32_t inDrawing = host().PanelHandlerCount();
  // Comparing the whole list shows that the command registers once, under the library's display
  // name, and that no other owner is present.
  EXPECT_EQ(host().FrameEventOwners(drawing), std::vector<std::wstring>{kSeamlineDisplayName});
  EXPECT_TRUE(host().MouseMove(drawing, 12, 34));
  Command().ExecuteCommandLib();
  // Frame handlers and panel handlers are held separately by the host, so both have to be empty
  // after the command ends.
  EXPECT_TRUE(host().FrameEventOwners(drawing).empty());
  EXPECT_EQ(host().PanelHandlerCount(), 0);

  vtapi::IVeltraDocumentPtr part = host().CreateDocument(vtapi::vtDocumentPart);
  ASSERT_TRUE(Prepare(200));
  // The model has no context-menu type and context panel handlers.
  EXPECT_EQ(inDrawing - host().PanelHandlerCount(), 2);
  Command().ExecuteCommandLib();
  EXPECT_EQ(host().PanelHandlerCount(), 0);
}

}  // namespace
}  // namespace seamline::test
