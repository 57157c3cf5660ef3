// The databases shipped with the library, read as the dialogs read them. Skipped when the
// build holds no shipped databases.
#include <gtest/gtest.h>

#include <QComboBox>

#include <algorithm>

#include <string>
#include <vector>

#include "DataBaseFixture.h"
#include "ODBC/CDataBase.h"
#include "ODBC/DataBaseLoaders.h"
#include "ODBC/DataBasePerem.h"
#include "ODBC/DataBaseText.h"
#include "ODBC/LoadDataBase.h"

namespace seamline::test {
namespace {

// These tests read the databases delivered with the library and check that they fit together,
// without writing to them. Names found in one table lead to the next: the working list gives a
// standard, the standard gives its joint types, and each type must have its parameter row,
// variables and tables. The code goes through the same load functions that fill the dialogs'
// lists, and several tests also require that no warning was raised. When the build has no such
// databases, set-up skips the tests.
class ShippedDataBaseTest : public DataBaseTest {
 protected:
  void SetUp() override {
    DataBaseTest::SetUp();
    // GTEST_SKIP called in SetUp also keeps the test body from running, so the tests may take the
    // data for granted.
    if (!UseShippedData()) GTEST_SKIP() << "no shipped databases in the build";
  }

  // If loading fails, the list comes back empty and a loop over it checks nothing, but the EXPECT
  // has already marked the test as failed.
  std::vector<stDBStandart> WorkingList() {
    std::vector<stDBStandart> list;
    EXPECT_TRUE(LoadDataBase(slBDStandartWork, &list, {}, {}, true, {}));
    return list;
  }
};

TEST_F(ShippedDataBaseTest, BothStandardsListsHoldTheStandards) {
  for (const slTypeDataBase kind : {slBDStandart, slBDStandartWork}) {
    std::vector<stDBStandart> list;
    ASSERT_TRUE(LoadDataBase(kind, &list, {}, {}, true, {}));
    std::vector<std::wstring> designations;
    // The name field also holds the title, so it is cut to the designation before the exact
    // comparison below.
    for (const stDBStandart& row : list) designations.push_back(StandardDesignation(FieldText(row.name)));
    for (const wchar_t* standard : {L"ГОСТ 5264-80", L"ГОСТ 14771-76", L"ГОСТ 8713-79", L"ГОСТ 11534-75",
                                    L"ГОСТ 23518-79", L"ГОСТ 15164-78"}) {
      EXPECT_NE(std::find(designations.begin(), designations.end(), standard), designations.end()) << standard;
    }
    // A lower bound, not an exact count, so standards can be added to the data without changing
    // the test.
    EXPECT_GE(list.size(), 8u);
  }
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(ShippedDataBaseTest, DefaultStandardIsFound) {
  std::wstring designation;
  // For the name question 0 is the normal return value, also when a standard is found; the text on
  // the next line is the real proof.
  EXPECT_EQ(GetSysParamStandart(L"ГОСТ 5264-80", slTypeParamName, &designation, nullptr), 0);
  EXPECT_EQ(designation, L"ГОСТ 5264-80");
  EXPECT_NE(GetSysParamStandart(L"ГОСТ 5264-80", slTypeParamMark, nullptr, nullptr), 0);
}

TEST_F(ShippedDataBaseTest, EveryJointTypeHasItsDesignationRow) {
  for (const stDBStandart& standard : WorkingList()) {
    const std::wstring designation = StandardDesignation(FieldText(standard.name));
    std::vector<stDBTipSposob> types;
    ASSERT_TRUE(LoadDataBase(slBDTipSposob, &types, CDataBase::GetStringFromWString(designation), {}, true, {}));
    for (const stDBTipSposob& type : types) {
      const std::wstring tip = FieldText(type.tip);
      // "*" stands for any joint type and is not a type itself, so it has no designation row to
      // look for.
      if (tip == L"*") continue;
      stDBParamTip row{};
      // Only the first method is tried. The row found may be one for any method, since
      // LoadSysParamTip also accepts "*" and empty methods.
      EXPECT_TRUE(LoadSysParamTip(designation, tip, FieldText(type.sposob1), row)) << designation << L" " << tip;
    }
  }
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(ShippedDataBaseTest, JointTypesOfTheDefaultStandardByKind) {
  std::wstring standard = L"ГОСТ 5264-80";
  for (const wchar_t* kind : {L"С", L"У", L"Т", L"Н"}) {
    QComboBox combo;
    LoadDBTip(&combo, standard, kind, L"");
    // Checked before the loop, which would pass without testing anything on an empty combo box.
    EXPECT_GT(combo.count(), 0) << kind;
    // Each item carries its joint kind as data, which shows that types of other kinds were
    // filtered out.
    for (int i = 0; i < combo.count(); ++i) EXPECT_EQ(combo.itemData(i).toString().toStdWString(), kind);
  }
}

TEST_F(ShippedDataBaseTest, ValueListsOfTheDialogsAreReadable) {
  struct List {
    slTypeDataBase kind;
    const char* table;
    bool bBDValue;
    const char* otherFile;
  };
  // The flag picks one of the two value files unless otherFile is given, as in the last two
  // entries, where the named file is read instead.
  const List lists[] = {
      {slBDValueText, "NumSeam", true, ""},     {slBDValueText, "Lhov", true, ""},
      {slBDValueText, "LhovISO", true, ""},     {slBDValueText, "Hag", true, ""},
      {slBDValueText, "HagISO", true, ""},      {slBDValueText, "Overlap", true, ""},
      {slBDValueText, "Depth", true, ""},       {slBDValueText, "Katet", true, ""},
      {slBDValueText, "Dhov", true, ""},        {slBDValueText, "Whov", true, ""},
      {slBDValueText, "MeniscSeam", true, ""},  {slBDValueText, "AnglISO", true, ""},
      {slBDValueText, "OsnRazmISO", true, ""},  {slBDValueText, "WRazdISO", true, ""},
      {slBDValueText, "NElemHovISO", true, ""}, {slBDValueText, "Herohov", true, ""},
      {slBDValueText, "HerohovISO", true, ""},  {slBDValueText, "NamePer", false, ""},
      {slBDValueText, "CommPer", false, ""},    {slBDValueText, "ZnParSvHov", false, ""},
      {slBDTextTT, "TemplateTT", true, ""},     {slBDTextOtherTT, "TemplateOtherTT", true, ""},
      {slBDValueText, "TipNoStandart", true, "SysWeld/NoStandart.db"},
      {slBDValueText, "SposobNoStandart", true, "SysWeld/NoStandart.db"},
  };
  for (const List& list : lists) {
    std::vector<std::wstring> values;
    // EXPECT lets the loop go on after a bad list, so one run names each table that is missing or
    // empty.
    EXPECT_TRUE(LoadDataBase(list.kind, &values, list.table, {}, list.bBDValue, list.otherFile)) << list.table;
    EXPECT_FALSE(values.empty()) << list.table;
  }
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(ShippedDataBaseTest, MaterialsHaveDensities) {
  for (const char* table : {"Material", "MaterialOther"}) {
    std::vector<std::wstring> names;
    std::vector<double> densities;
    stDBParamMaterial list{&names, &densities};
    // Both tables are read with the same kind; the table argument alone tells them apart.
    ASSERT_TRUE(LoadDataBase(slBDListMaterial, &list, table, {}, true, {})) << table;
    ASSERT_FALSE(names.empty()) << table;
    for (size_t i = 0; i < names.size(); ++i) {
      EXPECT_FALSE(names[i].empty());
      // Indexing by names relies on the loader adding one element to both vectors for each row.
      EXPECT_GT(densities[i], 0.0) << table;
    }
  }
}

// The joint types of a standard as its TipSposob rows list them.
std::vector<std::wstring> JointTypes(const std::string& standard) {
  std::vector<stDBTipSposob> rows;
  EXPECT_TRUE(LoadDataBase(slBDTipSposob, &rows, standard, {}, true, {}));
  std::vector<std::wstring> types;
  for (const stDBTipSposob& row : rows) {
    const std::wstring tip = FieldText(row.tip);
    // A type can appear in several rows, so repeats are dropped. The linear search keeps the types
    // in the order of the table.
    if (tip != L"*" && std::find(types.begin(), types.end(), tip) == types.end()) types.push_back(tip);
  }
  return types;
}

const char* const kStandardsWithOwnDataBase[] = {"ГОСТ 5264-80", "ГОСТ 14771-76"};

TEST_F(ShippedDataBaseTest, OwnDataBasesDescribeTheirJointTypes) {
  for (const char* standard : kStandardsWithOwnDataBase) {
    const auto types = JointTypes(standard);
    ASSERT_FALSE(types.empty()) << standard;
    // The folder and the file inside it both bear the standard's name. IsDataBaseTable needs this
    // full path, while LoadDataBase is given just the standard.
    std::wstring file = DataFile(std::string(standard) + "/" + standard + ".db");
    for (const std::wstring& tip : types) {
      std::vector<stDBOpisPeremen> variables;
      EXPECT_TRUE(LoadDataBase(slBDStandartOpisPerem, &variables, standard, CDataBase::GetStringFromWString(tip),
                               true, {}));
      EXPECT_FALSE(variables.empty()) << tip;
      // Besides its variables, each type must have a table named exactly after it in the
      // standard's own database.
      EXPECT_TRUE(IsDataBaseTable(file, CDataBase::GetStringFromWString(tip))) << tip;
    }
  }
  EXPECT_TRUE(MessageTexts().empty());
}

// The thickness notes (Info) read for every joint type.
TEST_F(ShippedDataBaseTest, EveryJointTypeHasItsThicknessInfoTable) {
  for (const char* standard : kStandardsWithOwnDataBase) {
    for (const std::wstring& tip : JointTypes(standard)) {
      QString thickness;
      // Only the reading has to succeed. The text itself is not checked, so a type without a
      // thickness note still passes.
      EXPECT_TRUE(LoadDataBase(slBDStandartTipInfo, &thickness, standard, CDataBase::GetStringFromWString(tip), true,
                               {}))
          << standard << " " << QString::fromStdWString(tip).toStdString();
    }
  }
}

TEST_F(ShippedDataBaseTest, ConstructionElementTablesOfTheDefaultStandardRead) {
  const std::string standard = "ГОСТ 5264-80";
  std::wstring file = DataFile(standard + "/" + standard + ".db");
  for (const std::wstring& tip : JointTypes(standard)) {
    std::vector<stDataColumn> rows;
    stParamColumn fragment;
    fragment.type = 5;
    fragment.qPar[0] = QStringLiteral("imeFrw");
    // The fragment merely points to rows, which therefore has to outlive the call. Both are made
    // anew for each type, so nothing carries over from the one before.
    fragment.pArrData = &rows;
    std::wstring designation = CDataBase::GetWStringFromString(standard);
    EXPECT_TRUE(LoadDBstDataColumn(designation, QString::fromStdWString(tip), fragment))
        << QString::fromStdWString(tip).toStdString();
  }
}

TEST_F(ShippedDataBaseTest, StandardNamesWithConstructionElements) {
  QComboBox combo;
  LoadDBStandartName(&combo, true, true, 0);
  QStringList names;
  for (int i = 0; i < combo.count(); ++i) names << combo.itemText(i);
  // The three spaces after the designation keep a longer one, such as ГОСТ 5264-80А, from
  // matching. Requiring exactly one hit catches a duplicate as well as a missing name, and the
  // joined list shows what was offered.
  EXPECT_TRUE(names.filter(QStringLiteral("ГОСТ 5264-80   ")).size() == 1) << names.join('|').toStdString();
}

}  // namespace
}  // namespace seamline::test
