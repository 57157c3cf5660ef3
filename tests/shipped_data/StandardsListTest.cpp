// The list of standards, their joint types and welding methods (SysWeld/Standart.db,
// SysWeld/StandartWork.db) and the part materials of each standard (MaterialParts.db).

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ShippedDatabase.h"
#include "TextChecks.h"

namespace {

using text_checks::CodePoints;
using text_checks::Designation;

// The limits are used with EXPECT_LT, so a text must stay below them: at most 127 for a limit of
// 128.
constexpr std::size_t kStandardField = 128;  // name and comm of a standard
constexpr std::size_t kDesignationField = 32;
constexpr std::size_t kTipField = 8;
constexpr std::size_t kSposobField = 12;
constexpr std::size_t kLongCommField = 256;  // method and material descriptions
constexpr std::size_t kParamTipField = 128;  // comm and perem of a designation row

// The Cyrillic С, Т and Н look like Latin letters but have other bytes; a Latin letter typed in
// the data or here would not match.
const std::vector<std::string> kJointKindLetters = {"С", "У", "Т", "Н", "П"};  // Cyrillic

// One row of the table Standart, its fields in column order. The name starts with the designation,
// followed by at least three spaces as the separator.
struct Standard {
  int mark = 0;
  std::string name;
  std::string comm;
  int sposob = 0;
  int material = 0;
  int filtr = 0;
};

// AllRows returns its rows by value, so the loop does not depend on the temporary database staying
// open. A cell that is not a number makes std::stoi throw and fails the calling test.
std::vector<Standard> LoadStandards(const std::string& file) {
  std::vector<Standard> standards;
  for (const auto& row : ShippedDatabase(file).AllRows("Standart")) {
    standards.push_back({std::stoi(row.at(0)), row.at(1), row.at(2), std::stoi(row.at(3)),
                         std::stoi(row.at(4)), std::stoi(row.at(5))});
  }
  return standards;
}

// Compares the designation taken from the name, not the whole name. The pointer leads into the
// given vector, so it must not be used after that vector is changed or destroyed; null means not
// listed.
const Standard* FindStandard(const std::vector<Standard>& standards, const std::string& designation) {
  const auto it = std::find_if(standards.begin(), standards.end(),
                               [&](const Standard& s) { return Designation(s.name) == designation; });
  return it == standards.end() ? nullptr : &*it;
}

// One row of TipSposob. A row whose tip is "*" describes no joint type but carries the methods of
// the standard as a whole.
struct JointTypeRow {
  std::string standard;
  std::string tip;
  std::string typeTip;
  std::vector<std::string> methods;  // up to the first empty one
  std::size_t methodsAfterGap = 0;   // non-empty methods that follow an empty one
};

std::vector<JointTypeRow> LoadJointTypes() {
  std::vector<JointTypeRow> types;
  for (const auto& row : ShippedDatabase("SysWeld/Standart.db").AllRows("TipSposob")) {
    JointTypeRow type{row.at(0), row.at(1), row.at(2), {}, 0};
    bool gap = false;
    // The first three cells are the standard, the type and its kind letter; all further cells are
    // methods, however many columns the table has.
    for (std::size_t i = 3; i < row.size(); ++i) {
      if (row[i].empty()) {
        gap = true;
      } else if (gap) {
        // For the cells "ИН", "", "УП" the methods are just "ИН" and this count is 1. Such a
        // method is counted rather than dropped silently, so that a test can report it.
        ++type.methodsAfterGap;
      } else {
        type.methods.push_back(row[i]);
      }
    }
    types.push_back(type);
  }
  return types;
}

// The pointers lead into types, which must outlive them, so do not pass a temporary. Table order
// is kept, because the comparison with the designation rows depends on it.
std::vector<const JointTypeRow*> TypesOf(const std::vector<JointTypeRow>& types,
                                         const std::string& standard) {
  std::vector<const JointTypeRow*> result;
  for (const JointTypeRow& type : types) {
    if (type.standard == standard && type.tip != "*") {
      result.push_back(&type);
    }
  }
  return result;
}

// Gives null when the standard has no "*" row, which is the expected state for a standard without
// methods. The pointer leads into types and lives no longer than it.
const JointTypeRow* AllMethodsRow(const std::vector<JointTypeRow>& types, const std::string& standard) {
  const auto it = std::find_if(types.begin(), types.end(),
                               [&](const JointTypeRow& t) { return t.standard == standard && t.tip == "*"; });
  return it == types.end() ? nullptr : &*it;
}

bool Contains(const std::vector<std::string>& values, const std::string& value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

TEST(StandardsList, DefaultStandardComesFirstAndIsMarkedInBothLists) {
  for (const char* file : {"SysWeld/Standart.db", "SysWeld/StandartWork.db"}) {
    SCOPED_TRACE(file);
    const std::vector<Standard> standards = LoadStandards(file);
    ASSERT_FALSE(standards.empty());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The three spaces make sure that the designation ends there and is not merely the start of a
    // longer one.
    EXPECT_EQ(standards.front().name.rfind("ГОСТ 5264-80   ", 0), 0U);
    EXPECT_NE(standards.front().mark, 0);
  }
}

TEST(StandardsList, WorkingListStartsAsTheFullList) {
  // Whole rows are compared in order, so a changed flag or two swapped standards in one list fail
  // as well.
  EXPECT_EQ(ShippedDatabase("SysWeld/StandartWork.db").AllRows("Standart"),
            ShippedDatabase("SysWeld/Standart.db").AllRows("Standart"));
}

TEST(StandardsList, ListsEachStandardOfTheDesignationsOnce) {
  const std::vector<Standard> standards = LoadStandards("SysWeld/Standart.db");
  for (const char* designation :
       {"ГОСТ 5264-80", "ГОСТ 14771-76", "ГОСТ 8713-79", "ГОСТ 11534-75", "ГОСТ 23518-79", "ГОСТ 15164-78",
        "ГОСТ Р ИСО 2553-2022", "ISO(DIN) 2553:2019"}) {
    SCOPED_TRACE(designation);
    // Counting finds both a missing standard and a repeated one. A standard beyond those named
    // here does not fail this test.
    EXPECT_EQ(std::count_if(standards.begin(), standards.end(),
                            [&](const Standard& s) { return Designation(s.name) == designation; }),
              1);
  }
}

// A lookup by the start of a name must not find a second standard: no designation is the start
// of another standard's name.
TEST(StandardsList, NoDesignationBeginsAnotherStandardsName) {
  const std::vector<Standard> standards = LoadStandards("SysWeld/Standart.db");
  for (const Standard& a : standards) {
    for (const Standard& b : standards) {
      // Compares addresses rather than contents, so a row is skipped only against itself and two
      // identical rows are still reported. Since the loops visit each pair in both orders, one
      // prefix test is enough.
      if (&a != &b) {
        EXPECT_NE(b.name.rfind(Designation(a.name), 0), 0U) << a.name << " / " << b.name;
      }
    }
  }
}

TEST(StandardsList, TextsFitTheirFieldsAndNamesCarryTheSeparator) {
  for (const Standard& s : LoadStandards("SysWeld/Standart.db")) {
    SCOPED_TRACE(s.name);
    // The separator is what ends the designation within the name, and the designation in turn
    // names tables and files.
    EXPECT_NE(s.name.find("   "), std::string::npos);
    EXPECT_LT(CodePoints(s.name), kStandardField);
    EXPECT_LT(CodePoints(s.comm), kStandardField);
    EXPECT_FALSE(s.comm.empty());
    EXPECT_LT(CodePoints(Designation(s.name)), kDesignationField);
  }
}

TEST(StandardsList, FlagsFollowTheKindOfEachStandard) {
  struct Case {
    const char* designation;
    int mark;
    int sposob;
    int filtr;
  };
  // filtr 17: fusion welding (1) of steel parts (0x10); the ISO symbol standards carry no kind.
  const Case cases[] = {{"ГОСТ 5264-80", 1, 0, 17},        {"ГОСТ 14771-76", 1, 1, 17},
                        {"ГОСТ 8713-79", 1, 1, 17},        {"ГОСТ 11534-75", 1, 0, 17},
                        {"ГОСТ 23518-79", 1, 1, 17},       {"ГОСТ 15164-78", 1, 0, 17},
                        {"ГОСТ Р ИСО 2553-2022", 0, 0, 0}, {"ISO(DIN) 2553:2019", 0, 0, 0}};
  const std::vector<Standard> standards = LoadStandards("SysWeld/Standart.db");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.designation);
    const Standard* s = FindStandard(standards, c.designation);
    // Has to be an ASSERT, as the pointer is dereferenced next. It ends the whole test, so the
    // cases after a missing standard are not checked in that run.
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->mark, c.mark);
    EXPECT_EQ(s->sposob, c.sposob);
    // Expected to be 0 for every case, which is why the table of cases has no column for it.
    EXPECT_EQ(s->material, 0);
    EXPECT_EQ(s->filtr, c.filtr);
  }
}

