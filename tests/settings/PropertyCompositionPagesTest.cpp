// The property-composition pages of weld designations (8), construction elements (10) and
// other joints (44), opened by the settings dialog on the shipped property library and read back
// from "Seamline.cfg" after OK.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cstring>

#include "RecordTextFields.h"
#include "SettingsFixture.h"

namespace seamline::test {
namespace {

namespace fs = std::filesystem;

constexpr int kWeldPage = 1707;
constexpr int kConstructionPage = 1709;
constexpr int kOtherPage = 1743;
constexpr vtapi::NumericId kFull = 231023331527ull;      // row 0 of the standard kind
constexpr vtapi::NumericId kStandard = 267333539741ull;  // row 1
constexpr vtapi::NumericId kType = 269655078337ull;      // row 3
constexpr vtapi::NumericId kMethod = 264654842339ull;    // row 4

class PropertyCompositionPagesTest : public SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    start_ = Defaults();
    Use(start_);
  }
  void Use(const ParamLibCommand& record) {
    settings() = record;
    ASSERT_TRUE(WriteSettingsFile(record));
  }
  static QListWidget* List(QWidget& window) {
    return static_cast<QDialogSetting&>(window).GetPage()->findChild<QListWidget*>("listWidget");
  }
  template <class T>
  static T* Find(QWidget& window, const char* name) {
    return static_cast<QDialogSetting&>(window).GetPage()->findChild<T*>(name);
  }
  static std::vector<bool> Ticks(QWidget& window) {
    std::vector<bool> ticks;
    QListWidget* list = List(window);
    for (int i = 0; i < list->count(); ++i) ticks.push_back(list->item(i)->checkState() == Qt::Checked);
    return ticks;
  }
  template <size_t N>
  static std::vector<vtapi::NumericId> Stored(const vtapi::NumericId (&list)[N]) {
    std::vector<vtapi::NumericId> ids;
    for (vtapi::NumericId id : list) {
      if (id == 0) break;
      ids.push_back(id);
    }
    return ids;
  }
  bool Warned(const std::wstring& text) {
    for (const auto& message : host().Messages())
      if (message.text.find(text) != std::wstring::npos) return true;
    return false;
  }

  ParamLibCommand start_;
};

TEST_F(PropertyCompositionPagesTest, TheWeldKindsListTheirPropertiesInOfferedOrder) {
  std::vector<int> rows;
  QString first, comment;
  dialogs().Expect("QDialogSetting");
  dialogs().Call([&](QWidget& window) {
    rows.push_back(List(window)->count());
    first = List(window)->item(0)->text();
  });
  for (const char* kind : {"radioButton_2", "radioButton_3", "radioButton_4"}) {
    dialogs().Click(kind);
    dialogs().Call([&](QWidget& window) { rows.push_back(List(window)->count()); });
  }
  dialogs().Click("radioButton_2");
  dialogs().Call([&](QWidget& window) {
    List(window)->setCurrentRow(1);
    comment = Find<QLabel>(window, "label_2")->text();
  });
  dialogs().Reject();
  RunDialog(kWeldPage);
  EXPECT_EQ(rows, (std::vector<int>{29, 26, 5, 15}));
  EXPECT_EQ(first, "Обозначение шва (полное)");
  EXPECT_EQ(comment.toStdWString(), Text(31629));
  EXPECT_TRUE(host().Messages().empty());
}

// Stored lists tick their rows up to the first 0; leaving stores the ticks packed in offered
// order, an id not offered dropped once its kind was shown; kinds never shown keep their lists.
TEST_F(PropertyCompositionPagesTest, LeavingStoresTheTicksInOfferedOrder) {
  ParamLibCommand record = start_;
  std::memset(record.uIdSvObSt, 0, sizeof record.uIdSvObSt);
  record.uIdSvObSt[0] = kMethod;
  record.uIdSvObSt[1] = 999;  // not offered
  record.uIdSvObSt[2] = kFull;
  record.uIdSvObSt[4] = kType;  // after the end
  std::memset(record.uIdSvObNoSt, 0, sizeof record.uIdSvObNoSt);
  record.uIdSvObNoSt[0] = 999;
  record.iSs = 0;
  Use(record);
  std::vector<bool> ticks;
  dialogs().Expect("QDialogSetting");
  dialogs().Call([&](QWidget& window) { ticks = Ticks(window); });
  dialogs().Tick("listWidget", 1, L"", true);
  dialogs().Click("okButton");
  ASSERT_EQ(RunDialog(kWeldPage), QDialog::Accepted);
  ASSERT_EQ(ticks.size(), 29u);
  EXPECT_EQ(std::count(ticks.begin(), ticks.end(), true), 2);
  EXPECT_TRUE(ticks[0] && ticks[4]);
  const ParamLibCommand written = ReadSettingsFile();
  EXPECT_EQ(Stored(written.uIdSvObSt), (std::vector<vtapi::NumericId>{kFull, kStandard, kMethod}));
  EXPECT_EQ(Stored(written.uIdSvObNoSt), std::vector<vtapi::NumericId>{999});
}

// Tick all survives a switch away and back; the kind number is shared with page 44.
TEST_F(PropertyCompositionPagesTest, TicksSurviveKindSwitchesAndTheKindIsShared) {
  ParamLibCommand record = start_;
  record.iSs = 2;  // left on sewn joints by page 44
  Use(record);
  bool identical = false;
  std::vector<bool> ticks;
  dialogs().Expect("QDialogSetting");
  dialogs().Call([&](QWidget& window) { identical = Find<QRadioButton>(window, "radioButton_3")->isChecked(); });
  dialogs().Click("radioButton_1");
  dialogs().Click("pushButton_1");
  dialogs().Click("radioButton_4");
  dialogs().Click("radioButton_1");
  dialogs().Call([&](QWidget& window) { ticks = Ticks(window); });
  dialogs().Click("okButton");
  ASSERT_EQ(RunDialog(kWeldPage), QDialog::Accepted);
  EXPECT_TRUE(identical);
  EXPECT_EQ(std::count(ticks.begin(), ticks.end(), true), 29);
  const ParamLibCommand written = ReadSettingsFile();
  EXPECT_EQ(Stored(written.uIdSvObSt).size(), 29u);
  EXPECT_EQ(written.iSs, 0);
}

