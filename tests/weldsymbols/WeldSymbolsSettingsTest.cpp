// "WeldSymbols.cfg": what each settings bit keeps, the defaults of an unreadable file, and
// the edited designation's loading.
#include <cstddef>

#include "WeldSymbolsFixture.h"

namespace seamline::test {
namespace {

using WeldSymbolsSettingsTest = WeldSymbolsTest;

// The text part runs from stParSt up to, but not including, isS1_S, and stParDocWeld lies inside
// it. All bytes before and after count as the panel part. A field moved across either border
// changes which settings bit these tests expect to keep it.
constexpr size_t kTextPartBegin = offsetof(ParamFunkcLibOboznWeld, stParSt);
constexpr size_t kTextPartEnd = offsetof(ParamFunkcLibOboznWeld, isS1_S);

// Half-open range: begin is included, end is not. Nothing is checked here, so the vector must hold
// at least end bytes; callers pass a whole record or compare the size first. The casts are there
// because iterator offsets are signed while offsetof gives an unsigned value.
std::vector<uint8_t> Range(const std::vector<uint8_t>& bytes, size_t begin, size_t end) {
  return {bytes.begin() + static_cast<std::ptrdiff_t>(begin), bytes.begin() + static_cast<std::ptrdiff_t>(end)};
}
// Joins the bytes before the text part to those after it. Two results are therefore equal exactly
// when the records agree everywhere outside the text part, padding included.
std::vector<uint8_t> PanelPart(const std::vector<uint8_t>& bytes) {
  std::vector<uint8_t> part = Range(bytes, 0, kTextPartBegin);
  const std::vector<uint8_t> rest = Range(bytes, kTextPartEnd, bytes.size());
  part.insert(part.end(), rest.begin(), rest.end());
  return part;
}
std::vector<uint8_t> TextPart(const std::vector<uint8_t>& bytes) { return Range(bytes, kTextPartBegin, kTextPartEnd); }

// A file whose every part differs from what a command of its own would write.
std::unique_ptr<ParamFunkcLibOboznWeld> MarkedRecord() {
  // The values are picked against the defaults: length 42 instead of 30, length state 2 instead of
  // 3, mass method 2 instead of 1. A test can then tell from one field whether the file was read
  // or the defaults were taken.
  auto record = WeldSymbolsTest::NewRecord();
  record->stParTab.dDlina = 42;
  record->stParTab.iStateDlina = 2;
  record->stParTab.lIndexTypePolka = 3;
  record->stParTab.iMassMethod = 2;
  record->stParamView.width = 321;
  // The first field behind the text part, so this marks the second piece of the panel part.
  record->isS1_S = 7;
  // The path must have at least two characters, otherwise a run that saves the panel part replaces
  // the kind set on the next line with -1.
  Put(record->wsStrFrwHablon, L"шаблон.vfg");
  record->iTypeHovHablonOld = 2;
  Put(record->stParSt.unOb.stParGost.wsTip, L"С5");
  Put(record->stParNoSt.unOb.stParNoGost.wsText, L"особый");
  // No test document has this name, so the number 9 below is not taken over by a command; it
  // starts from 1 instead.
  Put(record->stParDocWeld.wsFileName, L"другой документ");
  record->stParDocWeld.iNumHov = 9;
  return record;
}

// The first run creates the content and the second reads it and saves it again. Equal bytes mean
// that loading and saving lose nothing and that no field changes from run to run.
TEST_F(WeldSymbolsSettingsTest, FileIsOneRecordThatRoundTripsByteForByte) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  StoredParts(true, true);
  Run(200);
  const std::vector<uint8_t> first = FileBytes();
  // Pins the size of the record on disk. A file of any other size is treated as unreadable, so a
  // change to the record's layout would make existing settings files fall back to the defaults.
  ASSERT_EQ(first.size(), 35808u);
  EXPECT_EQ(std::filesystem::status(SettingsFile()).permissions() & std::filesystem::perms::others_write,
            std::filesystem::perms::none);
  Run(200);
  EXPECT_EQ(FileBytes(), first);
  // A file of another command's own making reads back unchanged as well.
  WriteRecord(*MarkedRecord());
  Settings([](ParamLibCommand&) {});
  const std::vector<uint8_t> marked = FileBytes();
  Run(200);
  Run(200);
  const std::unique_ptr<ParamFunkcLibOboznWeld> after = ReadRecord();
  ASSERT_TRUE(after);
  // Chosen fields are checked rather than the whole file, because the save puts the running
  // document's name in place of the marked one.
  EXPECT_EQ(after->stParTab.dDlina, 42);
  EXPECT_EQ(after->stParamView.width, 321);
  EXPECT_EQ(after->isS1_S, 7);
  EXPECT_EQ(FieldText(after->stParSt.unOb.stParGost.wsTip), L"С5");
  EXPECT_EQ(TextPart(FileBytes()).size(), TextPart(marked).size());
}

// The text part is the four text models: a command starts with what the file holds and leaves
// in it what its models hold at the end, read by the next run.
TEST_F(WeldSymbolsSettingsTest, TheTextPartFillsTheTextModelsAndKeepsWhatTheyHoldAtTheEnd) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  StoredParts(false, true);
  std::unique_ptr<ParamFunkcLibOboznWeld> record = MarkedRecord();
  Put(record->stParSt.unOb.stParGost.wsStandart, L"ГОСТ 14771-76");
  Put(record->stParOdin.unOb.stParOdHov.wsLOdHov, L"50");
  Put(record->stParISO.unOb.stParISO.wsSposob_TT, L"111");
  WriteRecord(*record);
  // Prepare loads the file into the command's models, and ExecuteCommandLib saves them. Changes to
  // the models have to be made between the two calls to reach the file.
  ASSERT_TRUE(Prepare(200));
  EXPECT_EQ(Command().GetTextSt().m_sStandart, L"ГОСТ 14771-76");
  EXPECT_EQ(Command().GetTextSt().m_sTip, L"С5");
  EXPECT_EQ(Command().GetTextNoSt().m_CDopZnHer.m_sText, L"особый");
  EXPECT_EQ(Command().GetTextOdin().m_sLOdHov, L"50");
  EXPECT_EQ(Command().GetTextISO().m_sSposob_TT, L"111");
  Command().GetTextSt().m_sTip = L"Т3";
  Command().GetTextISO().m_sSposob_TT = L"135";
  EXPECT_TRUE(Command().ExecuteCommandLib());
  const std::unique_ptr<ParamFunkcLibOboznWeld> saved = ReadRecord();
  ASSERT_TRUE(saved);
  EXPECT_EQ(FieldText(saved->stParSt.unOb.stParGost.wsTip), L"Т3");
  EXPECT_EQ(FieldText(saved->stParISO.unOb.stParISO.wsSposob_TT), L"135");
  // A model that nobody touched is written back with what it loaded, not with its defaults.
  EXPECT_EQ(FieldText(saved->stParNoSt.unOb.stParNoGost.wsText), L"особый");
  EXPECT_EQ(saved->stParISO.lTypeObozn, 4);
  // A new command reads the file just saved, so the changed value has made the full way from model
  // to file to model.
  ASSERT_TRUE(Prepare(200));
  EXPECT_EQ(Command().GetTextSt().m_sTip, L"Т3");
}

