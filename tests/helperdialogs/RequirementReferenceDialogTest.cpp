// The technical-requirements reference dialog on a designation of a drawing: the item it builds
// from a template and two links, what OK, Apply and Cancel leave in the requirements, its source
// lists, warnings and remembered settings.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <cstring>
#include <fstream>

#include "CDataMacro.h"
#include "ParamSsTT.h"
#include "QDialogSsTT.h"
#include "SLConfigFiles.h"
#include "WeldDialogFixture.h"
#include "vtapi/VtTechnicalDemand.h"

namespace seamline::test {
namespace {

namespace fs = std::filesystem;

constexpr vtapi::NumericId kCount = 207404723683ull;   // an int property the library knows
constexpr vtapi::NumericId kLength = 143135688002ull;  // a real one
constexpr vtapi::NumericId kKind = 134784853542ull;    // never offered
constexpr vtapi::NumericId kUnknown = 999ull;          // not in the library

class RequirementReferenceDialogTest : public WeldDialogTest {
 protected:
  void SetUp() override {
    WeldDialogTest::SetUp();
    drawing_ = host().ActiveDocument();
    views_ = vtapi::IVeltraDocument2DPtr(drawing_)->GetViewsAndLayersManager()->GetViews();
    command_->SetViewsDoc(views_);
    view_ = views_->GetActiveView();
    macro_ = vtapi::IDrawingContainerPtr(view_)->GetMacroObjects()->Add(0);
    leader_ = vtapi::ISymbols2DContainerPtr(macro_)->GetLeaders()->Add(vtapi::vtDrLeader);
    vtapi::IBaseLeaderPtr(leader_)->GetBranchs()->AddBranch(-5, -5);
    leader_->GetText(vtapi::vtLeaderTextOnShelf)->SetStr(L"ГОСТ 5264-80-Т1-6");
    leader_->GetText(vtapi::vtLeaderTextUnderShelf)->SetStr(L"  смещённый");
    SetProperty(4, L"Обозначение", [](vtapi::PropertyValue& v) { v.SetString(L"Ш1"); });
    SetProperty(kKind, L"Вид обозначения шва", [](vtapi::PropertyValue& v) { v.SetInt(0); });
    SetProperty(kCount, L"Количество одинаковых швов", [](vtapi::PropertyValue& v) { v.SetInt(7); });
    SetProperty(kUnknown, L"Чужое", [](vtapi::PropertyValue& v) { v.SetInt(1); });
    SetProperty(kLength, L"Длина шва по объекту", [](vtapi::PropertyValue& v) { v.SetDouble(12.5); });
    fs::remove(ConfigPath(L"DialogSsTT.cfg"));
  }
  void TearDown() override {
    leader_ = nullptr;
    macro_ = nullptr;
    view_ = nullptr;
    views_ = nullptr;
    drawing_ = nullptr;
    WeldDialogTest::TearDown();
  }
  template <class Fill>
  void SetProperty(vtapi::NumericId id, const std::wstring& name, Fill fill) {
    vtapi::IPropertyMngPtr properties = vtapi::IDocumentServicesPtr(drawing_)->GetPropertyMng();
    vtapi::IPropertyPtr property = properties->AddProperty(id, name);
    vtapi::PropertyValue value;
    fill(value);
    vtapi::IPropertyKeepersPtr(properties)->GetPropertyKeeper(macro_)->SetPropertyValue(property, value);
  }
  // The dialog on the designation of that kind, playing what was queued.
  int Run(int32_t kind = 0) {
    CDataMacro data;
    data.GetParData()->lTypeObozn = kind;
    QDialogSsTT dialog(nullptr, macro_, &data, command_.get());
    return dialog.exec();
  }
  // The template typed into the host's text editor from "Тек&ст...".
  void Template(const std::wstring& text) {
    dialogs().QueueTextEdit(true, text);
    dialogs().Click("textButton");
  }
  // The requirement lines, each item as "text" or [shown] for a hypertext item; "* " marks a
  // numbered line.
  std::vector<std::wstring> Lines() {
    std::vector<std::wstring> lines;
    vtapi::ITextPtr text = vtapi::ITechnicalDemandPtr(drawing_)->GetText();
    for (int32_t i = 0; i < text->GetLineCount(); ++i) {
      vtapi::ITextLinePtr line = text->GetLine(i);
      vtapi::ITextParagraphPtr paragraph = line;
      std::wstring shown = paragraph->GetParagraphState() == vtapi::vtParagraphNumbered ? L"* " : L"";
      for (int32_t k = 0; k < line->GetItemCount(); ++k) {
        vtapi::ITextItemPtr item = line->GetItem(k);
        const bool link = vtapi::ITextItemTypePtr(item)->GetItemType() == vtapi::vtTItHyperText;
        shown += link ? L"[" + item->GetStr() + L"]" : L"\"" + item->GetStr() + L"\"";
      }
      lines.push_back(shown);
    }
    return lines;
  }
  void ChooseProperty(int link, const wchar_t* name) {
    const std::string n = std::to_string(link);
    dialogs().Choose("obj" + n + "ComboBox", Text(31373));
    dialogs().Choose("link" + n + "ComboBox", name);
  }
  bool Enabled(const char* name) {
    bool enabled = false;
    dialogs().Call([&](QWidget& dialog) { enabled = dialog.findChild<QWidget*>(name)->isEnabled(); });
    return enabled;
  }
  QStringList Rows(QWidget& dialog, const char* name) {
    QStringList rows;
    auto* combo = dialog.findChild<QComboBox*>(name);
    for (int i = 0; i < combo->count(); ++i) rows << combo->itemText(i);
    return rows;
  }
  std::vector<std::wstring> Shown() {
    std::vector<std::wstring> texts;
    for (const auto& message : host().Messages()) texts.push_back(message.text);
    return texts;
  }
  bool Warned(int id) {
    const auto shown = Shown();
    return std::find(shown.begin(), shown.end(), Text(id)) != shown.end();
  }

