// The standard seam designation dialog, opened by the weld designation command in a drawing, on
// the shipped databases and on a copy of them with a few standards of the tests' own.
#include <sqlite3.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "QDialogNoStdHov.h"
#include "QDialogStdHov.h"
#include "WeldDialogFixture.h"

namespace seamline::test {
namespace {

namespace fs = std::filesystem;

// The type letters by code point.
const std::wstring kC = L"\u0421";  // butt joint
// The Cyrillic letters look like Latin ones but compare unequal, so a letter typed from the wrong
// alphabet would find no row.
const std::wstring kT = L"\u0422";  // tee joint
const std::wstring kN = L"\u041D";  // lap joint
const std::wstring kUP = L"\u0423\u041F";
// The same three letters as narrow strings, for the SQL text; the wide ones above serve the stored
// designation and the widgets.
const std::string C8 = "\u0421", T8 = "\u0422", N8 = "\u041D";

// The entry as the list shows it. The designation stores just the part before the three spaces,
// "ГОСТ 14771-76", as the first test checks.
const wchar_t kGost14771[] = L"ГОСТ 14771-76   Дуговая сварка в защитном газе";

// The execution number sits in the bits from 20 up and the two flags follow it: 2 << 20 is bit 21,
// so numbers up to 3 fit below the letters flag in bit 22. With that flag executions 1 and 2 are
// listed as "e" and "k".
constexpr int kIsp1 = 1 << 20, kIsp2 = 2 << 20, kIspLetters = 1 << 22, kIspShown = 1 << 23;

// The first three values are quoted here, while methods goes in as it stands and must already be a
// quoted list of eight values. Nothing is escaped, so a quote inside a value would break the
// statement.
std::string Row(const std::string& standard, const std::string& tip, const std::string& letter,
                const std::string& methods) {
  return "('" + standard + "', '" + tip + "', '" + letter + "', " + methods + ")";
}

// The dialog's working text, for the checks that set it as the user left it.
struct WorkingTextAccess : QDialogStdHov {
  // Naming the member through a derived class gives access to it, while the pointer keeps the type
  // of the class that declares the member. It can therefore be applied to a plain QDialogStdHov,
  // and no object of this struct is needed.
  static constexpr auto text = &WorkingTextAccess::m_textTemp;
};
CTextOboznSvHov& Working(QDialogStdHov& dialog) { return dialog.*WorkingTextAccess::text; }

// Most tests here follow one path: they fill the command's stored text, build a dialog that starts
// from it, work its widgets and check them. OK validates the dialog's working copy and writes it
// back to the command, so changes show in Stored() after OK and not before. The placing tests
// instead let the command open the dialog and drive it by a queued script.
class StdHovTest : public WeldDialogTest {
 protected:
  void SetUp() override {
    // The base class comes first, as the steps below need its folder and settings. The messages
    // are cleared last, so that a check for no messages speaks of the test's own actions.
    WeldDialogTest::SetUp();
    UseTestStandards();
    host().ClearMessages();
  }

  // A copy of the shipped data with four standards of the tests: STP 9-01 (methods, repeated
  // types, executions, material comments, its own database), STP 9-02 (no methods), STP 9-03
  // (diameter sign, overlap and depth, executions by letters) and STP 9-04 (first-letter match).
  void UseTestStandards() {
    const fs::path data = root_ / "DataWeld";
    // The databases are changed below, so each test works on its own copy and leaves the shipped
    // data as it was.
    fs::copy(BuildStage() / "Libs" / "Seamline" / "DataWeld", data, fs::copy_options::recursive);
    const std::string list =
        "INSERT INTO Standart VALUES (1, 'STP 9-01   Test', 'Test standard', 1, 0, 17),"
        " (1, 'STP 9-02   No methods', 'No methods', 0, 0, 17),"
        " (1, 'STP 9-03   Spots', 'Spots', 1, 0, 785),"
        " (1, 'STP 9-04   First letter', 'First letter', 1, 0, 1041);";
    // The list of standards goes into both databases, here and again into Standart.db together
    // with the types and the size rows.
    ExecuteSql(data / "SysWeld" / "StandartWork.db", list);
    const std::string none = "'', '', '', '', '', '', ''";
    // A row with "*" stands for the standard as a whole. STP 9-01 has its type 5 in two
    // neighbouring rows and once more after the tee type, which gives the cascade tests repeated
    // rows both side by side and apart.
    const std::string types =
        "INSERT INTO TipSposob VALUES " + Row("STP 9-01", "*", "", "'A1', 'A2', '', '', '', '', '', ''") + ", " +
        Row("STP 9-01", C8 + "5", C8, "'A1', 'A2', '', '', '', '', '', ''") + ", " +
        Row("STP 9-01", C8 + "5", C8, "'A2', " + none) + ", " + Row("STP 9-01", T8 + "2", T8, "'A1', " + none) +
        ", " + Row("STP 9-01", C8 + "5", C8, "'A1', " + none) + ", " +
        Row("STP 9-02", C8 + "1", C8, "'', " + none) + ", " + Row("STP 9-03", "*", "", "'A1', " + none) + ", " +
        Row("STP 9-03", T8 + "4", T8, "'A1', " + none) + ", " + Row("STP 9-03", N8 + "3", N8, "'A1', " + none) +
        ", " + Row("STP 9-04", "*", "", "'A1', " + none) + ", " + Row("STP 9-04", N8 + "7", N8, "'A1', " + none) +
        ", " + Row("STP 9-04", C8 + "9", C8, "'A1', " + none) + ", " + Row("STP 9-04", T8 + "4", T8, "'A1', " + none) + ";";
    // The table bears the standard's name, which contains a space and a hyphen and so must stand
    // in double quotes.
    const auto table = [](const std::string& name, const std::string& rows) {
      return "CREATE TABLE \"" + name + "\" (tip TEXT, sposob TEXT, comm TEXT, perem TEXT, param INTEGER);" +
             "INSERT INTO \"" + name + "\" VALUES " + rows + ";";
    };
    // The low bits of param are the size kind: 1 plain, 2 leg, 3 diameter, 4 width. Bit 0x20 adds
    // a back leg, which execution 2 of the tee type has and execution 1 has not. STP 9-04 lists
    // lap type 1 here but type 7 among its types, so that type can be found by its letter alone.
    const std::string rows =
        table("STP 9-01", "('" + C8 + "5', '*', 'Butt', 's', 1), ('" + T8 + "2', '*', 'Tee', 'k', " +
                              std::to_string(2 | kIsp1 | kIspShown) + "), ('" + T8 + "2', '*', 'Tee', 'k;k1', " +
                              std::to_string(2 | 0x20 | kIsp2 | kIspShown) + ")") +
        table("STP 9-02", "('" + C8 + "1', '', 'Butt', 's', 1)") +
        table("STP 9-03", "('" + T8 + "4', '*', 'Spot', 'd', 3), ('" + N8 + "3', '*', 'Seam', 'b', " +
                              std::to_string(4 | kIsp1 | kIspLetters) + "), ('" + N8 + "3', '*', 'Seam', 'b', " +
                              std::to_string(4 | kIsp2 | kIspLetters) + ")") +
        table("STP 9-04", "('" + N8 + "1', '*', 'Lap', 'k', 2), ('" + C8 + "9', '*', 'Width', 'b', 4), ('" + T8 +
                              "4', '*', 'Spot', 'd', 3)");
    ExecuteSql(data / "SysWeld" / "Standart.db", list + types + rows);
    std::string materials;
    // Every test standard gets its table, but rows go to STP 9-01 alone: one for any type and
    // method, one for the tee type with method A1.
    for (const char* standard : {"STP 9-01", "STP 9-02", "STP 9-03", "STP 9-04"})
      materials += std::string("CREATE TABLE \"") + standard + "\" (tip TEXT, sposob TEXT, comm TEXT, idMater INTEGER);";
    ExecuteSql(data / "MaterialParts.db", materials + "INSERT INTO \"STP 9-01\" VALUES ('*', '', 'Any steel', 0), ('" +
                                           T8 + "2', 'A1', 'Only A1', 0);");
    // The standard's own database lies in a folder of the same name. It describes the tee type and
    // no other, so the butt type has no detail text to show.
    fs::create_directories(data / "STP 9-01");
    ExecuteSql(data / "STP 9-01" / "STP 9-01.db",
            "CREATE TABLE Info (tip TEXT, comm TEXT); INSERT INTO Info VALUES ('" + T8 + "2', 'From 2 to 20');");
    // The setting is switched to the copy after the databases are complete, and before a test
    // builds its first dialog.
    const std::wstring folder = FromUtf8(data.string()) + L"/";
    std::wcsncpy(settings().wsPathDataWeld, folder.c_str(), std::size(settings().wsPathDataWeld) - 1);
  }

