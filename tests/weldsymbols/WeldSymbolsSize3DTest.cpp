// The 3D seam sizes of command 200 in a part: the grid of tab 30157 built from the designation's
// size variables or from generic names, the values the user types into it (scripted on the
// host's grid, then handed to the control as the panel handler does) and what they change.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "WeldSymbolsFixture.h"

namespace seamline::test {
namespace {

// Drives the size grid through a scripted host and checks three things against each other: the
// cells shown, the numbers in DATA_PHYSICAL_OBJ and the strings in the designation's variable
// table. A test prepares the command, fills the table, has SetSeamSizeAndUpdatePropCtrl rebuild
// the grid from it and then edits cells through Type. The table is shared state, so tests that
// write into it directly follow with that call or with SetNumHov. Row 0 of the grid is the header;
// data rows count from 1.
constexpr int32_t kGrid = 30738;

class WeldSymbolsSize3DTest : public WeldSymbolsTest {
 protected:
  std::string Control(int32_t id) { return host().ControlText(id); }
  static bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
  // Looked up afresh on the first tab at each call, so no test keeps a pointer across a rebuild.
  // The drawing test, which has no grid, asks Control(kGrid) instead and gets an empty string.
  vtapi::IPropertyGridPtr Grid() { return Command().m_propTabs->GetItem(0)->GetControls()->Find(kGrid); }
  SLPropCtrlRazm3D& Sizes() { return Command().GetCtrlRazm3D(); }
  DATA_PHYSICAL_OBJ& Data() { return Command().GetDataPhysical(); }
  ParamTipVariable& Table() { return Command().GetTextSt().stPTV_; }

  // A part with command 200 on a standard-seam designation whose face size variable is given.
  void PrepareStandard(const wchar_t* faceName, const wchar_t* faceValue) {
    host().CreateDocument(vtapi::vtDocumentPart);
    Settings([](ParamLibCommand& p) { p.lIndexTip = 0; });
    // On failure ASSERT_TRUE leaves only this helper, not the calling test, and it needs a
    // function returning void.
    ASSERT_TRUE(Prepare(200));
    Tab().lIndexTypeObozn = 0;
    // Emptying the table leaves the face size as its one named variable, which makes the rows
    // predictable: "e" gives e, s, s1, t, n.
    Table() = {};
    // Index 0 of a variable holds its name, index 1 its value as text.
    Put(Table().parF1[0], faceName);
    Put(Table().parF1[1], faceValue);
    // Has to follow the writes above, since the rows and the 3D sizes are derived from the table
    // here.
    Command().SetSeamSizeAndUpdatePropCtrl(0);
    // Drops whatever the setup reported, so that LastMessage sees only what the test itself
    // causes.
    host().ClearMessages();
  }
  // The user types into the value cell of a row; the panel reports the change.
  void Type(int32_t row, const std::wstring& text) {
    // ChangeControlValue is given no row number, so the edited row is made the current one first.
    Grid()->SetCurrentRow(row);
    Grid()->SetCellText(row, 1, text);
    Sizes().ChangeControlValue(Data());
  }
  std::wstring Value(int32_t row) { return Grid()->GetCellText(row, 1); }
  std::vector<std::wstring> Names() {
    std::vector<std::wstring> names;
    for (int32_t row = 1; row < Grid()->GetRowCount(); ++row) names.push_back(Grid()->GetCellText(row, 0));
    return names;
  }
  // Gives an empty string when nothing was reported, which lets a test compare with "" to require
  // silence.
  std::wstring LastMessage() { return host().Messages().empty() ? std::wstring() : host().Messages().back().text; }
};

TEST_F(WeldSymbolsSize3DTest, ADrawingHasNoGridAndCreationSucceeds) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  ASSERT_TRUE(Prepare(200));
  EXPECT_TRUE(Control(kGrid).empty());
  EXPECT_FALSE(Sizes().IsCreatePropCtrl());
  // With no grid to fill, the update must neither create one nor leave a library error behind.
  Sizes().UpdateParamGrid(Data(), nullptr);
  EXPECT_TRUE(Control(kGrid).empty());
  EXPECT_EQ(g_CSeamline->GetLibError(), 0);
}

TEST_F(WeldSymbolsSize3DTest, GenericRowsInAGroupWithItsLink) {
  host().CreateDocument(vtapi::vtDocumentPart);
  ASSERT_TRUE(Prepare(200));
  Tab().lIndexTypeObozn = 2;  // identical seams: no size variables of their own
  Command().SetSeamSizeAndUpdatePropCtrl(2);
  const std::string grid = Control(kGrid);
  // Read-only cells are marked "-".
  const std::string header = "(-\"" + ToUtf8(Text(31587)) + "\" -\"" + ToUtf8(Text(31892)) + "\" -\"" +
                             ToUtf8(Text(31893)) + "\" -\"TypeRow\")";
  EXPECT_TRUE(Contains(grid, "widths=[40, 90, 200, 20] rows=[" + header)) << grid;
  // Columns count from zero, so 3 is "TypeRow": part of each row's data but not shown to the user.
  EXPECT_TRUE(Contains(grid, "hidden-columns=[3]")) << grid;
  EXPECT_TRUE(Contains(grid, "height=350")) << grid;
  EXPECT_TRUE(Contains(grid, "(-\"e, k, d\" \"0.00\"")) << grid;
  EXPECT_TRUE(Contains(grid, "(-\"n\" \"1\" -\"" + ToUtf8(Text(31895)) + "\" \"9\")")) << grid;
  EXPECT_TRUE(Contains(grid, "side 31891(glyph 57417")) << grid;
  EXPECT_FALSE(Contains(grid, "side 31053")) << "the joint selection is for a standard seam only: " << grid;
  // "e, k, d" occurs twice, so rows are told apart by position and not by name. The order matches
  // the named case in SizesComeFromTheVariablesOfTheText, where the parF rows precede the parO1
  // rows.
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"e, k, d", L"g", L"e, k, d", L"g1", L"s", L"s1", L"t", L"n"}));
  EXPECT_TRUE(Contains(Control(31586), "expandable expanded")) << Control(31586);
  EXPECT_TRUE(Contains(Control(31590), "links=[31619 \"" + ToUtf8(Text(31619)) + "\"]")) << Control(31590);
  // Names and comments are never typed into.
  EXPECT_FALSE(Grid()->IsCellReadOnly(1, 1));
  EXPECT_TRUE(Grid()->IsCellReadOnly(1, 0));
  EXPECT_TRUE(Grid()->IsCellReadOnly(1, 2));
}

