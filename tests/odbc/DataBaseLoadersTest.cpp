// Filling combo boxes from the databases (Qt offscreen).
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QStringList>

#include <algorithm>
#include <memory>
#include <string>

#include "CSeamline.h"
#include "DataBaseFixture.h"
#include "ODBC/DataBaseLoaders.h"
#include "SLHelpers.h"

namespace seamline::test {
namespace {

// Reads the texts in index order, so comparing with an expected list checks count, order and
// repeats as well as content.
QStringList ItemTexts(const QComboBox& combo) {
  QStringList texts;
  for (int i = 0; i < combo.count(); ++i) texts << combo.itemText(i);
  return texts;
}

// Item data that was never set turns into an empty string here, so this helper cannot tell missing
// data from empty data; a test that cares asks isNull() on the item itself.
QStringList ItemData(const QComboBox& combo) {
  QStringList data;
  for (int i = 0; i < combo.count(); ++i) data << combo.itemData(i).toString();
  return data;
}

// Gives each test its own box and a freshly written set of databases, so a test may damage or
// update a file without touching the next one.
class DataBaseLoadersTest : public DataBaseTest {
 protected:
  void SetUp() override {
    // The base part runs first because the databases are written below the data root that it
    // prepares.
    DataBaseTest::SetUp();
    MakeStandardDataBases();
  }
  void TearDown() override {
    // The global is cleared before its object is destroyed, so it never points at a dead
    // application. The base teardown comes last, after the application is gone. In tests that
    // never made an application both steps do nothing.
    g_CSeamline = nullptr;
    application_.reset();
    DataBaseTest::TearDown();
  }
  // An application object whose settings keep or drop trailing zeros of decimal texts.
  void KeepTrailingZeros(bool keep) {
    // Sets only bit 0x8 of lParCom4, and only for true; for false the constructor's own value
    // stays. Messages are cleared last, so later checks see just what the loader under test said.
    application_ = std::make_unique<CSeamline>();
    if (keep) application_->GetParLib().lParCom4 |= 0x8;
    g_CSeamline = application_.get();
    host().ClearMessages();
  }

