// The four exports for the 3D library, up to the hand-over to the designation command.
#include <fmt/format.h>
#include <fmt/xchar.h>

#include <QComboBox>
#include <QLabel>
#include <QTableWidget>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>

#include <veltra/SharedLibrary.h>

#include "BoundedTextCopy.h"
#include "CDataMacro.h"
#include "CTextOboznSvHov.h"
#include "PropertiesFixture.h"
#include "SLHelpers.h"
#include "SLResources.h"
#include "SeamlineExports.h"
#include "XML/xml_editor.h"
#include "vtapi/VtText.h"

extern "C" {
SeamlineRunCommandFn RunCommand;
SeamlineFillDesignationParamFn FillDesignationParam;
SeamlineUpdateTextsFn UpdateTexts;
SeamlineSyncDescriptionOfPropertiesFn SyncDescriptionOfProperties;
}

namespace seamline::test {
namespace {

class ExportsTest : public PropertiesTest {
 protected:
  int32_t version_ = 6;
  std::vector<uint8_t> data_{1, 2, 3};
  std::wstring params_ = L"<CommonParam SeamNumber=\"2\"/>";

  void ExpectHandOverUntouched() {
    EXPECT_EQ(version_, 6);
    EXPECT_EQ(data_, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(params_, L"<CommonParam SeamNumber=\"2\"/>");
  }
  void ExpectNothingLeft() {
    EXPECT_FALSE(g_CSeamline->IsData3D());
    EXPECT_EQ(g_CSeamline->GetLibError(), 0);
  }
};

TEST_F(ExportsTest, CommandsOutsideOneToThreeGiveZeroAndResetTheFilter) {
  Activate(vtapi::vtDocumentPart);
  for (int32_t comm : {0, 4, -1}) {
    g_CSeamline->SetWeldTypeFilter(3);
    EXPECT_EQ(RunCommand(comm, version_, data_, params_), 0);
    EXPECT_EQ(g_CSeamline->GetWeldTypeFilter(), 0);
    ExpectNothingLeft();
  }
  EXPECT_EQ(FillDesignationParam(3, version_, data_, params_), 0);
  EXPECT_EQ(FillDesignationParam(0, version_, data_, params_), 0);
  ExpectHandOverUntouched();
  ExpectNothingLeft();
  EXPECT_TRUE(host().Messages().empty());
}

TEST_F(ExportsTest, WithoutAnActiveDocumentEveryExportGivesZero) {
  g_CSeamline->SetLibError(30024, L"left by an earlier command");
  EXPECT_EQ(RunCommand(1, version_, data_, params_), 0);
  EXPECT_EQ(FillDesignationParam(2, version_, data_, params_), 0);
  EXPECT_EQ(UpdateTexts(version_, data_, params_), 0);
  EXPECT_EQ(SyncDescriptionOfProperties(), 0);
  ExpectHandOverUntouched();
  ExpectNothingLeft();
  EXPECT_TRUE(host().Messages().empty());
}

TEST_F(ExportsTest, TheHandOverLastsOneCallAndItsFailureIsShownOnce) {
  Activate(vtapi::vtDocumentPart);
  struct Case {
    int32_t comm;
    uint32_t commandId;
  };
  for (const Case& c : {Case{1, 200}}) {
    host().ClearMessages();
    g_CSeamline->SetWeldTypeFilter(2);
    EXPECT_EQ(RunCommand(c.comm, version_, data_, params_), 0);  // the bytes are no designation record
    EXPECT_EQ(g_CSeamline->GetCommandId(), c.commandId);
    EXPECT_EQ(g_CSeamline->GetWeldTypeFilter(), 0);
    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_NE(MessageTexts()[0].find(L"CDataMacro::LoadParamByVector"), std::wstring::npos);
    ExpectNothingLeft();
  }
  host().ClearMessages();
  EXPECT_EQ(FillDesignationParam(1, version_, data_, params_), 0);
  ASSERT_EQ(MessageTexts().size(), 1u);
  // The bytes are no designation record.
  EXPECT_NE(MessageTexts()[0].find(L"InitParamCommand::CDataMacro::LoadParamByVector"), std::wstring::npos);
  EXPECT_EQ(UpdateTexts(version_, data_, params_), 0);
  ExpectHandOverUntouched();
  ExpectNothingLeft();
}

// Parameter XML nested deeper than the format ever needs is refused with its own message, and
// quickly: its indented rewrite would grow with the square of the depth (70 KB of nesting gave
// hundreds of megabytes). The hand-over stays as it came.
TEST_F(ExportsTest, DeeplyNestedParametersAreRefusedWithAMessage) {
  Activate(vtapi::vtDocumentPart);
  ParamMacroObozn record{};
  record.ulVersionAndSizeDate = 0x06001B80u;
  const auto* recordBytes = reinterpret_cast<const uint8_t*>(&record);
  const auto nested = [](size_t depth) {
    std::wstring text = L"<CommonParam SeamNumber=\"2\">";
    for (size_t i = 0; i < depth; ++i) text += L"<a>";
    for (size_t i = 0; i < depth; ++i) text += L"</a>";
    return text + L"</CommonParam>";
  };
  struct Case {
    size_t depth;
    bool refused;
  };
  for (const Case& c : {Case{SeamlineParamsXmlEditor::kMaxDepth - 1, false}, Case{SeamlineParamsXmlEditor::kMaxDepth, true},
                        Case{10'000, true}, Case{100'000, true}}) {
    SCOPED_TRACE(c.depth);
    host().ClearMessages();
    data_.assign(recordBytes, recordBytes + sizeof record);
    params_ = nested(c.depth);
    const std::wstring before = params_;
    const auto start = std::chrono::steady_clock::now();
    const int32_t filled = FillDesignationParam(1, version_, data_, params_);
    const auto took = std::chrono::steady_clock::now() - start;
    const std::vector<std::wstring> messages = MessageTexts();
    if (c.refused) {
      EXPECT_EQ(filled, 0);
      EXPECT_EQ(params_, before);
      EXPECT_EQ(messages, std::vector<std::wstring>{Text(32932)});
    } else {
      EXPECT_EQ(std::count(messages.begin(), messages.end(), Text(32932)), 0);
    }
#ifndef SEAMLINE_SANITIZED
    EXPECT_LT(took, std::chrono::seconds(2));
#endif
    ExpectNothingLeft();
  }
}

// A measure of the seam that is no finite number is refused with a message naming it by its own
// name and giving its text, not read as a seam of no mass; a large finite one passes.
TEST_F(ExportsTest, AMeasureThatIsNoFiniteNumberIsRefusedWithAMessage) {
  Activate(vtapi::vtDocumentPart);
  ParamMacroObozn record{};
  record.ulVersionAndSizeDate = 0x06001B80u;
  const auto* recordBytes = reinterpret_cast<const uint8_t*>(&record);
  struct Case {
    const wchar_t* element;
    const wchar_t* measure;
    const wchar_t* value;
    int name;  // the string id of the measure's name; 0: the value passes
  };
  const Case cases[] = {
      {L"CommonSeamParam", L"SeamMass", L"nan", 32965},
      {L"CommonSeamParam", L"SeamMass", L"inf", 32965},
      {L"CommonSeamParam", L"SeamMass", L" -Infinity", 32965},
      {L"CommonSeamParam", L"SeamMass", L"1e999", 32965},
      {L"CommonSeamParam", L"SeamDensity", L"nan", 32968},
      {L"CommonSeamParam", L"SeamLength", L"inf", 32963},
      {L"CommonSeamParam", L"SeamCrossSectionalArea", L"nan", 32970},
      {L"CommonSeamParam", L"TotalMassSeamNumDouble", L"nan", 32966},
      {L"DesignationParam", L"DefaultSeamSize", L"-inf", 32961},
      {L"CommonSeamParam", L"SeamMass", L"1e300", 0},
      {L"CommonSeamParam", L"SeamMass", L"0.375", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(std::wstring(c.measure) + L"=" + c.value));
    host().ClearMessages();
    data_.assign(recordBytes, recordBytes + sizeof record);
    params_ = std::wstring(L"<CommonParam SeamNumber=\"2\"/><") + c.element + L" " + c.measure + L"=\"" + c.value +
              L"\"/>";
    const std::wstring before = params_;
    const int32_t filled = FillDesignationParam(1, version_, data_, params_);
    const std::vector<std::wstring> messages = MessageTexts();
    if (c.name != 0) {
      const std::wstring refusal = fmt::format(fmt::runtime(Text(32933)), Text(c.name),
                                               std::wstring(c.measure) + L"=\"" + c.value + L"\"");
      EXPECT_EQ(filled, 0);
      EXPECT_EQ(params_, before);
      EXPECT_EQ(messages, std::vector<std::wstring>{refusal});
    } else {
      for (const std::wstring& message : messages)
        EXPECT_EQ(message.find(c.measure), std::wstring::npos) << ToUtf8(message);
    }
    ExpectNothingLeft();
  }
}

TEST_F(ExportsTest, TheTextModeHandsTheDesignationBack) {
  Activate(vtapi::vtDocumentPart);
  ParamMacroObozn record{};
  record.ulVersionAndSizeDate = 0x06001B80u;  // version 6, 7040 bytes
  const auto* recordBytes = reinterpret_cast<const uint8_t*>(&record);
  data_.assign(recordBytes, recordBytes + sizeof record);
  params_ = L"<CommonParam SeamNumber=\"2\"/>";
  // The texts are edited in the standard seam dialog, confirmed as it opens.
  host().Dialogs().Expect("QDialogStdHov");
  host().Dialogs().Click("okButton");
  EXPECT_EQ(RunCommand(3, version_, data_, params_), 1);
  EXPECT_EQ(data_.size(), sizeof(ParamMacroObozn));
  EXPECT_NE(std::memcmp(data_.data(), recordBytes, sizeof record), 0);
  EXPECT_NE(params_.find(L"SeamNumber"), std::wstring::npos);
  EXPECT_TRUE(host().Messages().empty());
  ExpectNothingLeft();
}

// Mode 1 on a non-standard record: command 200 runs on the call-in data in the part; its
// designation-text button opens the non-standard seam dialog. OK with Ctrl held keeps the
// command, and Enter hands the edited record and the XML back; a plain OK hands them back at
// once. Cancelled, the export gives 0 and the buffers stay as they came.
TEST_F(ExportsTest, TheCreationModeEditsANonStandardRecordInItsDialog) {
  LoadResources();  // the command's panel
  Activate(vtapi::vtDocumentPart);
  ParamMacroObozn record{};
  record.ulVersionAndSizeDate = 0x06001B80u;
  record.lTypeObozn = 1;
  const auto* recordBytes = reinterpret_cast<const uint8_t*>(&record);
  enum class Close { CtrlOkThenEnter, Ok, Cancel };
  using Kind = veltra::ProcessEvent::Kind;
  for (const Close close : {Close::CtrlOkThenEnter, Close::Ok, Close::Cancel}) {
    const int c = static_cast<int>(close);
    host().ClearMessages();
    data_.assign(recordBytes, recordBytes + sizeof record);
    const std::vector<uint8_t> before = data_;
    params_ = L"<CommonParam SeamNumber=\"2\"/>";
    host().Dialogs().Expect("QDialogNoStdHov");
    host().Dialogs().Type("razUpSCBox", L"6");
    if (close == Close::Cancel)
      host().Dialogs().Click("cancelButton");
    else
      host().Dialogs().Click("okButton", close == Close::CtrlOkThenEnter);
    host().QueueProcessEvent({Kind::ButtonClick, 0, 0, 0, false, 503, 0, {}});
    if (close == Close::CtrlOkThenEnter) host().QueueProcessEvent({Kind::ButtonClick, 0, 0, 0, false, 1, 0, {}});
    EXPECT_EQ(RunCommand(1, version_, data_, params_), close == Close::Cancel ? 0 : 1) << c;
    EXPECT_FALSE(host().Dialogs().HasPendingScripts()) << c;
    EXPECT_TRUE(host().Messages().empty()) << c;
    if (close == Close::Cancel) {
      EXPECT_EQ(version_, 6);
      EXPECT_EQ(data_, before);
      EXPECT_EQ(params_, L"<CommonParam SeamNumber=\"2\"/>");
    } else {
      ASSERT_EQ(data_.size(), sizeof(ParamMacroObozn)) << c;
      ParamMacroObozn written{};
      std::memcpy(&written, data_.data(), sizeof written);
      EXPECT_EQ(written.lTypeObozn, 1) << c;
      EXPECT_EQ(std::wstring(written.unOb.stParNoGost.wsParam), L"6") << c;
      EXPECT_NE(params_.find(L"SeamNumber"), std::wstring::npos) << c;
    }
    ExpectNothingLeft();
  }
}

// Mode 1 for a record of every kind (standard, non-standard, identical seams, simplified, ISO
// and ISO (DIN)) and for none (a new designation of the default kind), as the 3D library calls
// it: command 200 runs in the part on the call-in data and keeps the record's kind, the
// designation-text button opens the kind's own dialog, and its OK hands the record of that
// kind, written anew, and the XML back.
TEST_F(ExportsTest, TheCreationModeEditsARecordOrMakesOneInItsDialog) {
  LoadResources();  // the command's panel
  Activate(vtapi::vtDocumentPart);
  using Kind = veltra::ProcessEvent::Kind;
  struct Case {
    int32_t kind;  // -1: no record bytes
    const char* dialog;
    std::function<void()> compose;
  };
  const auto leg = [this] { host().Dialogs().Type("razUpSCBox", L"6"); };
  const auto fillet = [this] {
    host().Dialogs().ChooseRow("cBox_OboznUp1", 13);
    host().Dialogs().Type("cBox_RazmUp1", L"5");
  };
  const Case cases[] = {{-1, "QDialogStdHov", [] {}},  {0, "QDialogStdHov", [] {}},   {1, "QDialogNoStdHov", leg},
                        {2, "QDialogOdin", [] {}},    {3, "QDialogUpr", [] {}},     {4, "QDialogSvHovISO", fillet},
                        {5, "QDialogSvHovISO", fillet}};
  for (const Case& c : cases) {
    host().ClearMessages();
    data_.clear();
    if (c.kind >= 0) {
      ParamMacroObozn record{};
      record.ulVersionAndSizeDate = 0x06001B80u;
      record.lTypeObozn = c.kind;
      const auto* recordBytes = reinterpret_cast<const uint8_t*>(&record);
      data_.assign(recordBytes, recordBytes + sizeof record);
    }
    const std::vector<uint8_t> before = data_;
    params_ = L"<CommonParam SeamNumber=\"2\"/>";
    host().Dialogs().Expect(c.dialog);
    c.compose();
    host().Dialogs().Click("okButton");
    host().QueueProcessEvent({Kind::ButtonClick, 0, 0, 0, false, 503, 0, {}});
    EXPECT_EQ(RunCommand(1, version_, data_, params_), 1) << c.kind;
    EXPECT_FALSE(host().Dialogs().HasPendingScripts()) << c.kind;
    // Beside the standard kinds the panel's 3D sizes look for a designation of the same number,
    // and the part holds none: that warning, and nothing else.
    const std::vector<std::wstring> messages = MessageTextsBesidesMissingFragments();
    EXPECT_EQ(messages.empty(), c.kind < 2) << c.kind;
    for (const std::wstring& message : messages) EXPECT_EQ(message, LoadStr(31389)) << c.kind;
    ASSERT_EQ(data_.size(), sizeof(ParamMacroObozn)) << c.kind;
    EXPECT_NE(data_, before) << c.kind;
    ParamMacroObozn written{};
    std::memcpy(&written, data_.data(), sizeof written);
    EXPECT_EQ(written.lTypeObozn, std::max(c.kind, 0)) << c.kind;
    EXPECT_NE(params_.find(L"SeamNumber"), std::wstring::npos) << c.kind;
    EXPECT_EQ(version_, 6) << c.kind;
    ExpectNothingLeft();
  }
}

// Mode 3 edits the texts of a 3D seam's designation whose record counts 2 identical seams, as a
// joint's property page hands it over: with an XML that gives no count (0) the dialog shows the
// record's count and OK writes it back; a count the XML gives is taken.
TEST_F(ExportsTest, TheTextModeKeepsTheRecordsCountUnlessTheXmlGivesOne) {
  LoadResources();
  Activate(vtapi::vtDocumentPart);
  struct Case {
    const wchar_t* xmlCount;
    const wchar_t* shown;
    int32_t written;
  };
  const Case cases[] = {{L"0", L"2", 2}, {L"3", L"3", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::wstring(L"SeamsCount ") + c.xmlCount);
    ParamMacroObozn record{};
    record.ulVersionAndSizeDate = 0x06001B80u;
    record.lTypeObozn = 0;
    record.unOb.stParGost.iNumHov = 3;
    record.unOb.stParGost.iSummHov = 2;
    const auto* recordBytes = reinterpret_cast<const uint8_t*>(&record);
    data_.assign(recordBytes, recordBytes + sizeof record);
    params_ = std::wstring(L"<CommonParam DesignationType=\"0\" SeamNumber=\"3\" SeamsCount=\"") + c.xmlCount + L"\"/>";
    std::wstring shown;
    host().Dialogs().Expect("QDialogStdHov");
    host().Dialogs().Call([&shown](QWidget& dialog) {
      if (auto* label = dialog.findChild<QLabel*>("countLabel")) shown = label->text().toStdWString();
    });
    host().Dialogs().Click("okButton");
    EXPECT_EQ(RunCommand(3, version_, data_, params_), 1);
    EXPECT_FALSE(host().Dialogs().HasPendingScripts());
    EXPECT_EQ(shown, c.shown);
    ASSERT_EQ(data_.size(), sizeof(ParamMacroObozn));
    ParamMacroObozn written{};
    std::memcpy(&written, data_.data(), sizeof written);
    EXPECT_EQ(written.unOb.stParGost.iSummHov, c.written);
    EXPECT_EQ(written.unOb.stParGost.iNumHov, 3);
  }
}

// Mode 3 opens the designation of a 3D seam whose record names no joint type on a type of the
// joint's kind its XML gives (SeamType: 2 corner, 3 tee, 4 lap), the kind's first in the
// standard's order, and an XML without a kind lists every type; OK writes the type shown into
// the record. A type of the joint's kind chosen once is what the designation opens on again.
TEST_F(ExportsTest, TheTextModeOpensOnATypeOfTheJointsKind) {
  LoadResources();
  Activate(vtapi::vtDocumentPart);
  // Opens the designation held in data_ for a joint of the kind given, chooses a type when one
  // is named, accepts and gives the type the dialog opened on.
  const auto openAndAccept = [this](const wchar_t* seamType, const wchar_t* choose) {
    params_ = std::wstring(L"<CommonParam DesignationType=\"0\" SeamNumber=\"3\"/><CommonSeamParam SeamType=\"") +
              seamType + L"\"/>";
    std::wstring shown;
    host().Dialogs().Expect("QDialogStdHov");
    host().Dialogs().Call([&shown](QWidget& dialog) {
      if (auto* types = dialog.findChild<QComboBox*>("tipCBox")) shown = types->currentText().toStdWString();
    });
    if (choose) host().Dialogs().Choose("tipCBox", choose);
    host().Dialogs().Click("okButton");
    EXPECT_EQ(RunCommand(3, version_, data_, params_), 1);
    EXPECT_FALSE(host().Dialogs().HasPendingScripts());
    EXPECT_EQ(g_CSeamline->GetWeldTypeFilter(), 0);
    return shown;
  };
  const auto writtenType = [this] {
    ParamMacroObozn written{};
    if (data_.size() == sizeof written) std::memcpy(&written, data_.data(), sizeof written);
    return std::wstring(written.unOb.stParGost.wsTip);
  };
  struct Case {
    const wchar_t* seamType;
    const wchar_t* shown;
  };
  const Case cases[] = {{L"0", L"С1"}, {L"2", L"У1"}, {L"4", L"Н1"}, {L"3", L"Т1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::wstring(L"SeamType ") + c.seamType);
    ParamMacroObozn record{};
    record.ulVersionAndSizeDate = 0x06001B80u;
    record.lTypeObozn = 0;
    wcscpy_sSL(record.unOb.stParGost.wsStandart, std::size(record.unOb.stParGost.wsStandart), L"ГОСТ 5264-80");
    record.unOb.stParGost.iNumHov = 3;
    const auto* recordBytes = reinterpret_cast<const uint8_t*>(&record);
    data_.assign(recordBytes, recordBytes + sizeof record);
    EXPECT_EQ(openAndAccept(c.seamType, nullptr), c.shown);
    EXPECT_EQ(writtenType(), c.shown);
  }
  // The last record is the tee's Т1: Т3 chosen for it is kept by the next opening.
  EXPECT_EQ(openAndAccept(L"3", L"Т3"), L"Т1");
  EXPECT_EQ(writtenType(), L"Т3");
  EXPECT_EQ(openAndAccept(L"3", nullptr), L"Т3");
  EXPECT_EQ(writtenType(), L"Т3");
}

// The parameters are chosen in the joint selection dialog: cancelled, the mode gives 0 and the
// caller's buffers stay as they were, with or without record bytes.
TEST_F(ExportsTest, TheParameterModeCancelledLeavesTheHandOverAsItWas) {
  Activate(vtapi::vtDocumentPart);
  ParamMacroObozn record{};
  record.ulVersionAndSizeDate = 0x06001B80u;
  const auto* recordBytes = reinterpret_cast<const uint8_t*>(&record);
  for (const bool bytes : {true, false}) {
    host().ClearMessages();
    data_.clear();
    if (bytes) data_.assign(recordBytes, recordBytes + sizeof record);
    const std::vector<uint8_t> before = data_;
    params_ = L"<CommonParam SeamNumber=\"2\"/>";
    host().Dialogs().Expect("QDialogPodbor");
    host().Dialogs().Click("cancelButton");
    EXPECT_EQ(RunCommand(2, version_, data_, params_), 0) << bytes;
    EXPECT_FALSE(host().Dialogs().HasPendingScripts()) << bytes;
    EXPECT_EQ(version_, 6) << bytes;
    EXPECT_EQ(data_, before) << bytes;
    EXPECT_EQ(params_, L"<CommonParam SeamNumber=\"2\"/>") << bytes;
    EXPECT_TRUE(MessageTextsBesidesMissingFragments().empty()) << bytes;
    EXPECT_FALSE(g_CSeamline->IsData3D()) << bytes;
  }
}

// Confirmed with a row of the joint's table, the mode hands back the record with the chosen row
// and the parameter XML with the 3D sizes of the row (С8, row "Св. 14 до 17").
TEST_F(ExportsTest, TheParameterModeHandsBackTheChosenRowAndItsSeamSizes) {
  Activate(vtapi::vtDocumentPart);
  ParamMacroObozn record{};
  record.ulVersionAndSizeDate = 0x06001B80u;
  const auto* recordBytes = reinterpret_cast<const uint8_t*>(&record);
  data_.assign(recordBytes, recordBytes + sizeof record);
  params_ = L"<CommonParam SeamNumber=\"2\"/>";
  std::wstring rowText;
  host().Dialogs().Expect("QDialogPodbor");
  host().Dialogs().Choose("tipList", L"С8");
  host().Dialogs().ClickCell("tableWidget", 4, 2);
  host().Dialogs().Call([&](QWidget& dialog) {
    if (auto* table = dialog.findChild<QTableWidget*>("tableWidget"); table && table->item(4, 2))
      rowText = table->item(4, 2)->text().toStdWString();
  });
  host().Dialogs().Click("okButton");
  EXPECT_EQ(RunCommand(2, version_, data_, params_), 1);
  EXPECT_FALSE(host().Dialogs().HasPendingScripts());
  ASSERT_EQ(data_.size(), sizeof(ParamMacroObozn));
  ParamMacroObozn back{};
  std::memcpy(&back, data_.data(), sizeof back);
  EXPECT_EQ(std::wstring(back.unOb.stParGost.wsTip), L"С8");
  EXPECT_EQ(back.unOb.stParGost.iSelectStr, 4);
  EXPECT_EQ(std::wstring(back.unOb.stParGost.wsImeFrw), L"сС8");
  EXPECT_EQ(rowText, L"Св. 14 до 17");
  EXPECT_NE(params_, L"<CommonParam SeamNumber=\"2\"/>") << ToUtf8(params_);
  const std::vector<std::wstring> messages = MessageTextsBesidesMissingFragments();
  EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : ToUtf8(messages[0]));
  ExpectNothingLeft();
}

TEST_F(ExportsTest, SyncDescriptionOfPropertiesBracketsTheRewriteAndMapsItsResult) {
  Activate(vtapi::vtDocumentPart);
  Settings().lParCom2 = 0x800000;  // every 3D property
  EXPECT_EQ(SyncDescriptionOfProperties(), 1);  // the part has the host's parts-list section
  EXPECT_TRUE(host().Messages().empty());
  EXPECT_EQ(host().DocumentUpdateCalls(document_), (std::vector<std::pair<bool, bool>>{{true, false}, {false, true}}));
  EXPECT_TRUE(HasDescription(143135688002));
  EXPECT_TRUE(HasDescription(230272790312));
  ExpectNothingLeft();

  host().ClearMessages();
  Activate(vtapi::vtDocumentDrawing);
  EXPECT_EQ(SyncDescriptionOfProperties(), 1);
  EXPECT_TRUE(host().Messages().empty());
  EXPECT_TRUE(HasDescription(202944359954));

  // A description the property library lacks: the last one missing is named.
  UseDataRoot("202944359954\tstring\t-\tПримечание к шву\n");
  Activate(vtapi::vtDocumentPart);
  EXPECT_EQ(SyncDescriptionOfProperties(), 0);
  ASSERT_EQ(MessageTexts().size(), 1u);
  EXPECT_EQ(MessageTexts()[0], fmt::format(fmt::runtime(Text(30010)), 281540224441));
  EXPECT_EQ(host().Messages()[0].type, vtapi::vtMessageWarning);
  host().ClearMessages();

  UseDataRoot("1\tint\t-\tFine\nbroken\n");
  EXPECT_EQ(SyncDescriptionOfProperties(), 0);  // -1: only the library's own warning
  ASSERT_EQ(MessageTexts().size(), 1u);
  EXPECT_NE(MessageTexts()[0].find(L"line 2"), std::wstring::npos);

  // -2: what stands at the library's path is no file the host can open.
  UseDataRoot("");
  std::filesystem::remove(root_ / "Data" / "SysWeld" / "PropertyWeld.vpl");
  std::filesystem::create_directories(root_ / "Data" / "SysWeld" / "PropertyWeld.vpl");
  host().ClearMessages();
  EXPECT_EQ(SyncDescriptionOfProperties(), 0);
  ASSERT_EQ(MessageTexts().size(), 2u);
  EXPECT_NE(MessageTexts()[0].find(L"cannot be opened"), std::wstring::npos);
  EXPECT_EQ(MessageTexts()[1], Text(30011));
  EXPECT_EQ(host().Messages()[1].type, vtapi::vtMessageError);
  ExpectNothingLeft();
}

TEST_F(ExportsTest, TheLoadedLibraryAnswersByName) {
  veltra::SharedLibrary seamline(vtapi::WideToUtf8(SeamlinePath().wstring()));
  auto* run = seamline.Resolve<SeamlineRunCommandFn>(kSeamlineRunCommand);
  auto* fill = seamline.Resolve<SeamlineFillDesignationParamFn>(kSeamlineFillDesignationParam);
  auto* texts = seamline.Resolve<SeamlineUpdateTextsFn>(kSeamlineUpdateTexts);
  auto* sync = seamline.Resolve<SeamlineSyncDescriptionOfPropertiesFn>(kSeamlineSyncDescriptionOfProperties);
  ASSERT_TRUE(run && fill && texts && sync);
  EXPECT_EQ(sync(), 0);  // no document
  Activate(vtapi::vtDocumentDrawing);
  EXPECT_EQ(run(4, version_, data_, params_), 0);
  EXPECT_EQ(fill(3, version_, data_, params_), 0);
  ExpectHandOverUntouched();
  EXPECT_EQ(sync(), 1);
  EXPECT_TRUE(HasDescription(134784853542));
}

}  // namespace
}  // namespace seamline::test
