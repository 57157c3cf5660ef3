// The technical-requirements and seam-table composition page, opened by the settings dialog and
// read back from "Seamline.cfg"; its scan reads the designations of the active drawing.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <limits>

#include "ParamMacroObozn.h"
#include "SLConfigFiles.h"
#include "SLHelpers.h"
#include "SettingsFixture.h"
#include "SqlScript.h"

namespace seamline::test {
namespace {

constexpr int kCompositionPage = 1706;

class CompositionPageTest : public SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    start_ = Defaults();
    start_.lSostavTabGost = 0x3;
    start_.lSostavTabNoGost = 0x1;
    start_.lSostavTabISO = 0x1;
    start_.lIndexTip = 0;
    Use(start_);
  }
  void Use(const ParamLibCommand& record) {
    settings() = record;
    ASSERT_TRUE(WriteSettingsFile(record));
  }
  template <class T>
  static T* Find(QWidget& window, const char* name) {
    return static_cast<QDialogSetting&>(window).GetPage()->findChild<T*>(name);
  }
  static std::vector<bool> Ticks(QWidget& window) {
    std::vector<bool> ticks;
    auto* list = Find<QListWidget>(window, "listWidget");
    for (int i = 0; i < list->count(); ++i) ticks.push_back(list->item(i)->checkState() == Qt::Checked);
    return ticks;
  }
  bool Warned(int id) {
    for (const auto& message : host().Messages())
      if (message.text == Text(id)) return true;
    return false;
  }
  // A drawing made active for the library, its designations placed by Place.
  void OpenDrawing() {
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
    g_CSeamline->SetCommandId(229);
    g_CSeamline->InitParamSeamline();
  }
  vtapi::IDrawingContainerPtr NewView(int number) {
    veltra::ViewSpec layout;
    layout.number = number;
    layout.x = 100.0 * number;
    return host().AddView(drawing_, layout);
  }
  void Place(int32_t kind, int32_t composition, vtapi::IDrawingContainerPtr view = nullptr) {
    PlaceMacro(kind, composition, view, kLibFileName, true, sizeof(ParamMacroObozn));
  }
  // A macro object carrying a designation record, made by the library named, with or without a
  // leader, its record cut to the byte count given, with that seam mass.
  void PlaceMacro(int32_t kind, int32_t composition, vtapi::IDrawingContainerPtr view, const std::wstring& library,
                  bool leader, size_t bytes, double mass = 0) {
    if (!view) view = vtapi::IVeltraDocument2DPtr(drawing_)->GetViewsAndLayersManager()->GetViews()->GetActiveView();
    ParamMacroObozn record{};
    record.dSeamMass = mass;
    record.lTypeObozn = kind;
    record.ulVersionAndSizeDate = 0x06001B80u;
    record.lSostavTextTabl = composition;
    vtapi::IMacroObjectPtr macro = view->GetMacroObjects()->Add(0);
    if (leader) vtapi::ISymbols2DContainerPtr(macro)->GetLeaders()->Add(vtapi::vtDrLeader);
    const auto* data = reinterpret_cast<const uint8_t*>(&record);
    vtapi::IUserParametersPtr(macro)->SetLibraryAttributes(library, kServiceName, 200);
    vtapi::IUserParametersPtr(macro)->SetUserData({data, data + std::min(bytes, sizeof record)});
  }
  // The page opened, a tick made (lost when the scan starts), the scan run where it ends with a
  // message, OK; whether the scan's button was enabled.
  bool ScanToAMessage() {
    bool enabled = false;
    dialogs().Expect("QDialogSetting");
    dialogs().Tick("listWidget", 5, L"", true);
    dialogs().Call([&](QWidget& window) {
      auto* button = Find<QPushButton>(window, "pushButton");
      enabled = button->isEnabled();
      QMetaObject::invokeMethod(static_cast<QDialogSetting&>(window).GetPage(), "OnLoadStructureDoc");
    });
    dialogs().Click("okButton");
    EXPECT_EQ(RunDialog(kCompositionPage), QDialog::Accepted);
    return enabled;
  }
  // The page opened, the scan run (its question answered with the button, when asked), OK.
  ParamLibCommand Scan(const std::string& answer = "") {
    dialogs().Expect("QDialogSetting");
    dialogs().Click("pushButton");
    dialogs().Call([this](QWidget& window) { afterScan_ = Ticks(window); });
    dialogs().Click("okButton");
    if (!answer.empty()) {
      dialogs().Expect("QMessageBox");
      dialogs().Call([this](QWidget& window) {
        if (auto* box = qobject_cast<QMessageBox*>(&window)) question_ = box->text().toStdWString();
      });
      dialogs().AnswerBox(answer);
    }
    EXPECT_EQ(RunDialog(kCompositionPage), QDialog::Accepted);
    return ReadSettingsFile();
  }