  // Returns the command's own object by reference, so what a test writes here is what the next
  // dialog starts from.
  CTextOboznSvHov& Stored() { return command_->GetTextSt(); }
  // The stored text of a standard and type, composed by type, as a designation made before.
  void StoreDesignation(const std::wstring& standard, const std::wstring& tip, const std::wstring& method,
                        int32_t lTypeParam = 0) {
    // Sets these four fields and leaves the rest alone; sizes, links and variables are added
    // through Stored() before the dialog is built. With lTypeParam 0 no execution is preset.
    Stored().m_sStandart = standard;
    Stored().m_sTip = tip;
    Stored().m_sSposob = method;
    Stored().m_lTypeParam = lTypeParam;
  }
  // The dialog is built but not run, so its window is not on screen. The tests therefore ask
  // isVisibleTo or isHidden, as isVisible would be false for every child.
  std::unique_ptr<QDialogStdHov> Dialog() { return std::make_unique<QDialogStdHov>(nullptr, command_.get()); }

  template <class T>
  static T* W(QDialog& dialog, const char* name) {
    // Throws in place of returning null, so callers may use the result directly and a wrong name
    // or widget type fails the test with the name in the message.
    T* widget = dialog.findChild<T*>(name);
    if (!widget) throw std::runtime_error(std::string("no widget ") + name);
    return widget;
  }
  static QStringList Items(QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
  }
  static QString QW(const std::wstring& text) { return QString::fromStdWString(text); }
  static void Choose(QComboBox* combo, const QString& text) {
    // The text must match exactly, and the first match wins: of two entries for the same type the
    // upper one is chosen.
    const int row = combo->findText(text);
    if (row < 0) throw std::runtime_error("no item " + text.toStdString());
    combo->setCurrentIndex(row);
    // Qt emits these signals for a user's choice and not for setCurrentIndex, so they are sent by
    // hand; otherwise handlers connected to them would not run.
    emit combo->activated(row);
    emit combo->textActivated(text);
  }
  static void ChooseStandard(QDialog& dialog, const QString& prefix) {
    QComboBox* standards = W<QComboBox>(dialog, "standartCBox");
    // The entries carry a title after the number, so the start of the text is enough; the first
    // entry that fits is taken.
    for (int i = 0; i < standards->count(); ++i)
      if (standards->itemText(i).startsWith(prefix)) return Choose(standards, standards->itemText(i));
    throw std::runtime_error("no standard " + prefix.toStdString());
  }
  // The second click of a placement, the first made before (the leader goes into the
  // drawing's current view).
  bool PlaceWithDialog() {
    vtapi::IVeltraDocument2DPtr drawing = g_CSeamline->Get2Doc();
    // The views are handed over before the clicks because the leader is placed in one of them. The
    // click at (10, 10) sets the base point and the one at (30, 20) opens the dialog. State 2
    // means that the designation was accepted; after a cancel the command is back in state 1.
    command_->SetViewsDoc(drawing->GetViewsAndLayersManager()->GetViews());
    command_->OnPlacementChangedHandler(10, 10, 0, false);
    command_->OnPlacementChangedHandler(30, 20, 0, false);
    return command_->GetTypeRunCursor() == 2;
  }
};

// ---------------------------------------------------------------- composing through the command

TEST_F(StdHovTest, TheSecondClickComposesAFullDesignationInTheDialog) {
  // The GOST box starts off, since with it on the dialog hides part of the size fields.
  Tab().iGostStHov = 0;
  dialogs().Expect("QDialogStdHov");
  dialogs().Choose("standartCBox", kGost14771);
  // By type, the type is chosen first and the methods follow from it, so the order of the next two
  // steps matters.
  dialogs().Click("tipRButton");
  dialogs().Choose("tipCBox", kT + L"1");
  dialogs().Choose("sposobCBox", kUP);
  dialogs().Type("razUpSCBox", L"4");
  dialogs().Type("lenCBox", L"50");
  dialogs().Click("hagPButton");
  dialogs().Type("hagCBox", L"100");
  dialogs().Click("usilUpCButton");
  dialogs().Click("okButton", true);  // Ctrl held: placing goes on
  EXPECT_TRUE(PlaceWithDialog());
  EXPECT_FALSE(dialogs().HasPendingScripts());
  EXPECT_TRUE(MessageTexts().empty());
  const CTextOboznSvHov& text = Stored();
  EXPECT_EQ(text.m_sStandart, L"ГОСТ 14771-76");
  EXPECT_EQ(text.m_sTip, kT + L"1");
  EXPECT_EQ(text.m_sSposob, kUP);
  // False means composed by type; the by-method order would be stored as true.
  EXPECT_FALSE(text.m_bTipSposob);
  EXPECT_EQ(text.m_sParam, L"4");
  EXPECT_EQ(text.m_sLhov, L"50");
  EXPECT_EQ(text.m_sHag, L"100");
  EXPECT_TRUE(text.m_bZnakHag);
  EXPECT_FALSE(text.m_bZnakHagH);
  EXPECT_TRUE(text.m_CDopZnHer.m_bUsHvUp);
  EXPECT_EQ(text.m_lTypeParam, 2) << "the leg row of the type";
  EXPECT_EQ(command_->GetNumHov(), 1);
  EXPECT_EQ(Tab().iGostStHov, 0);
  EXPECT_EQ(command_->GetOpenDesignationDialog(), nullptr) << "the dialog is held only while it runs";
}

// The interface option "hide the joint-size fields in 2D documents" hides the face and back sizes
// and menisci of both GOST dialogs in a drawing, and only there.
TEST_F(StdHovTest, TheJointSizeFieldsHideInADrawingByTheInterfaceOption) {
  // One list serves both dialogs, so the widgets must bear the same names in each.
  const char* const fields[] = {"label_9",        "paramUpLabel",    "razUpDCBox",     "meniskUpLabel",
                                "meniskUpCBox",   "meniskUpCButton", "label_10",       "paramDownLabel",
                                "razDownDCBox",   "meniskDownLabel", "meniskDownCBox", "meniskDownCButton"};
  struct Case {
    const char* what;
    bool option, inPart, hidden;
  };
  // The part comes last because the document created for it stays current for the rest of the
  // loop.
  const Case cases[] = {
      {"option in a drawing", true, false, true},
      {"no option in a drawing", false, false, false},
      {"option in a part", true, true, false},
  };
  for (const Case& c : cases) {
    if (c.inPart) {
      host().CreateDocument(vtapi::vtDocumentPart);
      // A command belongs to the document it was started in, so the new document needs its own.
      NewCommand();
    }
    // Set before the dialogs are built, as they are checked straight after construction without
    // any further step.
    settings().lInterfaseParCom[0] = c.option ? 0x2000 : 0;
    std::vector<std::unique_ptr<QDialog>> dialogs;
    dialogs.push_back(Dialog());
    dialogs.push_back(std::make_unique<QDialogNoStdHov>(nullptr, command_.get()));
    for (const auto& dialog : dialogs) {
      for (const char* name : fields) {
        // Without the option a meniscus button shows by its row, as before.
        if (!c.hidden && std::string(name).find("CButton") != std::string::npos) continue;
        // isHidden tells whether the widget itself was hidden and does not depend on its window
        // being shown.
        EXPECT_EQ(W<QWidget>(*dialog, name)->isHidden(), c.hidden) << c.what << ": " << name << " of "
                                                                   << dialog->metaObject()->className();
      }
      EXPECT_FALSE(W<QWidget>(*dialog, "numCBox")->isHidden()) << c.what << ": the rest of the panel stays";
    }
  }
}

// Filled from left to right: the staggered sign is pressed while the pitch is still empty; the
// stored designation is "…-50Z100", the chain sign off.
TEST_F(StdHovTest, AStaggeredSeamTypedLeftToRightStaysStaggered) {
  Tab().iGostStHov = 0;
  dialogs().Expect("QDialogStdHov");
  dialogs().Choose("standartCBox", kGost14771);
  dialogs().Click("tipRButton");
  dialogs().Choose("tipCBox", kT + L"1");
  dialogs().Choose("sposobCBox", kUP);
  dialogs().Type("razUpSCBox", L"4");
  dialogs().Type("lenCBox", L"50");
  // The sign is pressed before the pitch is typed; entering the pitch must not put the chain sign
  // in its place.
  dialogs().Click("hagHPButton");
  dialogs().Type("hagCBox", L"100");
  dialogs().Click("okButton", true);
  EXPECT_TRUE(PlaceWithDialog());
  EXPECT_TRUE(MessageTexts().empty());
  const CTextOboznSvHov& text = Stored();
  EXPECT_EQ(text.m_sHag, L"100");
  EXPECT_TRUE(text.m_bZnakHagH);
  EXPECT_FALSE(text.m_bZnakHag);
}

// A sign pressed without ever typing a pitch is refused at OK, and the dialog stays open.
TEST_F(StdHovTest, ASignWithoutAPitchIsRefusedAtOk) {
  Tab().iGostStHov = 0;
  dialogs().Expect("QDialogStdHov");
  dialogs().Choose("standartCBox", kGost14771);
  dialogs().Click("tipRButton");
  dialogs().Choose("tipCBox", kT + L"1");
  dialogs().Choose("sposobCBox", kUP);
  dialogs().Type("razUpSCBox", L"4");
  dialogs().Type("lenCBox", L"50");
  dialogs().Click("hagHPButton");
  dialogs().Click("okButton", true);
  // The refused OK leaves the dialog running, so the script needs this step to end it.
  dialogs().Click("cancelButton");
  EXPECT_FALSE(PlaceWithDialog());
  const std::vector<std::wstring> messages = MessageTexts();
  ASSERT_FALSE(messages.empty());
  // Only the first message is compared, because cancelling the dialog adds a warning of its own
  // after the refusal.
  EXPECT_EQ(messages.front(), Text(32288));
}

// Without a joint type (lParCom1 bit 25 set) the dialog opens though the shelf has a text.
TEST_F(StdHovTest, CancellingThePlacingDialogWarnsAndAsksForTheBasePointAgain) {
  g_CSeamline->GetParLib().lParCom1 |= 1 << 25;
  StoreDesignation(L"ГОСТ 14771-76", L"", kUP, 2);
  Stored().m_sParam = L"5";
  command_->SetNumHov(7);
  // The flags start as the opposite of what the script sets, and the number as 7 against the typed
  // 3, so anything written back in spite of the cancel would show.
  Tab().bMontHov = false;
  Tab().iGostStHov = 1;
  dialogs().Expect("QDialogStdHov");
  dialogs().Type("razUpSCBox", L"0");
  dialogs().Click("obMontCButton");
  dialogs().Check("gostButton", false);
  dialogs().Type("numCBox", L"3");
  dialogs().Click("cancelButton");
  EXPECT_FALSE(PlaceWithDialog());
  EXPECT_EQ(command_->GetTypeRunCursor(), 1);
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(30252)});
  EXPECT_EQ(Stored().m_sParam, L"5");
  EXPECT_EQ(Stored().m_sTip, L"");
  EXPECT_EQ(command_->GetNumHov(), 7);
  EXPECT_FALSE(Tab().bMontHov);
  EXPECT_EQ(Tab().iGostStHov, 1);
}