TEST_F(WeldSymbolsSettingsTest, EachBitKeepsItsPartAndThePartNotWrittenSurvives) {
  vtapi::IVeltraDocumentPtr drawing = host().CreateDocument(vtapi::vtDocumentDrawing);
  const std::vector<uint8_t> marked = Bytes(*MarkedRecord());
  // Only the text part: the panel part of the file survives the save unchanged.
  WriteBytes(marked);
  StoredParts(false, true);
  Run(200);
  std::vector<uint8_t> after = FileBytes();
  ASSERT_EQ(after.size(), marked.size());
  EXPECT_EQ(PanelPart(after), PanelPart(marked));
  // The document name has been replaced while the type text is still that of the file: the text
  // part was loaded first and then saved, not rebuilt from defaults.
  const std::unique_ptr<ParamFunkcLibOboznWeld> text = ReadRecord();
  EXPECT_EQ(FieldText(text->stParDocWeld.wsFileName), FullName(drawing));
  EXPECT_EQ(FieldText(text->stParSt.unOb.stParGost.wsTip), L"С5");
  // Only the panel part: the text part survives.
  WriteBytes(marked);
  StoredParts(true, false);
  Run(200);
  after = FileBytes();
  EXPECT_EQ(TextPart(after), TextPart(marked));
  // Inequality is enough here: it shows that a save took place, and the equal text part above
  // shows that it kept to its own bytes.
  EXPECT_NE(PanelPart(after), PanelPart(marked));
  // Neither bit in a drawing: the file is neither read nor written.
  StoredParts(false, false);
  WriteBytes(marked);
  ASSERT_TRUE(Prepare(200));
  EXPECT_EQ(Tab().dDlina, 30.0);  // the defaults, not the file's 42
  EXPECT_TRUE(Command().ExecuteCommandLib());
  EXPECT_EQ(FileBytes(), marked);
  // Without a file, a run with both bits off must not create one either.
  std::filesystem::remove(SettingsFile());
  Run(200);
  EXPECT_FALSE(std::filesystem::exists(SettingsFile()));
}