  ParamLibCommand start_;
  vtapi::IVeltraDocumentPtr drawing_;
  std::vector<bool> afterScan_;
  std::wstring question_;
};

// The kind shown first follows the designation kind last used.
TEST_F(CompositionPageTest, TheKindLastUsedIsShownFirst) {
  struct Case {
    int32_t indexTip;
    const char* radio;
    int items;
    bool tableText;
  };
  for (const Case& c : {Case{5, "radioButton_3", 3, false}, Case{4, "radioButton_3", 3, false},
                        Case{1, "radioButton_2", 8, true}, Case{0, "radioButton_1", 10, false},
                        Case{3, "radioButton_1", 10, false}}) {
    ParamLibCommand record = start_;
    record.lIndexTip = c.indexTip;
    Use(record);
    bool checked = false, enabled = !c.tableText;
    int items = 0;
    dialogs().Expect("QDialogSetting");
    dialogs().Call([&](QWidget& window) {
      checked = Find<QRadioButton>(window, c.radio)->isChecked();
      items = Find<QListWidget>(window, "listWidget")->count();
      enabled = Find<QLineEdit>(window, "lineEdit")->isEnabled();
    });
    dialogs().Reject();
    RunDialog(kCompositionPage);
    EXPECT_TRUE(checked) << c.indexTip;
    EXPECT_EQ(items, c.items) << c.indexTip;
    EXPECT_EQ(enabled, c.tableText) << c.indexTip;
  }
}

// Ticks survive switches of the kind; leaving writes every kind, the template, the two options
// and the table text; bits without an item end 0.
TEST_F(CompositionPageTest, LeavingWritesEveryKindAndTheOptions) {
  ParamLibCommand record = start_;
  record.lSostavTabGost = 0x7FFF0003;
  record.lSostavTabISO = 0x1;
  record.lParCom &= ~0xA000;
  Use(record);
  QString description;
  std::vector<bool> back;
  dialogs().Expect("QDialogSetting");
  dialogs().Tick("listWidget", 4, L"", true);
  dialogs().Click("radioButton_3");
  dialogs().Tick("listWidget", 2, L"", true);
  dialogs().Click("radioButton_2");
  dialogs().Type("lineEdit", L"Шов без состава, текст длиннее тридцати знаков");
  dialogs().Click("radioButton_1");
  dialogs().Call([&](QWidget& window) {
    back = Ticks(window);
    auto* list = Find<QListWidget>(window, "listWidget");
    list->setCurrentRow(3);
    description = Find<QLabel>(window, "label_4")->text();
  });
  dialogs().Check("checkBox_1", true);
  dialogs().Check("checkBox_2", true);
  dialogs().Click("okButton");
  ASSERT_EQ(RunDialog(kCompositionPage), QDialog::Accepted);
  EXPECT_EQ(back, (std::vector<bool>{true, true, false, false, true, false, false, false, false, false}));
  EXPECT_EQ(description.toStdWString(), Text(31135));
  const ParamLibCommand written = ReadSettingsFile();
  EXPECT_EQ(written.lSostavTabGost, 0x13);
  EXPECT_EQ(written.lSostavTabISO, 0x5);
  EXPECT_EQ(written.lSostavTabNoGost, start_.lSostavTabNoGost);
  EXPECT_EQ(written.lParCom & 0xA000, 0xA000);
  EXPECT_EQ(std::wstring(written.wsTextTHNoStandart), std::wstring(L"Шов без состава, текст длиннее тридцати знаков").substr(0, 30));
  EXPECT_EQ(written.iSelTmplateTT, 0);
}