// Holds for standards without joint types too: their designation table must exist even though it
// has no rows. Later tests query these tables by designation, and a missing one would make them
// throw.
TEST(JointTypes, EveryStandardHasADesignationTableAndAMaterialTable) {
  const ShippedDatabase standart("SysWeld/Standart.db");
  const ShippedDatabase materials("MaterialParts.db");
  for (const Standard& s : LoadStandards("SysWeld/Standart.db")) {
    SCOPED_TRACE(s.name);
    EXPECT_TRUE(standart.HasTable(Designation(s.name)));
    EXPECT_TRUE(materials.HasTable(Designation(s.name)));
  }
}

TEST(JointTypes, RowsBelongToListedStandardsAndFitTheirFields) {
  const std::vector<Standard> standards = LoadStandards("SysWeld/Standart.db");
  for (const JointTypeRow& type : LoadJointTypes()) {
    SCOPED_TRACE(type.standard + " " + type.tip);
    // The standard is given here by its bare designation, so a row that repeats the full name is
    // not found.
    EXPECT_NE(FindStandard(standards, type.standard), nullptr);
    EXPECT_LT(CodePoints(type.standard), kDesignationField);
    ASSERT_FALSE(type.tip.empty());
    EXPECT_LT(CodePoints(type.tip), kTipField);
    if (type.tip == "*") {
      EXPECT_TRUE(type.typeTip.empty());
    } else {
      // An empty kind letter would pass the prefix test below, as every text begins with an empty
      // one; this line rejects it.
      EXPECT_TRUE(Contains(kJointKindLetters, type.typeTip));
      // For example, the type "С2" must have the kind "С".
      EXPECT_EQ(type.tip.rfind(type.typeTip, 0), 0U) << "the type begins with its kind letter";
    }
    EXPECT_EQ(type.methodsAfterGap, 0U) << "an empty method ends the list";
    for (const std::string& method : type.methods) {
      EXPECT_LT(CodePoints(method), kSposobField) << method;
    }
  }
}