TEST_F(WeldSymbolsSize3DTest, TypedSizesAreCheckedAndStored) {
  PrepareStandard(L"e", L"4");
  ASSERT_EQ(Names(), (std::vector<std::wstring>{L"e", L"s", L"s1", L"t", L"n"}));
  EXPECT_TRUE(Contains(Control(kGrid), "height=350"));
  // A decimal comma is accepted: the number becomes 1.5 while the variable keeps the text as
  // typed.
  Type(1, L"1,5");
  EXPECT_DOUBLE_EQ(Data().dSeamSize3D, 1.5);
  EXPECT_EQ(FieldText(Table().parF1[1]), L"1,5");
  EXPECT_TRUE(host().Messages().empty());

  struct Case {
    int32_t row;
    std::wstring typed;
    std::wstring message;  // empty: restored silently
    std::wstring shown;
  };
  // Follows from the names above with the header as row 0: e is 1, s is 2, s1 is 3, t is 4, n is
  // 5.
  const int32_t layers = 5;
  // The cases share one grid, and each refused entry must bring back the last accepted value, for
  // row 1 the 1.5 typed above. Text that is no number, or a fraction for the layer count, is
  // undone silently; a number out of range also gets a message, with the limit 100 for the seam
  // size and 500 for "s".
  for (const Case& c : {Case{1, L"2a", L"", L"1.50"},
                        Case{1, L"120", fmt::format(fmt::runtime(Text(31903)), 0.0, 100.0), L"1.50"},
                        Case{layers, L"16", Text(31902), L"1"}, Case{layers, L"2.5", L"", L"1"},
                        Case{2, L"501", fmt::format(fmt::runtime(Text(31903)), 0.0, 500.0), L"0.00"}}) {
    // Without this a silent case would find the message of the case before it.
    host().ClearMessages();
    Type(c.row, c.typed);
    EXPECT_EQ(Value(c.row), c.shown) << ToUtf8(c.typed);
    EXPECT_EQ(LastMessage(), c.message) << ToUtf8(c.typed);
  }
  EXPECT_DOUBLE_EQ(Data().dSeamSize3D, 1.5);
  EXPECT_EQ(Data().iCountLayers, 1);
  // 15 is accepted where 16 was refused, which fixes the upper end of the range.
  Type(layers, L"15");
  EXPECT_EQ(Data().iCountLayers, 15);
  Type(2, L"12.5");
  EXPECT_DOUBLE_EQ(Data().dPartThickness, 12.5);
  // Typed with a point, the thickness is stored in the designation's text with a comma.
  EXPECT_EQ(Command().GetTextSt().m_ssSvz, L"12,5");
}

