// The panels of the weld-info and 3D-to-2D commands as the options make them.
#include "WeldInfoFixture.h"

namespace seamline::test {
namespace {

// Each test lays down its starting point first, as bytes in a settings file or as control values
// and button presses, then runs command 214 or 223 and looks at the result. Panels are checked
// through the host's text for one control, in which the current list entry is quoted after a star.
// What a run leaves behind is checked in the same files, so the path is file to panel to file. Two
// tests also work on a prepared command, where options and controls can be read directly.
class WeldInfoPanelTest : public WeldInfoTest {
 protected:
  // The weld-info record of "WeldSymbols.cfg" changed by `change`, the rest a filled record.
  void StoreInfoSettings(const std::function<void(TabParWeldAndOther&)>& change) {
    // The two preset values are in place before the change runs, so a test names only the fields
    // it varies and may override these as well. A preset of 3 decimal places is kept by the
    // command, whereas 0 would come back as 6.
    auto record = NewRecord();
    record->stParTab.lZnComma = 3;
    record->stParTab.lEIMassa = 1;
    change(record->stParTab);
    WriteRecord(*record);
  }
  void StoreOptions(const std::vector<uint8_t>& bytes) {
    // Truncating matters because the length of this file is itself under test: leftover bytes of a
    // longer earlier file would change it.
    std::ofstream out(std::filesystem::path(GetPathLibConfigFile(L"Weld3DTo2D.cfg")), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::vector<uint8_t> StoredOptions() const {
    std::ifstream in(std::filesystem::path(GetPathLibConfigFile(L"Weld3DTo2D.cfg")), std::ios::binary);
    // A file that cannot be opened reads as an empty vector, so a comparison with eight expected
    // bytes fails instead of passing by chance.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

TEST_F(WeldInfoPanelTest, MissingSettingsFileGivesTheDefaultsAndIsNotWritten) {
  std::filesystem::remove(SettingsFile());
  Run(214);
  EXPECT_NE(host().ControlText(31079).find("*\"6\""), std::string::npos) << host().ControlText(31079);
  EXPECT_NE(host().ControlText(31086).find("*" + ToUtf8(L"\"" + Text(31090) + L"\"")), std::string::npos);
  EXPECT_NE(host().ControlText(31091).find(" checked"), std::string::npos);
  EXPECT_NE(host().ControlText(31094).find(" checked"), std::string::npos);
  EXPECT_NE(host().ControlText(31157).find(" hidden"), std::string::npos);
  EXPECT_NE(host().ControlText(30818).find("30237(glyph 63237"), std::string::npos);
  EXPECT_NE(host().ControlText(30818).find(" disabled)"), std::string::npos) << host().ControlText(30818);
  EXPECT_FALSE(std::filesystem::exists(SettingsFile()));
}

TEST_F(WeldInfoPanelTest, StoredDecimalPlacesAreShownAndZeroOrOutOfRangeBecomesSix) {
  struct Case {
    int32_t stored, shown;
  };
  // 3 is kept, while 0, 11 and -2 each become 6.
  for (const Case& c : {Case{3, 3}, Case{0, 6}, Case{11, 6}, Case{-2, 6}}) {
    StoreInfoSettings([&](TabParWeldAndOther& t) { t.lZnComma = c.stored; });
    Run(214);
    const std::string list = host().ControlText(31079);
    EXPECT_NE(list.find("*\"" + std::to_string(c.shown) + "\""), std::string::npos) << c.stored << list;
    // The record is read after the run, so the replaced value must have reached the file and not
    // just the list.
    EXPECT_EQ(ReadRecord()->stParTab.lZnComma, c.shown) << c.stored;
  }
}

TEST_F(WeldInfoPanelTest, SavingChangesOnlyTheWeldInfoPartOfTheSharedFile) {
  StoreInfoSettings([](TabParWeldAndOther& t) { t.bMinInfo = false; });
  const std::vector<uint8_t> before = FileBytes();
  // Both values differ from the stored ones: lEIMassa goes from 1 to 0 and bMinInfo from false to
  // true, so the run has something to save.
  Value(31086, Text(31089));
  Value(31091, L"1");
  Run(214);
  const std::vector<uint8_t> after = FileBytes();
  // The comparison below takes its length from the first buffer alone, so unequal sizes must stop
  // the test here.
  ASSERT_EQ(after.size(), before.size());
  // The weld-info settings are the leading part of the record, so every byte from their end
  // onwards has to stay as it was.
  EXPECT_TRUE(std::equal(before.begin() + sizeof(TabParWeldAndOther), before.end(),
                         after.begin() + sizeof(TabParWeldAndOther)));
  EXPECT_EQ(ReadRecord()->stParTab.lEIMassa, 0);
  EXPECT_TRUE(ReadRecord()->stParTab.bMinInfo);
}

TEST_F(WeldInfoPanelTest, BriefInformationHidesThePropertyCheckBoxUntilCleared) {
  StoreInfoSettings([](TabParWeldAndOther& t) { t.bMinInfo = true; });
  // These steps are given before the run and take effect in this order: a print with the box set,
  // the clearing, then a second print.
  Print();
  Value(31091, L"0");
  Print();
  Run(214);
  const auto prints = Prints();
  ASSERT_EQ(prints.size(), 2u);
  const std::string caption = ToUtf8(Text(31157));
  EXPECT_FALSE(Contains(prints[0], caption));
  EXPECT_TRUE(Contains(prints[1], caption));
}

TEST_F(WeldInfoPanelTest, TransferOptionsFromTheFileAndPointingAtEveryStart) {
  // The first byte sets box 31332, the second leaves box 31339 clear, and the number 2 at offset 4
  // picks the third entry of list 31340.
  StoreOptions({1, 0, 0, 0, 2, 0, 0, 0});
  // Another button than 31334 is pressed in the first run, so the second one would show it if the
  // choice were kept.
  Command(31333, 31336);
  Run(223);
  EXPECT_NE(host().ControlText(31332).find(" checked"), std::string::npos);
  EXPECT_NE(host().ControlText(31339).find(" unchecked"), std::string::npos);
  EXPECT_NE(host().ControlText(31340).find("*" + ToUtf8(L"\"" + Text(31344) + L"\"")), std::string::npos)
      << host().ControlText(31340);
  // A new run shows pointing whatever the last one used.
  Run(223);
  EXPECT_NE(host().ControlText(31333).find("31334(glyph 59812"), std::string::npos);
  const std::string radio = host().ControlText(31333);
  EXPECT_NE(radio.find(ToUtf8(L"\"" + Text(31334) + L"\" checked")), std::string::npos) << radio;
  auto command = Prepared<CWeldSymbols3DTo2D>(223);
  EXPECT_EQ(command->GetTypeSelect(), slSelectUkaz);
  SLPropCtrlBase reader;
  reader.InitPropCtrlBase(command.get());
  EXPECT_EQ(reader.GetListCurrentStringIndex(31340), 2);
  EXPECT_EQ(command->GetTypeCreate(), slCreateWeld2D);
}

TEST_F(WeldInfoPanelTest, TransferOptionsFileOfAnotherSizeOrWithBadValuesGivesDefaults) {
  struct Case {
    std::vector<uint8_t> bytes;
    slPar3DTo2D expected;
  };
  // Only a length of exactly eight bytes is accepted: with 7 or 9 the set flags are dropped as
  // well. In a file of the right length a bad find kind falls back alone, and the flag beside it
  // is kept.
  const Case cases[] = {
      {{1, 1, 0, 0, 1, 0, 0}, {false, false, slFind3D}},  // 7 bytes
      {{1, 1, 0, 0, 1, 0, 0, 0, 0}, {false, false, slFind3D}},
      {{2, 0, 0, 0, 5, 0, 0, 0}, {true, false, slFind3D}},  // a flag byte of 2 is set, find kind 5 is none
      {{0, 1, 0, 0, 1, 0, 0, 0}, {false, true, slFind2DLM3D}},
  };
  for (const Case& c : cases) {
    StoreOptions(c.bytes);
    auto command = Prepared<CWeldSymbols3DTo2D>(223);
    const slPar3DTo2D& options = command->GetOptions();
    EXPECT_EQ(options.bCalculate, c.expected.bCalculate) << c.bytes.size();
    EXPECT_EQ(options.bSelectAssocativView, c.expected.bSelectAssocativView) << c.bytes.size();
    EXPECT_EQ(options.typeFind, c.expected.typeFind) << c.bytes.size();
  }
  // With no file to start from, one changed box must write all eight bytes, the rest of them at
  // their defaults.
  std::filesystem::remove(GetPathLibConfigFile(L"Weld3DTo2D.cfg"));
  Value(31339, L"1");
  Run(223);
  EXPECT_EQ(StoredOptions(), (std::vector<uint8_t>{0, 1, 0, 0, 0, 0, 0, 0}));
}

TEST_F(WeldInfoPanelTest, EveryWrapperIsCreatedOnceOnItsCommand) {
  auto info = Prepared<CWeldSymbolsInfo>(214);
  auto transfer = Prepared<CWeldSymbols3DTo2D>(223);
  // Zeroed on purpose: the check at the end needs lZnComma to start at 0.
  TabParWeldAndOther tab{};
  SLPropCtrlCalculMethodInfo mass;
  SLPropCtrlParamInfo format;
  SLPropCtrlControlInfo display;
  SLPropCtrlServisInfo service;
  SLPropCtrlParamSeam3DTo2D options;
  SLPropCtrlSelectSeam3DTo2D select;
  struct Case {
    const char* name;
    CBaseProcess* command;
    // The wrappers take different further arguments, so each is bound in a lambda that leaves only
    // the command open. The lambdas refer to the locals above, which therefore have to be declared
    // before the table.
    std::function<bool(CBaseProcess*)> create;
  };
  const Case cases[] = {
      {"mass", info.get(), [&](CBaseProcess* p) { return mass.CreatePropCtrlCalculMethodInfo(p); }},
      {"format", info.get(), [&](CBaseProcess* p) { return format.CreatePropCtrlParamInfo(p, tab); }},
      {"display", info.get(), [&](CBaseProcess* p) { return display.CreatePropCtrlControlInfo(p, tab); }},
      {"service", info.get(), [&](CBaseProcess* p) { return service.CreatePropCtrlServisInfo(p); }},
      {"options", transfer.get(), [&](CBaseProcess* p) { return options.CreatePropCtrlParamSeam3DTo2D(p, false, true); }},
      {"select", transfer.get(), [&](CBaseProcess* p) { return select.CreatePropCtrlSelectSeam3DTo2D(p, 1); }},
  };
  for (const Case& c : cases) {
    // The null command comes first to show that a refused call does not use up the wrapper, which
    // must still succeed on the next line.
    EXPECT_FALSE(c.create(nullptr)) << c.name;
    EXPECT_TRUE(c.create(c.command)) << c.name;
    const int32_t controls = ControlCount(*c.command);
    // A second creation is refused and must not add controls either, hence the count taken between
    // the two calls.
    EXPECT_FALSE(c.create(c.command)) << c.name;
    EXPECT_EQ(ControlCount(*c.command), controls) << c.name;
  }
  // The decimal places of the record: 0 became 6 while the list was filled.
  EXPECT_EQ(tab.lZnComma, 6);
}

}  // namespace
}  // namespace seamline::test