// The composition from the document: every kind ticked by the document's properties, the
// computed groups by theirs, the page ending on the standard kind.
TEST_F(PropertyCompositionPagesTest, TheCompositionOfTheDocumentTicksWhatItHolds) {
  vtapi::IVeltraDocumentPtr drawing = host().CreateDocument(vtapi::vtDocumentDrawing);
  vtapi::IPropertyMngPtr properties = vtapi::IDocumentServicesPtr(drawing)->GetPropertyMng();
  for (vtapi::NumericId id : std::initializer_list<vtapi::NumericId>{kFull, kType, 143135688002ull, 148787017614ull}) properties->AddProperty(id, L"p");
  g_CSeamline->SetCommandId(229);
  g_CSeamline->InitParamSeamline();
  ParamLibCommand record = start_;
  record.lParCom2 |= 0x00800000 | 0x4;
  Use(record);
  std::vector<bool> ticks;
  dialogs().Expect("QDialogSetting");
  dialogs().Click("pushButton_3");
  dialogs().Call([&](QWidget& window) { ticks = Ticks(window); });
  dialogs().Click("okButton");
  ASSERT_EQ(RunDialog(kWeldPage), QDialog::Accepted);
  EXPECT_TRUE(Warned(Text(31740)));
  const ParamLibCommand written = ReadSettingsFile();
  EXPECT_EQ(Stored(written.uIdSvObSt), (std::vector<vtapi::NumericId>{kFull, kType, 148787017614ull}));
  EXPECT_EQ(Stored(written.uIdSvObOdin), std::vector<vtapi::NumericId>{148787017614ull});
  EXPECT_EQ(Stored(written.uIdSvObISO), (std::vector<vtapi::NumericId>{kFull, 148787017614ull}));
  EXPECT_NE(written.lParCom & 0x02000000, 0);     // the length, present
  EXPECT_EQ(written.lParCom2 & 0x4, 0);           // the mass, absent
  EXPECT_NE(written.lParCom2 & 0x00800000, 0);    // all in 3D: untouched
  EXPECT_EQ(written.iSs, 0);
  EXPECT_EQ(std::count(ticks.begin(), ticks.end(), true), 3);
}

// Without the property library: its path named, then 30113; the lists and the kind stay.
TEST_F(PropertyCompositionPagesTest, AMissingLibraryKeepsTheStoredLists) {
  const fs::path library = fs::path(ToUtf8(FieldText(settings().wsPathDataWeld))) / "SysWeld" / "PropertyWeld.vpl";
  fs::remove(library);
  ParamLibCommand record = start_;
  record.iSs = 3;
  Use(record);
  int rows = -1;
  dialogs().Expect("QDialogSetting");
  dialogs().Call([&](QWidget& window) { rows = List(window)->count(); });
  dialogs().Click("okButton");
  ASSERT_EQ(RunDialog(kWeldPage), QDialog::Accepted);
  EXPECT_EQ(rows, 0);
  EXPECT_TRUE(Warned(L"PropertyWeld.vpl"));
  EXPECT_TRUE(Warned(Text(30113)));
  const ParamLibCommand written = ReadSettingsFile();
  EXPECT_EQ(std::memcmp(written.uIdSvObISO, start_.uIdSvObISO, sizeof start_.uIdSvObISO), 0);
  EXPECT_EQ(written.iSs, 3);
}

TEST_F(PropertyCompositionPagesTest, TheConstructionAndOtherJointPages) {
  ParamLibCommand record = start_;
  record.lParCom &= ~0x4000;
  record.lParCom4 &= ~0x4;
  record.iSs = 4;  // riveted: its button is hidden, soldered shown
  Use(record);
  int construction = -1, soldered = -1;
  bool rivetedShown = true;
  dialogs().Expect("QDialogSetting");
  dialogs().Call([&](QWidget& window) { construction = List(window)->count(); });
  dialogs().Check("checkBox", true);
  dialogs().Click("okButton");
  ASSERT_EQ(RunDialog(kConstructionPage), QDialog::Accepted);
  EXPECT_EQ(construction, 11);
  EXPECT_NE(ReadSettingsFile().lParCom & 0x4000, 0);
  settings() = ReadSettingsFile();

  dialogs().Expect("QDialogSetting");
  dialogs().Call([&](QWidget& window) {
    soldered = List(window)->count();
    rivetedShown = Find<QRadioButton>(window, "radioButton_5")->isVisible();
  });
  dialogs().Tick("listWidget", 4, L"", true);  // the number of the joint
  dialogs().Check("checkBox", true);
  dialogs().Click("okButton");
  ASSERT_EQ(RunDialog(kOtherPage), QDialog::Accepted);
  EXPECT_EQ(soldered, 12);
  EXPECT_FALSE(rivetedShown);
  const ParamLibCommand written = ReadSettingsFile();
  EXPECT_NE(written.lParCom4 & 0x4, 0);
  const auto ids = Stored(written.uIdSvSoldering);
  EXPECT_NE(std::find(ids.begin(), ids.end(), 163553665343ull), ids.end());
  EXPECT_EQ(written.iSs, 0);
  EXPECT_TRUE(host().Messages().empty());
}

}  // namespace
}  // namespace seamline::test