// Kinds 6 and 7 return false at once and open no window, so no script is queued for them.
TEST_F(StdHovTest, OnlyTheTemplateKindsHaveNoDialogHere) {
  for (int kind : {6, 7}) EXPECT_FALSE(command_->CreateDialogTextObozn(kind)) << kind;
  EXPECT_TRUE(dialogs().Windows().empty());
}

// ---------------------------------------------------------------- the cascade

TEST_F(StdHovTest, RepeatedTypeRowsGiveOneEntryEachRunAndMethodsOfAllTheirRows) {
  // The rows of STP 9-01 run 5, 5, 2, 5. Neighbouring equal types merge into one entry and a later
  // repeat gets its own, hence 5, 2, 5. The methods are gathered from all rows of the type without
  // merging: A1 and A2, then A2, then A1.
  StoreDesignation(L"STP 9-01", L"", L"");
  auto dialog = Dialog();
  EXPECT_EQ(Items(W<QComboBox>(*dialog, "tipCBox")), (QStringList{QW(kC + L"5"), QW(kT + L"2"), QW(kC + L"5")}));
  EXPECT_EQ(Items(W<QComboBox>(*dialog, "sposobCBox")), (QStringList{"A1", "A2", "A2", "A1"}))
      << "the methods of every row of the type";
  // A letter button is enabled when the standard has a type of that letter: butt and tee here, but
  // no lap joint.
  EXPECT_TRUE(W<QPushButton>(*dialog, "cFRButton")->isEnabled());
  EXPECT_TRUE(W<QPushButton>(*dialog, "tFRButton")->isEnabled());
  EXPECT_FALSE(W<QPushButton>(*dialog, "nFRButton")->isEnabled());
  EXPECT_TRUE(W<QWidget>(*dialog, "groupBox_3")->isVisibleTo(dialog.get())) << "the standard has its own database";
  EXPECT_EQ(W<QTextEdit>(*dialog, "infoOboznTEdit")->toPlainText(), "STP 9-01 - Test standard\nButt\nAny steel");
  EXPECT_EQ(W<QTextEdit>(*dialog, "infoDetalTEdit")->toPlainText(), QW(Text(30299)));
}