// On two views of standard designations of one composition and an ISO one, the scan proposes
// their compositions and keeps the non-standard kind; OK takes them, Cancel keeps the stored.
TEST_F(CompositionPageTest, TheScanProposesTheCompositionsOfTheDrawing) {
  for (const std::string answer : {"ok", "cancel"}) {
    host().ClearMessages();
    Use(start_);
    OpenDrawing();
    Place(0, 0x13);
    Place(0, 0x13, NewView(2));
    Place(5, 0x5, NewView(3));
    Place(2, 0x7);
    const ParamLibCommand written = Scan(answer);
    const bool ok = answer == "ok";
    EXPECT_EQ(written.lSostavTabGost, ok ? 0x13 : start_.lSostavTabGost) << answer;
    EXPECT_EQ(written.lSostavTabISO, ok ? 0x5 : start_.lSostavTabISO) << answer;
    EXPECT_EQ(written.lSostavTabNoGost, start_.lSostavTabNoGost) << answer;
    EXPECT_TRUE(Warned(ok ? 31659 : 31658)) << answer;
    EXPECT_NE(question_.find(Text(31642).substr(0, 10)), std::wstring::npos);
    EXPECT_NE(question_.find(L"  +  +  "), std::wstring::npos);  // the standard, stored and found
    EXPECT_NE(question_.find(L"  -  +  "), std::wstring::npos);  // the sizes, found only
    EXPECT_EQ(question_.find(L"{}"), std::wstring::npos);
    EXPECT_EQ(afterScan_.size(), 10u);
    EXPECT_EQ(afterScan_[4], ok) << answer;
    host().CloseDocument(drawing_);
  }
}

// count designations alike, then one more.
std::vector<std::pair<int32_t, int32_t>> ManyThenOne(int count, std::pair<int32_t, int32_t> alike,
                                                    std::pair<int32_t, int32_t> last) {
  std::vector<std::pair<int32_t, int32_t>> designations(static_cast<size_t>(count), alike);
  designations.push_back(last);
  return designations;
}

// The outcomes that end the scan with a message, the stored compositions kept.
TEST_F(CompositionPageTest, TheScanTellsWhyItProposesNothing) {
  struct Case {
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> firstView, secondView;
    bool document;
    int message;
  };
  const Case cases[] = {
      {"different, one view", {{0, 0x13}, {0, 0x3}}, {}, true, 31640},
      {"different, two views", {{0, 0x13}}, {{0, 0x3}}, true, 31640},
      {"simplified only", {{2, 0x13}, {2, 0x1}}, {}, true, 30474},
      {"as stored", {{0, 0x3}, {1, 0x1}}, {{4, 0x1}}, true, 31641},
      {"no document", {}, {}, false, 30011},
      {"different, the last of many", ManyThenOne(40, {0, 0x3}, {0, 0x13}), {}, true, 31640},
      {"as stored, many", ManyThenOne(40, {0, 0x3}, {1, 0x1}), {}, true, 31641},
  };
  for (const Case& c : cases) {
    host().ClearMessages();
    ParamLibCommand record = start_;
    Use(record);
    if (c.document) {
      OpenDrawing();
      for (auto [kind, composition] : c.firstView) Place(kind, composition);
      vtapi::IDrawingContainerPtr second = c.secondView.empty() ? nullptr : NewView(2);
      for (auto [kind, composition] : c.secondView) Place(kind, composition, second);
    }
    EXPECT_EQ(ScanToAMessage(), c.document) << c.name;
    EXPECT_TRUE(Warned(c.message)) << c.name;
    const ParamLibCommand written = ReadSettingsFile();
    EXPECT_EQ(written.lSostavTabGost, start_.lSostavTabGost) << c.name;
    EXPECT_EQ(written.lSostavTabISO, start_.lSostavTabISO) << c.name;
    if (c.document) host().CloseDocument(drawing_);
    drawing_ = nullptr;
    g_CSeamline->InitParamSeamline();
  }
}