  vtapi::IVeltraDocumentPtr drawing_;
  vtapi::IViewsPtr views_;
  vtapi::IViewPtr view_;
  vtapi::IMacroObjectPtr macro_;
  vtapi::ILeaderPtr leader_;
};

TEST_F(RequirementReferenceDialogTest, TwoLinksMakeOneNumberedLineThatFollowsTheDesignation) {
  dialogs().Expect("QDialogSsTT");
  Template(L"a#b#c");
  ChooseProperty(2, L"Количество одинаковых швов");
  dialogs().Click("okButton");
  EXPECT_EQ(Run(), QDialog::Accepted);
  EXPECT_EQ(Lines(), (std::vector<std::wstring>{L"* \"a\"[ГОСТ 5264-80-Т1-6]\"b\"[7]\"c\""}));
  leader_->GetText(vtapi::vtLeaderTextOnShelf)->SetStr(L"ГОСТ 5264-80-Т1-8");
  SetProperty(kCount, L"Количество одинаковых швов", [](vtapi::PropertyValue& v) { v.SetInt(9); });
  EXPECT_EQ(vtapi::ITechnicalDemandPtr(drawing_)->GetText()->GetStr(), L"aГОСТ 5264-80-Т1-8b9c");
}

// How a template splits at its marks, the second link on a property.
TEST_F(RequirementReferenceDialogTest, TheTemplateSplitsAtItsFirstTwoMarks) {
  const struct {
    const wchar_t* templateText;
    bool secondLink;
    const wchar_t* line;
  } cases[] = {
      {L"Швы без ссылки", false, L"* \"Швы без ссылки\""},
      {L"text#", false, L"* \"text\"[ГОСТ 5264-80-Т1-6]"},
      {L"a#b#c#d", true, L"* \"a\"[ГОСТ 5264-80-Т1-6]\"b\"[7]\"c#d\""},
      {L"a##", true, L"* \"a\"[ГОСТ 5264-80-Т1-6]\"\"[7]"},
      {L"a#", false, L"* \"a\"[ГОСТ 5264-80-Т1-6]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.templateText));
    vtapi::ITechnicalDemandPtr(drawing_)->GetText()->SetStr(L"");
    bool group2 = !c.secondLink;
    dialogs().Expect("QDialogSsTT");
    Template(c.templateText);
    if (c.secondLink) ChooseProperty(2, L"Количество одинаковых швов");
    dialogs().Call([&](QWidget& dialog) { group2 = dialog.findChild<QGroupBox*>("groupBoxSs2")->isEnabled(); });
    dialogs().Click("okButton");
    ASSERT_EQ(Run(), QDialog::Accepted);
    EXPECT_EQ(group2, c.secondLink);
    const auto lines = Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), c.line);
  }
}

// Brackets only round a link with a text; a plain link is its text now, an empty one nothing.
TEST_F(RequirementReferenceDialogTest, BracketsAndPlainLinks) {
  const struct {
    const wchar_t* property;
    bool brackets, plain;
    const wchar_t* line;
  } cases[] = {
      {L"Длина шва по объекту", true, true, L"* \"Шов (\"\"12,5000\"\") готов\""},
      {L"Количество одинаковых швов", false, true, L"* \"Шов \"\"7\"\" готов\""},
      {L"Количество одинаковых швов", true, false, L"* \"Шов (\"[7]\") готов\""},
      {L"Обозначение", false, true, L"* \"Шов \"\"Ш1\"\" готов\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.property));
    vtapi::ITechnicalDemandPtr(drawing_)->GetText()->SetStr(L"");
    dialogs().Expect("QDialogSsTT");
    Template(L"Шов # готов");
    ChooseProperty(1, c.property);
    dialogs().Check("inBrack1CheckBox", c.brackets);
    dialogs().Check("insertWoLink1CheckBox", c.plain);
    dialogs().Click("okButton");
    ASSERT_EQ(Run(), QDialog::Accepted);
    EXPECT_EQ(Lines().back(), c.line);
  }
  // The leader's third text is empty: no brackets, nothing inserted, and OK waits for plain mode.
  vtapi::ITechnicalDemandPtr(drawing_)->GetText()->SetStr(L"");
  bool okWithoutText = true;
  dialogs().Expect("QDialogSsTT");
  Template(L"Шов # готов");
  dialogs().Choose("link1ComboBox", Text(31382));
  dialogs().Check("inBrack1CheckBox", true);
  dialogs().Call([&](QWidget& dialog) { okWithoutText = dialog.findChild<QPushButton*>("okButton")->isEnabled(); });
  dialogs().Check("insertWoLink1CheckBox", true);
  dialogs().Click("okButton");
  ASSERT_EQ(Run(), QDialog::Accepted);
  EXPECT_FALSE(okWithoutText);
  EXPECT_EQ(Lines().back(), L"* \"Шов \"\" готов\"");
}

// Only OK and Apply put a line into the drawing: Apply commits and opens the next line at once,
// Cancel keeps exactly what Apply committed, in the file too.
TEST_F(RequirementReferenceDialogTest, CancelKeepsOnlyWhatApplyCommitted) {
  const std::string before = host().DocumentText(drawing_);
  dialogs().Expect("QDialogSsTT");
  Template(L"Шов # выполнить");
  dialogs().Click("cancelButton");
  EXPECT_EQ(Run(), QDialog::Rejected);
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(host().DocumentText(drawing_), before);

  bool okAfterApply = true;
  QString templateAfterApply;
  dialogs().Expect("QDialogSsTT");
  Template(L"Шов # выполнить");
  dialogs().Click("saveButton");
  dialogs().Call([&](QWidget& dialog) { okAfterApply = dialog.findChild<QPushButton*>("okButton")->isEnabled(); });
  Template(L"Второй # пункт");
  dialogs().Click("cancelButton");
  EXPECT_EQ(Run(), QDialog::Rejected);
  EXPECT_FALSE(okAfterApply);
  EXPECT_EQ(Lines(), (std::vector<std::wstring>{L"* \"Шов \"[ГОСТ 5264-80-Т1-6]\" выполнить\""}));

  // Remembered, Apply starts the next line from the same template and links.
  dialogs().Expect("QDialogSsTT");
  dialogs().Check("saveParPatCheckBox", true);
  Template(L"Пункт #");
  dialogs().Click("saveButton");
  dialogs().Check("inBrack1CheckBox", true);
  dialogs().Click("okButton");
  EXPECT_EQ(Run(), QDialog::Accepted);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], L"* \"Пункт \"[ГОСТ 5264-80-Т1-6]");
  EXPECT_EQ(lines[2], L"* \"Пункт (\"[ГОСТ 5264-80-Т1-6]\")\"");
}

