// The ISO designation dialog as the weld designation command's dialog: composing a designation
// through the host's scripted window, the record the command takes over, unchanged OK, Cancel,
// the checks before write-back and the graphics the ISO drawer makes of the record.
#include <QTextEdit>
#include <filesystem>

#include "IsoDialogFixture.h"
#include "QWndProsmotr.h"
#include "SLHelpers.h"
#include "TestPictures.h"

namespace seamline::test {
namespace {

// Each test queues the user's steps on dialogs() first and only then calls CreateDialogTextObozn,
// which returns once the dialog has closed: true after an accepted OK, false after Cancel.
// Record() read after that call shows what the dialog wrote back. A step queued later than the
// call would come too late for its window.
class IsoDialogCommandTest : public IsoDialogTest {
 protected:
  // The designation of the full example: a fillet weld a5 of 3 elements of 50 spaced 100,
  // the welding process 135 in a frame and an arrow between the points.
  void ScriptFullDesignation() {
    // Expect names the window that the following steps belong to. The helper leaves that window
    // without a closing step, so the caller has to add okButton or cancelButton.
    dialogs().Expect("QDialogSvHovISO");
    dialogs().ChooseRow("cBox_OboznUp1", 13);
    // The size letter is chosen before the size is typed, because a change of letter can rewrite
    // the main size: "8a5" becomes "8" when the letter goes from row 3 to row 1.
    dialogs().ChooseRow("cBox_SimvUp1", 2);
    dialogs().Type("cBox_RazmUp1", L"5");
    dialogs().Type("cBox_CountUp1", L"3");
    dialogs().Type("cBox_LenUp1", L"50");
    dialogs().Type("cBox_ZazorUp1", L"100");
    // The tail text comes before its frame: ckBox_Snoska is disabled while textEdit is empty.
    dialogs().Type("textEdit", L"135");
    dialogs().Check("ckBox_Snoska", true);
    dialogs().ChooseRow("cBox_Strelka", 1);
  }
  // A part counts when it occurs anywhere inside a drawn text, so the caller need not know how the
  // drawer joins or splits the values. With no texts at all the answer is false.
  static bool Contains(const std::vector<std::wstring>& texts, const std::wstring& part) {
    for (const std::wstring& text : texts)
      if (text.find(part) != std::wstring::npos) return true;
    return false;
  }
};

// Follows one designation through the whole chain: scripted rows and texts, the command's record,
// the graphics in the drawing and at last the picture files. Row 13 has to arrive as slISOAngleHov
// and row 2 as slISOSymbThickHov, which ties the list order to the stored constants.
TEST_F(IsoDialogCommandTest, AComposedDesignationIsTakenOverByTheCommandAndDrawn) {
  ScriptFullDesignation();
  dialogs().Click("okButton");
  EXPECT_TRUE(command_->CreateDialogTextObozn(4));
  EXPECT_EQ(command_->GetOpenDesignationDialog(), nullptr) << "the dialog is gone once it closed";

  const CTextOboznSvHovISO& iso = Record();
  EXPECT_EQ(iso.m_CParamHov1Up.m_iOsnZnak, slISOAngleHov);
  EXPECT_EQ(iso.m_CParamHov1Up.m_iSymbolUglHov, slISOSymbThickHov);
  EXPECT_EQ(iso.m_CParamHov1Up.m_sOsnRazmer, L"5");
  EXPECT_EQ(iso.m_CParamHov1Up.m_sNElemHov, L"3");
  EXPECT_EQ(iso.m_CParamHov1Up.m_sDlinaHov, L"50");
  EXPECT_EQ(iso.m_CParamHov1Up.m_sHagElemHov, L"100");
  EXPECT_EQ(iso.m_sSposob_TT, L"135");
  EXPECT_TRUE(iso.m_bRamkaSposob_TT);
  EXPECT_EQ(iso.m_iTypeStrelka, slTypeStrelkaR);
  // back() on an empty list is undefined, so the test stops here if no window was recorded.
  ASSERT_FALSE(dialogs().Windows().empty());
  EXPECT_EQ(dialogs().Windows().back().className, "QDialogSvHovISO");
  // 1 is the value of QDialog::Accepted.
  EXPECT_EQ(dialogs().Windows().back().result, 1);
  EXPECT_FALSE(dialogs().Windows().back().mainWindowEnabled) << "the host window is disabled while it runs";

  // The drawer's graphics of the taken-over record, in the drawing.
  vtapi::IVeltraDocument2DPtr drawing = g_CSeamline->Get2Doc();
  CDrawOboznSvHovISO drawer;
  drawer.SetShelfDirectionISO(vtapi::vtLSRight);
  drawer.CreateTmpMacroISO(drawing, command_.get());
  // Stays null: DrawISO is given the view and no macro.
  vtapi::IMacroObjectPtr noMacro;
  vtapi::IViewPtr view = GetActiveViewDoc(nullptr);
  drawer.DrawISO(&command_->GetTextISO(), 50, 50, 0, false, noMacro, view);
  // Texts also descends into macros, so the values are found whether the drawer put them straight
  // into the view or into a macro there.
  const std::vector<std::wstring> texts = Texts(view);
  EXPECT_TRUE(Contains(texts, L"a")) << "the size letter";
  EXPECT_TRUE(Contains(texts, L"5"));
  EXPECT_TRUE(Contains(texts, L"50"));
  EXPECT_TRUE(Contains(texts, L"100"));
  EXPECT_TRUE(Contains(texts, L"135"));

  // Its picture, kept among the tests' pictures.
  std::string error;
  ASSERT_TRUE(host().WritePicture(g_CSeamline->GetDoc(), "iso-designation", error)) << error;
  const std::filesystem::path work = TestPictures();
  for (const char* file : {"iso-designation.svg", "iso-designation.png"}) {
    // This overload of file_size throws when the file is missing. The assertion ends the test
    // before a nearly empty file could be copied over an earlier picture.
    ASSERT_GT(std::filesystem::file_size(stage_ / "Work" / file), 100u) << file;
    // Without overwrite_existing, copy_file fails as soon as a picture from an earlier run lies in
    // the folder.
    std::filesystem::copy_file(stage_ / "Work" / file, work / file, std::filesystem::copy_options::overwrite_existing);
  }
}

// Fills both sides of seam one and the common fields with values that differ from each other, so
// that a mixed-up field would show. Apart from the size of seam two below, which is expected to be
// cleared, OK must return what it read.
TEST_F(IsoDialogCommandTest, OkWithoutChangesWritesTheRecordBackAsRead) {
  CTextOboznSvHovISO& iso = Record();
  iso.m_CParamHov1Up.m_iOsnZnak = slISOButt2EdgHov;
  iso.m_CParamHov1Up.m_sOsnRazmer = L"8";
  iso.m_CParamHov1Up.m_sNElemHov = L"3";
  iso.m_CParamHov1Up.m_sDlinaHov = L"50";
  iso.m_CParamHov1Up.m_sHagElemHov = L"100";
  iso.m_CParamHov1Down.m_iOsnZnak = slISOAngleHovImageDown;
  iso.m_CParamHov1Down.m_iSymbolUglHov = slISOSymbLenKatat;
  iso.m_CParamHov1Down.m_sOsnRazmer = L"4";
  // The flag decides how m_sAngl_widthUp is read: true makes the 60 an angle, false a width.
  iso.m_bAngl_widthUp = true;
  iso.m_sAngl_widthUp = L"60";
  iso.m_iDopZnakDown = slISOConcaveFormHovImageDown;
  iso.m_sHerohDown = L"Ra6,3";
  iso.m_sSposob_TT = L"111";
  iso.m_bRamkaSposob_TT = true;
  iso.m_bPointHov = true;
  iso.m_wcPoitStart = L'B';
  iso.m_wcPoitEnd = L'D';
  iso.m_iTypeStrelka = slTypeStrelkaL;
  iso.m_CParamHov2Down.m_sOsnRazmer = L"7";  // seam 2 below is off: the rules clear it
  // This has to be a copy. Record() returns a reference to the record that OK writes to, so a
  // reference here would compare the result with itself.
  const CTextOboznSvHovISO before = iso;
  dialogs().Expect("QDialogSvHovISO");
  dialogs().Click("okButton");
  // Kind 5 opens the same dialog class as the kind 4 used in the other tests.
  EXPECT_TRUE(command_->CreateDialogTextObozn(5));

  const CTextOboznSvHovISO& after = Record();
  // The pointers to members let one loop body compare both sides: after.*seam is
  // after.m_CParamHov1Up in the first pass and after.m_CParamHov1Down in the second.
  for (auto seam : {&CTextOboznSvHovISO::m_CParamHov1Up, &CTextOboznSvHovISO::m_CParamHov1Down}) {
    EXPECT_EQ((after.*seam).m_iOsnZnak, (before.*seam).m_iOsnZnak);
    EXPECT_EQ((after.*seam).m_iSymbolUglHov, (before.*seam).m_iSymbolUglHov);
    EXPECT_EQ((after.*seam).m_sOsnRazmer, (before.*seam).m_sOsnRazmer);
    EXPECT_EQ((after.*seam).m_sNElemHov, (before.*seam).m_sNElemHov);
    EXPECT_EQ((after.*seam).m_sDlinaHov, (before.*seam).m_sDlinaHov);
    EXPECT_EQ((after.*seam).m_sHagElemHov, (before.*seam).m_sHagElemHov);
  }
  EXPECT_EQ(after.m_sAngl_widthUp, L"60");
  EXPECT_TRUE(after.m_bAngl_widthUp);
  EXPECT_EQ(after.m_iDopZnakDown, before.m_iDopZnakDown);
  EXPECT_EQ(after.m_sHerohDown, before.m_sHerohDown);
  EXPECT_EQ(after.m_sSposob_TT, before.m_sSposob_TT);
  EXPECT_TRUE(after.m_bRamkaSposob_TT);
  EXPECT_TRUE(after.m_bPointHov);
  EXPECT_EQ(after.m_wcPoitStart, L'B');
  EXPECT_EQ(after.m_wcPoitEnd, L'D');
  EXPECT_EQ(after.m_iTypeStrelka, slTypeStrelkaL);
  EXPECT_TRUE(after.m_CParamHov2Down.m_sOsnRazmer.empty()) << "cleared by the enable rules";
}

// The record starts with size 4 and the script types 5, 3, 50, 100 and 135 before it cancels. The
// 4 and the empty fields must survive, which holds because edits go to the dialog's own
// GetTextISOTemp and reach the command only on OK.
TEST_F(IsoDialogCommandTest, CancelLeavesTheCommandsRecordAsItWas) {
  Record().m_CParamHov1Up.m_iOsnZnak = slISOAngleHov;
  Record().m_CParamHov1Up.m_sOsnRazmer = L"4";
  ScriptFullDesignation();
  dialogs().Click("cancelButton");
  EXPECT_FALSE(command_->CreateDialogTextObozn(4));
  EXPECT_EQ(Record().m_CParamHov1Up.m_sOsnRazmer, L"4");
  EXPECT_TRUE(Record().m_CParamHov1Up.m_sNElemHov.empty());
  EXPECT_TRUE(Record().m_sSposob_TT.empty());
}

// No window is scripted here: for these kinds the call has to return false without showing one.
TEST_F(IsoDialogCommandTest, KindsWithoutTheirDialogOpenNothing) {
  for (int kind : {6, 7}) EXPECT_FALSE(command_->CreateDialogTextObozn(kind)) << kind;
  EXPECT_TRUE(dialogs().Windows().empty());
}

// The refused OK gives message 30385 and leaves the dialog open, so the next steps still act on
// the same window. Once inch mode is on, the second OK passes, and the message count of exactly
// one shows that it raised no further objection. The fraction is put into the record directly,
// since the length field does not accept it outside inch mode.
TEST_F(IsoDialogCommandTest, AFractionWithoutInchModeIsRefusedOnOk) {
  Record().m_CParamHov1Up.m_iOsnZnak = slISOAngleHov;
  Record().m_CParamHov1Up.m_sDlinaHov = L"1/2";  // as a record from elsewhere may hold it
  dialogs().Expect("QDialogSvHovISO");
  dialogs().Click("okButton");
  dialogs().Check("ckBox_Dyim", true);
  dialogs().Click("okButton");
  EXPECT_TRUE(command_->CreateDialogTextObozn(4));
  ASSERT_EQ(MessageTexts().size(), 1u);
  EXPECT_EQ(MessageTexts()[0], Text(30385));
  EXPECT_TRUE(Record().m_bDuim);
  EXPECT_EQ(Record().m_CParamHov1Up.m_sDlinaHov, L"1/2") << "kept as typed in inch mode";
}

// A count of 3 with neither length nor distance gives message 30386. The dialog survives the
// refusal, so the script needs the Cancel to close it, and that is why the call returns false.
TEST_F(IsoDialogCommandTest, ACountWithoutLengthAndDistanceIsRefusedOnOk) {
  Record().m_CParamHov1Up.m_iOsnZnak = slISOAngleHov;
  dialogs().Expect("QDialogSvHovISO");
  dialogs().Type("cBox_CountUp1", L"3");
  dialogs().Click("okButton");
  dialogs().Click("cancelButton");
  EXPECT_FALSE(command_->CreateDialogTextObozn(4));
  ASSERT_EQ(MessageTexts().size(), 1u);
  EXPECT_EQ(MessageTexts()[0], Text(30386));
}

// The first save meets a fraction outside inch mode and ends with message 30385. The second, with
// inch mode on, passes the check and opens the name dialog.
TEST_F(IsoDialogCommandTest, SavingAsATemplateChecksTheDesignationFirstAndKeepsTheDialogOpen) {
  Record().m_CParamHov1Up.m_iOsnZnak = slISOAngleHov;
  Record().m_CParamHov1Up.m_sDlinaHov = L"1/2";
  dialogs().Expect("QDialogSvHovISO");
  dialogs().Click("saveButton");
  dialogs().Check("ckBox_Dyim", true);
  dialogs().Click("saveButton");
  // This Cancel belongs to the designation dialog although it is queued before the name dialog's
  // steps. The name dialog opens during the second save and is closed by its own Cancel, then the
  // outer script goes on to this step.
  dialogs().Click("cancelButton");
  dialogs().Expect("QDialogImeHablonObozn");
  dialogs().Click("cancelButton");
  EXPECT_FALSE(command_->CreateDialogTextObozn(4));
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(30385)}) << "nothing is saved from an invalid designation";
  size_t nameDialogs = 0;
  // The comparison adds 1 for a matching window and 0 for another.
  for (const auto& window : dialogs().Windows()) nameDialogs += window.objectName == "QDialogImeHablonObozn";
  EXPECT_EQ(nameDialogs, 1u) << "the valid one goes to the template saving";
  EXPECT_FALSE(Record().m_bDuim) << "saving writes nothing back";
}

