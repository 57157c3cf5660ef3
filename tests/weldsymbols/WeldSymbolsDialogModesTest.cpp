// The modes of command 200's object that serve the 3D library (196 edits the texts of a 3D
// seam's designation, 199 sets its parameters) and the seam-table texts of all designations
// (218), run through the dispatcher with and without the 3D library's call-in data.
#include "WeldSymbolsFixture.h"

namespace seamline::test {
namespace {

class WeldSymbolsDialogModesTest : public WeldSymbolsTest {
 protected:
  std::vector<std::wstring> MessageTexts() {
    std::vector<std::wstring> texts;
    for (const veltra::ShownMessage& message : host().Messages()) texts.push_back(message.text);
    return texts;
  }
  bool Shown(const std::wstring& part) {
    return std::ranges::any_of(MessageTexts(), [&part](const std::wstring& text) { return text.find(part) != std::wstring::npos; });
  }
  // Runs a mode as the 3D library's call does: with its buffers handed over for the call.
  void RunWithCallIn(uint32_t id) {
    g_CSeamline->SetData3D(&version_, &data_, &params_);
    RunHandOver(id);
    g_CSeamline->ClearParam3D();
  }
  // The mode through the dispatcher's hand-over; the error is shown after it.
  bool RunHandOver(uint32_t id) {
    g_CSeamline->SetCommandId(id);
    g_CSeamline->ResetLibError();
    g_CSeamline->InitParamSeamline();
    const bool done = g_CSeamline->ExecuteCommandWeldSymbols();
    g_CSeamline->MessageLibError();
    return done;
  }
  static std::vector<uint8_t> RecordBytes() {
    const ParamMacroObozn record = DesignationRecord(0);
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    return {bytes, bytes + sizeof record};
  }
  int32_t version_ = 6;
  std::vector<uint8_t> data_;
  std::wstring params_ = L"<CommonParam SeamNumber=\"2\"/>";
};

TEST_F(WeldSymbolsDialogModesTest, WithoutCallInDataTheTextModeRecordsItsError) {
  host().CreateDocument(vtapi::vtDocumentPart);
  struct Case {
    uint32_t id;
    const wchar_t* function;
  };
  for (const Case& c : {Case{196, L"CWeldSymbols::RunWeldSetText::IsData3D"}}) {
    host().ClearMessages();
    AcceptStandardSeamDialog();
    RunHandOver(c.id);
    EXPECT_TRUE(Shown(c.function)) << c.id << " " << ToUtf8(MessageTexts().empty() ? L"" : MessageTexts()[0]);
    EXPECT_EQ(MessageTexts().size(), 1u) << c.id;
  }
}

TEST_F(WeldSymbolsDialogModesTest, AnIsoDesignationHasNoTextsToEditAndEndsSilently) {
  host().CreateDocument(vtapi::vtDocumentPart);
  ASSERT_TRUE(Prepare(196));
  for (const int32_t kind : {4, 5}) {
    Tab().lIndexTypeObozn = kind;
    EXPECT_FALSE(Command().RunWeldSetText3D()) << kind;
  }
  EXPECT_TRUE(host().Messages().empty());
  EXPECT_EQ(g_CSeamline->GetLibError(), 0);
}

// A non-standard seam whose section is given takes it as the section of its length and mass,
// once its dialog is confirmed.
TEST_F(WeldSymbolsDialogModesTest, ANonStandardSeamTakesItsGivenSection) {
  host().CreateDocument(vtapi::vtDocumentPart);
  ASSERT_TRUE(Prepare(196));
  Tab().lIndexTypeObozn = 1;
  CTextOboznSvHov& text = Command().GetTextSt();
  text.m_iTypeSvz = 1;
  text.m_sSsSvz = L"14,5";
  text.m_ssSvz3 = L"";
  host().Dialogs().Expect("QDialogNoStdHov");
  host().Dialogs().Type("razUpSCBox", L"5");
  host().Dialogs().Click("okButton");
  Command().RunWeldSetText3D();
  EXPECT_FALSE(host().Dialogs().HasPendingScripts());
  EXPECT_EQ(Command().GetTextNoSt().m_sParam, L"5");
  EXPECT_DOUBLE_EQ(Command().GetDataPhysical().dSection, 14.5);
}

// Mode 196 on a non-standard seam opens its dialog; cancelled, the mode ends with false and the
// seam's texts as they came.
TEST_F(WeldSymbolsDialogModesTest, CancellingTheNonStandardDialogKeepsTheTexts) {
  host().CreateDocument(vtapi::vtDocumentPart);
  ASSERT_TRUE(Prepare(196));
  Tab().lIndexTypeObozn = 1;
  Command().GetTextNoSt().m_sParam = L"3";
  host().Dialogs().Expect("QDialogNoStdHov");
  host().Dialogs().Type("razUpSCBox", L"5");
  host().Dialogs().Click("cancelButton");
  EXPECT_FALSE(Command().RunWeldSetText3D());
  EXPECT_FALSE(host().Dialogs().HasPendingScripts());
  EXPECT_EQ(Command().GetTextNoSt().m_sParam, L"3");
  EXPECT_TRUE(host().Messages().empty());
}

// The joint is chosen in the joint selection dialog before the call-in data are looked at:
// cancelled, the mode ends with its silent status whatever the data, the buffers as they came.
TEST_F(WeldSymbolsDialogModesTest, CancellingTheJointSelectionHandsNothingBack) {
  host().CreateDocument(vtapi::vtDocumentPart);
  struct Case {
    std::vector<uint8_t> bytes;
    std::wstring xml;
  };
  for (const Case& c : {Case{{}, L"<CommonParam SeamNumber=\"2\"/>"}, Case{RecordBytes(), L""},
                        Case{RecordBytes(), L"<CommonParam SeamNumber=\"2\"/>"}}) {
    host().ClearMessages();
    data_ = c.bytes;
    params_ = c.xml;
    host().Dialogs().Expect("QDialogPodbor");
    host().Dialogs().Click("cancelButton");
    g_CSeamline->SetData3D(&version_, &data_, &params_);
    EXPECT_FALSE(RunHandOver(199)) << c.bytes.size();
    g_CSeamline->ClearParam3D();
    const std::vector<std::wstring> messages = MessageTextsBesidesMissingFragments();
    EXPECT_TRUE(messages.empty()) << ToUtf8(messages.empty() ? L"" : messages[0]);
    EXPECT_EQ(data_, c.bytes);
    EXPECT_EQ(params_, c.xml);
    ASSERT_FALSE(host().Dialogs().Windows().empty());
    EXPECT_EQ(host().Dialogs().Windows().back().className, "QDialogPodbor");
  }
}

TEST_F(WeldSymbolsDialogModesTest, TheTextModeHandsTheDesignationBack) {
  host().CreateDocument(vtapi::vtDocumentPart);
  for (const uint32_t id : {196u}) {
    host().ClearMessages();
    data_ = RecordBytes();
    params_ = L"<CommonParam SeamNumber=\"2\"/>";
    AcceptStandardSeamDialog();
    RunWithCallIn(id);
    EXPECT_EQ(data_.size(), sizeof(ParamMacroObozn)) << id;
    EXPECT_NE(data_, RecordBytes()) << id;
    EXPECT_NE(params_, L"<CommonParam SeamNumber=\"2\"/>") << id;
    EXPECT_TRUE(host().Messages().empty()) << id << " " << ToUtf8(MessageTexts().empty() ? L"" : MessageTexts()[0]);
  }
}

// Editing the texts of a standard seam runs its dialog: cancelled, the mode ends with its silent
// status and the caller's buffers stay as they came.
TEST_F(WeldSymbolsDialogModesTest, CancellingTheTextDialogHandsNothingBack) {
  host().CreateDocument(vtapi::vtDocumentPart);
  data_ = RecordBytes();
  host().Dialogs().Expect("QDialogStdHov");
  host().Dialogs().Click("cancelButton");
  g_CSeamline->SetData3D(&version_, &data_, &params_);
  EXPECT_FALSE(RunHandOver(196));
  g_CSeamline->ClearParam3D();
  EXPECT_EQ(data_, RecordBytes());
  EXPECT_EQ(params_, L"<CommonParam SeamNumber=\"2\"/>");
  EXPECT_TRUE(host().Messages().empty()) << ToUtf8(MessageTexts().empty() ? L"" : MessageTexts()[0]);
  ASSERT_FALSE(host().Dialogs().Windows().empty());
  EXPECT_EQ(host().Dialogs().Windows().back().className, "QDialogStdHov");
}

// The panel's joint choice (the 3D size grid's button) opens the joint selection; cancelled, the
// seam stays as it was.
TEST_F(WeldSymbolsDialogModesTest, ThePanelsJointChoiceCancelledKeepsTheSeam) {
  host().CreateDocument(vtapi::vtDocumentPart);
  ASSERT_TRUE(Prepare(200));
  Command().GetTextSt().m_sStandart = L"ГОСТ 5264-80";
  Command().GetTextSt().m_sTip = L"С8";
  host().Dialogs().Expect("QDialogPodbor");
  host().Dialogs().Click("cancelButton");
  EXPECT_FALSE(Command().RunWeldSetParam(true));
  ASSERT_FALSE(host().Dialogs().Windows().empty());
  EXPECT_EQ(host().Dialogs().Windows().back().className, "QDialogPodbor");
  EXPECT_FALSE(host().Dialogs().HasPendingScripts());
  EXPECT_EQ(Command().GetTextSt().m_sTip, L"С8");
  EXPECT_TRUE(host().Messages().empty());
}

TEST_F(WeldSymbolsDialogModesTest, SeamTableTextsAreForDrawingsWithDesignations) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  Run(218);
  ASSERT_EQ(MessageTexts(), std::vector<std::wstring>{Text(30474)});
  EXPECT_EQ(host().Messages()[0].type, vtapi::vtMessageWarning);
  EXPECT_FALSE(host().Messages()[0].modal);

  host().ClearMessages();
  host().CreateDocument(vtapi::vtDocumentPart);
  Run(218);
  ASSERT_EQ(MessageTexts(), std::vector<std::wstring>{L"Функционал команды временно недоступен!"});
  EXPECT_EQ(host().Messages()[0].type, vtapi::vtMessageInformation);
}

}  // namespace
}  // namespace seamline::test
