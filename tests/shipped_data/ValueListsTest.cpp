// The value lists of the dialogs (ParamValue.db, ParamConstr.db), the non-standard lists
// (SysWeld/NoStandart.db) and the lists of other joints (SysOther/*.db).

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ShippedDatabase.h"
#include "TextChecks.h"

namespace {

using text_checks::CodePoints;
using text_checks::ParseDecimal;

// Ranges and decimals of the input fields that offer each list.
struct NumberListCase {
  const char* file;
  const char* table;
  double minimum;
  double maximum;
  std::size_t decimals;  // 0: integers only
};

void PrintTo(const NumberListCase& c, std::ostream* os) { *os << c.file << " " << c.table; }

class NumberList : public testing::TestWithParam<NumberListCase> {};

TEST_P(NumberList, ValuesAreNumbersInsideTheFieldsRange) {
  const NumberListCase& c = GetParam();
  const std::vector<std::string> values = ShippedDatabase(c.file).FirstColumn(c.table);
  ASSERT_FALSE(values.empty());
  for (const std::string& value : values) {
    SCOPED_TRACE(value);
    const auto number = ParseDecimal(value);
    ASSERT_TRUE(number.has_value());
    EXPECT_GE(*number, c.minimum);
    EXPECT_LE(*number, c.maximum);
    EXPECT_LE(text_checks::DecimalPlaces(value), c.decimals);
    EXPECT_EQ(value.find('.'), std::string::npos) << "decimal comma, as the dialogs show numbers";
  }
}

const NumberListCase kNumberLists[] = {
    {"ParamValue.db", "NumSeam", 0, 999, 0},          {"ParamValue.db", "Lhov", 0.01, 10000, 2},
    {"ParamValue.db", "Hag", 0.01, 10000, 2},         {"ParamValue.db", "LhovISO", 0.01, 10000, 2},
    {"ParamValue.db", "HagISO", 0.01, 10000, 2},      {"ParamValue.db", "AnglLH", 0, 360, 2},
    {"ParamValue.db", "Overlap", 0, 100, 0},          {"ParamValue.db", "Depth", 0, 200, 2},
    {"ParamValue.db", "Katet", 0.01, 100, 2},         {"ParamValue.db", "Dhov", 0.01, 50, 2},
    {"ParamValue.db", "Whov", 0.01, 50, 2},           {"ParamValue.db", "MeniscSeam", 0, 10, 2},
    {"ParamValue.db", "OsnRazmISO", 0.01, 100, 2},    {"ParamValue.db", "AnglISO", 0, 160, 2},
    {"ParamValue.db", "WRazdISO", 0, 100, 2},         {"ParamValue.db", "NElemHovISO", 1, 1000, 0},
    {"ParamValue.db", "SectionLsM", 0, 10000, 2},     {"ParamValue.db", "DensitiLsM", 0.1, 25, 4},
    {"ParamValue.db", "MassMetrLsM", 0, 20, 4},       {"ParamValue.db", "LhovLsM", 0.01, 10000, 2},
    {"ParamValue.db", "MassLsM", 0, 50, 4},           {"ParamValue.db", "ZnParSvHov", 0.01, 10000, 2},
    {"ParamConstr.db", "ZnParSvHov", 0.01, 10000, 2},
};

std::string NumberListName(const testing::TestParamInfo<NumberListCase>& info) {
  return std::string(info.param.table) + (std::string(info.param.file) == "ParamConstr.db" ? "Constr" : "");
}

INSTANTIATE_TEST_SUITE_P(Shipped, NumberList, testing::ValuesIn(kNumberLists), NumberListName);

TEST(NumberLists, IntegerListsHoldIntegers) {
  for (const char* table : {"NumSeam", "Overlap", "NElemHovISO"}) {
    for (const std::string& value : ShippedDatabase("ParamValue.db").FirstColumn(table)) {
      EXPECT_TRUE(text_checks::IsInteger(value)) << table << " " << value;
    }
  }
}

// Roughness texts: parameter, a space, the value in micrometres.
struct Roughness {
  std::string parameter;
  double value = 0;
};

std::optional<Roughness> ParseRoughness(const std::string& text) {
  const std::size_t space = text.find(' ');
  if (space == std::string::npos) {
    return std::nullopt;
  }
  const std::string parameter = text.substr(0, space);
  const auto value = ParseDecimal(text.substr(space + 1));
  if ((parameter != "Ra" && parameter != "Rz" && parameter != "Rmax") || !value || *value <= 0) {
    return std::nullopt;
  }
  return Roughness{parameter, *value};
}

std::map<std::string, std::vector<double>> RoughnessByParameter(const std::string& table) {
  std::map<std::string, std::vector<double>> series;
  for (const std::string& text : ShippedDatabase("ParamValue.db").FirstColumn(table)) {
    const auto roughness = ParseRoughness(text);
    if (roughness) {
      series[roughness->parameter].push_back(roughness->value);
    }
  }
  return series;
}

TEST(RoughnessLists, ValuesAreParameterSpaceValueAndFitTheField) {
  for (const char* table : {"Herohov", "HerohovISO", "MenuHerohov"}) {
    const std::vector<std::string> values = ShippedDatabase("ParamValue.db").FirstColumn(table);
    ASSERT_FALSE(values.empty()) << table;
    for (const std::string& value : values) {
      EXPECT_TRUE(ParseRoughness(value).has_value()) << table << " " << value;
      EXPECT_EQ(value.find('.'), std::string::npos) << table << " " << value;
      EXPECT_LE(CodePoints(value), 17U) << table << " " << value;
    }
  }
}

// The menu offers the whole series of GOST 2789-73 per parameter, in ascending order.
TEST(RoughnessLists, MenuHoldsTheWholeSeriesOfEachParameter) {
  struct Series {
    const char* parameter;
    std::size_t count;
    double first;
    double last;
  };
  const auto menu = RoughnessByParameter("MenuHerohov");
  for (const Series& s :
       {Series{"Ra", 42, 0.008, 100}, Series{"Rz", 49, 0.025, 1600}, Series{"Rmax", 49, 0.025, 1600}}) {
    SCOPED_TRACE(s.parameter);
    const auto it = menu.find(s.parameter);
    ASSERT_NE(it, menu.end());
    const std::vector<double>& values = it->second;
    ASSERT_EQ(values.size(), s.count);
    EXPECT_DOUBLE_EQ(values.front(), s.first);
    EXPECT_DOUBLE_EQ(values.back(), s.last);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_EQ(std::adjacent_find(values.begin(), values.end()), values.end());
  }
}

TEST(RoughnessLists, OfferedValuesBelongToTheSeries) {
  const auto menu = RoughnessByParameter("MenuHerohov");
  for (const char* table : {"Herohov", "HerohovISO"}) {
    for (const auto& [parameter, values] : RoughnessByParameter(table)) {
      const std::vector<double>& series = menu.at(parameter);
      for (const double value : values) {
        EXPECT_NE(std::find(series.begin(), series.end(), value), series.end())
            << table << " " << parameter << value;
      }
    }
  }
  const std::vector<std::string> offered = ShippedDatabase("ParamValue.db").FirstColumn("Herohov");
  for (const char* known : {"Ra 3,2", "Ra 6,3", "Ra 12,5", "Rz 1600"}) {
    EXPECT_NE(std::find(offered.begin(), offered.end(), known), offered.end()) << known;
  }
}

TEST(MaterialLists, NamesWithDensitiesInGramsPerCubicCentimetre) {
  const ShippedDatabase db("ParamValue.db");
  for (const char* table : {"Material", "MaterialSeam", "MaterialOther"}) {
    const auto rows =
        db.Rows("SELECT name, density, typeof(density) FROM " + ShippedDatabase::QuoteIdentifier(table));
    ASSERT_FALSE(rows.empty()) << table;
    for (const auto& row : rows) {
      SCOPED_TRACE(std::string(table) + " " + row.at(0));
      EXPECT_FALSE(row.at(0).empty());
      EXPECT_LT(CodePoints(row.at(0)), 256U);
      EXPECT_EQ(row.at(2), "real");
      const double density = std::stod(row.at(1));
      EXPECT_GE(density, 0.1);
      EXPECT_LE(density, 25.0);
    }
  }
  const auto steel = db.Rows("SELECT density FROM Material WHERE name = ?", {"Сталь углеродистая"});
  ASSERT_EQ(steel.size(), 1U);
  EXPECT_DOUBLE_EQ(std::stod(steel[0].at(0)), 7.85);
  const auto aluminium = db.Rows("SELECT density FROM MaterialSeam WHERE name = ?", {"Алюминий"});
  ASSERT_EQ(aluminium.size(), 1U);
  EXPECT_DOUBLE_EQ(std::stod(aluminium[0].at(0)), 2.7);
}

// Longest text each list's editor accepts (or its record field holds).
struct TextListCase {
  const char* file;
  const char* table;
  std::size_t maxCharacters;
};

TEST(TextLists, ValuesAreNotEmptyAndFitTheirEditors) {
  const TextListCase cases[] = {
      {"ParamValue.db", "TemplateTT", 255},
      {"ParamValue.db", "TemplateOtherTT", 255},
      {"ParamValue.db", "TextNoSt", 126},
      {"ParamValue.db", "FiltrTypeOff", 20},
      {"ParamConstr.db", "NamePer", 15},
      {"ParamConstr.db", "CommPer", 127},
      {"SysWeld/NoStandart.db", "TipNoStandart", 7},
      {"SysWeld/NoStandart.db", "SposobNoStandart", 11},
      {"SysOther/StandartOther.db", "Soldering", 31},
      {"SysOther/StandartOther.db", "Glue", 31},
      {"SysOther/StandartOther.db", "Sewing", 31},
      {"SysOther/StandartOther.db", "Brackets", 31},
      {"SysOther/NoStandartOther.db", "Soldering", 63},
      {"SysOther/NoStandartOther.db", "Glue", 63},
      {"SysOther/NoStandartOther.db", "Sewing", 63},
      {"SysOther/NoStandartOther.db", "Brackets", 63},
  };
  for (const TextListCase& c : cases) {
    for (const std::string& value : ShippedDatabase(c.file).FirstColumn(c.table)) {
      SCOPED_TRACE(std::string(c.file) + " " + c.table + " " + value);
      EXPECT_FALSE(value.empty());
      EXPECT_LE(CodePoints(value), c.maxCharacters);
    }
  }
}

TEST(TextLists, VariableNamesMatchTheNamePattern) {
  for (const std::string& name : ShippedDatabase("ParamConstr.db").FirstColumn("NamePer")) {
    EXPECT_TRUE(text_checks::IsVariableName(name)) << name;
  }
}

TEST(TextLists, WeldRequirementTemplatesCarryTheDesignationMarker) {
  const std::vector<std::string> lines = ShippedDatabase("ParamValue.db").FirstColumn("TemplateTT");
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find('#') != std::string::npos; }));
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Сварные швы по ГОСТ 5264-80."), lines.end());
}

