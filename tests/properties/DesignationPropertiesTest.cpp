// The properties a weld designation writes onto its object, by kind and settings.
#include <fmt/format.h>
#include <pugixml.hpp>

#include <cwchar>
#include <fstream>

#include "CTextOboznSvHovISO.h"
#include "PropertiesFixture.h"
#include "WeldGenFunction.h"
#include "vtapi/VtText.h"

namespace seamline::test {
namespace {

// Fills designation records by hand, writes them with Write onto drawing macros or 3D objects, and
// compares the properties read back as text, in which strings carry quotes. The settings decide
// what is written: Keep names the optional rows for a kind of designation, and flag words switch
// whole groups. A test therefore activates a document, adjusts the settings and only then writes.
// Write returns 0 on success, -1 or -2 when it cannot begin, and otherwise the id of the last row
// that failed. The later tests save, reopen and write again.
constexpr int32_t kAllGroups2 = 0x4 | 0x80000 | 0x200000 | 0x400000;

// Takes the field as an array reference, so its length N is known and a bare pointer does not
// compile. At most N - 1 characters are copied, and wcsncpy fills the remainder of that span with
// zeros, so a shorter text leaves no tail of the old one: "0" over "100" reads as "0". The last
// element is not touched and has to be zero already if the text fills the field.
template <size_t N>
void Set(wchar_t (&field)[N], const wchar_t* text) {
  std::wcsncpy(field, text, N - 1);
}

// Expected lengths go through the same kind of multiplication and a shortest round-trip format, so
// a rounding tail in a product such as 950 * 0.001 would appear on both sides.
std::string Metres(double value) { return fmt::format("{}", value); }

// Switches on the optional groups before each test, with |= so that the other default settings
// stay. Tests about the switches themselves assign the flag words outright and thereby turn off
// everything else in them.
class DesignationPropertiesTest : public PropertiesTest {
 protected:
  void SetUp() override {
    PropertiesTest::SetUp();
    Settings().lParCom |= 0x2000000;
    Settings().lParCom2 |= kAllGroups2;
  }

  // A standard seam: ГОСТ 5264-80-Т1-6, length 50, pitch 100, four seams on a 1000 mm object.
  static CDataMacro StandardSeam() {
    // The lengths are in millimetres and the rows in metres. The numbers are chosen so that each
    // row can be traced: 1000 over pitch 100 gives 10 sections, length 50 gives 0.05, and the seam
    // number 12 differs from the count of 4. Callers add the seam's line type in lParamAll
    // themselves.
    CDataMacro data;
    ParamMacroObozn& record = *data.GetParData();
    record.lTypeObozn = 0;
    record.iCountHov = 4;
    record.dLwObj = 1000;
    // Given directly and not worked out from the length, pitch and count above, so a test can
    // recognise it by its value.
    record.dLwSeam = 950;
    record.iMassMethod = 2;
    Set(record.wsMaterial, L"Сталь \"3\" <09Г2С> & Co");
    Set(record.wsLocation, L"lib.db");
    ParGost& gost = record.unOb.stParGost;
    Set(gost.wsStandart, L"ГОСТ 5264-80");
    Set(gost.wsTip, L"Т1");
    Set(gost.wsParam, L"6");
    Set(gost.wsLhov, L"50");
    Set(gost.wsHag, L"100");
    Set(gost.wssSvz, L"10/8");
    Set(gost.wsImeFrw, L"Т1");
    gost.iNumHov = 12;
    gost.iSummHov = 0;
    return data;
  }

