// The document configuration: its stored text, what it reads back, and its storage entry.
#include <gtest/gtest.h>

#include "BondaraFixture.h"
#include "Frame/Configuration.h"

namespace bondara::test {
namespace {

// Compared character for character, so attribute order, tabs and the final newline are part of the
// format. MassUnits appears twice and the two are told apart by position: the first is the
// precision index (6), the second the mass unit (1). The key LenghtUnits must keep this spelling,
// because the loader looks it up by it.
const std::wstring kDefaultText =
    L"<Configuration Color=\"6008319\" WeldingBuildType=\"2\" CreateObj2D=\"true\" DrawSeam=\"true\" "
    L"PathMode=\"1\">\n"
    L"\t<MassParam></MassParam>\n"
    L"\t<SeamsInfo MassUnits=\"6\" MassUnits=\"1\" LenghtUnits=\"0\" />\n"
    L"</Configuration>\n";

std::wstring Saved(const Configuration& configuration) {
  std::wstring text;
  configuration.saveXML(text);
  return text;
}

// Loading starts from a freshly constructed object, so a text that loadXML rejects leaves the
// defaults for ExpectDefaults to find.
Configuration Loaded(const std::wstring& text) {
  Configuration configuration;
  configuration.loadXML(text);
  return configuration;
}

// One comparison of the saved text covers all the stored fields together.
void ExpectDefaults(const Configuration& configuration) { EXPECT_EQ(Saved(configuration), kDefaultText); }

TEST(ConfigurationTest, TheDefaultsAreStoredInTheirExactForm) {
  Configuration configuration;
  EXPECT_EQ(configuration.getCfgName(), L"BondaraConfiguration");
  EXPECT_EQ(Saved(configuration), kDefaultText);
  EXPECT_EQ(Saved(configuration).find(L"<?xml"), std::wstring::npos);
}

TEST(ConfigurationTest, EveryFieldComesBack) {
  Configuration written;
  // Precision, colour and flags are set away from their defaults (3 instead of 6, false instead of
  // true), so a field the loader left untouched would fail below.
  written.m_seamsInfoParam = {3, mu_G, lu_M};
  // Markup characters, quotes and non-ASCII letters have to survive escaping on save and
  // unescaping on load.
  written.m_massParam = L"плотность <7.85> & \"г/см³\"";
  written.m_objectColor = 0x00123456;
  written.m_buildType = wbt_surfaces;
  written.m_createObj2D = false;
  written.m_drawSeam = false;
  written.m_pathMode = WeldingModeType::sets_of_surfaces;

  const Configuration read = Loaded(Saved(written));
  EXPECT_EQ(read.m_seamsInfoParam.m_precisionIndex, 3);
  EXPECT_EQ(read.m_seamsInfoParam.m_massUnits, mu_G);
  EXPECT_EQ(read.m_seamsInfoParam.m_lengthUnits, lu_M);
  EXPECT_EQ(read.m_massParam, written.m_massParam);
  EXPECT_EQ(read.m_objectColor, 0x00123456u);
  EXPECT_EQ(read.m_buildType, wbt_surfaces);
  EXPECT_FALSE(read.m_createObj2D);
  EXPECT_FALSE(read.m_drawSeam);
  EXPECT_EQ(read.m_pathMode, WeldingModeType::sets_of_surfaces);
  EXPECT_EQ(Saved(read), Saved(written));
}

TEST(ConfigurationTest, ASingleMassUnitsIsThePrecision) {
  // The lone MassUnits fills the precision with 4; the mass unit, read from the second one, falls
  // back to mu_G.
  const Configuration read = Loaded(L"<Configuration><SeamsInfo MassUnits=\"4\" LenghtUnits=\"2\"/></Configuration>");
  EXPECT_EQ(read.m_seamsInfoParam.m_precisionIndex, 4);
  EXPECT_EQ(read.m_seamsInfoParam.m_massUnits, mu_G);
  EXPECT_EQ(read.m_seamsInfoParam.m_lengthUnits, lu_DM);
}

TEST(ConfigurationTest, MissingValuesReadAsZeroAndAbsentMassParamStays) {
  Configuration read;
  // The default is empty, so a distinct value is needed to show that the load left it alone.
  read.m_massParam = L"kept";
  // The root is recognised, so the load takes effect: absent attributes overwrite the defaults
  // with zero, and the flags turn from true to false.
  read.loadXML(L"<Configuration/>");
  EXPECT_EQ(read.m_objectColor, 0u);
  EXPECT_EQ(read.m_buildType, wbt_Unknown);
  EXPECT_EQ(read.m_pathMode, WeldingModeType::unknown);
  EXPECT_FALSE(read.m_createObj2D);
  EXPECT_FALSE(read.m_drawSeam);
  EXPECT_EQ(read.m_massParam, L"kept");
  EXPECT_EQ(read.m_seamsInfoParam.m_precisionIndex, 0);
  EXPECT_EQ(read.m_seamsInfoParam.m_massUnits, mu_G);
  EXPECT_EQ(read.m_seamsInfoParam.m_lengthUnits, lu_MM);

  // A present but empty element does overwrite, unlike the absent one above.
  read.loadXML(L"<Configuration><MassParam/></Configuration>");
  EXPECT_EQ(read.m_massParam, L"");
}

TEST(ConfigurationTest, FlagsReadAsThePugixmlBooleans) {
  // pugixml decides by the first character: 1, t, T, y and Y mean true, anything else, or nothing,
  // means false.
  const std::pair<const wchar_t*, bool> cases[] = {{L"1", true},  {L"yes", true},    {L"true", true}, {L"Y", true},
                                                   {L"0", false}, {L"false", false}, {L"no", false},  {L"", false}};
  for (const auto& [text, expected] : cases) {
    const std::wstring xml = std::wstring(L"<Configuration CreateObj2D=\"") + text + L"\" DrawSeam=\"" + text + L"\"/>";
    const Configuration read = Loaded(xml);
    EXPECT_EQ(read.m_createObj2D, expected) << text;
    EXPECT_EQ(read.m_drawSeam, expected) << text;
  }
}

TEST(ConfigurationTest, ATextThatIsNotTheConfigurationChangesNothing) {
  // The Settings text is well-formed XML, so it is the root's name that rules it out; the last
  // text is a lone byte order mark.
  for (const wchar_t* text : {L"", L"not xml at all", L"<Settings Color=\"1\"/>", L"<<<>>>", L"\xFEFF"})
    ExpectDefaults(Loaded(text));
}

// A stored configuration cut short is not half applied.
TEST(ConfigurationTest, ADamagedConfigurationChangesNothing) {
  const std::wstring whole = L"<Configuration Color=\"1\" WeldingBuildType=\"1\" DrawSeam=\"false\">"
                             L"<MassParam>x</MassParam><SeamsInfo MassUnits=\"3\"/></Configuration>";
  // Each cut leaves the root's opening tag complete, with Color 1 readable. pugixml keeps the
  // nodes parsed before an error, so the parse result has to be checked before anything is
  // applied. The first cut drops just the closing bracket.
  for (const size_t cut : {whole.size() - 1, whole.find(L"<SeamsInfo"), whole.find(L"</MassParam>")})
    ExpectDefaults(Loaded(whole.substr(0, cut)));
  // The uncut text does change the configuration, which shows that the cuts, not the content,
  // caused the rejections.
  EXPECT_NE(Saved(Loaded(whole)), kDefaultText);
}

class ConfigurationStorageTest : public BondaraCodeTest {};

TEST_F(ConfigurationStorageTest, ItIsKeptUnderItsNameInTheDocumentsStorage) {
  vtapi::IUserDataStoragePtr storage =
      vtapi::IDocumentServicesPtr(host().CreateDocument(vtapi::vtDocumentPart))->GetUserDataStorage();
  Configuration written;
  written.m_seamsInfoParam.m_precisionIndex = 2;
  written.writeConfig(storage, L"");
  vtapi::StorageValue stored;
  // Reading the entry directly pins its key and text independently of readConfig.
  ASSERT_TRUE(storage->ReadValue(L"BondaraConfiguration", L"", stored));
  EXPECT_EQ(stored.GetString(), Saved(written));

  Configuration read;
  read.readConfig(storage, L"");
  EXPECT_EQ(read.m_seamsInfoParam.m_precisionIndex, 2);

  // A document without the entry leaves the defaults.
  vtapi::IUserDataStoragePtr empty =
      vtapi::IDocumentServicesPtr(host().CreateDocument(vtapi::vtDocumentPart))->GetUserDataStorage();
  Configuration fresh;
  // A missing entry is not the same as an empty Configuration element, which would zero the
  // fields.
  fresh.readConfig(empty, L"");
  ExpectDefaults(fresh);
}

}  // namespace
}  // namespace bondara::test