// By method the direction turns round: each method is listed once and the types follow from it. A2
// occurs in the two neighbouring rows of type 5, which merge into one entry, while A1 also reaches
// the tee type and the later row.
TEST_F(StdHovTest, ByMethodListsTheTypesOfTheMethodAndWarnsForAFilterWithoutThem) {
  StoreDesignation(L"STP 9-01", L"", L"");
  auto dialog = Dialog();
  W<QRadioButton>(*dialog, "sposobRButton")->click();
  QComboBox* types = W<QComboBox>(*dialog, "tipCBox");
  EXPECT_EQ(Items(W<QComboBox>(*dialog, "sposobCBox")), (QStringList{"A1", "A2"}));
  EXPECT_EQ(Items(types), (QStringList{QW(kC + L"5"), QW(kT + L"2"), QW(kC + L"5")}));
  Choose(W<QComboBox>(*dialog, "sposobCBox"), "A2");
  EXPECT_EQ(Items(types), (QStringList{QW(kC + L"5")}));
  host().ClearMessages();
  // The tee type has method A1 alone, so this filter together with A2 leaves no type. The warning
  // has to name both the method and the standard.
  W<QPushButton>(*dialog, "tFRButton")->click();
  Choose(W<QComboBox>(*dialog, "sposobCBox"), "A2");
  EXPECT_TRUE(Items(types).isEmpty());
  ASSERT_FALSE(MessageTexts().empty());
  EXPECT_NE(MessageTexts().back().find(L"A2"), std::wstring::npos);
  EXPECT_NE(MessageTexts().back().find(L"STP 9-01"), std::wstring::npos);
}

TEST_F(StdHovTest, AStandardWithoutMethodsFallsBackToByType) {
  StoreDesignation(L"STP 9-02", kC + L"1", L"");
  // The stored order is by method, which this standard cannot serve; the dialog must switch to by
  // type by itself.
  Stored().m_bTipSposob = true;
  auto dialog = Dialog();
  EXPECT_FALSE(W<QRadioButton>(*dialog, "sposobRButton")->isEnabled());
  EXPECT_FALSE(W<QComboBox>(*dialog, "sposobCBox")->isEnabled());
  EXPECT_FALSE(W<QPushButton>(*dialog, "hideSpCButton")->isVisibleTo(dialog.get()));
  EXPECT_TRUE(W<QRadioButton>(*dialog, "tipRButton")->isChecked());
  EXPECT_TRUE(W<QComboBox>(*dialog, "sposobCBox")->currentText().isEmpty());
  EXPECT_TRUE(MessageTexts().empty()) << "a type without methods needs none";
  EXPECT_FALSE(W<QWidget>(*dialog, "groupBox_3")->isVisibleTo(dialog.get()));
}