  // Goes from the document through its views to the active one and returns that view's macros. The
  // reopening test relies on their order being the order of creation.
  vtapi::IMacroObjectsPtr MacrosOfActiveView() {
    vtapi::IVeltraDocument2DPtr drawing = document_;
    vtapi::IDrawingContainerPtr view = drawing->GetViewsAndLayersManager()->GetViews()->GetActiveView();
    return view->GetMacroObjects();
  }
};

// Writes one complete seam and checks its rows by value: numbers, texts, lengths, file names and
// the material. It also checks that rows in no list disappear together with their descriptions.
TEST_F(DesignationPropertiesTest, AStandardSeamWritesItsRowsOnItsMacro) {
  Activate(vtapi::vtDocumentDrawing);
  Keep(Settings().uIdSvObSt, {231023331527, 288368506655, 148787017614, 255809499369, 259115252653});
  Keep(Settings().uIdSvObNoSt, {267333539741});  // kept for another kind only: cleared here
  auto macro = NewMacro();
  CDataMacro data = StandardSeam();
  data.GetParData()->lParamAll = 0x400;  // chain intermittent seam
  ASSERT_EQ(Write(macro, data), 0);

  auto values = Values(macro);
  EXPECT_EQ(values[134784853542], "0");
  EXPECT_EQ(values[207404723683], "4");
  EXPECT_EQ(values[123329257641], "4");  // no total count: the count of seams
  EXPECT_EQ(values[163553665343], "12");
  EXPECT_EQ(values[265534874050], "\"12\"");
  EXPECT_EQ(values[241637990644], "\"№12\"");
  EXPECT_EQ(values[289203689011], "1");
  EXPECT_EQ(values[143135688002], "1");
  // The seam length of the record, 950 mm, in metres.
  EXPECT_EQ(values[148514943132], Metres(950 * 0.001));
  EXPECT_EQ(values[324108467355], "0.008");
  EXPECT_EQ(values[285524358730], "0");
  EXPECT_EQ(values[148787017614], "0.05");
  EXPECT_EQ(values[288368506655], "10");  // sections: object length over pitch, a count
  EXPECT_EQ(values[267333539741], "\"\"");
  // Both names consist of the standard as a folder and a file built around Т1: this one puts
  // another Т in front, the next adds a suffix.
  EXPECT_EQ(values[255809499369], "\"ГОСТ 5264-80/ТТ1.vfg\"");
  EXPECT_EQ(values[259115252653], "\"ГОСТ 5264-80/Т1__кромка.vfg\"");
  EXPECT_EQ(values[5], "\"" + vtapi::WideToUtf8(Text(30020)) + "\"");
  EXPECT_EQ(values[144167396638], "\"" + vtapi::WideToUtf8(Text(31622) + Text(31666)) + "\"");
  EXPECT_FALSE(HasDescription(259785282896));  // in no composition list: deleted
  EXPECT_FALSE(values.count(259785282896));

  // The material is XML whose values come back as they were.
  std::string material = values[9];
  // The stored text is stripped of its first and last character, the quotes. Without this check a
  // shorter value would make size() - 2 wrap round to a huge length.
  ASSERT_GE(material.size(), 2u);
  pugi::xml_document xml;
  ASSERT_TRUE(xml.load_string(material.substr(1, material.size() - 2).c_str()));
  // The quotes, angle brackets and ampersand in the material name would break the XML if they were
  // written unescaped; reading them back through a parser shows that they were escaped.
  EXPECT_STREQ(xml.child("property").attribute("value").as_string(), "Сталь \"3\" <09Г2С> & Co");
  EXPECT_STREQ(xml.child("property").child("property").attribute("value").as_string(), "lib.db");
  // One top-level element only: the library's location sits inside the material's element and not
  // beside it.
  EXPECT_EQ(std::distance(xml.children().begin(), xml.children().end()), 1);

  // Every description is read-only except 202944359954, the one row left open to editing.
  for (const auto& description : host().PropertyDescriptions(document_))
    EXPECT_EQ(description.readOnly, description.id != 202944359954) << description.id;
}

// The chain seam's texts carry "/" alone before the pitch, the staggered one "Z" alone; the
// standard's number is written without its kind.
TEST_F(DesignationPropertiesTest, IntermittentSeamTextsAndTheStandardsNumber) {
  Activate(vtapi::vtDocumentDrawing);
  Keep(Settings().uIdSvObSt, {231023331527, 144572929447, 267333539741});
  for (const auto& [bits, sign] : {std::pair{0x400, "/"}, std::pair{0x800, "Z"}}) {
    // A new macro for each sign, so nothing written in the first round can satisfy the second.
    auto macro = NewMacro();
    CDataMacro data = StandardSeam();
    data.GetParData()->lParamAll = bits;
    ASSERT_EQ(Write(macro, data), 0);
    auto values = Values(macro);
    // The parts are joined by hyphens up to the length, and then the sign alone stands between
    // length and pitch: 50/100 for 0x400 and 50Z100 for 0x800.
    EXPECT_EQ(values[4], fmt::format("\"ГОСТ 5264-80-Т1-6-50{}100\"", sign)) << bits;
    EXPECT_EQ(values[144572929447], "\"5264-80\"");
    EXPECT_EQ(values[267333539741], "\"ГОСТ 5264-80\"");
  }
}

// A face size that is a seam width or a spot diameter is written as such, in metres.
TEST_F(DesignationPropertiesTest, WidthAndSpotDiameterComeFromTheFaceSize) {
  Activate(vtapi::vtDocumentDrawing);
  Keep(Settings().uIdSvObSt, {139880623175, 136159039358});
  struct Case {
    int32_t lTypeParam;
    const char* width;
    const char* diameter;
  };
  // The face size 6 goes to one row at most: type 0x4 makes it a width, 0x3 a diameter, and 0x2
  // neither. The row not concerned is written as 0 and not left out.
  for (const Case& c : {Case{0x4, "0.006", "0"}, Case{0x3, "0", "0.006"}, Case{0x2, "0", "0"}}) {
    auto macro = NewMacro();
    CDataMacro data = StandardSeam();
    data.GetParData()->unOb.stParGost.lTypeParam = c.lTypeParam;
    ASSERT_EQ(Write(macro, data), 0);
    auto values = Values(macro);
    EXPECT_EQ(values[139880623175], c.width) << c.lTypeParam;
    EXPECT_EQ(values[136159039358], c.diameter) << c.lTypeParam;
  }
}

// With the designation's text as the name, an ISO designation is named by its joint symbol.
TEST_F(DesignationPropertiesTest, AnIsoDesignationIsNamedByItsSymbol) {
  Activate(vtapi::vtDocumentDrawing);
  // The expected name is the designation's own text only with this setting; the inch test below,
  // which leaves it unset, finds the general text 31454 as the name.
  Settings().lInterfaseParCom[0] = 0x200;
  for (const int32_t kind : {4, 5}) {
    auto macro = NewMacro();
    CDataMacro data;
    ParamMacroObozn& record = *data.GetParData();
    record.lTypeObozn = kind;
    record.unOb.stParISO.stPsh1Up.iOsnZnak = 2;
    Set(record.unOb.stParISO.stPsh1Up.wsOsnRazmer, L"5");
    ASSERT_EQ(Write(macro, data), 0);
    CTextOboznSvHovISO iso;
    // The text object takes the drawing standard from the same setting as the writer, and it must
    // be filled from the record before its text is asked for.
    iso.SetZnTypeZnHerh(Settings().iTypeZnHerh);
    ASSERT_TRUE(data.GetParamMacroObozn(kind, &iso));
    const std::wstring expected = iso.GetOboznTextImeHablon(false);
    // Keeps the comparison meaningful: two empty names would also be equal.
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(Values(macro)[5], "\"" + vtapi::WideToUtf8(expected) + "\"") << kind;
  }
}

TEST_F(DesignationPropertiesTest, SectionsAreMinusOneForAContinuousSeamAndZeroWithoutPitch) {
  Activate(vtapi::vtDocumentDrawing);
  Keep(Settings().uIdSvObSt, {288368506655});
  struct Case {
    int32_t lParamAll;
    const wchar_t* pitch;
    bool lengthsOn;
    const char* expected;
  };
  // The order of the decisions shows in the cases. Without an intermittent bit the result is -1,
  // whatever the pitch and the switch. With one it is 1000 / 100 = 10, but 0 when the pitch is 0,
  // so nothing is divided by it. It is also 0 when bit 0x200 is set as well or when the lengths
  // are switched off.
  for (const Case& c : {Case{0, L"100", true, "-1"}, Case{0, L"0", false, "-1"}, Case{0x800, L"100", true, "10"},
                        Case{0x800, L"0", true, "0"}, Case{0x800 | 0x200, L"100", true, "0"},
                        Case{0x400, L"100", false, "0"}}) {
    // Assigned and not combined, since SetUp has already set this bit and the last case needs it
    // off.
    Settings().lParCom = c.lengthsOn ? 0x2000000 : 0;
    auto macro = NewMacro();
    CDataMacro data = StandardSeam();
    data.GetParData()->lParamAll = c.lParamAll;
    Set(data.GetParData()->unOb.stParGost.wsHag, c.pitch);
    Write(macro, data);
    EXPECT_EQ(Values(macro)[288368506655], c.expected) << c.lParamAll << " " << c.lengthsOn;
  }
}

// Writes the same record twice, with only the inch bit changed. Several quantities have one row
// for inches and another for millimetres, and all of them are on the list, so what decides between
// the two is the record and not the settings.
TEST_F(DesignationPropertiesTest, AnIsoDesignationInInchesWritesOnlyTheInchRows) {
  Activate(vtapi::vtDocumentDrawing);
  Keep(Settings().uIdSvObISO, {354310427305, 355745706203, 127642339515, 148787017614, 347574861659, 352049642898,
                               121483672346, 122448888671, 233012396947});
  for (const bool inches : {true, false}) {
    auto macro = NewMacro();
    CDataMacro data;
    ParamMacroObozn& record = *data.GetParData();
    record.lTypeObozn = 4;
    record.lParamAll = inches ? 0x2000000 : 0;
    ParISO& iso = record.unOb.stParISO;
    // A decimal comma is read as a fraction: 0,25 counts as a quarter.
    Set(iso.stPsh1Up.wsOsnRazmer, L"0,25");
    Set(iso.stPsh1Up.wsNElemHov, L"3");
    Set(iso.stPsh1Up.wsDlinaHov, L"2");
    Set(iso.stPsh1Up.wsHagElemHov, L"4");
    Set(iso.wsAngl_widthUp, L"1");
    ASSERT_EQ(Write(macro, data), 0);
    auto values = Values(macro);
    const double unit = inches ? 0.0254 : 0.001;
    // Counts the row that has to be there, while twin below counts its counterpart that must not
    // be. For an inch record inch looks at 354310427305 and twin at 355745706203; for a millimetre
    // record they change places.
    const auto inch = [&](vtapi::NumericId inchId, vtapi::NumericId mmId) { return values.count(inches ? inchId : mmId); };
    const auto twin = [&](vtapi::NumericId inchId, vtapi::NumericId mmId) { return values.count(inches ? mmId : inchId); };
    for (const auto& [inchId, mmId] : {std::pair<vtapi::NumericId, vtapi::NumericId>{354310427305, 355745706203},
                                       {127642339515, 148787017614},
                                       {347574861659, 352049642898},
                                       {121483672346, 122448888671}}) {
      EXPECT_EQ(inch(inchId, mmId), 1u) << inches << " " << inchId;
      EXPECT_EQ(twin(inchId, mmId), 0u) << inches << " " << inchId;
    }
    // Both rows hold metres: 0.25 inch is 0.25 * 0.0254 = 0.00635, and 0.25 mm is 0.00025.
    EXPECT_EQ(values[inches ? 354310427305 : 355745706203], Metres(0.25 * unit));
    EXPECT_EQ(values[inches ? 127642339515 : 148787017614], Metres(2 * unit));
    // The number of seam elements has no unit, so this row is the same in both rounds.
    EXPECT_EQ(values[233012396947], "3");
    EXPECT_EQ(values[5], "\"" + vtapi::WideToUtf8(Text(31454)) + "\"");
  }
}

TEST_F(DesignationPropertiesTest, ThreeDDesignationsWriteIntoProductDataAndName) {
  Activate(vtapi::vtDocumentPart);
  Settings().lInterfaseParCom[0] = 0x200;  // the designation's text as its name
  auto object = host().NewUserObject3D(vtapi::vt3d_UserDesignationObject3D, L"libBondara.vlb", L"Bondara", 2);
  CDataMacro data = StandardSeam();
  // With an empty pitch the text ends after the length, "-50", with neither sign nor number
  // following.
  data.GetParData()->unOb.stParGost.wsHag[0] = 0;
  EXPECT_EQ(Write(object, data), 0);
  auto values = Values(object);
  EXPECT_EQ(values[163553665343], "12");
  EXPECT_EQ(values[5], "\"ГОСТ 5264-80-Т1-6-50\"");
  // The text goes to two places, the property and the object's own name, and the two have to
  // agree.
  EXPECT_EQ(vtapi::IObject3DNamePtr(object)->GetName(), L"ГОСТ 5264-80-Т1-6-50");
}

// Covers the six kinds, 0 to 5, in a drawing and in a part. The record's kind number is changed
// while the data stay those of the standard seam, except for kind 2, so the checks concern which
// rows exist and not their full content.
TEST_F(DesignationPropertiesTest, EveryKindWritesItsFixedRowsOnMacrosAndProductData) {
  for (const auto type : {vtapi::vtDocumentDrawing, vtapi::vtDocumentPart}) {
    for (int32_t kind = 0; kind <= 5; ++kind) {
      // Called in the inner loop, so each kind starts with its document activated anew.
      Activate(type);
      // Both branches have to give one pointer type, which is why the macro is wrapped explicitly.
      const vtapi::IVeltraAPIObjectPtr object =
          type == vtapi::vtDocumentDrawing
              ? vtapi::IVeltraAPIObjectPtr(NewMacro())
              : host().NewUserObject3D(vtapi::vt3d_UserDesignationObject3D, L"libBondara.vlb", L"Bondara", 2);
      CDataMacro data = StandardSeam();
      data.GetParData()->lTypeObozn = kind;
      if (kind == 2) {
        // Kind 2 takes its text from stParOdHov, so unOb is reset first and keeps nothing of the
        // standard seam. Number 5, text Т1 and length 40 then give №5Т1-40.
        data.GetParData()->unOb = ParData{};
        data.GetParData()->unOb.stParOdHov.iNumHov = 5;
        Set(data.GetParData()->unOb.stParOdHov.wsText, L"Т1");
        Set(data.GetParData()->unOb.stParOdHov.wsLOdHov, L"40");
      }
      const std::string what = fmt::format("document {} kind {}", static_cast<int>(type), kind);
      EXPECT_EQ(Write(object, data), 0) << what;
      auto values = Values(object);
      EXPECT_EQ(values[134784853542], std::to_string(kind)) << what;
      EXPECT_TRUE(values.count(5)) << what;
      // Kind 3 has no row 4 at all; the row is absent, not empty.
      EXPECT_EQ(values.count(4), kind == 3 ? 0u : 1u) << what;
      EXPECT_EQ(values.count(230272790312), kind < 4 ? 1u : 0u) << what;
      if (kind == 2) {
        EXPECT_EQ(values[323499895979], "\"№5Т1-40\"") << what;
      }
    }
  }
}

// Goes through the ways a write can fail. A row that fails does not stop the others, and its id is
// returned; a target or library that cannot be used gives -2 before anything is written.
TEST_F(DesignationPropertiesTest, ResultsTellWhatFailed) {
  Activate(vtapi::vtDocumentDrawing);
  CDataMacro data = StandardSeam();
  // The count is described as a text, and most rows not at all: the walk goes on, and the
  // last row that failed is reported (the last fixed row; the optional ones are deleted).
  UseDataRoot("207404723683\tstring\t-\tCount as text\n134784853542\tint\t-\tKind\n");
  auto macro = NewMacro();
  // The count row fails because its description takes text, and 123329257641 fails later for want
  // of a description. The later id wins, while the kind and row 9 are still written.
  EXPECT_EQ(Write(macro, data), 123329257641);
  auto values = Values(macro);
  EXPECT_EQ(values[134784853542], "0");
  EXPECT_FALSE(values.count(207404723683));
  EXPECT_TRUE(values.count(9));

  EXPECT_EQ(Write(host().NewUserObject3D(vtapi::vt3d_UserDesignationObject3D, L"", L"", 0), data), -2);

  // A library path the host cannot open at all (a folder) is -2, and nothing changes.
  UseDataRoot("");
  // The library file has to go first, because a folder of the same name cannot be created while it
  // exists.
  std::filesystem::remove(root_ / "Data" / "SysWeld" / "PropertyWeld.vpl");
  std::filesystem::create_directories(root_ / "Data" / "SysWeld" / "PropertyWeld.vpl");
  auto untouched = NewMacro();
  // Counted just before the write, because the first part of the test has already left
  // descriptions in this document.
  const auto descriptions = host().PropertyDescriptions(document_).size();
  EXPECT_EQ(Write(untouched, data), -2);
  EXPECT_TRUE(Values(untouched).empty());
  EXPECT_EQ(host().PropertyDescriptions(document_).size(), descriptions);
}

TEST_F(DesignationPropertiesTest, AMaterialTheDrawingRefusesLeavesNine) {
  // A drawing whose own description 9 takes numbers only (its file says so) refuses the
  // material text; every other row is still written.
  const auto file = root_ / "material.vcd";
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the host opens it.
  std::ofstream(file, std::ios::binary) << "veltra-document 1\n"
                                           "document kind=\"drawing\" name=\"Материал\"\n"
                                           "  property id=9 name=\"Материал\" type=\"double\" unit=\"\" readonly=0\n"
                                           "end\n";
  std::string error;
  document_ = host().OpenDocument(file, error);
  ASSERT_TRUE(document_) << error;
  // This document was opened directly, without Activate, so the application object has to take it
  // up before anything is written. The tests that reopen a file and write again do the same.
  g_CSeamline->InitParamSeamline();
  auto macro = NewMacro();
  CDataMacro data = StandardSeam();
  // The result is the id of the refused row, 9; the rows checked below show that the walk went on
  // to the others.
  EXPECT_EQ(Write(macro, data), 9);
  auto values = Values(macro);
  EXPECT_FALSE(values.count(9));
  EXPECT_EQ(values[134784853542], "0");
  EXPECT_EQ(values[163553665343], "12");
}

TEST_F(DesignationPropertiesTest, AMissingOrDamagedLibraryChangesNothing) {
  Activate(vtapi::vtDocumentDrawing);
  CDataMacro data = StandardSeam();
  auto macro = NewMacro();
  // The second line names an unknown type. One bad line rejects the whole library: its first line
  // is correct, yet no description is made from it either.
  UseDataRoot("1\tint\t-\tFine\n2\tnumber\t-\tBroken\n");
  host().ClearMessages();
  EXPECT_EQ(Write(macro, data), -1);
  ASSERT_EQ(MessageTexts().size(), 1u);
  EXPECT_NE(MessageTexts()[0].find(L"line 2"), std::wstring::npos);
  EXPECT_TRUE(host().PropertyDescriptions(document_).empty());
  EXPECT_TRUE(Values(macro).empty());

  std::filesystem::remove(root_ / "Data" / "SysWeld" / "PropertyWeld.vpl");
  // With the user's library removed, this path cleared and the shipped folder emptied below, no
  // place is left where a library could be found.
  Settings().wsPathDataWeld[0] = 0;
  const auto shipped = root_ / "Libs" / "Seamline" / "DataWeld";
  std::filesystem::remove_all(shipped);  // the installation's copy of the shipped data
  std::filesystem::create_directories(shipped);
  host().ClearMessages();
  EXPECT_EQ(Write(macro, data), -1);
  ASSERT_EQ(MessageTexts().size(), 1u);
  // Zero means that the message begins with text 31673; whatever follows it is not checked.
  EXPECT_EQ(MessageTexts()[0].find(Text(31673)), 0u);
}

TEST_F(DesignationPropertiesTest, WithoutAnObjectOnlyTheDescriptionsFollowTheSettings) {
  Activate(vtapi::vtDocumentDrawing);
  vtapi::IPropertyMngPtr properties = vtapi::IDocumentServicesPtr(document_)->GetPropertyMng();
  Settings().lParCom2 = 0x200000;  // only the mass-method group
  Settings().lParCom = 0;
  CDataMacro data = StandardSeam();
  // Placed in the document by hand, so its absence below shows that writing removes descriptions
  // whose group is off and does not merely omit to create them.
  properties->AddProperty(306355507006, L"Mass");
  // With a null object no values are written, only the document's descriptions are adjusted. The
  // call also changes the record: its kind is -1 afterwards, so it has to be filled again before
  // further use.
  ASSERT_EQ(Write(nullptr, data), 0);
  EXPECT_EQ(data.GetParData()->lTypeObozn, -1);
  for (vtapi::NumericId id : {202944359954ull, 134784853542ull, 207404723683ull, 144213856131ull, 182861702170ull})
    EXPECT_TRUE(HasDescription(id)) << id;
  // These ids belong to groups that are switched off here, while those in the list above remain
  // with the mass-method group alone.
  for (vtapi::NumericId id : {306355507006ull, 143135688002ull, 230272790312ull, 324108467355ull, 300469453720ull})
    EXPECT_FALSE(HasDescription(id)) << id;
}

TEST_F(DesignationPropertiesTest, WrittenPropertiesSurviveSaveAndReopen) {
  Activate(vtapi::vtDocumentDrawing);
  Keep(Settings().uIdSvObSt, {231023331527, 288368506655, 148787017614});
  auto standard = NewMacro();
  CDataMacro data = StandardSeam();
  ASSERT_EQ(Write(standard, data), 0);
  auto iso = NewMacro();
  CDataMacro isoData;
  isoData.GetParData()->lTypeObozn = 4;
  Set(isoData.GetParData()->unOb.stParISO.stPsh1Up.wsOsnRazmer, L"5");
  ASSERT_EQ(Write(iso, isoData), 0);
  // Values and descriptions are copied out before the document is replaced by the one read from
  // the file.
  const auto standardValues = Values(standard), isoValues = Values(iso);
  const auto descriptions = host().PropertyDescriptions(document_);

  const auto file = root_ / "properties.vcd";
  ASSERT_TRUE(host().SaveDocument(document_, file));
  std::string error;
  document_ = host().OpenDocument(file, error);
  ASSERT_TRUE(document_) << error;
  g_CSeamline->InitParamSeamline();
  // Fetched anew from the reopened document, as the earlier macro pointers belong to the old one.
  // Index 0 is the standard seam and 1 the ISO designation, in the order they were made.
  auto macros = MacrosOfActiveView();
  EXPECT_EQ(Values(macros->GetItem(0)), standardValues);
  EXPECT_EQ(Values(macros->GetItem(1)), isoValues);
  const auto reread = host().PropertyDescriptions(document_);
  // The loop below uses one index for both lists, so a difference in length has to stop the test
  // here.
  ASSERT_EQ(reread.size(), descriptions.size());
  for (size_t i = 0; i < reread.size(); ++i) {
    EXPECT_EQ(reread[i].id, descriptions[i].id);
    EXPECT_EQ(reread[i].name, descriptions[i].name);
    EXPECT_EQ(reread[i].readOnly, descriptions[i].readOnly);
  }

  // Writing again over the reopened drawing finds its descriptions and changes nothing.
  data = StandardSeam();
  ASSERT_EQ(Write(vtapi::IMacroObjectPtr(macros->GetItem(0)), data), 0);
  EXPECT_EQ(Values(macros->GetItem(0)), standardValues);
  // An equal count shows that the second write reused the descriptions and added no duplicates.
  EXPECT_EQ(host().PropertyDescriptions(document_).size(), descriptions.size());
}

// Does for a model what the previous test does for a drawing. The objects are found again by id
// and not by position, the value types and units of the descriptions are compared as well, and a
// second save has to give the same bytes as the first.
TEST_F(DesignationPropertiesTest, WrittenPropertiesOfModelDesignationsSurviveSaveAndReopen) {
  Activate(vtapi::vtDocumentAssembly);
  Settings().lInterfaseParCom[0] = 0x200;  // the designation's text as its name
  Keep(Settings().uIdSvObSt, {231023331527, 288368506655, 148787017614});
  vtapi::IModel3DPtr model = document_;
  auto standard = model->NewUserObject(vtapi::vt3d_UserDesignationObject3D, nullptr);
  CDataMacro data = StandardSeam();
  ASSERT_EQ(Write(standard, data), 0);
  auto iso = model->NewUserObject(vtapi::vt3d_UserDesignationCompObj, nullptr);
  CDataMacro isoData;
  isoData.GetParData()->lTypeObozn = 4;
  Set(isoData.GetParData()->unOb.stParISO.stPsh1Up.wsOsnRazmer, L"5");
  ASSERT_EQ(Write(iso, isoData), 0);
  const auto standardValues = Values(standard), isoValues = Values(iso);
  // Guards the comparison after reopening: two empty sets of values would be equal as well.
  ASSERT_GT(standardValues.size(), 20u);
  EXPECT_EQ("\"" + vtapi::WideToUtf8(standard->GetName()) + "\"", standardValues.at(5));  // the 3D object's name
  const auto descriptions = host().PropertyDescriptions(document_);
  // Keeps hold of the first document's descriptions, so their types and units can still be asked
  // for once document_ points to the reopened model.
  vtapi::IPropertyMngPtr properties = vtapi::IDocumentServicesPtr(document_)->GetPropertyMng();

  const auto file = root_ / "designations.model";
  std::wstring error;
  ASSERT_TRUE(host().SaveModel(document_, file, error)) << vtapi::WideToUtf8(error);
  document_ = host().OpenModel(file, error);
  ASSERT_TRUE(document_) << vtapi::WideToUtf8(error);
  g_CSeamline->InitParamSeamline();
  model = document_;
  auto standardAgain = model->FindObjectById(standard->GetId());
  EXPECT_EQ(Values(standardAgain), standardValues);
  EXPECT_EQ(Values(model->FindObjectById(iso->GetId())), isoValues);
  EXPECT_EQ(standardAgain->GetName(), standard->GetName());
  const auto reread = host().PropertyDescriptions(document_);
  ASSERT_EQ(reread.size(), descriptions.size());
  vtapi::IPropertyMngPtr rereadProperties = vtapi::IDocumentServicesPtr(document_)->GetPropertyMng();
  for (size_t i = 0; i < reread.size(); ++i) {
    EXPECT_EQ(reread[i].id, descriptions[i].id);
    EXPECT_EQ(reread[i].name, descriptions[i].name);
    EXPECT_EQ(reread[i].readOnly, descriptions[i].readOnly);
    vtapi::IPropertyDescriptionPtr before = properties->GetProperty(descriptions[i].id);
    vtapi::IPropertyDescriptionPtr after = rereadProperties->GetProperty(reread[i].id);
    EXPECT_EQ(after->GetValueType(), before->GetValueType()) << reread[i].id;
    EXPECT_EQ(after->GetUnit(), before->GetUnit()) << reread[i].id;
  }

  // Writing again over the reopened model finds its descriptions and changes nothing.
  data = StandardSeam();
  ASSERT_EQ(Write(standardAgain, data), 0);
  EXPECT_EQ(Values(standardAgain), standardValues);
  const auto again = root_ / "again.model";
  ASSERT_TRUE(host().SaveModel(document_, again, error));
  // Compares the file saved before reopening with the one saved after the repeated write. Any
  // reordered, added or reformatted entry in the model would show here, even one that the property
  // checks do not read.
  std::ifstream first(file, std::ios::binary), second(again, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(first), {}),
            std::string(std::istreambuf_iterator<char>(second), {}));
}

TEST_F(DesignationPropertiesTest, TheShippedDesignationsDrawingListsTheProperties) {
  std::string error;
  // Opens the drawing from the build's own folder and only reads it; nothing is written or saved
  // in this test.
  document_ = host().OpenDocument(BuildStage() / "Work" / "designations.vcd", error);
  ASSERT_TRUE(document_) << error;
  auto macros = MacrosOfActiveView();
  // Collects the values under each macro's name, so the checks do not depend on the order in the
  // drawing. If two macros shared a name, the later one would replace the earlier.
  std::map<std::wstring, std::map<vtapi::NumericId, std::string>> byName;
  for (int32_t i = 0; i < macros->GetCount(); ++i)
    byName[vtapi::IMacroObjectPtr(macros->GetItem(i))->GetName()] = Values(macros->GetItem(i));
  EXPECT_EQ(byName[L"Стандартный шов 6"][134784853542], "0");
  EXPECT_EQ(byName[L"Стандартный шов 6"][163553665343], "1");
  EXPECT_NE(byName[L"Стандартный шов 6"][4].find("ГОСТ 5264-80-С2"), std::string::npos);
  // ГОСТ 5264-80 carries no method code; the lap fillet seam has its leg, no marked length.
  EXPECT_EQ(byName[L"Стандартный шов 6"][4], "\"ГОСТ 5264-80-С2-5\"");
  const std::string lap = byName[L"Стандартный шов 4"][4];
  EXPECT_EQ(lap.find("РД"), std::string::npos) << lap;
  EXPECT_EQ(lap.find("x50"), std::string::npos) << lap;
  // Size 6, length 50 and pitch 100, joined by the sign Z of a staggered seam.
  EXPECT_NE(lap.find("6-50Z100"), std::string::npos) << lap;
  EXPECT_EQ(byName[L"Шов ISO"][134784853542], "4");
  EXPECT_EQ(byName[L"Упрощённый шов"][134784853542], "3");
  EXPECT_TRUE(byName[L"Паяное соединение"].empty());  // other joints have properties of their own
}

}  // namespace
}  // namespace seamline::test
