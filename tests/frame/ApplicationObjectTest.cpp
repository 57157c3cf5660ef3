// The application object: error convention, remembered documents and small services.
#include "CSeamline.h"
#include "CoreFixture.h"
#include "SLHelpers.h"
#include "TessaraIntegrator.h"

namespace seamline::test {
namespace {

class ApplicationObjectTest : public CoreTest {
 protected:
  // Set in the constructor because GoogleTest runs SetUp after it; in the SetUp below, after the
  // base call, it would come too late for the base fixture.
  ApplicationObjectTest() { startsWithSettings_ = false; }
  void SetUp() override {
    CoreTest::SetUp();
    seamline_ = std::make_unique<CSeamline>();
  }
  void TearDown() override {
    // The application object goes before the base fixture takes down the host it works with.
    seamline_.reset();
    CoreTest::TearDown();
  }
  std::unique_ptr<CSeamline> seamline_;
};

TEST_F(ApplicationObjectTest, FirstErrorIsKeptAndCancelWins) {
  CSeamline& app = *seamline_;
  // Setting an error returns false. The second error is ignored, so the code and function name
  // stay those of the first cause.
  EXPECT_FALSE(app.SetLibError(30024, L"first"));
  app.SetLibError(30025, L"second");
  EXPECT_EQ(app.GetLibError(), 30024);
  EXPECT_EQ(app.GetLibErrorFunction(), L"first");
  app.SetLibError(0, nullptr);
  EXPECT_EQ(app.GetLibError(), 0);
  app.SetLibError(30025, L"x");
  // A cancel, -20, replaces an error that is already pending. From then on neither 0, a new error
  // nor ClearLibError removes it; only ResetLibError does.
  app.SetLibError(-20, L"cancel");
  EXPECT_EQ(app.GetLibError(), -20);
  app.SetLibError(0, nullptr);
  app.SetLibError(30024, L"y");
  EXPECT_EQ(app.GetLibError(), -20);
  app.ClearLibError();
  EXPECT_EQ(app.GetLibError(), -20);
  app.ResetLibError();
  EXPECT_EQ(app.GetLibError(), 0);
}

TEST_F(ApplicationObjectTest, MessageLibErrorShowsTheTextAndTheFunction) {
  CSeamline& app = *seamline_;
  app.SetLibError(-20, L"cancel");
  // A cancel is returned like an error but shows nothing, since the user caused it.
  EXPECT_EQ(app.MessageLibError(), -20);
  EXPECT_TRUE(host().Messages().empty());
  app.ResetLibError();
  app.SetLibError(30025, L"");
  EXPECT_EQ(app.MessageLibError(), 30025);
  app.ResetLibError();
  app.SetLibError(30024, L"CBaseProcess::m_procParam");
  app.MessageLibError();
  ASSERT_EQ(host().Messages().size(), 2u);
  EXPECT_EQ(host().Messages()[0].text, Text(30025));
  // With a function name the message is the error text, the text 30015, the name and a closing
  // quote. An empty name leaves the error text alone.
  EXPECT_EQ(host().Messages()[1].text, Text(30024) + Text(30015) + L"CBaseProcess::m_procParam\"");
  EXPECT_EQ(host().Messages()[1].type, vtapi::vtMessageError);
  EXPECT_EQ(app.GetLibError(), 30024);  // showing does not clear
}

TEST_F(ApplicationObjectTest, RememberedDocumentsFollowTheActiveDocument) {
  CSeamline& app = *seamline_;
  EXPECT_TRUE(app.IsInitParamSeamline());
  // True means there is no document to work with, and false that the active one has been
  // remembered. IsInitParamSeamline likewise answers true while remembering is still needed.
  EXPECT_TRUE(app.InitParamSeamline());  // no document
  auto drawing = host().CreateDocument(vtapi::vtDocumentDrawing);
  app.SetCommandId(200);
  EXPECT_FALSE(app.InitParamSeamline());
  EXPECT_TRUE(app.IsDrawing());
  EXPECT_FALSE(app.Is3Doc());
  EXPECT_FALSE(app.IsInitParamSeamline());
  host().CreateDocument(vtapi::vtDocumentSpecification);
  // Another document became active outside a preview, so the remembered one no longer fits. This
  // is the contrast to the switch further down.
  EXPECT_TRUE(app.IsInitParamSeamline());
  EXPECT_TRUE(app.InitParamSeamline());
  EXPECT_FALSE(app.IsDoc());

  host().ActivateDocument(drawing);
  app.InitParamSeamline();
  // Has to be taken before the preview document is created: it marks the preview as running and
  // keeps the drawing to go back to.
  auto viewing = app.GetActivateDocViewing();
  host().CreateDocument(vtapi::vtDocumentFragment);
  EXPECT_FALSE(app.IsInitParamSeamline());  // a preview switched the document
  app.SetActivateDocAfterViewing(viewing);
  EXPECT_TRUE(vtapi::IsSameObject(host().ActiveDocument(), drawing));
  EXPECT_FALSE(app.IsInitParamSeamline());
}

TEST_F(ApplicationObjectTest, FirstStartIsTestedOnce) {
  CSeamline& app = *seamline_;
  // Asking uses the answer up: a second call gives false, while GetFirstStart keeps the result for
  // later readers.
  EXPECT_TRUE(app.IsSeamlineFirstStart());
  EXPECT_EQ(app.GetFirstStart(), 1);
  EXPECT_FALSE(app.IsSeamlineFirstStart());
}

TEST_F(ApplicationObjectTest, InterfaceOptionsShelfTurnsAndReportHeader) {
  CSeamline& app = *seamline_;
  // Slot 0 belongs to command 200. With -1 the slot follows the current command, so the same bit
  // is seen under 200 and not under 204; an explicit 0 reads this slot under either.
  app.GetParLib().lInterfaseParCom[0] = 0x4;
  app.SetCommandId(200);
  EXPECT_TRUE(app.IsParInterfase(0x4, -1));
  EXPECT_FALSE(app.IsParInterfase(0x1, -1));
  app.SetCommandId(204);
  EXPECT_FALSE(app.IsParInterfase(0x4, -1));
  EXPECT_TRUE(app.IsParInterfase(0x4, 0));

  using vtapi::vtLSDown, vtapi::vtLSLeft, vtapi::vtLSNone, vtapi::vtLSRight, vtapi::vtLSUp;
  // True turns the shelf a quarter counter-clockwise, up to left and down to right; false turns it
  // clockwise, right to down. No direction stays no direction.
  EXPECT_EQ(CSeamline::GetRotateShelfDirection(vtLSUp, true), vtLSLeft);
  EXPECT_EQ(CSeamline::GetRotateShelfDirection(vtLSDown, true), vtLSRight);
  EXPECT_EQ(CSeamline::GetRotateShelfDirection(vtLSRight, false), vtLSDown);
  EXPECT_EQ(CSeamline::GetRotateShelfDirection(vtLSNone, true), vtLSNone);
  EXPECT_EQ(CSeamline::GetRotateShelfDirection(vtLSNone, false), vtLSNone);

  std::wstring header;
  EXPECT_FALSE(app.GetTextInfoDoc(header));
  // Even on failure the header is filled, with the text that explains why.
  EXPECT_EQ(header, Text(30011));
  host().CreateDocument(vtapi::vtDocumentDrawing, L"Рама.vdw");
  app.InitParamSeamline();
  EXPECT_TRUE(app.GetTextInfoDoc(header));
  EXPECT_NE(header.find(Text(30393)), std::wstring::npos);
  EXPECT_NE(header.find(L"Рама.vdw"), std::wstring::npos);
  EXPECT_NE(header.find(L"Work/Рама.vdw"), std::wstring::npos);  // the folder and the name apart
  // The header has to end with a rule of 60 dashes and a line break, 61 characters in all.
  EXPECT_EQ(header.rfind(std::wstring(60, L'-') + L"\n"), header.size() - 61);
}

TEST_F(ApplicationObjectTest, IntegratorStubFindsNothing) {
  ITessaraIntegrator& integrator = getTessaraIntegrator();
  EXPECT_EQ(&integrator, &getTessaraIntegrator());
  EXPECT_EQ(integrator.GetStatus(), 0);
  EXPECT_TRUE(integrator.SelectMaterial(L"x", {}).empty());
  std::wstring location = L"materials/steel";
  double amount = 1.5;
  // An empty result also clears the location but leaves the amount, so a caller that needs the old
  // location must keep a copy.
  EXPECT_TRUE(integrator.ChooseGluing(location, amount).empty());
  EXPECT_TRUE(location.empty());
  EXPECT_EQ(amount, 1.5);

  // Queued first, because the balloon takes its answer from the host as soon as it is shown. No
  // gives false, and a plain OK message gives true.
  host().QueueMessageAnswer(vtapi::vtButtonNo);
  EXPECT_FALSE(showBalloon(L"Вопрос", vtapi::vtMessageQuestion, vtapi::vtButtonSetYesNo, true));
  EXPECT_TRUE(showBalloon(L"Сообщение", vtapi::vtMessageInformation, vtapi::vtButtonSetOk, false));
  ASSERT_EQ(host().Messages().size(), 2u);
  EXPECT_EQ(host().Messages()[0].caption, L"");
  EXPECT_EQ(host().Messages()[0].buttons, vtapi::vtButtonSetYesNo);
}

}  // namespace
}  // namespace seamline::test