  // Stays null unless a test calls KeepTrailingZeros; g_CSeamline borrows this object and does not
  // own it.
  std::unique_ptr<CSeamline> application_;
  QComboBox combo_;
};

// With decimals at -1 the stored texts are expected as they are; from 0 up they are expected as
// numbers with a decimal comma, and "abc" becomes 0. Without withEmpty both "" and NULL are left
// out. Example: keepZeros with 2 decimals turns "1.5", "abc", "2,25" into "1,50", "0,00", "2,25",
// while 0 decimals with keepZeros gives six places, "1,500000".
struct ValueTextCase {
  bool keepZeros;
  int decimals;
  bool withEmpty;
  QStringList expected;
};

class LoadDBValueTextTest : public DataBaseLoadersTest, public ::testing::WithParamInterface<ValueTextCase> {};

TEST_P(LoadDBValueTextTest, FormatsTheValues) {
  KeepTrailingZeros(GetParam().keepZeros);
  // An item put in beforehand shows that this loader appends, unlike the type and method loaders,
  // which replace what the box held.
  combo_.addItem(QStringLiteral("прежний"));
  LoadDBValueText(&combo_, slBDValueText, "Lhov", GetParam().decimals, GetParam().withEmpty, true);
  EXPECT_EQ(ItemTexts(combo_), QStringList{QStringLiteral("прежний")} + GetParam().expected);
  EXPECT_EQ(combo_.view()->minimumWidth(), combo_.minimumSizeHint().width() + 10);
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{});
}

// Lhov holds "1.5", "", "abc", NULL and "2,25".
INSTANTIATE_TEST_SUITE_P(
    Formats, LoadDBValueTextTest,
    ::testing::Values(ValueTextCase{false, 2, false, {"1,5", "0", "2,25"}},
                      ValueTextCase{true, 2, false, {"1,50", "0,00", "2,25"}},
                      ValueTextCase{false, 0, false, {"1,5", "0", "2,25"}},
                      ValueTextCase{true, 0, false, {"1,500000", "0,000000", "2,250000"}},
                      ValueTextCase{false, -1, false, {"1.5", "abc", "2,25"}},
                      ValueTextCase{false, -1, true, {"1.5", "", "abc", "", "2,25"}},
                      ValueTextCase{false, 3, true, {"1,5", "", "0", "", "2,25"}}));

// A failed query must neither empty the box nor pass silently: the earlier item stays and exactly
// one message is shown.
TEST_F(DataBaseLoadersTest, ValueTextOfAMissingTableLeavesTheBox) {
  combo_.addItem(QStringLiteral("прежний"));
  LoadDBValueText(&combo_, slBDValueText, "Нет", -1, false, true);
  EXPECT_EQ(ItemTexts(combo_), QStringList{QStringLiteral("прежний")});
  EXPECT_EQ(MessageTexts().size(), 1u);
}

TEST_F(DataBaseLoadersTest, StandardNamesByMarkFilterAndConstruction) {
  LoadDBStandartName(&combo_, true, false, 0);
  EXPECT_EQ(combo_.count(), 4);
  combo_.clear();
  // With false as the second argument only rows with a set mark are listed, here three of the
  // four. The box is cleared by hand between the calls so that each expectation covers one call
  // alone.
  LoadDBStandartName(&combo_, false, false, 0);
  EXPECT_EQ(ItemTexts(combo_), (QStringList{"ГОСТ 5264-80   Ручная дуговая сварка",
                                            "ГОСТ 14771-76   Дуговая сварка в защитном газе", "ISO 2553"}));
  combo_.clear();
  LoadDBStandartName(&combo_, true, false, 2);
  EXPECT_EQ(ItemTexts(combo_), QStringList{"ГОСТ 5264-80А   Прежняя редакция"});
  combo_.clear();
  LoadDBStandartName(&combo_, true, true, 0);
  EXPECT_EQ(ItemTexts(combo_), QStringList{"ГОСТ 5264-80   Ручная дуговая сварка"});
  // Standard names carry no item data, unlike the items of LoadDBTip and LoadDBIndexMaterial.
  EXPECT_TRUE(combo_.itemData(0).isNull());
  EXPECT_EQ(combo_.view()->minimumWidth(), combo_.minimumSizeHint().width() + 10);
}

TEST_F(DataBaseLoadersTest, StandardNamesWithNoneMarked) {
  // Zeroing every mark proves that an empty selection stays empty and does not fall back to the
  // full list.
  MakeDataBase("SysWeld/StandartWork.db", "UPDATE Standart SET mark = 0;");
  LoadDBStandartName(&combo_, false, false, 0);
  EXPECT_EQ(combo_.count(), 0);
}

// The popup width is set even when reading fails, so the failure path must still reach that step.
// The message joins the resource text, the bare file name and SQLite's own error.
TEST_F(DataBaseLoadersTest, StandardNamesOfADamagedListStillWidenTheView) {
  MakeDamagedFile("SysWeld/StandartWork.db");
  combo_.addItem(QStringLiteral("прежний"));
  LoadDBStandartName(&combo_, true, false, 0);
  EXPECT_EQ(ItemTexts(combo_), QStringList{QStringLiteral("прежний")});
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(32165) + L"StandartWork.db: file is not a database"});
  EXPECT_EQ(combo_.view()->minimumWidth(), combo_.minimumSizeHint().width() + 10);
}

// Kind and method are filters, and an empty string switches the filter off.
struct TipCase {
  std::wstring kind;
  std::wstring method;
  QStringList types;
};

class LoadDBTipTest : public DataBaseLoadersTest, public ::testing::WithParamInterface<TipCase> {};

// The rows of ГОСТ 14771-76 in table order: *, С2 (ИП УП), С2 (ИН), Т1 (ИП), С2 (УП), "" (ИП), Н1 (ИП).
TEST_P(LoadDBTipTest, OffersTheTypesOfTheStandard) {
  std::wstring standard = L"ГОСТ 14771-76";
  // The expected lists leave this item out, so a successful read replaces the contents, even when
  // nothing matches and the box ends up empty.
  combo_.addItem(QStringLiteral("прежний"));
  LoadDBTip(&combo_, standard, GetParam().kind, GetParam().method);
  EXPECT_EQ(ItemTexts(combo_), GetParam().types);
}