TEST_F(WeldSymbolsSettingsTest, InAModelTheTextPartAlwaysPersistsAndThePanelPartWithItsBit) {
  vtapi::IVeltraDocumentPtr part = host().CreateDocument(vtapi::vtDocumentPart);
  // These are the bits for drawings. With both off, whatever a model still saves cannot come from
  // them; the panel part of a model depends on bit 29 of lParCom1.
  StoredParts(false, false);
  SetBits(&ParamLibCommand::lParCom1, 1 << 29, false);
  // An old file would lend its panel bytes to the save. Starting without one makes the zero length
  // below a sure sign that the panel part was left out.
  std::filesystem::remove(SettingsFile());
  Run(200);
  std::unique_ptr<ParamFunkcLibOboznWeld> record = ReadRecord();
  ASSERT_TRUE(record);
  EXPECT_EQ(FieldText(record->stParDocWeld.wsFileName), FullName(part));
  EXPECT_EQ(record->stParTab.dDlina, 0.0);  // the panel part is not written
  // With the bit the panel part is read (the zeros of the last run) and written.
  SetBits(&ParamLibCommand::lParCom1, 1 << 29, true);
  Run(200);
  // The zero left by the previous run is accepted as a stored length and saved again; it is not
  // replaced by the default of 30.
  EXPECT_EQ(ReadRecord()->stParTab.dDlina, 0.0);
  // Now there is nothing to read, so the panel starts from its defaults, and these are what the
  // run saves.
  std::filesystem::remove(SettingsFile());
  Run(200);
  record = ReadRecord();
  EXPECT_EQ(record->stParTab.dDlina, 30.0);
  EXPECT_EQ(record->stParTab.iMassMethod, 1);
}

