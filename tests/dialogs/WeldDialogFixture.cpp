/*
 * Builds a weld dialog by hand in place of a designed form and opens it on a prepared command. The
 * constructor creates and connects the controls, Initialise then hands them to the base dialog,
 * and ReadBack collects their state again. Open joins the first two steps and passes the current
 * command as a plain pointer, so a dialog has to be gone before NewCommand or TearDown destroys
 * that command. The geometry is fixed because tests calculate widths and pixel positions from it.
 */
#include "WeldDialogFixture.h"

#include "SLEntry.h"

namespace seamline::test {

namespace {

using Dialog = QDialogBaseWeld;

// Pairs each button type with its object name. The name is what the connections in the constructor
// look up, and the order sets the position in the row.
const std::pair<Dialog::slTypePushButton, const char*> kButtons[] = {
    {Dialog::slPBHerohUp, "pbHerohUp"},
    {Dialog::slPBHerohDown, "pbHerohDown"},
    {Dialog::slPBObUp, "pbObUp"},
    {Dialog::slPBObDown, "pbObDown"},
    {Dialog::slPBUsilUp, "pbUsilUp"},
    {Dialog::slPBUsilDown, "pbUsilDown"},
    {Dialog::slPBNaplUp, "pbNaplUp"},
    {Dialog::slPBNaplDown, "pbNaplDown"},
    {Dialog::slPBKontur, "pbKontur"},
    {Dialog::slPBnoZHUp, "pbNoZHUp"},
    {Dialog::slPBnoZHDown, "pbNoZHDown"},
    {Dialog::slPBhideZnak, "pbHideZnak"},
    {Dialog::slPBhideHer, "pbHideHer"},
    {Dialog::slPBMont, "pbMont"},
    {Dialog::slPBHag, "pbHag"},
    {Dialog::slPBHagH, "pbHagH"},
    {Dialog::slPBDiametr, "pbDiametr"},
    {Dialog::slPBMeniskUp, "pbMeniskUp"},
    {Dialog::slPBMeniskDown, "pbMeniskDown"},
    {Dialog::slPBprosmotr, "pbProsmotr"},
    {Dialog::slPBDocprosmotr, "pbDocProsmotr"},
};

}  // namespace

TestWeldDialog::TestWeldDialog(CBaseProcess* process, int id) : QDialogBaseWeld(nullptr, process, id) {
  setObjectName("TestWeldDialog");
  // The tests expect 600 as the wide width and 300 as the height in both states.
  resize(600, 300);
  int x = 10;
  for (const auto& [type, name] : kButtons) {
    auto* button = new QPushButton(this);
    button->setObjectName(name);
    button->setCheckable(true);
    // Twelve pixels wide in steps of 13: the 21st button starts at 10 + 20 * 13 = 270 and ends at
    // 281, left of the parameters panel at 300.
    button->setGeometry(x, 10, 12, 24);
    x += 13;
    buttons[type] = button;
  }
  sideGroup = new QButtonGroup(this);
  roughnessUp = new QComboBox(this);
  roughnessUp->setObjectName("cBox_HerohUp");
  roughnessUp->setEditable(true);
  roughnessUp->setGeometry(10, 50, 120, 24);
  roughnessDown = new QComboBox(this);
  roughnessDown->setObjectName("cBox_HerohDown");
  roughnessDown->setEditable(true);
  roughnessDown->setGeometry(10, 80, 120, 24);
  int column = 0;
  for (const slTypeComboBox type : {slCBRazmSUp, slCBRazmSDown, slCBRazmDUp, slCBRazmDDown, slCBLen}) {
    auto* combo = new QComboBoxSL(this);
    combo->setObjectName(QString("cBox_Size%1").arg(type));
    combo->setEditable(true);
    // The five fields start at x = 310, 360, 410, 460 and 510.
    combo->setGeometry(310 + 50 * column++, 200, 45, 24);
    sizes[type] = combo;
  }
  category = new QTextEdit(this);
  category->setObjectName("textEdit_Kateg");
  category->setGeometry(310, 230, 200, 40);
  connect(category, &QTextEdit::cursorPositionChanged, this, &QDialogBaseWeld::OnValidateLenStrKateg);
  leaderTop = new QWidget(this);
  // The leader rectangle gets its right edge 150 from the left of this widget, its top 69 from the
  // bottom (50 + 20 - 1), and its bottom 149 from the widget below (120 + 30 - 1).
  leaderTop->setGeometry(150, 50, 100, 20);
  leaderBottom = new QWidget(this);
  leaderBottom->setGeometry(20, 120, 100, 30);
  sizeButton = new QPushButton(this);
  sizeButton->setObjectName("pbSize");
  sizeButton->setGeometry(10, 250, 40, 24);
  parameters = new QWidget(this);
  parameters->setGeometry(300, 10, 280, 280);

  // Finds the button by object name, so names have to be set before this is used. A misspelt name
  // still compiles: findChild returns null and the connection fails at run time with a warning.
  const auto on = [this](const char* name, void (QDialogBaseWeld::*slot)()) {
    connect(findChild<QPushButton*>(name), &QPushButton::clicked, this, slot);
  };
  on("pbObUp", &QDialogBaseWeld::OnOboznUpDown);
  on("pbObDown", &QDialogBaseWeld::OnOboznUpDown);
  on("pbMont", &QDialogBaseWeld::OnZnakMont);
  on("pbKontur", &QDialogBaseWeld::OnZnakKontur);
  on("pbNoZHUp", &QDialogBaseWeld::OnZnakNoZH);
  on("pbNoZHDown", &QDialogBaseWeld::OnZnakNoZH);
  on("pbUsilUp", &QDialogBaseWeld::OnClickedZnakUsil);
  on("pbUsilDown", &QDialogBaseWeld::OnClickedZnakUsil);
  on("pbNaplUp", &QDialogBaseWeld::OnClickedZnakNapl);
  on("pbNaplDown", &QDialogBaseWeld::OnClickedZnakNapl);
  on("pbHerohUp", &QDialogBaseWeld::OnZnakHeroh);
  on("pbHerohDown", &QDialogBaseWeld::OnZnakHeroh);
  on("pbHideZnak", &QDialogBaseWeld::OnHideZnak);
  on("pbHideHer", &QDialogBaseWeld::OnHideHeroh);
  on("pbHag", &QDialogBaseWeld::OnHagP);
  on("pbHagH", &QDialogBaseWeld::OnHagHP);
  on("pbDiametr", &QDialogBaseWeld::OnZnakDiametr);
  on("pbMeniskUp", &QDialogBaseWeld::OnMeniskUp);
  on("pbMeniskDown", &QDialogBaseWeld::OnMeniskDown);
  on("pbSize", &QDialogBaseWeld::OnSetSizeDialog);
  on("pbProsmotr", &QDialogBaseWeld::OnShowWndProsmotr);
  // A click and not a direct slot call, so the checked state of the preview button changes
  // together with the slot it runs.
  connect(this, &QDialogBaseWeld::signalOffView, buttons[slPBprosmotr], &QPushButton::click);
  connect(roughnessUp, &QComboBox::editTextChanged, this, &QDialogBaseWeld::OnUpdateStrHerUp);
  connect(roughnessDown, &QComboBox::editTextChanged, this, &QDialogBaseWeld::OnUpdateStrHerDown);
}

void TestWeldDialog::Initialise() {
  InitCoordinatesLeaderLine(leaderTop, leaderBottom);
  InitParamUpDownAngVspSing(sideGroup, buttons[slPBObUp], buttons[slPBObDown], buttons[slPBMont], buttons[slPBKontur]);
  InitParamSing(buttons[slPBnoZHUp], buttons[slPBUsilUp], buttons[slPBNaplUp], buttons[slPBHerohUp], roughnessUp, true);
  InitParamSing(buttons[slPBnoZHDown], buttons[slPBUsilDown], buttons[slPBNaplDown], buttons[slPBHerohDown],
                roughnessDown, false);
  InitUpDownDopParam(buttons[slPBDiametr], nullptr, nullptr);
  // The narrow width is calculated from the positions of these two widgets, so they must be laid
  // out already.
  SetWidthDialog(parameters, sizeButton);
  UpdateShowZNHer();
  // Cleared last, once the controls are filled, so what the tests do next counts as input to an
  // initialised dialog.
  m_bInitDialog = false;
}

// Mirrors Initialise with the same controls for each side; the last argument is true for the upper
// side and false for the lower.
void TestWeldDialog::ReadBack() {
  GetParamUpDownAngVspSing(sideGroup, buttons[slPBMont], buttons[slPBKontur]);
  GetParamSing(buttons[slPBnoZHUp], buttons[slPBUsilUp], buttons[slPBNaplUp], buttons[slPBHerohUp], roughnessUp, true);
  GetParamSing(buttons[slPBnoZHDown], buttons[slPBUsilDown], buttons[slPBNaplDown], buttons[slPBHerohDown],
               roughnessDown, false);
}

void WeldDialogTest::SetUp() {
  DialogTest::SetUp();
  // The document comes before the command, because the command is prepared for the active
  // document.
  host().CreateDocument(vtapi::vtDocumentDrawing);
  NewCommand();
}

void WeldDialogTest::TearDown() {
  // Reverse order of SetUp: the command is released while the base fixture is still up.
  command_.reset();
  DialogTest::TearDown();
}

void WeldDialogTest::NewCommand() {
  // Released first, since the assignment below would otherwise construct the new command while the
  // old one still exists.
  command_.reset();
  g_CSeamline->SetCommandId(200);
  g_CSeamline->InitParamSeamline();
  command_ = std::make_unique<CWeldSymbols>();
}

std::unique_ptr<TestWeldDialog> WeldDialogTest::Open(int id) {
  auto dialog = std::make_unique<TestWeldDialog>(command_.get(), id);
  dialog->Initialise();
  return dialog;
}

}  // namespace seamline::test