TEST(JointTypes, MethodsFollowTheStandardsMethodFlag) {
  const std::vector<JointTypeRow> types = LoadJointTypes();
  // Pairs of standard and method, since a method code is described separately for each standard.
  std::set<std::pair<std::string, std::string>> described;
  for (const auto& row : ShippedDatabase("SysWeld/Standart.db").AllRows("SposobComm")) {
    EXPECT_FALSE(row.at(2).empty());
    EXPECT_LT(CodePoints(row.at(2)), kLongCommField);
    described.insert({row.at(0), row.at(1)});
  }
  for (const Standard& s : LoadStandards("SysWeld/Standart.db")) {
    const std::string designation = Designation(s.name);
    SCOPED_TRACE(designation);
    const JointTypeRow* all = AllMethodsRow(types, designation);
    // A flag of 0 forbids methods everywhere: there must be no "*" row, and the row of each type
    // must have no methods.
    if (s.sposob == 0) {
      EXPECT_EQ(all, nullptr);
      for (const JointTypeRow* type : TypesOf(types, designation)) {
        EXPECT_TRUE(type->methods.empty()) << type->tip;
      }
      continue;
    }
    // With the flag set, the "*" row is required and serves as the full list against which the
    // types are checked below.
    ASSERT_NE(all, nullptr);
    EXPECT_FALSE(all->methods.empty());
    for (const std::string& method : all->methods) {
      // Each offered method needs its text in SposobComm under the same standard; a description
      // under another standard does not count.
      EXPECT_TRUE(described.count({designation, method})) << method;
    }
    for (const JointTypeRow* type : TypesOf(types, designation)) {
      EXPECT_FALSE(type->methods.empty()) << type->tip;
      for (const std::string& method : type->methods) {
        // A type may offer fewer methods than its standard but none beyond them. A type of "ГОСТ
        // 14771-76" may list "ИН" and "УП", as both are in that standard's row.
        EXPECT_TRUE(Contains(all->methods, method)) << type->tip << " " << method;
      }
    }
  }
}

TEST(JointTypes, EveryTypeHasOneDesignationRowInTheSameOrder) {
  const std::vector<JointTypeRow> types = LoadJointTypes();
  const ShippedDatabase db("SysWeld/Standart.db");
  for (const Standard& s : LoadStandards("SysWeld/Standart.db")) {
    const std::string designation = Designation(s.name);
    SCOPED_TRACE(designation);
    std::vector<std::string> expected;
    for (const JointTypeRow* type : TypesOf(types, designation)) {
      expected.push_back(type->tip);
    }
    // Equality of the lists checks number, order and names at once, so a missing, repeated or
    // moved designation row fails. For a standard without joint types the expected list is empty,
    // and so must its table be.
    EXPECT_EQ(db.FirstColumn(designation), expected);
  }
}