TEST_F(WeldSymbolsSettingsTest, MissingShortOrLongFileGivesTheDefaults) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  StoredParts(true, true);
  const std::vector<uint8_t> whole = Bytes(*MarkedRecord());
  // With a record of 35808 bytes the sizes are 0, 35807 and 35809. Being off by a single byte in
  // either direction is enough to reject the file as a whole.
  for (const size_t size : {size_t{0}, whole.size() - 1, whole.size() + 1}) {
    std::vector<uint8_t> bytes = whole;
    // Cuts off the last byte for the short case and appends one filler byte for the long case; the
    // remaining bytes are those of a readable record.
    bytes.resize(size, 0x5A);
    // Size 0 stands for a missing file, not for an empty one.
    if (size == 0) {
      std::filesystem::remove(SettingsFile());
    } else {
      WriteBytes(bytes);
    }
    ASSERT_TRUE(Prepare(200)) << size;
    const TabParWeldAndOther& t = Tab();
    EXPECT_EQ(t.iStateDlinaUpr, 2) << size;
    EXPECT_EQ(t.iStateDlina, 3);
    EXPECT_EQ(t.dDlinaUpr, 20.0);
    // The rejected files still contain 42 here, so 30 shows that no field of them was used.
    EXPECT_EQ(t.dDlina, 30.0);
    EXPECT_EQ(t.iGostStHov + t.iGostNoStHov + t.iGostOdinHov, 3);
    EXPECT_EQ(t.lZnComma, 6);
    EXPECT_EQ(t.lEIMassa, 1);
    EXPECT_TRUE(t.bMinInfo && t.bCursorInfo && t.bDensityBookMaterial);
    // The panel takes the cross-section from the construction element only when the standard
    // designation is linked to one.
    EXPECT_FALSE(t.bSectionKonstrElem);
    // This default follows the library settings, unlike the fixed numbers around it.
    EXPECT_EQ(t.dDefaultSeamSize, g_CSeamline->GetParLib().dDefaultSeamSize);
    EXPECT_EQ(t.iMassMethod, 1);
    EXPECT_EQ(t.dSeamDensitySteel, 0.00785);
    EXPECT_EQ(t.dSeamDensityAluminum, 0.0027);
    EXPECT_EQ(t.dSeamDensityPlastic, 0.00145);
    EXPECT_EQ(t.dMassPerMeterOfSeamSteel, 0.1541);
    EXPECT_EQ(t.dMassPerMeterOfSeamAluminum, 0.0532);
    EXPECT_EQ(t.dMassPerMeterOfSeamPlastic, 0.0286);
    EXPECT_EQ(t.dksuTextShelf, 1.0);
    EXPECT_EQ(Command().GetDataPhysical().dSeamDensity, 0.00785);
  }
}

TEST_F(WeldSymbolsSettingsTest, DamagedPartsOfTheFileAreBroughtBackBeforeUse) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  StoredParts(true, true);
  auto record = MarkedRecord();
  // The next three values are out of range and are each reset on loading: 77 becomes 0, -5 becomes
  // 1 and 9 becomes 0. They do not cause the rest of the file to be refused.
  record->stParTab.lIndexTypePolka = 77;
  record->stParTab.iMassMethod = -5;
  record->stParTab.lEILen = 9;
  record->stDataPhysical.iMassMethod = 12;
  // Differs from the accepted value 0x06001B80 in its top byte. One refused text record resets the
  // other text records too, which is why the type text of the standard seam, itself readable, ends
  // up empty.
  record->stParISO.ulVersionAndSizeDate = 0x09001B80u;  // a record the holder refuses
  for (wchar_t& c : record->wsStrFrwHablon) c = L'x';    // a path without its terminator
  WriteRecord(*record);
  ASSERT_TRUE(Prepare(200));
  EXPECT_EQ(Tab().lIndexTypePolka, 0);
  EXPECT_EQ(Tab().iMassMethod, 1);
  EXPECT_EQ(Tab().lEILen, 0);
  // The marked 9 must not appear: it belongs to another document, and the text part it lies in was
  // refused.
  EXPECT_EQ(Command().GetNumHov(), 1);
  EXPECT_TRUE(Command().ExecuteCommandLib());
  const std::unique_ptr<ParamFunkcLibOboznWeld> saved = ReadRecord();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->stParISO.ulVersionAndSizeDate, 0x06001B80u);
  EXPECT_TRUE(FieldText(saved->stParSt.unOb.stParGost.wsTip).empty());  // the text part took its defaults
  // This cell held x in the damaged file. The run has put a terminator there, so the saved path
  // ends within its array.
  EXPECT_EQ(saved->wsStrFrwHablon[1023], L'\0');
}