// Only this library's designations with a leader and a whole, readable record count: a standard
// one of another library, one without its leader, one cut short and one whose seam mass is no
// number, each of another composition, leave the drawing as stored.
TEST_F(CompositionPageTest, TheScanReadsOnlyWholeDesignationsOfThisLibrary) {
  struct Case {
    const char* name;
    std::wstring library;
    bool leader;
    size_t bytes;
    double mass = 0;
  };
  const Case cases[] = {
      {"another library", L"Other.vlb", true, sizeof(ParamMacroObozn)},
      {"no leader", kLibFileName, false, sizeof(ParamMacroObozn)},
      {"cut short", kLibFileName, true, offsetof(ParamMacroObozn, lSostavTextTabl) + sizeof(int32_t)},
      {"the end word missing", kLibFileName, true, sizeof(ParamMacroObozn) - 1},
      {"three bytes", kLibFileName, true, 3},
      {"a seam mass that is no number", kLibFileName, true, sizeof(ParamMacroObozn),
       std::numeric_limits<double>::quiet_NaN()},
      {"an infinite seam mass", kLibFileName, true, sizeof(ParamMacroObozn), std::numeric_limits<double>::infinity()},
  };
  for (const Case& c : cases) {
    host().ClearMessages();
    Use(start_);
    OpenDrawing();
    Place(0, 0x3);
    PlaceMacro(0, 0x13, nullptr, c.library, c.leader, c.bytes, c.mass);
    Place(0, 0x3, NewView(2));
    EXPECT_TRUE(ScanToAMessage()) << c.name;
    EXPECT_TRUE(Warned(31641)) << c.name;
    EXPECT_FALSE(Warned(31640)) << c.name;
    host().CloseDocument(drawing_);
    drawing_ = nullptr;
    g_CSeamline->InitParamSeamline();
  }
}

// ---------------------------------------------------------------- the scan of a model

// A model of the host with 3D designations (user objects carrying a designation record) of the
// given kinds and compositions, active for the library.
void AddModelDesignations(veltra::Host& host, const std::vector<std::pair<int32_t, int32_t>>& designations) {
  vtapi::IModel3DPtr model = host.CreateDocument(vtapi::vtDocumentPart);
  g_CSeamline->InitParamSeamline();
  for (auto [kind, composition] : designations) {
    ParamMacroObozn record{};
    record.lTypeObozn = kind;
    record.ulVersionAndSizeDate = 0x06001B80u;
    record.lSostavTextTabl = composition;
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    auto object = model->NewUserObject(vtapi::vt3d_UserDesignationObject3D, nullptr);
    vtapi::IWeldingParamPtr(vtapi::IUserObject3DPtr(object)->GetParameters())
        ->SetParamData(std::vector<uint8_t>(bytes, bytes + sizeof record));
  }
}

// In a model the scan reads the designation objects: different standard compositions give
// 31640; equal ones are proposed and taken with OK.
TEST_F(CompositionPageTest, TheScanOfAModelReadsItsDesignationObjects) {
  AddModelDesignations(host(), {{0, 0x13}, {0, 0x3}});
  dialogs().Expect("QDialogSetting");
  dialogs().Click("pushButton");
  dialogs().Click("okButton");
  ASSERT_EQ(RunDialog(kCompositionPage), QDialog::Accepted);
  EXPECT_TRUE(Warned(31640));
  EXPECT_EQ(ReadSettingsFile().lSostavTabGost, start_.lSostavTabGost);

  host().ClearMessages();
  AddModelDesignations(host(), {{0, 0x13}, {5, 0x5}, {0, 0x13}});
  const ParamLibCommand written = Scan("ok");
  EXPECT_EQ(written.lSostavTabGost, 0x13);
  EXPECT_EQ(written.lSostavTabISO, 0x5);
  EXPECT_TRUE(Warned(31659));
}