// Seam two is switched on above in the leveled variant and has an identification line, while the
// test sets none for seam one. OK then asks a question instead of giving a message, and the answer
// decides whether the dialog closes.
TEST_F(IsoDialogCommandTest, IdentificationLinesMissingOnSeamOneAreAskedAbout) {
  Record().m_CParamHov1Up.m_iOsnZnak = slISOAngleHov;
  Record().m_CParamHov2Up.m_iOsnZnak = slISOAngleHov;
  Record().m_bSvHov2Up = true;
  Record().m_iLineNoteOption = slISOLineNoteLeveled;
  Record().m_iIdentifLineUp = slISOIdentifLineUp;
  dialogs().Expect("QDialogSvHovISO");
  dialogs().Click("okButton");
  dialogs().Click("okButton");
  // The question is a window of its own and opens once for each OK, so it is expected twice with
  // different answers.
  dialogs().Expect("QDialogQuestion");
  dialogs().Click("linkButton_Cancel");
  dialogs().Expect("QDialogQuestion");
  dialogs().Click("linkButton_Ok");
  // The first OK is declined in the question, the second goes through.
  EXPECT_TRUE(command_->CreateDialogTextObozn(4));
  int questions = 0;
  for (const veltra::ShownWindow& window : dialogs().Windows()) questions += window.className == "QDialogQuestion";
  EXPECT_EQ(questions, 2);
  EXPECT_TRUE(MessageTexts().empty()) << "a declined question gives no message";
}