// The "*" row and the row without a type are never offered, and equal neighbours merge after
// filtering. Unfiltered, С2, С2, Т1, С2, Н1 becomes С2, Т1, С2, Н1; with kind С the Т1 row drops
// out, the three С2 rows become neighbours and a single С2 remains.
INSTANTIATE_TEST_SUITE_P(Filters, LoadDBTipTest,
                         ::testing::Values(TipCase{L"", L"", {"С2", "Т1", "С2", "Н1"}},
                                           TipCase{L"С", L"", {"С2"}},
                                           TipCase{L"", L"ИП", {"С2", "Т1", "Н1"}},
                                           TipCase{L"С", L"УП", {"С2"}},
                                           TipCase{L"Т", L"ИН", {}}));

TEST_F(DataBaseLoadersTest, TypeItemsCarryTheJointKind) {
  std::wstring standard = L"ГОСТ 14771-76";
  LoadDBTip(&combo_, standard, L"", L"");
  EXPECT_EQ(ItemData(combo_), (QStringList{"С", "Т", "С", "Н"}));
}

// Replacing the contents depends on a successful read: with the list damaged, neither the type
// loader nor the method loader may drop the earlier item.
TEST_F(DataBaseLoadersTest, TypesOfAnUnreadableListLeaveTheBox) {
  MakeDamagedFile("SysWeld/Standart.db");
  std::wstring standard = L"ГОСТ 14771-76";
  combo_.addItem(QStringLiteral("прежний"));
  LoadDBTip(&combo_, standard, L"", L"");
  std::wstring tip = L"С2";
  LoadDBSposob(&combo_, standard, tip);
  EXPECT_EQ(ItemTexts(combo_), QStringList{QStringLiteral("прежний")});
}

TEST_F(DataBaseLoadersTest, MethodsOfATypeOrOfAllTypes) {
  std::wstring standard = L"ГОСТ 14771-76";
  std::wstring tip = L"С2";
  std::wstring none;
  combo_.addItem(QStringLiteral("прежний"));
  LoadDBSposob(&combo_, standard, tip);
  // One row may hold several methods: "ИП УП" gives two items. Methods are not merged across the
  // rows of a type, so УП comes again from the later С2 row.
  EXPECT_EQ(ItemTexts(combo_), (QStringList{"ИП", "УП", "ИН", "УП"}));
  LoadDBSposob(&combo_, standard, none);
  // An empty type gives each method once, among them ИНп, which no С2 row has.
  EXPECT_EQ(ItemTexts(combo_), (QStringList{"ИН", "ИНп", "ИП", "УП"}));
}

TEST_F(DataBaseLoadersTest, MaterialsOfATypeAndMethod) {
  std::wstring standard = L"ГОСТ 5264-80";
  std::wstring tip = L"С2";
  std::wstring method = L"ИП";
  std::wstring none;
  // The box's own width enters the expected popup width below, so it is set to a small known size
  // first.
  combo_.resize(40, 20);
  // Without a method nothing is offered and nothing is said.
  LoadDBIndexMaterial(&combo_, standard, tip, none);
  EXPECT_EQ(combo_.count(), 0);
  LoadDBIndexMaterial(&combo_, standard, tip, method);
  EXPECT_EQ(ItemTexts(combo_), (QStringList{"Ст3", "09Г2С"}));
  EXPECT_EQ(combo_.itemData(1).toInt(), 2);
  // The popup is as wide as the widest of the box and its texts, plus 20. Minimum and maximum are
  // equal, which fixes the width: if 40 is the widest, both are 60.
  const int widest = std::max({combo_.width(), combo_.fontMetrics().horizontalAdvance(QStringLiteral("Ст3")),
                               combo_.fontMetrics().horizontalAdvance(QStringLiteral("09Г2С"))});
  EXPECT_EQ(combo_.view()->minimumWidth(), widest + 20);
  EXPECT_EQ(combo_.view()->maximumWidth(), widest + 20);
  EXPECT_TRUE(MessageTexts().empty());
}

// Each loader must return on a null box before it reports anything; the arguments are otherwise
// ordinary, so null is the only reason to stop.
TEST_F(DataBaseLoadersTest, NullComboIsIgnored) {
  std::wstring standard = L"ГОСТ 14771-76";
  std::wstring tip = L"С2";
  LoadDBValueText(nullptr, slBDValueText, "Katet", -1, false, true);
  LoadDBStandartName(nullptr, true, false, 0);
  LoadDBTip(nullptr, standard, L"", L"");
  LoadDBSposob(nullptr, standard, tip);
  LoadDBIndexMaterial(nullptr, standard, tip, tip);
  EXPECT_TRUE(MessageTexts().empty());
}

}  // namespace
}  // namespace seamline::test