TEST_F(StdHovTest, AStoredFilterOfOtherOrAboveStartsWithAllTypes) {
  for (int stored : {3, 5, 6}) {
    g_CSeamline->SetWeldTypeFilter(stored);
    StoreDesignation(L"STP 9-01", kT + L"2", L"A1");
    auto dialog = Dialog();
    // Filter 3 is kept and narrows the list to the tee type; 5 and 6 fall back to 0, all types.
    const int expected = stored < 5 ? stored : 0;
    EXPECT_EQ(W<QButtonGroup>(*dialog, "groupTipFiltr")->checkedId(), expected) << stored;
    if (stored == 3) {
      EXPECT_EQ(Items(W<QComboBox>(*dialog, "tipCBox")), QStringList{QW(kT + L"2")});
    }
  }
}

TEST_F(StdHovTest, ExecutionsChooseTheirRowAndTheSizeInputs) {
  // The kind is stored as 0, so no execution is preset and the first row of the type applies, the
  // one without a back leg.
  StoreDesignation(L"STP 9-01", kT + L"2", L"A1");
  auto dialog = Dialog();
  QComboBox* executions = W<QComboBox>(*dialog, "ispCBox");
  EXPECT_EQ(Items(executions), (QStringList{"1", "2"}));
  EXPECT_EQ(Stored().m_lTypeParam, 0) << "the command's text changes on OK only";
  EXPECT_FALSE(W<QWidget>(*dialog, "razDownSCBox")->isVisibleTo(dialog.get()));
  Choose(executions, "2");
  EXPECT_TRUE(W<QWidget>(*dialog, "razDownSCBox")->isVisibleTo(dialog.get())) << "execution 2 has a back leg";
  EXPECT_TRUE(W<QWidget>(*dialog, "katetDownLabel")->isVisibleTo(dialog.get()));
  EXPECT_EQ(W<QTextEdit>(*dialog, "infoDetalTEdit")->toPlainText(), "From 2 to 20");

  // The two rows carry the letters flag, so executions 1 and 2 appear as "e" and "k".
  StoreDesignation(L"STP 9-03", kN + L"3", L"A1");
  auto letters = Dialog();
  EXPECT_EQ(Items(W<QComboBox>(*letters, "ispCBox")), (QStringList{"e", "k"}));
}

TEST_F(StdHovTest, ReopeningAStoredDesignationSelectsItsChoicesAndKeepsItsSizes) {
  // The stored kind word names the row with execution 2, so the second entry has to be selected
  // and not the first. The double size "4/6" stays whole in one field.
  StoreDesignation(L"STP 9-01", kT + L"2", L"A1", 2 | 0x20 | kIsp2 | kIspShown);
  Stored().m_sParam = L"4/6";
  Stored().m_sParamObor = L"3";
  Stored().m_sLhov = L"50";
  auto dialog = Dialog();
  EXPECT_TRUE(W<QComboBox>(*dialog, "standartCBox")->currentText().startsWith("STP 9-01"));
  EXPECT_EQ(W<QComboBox>(*dialog, "tipCBox")->currentText(), QW(kT + L"2"));
  EXPECT_EQ(W<QComboBox>(*dialog, "sposobCBox")->currentText(), "A1");
  EXPECT_EQ(W<QComboBox>(*dialog, "ispCBox")->currentText(), "2");
  EXPECT_EQ(W<QComboBox>(*dialog, "razUpSCBox")->currentText(), "4/6");
  EXPECT_EQ(W<QComboBox>(*dialog, "razDownSCBox")->currentText(), "3");
  EXPECT_EQ(W<QComboBox>(*dialog, "lenCBox")->currentText(), "50");
}

TEST_F(StdHovTest, AFirstLetterStandardTakesTheFirstRowOfThatLetter) {
  // Lap type 7 has no size row of its own; the first row of that letter is type 1 with kind 2,
  // which brings up the leg inputs and the comment "Lap".
  StoreDesignation(L"STP 9-04", kN + L"7", L"A1");
  auto dialog = Dialog();
  EXPECT_TRUE(MessageTexts().empty());
  EXPECT_TRUE(W<QWidget>(*dialog, "katetUpLabel")->isVisibleTo(dialog.get())) << "the leg row of Н1";
  EXPECT_NE(W<QTextEdit>(*dialog, "infoOboznTEdit")->toPlainText().indexOf("Lap"), -1);
}

// ---------------------------------------------------------------- sizes

TEST_F(StdHovTest, TheGostBoxKeepsTheFirstLegAndHidesTheOtherSizes) {
  Tab().iGostStHov = 0;
  StoreDesignation(L"STP 9-01", kT + L"2", L"A1", 2 | 0x20 | kIsp2 | kIspShown);
  Stored().m_sParam = L"4/6";
  Stored().m_sParamObor = L"3";
  auto dialog = Dialog();
  // The click turns the box on, as it started off. Of "4/6" the part before the slash stays, while
  // the back leg 3 is emptied and its field hidden.
  W<QCheckBox>(*dialog, "gostButton")->click();
  EXPECT_EQ(W<QComboBox>(*dialog, "razUpSCBox")->currentText(), "4");
  EXPECT_TRUE(W<QComboBox>(*dialog, "razDownSCBox")->currentText().isEmpty());
  EXPECT_FALSE(W<QWidget>(*dialog, "razDownSCBox")->isVisibleTo(dialog.get()));
  EXPECT_FALSE(W<QWidget>(*dialog, "razDopCBox")->isVisibleTo(dialog.get()));
  EXPECT_FALSE(W<QWidget>(*dialog, "menuPeremPButton")->isVisibleTo(dialog.get()));
}

