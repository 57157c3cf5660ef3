#pragma once
// Fixture for the seam table command (228): the designations drawing the build writes, the
// command object caught as the dispatcher makes it, and the tables the host then holds.
#include <algorithm>
#include <filesystem>
#include <string>

#include "CTableWeldSeam.h"
#include "WeldSymbolsFixture.h"

namespace seamline::test {

class TableWeldSeamTest : public WeldSymbolsTest {
 protected:
  void SetUp() override {
    WeldSymbolsTest::SetUp();
    // The length and mass command has put the totals of a number into the property lists, as
    // the shipped styles' length and mass columns need them.
    Settings([](ParamLibCommand& p) {
      for (const uint64_t total : {213980853038ull, 220614527190ull}) {
        *std::find(std::begin(p.uIdSvObSt), std::end(p.uIdSvObSt) - 1, 0ull) = total;
        *std::find(std::begin(p.uIdSvObNoSt), std::end(p.uIdSvObNoSt) - 1, 0ull) = total;
      }
    });
    auto make = CommandObjects().create;
    CommandObjects().create = [this, make](slCommandObject kind) {
      CBaseProcess* made = make(kind);
      if (auto* table = dynamic_cast<CTableWeldSeam*>(made)) running_ = table;
      return made;
    };
  }

  // The designations drawing, opened as the active document.
  void OpenDesignations() {
    std::string error;
    drawing_ = host().OpenDocument(BuildStage() / "Work" / "designations.vcd", error);
    ASSERT_TRUE(drawing_) << error;
  }
  // The check of the designations finds remarks in that drawing: its report is closed and the
  // table is made as it is.
  void PassAnalysis() {
    host().Dialogs().Expect("QDialogInfo");
    host().Dialogs().Reject();
    AnswerQuestion(true);
  }
  // A look at the running command at this point of its run.
  void AtTable(std::function<void(CTableWeldSeam&)> call) {
    host().QueueProcessCall([this, call = std::move(call)] { call(*running_); });
  }
  void Event(veltra::ProcessEvent::Kind kind, int32_t id = 0, int32_t button = 0, std::wstring value = {}) {
    host().QueueProcessEvent(kind, id, button, std::move(value));
  }
  void Click(double x, double y) { host().QueueClick(x, y); }
  void Special(int32_t button) { Event(veltra::ProcessEvent::Kind::ButtonClick, button); }
  // Enter on the panel, the base point, a click: the table is placed.
  void PlaceWithBasePoint(int point, double x, double y) {
    Special(kEnter);
    Event(veltra::ProcessEvent::Kind::ControlValue, 30793, 0, std::to_wstring(point));
    Click(x, y);
  }
  // A fragment with one numbered standard seam whose properties and table texts were written.
  void DrawOneSeam() {
    drawing_ = host().CreateDocument(vtapi::vtDocumentFragment);
    ParamMacroObozn record = DesignationRecord(0);
    Put(record.unOb.stParGost.wsStandart, L"ГОСТ 5264-80");
    Put(record.unOb.stParGost.wsTip, L"С2");
    Put(record.unOb.stParGost.wsParam, L"5");
    record.unOb.stParGost.iNumHov = 1;
    record.iCountHov = 1;
    record.lSostavTextTabl = 255;
    AddDesignation(drawing_, record);
    Run(219);
    Run(218);
    host().ClearMessages();
  }
  std::string Tables() { return host().TablesText(drawing_); }
  static size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
  }
  bool Shown(int id) {
    const std::wstring text = Text(id);
    for (const veltra::ShownMessage& message : host().Messages())
      if (message.text.find(text) != std::wstring::npos) return true;
    return false;
  }
  std::filesystem::path SettingsFileOfTable() const { return GetPathLibConfigFile(L"TableWeldSeam.cfg"); }

  vtapi::IVeltraDocumentPtr drawing_;
  CTableWeldSeam* running_ = nullptr;
};

}  // namespace seamline::test
