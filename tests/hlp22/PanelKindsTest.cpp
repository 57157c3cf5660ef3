// Panel kinds the toolkit makes, read back through the host's panel text and the library's side.
#include <algorithm>

#include "TestProcess.h"

namespace seamline::test {
namespace {

veltra::ProcessEvent ControlValue(int32_t id, const std::wstring& value) {
  veltra::ProcessEvent event;
  event.kind = veltra::ProcessEvent::Kind::ControlValue;
  event.id = id;
  event.value = value;
  return event;
}

bool Logged(const std::vector<std::string>& log, const std::string& entry) {
  return std::find(log.begin(), log.end(), entry) != log.end();
}

TEST_F(ProcessTest, ColourControlShowsItsColourAndHandsTheUsersColourToTheLibrary) {
  std::shared_ptr<TestProcess> process = StartProcess();
  ASSERT_TRUE(host().IsProcess3DRunning());
  EXPECT_NE(host().ControlText(kColorControl).find("colour 101"), std::string::npos)
      << host().ControlText(kColorControl);
  EXPECT_NE(host().ControlText(kColorControl).find("colour=#0080FF"), std::string::npos);

  host().Process3DPanelStep(ControlValue(kColorControl, L"#ff8000"));
  EXPECT_TRUE(Logged(log_, "OnChangeControlValue 101 16744448"));
  vtapi::IPropertyColorPtr color = process->getProcessTool().getPropertyControl(kColorControl);
  ASSERT_TRUE(color);
  EXPECT_EQ(color->GetColor(), 0xFF8000u);

  for (const wchar_t* refused : {L"FF8000", L"#12345", L"#1234567", L"#GG0000"}) {
    host().Process3DPanelStep(ControlValue(kColorControl, refused));
    EXPECT_NE(host().ControlText(kColorControl).find("colour=#FF8000"), std::string::npos)
        << "a malformed colour leaves the control as it was";
  }
  EXPECT_EQ(std::count_if(log_.begin(), log_.end(),
                          [](const std::string& entry) { return entry.rfind("OnChangeControlValue 101", 0) == 0; }),
            1);
}

TEST_F(ProcessTest, LineStyleListShowsTheSelectedCurveStyleAndRefusesOthers) {
  std::shared_ptr<TestProcess> process = StartProcess();
  ASSERT_TRUE(host().IsProcess3DRunning());
  EXPECT_NE(host().ControlText(kStyleControl).find("line-style 102"), std::string::npos)
      << host().ControlText(kStyleControl);
  EXPECT_NE(host().ControlText(kStyleControl).find("curve-style=1"), std::string::npos);

  host().Process3DPanelStep(ControlValue(kStyleControl, L"3"));
  EXPECT_TRUE(Logged(log_, "OnChangeControlValue 102 3"));
  vtapi::IPropertyLineStyleListPtr style = process->getProcessTool().getPropertyControl(kStyleControl);
  ASSERT_TRUE(style);
  EXPECT_EQ(style->GetCurveStyle(), 3);

  for (const wchar_t* refused : {L"0", L"-2", L"x", L"1234567"})
    host().Process3DPanelStep(ControlValue(kStyleControl, refused));
  style->SetCurveStyle(0);
  EXPECT_EQ(style->GetCurveStyle(), 3) << "no style below 1";
  EXPECT_NE(host().ControlText(kStyleControl).find("curve-style=3"), std::string::npos);
}

}  // namespace
}  // namespace seamline::test