// The sources and their rows: no leader texts for kinds 3 to 6, the property rows by the library,
// cut lines and remote elements of every view.
TEST_F(RequirementReferenceDialogTest, SourcesListWhatTheDrawingOffers) {
  veltra::ViewSpec spec;
  spec.number = 2;
  spec.current = false;
  vtapi::IViewPtr second = host().AddView(drawing_, spec);
  host().AddCutLine(view_, L"Б", 0, 0, 40, 0);
  host().AddCutLine(second, L"", 0, 10, 40, 10);  // no designation: no row
  host().AddRemoteElement(second, L"В", 60, 20, 8);
  command_->SetViewsDoc(vtapi::IVeltraDocument2DPtr(drawing_)->GetViewsAndLayersManager()->GetViews());
  for (int32_t kind : {0, 2, 3, 6}) {
    SCOPED_TRACE(kind);
    QStringList sources, properties, sections, remotes;
    QString secondSource;
    dialogs().Expect("QDialogSsTT");
    dialogs().Call([&](QWidget& dialog) {
      sources = Rows(dialog, "obj1ComboBox");
      secondSource = dialog.findChild<QComboBox*>("obj2ComboBox")->currentText();
    });
    ChooseProperty(1, L"Обозначение");
    dialogs().Call([&](QWidget& dialog) { properties = Rows(dialog, "link1ComboBox"); });
    dialogs().Choose("obj1ComboBox", Text(30771));
    dialogs().Call([&](QWidget& dialog) { sections = Rows(dialog, "link1ComboBox"); });
    dialogs().Choose("obj1ComboBox", Text(31667));
    dialogs().Call([&](QWidget& dialog) { remotes = Rows(dialog, "link1ComboBox"); });
    dialogs().Click("cancelButton");
    Run(kind);
    const QStringList tail{Q(31373), Q(30771), Q(31667)};
    EXPECT_EQ(sources, kind <= 2 ? QStringList{Q(31372)} + tail : tail);
    EXPECT_EQ(secondSource, Q(31667));
    EXPECT_EQ(properties, (QStringList{"Обозначение", "Количество одинаковых швов", "Длина шва по объекту"}));
    EXPECT_EQ(sections, QStringList{"Б-Б"});
    EXPECT_EQ(remotes, QStringList{"В"});
  }
}