TEST_F(WeldSymbolsSettingsTest, TemplateKindNeedsAPathOfTwoCharacters) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  StoredParts(true, true);
  struct Case {
    const wchar_t* path;
    int32_t stored;
  };
  // The kind 3 is kept for "ab" but becomes -1 for an empty path and for "a".
  for (const Case& c : {Case{L"", -1}, Case{L"a", -1}, Case{L"ab", 3}}) {
    auto record = NewRecord();
    Put(record->wsStrFrwHablon, c.path);
    record->iTypeHovHablonOld = 3;
    WriteRecord(*record);
    Run(200);
    EXPECT_EQ(ReadRecord()->iTypeHovHablonOld, c.stored) << c.path;
  }
}

TEST_F(WeldSymbolsSettingsTest, NumberAndCountComeBackOnlyForTheSameDocument) {
  vtapi::IVeltraDocumentPtr drawing = host().CreateDocument(vtapi::vtDocumentDrawing);
  // The name, number and count all lie in the text part, so its bit alone is enough.
  StoredParts(false, true);
  struct Case {
    std::wstring name;
    int32_t number, count;
  };
  // The whole name has to match. One character added at the end or dropped at the front catches a
  // comparison that looks at only part of it; the stored 5 and 3 then give way to 1 and 0.
  for (const Case& c : {Case{FullName(drawing), 5, 3}, Case{FullName(drawing) + L"x", 1, 0},
                        Case{FullName(drawing).substr(1), 1, 0}}) {
    auto record = NewRecord();
    Put(record->stParDocWeld.wsFileName, c.name.c_str());
    record->stParDocWeld.iNumHov = 5;
    record->stParDocWeld.iSummHov = 3;
    WriteRecord(*record);
    ASSERT_TRUE(Prepare(200));
    EXPECT_EQ(Command().GetNumHov(), c.number);
    EXPECT_EQ(Command().GetSummHov(), c.count);
  }
}

TEST_F(WeldSymbolsSettingsTest, PhysicalDataAreWrittenWithoutMassLengthsAndSums) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  // The physical data are saved although the text bit is off, so they go with the panel part.
  StoredParts(true, false);
  auto record = NewRecord();
  DATA_PHYSICAL_OBJ& p = record->stDataPhysical;
  p.dSeamMass = 5;
  p.dLwObj = 100;
  p.dLwSeam = 90;
  p.dSeamMassSumm = 7;
  p.dSeamLenSumm = 300;
  p.dSection = 12.5;
  p.iMassMethod = 2;
  // The method is set in both places, so the expected 2 does not depend on which of them the
  // command prefers.
  record->stParTab.iMassMethod = 2;
  WriteRecord(*record);
  Run(200);
  const DATA_PHYSICAL_OBJ saved = ReadRecord()->stDataPhysical;
  // The stored values add up to 502 and none is negative, so a sum of zero means that each of the
  // five was cleared.
  EXPECT_EQ(saved.dSeamMass + saved.dLwObj + saved.dLwSeam + saved.dSeamMassSumm + saved.dSeamLenSumm, 0.0);
  EXPECT_EQ(saved.dSection, 12.5);
  EXPECT_EQ(saved.iMassMethod, 2);
}

TEST_F(WeldSymbolsSettingsTest, StartValuesOfAModelAndOfTheSettingsBits) {
  host().CreateDocument(vtapi::vtDocumentPart);
  SetBits(&ParamLibCommand::lParCom1, 1 << 29, false);  // the kind comes from the settings
  // In a model, kinds from 4 up are not taken from the settings: 4 and 5 start as kind 0, while 1
  // stays 1.
  for (const int32_t kind : {4, 5, 1}) {
    Settings([kind](ParamLibCommand& p) { p.lIndexTip = kind; });
    ASSERT_TRUE(Prepare(200));
    EXPECT_EQ(Tab().lIndexTypeObozn, kind >= 4 ? 0 : kind) << kind;
    EXPECT_EQ(Tab().iSvzRazmerObozn, 0);
  }
  // The settings still hold kind 1 from the last pass of the loop; only this bit differs from that
  // run.
  SetBits(&ParamLibCommand::lParCom, 1 << 9, true);
  ASSERT_TRUE(Prepare(200));
  EXPECT_EQ(Tab().iSvzRazmerObozn, 1);
}

