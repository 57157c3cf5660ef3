#pragma once
// Fixture of the length-and-mass command (204): the drawing of its example (No. 1 with two
// identical seams, No. 5 twice, identical seams No. 7 alone, a simplified designation, an
// unnumbered one of typed mass without lengths, an ISO one), message boxes answered by their
// standard buttons with their texts kept, and the command object of the run within reach.
#include <QMessageBox>

#include <charconv>
#include <map>
#include <string>
#include <vector>

#include "CCalculeWeldLenMass.h"
#include "JointSelection/QDialogEditLsM.h"
#include "WeldInfoFixture.h"

namespace seamline::test {

class LengthMassTest : public WeldInfoTest {
 protected:
  void SetUp() override {
    WeldInfoTest::SetUp();
    CommandObjects().create = [this](slCommandObject kind) {
      CBaseProcess* made = DefaultCommandObjects().create(kind);
      if (auto* command = dynamic_cast<CCalculeWeldLenMass*>(made)) command_ = command;
      return made;
    };
  }
  void TearDown() override {
    LengthMassTable() = RunLengthMassTable;
    LengthMassMassPerMetre() = DlgMassPerMeterOfSeamColumn;
    WeldInfoTest::TearDown();
  }

  struct Example {
    vtapi::IMacroObjectPtr one, oneSeamA, oneSeamB, five, fiveAgain, seven, simplified, manual, iso;
  };
  static ParamMacroObozn Seam(int32_t kind, int number, int method, double lwSeam, double mass) {
    ParamMacroObozn record = Record(kind, mass);
    if (kind == 0) {
      Put(record.unOb.stParGost.wsStandart, L"ГОСТ 5264-80");
      Put(record.unOb.stParGost.wsTip, L"С2");
      record.unOb.stParGost.iNumHov = number;
    }
    if (kind == 1) {
      Put(record.unOb.stParNoGost.wsText, L"Шов по контуру");
      record.unOb.stParNoGost.iNumHov = number;
    }
    if (kind == 2) {
      record.unOb.stParOdHov.iNumHov = number;
      Put(record.unOb.stParOdHov.wsText, L"1");
    }
    record.iCountHov = 1;
    record.iMassMethod = method;
    record.dLwObj = lwSeam;
    record.dLwSeam = lwSeam;
    return record;
  }
  static ParamMacroObozn BySection(ParamMacroObozn record, double section) {
    record.dSection = section;
    record.dSeamDensity = 0.00785;
    return record;
  }
  Example PlaceExample() {
    Example e;
    e.one = Place(BySection(Seam(0, 1, 1, 500, 0.0785), 20), 0, 0);
    e.oneSeamA = Place(BySection(Seam(2, 1, 1, 500, 0.0785), 20), 0, 20);
    e.oneSeamB = Place(BySection(Seam(2, 1, 1, 500, 0.0785), 20), 0, 40);
    ParamMacroObozn five = Seam(0, 5, 2, 250, 0.05);
    Put(five.unOb.stParGost.wsTip, L"Т1");
    five.dMassPerMeterOfSeam = 0.2;
    e.five = Place(five, 0, 60);
    ParamMacroObozn fiveAgain = Seam(0, 5, 2, 200, 0.03);
    Put(fiveAgain.unOb.stParGost.wsTip, L"Т3");
    fiveAgain.dMassPerMeterOfSeam = 0.15;
    e.fiveAgain = Place(fiveAgain, 0, 80);
    e.seven = Place(BySection(Seam(2, 7, 1, 100, 0.00785), 10), 0, 100);
    ParamMacroObozn simplified = BySection(Seam(3, 0, 1, 250, 0.0157), 8);
    simplified.dLwObj = 0;
    e.simplified = Place(simplified, 0, 120);
    e.manual = Place(Seam(1, 0, 3, 0, 0.5), 0, 140);
    e.iso = Place(Record(4), 0, 160);
    return e;
  }

  // The next message box answers with that standard button; its text is kept.
  void AnswerBox(const std::string& button) {
    host().Dialogs().Expect("QMessageBox");
    host().Dialogs().Call([this](QWidget& window) {
      if (auto* box = qobject_cast<QMessageBox*>(&window)) boxes_.push_back(box->text().toStdWString());
    });
    host().Dialogs().AnswerBox(button);
  }
  std::wstring Box(size_t index) const { return index < boxes_.size() ? boxes_[index] : L""; }

  std::map<vtapi::NumericId, std::string> Values(const vtapi::IAPIObjectPtr& object) {
    std::map<vtapi::NumericId, std::string> values;
    for (const auto& [id, value] : host().ObjectProperties(drawing_, object)) values[id] = value;
    return values;
  }
  // Without the locale: the host keeps numbers with a point.
  static double Number(const std::string& text) {
    double value = -1;
    if (!text.empty()) std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
  }
  ParamLibCommand& Library() { return g_CSeamline->GetParLib(); }
  // Every setting bit of the length-and-mass command as the defaults give them.
  void CommandDefaults() {
    Settings([](ParamLibCommand& p) { p.lParCom3 = (p.lParCom3 & static_cast<int32_t>(0xFFF007FF)) | 0x60800; });
  }

  CCalculeWeldLenMass* command_ = nullptr;
  std::vector<std::wstring> boxes_;
};

}  // namespace seamline::test
