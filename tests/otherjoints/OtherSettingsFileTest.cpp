// The settings files of the other-joint kinds: exact size, the parts each kind keeps, the
// values never stored, and stored texts and kinds read within their bounds.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "CConnectOther.h"
#include "OtherCommandFixture.h"
#include "SLEntry.h"
#include "SLHelpers.h"

namespace seamline::test {
namespace {

namespace fs = std::filesystem;

constexpr int32_t kKeepGlue = 1 << 21;
constexpr int32_t kKeepSoldering = 1 << 20;
// Bit 31 is the sign bit of int32_t, so the shift is done on an unsigned value and then cast. The
// constant is negative and is good only as a mask.
constexpr int32_t kKeepSolderingTexts = static_cast<int32_t>(1u << 31);

class OtherSettingsFileTest : public OtherCommandTest {
 protected:
  // The bits replace the whole of lParCom3 instead of being added to it, so a test that needs two
  // keep bits has to pass them together in one call.
  void Keep(int32_t bits) {
    Settings([bits](ParamLibCommand& s) { s.lParCom3 = bits; });
  }
  // The stream closes when the function returns, so the record is on disk before the command under
  // test opens the file.
  static void Write(const std::wstring& name, const ParamFunkcLibOther& record) {
    std::ofstream out(ConfigFile(name), std::ios::binary);
    out.write(reinterpret_cast<const char*>(&record), sizeof record);
  }
  // Both conditions are needed: the count catches a file that is too short, and the file size
  // catches one with bytes after the record, which a read of this length would not notice.
  static bool Read(const std::wstring& name, ParamFunkcLibOther& record) {
    std::ifstream in(ConfigFile(name), std::ios::binary);
    in.read(reinterpret_cast<char*>(&record), sizeof record);
    return in.gcount() == sizeof record && fs::file_size(ConfigFile(name)) == sizeof record;
  }
  // Builds a record whose values can be traced. The length 44 differs from the default 30 and from
  // the 55 that tests type into the panel, so the number in a printed panel or a saved file tells
  // where it came from. The five measures are all nonzero, so a cleared one shows up.
  static ParamFunkcLibOther Stored() {
    ParamFunkcLibOther record;
    CConnectOther::InitParamFunkcLibOther(record);
    record.stTabPar.bEditPoint = true;
    record.stTabPar.dDlina = 44;
    record.stTabPar.iStateDlina = vtapi::vtCheckFixed;
    DATA_PHYSICAL_OBJ& physical = record.stDataPhysical;
    physical.dLwObj = 1;
    physical.dLwSeam = 2;
    physical.dSeamMass = 3;
    physical.dSeamMassSumm = 4;
    physical.dSeamLenSumm = 5;
    physical.dMaterialDensity = 7.8;
    return record;
  }
  // This is a complete run of the command and not a mere query: it reads the settings file, prints
  // the panel and, with the keep bit set, writes the file again.
  std::string ArrowLength(uint32_t command) { return LineOf(RunAndPrint(command), 30184); }
};

TEST_F(OtherSettingsFileTest, SavedFileHoldsNoPointEditingAndNoMeasures) {
  Keep(kKeepGlue);
  Write(L"ConnectGlue.cfg", Stored());
  // The blank after the number is part of the match; without it 440 or 44.5 would pass as well.
  // This run also does the saving that the checks below rely on.
  EXPECT_NE(ArrowLength(207).find("value=44 "), std::string::npos);
  ParamFunkcLibOther saved;
  ASSERT_TRUE(Read(L"ConnectGlue.cfg", saved));
  EXPECT_FALSE(saved.stTabPar.bEditPoint);
  EXPECT_EQ(saved.stTabPar.dDlina, 44);
  const DATA_PHYSICAL_OBJ& physical = saved.stDataPhysical;
  for (double measure : {physical.dLwObj, physical.dLwSeam, physical.dSeamMass, physical.dSeamMassSumm,
                         physical.dSeamLenSumm}) {
    EXPECT_EQ(measure, 0);
  }
  // The density stands in the same structure as the measures but is a setting, so it has to
  // survive the clearing.
  EXPECT_EQ(physical.dMaterialDensity, 7.8);
  EXPECT_EQ(fs::status(ConfigFile(L"ConnectGlue.cfg")).permissions() & fs::perms::others_write, fs::perms::none);
}

TEST_F(OtherSettingsFileTest, AFileOfAnotherSizeGivesTheDefaults) {
  Keep(kKeepGlue);
  // One byte too few and one byte too many. In both files the length 44 is still at its proper
  // place, so the printed 30 shows that the whole record was refused and not just its end.
  for (size_t size : {sizeof(ParamFunkcLibOther) - 1, sizeof(ParamFunkcLibOther) + 1}) {
    const ParamFunkcLibOther record = Stored();
    std::string bytes(reinterpret_cast<const char*>(&record), sizeof record);
    bytes.resize(size, '\0');
    // The stream is a temporary and closes at the end of this statement. A named stream still open
    // at the next line might not have flushed its bytes when the command reads the file.
    std::ofstream(ConfigFile(L"ConnectGlue.cfg"), std::ios::binary) << bytes;
    EXPECT_NE(ArrowLength(207).find("value=30 "), std::string::npos) << size;
  }
}

TEST_F(OtherSettingsFileTest, WithoutAKeepBitEveryRunStartsFromTheDefaults) {
  Keep(0);
  for (uint32_t command : {207u, 209u, 210u}) {
    // The 55 is typed for the first run alone. The second run gets no input, so a length of 55
    // there could come only from something that was kept.
    Value(30184, L"55");
    RunAndPrint(command);
    EXPECT_NE(ArrowLength(command).find("value=30 "), std::string::npos) << command;
  }
  for (const wchar_t* file : {L"ConnectGlue.cfg", L"ConnectSewing.cfg", L"ConnectBrackets.cfg"}) {
    EXPECT_FALSE(fs::exists(ConfigFile(file)));
  }
}

// Bit 31 without bit 20: of the whole record just the soldering texts may change in the file. The
// panel part and the measures written beforehand must come back untouched, unlike the glue case,
// where saving clears the measures.
TEST_F(OtherSettingsFileTest, SolderingKeepsOnlyItsTextsWithBit31) {
  Keep(kKeepSolderingTexts);
  Write(L"ConnectSoldering.cfg", Stored());
  Value(32108, L"ГОСТ 21931-76");
  Value(32062, L"ПОС 61");
  // This value must end up nowhere: the file keeps its 44, and the next panel starts from the
  // default 30.
  Value(30184, L"55");
  RunAndPrint(206);
  ParamFunkcLibOther saved;
  ASSERT_TRUE(Read(L"ConnectSoldering.cfg", saved));
  EXPECT_EQ(saved.stTabPar.dDlina, 44);  // the panel part as stored before
  EXPECT_EQ(saved.stDataPhysical.dLwObj, 1);
  const std::string panel = RunAndPrint(206);
  EXPECT_NE(LineOf(panel, 32061).find("text=\"ПОС 61 ГОСТ 21931-76\""), std::string::npos) << panel;
  EXPECT_NE(LineOf(panel, 30184).find("value=30 "), std::string::npos) << panel;  // options from the defaults
}

TEST_F(OtherSettingsFileTest, StoredTextsAndKindsAreReadWithinBounds) {
  Keep(kKeepSoldering | kKeepSolderingTexts);
  ParamFunkcLibOther record = Stored();
  record.stTabPar.iTypeHerohv = 9;
  record.stTabPar.lIndexTypePolka = 7;
  // Both loops fill their arrays to the last element and leave no terminator. A reader that
  // trusted the stored text would run past the array, so 32 characters must come back as 31 and 64
  // as 63.
  for (size_t i = 0; i < 32; ++i) record.stParOther.wsStandart[i] = L'Г';
  for (size_t i = 0; i < 64; ++i) record.stParOther.wsObozn[4][i] = L'П';
  Write(L"ConnectSoldering.cfg", record);
  const std::string panel = RunAndPrint(206);
  // The stored kind 9 is out of range and is shown as the choice 30190; the file saved by the same
  // run then holds 0 for it.
  EXPECT_NE(LineOf(panel, 30187).find("30190(glyph 59172 tip \"" + ToUtf8(Text(30190)) + "\" checked)"),
            std::string::npos)
      << panel;
  EXPECT_NE(LineOf(panel, 32061).find("text=\"" + ToUtf8(std::wstring(63, L'П') + L" " + std::wstring(31, L'Г')) + "\""), std::string::npos) << panel;
  ParamFunkcLibOther saved;
  ASSERT_TRUE(Read(L"ConnectSoldering.cfg", saved));
  // Packed fields are copied before they are compared: no reference binds to them.
  const int32_t typeHerohv = saved.stTabPar.iTypeHerohv;
  const int32_t typePolka = saved.stTabPar.lIndexTypePolka;
  const wchar_t lastOfStandard = saved.stParOther.wsStandart[31];
  EXPECT_EQ(typeHerohv, 0);
  EXPECT_EQ(typePolka, 0);
  EXPECT_EQ(lastOfStandard, L'\0');
}

TEST_F(OtherSettingsFileTest, AStoredFirstEntryMakesTheSolderedDesignationCompound) {
  Keep(kKeepSoldering | kKeepSolderingTexts);
  ParamFunkcLibOther record = Stored();
  const std::wstring solder = L"ПОС 40";
  // Just the six characters are copied, so the end of the text relies on the zeros that the
  // initialised record has behind them.
  for (size_t i = 0; i < solder.size(); ++i) record.stParOther.wsObozn[0][i] = solder[i];
  record.stParOther.dThickness[0] = 0.2;
  Write(L"ConnectSoldering.cfg", record);
  const std::string panel = RunAndPrint(206);
  EXPECT_NE(LineOf(panel, 32062).find("32105(glyph 63236/63236 tip \"" + ToUtf8(Text(32105)) + "\" checked)"),
            std::string::npos)
      << panel;
  // The row comes from entry 0: its text, the thickness 0.2 set above, and zeros for the two sizes
  // left alone.
  EXPECT_NE(LineOf(panel, 32101).find("(\"ПОС 40\" \"0.2\" \"0\" \"0\")"), std::string::npos) << panel;
}

TEST_F(OtherSettingsFileTest, AStandardOfAnotherKindNamesNoTable) {
  Keep(kKeepSolderingTexts);
  ParamFunkcLibOther record = Stored();
  const std::wstring glueStandard = L"ГОСТ 12172-74";  // a table of the database, but not a soldering standard
  for (size_t i = 0; i < glueStandard.size(); ++i) record.stParOther.wsStandart[i] = glueStandard[i];
  Write(L"ConnectSoldering.cfg", record);
  const std::string designations = LineOf(RunAndPrint(206), 32062);
  // An empty line would also lack the glue name and let the next check pass for nothing, so the
  // line must be shown to exist first.
  ASSERT_NE(designations, "");
  EXPECT_EQ(designations.find("БФ-2"), std::string::npos) << designations;
}

}  // namespace
}  // namespace seamline::test
