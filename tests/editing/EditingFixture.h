/*
 * Gives each editing test its own drawing and the means to draw, select and read back designations
 * in it. A DesignationSpec goes into Designation, which builds the macro through the host's
 * interfaces; LeaderOf, DataOf and StoredRecord later read that macro, so a test can compare what
 * was drawn with what an edit left. document_ is the shared state, so a subclass with its own
 * SetUp calls this one before using the helpers.
 */
#pragma once
// A drawing open in the emulated host with the drawing library loaded, and designations drawn
// into it as the library stores them: a macro object with a leader and the record as its data.
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "CSeamline.h"
#include "CoreFixture.h"
#include "ParamLibCommand.h"
#include "ParamMacroObozn.h"
#include "SLConfigFiles.h"
#include "SLHelpers.h"

namespace seamline::test {

using Points = std::vector<std::pair<double, double>>;

// An empty initializer gives a usable designation: command 200, origin (20, 0), one branch ending
// at (10, -8) and the shelf to the right.
struct DesignationSpec {
  int32_t kind = 0;
  int32_t command = 200;
  vtapi::vtShelfDirectionEnum shelf = vtapi::vtLSRight;
  std::pair<double, double> origin = {20, 0};
  std::vector<Points> branches = {{{10, -8}}};  // each from the origin outwards, its end last
  uint32_t paramAll = 0;
  std::wstring shelfText = L"Т1-Δ5";
};

class EditingTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    document_ = host().CreateDocument(vtapi::vtDocumentDrawing);
  }
  vtapi::IViewPtr ActiveView() {
    return vtapi::IVeltraDocument2DPtr(document_)->GetViewsAndLayersManager()->GetViews()->GetActiveView();
  }
  static ParamMacroObozn Record(int32_t kind, uint32_t paramAll) {
    ParamMacroObozn record;
    // Clears padding as well as fields, because Bytes copies the raw object and tests compare
    // stored bytes.
    std::memset(&record, 0, sizeof(record));
    record.lTypeObozn = kind;
    record.lParamAll = static_cast<int32_t>(paramAll);
    record.ulVersionAndSizeDate = 0x06001B80u;
    return record;
  }
  static std::vector<uint8_t> Bytes(const ParamMacroObozn& record) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    return {bytes, bytes + sizeof(record)};
  }
  vtapi::IMacroObjectPtr Designation(const DesignationSpec& spec, vtapi::IViewPtr view = nullptr) {
    vtapi::IDrawingContainerPtr container = view ? view : ActiveView();
    vtapi::IMacroObjectPtr macro = container->GetMacroObjects()->Add(0);
    vtapi::ILeaderPtr leader = vtapi::ISymbols2DContainerPtr(macro)->GetLeaders()->Add(vtapi::vtDrLeader);
    vtapi::IBranchsPtr branches = leader;
    branches->SetX0(spec.origin.first);
    branches->SetY0(spec.origin.second);
    for (const Points& points : spec.branches) {
      // The first point opens the branch and the others are appended: {14, -4}, {12, -6}, {10, -8}
      // makes one AddBranch and two AddBranchPoint calls. front() needs at least one point.
      const int32_t branch = branches->AddBranch(points.front().first, points.front().second);
      for (size_t i = 1; i < points.size(); ++i) branches->AddBranchPoint(branch, points[i].first, points[i].second);
    }
    leader->SetShelfDirection(spec.shelf);
    leader->GetText(vtapi::vtLeaderTextOnShelf)->SetStr(spec.shelfText);
    vtapi::IUserParametersPtr(macro)->SetLibraryAttributes(kLibFileName, kServiceName, spec.command);
    vtapi::IUserParametersPtr(macro)->SetUserData(Bytes(Record(spec.kind, spec.paramAll)));
    return macro;
  }
  void Select(const vtapi::IMacroObjectPtr& macro) {
    vtapi::ISelectionManagerPtr selection = document_;
    selection->Clear();
    selection->Select(macro);
  }
  static vtapi::ILeaderPtr LeaderOf(const vtapi::IMacroObjectPtr& macro) {
    return vtapi::ISymbols2DContainerPtr(macro)->GetLeaders()->GetItem(0);
  }
  static vtapi::IBranchsPtr BranchesOf(const vtapi::IMacroObjectPtr& macro) { return LeaderOf(macro); }
  static vtapi::vtArrowTypeEnum ArrowOf(const vtapi::IMacroObjectPtr& macro) {
    return vtapi::IBaseLeaderPtr(LeaderOf(macro))->GetArrowType();
  }
  static std::vector<uint8_t> DataOf(const vtapi::IMacroObjectPtr& macro) {
    return vtapi::IUserParametersPtr(macro)->GetUserData();
  }
  static ParamMacroObozn StoredRecord(const vtapi::IMacroObjectPtr& macro) {
    ParamMacroObozn record;
    std::memset(&record, 0, sizeof(record));
    const auto data = DataOf(macro);
    // Shorter data leaves the rest of the record zero, longer data is cut, and empty data gives a
    // record of zeros.
    std::memcpy(&record, data.data(), std::min(data.size(), sizeof(record)));
    return record;
  }
  // Loads the library again with settings of these words.
  void ReloadWithSettings(int32_t lParCom, int32_t lParCom1) {
    ParamLibCommand settings;
    std::memset(static_cast<void*>(&settings), 0, sizeof settings);
    InitParamLibCommand(&settings, 0, false);
    settings.lParCom = lParCom;
    settings.lParCom1 = lParCom1;
    host().UnloadLibrary(L"Сварника");  // it writes its own settings as it goes
    // Written after the unload, which would otherwise replace these settings, and before the load
    // that is to read them. A failed ASSERT leaves just this helper; the calling test goes on.
    ASSERT_TRUE(SaveLoadParamCommLibFileConfig(&settings, sizeof settings, true, 2, L"Seamline.cfg"));
    ASSERT_TRUE(LoadSeamline());
    document_->Activate();
    // Drops what the reload reported, so a test sees the messages of its own actions.
    host().ClearMessages();
  }
  bool Checked(uint32_t command) { return host().QueryCommandState(L"Сварника", command).checked != 0; }

  vtapi::IVeltraDocumentPtr document_;
};

}  // namespace seamline::test
