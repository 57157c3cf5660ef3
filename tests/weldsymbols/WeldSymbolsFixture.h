#pragma once
// Fixture for the weld designation command: the drawing library's code linked into the test
// runs its own command objects in the emulated host; helpers write the library settings the
// commands read again, and read and write "WeldSymbols.cfg".
#include <QLabel>
#include <fmt/format.h>
#include <fmt/xchar.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "CSeamline.h"
#include "CWeldSymbols.h"
#include "BoundedTextCopy.h"
#include "HostFixture.h"
#include "ParamFunkcLibOboznWeld.h"
#include "RecordTextFields.h"
#include "SLCommandObjects.h"
#include "SLConfigFiles.h"
#include "SLEntry.h"
#include "SLHelpers.h"
#include "SLResources.h"

namespace seamline::test {

// The special buttons of a process, as the panel steps name them.
constexpr int32_t kEnter = 1;
constexpr int32_t kEscape = 2;

class WeldSymbolsTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_TRUE(LoadSeamline(BondaraKind::Stub));
    g_VeltraApp = &host().Api();
    ASSERT_TRUE(CreateCSeamlineObject());
    CommandObjects() = DefaultCommandObjects();
    LoadResources();
    RunSeamlineCommand(230);  // the help command: the record is read from the settings file
    host().ClearMessages();
  }
  void TearDown() override {
    command_.reset();
    DeleteCSeamline();
    g_VeltraApp = nullptr;
    HostTest::TearDown();
  }

  void Run(uint32_t id) { RunSeamlineCommand(id); }

 public:
  // Changes the library settings in their file, which every command reads again.
  void Settings(const std::function<void(ParamLibCommand&)>& change) {
    ParamLibCommand& settings = g_CSeamline->GetParLib();
    change(settings);
    ASSERT_TRUE(SaveLoadParamCommLibFileConfig(&settings, sizeof settings, true, 2, L"Seamline.cfg"));
  }
  void SetBits(int32_t ParamLibCommand::*word, int32_t bits, bool on) {
    Settings([&](ParamLibCommand& p) { p.*word = on ? (p.*word | bits) : (p.*word & ~bits); });
  }
  // Only the given bits 5 and 6 of lParCom set.
  void StoredParts(bool panel, bool text) {
    SetBits(&ParamLibCommand::lParCom, 1 << 5, panel);
    SetBits(&ParamLibCommand::lParCom, 1 << 6, text);
  }

  std::filesystem::path SettingsFile() const { return GetPathLibConfigFile(L"WeldSymbols.cfg"); }
  std::vector<uint8_t> FileBytes() const {
    std::ifstream in(SettingsFile(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void WriteBytes(const std::vector<uint8_t>& bytes) const {
    std::ofstream out(SettingsFile(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  static std::vector<uint8_t> Bytes(const ParamFunkcLibOboznWeld& record) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    return {bytes, bytes + sizeof record};
  }
  void WriteRecord(const ParamFunkcLibOboznWeld& record) const { WriteBytes(Bytes(record)); }
  std::unique_ptr<ParamFunkcLibOboznWeld> ReadRecord() const {
    const std::vector<uint8_t> bytes = FileBytes();
    if (bytes.size() != sizeof(ParamFunkcLibOboznWeld)) return nullptr;
    auto record = std::make_unique<ParamFunkcLibOboznWeld>();
    std::memcpy(record.get(), bytes.data(), bytes.size());
    return record;
  }
  // A file record whose designation records the record holder reads.
  static std::unique_ptr<ParamFunkcLibOboznWeld> NewRecord() {
    auto record = std::make_unique<ParamFunkcLibOboznWeld>();
    const int32_t kinds[4] = {0, 1, 2, 4};
    ParamMacroObozn* records[4] = {&record->stParSt, &record->stParNoSt, &record->stParOdin, &record->stParISO};
    for (int i = 0; i < 4; ++i) *records[i] = DesignationRecord(kinds[i]);
    record->stParDocWeld.iNumHov = 1;
    record->iTypeHovHablonOld = -1;
    return record;
  }
  static ParamMacroObozn DesignationRecord(int32_t kind) {
    ParamMacroObozn record{};
    record.lTypeObozn = kind;
    record.ulVersionAndSizeDate = 0x06001B80u;
    return record;
  }

 protected:
  // A line of the style in the container, updated as a drawn object is.
  static vtapi::IDrawingObjectPtr AddLine(const vtapi::IDrawingContainerPtr& container, double x1, double y1,
                                          double x2, double y2, int32_t style) {
    vtapi::ILineSegmentPtr line = container->GetLineSegments()->Add(0);
    line->SetX1(x1);
    line->SetY1(y1);
    line->SetX2(x2);
    line->SetY2(y2);
    vtapi::IDrawingObjectPtr object = line;
    object->SetStyle(style);
    object->Update();
    return object;
  }
  // A designation macro holding a leader and the record, in the container (the active view of
  // the document by default).
  static vtapi::IMacroObjectPtr AddDesignation(const vtapi::IVeltraDocumentPtr& drawing, const ParamMacroObozn& record,
                                               vtapi::IDrawingContainerPtr view = nullptr) {
    if (!view) {
      vtapi::IVeltraDocument2DPtr document = drawing;
      view = document->GetViewsAndLayersManager()->GetViews()->GetActiveView();
    }
    vtapi::IMacroObjectPtr macro = view->GetMacroObjects()->Add(0);
    vtapi::ISymbols2DContainerPtr(macro)->GetLeaders()->Add(vtapi::vtDrLeader);
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    vtapi::IUserParametersPtr(macro)->SetLibraryAttributes(kLibFileName, kServiceName, 200);
    vtapi::IUserParametersPtr(macro)->SetUserData({bytes, bytes + sizeof record});
    return macro;
  }
  // A designation of the kind with its seam number and count of identical seams.
  static vtapi::IMacroObjectPtr AddNumberedDesignation(const vtapi::IVeltraDocumentPtr& drawing, int32_t kind,
                                                       int number, int count) {
    ParamMacroObozn record = DesignationRecord(kind);
    if (kind == 0) record.unOb.stParGost.iNumHov = number;
    if (kind == 1) record.unOb.stParNoGost.iNumHov = number;
    if (kind == 2) record.unOb.stParOdHov.iNumHov = number;
    record.iCountHov = count;
    return AddDesignation(drawing, record);
  }
  static vtapi::ILeaderPtr LeaderOf(const vtapi::IMacroObjectPtr& macro) {
    vtapi::IMacroObjectPtr held = macro;
    return CSeamline::GetFirstObjFromMacro(held, vtapi::vtDrLeader);
  }
  static std::wstring FullName(const vtapi::IVeltraDocumentPtr& document) {
    return document->GetPathName() + document->GetFileName();
  }

  // A weld designation command prepared by the base as the dispatcher prepares it.
  bool Prepare(uint32_t id) {
    g_CSeamline->SetCommandId(id);
    g_CSeamline->ResetLibError();
    g_CSeamline->InitParamSeamline();
    command_ = std::make_unique<CWeldSymbols>();
    return command_->CreateParamCommand();
  }
  CWeldSymbols& Command() { return *command_; }
  TabParWeldAndOther& Tab() { return *command_->GetTabPar(); }

  // The command the host runs, and a look at (or a change of) it at this point of its run.
  static CWeldSymbols& Running() { return *g_CSeamline->GetCWeldSymbols(); }
  void At(std::function<void(CWeldSymbols&)> call) {
    host().QueueProcessCall([call = std::move(call)] { call(Running()); });
  }

  // The next standard seam designation dialog is confirmed as it opens.
  void AcceptStandardSeamDialog() {
    host().Dialogs().Expect("QDialogStdHov");
    host().Dialogs().Click("okButton");
  }
  void AcceptIdenticalSeamsDialog() {
    host().Dialogs().Expect("QDialogOdin");
    host().Dialogs().Click("okButton");
  }

  // The texts of the next question dialog, answered by its first button or its second.
  void AnswerQuestion(bool accept, std::wstring* label1 = nullptr, std::wstring* label2 = nullptr) {
    host().Dialogs().Expect("QDialogQuestion");
    host().Dialogs().Call([label1, label2](QWidget& dialog) {
      if (label1) *label1 = dialog.findChild<QLabel*>("label_1")->text().toStdWString();
      if (label2) *label2 = dialog.findChild<QLabel*>("label_2")->text().toStdWString();
    });
    host().Dialogs().Click(accept ? "linkButton_Ok" : "linkButton_Cancel");
  }
  size_t QuestionsShown() {
    size_t count = 0;
    for (const veltra::ShownWindow& window : host().Dialogs().Windows())
      if (window.className == "QDialogQuestion") ++count;
    return count;
  }

  std::unique_ptr<CWeldSymbols> command_;
};

template <size_t N>
void Put(wchar_t (&field)[N], const wchar_t* text) {
  wcscpy_sSL(field, N, text);
}

}  // namespace seamline::test