TEST_F(RequirementReferenceDialogTest, LeaderTextsStartingWithSystemSpacesWarn) {
  const struct {
    const wchar_t* text;
    bool warns;
  } cases[] = {{L" ", true}, {L"  смещённый", true}, {L" одна", false}, {L"обычный", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.text));
    host().ClearMessages();
    leader_->GetText(vtapi::vtLeaderTextUnderShelf)->SetStr(c.text);
    dialogs().Expect("QDialogSsTT");
    dialogs().Choose("link1ComboBox", Text(31381));
    dialogs().Click("cancelButton");
    Run();
    EXPECT_EQ(Warned(31394), c.warns);
  }
}

// The settings file: 1048 bytes at each commit, zeros when nothing is remembered, read back at
// the next opening; a template too long for it is used and stored empty; a file of another size
// gives the defaults.
TEST_F(RequirementReferenceDialogTest, TheSettingsFileRemembersLinksAndTemplate) {
  const auto record = [this] {
    ParamSsTT stored{};
    const std::vector<char> bytes = ConfigFile(L"DialogSsTT.cfg");
    EXPECT_EQ(bytes.size(), sizeof stored);
    if (bytes.size() == sizeof stored) std::memcpy(&stored, bytes.data(), sizeof stored);
    return stored;
  };
  dialogs().Expect("QDialogSsTT");
  Template(L"Шов #");
  dialogs().Click("okButton");
  Run();
  const std::vector<char> zeros(sizeof(ParamSsTT), 0);
  EXPECT_EQ(ConfigFile(L"DialogSsTT.cfg"), zeros);

  dialogs().Expect("QDialogSsTT");
  Template(L"Шов # по #");
  dialogs().Check("saveParPatCheckBox", true);
  ChooseProperty(2, L"Длина шва по объекту");
  dialogs().Check("inBrack2CheckBox", true);
  dialogs().Click("okButton");
  Run();
  ParamSsTT stored = record();
  EXPECT_EQ(stored.bSaveLoad, 1);
  EXPECT_EQ(stored.iTypeIst1, slSsTTObjObozn);
  EXPECT_EQ(stored.iTypeIst2, slSsTTObjProperty);
  EXPECT_EQ(stored.iIdLink2, 2);
  EXPECT_EQ(stored.bBracket2, 1);
  EXPECT_EQ(std::wstring(stored.wsTemplate), L"Шов # по #");

  // Read back: the same line again; a row beyond the list comes back as row 0.
  stored.iIdLink2 = 40;
  std::ofstream(ConfigPath(L"DialogSsTT.cfg"), std::ios::binary).write(reinterpret_cast<const char*>(&stored), sizeof stored);
  QString link2;
  bool brackets = false;
  dialogs().Expect("QDialogSsTT");
  dialogs().Call([&](QWidget& dialog) {
    link2 = dialog.findChild<QComboBox*>("link2ComboBox")->currentText();
    brackets = dialog.findChild<QCheckBox*>("inBrack2CheckBox")->isChecked();
  });
  dialogs().Check("saveParPatCheckBox", true);
  Template(std::wstring(300, L'ш') + L"#");
  dialogs().Click("okButton");
  Run();
  EXPECT_EQ(link2, "Обозначение");
  EXPECT_TRUE(brackets);
  EXPECT_EQ(record().wsTemplate[0], L'\0');
  EXPECT_EQ(Lines().back().substr(0, 5), L"* \"шш");

  std::ofstream(ConfigPath(L"DialogSsTT.cfg"), std::ios::binary) << "short";
  bool remembered = true;
  dialogs().Expect("QDialogSsTT");
  dialogs().Call([&](QWidget& dialog) { remembered = dialog.findChild<QCheckBox*>("saveParPatCheckBox")->isChecked(); });
  dialogs().Click("cancelButton");
  Run();
  EXPECT_FALSE(remembered);
}