// ---------------------------------------------------------------- the template list

std::filesystem::path TemplateValuesDatabase() { return std::filesystem::path(ToUtf8(GetSysPathSeamline(nullptr, true))) / "ParamValue.db"; }

QStringList TemplateEntries(QComboBox* list) {
  QStringList entries;
  for (int i = 0; i < list->count(); ++i) entries << list->itemText(i);
  return entries;
}

// The list holds the rows of the template table in table order and opens on the stored entry.
TEST_F(CompositionPageTest, TheTemplateListHoldsTheRowsOfItsTable) {
  ExecuteSql(TemplateValuesDatabase(), "DELETE FROM TemplateTT; INSERT INTO TemplateTT VALUES ('Сварка по #.'), "
                               "('Контроль швов по #.'), ('Швы зачистить.');");
  ParamLibCommand record = start_;
  record.iSelTmplateTT = 2;
  Use(record);
  QStringList entries;
  int shown = -1;
  dialogs().Expect("QDialogSetting");
  dialogs().Call([&](QWidget& window) {
    entries = TemplateEntries(Find<QComboBox>(window, "comboBox"));
    shown = Find<QComboBox>(window, "comboBox")->currentIndex();
  });
  dialogs().Click("okButton");
  ASSERT_EQ(RunDialog(kCompositionPage), QDialog::Accepted);
  EXPECT_EQ(entries, (QStringList{"Сварка по #.", "Контроль швов по #.", "Швы зачистить."}));
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(ReadSettingsFile().iSelTmplateTT, 2);
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(CompositionPageTest, WithoutTheValuesDatabaseTheListIsEmptyAndZeroIsStored) {
  std::filesystem::remove(TemplateValuesDatabase());
  ParamLibCommand record = start_;
  record.iSelTmplateTT = 2;
  Use(record);
  int entries = -1;
  dialogs().Expect("QDialogSetting");
  dialogs().Call([&](QWidget& window) { entries = Find<QComboBox>(window, "comboBox")->count(); });
  dialogs().Click("okButton");
  ASSERT_EQ(RunDialog(kCompositionPage), QDialog::Accepted);
  EXPECT_EQ(entries, 0);
  EXPECT_FALSE(MessageTexts().empty()) << "the database layer says why";
  EXPECT_EQ(ReadSettingsFile().iSelTmplateTT, 0);
}

// The list's menu: its first entry edits the template table in the value-list editor, which
// saves it; the list keeps its entries until the second entry reloads them.
TEST_F(CompositionPageTest, TheListsMenuEditsTheTemplatesAndReloadsThem) {
  ExecuteSql(TemplateValuesDatabase(), "DELETE FROM TemplateTT; INSERT INTO TemplateTT VALUES ('Сварка по #.');");
  QStringList afterEditing, afterReloading;
  QString editorTitle;
  dialogs().Expect("QDialogSetting");
  dialogs().Menu(Text(32179));
  dialogs().RightClick("comboBox");
  dialogs().Call([&](QWidget& window) { afterEditing = TemplateEntries(Find<QComboBox>(window, "comboBox")); });
  dialogs().Menu(Text(32180));
  dialogs().RightClick("comboBox");
  dialogs().Call([&](QWidget& window) { afterReloading = TemplateEntries(Find<QComboBox>(window, "comboBox")); });
  dialogs().Reject();
  dialogs().Expect("QDialogEditListValue");
  dialogs().Call([&](QWidget& window) { editorTitle = window.windowTitle(); });
  dialogs().EditCell("tableWidget", 0, 0, L"Контроль по #.");
  dialogs().Click("okButton");
  dialogs().Expect("QDialogQuestion");
  dialogs().Click("linkButton_Ok");
  RunDialog(kCompositionPage);
  EXPECT_TRUE(editorTitle.endsWith(QStringLiteral("TemplateTT"))) << editorTitle.toStdString();
  EXPECT_EQ(afterEditing, QStringList{"Сварка по #."});
  EXPECT_EQ(afterReloading, QStringList{"Контроль по #."});
}

}  // namespace
}  // namespace seamline::test