TEST_F(WeldSymbolsSettingsTest, StoredMassMethodDecidesTheManualInput) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  StoredParts(true, false);
  struct Case {
    int32_t stored, method;
    bool manual;
  };
  // Only method 3 switches the manual input on. The stored 0 is no valid method and becomes 1,
  // which leaves it off.
  for (const Case& c : {Case{3, 3, true}, Case{0, 1, false}, Case{2, 2, false}}) {
    auto record = NewRecord();
    record->stParTab.iMassMethod = c.stored;
    WriteRecord(*record);
    ASSERT_TRUE(Prepare(200));
    EXPECT_EQ(Tab().iMassMethod, c.method) << c.stored;
    EXPECT_EQ(Tab().bInputLenMassSvHov, c.manual) << c.stored;
  }
}

TEST_F(WeldSymbolsSettingsTest, WithoutTheDocumentFrameTheCommandRecords30024) {
  vtapi::IVeltraDocumentPtr drawing = host().CreateDocument(vtapi::vtDocumentDrawing);
  host().SetDocumentFrameAvailable(drawing, false);
  Run(200);
  ASSERT_EQ(host().Messages().size(), 1u);
  // Position 0 means that the message begins with the text of 30024; the name of the function
  // where it happened follows within the same message.
  EXPECT_EQ(host().Messages()[0].text.find(Text(30024)), 0u);
  EXPECT_NE(host().Messages()[0].text.find(L"CWeldSymbols::IDocumentFrame"), std::wstring::npos);
  // The command stopped before starting its process in the host.
  EXPECT_TRUE(host().ProcessesRun().empty());
}

// ---------------------------------------------------------------- the edited designation

class EditedDesignationTest : public WeldSymbolsTest {
 protected:
  // A designation macro of the kind in the view, edited by the host.
  vtapi::IMacroObjectPtr Edit(const ParamMacroObozn& record, const vtapi::IViewPtr& view = nullptr) {
    // A test that needs a view creates the drawing itself beforehand, and that one is then kept.
    // The macro has to be in the drawing before the host can be told that it is being edited.
    drawing_ = drawing_ ? drawing_ : host().CreateDocument(vtapi::vtDocumentDrawing);
    vtapi::IMacroObjectPtr macro = AddDesignation(drawing_, record, view);
    host().SetEditObject(drawing_, macro);
    return macro;
  }
  static ParamMacroObozn MadeInModel(int32_t kind) {
    ParamMacroObozn record = DesignationRecord(kind);
    // Only the top bit is set; it marks a designation that came from a model. The cast is needed
    // because 0x80000000 is beyond the positive range of int32_t.
    record.lParamAll = static_cast<int32_t>(0x80000000u);
    return record;
  }
  vtapi::IVeltraDocumentPtr drawing_;
};