TEST(JointTypes, DesignationRowsNameAFaceVariableAndAValidSizeKind) {
  const ShippedDatabase db("SysWeld/Standart.db");
  for (const Standard& s : LoadStandards("SysWeld/Standart.db")) {
    for (const auto& row : db.AllRows(Designation(s.name))) {
      SCOPED_TRACE(Designation(s.name) + " " + row.at(0));
      const std::string& sposob = row.at(1);
      EXPECT_TRUE(sposob.empty() || sposob == "*") << sposob;
      EXPECT_FALSE(row.at(2).empty());
      EXPECT_LT(CodePoints(row.at(2)), kParamTipField);
      EXPECT_LT(CodePoints(row.at(3)), kParamTipField);
      const auto lists = text_checks::ParseVariableList(row.at(3));
      // The list must have parsed before it is dereferenced below; the printed cell shows what
      // could not be read.
      ASSERT_TRUE(lists.has_value()) << row.at(3);
      ASSERT_FALSE(lists->front().empty()) << "a type without a face variable draws a warning";
      const int param = std::stoi(row.at(4));
      // The face kind is in the lowest three bits, so higher bits of param do not affect it: 2 and
      // 10 both give 2. Three bits can hold 0 to 7, of which 0 to 4 are accepted.
      const int faceKind = param & 7;
      EXPECT_LE(faceKind, 4);
      if (faceKind == 2) {
        // Only the first letter of the first variable is looked at, so "k" and "k1" both pass. For
        // "k;k1" with param 2 the kind is 2 and the name "k" fits.
        EXPECT_EQ(lists->front().front().front(), 'k') << "a leg is named by a leg variable";
      }
    }
  }
}

TEST(JointTypes, Gost5264RowsOfAButtAndOfAFilletJoint) {
  const ShippedDatabase db("SysWeld/Standart.db");
  // The table name has a space and a hyphen and so needs quotes. It is part of the statement
  // because SQL parameters can stand for values but not for table names.
  const auto c2 = db.Rows("SELECT * FROM \"ГОСТ 5264-80\" WHERE tip = ?", {"С2"});
  // Asserted before c2[0] is read, which would be undefined for an empty result.
  ASSERT_EQ(c2.size(), 1U);
  EXPECT_EQ(c2[0], (ShippedDatabase::Row{"С2", "", "Стыковое соединение без скоса кромок, шов односторонний",
                                         "e", "0"}));
  const auto t3 = db.Rows("SELECT perem, param FROM \"ГОСТ 5264-80\" WHERE tip = ?", {"Т3"});
  ASSERT_EQ(t3.size(), 1U);
  // The param of 2 makes this a leg, so its first variable has to begin with "k", as it does here.
  EXPECT_EQ(t3[0], (ShippedDatabase::Row{"k;k1", "2"}));
  const auto kind =
      db.Rows("SELECT typeTip FROM TipSposob WHERE name = ? AND tip = ?", {"ГОСТ 5264-80", "Н1"});
  ASSERT_EQ(kind.size(), 1U);
  EXPECT_EQ(kind[0].at(0), "Н");
}

TEST(JointTypes, Gost14771OffersItsFourWeldingMethods) {
  const std::vector<JointTypeRow> types = LoadJointTypes();
  const JointTypeRow* all = AllMethodsRow(types, "ГОСТ 14771-76");
  ASSERT_NE(all, nullptr);
  // The order is part of the expectation, as well as the codes themselves.
  EXPECT_EQ(all->methods, (std::vector<std::string>{"ИН", "ИНп", "ИП", "УП"}));
  const auto comm =
      ShippedDatabase("SysWeld/Standart.db")
          .Rows("SELECT comm FROM SposobComm WHERE standart = ? AND sposob = ?", {"ГОСТ 14771-76", "УП"});
  ASSERT_EQ(comm.size(), 1U);
  EXPECT_EQ(comm[0].at(0), "Сварка в углекислом газе и в его смеси с кислородом плавящимся электродом");
}

TEST(MaterialParts, RowsFitTheirFieldsAndNameTheScopeOfTheArcStandards) {
  const ShippedDatabase db("MaterialParts.db");
  // Goes through the tables that are present, so a table added for a new standard is checked
  // without a change here.
  for (const std::string& table : db.TableNames()) {
    for (const auto& row : db.AllRows(table)) {
      SCOPED_TRACE(table);
      // The first two cells are held to the same limits as a joint type and a welding method.
      EXPECT_LT(CodePoints(row.at(0)), kTipField);
      EXPECT_LT(CodePoints(row.at(1)), kSposobField);
      EXPECT_LT(CodePoints(row.at(2)), kLongCommField);
      EXPECT_TRUE(text_checks::IsInteger(row.at(3)));
    }
  }
  // Exactly one row is expected, with "*" in both of the first cells; a second row for this
  // standard would fail the comparison.
  EXPECT_EQ(db.AllRows("ГОСТ 5264-80"),
            (std::vector<ShippedDatabase::Row>{
                {"*", "*", "Стали, а также сплавы на железоникелевой и никелевой основах", "0"}}));
}

}  // namespace