// The kind does not decide alone. Both tee types have kind 3, but STP 9-03 has an overlap and
// shows the length with an X, while STP 9-04 has none and hides the length. In these cases the
// second pitch sign goes with the dash and is absent with the X.
TEST_F(StdHovTest, SizeKindsDecideLengthSeparatorPitchSignsDiameterAndOverlap) {
  const struct {
    const wchar_t* standard;
    std::wstring tip;
    bool length, diameter, overlap, secondPitch;
    const char* separator;
  } cases[] = {{L"STP 9-03", kT + L"4", true, true, true, false, "X"},
               {L"STP 9-04", kT + L"4", false, false, false, true, "\u2014"},
               {L"STP 9-04", kC + L"9", true, false, false, false, "X"},
               {L"STP 9-01", kC + L"5", true, false, false, true, "\u2014"}};
  for (const auto& c : cases) {
    StoreDesignation(c.standard, c.tip, L"A1");
    auto dialog = Dialog();
    const auto shown = [&](const char* name) { return W<QWidget>(*dialog, name)->isVisibleTo(dialog.get()); };
    EXPECT_EQ(shown("lenCBox"), c.length) << c.standard;
    EXPECT_EQ(shown("diametrPButton"), c.diameter) << c.standard;
    EXPECT_EQ(shown("overlapCBox"), c.overlap) << c.standard;
    EXPECT_EQ(shown("depthCBox"), c.overlap) << c.standard;
    EXPECT_EQ(shown("hagHPButton"), c.secondPitch) << c.standard;
    EXPECT_EQ(W<QLabel>(*dialog, "tireLenLabel")->text(), QString::fromUtf8(c.separator)) << c.standard;
  }
}

TEST_F(StdHovTest, ADiameterWithoutOverlapHidesTheLengthAndAStandardWithoutOverlapClearsIt) {
  StoreDesignation(L"STP 9-03", kT + L"4", L"A1");
  Stored().m_sOverlap = L"30";
  Stored().m_sDepth = L"2";
  auto dialog = Dialog();
  EXPECT_EQ(W<QComboBox>(*dialog, "overlapCBox")->currentText(), "30");
  // The new standard has no overlap, so the stored 30 and 2 are left in fields that the user can
  // no longer see; after OK both must be empty.
  ChooseStandard(*dialog, "STP 9-01");
  EXPECT_FALSE(W<QWidget>(*dialog, "overlapCBox")->isVisibleTo(dialog.get()));
  W<QPushButton>(*dialog, "okButton")->click();
  EXPECT_TRUE(Stored().m_sOverlap.empty());
  EXPECT_TRUE(Stored().m_sDepth.empty());
}

TEST_F(StdHovTest, AVariableWithoutValueEmptiesAndDisablesItsField) {
  StoreDesignation(L"STP 9-01", kT + L"2", L"A1", 2 | 0x20 | kIsp2 | kIspShown);
  ParamTipVariable& variables = Stored().stPTV_;
  // Element 0 holds the variable's name and element 1 its value. A slash as the value means that
  // there is none: the back field is emptied and disabled, while 5 goes into the face field.
  std::wcscpy(variables.parF1[0], L"k");
  std::wcscpy(variables.parF1[1], L"5");
  std::wcscpy(variables.parO1[0], L"k1");
  std::wcscpy(variables.parO1[1], L"/");
  auto dialog = Dialog();
  EXPECT_EQ(W<QComboBox>(*dialog, "razUpDCBox")->currentText(), "5");
  QComboBox* back = W<QComboBox>(*dialog, "razDownDCBox");
  EXPECT_TRUE(back->currentText().isEmpty());
  EXPECT_FALSE(back->isEnabled());
  EXPECT_NE(W<QLabel>(*dialog, "peremLabel")->text().indexOf("k"), -1);
}

// ---------------------------------------------------------------- variable menu, link, switches, texts

TEST_F(StdHovTest, SizesFromTheVariables) {
  // The decimal point becomes a comma. A second name that is itself a number counts as the size,
  // so "10" without a value gives "6,5/10", whereas k1 without a value is left out. Without a
  // first name the result is empty even if the second has a value, and with full off the second
  // part is dropped.
  const struct {
    const wchar_t *name1, *value1, *name2, *value2;
    bool full;
    const wchar_t* size;
  } cases[] = {{L"k", L"6.5", L"10", L"", true, L"6,5/10"},  {L"k", L"6.5", L"k1", L"8", true, L"6,5/8"},
               {L"k", L"6.5", L"k1", L"8", false, L"6,5"},  {L"k", L"6.5", L"k1", L"", true, L"6,5"},
               {L"", L"6.5", L"k1", L"8", true, L""}};
  for (const auto& c : cases)
    EXPECT_EQ(QDialogStdHov::SetRazmer(c.name1, c.value1, c.name2, c.value2, c.full), c.size) << c.name2 << c.full;
}

TEST_F(StdHovTest, TheVariableMenuFillsAndEmptiesTheSizes) {
  StoreDesignation(L"STP 9-01", kT + L"2", L"A1", 2 | kIsp1 | kIspShown);
  std::wcscpy(Stored().stPTV_.parF1[0], L"k");
  std::wcscpy(Stored().stPTV_.parF1[1], L"6.5");
  auto dialog = Dialog();
  // The menu's handler reads the command from the action's data, so a bare action stands in for
  // the menu entry.
  QAction face(nullptr), all(nullptr);
  face.setData(QDialogStdHov::slMenuFrontSetAll);
  dialog->RunMenuPerem(&face);
  EXPECT_EQ(W<QComboBox>(*dialog, "razUpSCBox")->currentText(), "6,5");
  all.setData(QDialogStdHov::slMenuAllDelete);
  dialog->RunMenuPerem(&all);
  EXPECT_TRUE(W<QComboBox>(*dialog, "razUpSCBox")->currentText().isEmpty());
}

TEST_F(StdHovTest, EditingASizeDropsTheLink) {
  StoreDesignation(L"STP 9-01", kT + L"2", L"A1", 2 | kIsp1 | kIspShown);
  Stored().m_iTypeSvz = 1;
  Stored().m_sSsSvz = L"12.5";
  auto dialog = Dialog();
  EXPECT_TRUE(W<QPushButton>(*dialog, "vklSvzCButton")->isChecked());
  QComboBox* face = W<QComboBox>(*dialog, "razUpSCBox");
  // setEditText alone does not emit textActivated, so the signal is sent by hand to act as the
  // user's edit.
  face->setEditText("5");
  emit face->textActivated("5");
  EXPECT_FALSE(W<QPushButton>(*dialog, "vklSvzCButton")->isChecked());
  W<QPushButton>(*dialog, "okButton")->click();
  EXPECT_EQ(Stored().m_iTypeSvz, 0);
  EXPECT_EQ(Stored().m_sParam, L"5");
}