TEST_F(EditedDesignationTest, RecordOfTheMacroGivesTheKindAndTheEditingValues) {
  ParamMacroObozn record = DesignationRecord(1);
  record.unOb.stParNoGost.iNumHov = 4;
  record.unOb.stParNoGost.iSummHov = 2;
  record.iMassMethod = 3;
  record.dLwSeam = 55;
  // Both parts are switched on, so the untouched file at the end is due to the editing and not to
  // the bits.
  StoredParts(true, true);
  Edit(record);
  ASSERT_TRUE(Prepare(200));
  const TabParWeldAndOther& t = Tab();
  EXPECT_EQ(t.lIndexTypeObozn, 1);
  EXPECT_TRUE(t.bEditPoint);
  EXPECT_FALSE(t.bOtvetvl || t.bOtvetvlSave || t.bCreateLineVin || t.bProperty);
  EXPECT_EQ(t.lZnComma, 6);
  EXPECT_EQ(t.lEILen, 0);
  EXPECT_EQ(t.lEIMassa, 1);
  EXPECT_EQ(t.typeCreateOb, 0);
  EXPECT_EQ(Command().GetNumHov(), 4);
  EXPECT_EQ(Command().GetSummHov(), 2);
  EXPECT_EQ(Command().GetDataPhysical().dLwSeam, 55);
  EXPECT_EQ(Command().GetTypeRunCursor(), 5);
  EXPECT_TRUE(Command().GetBranchs2D());
  // An edited drawing designation leaves the settings file untouched.
  const bool existed = std::filesystem::exists(SettingsFile());
  // Read after Prepare, so the comparison covers what ExecuteCommandLib does.
  const std::vector<uint8_t> before = FileBytes();
  EXPECT_TRUE(Command().ExecuteCommandLib());
  EXPECT_EQ(std::filesystem::exists(SettingsFile()), existed);
  EXPECT_EQ(FileBytes(), before);
}

// The loading fails and says why the record cannot be read, not as a failure of the library.
TEST_F(EditedDesignationTest, UnreadableMacroFailsTheLoading) {
  ParamMacroObozn record = DesignationRecord(0);
  record.ulVersionAndSizeDate = 0x07001B80u;
  Edit(record);
  Run(200);
  ASSERT_EQ(host().Messages().size(), 1u);
  // The text has to match in full: unlike the message for 30024, this one carries no function
  // name.
  EXPECT_EQ(host().Messages()[0].text, Text(31457));
  EXPECT_EQ(host().Messages()[0].type, vtapi::vtMessageWarning);
}

TEST_F(EditedDesignationTest, ModelDesignationInAnAssociativeViewIsRefused) {
  drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
  veltra::ViewSpec spec;
  spec.number = 2;
  spec.type = vtapi::vt_Arbitrary;
  vtapi::IViewPtr view = host().AddView(drawing_, spec);
  vtapi::IMacroObjectPtr macro = Edit(MadeInModel(0), view);
  // A copy of the macro's data from before the attempt, to show that a refusal writes nothing into
  // the designation.
  const std::vector<uint8_t> before = vtapi::IUserParametersPtr(macro)->GetUserData();
  ASSERT_FALSE(Prepare(200));
  // The user has already been told why, so -4 is the status for which the dispatcher adds no
  // message of its own.
  EXPECT_EQ(g_CSeamline->GetLibError(), -4);
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(31276)});
  EXPECT_EQ(host().Messages()[0].type, vtapi::vtMessageWarning);
  EXPECT_EQ(vtapi::IUserParametersPtr(macro)->GetUserData(), before);
  // Through the dispatcher the silent status shows nothing more.
  host().ClearMessages();
  Run(200);
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(31276)});
  EXPECT_TRUE(host().ProcessesRun().empty());
}

TEST_F(EditedDesignationTest, ModelDesignationBecomesADrawingDesignationByBitOrAnswer) {
  Edit(MadeInModel(0));
  // With this bit the conversion happens without asking; without it the answer to the question
  // decides.
  SetBits(&ParamLibCommand::lParCom2, 1 << 15, true);
  ASSERT_TRUE(Prepare(200));
  EXPECT_EQ(Tab().typeCreateOb, 2);
  EXPECT_EQ(QuestionsShown(), 0u);
  SetBits(&ParamLibCommand::lParCom2, 1 << 15, false);
  std::wstring question;
  // The answer has to be queued first, because the question comes up inside Prepare. Its text is
  // stored in the variable for the check below.
  AnswerQuestion(true, &question);
  ASSERT_TRUE(Prepare(200));
  EXPECT_EQ(Tab().typeCreateOb, 2);
  EXPECT_EQ(question, Text(31345));
  AnswerQuestion(false);
  EXPECT_FALSE(Prepare(200));
  EXPECT_EQ(g_CSeamline->GetLibError(), -4);
  // The count runs over the whole test: none with the bit set, then one for the yes and one for
  // the no.
  EXPECT_EQ(QuestionsShown(), 2u);
  // Each question is modal over the host main window, which is disabled while it runs.
  for (const veltra::ShownWindow& window : host().Dialogs().Windows()) {
    if (window.className != "QDialogQuestion") continue;
    EXPECT_TRUE(window.modal);
    EXPECT_FALSE(window.mainWindowEnabled);
  }
}

}  // namespace
}  // namespace seamline::test