// Without the property library the property list stays empty (31374); a settings file that
// cannot be written warns 31668 after the commit, and OK still closes.
TEST_F(RequirementReferenceDialogTest, WarningsKeepWhatWasDone) {
  const fs::path config = ConfigPath(L"DialogSsTT.cfg");
  fs::create_directories(config / "held");  // a folder where the file should be
  dialogs().Expect("QDialogSsTT");
  Template(L"Шов #");
  dialogs().Click("okButton");
  EXPECT_EQ(Run(), QDialog::Accepted);
  EXPECT_TRUE(Warned(31668));
  EXPECT_EQ(Lines().back(), L"* \"Шов \"[ГОСТ 5264-80-Т1-6]");
  fs::remove_all(config);

  host().ClearMessages();
  fs::remove(ToUtf8(GetSysPathSeamline(L"SysWeld/PropertyWeld.vpl", true)));
  int rows = -1;
  dialogs().Expect("QDialogSsTT");
  dialogs().Choose("obj1ComboBox", Text(31373));
  dialogs().Call([&](QWidget& dialog) { rows = dialog.findChild<QComboBox*>("link1ComboBox")->count(); });
  dialogs().Click("cancelButton");
  Run();
  EXPECT_TRUE(Warned(31374));
  EXPECT_EQ(rows, 0);
}

// A designation without a leader never enables OK or Apply; neither does a fragment, where no
// requirements exist (31375 when the item is built).
TEST_F(RequirementReferenceDialogTest, WithoutLeaderOrDrawingNothingCanBeCommitted) {
  vtapi::IMacroObjectPtr bare = vtapi::IDrawingContainerPtr(view_)->GetMacroObjects()->Add(0);
  std::swap(bare, macro_);
  bool ok = true, apply = true;
  dialogs().Expect("QDialogSsTT");
  Template(L"Шов #");
  dialogs().Check("insertWoLink1CheckBox", true);
  dialogs().Call([&](QWidget& dialog) {
    ok = dialog.findChild<QPushButton*>("okButton")->isEnabled();
    apply = dialog.findChild<QPushButton*>("saveButton")->isEnabled();
  });
  dialogs().Click("cancelButton");
  Run();
  EXPECT_FALSE(ok);
  EXPECT_FALSE(apply);
  std::swap(bare, macro_);

  host().CreateDocument(vtapi::vtDocumentFragment);
  NewCommand();
  host().ClearMessages();
  dialogs().Expect("QDialogSsTT");
  dialogs().Call([&](QWidget& dialog) { ok = dialog.findChild<QPushButton*>("okButton")->isEnabled(); });
  dialogs().Click("cancelButton");
  Run();
  EXPECT_FALSE(ok);
  EXPECT_TRUE(Warned(31375));
}

}  // namespace
}  // namespace seamline::test