TEST(TextLists, NonStandardTypesBeginWithAJointKindLetter) {
  const std::vector<std::string> letters = {"С", "У", "Т", "Н"};  // Cyrillic
  const std::vector<std::string> types =
      ShippedDatabase("SysWeld/NoStandart.db").FirstColumn("TipNoStandart");
  ASSERT_FALSE(types.empty());
  for (const std::string& type : types) {
    EXPECT_TRUE(std::any_of(letters.begin(), letters.end(), [&](const std::string& l) {
      return type.rfind(l, 0) == 0;
    })) << type;
  }
}

TEST(OtherJoints, EveryListedStandardHasItsDesignations) {
  const ShippedDatabase db("SysOther/StandartOther.db");
  for (const char* kind : {"Soldering", "Glue", "Sewing", "Brackets"}) {
    for (const std::string& standard : db.FirstColumn(kind)) {
      SCOPED_TRACE(standard);
      ASSERT_TRUE(db.HasTable(standard));
      const std::vector<std::string> designations = db.FirstColumn(standard);
      EXPECT_FALSE(designations.empty());
      for (const std::string& designation : designations) {
        EXPECT_LE(CodePoints(designation), 63U) << designation;
      }
    }
  }
  const std::vector<std::string> solders = db.FirstColumn("ГОСТ 21931-76");
  EXPECT_NE(std::find(solders.begin(), solders.end(), "ПОС 61"), solders.end());
}

}  // namespace