namespace seamline::test {
namespace {

// The 3D library's call-in: the parameter bytes of a 3D seam's designation.
class CallInDataTest : public WeldSymbolsTest {
 protected:
  void SetUp() override {
    WeldSymbolsTest::SetUp();
    host().CreateDocument(vtapi::vtDocumentPart);
    // The library is given addresses, and data_ is still empty at this point. The tests fill it
    // afterwards, and Prepare sees the new content, so the members must stay alive and in place
    // until ClearParam3D.
    g_CSeamline->SetData3D(&version_, &data_, &params_);
  }
  void TearDown() override {
    // The library object is global and outlives the test, so it has to let go of the members'
    // addresses before they are destroyed.
    g_CSeamline->ClearParam3D();
    WeldSymbolsTest::TearDown();
  }
  int32_t version_ = 6;
  std::vector<uint8_t> data_;
  std::wstring params_;
};

TEST_F(CallInDataTest, BytesOfADesignationGiveItsKindNumberAndCount) {
  ParamMacroObozn record = DesignationRecord(1);
  record.unOb.stParNoGost.iNumHov = 3;
  record.unOb.stParNoGost.iSummHov = 4;
  record.dSeamSize3D = 5;
  const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
  // The call-in data are the record's plain memory image at its exact size, with nothing before or
  // after it.
  data_.assign(bytes, bytes + sizeof record);
  ASSERT_TRUE(Prepare(200));
  EXPECT_EQ(Tab().lIndexTypeObozn, 1);
  EXPECT_EQ(Command().GetNumHov(), 3);
  EXPECT_EQ(Command().GetSummHov(), 4);
  EXPECT_EQ(Command().GetDataPhysical().dSeamSize3D, 5);
}

TEST_F(CallInDataTest, EmptyBytesStartAStandardSeamExceptForTheTextMode) {
  Settings([](ParamLibCommand& p) { p.lIndexTip = 2; });
  // With the bit off the kind comes from the settings rather than from the settings file, so the 2
  // set above would apply if the call-in did not override it.
  SetBits(&ParamLibCommand::lParCom1, 1 << 29, false);
  ASSERT_TRUE(Prepare(200));
  EXPECT_EQ(Tab().lIndexTypeObozn, 0);
  EXPECT_EQ(Command().GetTextSt().m_sStandart, FieldText(g_CSeamline->GetParLib().wsStrStandart));
  // Command 196 keeps the 2 of the settings, where command 200 started with 0 from the same empty
  // bytes.
  ASSERT_TRUE(Prepare(196));
  EXPECT_EQ(Tab().lIndexTypeObozn, 2);
}

TEST_F(CallInDataTest, UnreadableBytesFailTheLoading) {
  // Bytes that are present but unreadable are an error; unlike empty ones, they do not lead to a
  // new standard seam.
  data_.assign(100, 0x11);
  EXPECT_FALSE(Prepare(200));
  EXPECT_EQ(g_CSeamline->GetLibError(), 30025);
  // The failing function is recorded with the path of calls that led to it, which tells this
  // failure from others with the same code.
  EXPECT_EQ(g_CSeamline->GetLibErrorFunction(), L"InitParamCommand::CDataMacro::LoadParamByVector");
}

}  // namespace
}  // namespace seamline::test