TEST_F(WeldSymbolsSize3DTest, ALegWithoutSecondNameFollowsTheFirst) {
  PrepareStandard(L"k", L"4");
  // One name without a slash still gives two rows; the second mirrors the first and is closed to
  // typing.
  ASSERT_EQ(Names(), (std::vector<std::wstring>{L"k", L"k", L"s", L"s1", L"t", L"n"}));
  EXPECT_FALSE(Grid()->IsCellReadOnly(1, 1));
  EXPECT_TRUE(Grid()->IsCellReadOnly(2, 1));
  Type(1, L"6");
  EXPECT_EQ(Value(2), L"6.00");
  EXPECT_DOUBLE_EQ(Data().dSeamSize3D1, 6);
  // The typed text comes first, then the mirrored size with two decimals.
  EXPECT_EQ(FieldText(Table().parF1[1]), L"6/6.00");
  // "10.55/10.55" would not fit the variable's nine characters: refused like a size too large.
  Type(1, L"10.55");
  EXPECT_EQ(LastMessage(), fmt::format(fmt::runtime(Text(31903)), 0.0, 100.0));
  EXPECT_EQ(Value(1), L"6.00");
  EXPECT_DOUBLE_EQ(Data().dSeamSize3D, 6);
  EXPECT_EQ(FieldText(Table().parF1[1]), L"6/6.00");
}

TEST_F(WeldSymbolsSize3DTest, SecondNamesConstantsAndTheLinkToDimensions) {
  PrepareStandard(L"k/k1", L"4/5");
  Put(Table().parF2[0], L"gc");
  Put(Table().parF2[1], L"1");
  Command().SetSeamSizeAndUpdatePropCtrl(0);
  ASSERT_EQ(Names(), (std::vector<std::wstring>{L"k", L"k1", L"gc", L"s", L"s1", L"t", L"n"}));
  EXPECT_EQ(Value(1), L"4");
  EXPECT_EQ(Value(2), L"5");
  EXPECT_FALSE(Grid()->IsCellReadOnly(2, 1));
  EXPECT_TRUE(Grid()->IsCellReadOnly(3, 1));
  Type(2, L"7");
  EXPECT_DOUBLE_EQ(Data().dSeamSize3D1, 7);
  EXPECT_EQ(FieldText(Table().parF1[1]), L"5.00/7");  // the face size is the value after the slash

  // Linked to the construction element's dimensions, only "t" and "n" stay editable.
  Command().GetTextSt().m_iTypeSvz = 1;
  // Changing the type alone does not touch the cells; EnableEdit applies it to the existing rows
  // without a rebuild.
  Sizes().EnableEdit();
  // Seven names and the header make 8 rows, so rows 6 and 7, "t" and "n", must stay open.
  const int32_t rows = Grid()->GetRowCount();
  for (int32_t row = 1; row < rows; ++row) EXPECT_EQ(!Grid()->IsCellReadOnly(row, 1), row >= rows - 2) << row;
}