// iGeomHov is set to 1 before the dialog is created, so that the preview window exists when the
// pictures are taken.
TEST_F(IsoDialogCommandTest, PicturesOfTheDialogAndItsPreviewGoToTheTestsPictures) {
  const std::filesystem::path work = TestPictures();
  command_->GetParamView()->iGeomHov = 1;
  ScriptFullDesignation();
  // The step runs inside the script, after the fields are filled and before OK, while the dialog
  // still exists. The path is captured by value, so the queued step owns its copy.
  dialogs().Call([work](QWidget& window) {
    // The cast is unchecked and relies on the Expect in ScriptFullDesignation, which ties these
    // steps to a QDialogSvHovISO window.
    auto& dialog = static_cast<QDialogSvHovISO&>(window);
    dialog.grab().save(QString::fromStdString((work / "iso-designation-dialog.png").string()), "PNG");
    if (QWidget* preview = dialog.GetWndProsmotr())
      preview->grab().save(QString::fromStdString((work / "iso-designation-preview.png").string()), "PNG");
  });
  dialogs().Click("okButton");
  EXPECT_TRUE(command_->CreateDialogTextObozn(4));
  EXPECT_TRUE(std::filesystem::file_size(work / "iso-designation-dialog.png") > 1000);
  EXPECT_TRUE(std::filesystem::file_size(work / "iso-designation-preview.png") > 1000);
}

}  // namespace
}  // namespace seamline::test
