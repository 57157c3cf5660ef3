// Designations whose records the library cannot read, as the user meets them in a drawing: one of
// a later version of the library, one that lost bytes, one of an unknown kind, one whose seam
// mass is no number and one of which 3 bytes are left. Selecting one, editing it by its handles
// or by the designation command says why, once; the drawing saved keeps their records byte for
// byte.
#include <algorithm>
#include <map>

#include <fmt/format.h>
#include <fmt/xchar.h>

#include "HostFixture.h"
#include "SLHelpers.h"

namespace seamline::test {
namespace {

namespace fs = std::filesystem;

const wchar_t* const kRefused[] = {L"Шов новой версии", L"Повреждённый шов", L"Шов неизвестного вида",
                                   L"Шов с нечисловой массой", L"Шов из трёх байтов"};

class RefusedRecordTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_TRUE(LoadSeamline());
    std::string error;
    document_ = host().OpenDocument(BuildStage() / "Work" / "bad-input.vcd", error);
    ASSERT_TRUE(document_) << error;
    host().ClearMessages();
  }
  vtapi::IMacroObjectsPtr Macros(const vtapi::IVeltraDocumentPtr& document) {
    vtapi::IVeltraDocument2DPtr drawing = document;
    vtapi::IDrawingContainerPtr view = drawing->GetViewsAndLayersManager()->GetViews()->GetActiveView();
    return view->GetMacroObjects();
  }
  vtapi::IMacroObjectPtr Macro(const std::wstring& name) {
    vtapi::IMacroObjectsPtr macros = Macros(document_);
    for (int32_t i = 0; i < macros->GetCount(); ++i)
      if (vtapi::IMacroObjectPtr macro = macros->GetItem(i); macro->GetName() == name) return macro;
    return nullptr;
  }
  std::map<std::wstring, std::vector<uint8_t>> Records(const vtapi::IVeltraDocumentPtr& document) {
    std::map<std::wstring, std::vector<uint8_t>> records;
    vtapi::IMacroObjectsPtr macros = Macros(document);
    for (int32_t i = 0; i < macros->GetCount(); ++i) {
      vtapi::IMacroObjectPtr macro = macros->GetItem(i);
      records[macro->GetName()] = vtapi::IUserParametersPtr(macro)->GetUserData();
    }
    return records;
  }
  void Select(const vtapi::IMacroObjectPtr& macro) {
    vtapi::ISelectionManagerPtr selection = vtapi::IVeltraDocument2DPtr(document_)->GetSelectionManager();
    selection->Clear();
    selection->Select(vtapi::IVeltraAPIObjectPtr(macro));
  }
  vtapi::IVeltraDocumentPtr document_;
};

TEST_F(RefusedRecordTest, SelectingOrEditingSaysWhyOnceAndTheRecordStays) {
  struct Case {
    const wchar_t* name;
    int message;  // 0: the record is read and nothing is said
    const wchar_t* panel;
  };
  const Case cases[] = {
      {L"Стандартный шов", 0, L"IDVPAN_LIB_WELD_ST_NST"},
      {L"Шов новой версии", 31457, L""},
      {L"Повреждённый шов", 31566, L""},
      {L"Шов неизвестного вида", 31566, L""},
      {L"Шов с нечисловой массой", 31566, L""},
      {L"Шов из трёх байтов", 31566, L""},
  };
  const auto before = Records(document_);
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.name));
    vtapi::IMacroObjectPtr macro = Macro(c.name);
    ASSERT_TRUE(macro);
    const std::vector<std::wstring> expected = c.message ? std::vector<std::wstring>{Text(c.message)} : std::vector<std::wstring>{};
    Select(macro);
    host().ClearMessages();
    EXPECT_EQ(host().FillContextPanel(L"Сварника"), c.panel);
    EXPECT_EQ(MessageTexts(), expected);
    for (const auto& message : host().Messages()) EXPECT_EQ(message.type, vtapi::vtMessageWarning);

    // Its leader stays editable by the handles; the record is not touched.
    host().ClearMessages();
    EXPECT_TRUE(host().EditObjectHandles(L"Сварника", vtapi::IVeltraAPIObjectPtr(macro)));
    EXPECT_FALSE(host().HotPoints().empty());
    host().DragHotPoint(0, {{12, 150}, {14, 148}});
    host().EndObjectEditing();
    EXPECT_EQ(MessageTexts(), expected);
  }
  const fs::path saved = root_ / "bad-input-saved.vcd";
  ASSERT_TRUE(host().SaveDocument(document_, saved));
  std::string error;
  vtapi::IVeltraDocumentPtr reopened = host().OpenDocument(saved, error);
  ASSERT_TRUE(reopened) << error;
  const auto after = Records(reopened);
  for (const wchar_t* refused : kRefused) EXPECT_EQ(after.at(refused), before.at(refused)) << ToUtf8(refused);
  EXPECT_NE(before.at(L"Шов новой версии").size(), before.at(L"Повреждённый шов").size());
}

// Rewriting the properties of all designations (219) leaves the unreadable ones as they are and
// says so once with their count, never as a property that was not found.
TEST_F(RefusedRecordTest, RewritingAllPropertiesSaysTheUnreadableOnesOnce) {
  const auto before = Records(document_);
  host().ClearMessages();
  host().RunCommand(L"Сварника", 219);
  const std::vector<std::wstring> messages = MessageTexts();
  EXPECT_EQ(std::count(messages.begin(), messages.end(), fmt::format(fmt::runtime(Text(32940)), 5)), 1);
  for (const std::wstring& message : messages)
    EXPECT_EQ(message.find(Text(30010).substr(0, 20)), std::wstring::npos) << ToUtf8(message);
  const auto after = Records(document_);
  for (const wchar_t* refused : kRefused) EXPECT_EQ(after.at(refused), before.at(refused)) << ToUtf8(refused);
}

// Editing one through the designation command (its edit of the selected object) says why as
// selecting it does, once, and the command ends without a failure of its own; so does a record
// of 0 to 3 bytes.
TEST_F(RefusedRecordTest, EditingThroughTheCommandSaysWhyOnce) {
  struct Case {
    const wchar_t* name;
    int message;
    int keptBytes;  // -1: the record as the drawing has it
  };
  const Case cases[] = {
      {L"Шов новой версии", 31457, -1},   {L"Повреждённый шов", 31566, -1}, {L"Шов неизвестного вида", 31566, -1},
      {L"Шов с нечисловой массой", 31566, -1}, {L"Шов из трёх байтов", 31566, -1}, {L"Стандартный шов", 31566, 0},
      {L"Стандартный шов", 31566, 1},     {L"Стандартный шов", 31566, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.name) + " " + std::to_string(c.keptBytes));
    vtapi::IMacroObjectPtr macro = Macro(c.name);
    ASSERT_TRUE(macro);
    vtapi::IUserParametersPtr attributes = macro;
    std::vector<uint8_t> bytes = attributes->GetUserData();
    if (c.keptBytes >= 0) {
      bytes.resize(static_cast<size_t>(c.keptBytes));
      attributes->SetUserData(bytes);
    }
    host().ClearMessages();
    host().SetEditObject(document_, vtapi::IVeltraAPIObjectPtr(macro));
    host().RunCommand(L"Сварника", 200);
    host().SetEditObject(document_, nullptr);
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(c.message)});
    EXPECT_EQ(attributes->GetUserData(), bytes);
  }
}

}  // namespace
}  // namespace seamline::test