TEST_F(WeldSymbolsSize3DTest, SizesComeFromTheVariablesOfTheText) {
  PrepareStandard(L"k", L"3/4");
  Put(Table().parO1[0], L"k2");
  Put(Table().parO1[1], L"6");
  Put(Table().parF2[0], L"g");
  Put(Table().parF2[1], L"0,5");
  Command().GetTextSt().m_ssSvz = L"10";
  Command().SetSeamSizeAndUpdatePropCtrl(0);
  // "3/4" is split at the slash: 4 goes to dSeamSize3D and 3 to dSeamSize3D1.
  EXPECT_DOUBLE_EQ(Data().dSeamSize3D, 4);
  EXPECT_DOUBLE_EQ(Data().dSeamSize3D1, 3);
  EXPECT_DOUBLE_EQ(Data().dSeamSize3DObor, 6);
  // "6" has no slash, so both sizes of this side take it.
  EXPECT_DOUBLE_EQ(Data().dSeamSize3DObor1, 6);
  EXPECT_DOUBLE_EQ(Data().dSeamMenisc3D, 0.5);
  EXPECT_DOUBLE_EQ(Data().dPartThickness, 10);
  // The thickness 10 plus the 0.5 of "g".
  EXPECT_DOUBLE_EQ(Data().dSeamHeigh3D, 10.5);
  // The rows follow the names, not the values: "k" appears twice although its value holds two
  // different sizes.
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"k", L"k", L"g", L"k2", L"k2", L"s", L"s1", L"t", L"n"}));
}

// The grid's buttons follow the kind: the joint selection (31053) only for a standard seam.
TEST_F(WeldSymbolsSize3DTest, TheJointSelectionButtonShowsForAStandardSeamOnly) {
  PrepareStandard(L"k", L"4");
  // Kind 0 comes again at the end to show that a hidden button returns.
  for (const int32_t kind : {0, 1, 2, 0}) {
    Tab().lIndexTypeObozn = kind;
    Command().UpdateContrlTypeWeld();
    EXPECT_EQ(Grid()->IsAdditionButtonVisible(31053), kind == 0) << kind;
    EXPECT_EQ(Grid()->IsAdditionButtonVisible(31891), Command().GetCtrlSymbolText().IsVisiblePreviewText()) << kind;
  }
}

// A new seam number derives the 3D sizes from the kind's variables again.
TEST_F(WeldSymbolsSize3DTest, ANewNumberDerivesTheSizesAgain) {
  PrepareStandard(L"k", L"4");
  Put(Table().parF1[1], L"7");
  // No rebuild is called after the table was changed, so the 7 can reach the data and the cell
  // only through SetNumHov.
  Command().SetNumHov(3);
  EXPECT_EQ(Command().GetNumHov(), 3);
  EXPECT_DOUBLE_EQ(Data().dSeamSize3D, 7);
  EXPECT_EQ(Value(1), L"7");
}

TEST_F(WeldSymbolsSize3DTest, TheInformationBoxTellsWhereTheSizesComeFrom) {
  PrepareStandard(L"k", L"4");
  vtapi::IPropertyLinkButtonPtr link = Command().m_propTabs->GetItem(0)->GetControls()->Find(31590);
  // Set beforehand so that the check below can see DialogInfoRazm3D release the link.
  link->SetLinkState(31619, true);
  QString caption;
  QString text;
  // The box is modal and blocks DialogInfoRazm3D, so its answer is queued first and runs inside
  // the box's own event loop. The captured locals outlive that call.
  QTimer::singleShot(0, [&caption, &text]() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(widget);
      if (!box || !box->isVisible()) continue;
      caption = box->windowTitle();
      text = box->text();
      // Closes the box; until then the call under test does not return.
      box->button(QMessageBox::Ok)->click();
    }
  });
  Sizes().DialogInfoRazm3D();
  EXPECT_FALSE(link->IsLinkSet(31619));
  EXPECT_TRUE(caption.endsWith(QString::fromStdWString(Text(32233)))) << caption.toStdString();
  const std::wstring expected = fmt::format(fmt::runtime(Text(31596)), L"", 4.0, Text(31600));
  EXPECT_EQ(text.trimmed(), QString::fromStdWString(expected).trimmed());  // the box adds a line break

  // ISO designations have no such information.
  Tab().lIndexTypeObozn = 4;
  Sizes().DialogInfoRazm3D();
  ASSERT_FALSE(host().Messages().empty());
  EXPECT_EQ(host().Messages().back().text, Text(30011));
}