TEST_F(StdHovTest, TheHideAllSwitchNeedsASeamNumberAboveZero) {
  StoreDesignation(L"ГОСТ 14771-76", kT + L"1", kUP, 2);
  auto dialog = Dialog();
  QComboBox* number = W<QComboBox>(*dialog, "numCBox");
  QPushButton* hideAll = W<QPushButton>(*dialog, "hideAllCButton");
  const struct {
    const char* text;
    bool enabled;
  } cases[] = {{"3", true}, {"0", false}, {"-2", false}, {"", false}, {"x", false}, {"99999999999", false}};
  // The last text exceeds the largest 32-bit integer, 2147483647, and counts as no number at all.
  // Zero, negative, empty and non-numeric texts are treated alike.
  for (const auto& c : cases) {
    // The switch is put on before each case, so that an off state must come from the call and not
    // from the case before.
    hideAll->setEnabled(true);
    hideAll->setChecked(true);
    dialog->UpdateHideAll(c.text);
    EXPECT_EQ(hideAll->isEnabled(), c.enabled) << c.text;
    EXPECT_EQ(hideAll->isChecked(), c.enabled) << c.text;
  }
  number->setEditText("x");
  W<QPushButton>(*dialog, "okButton")->click();
  EXPECT_EQ(command_->GetNumHov(), 0) << "a number that is not one is stored as 0";
}

TEST_F(StdHovTest, MaterialCommentsForAnyTypeAndTheMethodsOwn) {
  StoreDesignation(L"STP 9-01", kT + L"2", L"A1");
  auto dialog = Dialog();
  const QString info = W<QTextEdit>(*dialog, "infoOboznTEdit")->toPlainText();
  EXPECT_NE(info.indexOf("Any steel"), -1);
  EXPECT_NE(info.indexOf("Only A1"), -1);
  // The comment "Only A1" belongs to the tee type, so it must vanish with the change of type while
  // the comment for any type stays.
  Choose(W<QComboBox>(*dialog, "tipCBox"), QW(kC + L"5"));
  const QString other = W<QTextEdit>(*dialog, "infoOboznTEdit")->toPlainText();
  EXPECT_NE(other.indexOf("Any steel"), -1) << "a row of any type and no method";
  EXPECT_EQ(other.indexOf("Only A1"), -1);
}

TEST_F(StdHovTest, TheStandardsDocumentIsOfferedWhenItExistsAndOpenedAsALocalFile) {
  StoreDesignation(L"STP 9-01", kT + L"2", L"A1");
  auto without = Dialog();
  EXPECT_FALSE(W<QWidget>(*without, "showStPButton")->isVisibleTo(without.get()));
  const fs::path pdf = root_ / "DataWeld" / "StandartPdf" / "STP 9-01.pdf";
  fs::create_directories(pdf.parent_path());
  std::ofstream(pdf) << "%PDF";
  // A second dialog is built after the file appears, since the first one was made without it and
  // had already hidden its button.
  auto dialog = Dialog();
  QPushButton* show = W<QPushButton>(*dialog, "showStPButton");
  ASSERT_TRUE(show->isVisibleTo(dialog.get()));
  show->click();
  ASSERT_EQ(host().UrlsOpened().size(), 1u);
  EXPECT_EQ(host().UrlsOpened()[0], QUrl::fromLocalFile(QString::fromStdString(pdf.string())).toString().toStdWString());
  // From here on the desktop refuses to open files, and the same click must report this by a
  // message.
  host().SetDesktopOpensFiles(false);
  show->click();
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(31639)});
}

// ---------------------------------------------------------------- validation and write-back

