#pragma once
// Fixture of the weld-info and 3D-to-2D commands: a drawing whose designations are macro
// objects holding a leader (shelf origin, one or more arrows) and a designation record, and
// the user's steps queued for the next process run.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CWeldSymbols3DTo2D.h"
#include "CWeldSymbolsInfo.h"
#include "WeldSymbolsFixture.h"

namespace seamline::test {

class WeldInfoTest : public WeldSymbolsTest {
 protected:
  void SetUp() override {
    WeldSymbolsTest::SetUp();
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
  }

  vtapi::IVeltraDocument2DPtr Drawing2D() const { return drawing_; }
  vtapi::IViewPtr ActiveView() const { return Drawing2D()->GetViewsAndLayersManager()->GetViews()->GetActiveView(); }

  // A record of the kind with a seam mass, made where `creation` says (bits 30 and 31).
  static ParamMacroObozn Record(int32_t kind, double mass = 0, slCreationDesignation creation = slCreateWeld2D) {
    ParamMacroObozn record = DesignationRecord(kind);
    record.dSeamMass = mass;
    if (creation == slCreateWeld3D) record.lParamAll = static_cast<int32_t>(kParamAllMadeIn3D);
    if (creation == slCreateWeld2DLM3D) record.lParamAll = static_cast<int32_t>(kParamAllMadeFrom3D);
    return record;
  }
  // A designation whose shelf starts at (x, y) and whose arrows end at the given points.
  vtapi::IMacroObjectPtr Place(const ParamMacroObozn& record, double x, double y,
                               const std::vector<std::pair<double, double>>& arrows,
                               vtapi::IDrawingContainerPtr view = nullptr) {
    vtapi::IMacroObjectPtr macro = AddDesignation(drawing_, record, view);
    vtapi::IBranchsPtr branches = LeaderOf(macro);
    branches->SetX0(x);
    branches->SetY0(y);
    for (const auto& [ax, ay] : arrows) branches->AddBranch(ax, ay);
    return macro;
  }
  vtapi::IMacroObjectPtr Place(const ParamMacroObozn& record, double x, double y) {
    return Place(record, x, y, {{x - 10, y - 10}});
  }
  // A line of the style in the view (the active one by default).
  vtapi::IDrawingObjectPtr Line(double x1, double y1, double x2, double y2, int32_t style,
                                vtapi::IDrawingContainerPtr view = nullptr) {
    return AddLine(view ? view : vtapi::IDrawingContainerPtr(ActiveView()), x1, y1, x2, y2, style);
  }
  vtapi::IViewPtr View(int32_t number, vtapi::vtViewTypeEnum type, double x = 0) {
    veltra::ViewSpec spec;
    spec.number = number;
    spec.type = type;
    spec.x = x;
    spec.current = false;
    return host().AddView(drawing_, spec);
  }
  static ParamMacroObozn Stored(const vtapi::IMacroObjectPtr& macro) {
    ParamMacroObozn record{};
    const std::vector<uint8_t> bytes = vtapi::IUserParametersPtr(macro)->GetUserData();
    if (bytes.size() == sizeof record) std::memcpy(&record, bytes.data(), sizeof record);
    return record;
  }

  // -- the user's steps
  void Click(double x, double y) { Queue(veltra::ProcessEvent::Kind::Placement, x, y, false); }
  void Move(double x, double y) { Queue(veltra::ProcessEvent::Kind::Placement, x, y, true); }
  void Button(int32_t id) {
    veltra::ProcessEvent event;
    event.kind = veltra::ProcessEvent::Kind::ButtonClick;
    event.id = id;
    host().QueueProcessEvent(event);
  }
  void Command(int32_t control, int32_t button) {
    veltra::ProcessEvent event;
    event.kind = veltra::ProcessEvent::Kind::ControlCommand;
    event.id = control;
    event.buttonId = button;
    host().QueueProcessEvent(event);
  }
  void Value(int32_t control, const std::wstring& value) {
    veltra::ProcessEvent event;
    event.kind = veltra::ProcessEvent::Kind::ControlValue;
    event.id = control;
    event.value = value;
    host().QueueProcessEvent(event);
  }
  void Print() { Queue(veltra::ProcessEvent::Kind::PrintPanel, 0, 0, false); }
  // The panel prints of the runs so far, in order.
  std::vector<std::string> Prints() {
    std::vector<std::string> prints;
    for (const std::string& line : host().Transcript())
      if (line.rfind("  panel ", 0) == 0) prints.push_back(line);
    return prints;
  }
  bool Refused(int32_t button) {
    const std::string refusal = "  [panel] button " + std::to_string(button) + " is disabled";
    for (const std::string& line : host().Transcript())
      if (line == refusal) return true;
    return false;
  }
  size_t CountMessages(int id) {
    size_t count = 0;
    for (const std::wstring& text : MessageTexts())
      if (text == Text(id)) ++count;
    return count;
  }
  static bool Contains(const std::wstring& text, const std::wstring& part) { return text.find(part) != std::wstring::npos; }
  static bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

  // A command prepared as the dispatcher prepares it: panel and process made, not run.
  template <class Command>
  std::unique_ptr<Command> Prepared(uint32_t id) {
    g_CSeamline->SetCommandId(id);
    g_CSeamline->ResetLibError();
    g_CSeamline->InitParamSeamline();
    auto command = std::make_unique<Command>();
    EXPECT_TRUE(command->CreateParamCommand());
    return command;
  }
  static int32_t ControlCount(CBaseProcess& command) {
    int32_t count = 0;
    for (int32_t i = 0; i < command.m_propTabs->GetCount(); ++i)
      count += command.m_propTabs->GetItem(i)->GetControls()->GetCount();
    return count;
  }

  vtapi::IVeltraDocumentPtr drawing_;

 private:
  void Queue(veltra::ProcessEvent::Kind kind, double x, double y, bool dynamic) {
    veltra::ProcessEvent event;
    event.kind = kind;
    event.x = x;
    event.y = y;
    event.dynamic = dynamic;
    host().QueueProcessEvent(event);
  }
};

}  // namespace seamline::test