// A designation of the part with the same seam number lends its sizes, read-only.
TEST_F(WeldSymbolsSize3DTest, SizesComeFromADesignationOfTheSameNumber) {
  vtapi::IModel3DPtr model = host().CreateDocument(vtapi::vtDocumentPart);
  ParamMacroObozn record = DesignationRecord(2);
  record.unOb.stParOdHov.iNumHov = 5;
  record.dSeamSize3D = 4;
  record.dSeamSize3DObor = 2;
  // The flag is the top bit, hence the cast from an unsigned constant.
  record.lParamAll = static_cast<int32_t>(0x80000000u);  // made in a model
  auto object = model->NewUserObject(vtapi::vt3d_UserDesignationObject3D, nullptr);
  const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
  // The parameters are handed over as the raw bytes of the whole record.
  vtapi::IWeldingParamPtr(vtapi::IUserObject3DPtr(object)->GetParameters())->SetParamData({bytes, bytes + sizeof record});
  ASSERT_TRUE(Prepare(200));
  host().ClearMessages();
  Tab().lIndexTypeObozn = 2;
  Command().SetNumHov(5);
  Command().SetSeamSizeAndUpdatePropCtrl(2);
  EXPECT_EQ(Value(1), L"4.00");
  EXPECT_TRUE(Sizes().IsReadOnly());
  EXPECT_TRUE(Grid()->IsCellReadOnly(1, 1));
  ASSERT_FALSE(host().Messages().empty());  // asked with no sizes of its own: the sizes differ
  const std::wstring numberText = L"№5";
  // One line for each differing size, joined by a line break: own 0 against 4 found, then own 0
  // against 2 for dSeamSize3DObor.
  EXPECT_EQ(host().Messages().back().text,
            fmt::format(fmt::runtime(Text(31385)), 0.0, 4.0, L"", Text(31392), numberText) + L"\n" +
                fmt::format(fmt::runtime(Text(31588)), 0.0, 2.0, L"", Text(31392), numberText));

  // Another number finds nothing: warning 31389 and the generic rows.
  host().ClearMessages();
  Command().SetNumHov(6);
  Command().SetSeamSizeAndUpdatePropCtrl(2);
  // The read-only state left by number 5 must be lifted again.
  EXPECT_FALSE(Sizes().IsReadOnly());
  ASSERT_FALSE(host().Messages().empty());
  EXPECT_EQ(host().Messages().back().text, Text(31389));
}

TEST_F(WeldSymbolsSize3DTest, TextsOfNamesAndSizeTypes) {
  std::wstring name = L"k";
  EXPECT_EQ(SLPropCtrlRazm3D::GetStrParamComm(name), L"k" + Text(31897));
  // The comment is appended to the argument itself as well as returned, which is why the loop
  // below works on a copy of each name.
  EXPECT_EQ(name, L"k" + Text(31897));
  struct Case {
    std::wstring name;
    int32_t id;
  };
  // "D" and "d1" share a text, the mixed "e,k" gets the same one as the unknown "x", and id 0
  // means that "s" stays without a comment.
  for (const Case& c : {Case{L"D", 31900}, Case{L"d1", 31900}, Case{L"e", 31898}, Case{L"e,k", 31901},
                        Case{L"g1", 31899}, Case{L"x", 31901}, Case{L"s", 0}}) {
    std::wstring text = c.name;
    EXPECT_EQ(SLPropCtrlRazm3D::GetStrParamComm(text), c.name + (c.id ? Text(c.id) : L"")) << ToUtf8(c.name);
  }
  EXPECT_EQ(SLPropCtrlRazm3D::GetStrImeParam(0, typeParamHF, true), L"e, k, d");
  EXPECT_EQ(SLPropCtrlRazm3D::GetStrImeParam(0, typeParamHO, false), L"e1, k1, d1");
  EXPECT_EQ(SLPropCtrlRazm3D::GetTextTypeRazmOboznWeld(2), Text(31592));
  EXPECT_TRUE(SLPropCtrlRazm3D::GetTextTypeRazmOboznWeld(5).empty());
}

}  // namespace
}  // namespace seamline::test