TEST_F(StdHovTest, ValidationRulesInOrder) {
  const int leg = 2, plain = 1;
  // A message of 0 means accepted. A chain pitch must exceed the length, so 100 against 100 is
  // refused, while a staggered pitch may equal it and fails at 50 against 100. Bit 24 of lParCom2
  // lets a plain size be given by its length alone; a leg needs bit 25 as well, hence 3 << 24.
  const struct {
    const char* what;
    int32_t kind;
    const wchar_t *tip, *method, *face, *back, *length, *pitch;
    bool firstSign;
    int32_t lParCom2;
    int message;  // 0: accepted
    // These two stand last with defaults, so most cases can leave them out.
    bool secondSign = false;
    bool gost = false;
  } cases[] = {
      {"type without method", leg, L"T", L"", L"4", L"", L"", L"", false, 0, 30960},
      {"method without type", leg, L"", L"UP", L"4", L"", L"", L"", false, 0, 30959},
      {"nothing at all", leg, L"T", L"UP", L"", L"", L"", L"", false, 0, 0},
      {"nothing but the first pitch sign", leg, L"T", L"UP", L"", L"", L"", L"", true, 0, 30469},
      {"plain size by its length", plain, L"T", L"UP", L"", L"", L"50", L"", false, 1 << 24, 0},
      {"plain size by its length with a sign", plain, L"T", L"UP", L"", L"", L"50", L"", true, 1 << 24, 31626},
      {"leg by its length without bit 25", leg, L"T", L"UP", L"", L"", L"50", L"", false, 1 << 24, 30144},
      {"leg by its length with bit 25", leg, L"T", L"UP", L"", L"", L"50", L"", false, 3 << 24, 0},
      {"back size only", leg, L"T", L"UP", L"", L"3", L"", L"", false, 0, 30144},
      {"plain length and no pitch", plain, L"T", L"UP", L"", L"3", L"50", L"", false, 0, 30143},
      {"pitch without length", leg, L"T", L"UP", L"4", L"", L"", L"100", true, 0, 30320},
      {"pitch without sign", leg, L"T", L"UP", L"4", L"", L"50", L"100", false, 0, 32288},
      {"sign without pitch", leg, L"T", L"UP", L"4", L"", L"50", L"", true, 0, 32288},
      {"pitch not above the length", leg, L"T", L"UP", L"4", L"", L"100", L"100", true, 0, 30469},
      {"a full designation", leg, L"T", L"UP", L"4", L"", L"50", L"100", true, 0, 0},
      {"staggered pitch below the length", leg, L"T", L"UP", L"4", L"", L"100", L"50", false, 0, 30956, true},
      {"staggered pitch equal to the length", leg, L"T", L"UP", L"4", L"", L"100", L"100", false, 0, 0, true},
      {"back size only of a diameter", 3, L"T", L"UP", L"", L"3", L"", L"", false, 0, 30145},
      {"back size only of a width", 4, L"T", L"UP", L"", L"3", L"", L"", false, 0, 30146},
      {"back size only without a face kind", 0, L"T", L"UP", L"", L"3", L"", L"", false, 0, 30321},
      {"plain, GOST box, length only", plain, L"T", L"UP", L"", L"3", L"50", L"", false, 0, 31520, false, true},
      {"plain, GOST box, no length", plain, L"T", L"UP", L"", L"3", L"", L"", false, 0, 31521, false, true},
      {"plain, no GOST box, no length", plain, L"T", L"UP", L"", L"3", L"", L"", false, 0, 31521},
      {"plain, length and pitch, no face size", plain, L"T", L"UP", L"", L"3", L"50", L"100", true, 0, 0},
  };
  Tab().iGostStHov = 0;
  StoreDesignation(L"ГОСТ 14771-76", kT + L"1", kUP, 2);
  // One dialog serves all cases, so each case sets every field that the table varies; a value left
  // from the case before would change the outcome.
  auto dialog = Dialog();
  for (const auto& c : cases) {
    host().ClearMessages();
    settings().lParCom2 = c.lParCom2;
    CTextOboznSvHov& t = Working(*dialog);
    // The table writes "T" and "UP" as plain marks. Here their first character selects the real
    // Cyrillic texts, and an empty mark gives an empty field.
    t.m_sTip = c.tip[0] == L'T' ? kT + L"1" : L"";
    t.m_sSposob = c.method[0] == L'U' ? kUP : L"";
    t.m_lTypeParam = c.kind;
    t.m_sParam = c.face;
    t.m_sParamObor = c.back;
    t.m_sLhov = c.length;
    t.m_sHag = c.pitch;
    t.m_bZnakHag = c.firstSign;
    t.m_bZnakHagH = c.secondSign;
    // setChecked does not emit clicked, unlike the click() used in the test of the GOST box.
    W<QCheckBox>(*dialog, "gostButton")->setChecked(c.gost);
    EXPECT_EQ(dialog->IsValidDataObozn(), c.message == 0) << c.what;
    // A refusal gives exactly one message, so the first broken rule ends the check; an accepted
    // case gives none.
    EXPECT_EQ(MessageTexts(), c.message ? std::vector<std::wstring>{Text(c.message)} : std::vector<std::wstring>{})
        << c.what;
  }
}

TEST_F(StdHovTest, ALegGivenByLengthAndPitchIsAskedForAndDecliningKeepsTheDialogOpen) {
  StoreDesignation(L"ГОСТ 14771-76", kT + L"1", kUP, 2);
  auto dialog = Dialog();
  CTextOboznSvHov& t = Working(*dialog);
  // The leg size itself is left empty, which with both a length and a pitch leads to a question
  // and not to a refusal.
  t.m_sLhov = L"50";
  t.m_sHag = L"100";
  t.m_bZnakHag = true;
  // The answer is queued before the call, since the question runs inside IsValidDataObozn.
  // Declining returns false without a further message.
  dialogs().Expect("QDialogQuestion");
  dialogs().Click("linkButton_Cancel");
  EXPECT_FALSE(dialog->IsValidDataObozn());
  EXPECT_TRUE(MessageTexts().empty());
  dialogs().Expect("QDialogQuestion");
  dialogs().Click("linkButton_Ok");
  EXPECT_TRUE(dialog->IsValidDataObozn());
  // Two windows show that the question is asked anew at each check; the first answer is not
  // remembered.
  ASSERT_EQ(dialogs().Windows().size(), 2u);
}

TEST_F(StdHovTest, OkWritesTheTextLinkSectionNumberAndFlagsBack) {
  // All flags start off, so each true value at the end comes from a click below.
  Tab().iGostStHov = 0;
  Tab().bMontHov = false;
  Tab().bSvKontur = false;
  Tab().bOboznUpDown = false;
  StoreDesignation(L"STP 9-01", kT + L"2", L"A1", 2 | kIsp1 | kIspShown);
  Stored().m_sParam = L"4";
  // Starts from a link mode other than the one the dialog writes, so the 1 found after OK cannot
  // be the stored value left as it was.
  Stored().m_iTypeSvz = 3;
  Stored().m_sSsSvz = L"12.5";
  auto dialog = Dialog();
  // Set directly in the working copy, after the dialog has loaded the stored text. The thickness 8
  // must reach the physical data, while the diameter sign does not fit kind 2 and must go.
  Working(*dialog).m_bZnakDim = true;
  Working(*dialog).m_ssSvz = L"8";
  W<QPushButton>(*dialog, "obMontCButton")->click();
  W<QPushButton>(*dialog, "obKonturCButton")->click();
  W<QPushButton>(*dialog, "obDownRButton")->click();
  W<QCheckBox>(*dialog, "gostButton")->click();
  W<QComboBox>(*dialog, "numCBox")->setEditText("12");
  W<QPushButton>(*dialog, "okButton")->click();
  // OK accepts the dialog even though it was not run by exec, so its result can be read here.
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_EQ(Stored().m_iTypeSvz, 1) << "the link mode of the dialog";
  // The section comes from the link text "12.5" stored above, turned into a number.
  EXPECT_DOUBLE_EQ(command_->GetDataPhysical().dSection, 12.5);
  EXPECT_DOUBLE_EQ(command_->GetDataPhysical().dPartThickness, 8) << "the 3D seam sizes follow the row";
  EXPECT_FALSE(Stored().m_bZnakDim) << "a diameter sign of a leg is dropped";
  EXPECT_EQ(command_->GetNumHov(), 12);
  EXPECT_TRUE(Tab().bMontHov);
  EXPECT_TRUE(Tab().bSvKontur);
  EXPECT_TRUE(Tab().bOboznUpDown);
  EXPECT_EQ(Tab().iGostStHov, 1);
}

}  // namespace
}  // namespace seamline::test
