// Command dispatch: the running command id becomes an interactive command object, a dialog,
// help or a numbered command of the 3D library. Commands pass work on by changing the id.
//
// The dispatcher refuses only unknown ids and documents that cannot host any command: a
// known command that ends with a silent status or a failure leaves its error pending (shown
// once by RunCommand) and is never answered with error 30000.
#include <memory>
#include <stdexcept>

#include "CBaseProcess.h"
#include "CSeamline.h"
#include "QDialogInfoLib.h"
#include "SLConfigFiles.h"
#include "SLEntry.h"
#include "SLHelpers.h"

namespace {

constexpr const wchar_t* kSoldering3D = L"В разработке Соединения паяные 3D";
constexpr const wchar_t* kGraphicWizard = L"В разработке.\nМастер графического шаблона";
constexpr const wchar_t* kInspectionWizard = L"В разработке.\nМастер контроля";
constexpr const wchar_t* kBondaraEntry = L"Bondara";
constexpr const wchar_t* kHelpEntry = L"ReraviVarovAdud";
constexpr int32_t kBondaraHelp = 15;  // the 3D library's help, not named by CommandsWeldingModule3D
// The page the settings dialog reopens on after a wizard; the first page comes from the caller.
constexpr int kTemplateWizardPage = 1710;

void ShowNotBuilt() { ShowCommandNotBuilt(); }

// A new command object; null when it cannot be made (made false) or is not built yet (the
// information is shown, made stays true).
std::unique_ptr<CBaseProcess> MakeCommand(slCommandObject kind, bool& made) {
  // made tells the two null results apart. Callers return it as their own result, so an object
  // that is not built counts as done and one that threw counts as failed.
  made = true;
  std::unique_ptr<CBaseProcess> command;
  try {
    command.reset(CommandObjects().create(kind));
  } catch (const std::exception&) {
    made = false;
    return nullptr;
  }
  if (!command) ShowNotBuilt();
  return command;
}

// ExecuteCommandLib runs only after CreateParamCommand succeeded. Either step may leave another id
// in uCommandId_, which is why callers read the id again afterwards.
bool RunProtocol(CBaseProcess& command) { return command.CreateParamCommand() && command.ExecuteCommandLib(); }

// The 3D command that follows a designation run for the current id; 0 for none.
int32_t BondaraCommandAfter(uint32_t id, int& weldTypeFilter) {
  // Only the five seam ids write the filter, for example 190 sets slWeldTypeFilterJoint and
  // returns CreateJointSeam, which is 7. The others leave the caller's value as it was.
  switch (id) {
    case 185: weldTypeFilter = slWeldTypeFilterContact; return CreateContactSeam;
    case 190: weldTypeFilter = slWeldTypeFilterJoint; return CreateJointSeam;
    case 191: weldTypeFilter = slWeldTypeFilterAngle; return CreateAngleSeam;
    case 192: weldTypeFilter = slWeldTypeFilterTee; return CreateTeeSeam;
    case 193: weldTypeFilter = slWeldTypeFilterOverlap; return CreateOverlapSeam;
    case 197: return GetSeamsInfo;
    case 187: return GluedJoints;
    case 188: return WeldEdgePreparation;
    case 189: return ConvertWeldToBody;
    case 225: return CheckSeams;
    default: return 0;
  }
}

// The same ids that set a filter in BondaraCommandAfter; the two lists have to stay in step.
bool IsBondaraSeamId(uint32_t id) { return id == 185 || (id >= 190 && id <= 193); }

// 197 and 198 are left out on purpose of the flow: they are ids a command leaves behind for
// RunAfterDesignation, and as a starting id the dispatcher refuses them.
bool IsGroupA(uint32_t id) {
  return (id >= 185 && id <= 193) || id == 200 || id == 201 || (id >= 214 && id <= 219) || id == 223 || id == 225;
}

bool IsServiceId(uint32_t id) { return id >= 229 && id <= 232; }

// check is the nonzero result of the designation check. Value 1 has a question without a comment,
// any other value has both; the buttons depend only on whether a table is updated or created.
SLQuestionTexts TableQuestion(int check, bool update) {
  SLQuestionTexts texts;
  if (check == 1) {
    texts.question = LoadStr(update ? 31722 : 30811);
  } else {
    texts.question = LoadStr(update ? 31721 : 30810);
    texts.comment = LoadStr(update ? 31723 : 31246);
  }
  texts.button1 = LoadStr(update ? 31724 : 31242);
  texts.comment1 = LoadStr(update ? 31725 : 31243);
  texts.button2 = LoadStr(update ? 31726 : 31244);
  texts.comment2 = LoadStr(update ? 31727 : 31245);
  return texts;
}

}  // namespace

// ---------------------------------------------------------------- the dispatcher

bool CSeamline::ExecuteCommand(bool& bDocNoGraphic) {
  // The choice is made by the id the command started with, since the members called below may
  // change uCommandId_.
  const uint32_t id = uCommandId_;
  // Service commands work without a document. Any other id without one also ends here, does
  // nothing and is not refused.
  if (!kActivDoc_ || IsServiceId(id)) {
    bDocNoGraphic = false;
    if (id == 229) ExecuteCommandSettings(0);
    if (id == 230) OpenHelpLib(0);
    if (id == 231) OpenInfoLib();
    if (id == 232) ExecuteLibraryCommandBondara(kBondaraHelp);
    return false;
  }
  const auto type = kActivDoc_->GetDocumentType();
  // Tested before the groups, so parts lists and text documents refuse every command except the
  // service ones above.
  if (type == vtapi::vtDocumentSpecification || type == vtapi::vtDocumentTextual) return true;
  if (IsGroupA(id)) return RunGroupA(bDocNoGraphic);
  const bool graphic = type == vtapi::vtDocumentDrawing || type == vtapi::vtDocumentFragment;
  // Outside drawings and fragments 206 and 207 have no 2D command to run: the first only shows a
  // message, the second goes to the 3D library.
  if (id == 206 && !graphic) {
    LibMessage(kSoldering3D, vtapi::vtMessageInformation, true);
    return false;
  }
  if (id == 207 && !graphic) {
    ExecuteLibraryCommandBondara(GluedJoints);
    return false;
  }
  bool (CSeamline::*member)() = nullptr;
  switch (id) {
    case 202: case 220: case 221: case 614: member = &CSeamline::ExecuteCommandConstrWeldSeam; break;
    case 203: member = &CSeamline::ExecuteCommandWeldSeam; break;
    case 204: member = &CSeamline::RunAfterDesignation; break;
    case 206: member = &CSeamline::ExecuteCommandConnectSoldering; break;
    case 207: member = &CSeamline::ExecuteCommandConnectGlue; break;
    case 208: member = &CSeamline::ExecuteCommandConnectRiveting; break;
    case 209: member = &CSeamline::ExecuteCommandConnectSewing; break;
    case 210: member = &CSeamline::ExecuteCommandConnectBrackets; break;
    // A known id with nothing to run, so it must not reach the default that refuses.
    case 222: return false;
    case 224: member = &CSeamline::ExecuteCommandUpdateTableWeldSeam; break;
    case 226: member = &CSeamline::ExecuteCommandConnectUpdateProp; break;
    case 228: member = &CSeamline::ExecuteCommandTableWeldSeam; break;
    default: return true;
  }
  // The flag is tested after the switch, so an unknown id is still refused when the document is
  // not graphic. The member's result is dropped because a known command that fails has left its
  // error pending and must not be refused as well.
  if (!bDocNoGraphic) (this->*member)();
  return false;
}

bool CSeamline::RunGroupA(bool& bDocNoGraphic) {
  if (bDocNoGraphic) return false;
  switch (uCommandId_) {
    case 186: LibMessage(kSoldering3D, vtapi::vtMessageInformation, true); return false;
    // These ids have no designation step and go straight to their 3D command.
    case 187: case 188: case 189: case 225: break;
    case 214:
      // Seam information needs a 2D document; without one the 3D library's GetSeamsInfo takes
      // over, with the id changed to 197 to match.
      if (kActivDoc_ && kActiv2Doc_) {
        ExecuteCommandWeldInfo();
        break;
      }
      uCommandId_ = 197;
      ExecuteLibraryCommandBondara(GetSeamsInfo);
      return false;
    case 223:
      if (!ExecuteCommandWeldTrasform()) return false;
      break;
    default:
      // A false result ends the command here, so a cancelled or failed designation does not start
      // a 3D command.
      if (!ExecuteCommandWeldSymbols()) return false;
      break;
  }
  // The id is read anew there: a run started as 200 that leaves 190 goes on to CreateJointSeam.
  return RunAfterDesignation();
}

// What follows a designation run (or the 204 command itself): the 3D command of the id left
// in uCommandId_, or the length and mass loop.
bool CSeamline::RunAfterDesignation() {
  // 198 ends the chain with nothing to follow.
  if (uCommandId_ == 198) return false;
  if (uCommandId_ == 204) {
    const bool handled = ExecuteCommandCalculeWeldLenMass();
    // The loop ends with true on 197 as well, and the request for seam information is carried out
    // here, after the loop's command object is gone.
    if (uCommandId_ == 197) ExecuteLibraryCommandBondara(GetSeamsInfo);
    return !handled;  // true only when the loop failed
  }
  int filter = iWeldTypeFilter_;
  const int32_t number = BondaraCommandAfter(uCommandId_, filter);
  if (number == 0) return false;
  // Stored before the 3D library is called, so the filter is already in place while its command
  // runs. For ids without a filter this writes the old value back.
  iWeldTypeFilter_ = filter;
  ExecuteLibraryCommandBondara(number);
  return false;
}

// ---------------------------------------------------------------- command objects

bool CSeamline::RunCommandObject(slCommandObject kind) {
  bool made = true;
  std::unique_ptr<CBaseProcess> command = MakeCommand(kind, made);
  if (!command) return made;
  // The error is not shown here but stays pending. A silent status such as kErrorCancelled gives
  // false, which ends the loops that call this through ServisSymbolsWeldSeam.
  if (RunProtocol(*command)) return true;
  return iErrorId_ > 0;
}

bool CSeamline::ExecuteCommandWeldSymbols() {
  // Read once before the run, so the whole method keeps to one mode even if the hand-over pointers
  // are cleared meanwhile.
  const bool handOver = IsData3D();
  // In a 3D document the seam ids need no designation run from here. True lets RunGroupA go on to
  // RunAfterDesignation, which starts the 3D command, for example CreateAngleSeam for 191.
  if (kActivDoc_ && kActiv3Doc_ && IsLibBondara(true) && !handOver && IsBondaraSeamId(uCommandId_)) return true;
  bool made = true;
  std::unique_ptr<CBaseProcess> command = MakeCommand(slCommandObject::WeldSymbols, made);
  if (!command) return made;
  bool result = false;
  if (RunProtocol(*command)) {
    result = true;
    // In a hand-over the error is shown and cleared here. Statuses -1 and -2 turn a successful run
    // into false; a pending cancel survives the clearing.
    if (handOver) {
      const int shown = MessageLibError();
      if (shown == -1 || shown == -2) result = false;
      ClearLibError();
    }
    return result;
  }
  const int error = iErrorId_;
  if (handOver) MessageLibError();
  // A positive error counts as done only without a hand-over; with one it was just shown, and the
  // result is false.
  result = error > 0 && !handOver;
  // Status -4 counts as success in both modes and is cleared, so it does not stay pending.
  if (error == -4) {
    result = true;
    ClearLibError();
  }
  return result;
}

bool CSeamline::ServisSymbolsWeldSeam() {
  // Runs the command another one asked for by changing the id. The two loops call this only when
  // the id is not their own, so ExecuteCommandWeldInfo cannot call itself endlessly through here.
  // The last line goes straight to the command object, without the 3D shortcut and hand-over
  // handling of ExecuteCommandWeldSymbols.
  if (uCommandId_ == 214) return ExecuteCommandWeldInfo();
  if (uCommandId_ == 223) return ExecuteCommandWeldTrasform();
  return RunCommandObject(slCommandObject::WeldSymbols);
}

bool CSeamline::ExecuteCommandWeldInfo() {
  // The information command asks for another one by leaving its id. If it leaves 200, the next
  // pass runs the designation command under 200, puts 214 back and opens the information again.
  // The loop ends when the id is still 214 after a run or when the service in between fails.
  for (;;) {
    if (uCommandId_ != 214 && !ServisSymbolsWeldSeam()) return false;
    uCommandId_ = 214;
    const bool result = RunCommandObject(slCommandObject::WeldSymbolsInfo);
    if (uCommandId_ == 214) return result;
  }
}

bool CSeamline::ExecuteCommandCalculeWeldLenMass() {
  for (;;) {
    // A request for seam information leaves the loop at once; RunAfterDesignation starts it.
    if (uCommandId_ == 197) return true;
    if (uCommandId_ != 204 && !ServisSymbolsWeldSeam()) return false;
    uCommandId_ = 204;
    bool made = true;
    std::unique_ptr<CBaseProcess> command = MakeCommand(slCommandObject::CalculeWeldLenMass, made);
    bool result = made;
    // A cancel counts as handled here, unlike in RunCommandObject, because the caller turns false
    // into a refusal of the command.
    if (command && !RunProtocol(*command)) result = iErrorId_ > 0 || iErrorId_ == kErrorCancelled;
    if (uCommandId_ == 204) return result;
  }
}

bool CSeamline::ExecuteCommandWeldTrasform() { return RunCommandObject(slCommandObject::WeldSymbols3DTo2D); }

bool CSeamline::ExecuteCommandWeldSeam() {
  bool made = true;
  std::unique_ptr<CBaseProcess> command = MakeCommand(slCommandObject::WeldSeam, made);
  if (!command) return made;
  // The plain result of the run: a positive error gives false here, where RunCommandObject would
  // give true.
  return RunProtocol(*command);
}

bool CSeamline::ExecuteCommandConstrWeldSeam() { return RunCommandObject(slCommandObject::ConstrWeldSeam); }
bool CSeamline::ExecuteCommandConnectSoldering() { return RunCommandObject(slCommandObject::ConnectSoldering); }
bool CSeamline::ExecuteCommandConnectGlue() { return RunCommandObject(slCommandObject::ConnectGlue); }
bool CSeamline::ExecuteCommandConnectRiveting() { return RunCommandObject(slCommandObject::ConnectRiveting); }
bool CSeamline::ExecuteCommandConnectSewing() { return RunCommandObject(slCommandObject::ConnectSewing); }
bool CSeamline::ExecuteCommandConnectBrackets() { return RunCommandObject(slCommandObject::ConnectBrackets); }
bool CSeamline::ExecuteCommandConnectUpdateProp() { return RunCommandObject(slCommandObject::ConnectOther); }

// ---------------------------------------------------------------- seam tables

int CSeamline::CheckSymbolsTableWeldSeam(uint32_t iIDEditObozn) {
  // Results: 1 the check found nothing, -2 the user chose to go on, -3 end quietly, -1 the check
  // failed with a status that was dealt with here, 0 it could not be made or failed without a
  // status. The table commands go on only with 1 and -2.
  bool made = true;
  std::unique_ptr<CBaseProcess> command = MakeCommand(slCommandObject::WeldSymbols, made);
  if (!command) return made ? -3 : 0;  // without the check the table command ends quietly
  // The designation command takes its task from the running id, so the id is swapped for the check
  // and put back before anything else reads it.
  const uint32_t remembered = uCommandId_;
  uCommandId_ = iIDEditObozn;
  const bool ran = RunProtocol(*command);
  // The result is read from the command object, so this has to come before the reset.
  const int check = ran ? CommandObjects().checkResult(*command) : 0;
  command.reset();
  uCommandId_ = remembered;
  if (!ran) {
    MessageLibError();
    // Without a status there is nothing to report and the caller gets 0. A cancel shows no
    // message, stays pending and still gives -1.
    if (iErrorId_ == 0) return 0;
    ClearLibError();
    return -1;
  }
  if (check == 0) return 1;
  const auto& ask = CommandObjects().question;
  if (!ask) {
    ShowNotBuilt();
    return -3;
  }
  if (g_VeltraApp) g_VeltraApp->PrepareLibraryCall();
  // remembered is the id of the table command itself, so 224 selects the update texts whatever id
  // the check ran under. Answer 0 stops, any other answer goes on.
  return ask(TableQuestion(check, remembered == 224)) == 0 ? -3 : -2;
}

bool CSeamline::ExecuteCommandTableWeldSeam() {
  // The first check runs under 228. When the table command returns another id as its request, that
  // id becomes the next check's, and the table command is made anew; a request of 228 means it is
  // finished.
  uint32_t checkId = 228;
  for (;;) {
    const int check = CheckSymbolsTableWeldSeam(checkId);
    if (check == 0) return false;
    if (check == -3 || check == -1) return true;
    bool made = true;
    std::unique_ptr<CBaseProcess> command = MakeCommand(slCommandObject::TableWeldSeam, made);
    if (!command) return made;
    if (!RunProtocol(*command)) return iErrorId_ > 0;
    const int request = CommandObjects().tableRequest(*command);
    if (request == 228) return true;
    checkId = static_cast<uint32_t>(request);
  }
}

bool CSeamline::ExecuteCommandUpdateTableWeldSeam() {
  // The same result codes as for a new table, but a single pass: the command's request is not
  // read, so nothing is repeated.
  const int check = CheckSymbolsTableWeldSeam(224);
  if (check == 0) return false;
  if (check == -3 || check == -1) return true;
  return RunCommandObject(slCommandObject::TableWeldSeam);
}

// ---------------------------------------------------------------- the 3D library, help, settings

void CSeamline::ExecuteLibraryCommandBondara(int32_t number) {
  if (g_VeltraApp) g_VeltraApp->PrepareLibraryCall();
  vtapi::IProceduresLibraryPtr entry = FindLibraryEntry(kBondaraEntry);
  // The order matters: the entry must exist and be loaded before it is asked for its parameter and
  // run. A failure at any point gives the same warning and is not reported to the caller.
  const bool executed = entry && entry->IsLoaded() && entry->ExecuteCommand(number, 1, entry->GetCommandParameter());
  if (!executed) LibMessage(32332, vtapi::vtMessageWarning, false);
}

void CSeamline::OpenInfoLib() { ExecuteCommandInfoLib(); }

void CSeamline::RunSettingsWizard(const SLSettingsChoice& choice, std::wstring& type) {
  // Working copies, so the wizards cannot change the choice the caller still reads. type is the
  // caller's own string and carries the chosen type over to the next wizard.
  std::wstring standard = choice.standard;
  std::wstring comment = choice.comment;
  const SLCommandObjects& dialogs = CommandObjects();
  switch (choice.wizardType) {
    case 0: LibMessage(kGraphicWizard, vtapi::vtMessageInformation, true); break;
    case 1:
      try {
        // All the work is in the condition: the wizard opens again until it returns false, and a
        // wizard that is not set ends the loop at once.
        while (dialogs.describeTypeWizard && dialogs.describeTypeWizard(standard, type, comment)) {
        }
      } catch (const std::exception&) {
        // The exception stops here, so the settings dialog can still reopen; the error stays
        // pending.
        SetLibError(30025, L"ЕxecuteСommandSettings::dialogOpisType");
      }
      break;
    case 2:
      try {
        if (dialogs.typeVariablesWizard) dialogs.typeVariablesWizard(standard, type, comment);
      } catch (const std::exception&) {
        SetLibError(30025, L"ЕxecuteСommandSettings::dialogParType");
      }
      break;
    case 3: LibMessage(kInspectionWizard, vtapi::vtMessageInformation, true); break;
    default: break;
  }
}

void CSeamline::ExecuteCommandSettings(int IDD) {
  const SLCommandObjects& dialogs = CommandObjects();
  if (!dialogs.settingsDialog) {
    ShowNotBuilt();
    return;
  }
  if (g_VeltraApp) g_VeltraApp->PrepareLibraryCall();
  std::wstring previous;
  std::wstring type;
  // The first pass opens the requested page, later ones the template wizard page, so the user
  // returns there after each wizard.
  for (int page = IDD;; page = kTemplateWizardPage) {
    SLSettingsChoice choice;
    try {
      choice = dialogs.settingsDialog(page);
    } catch (const std::exception&) {
      if (!IsLibError()) SetLibError(30025, L"ЕxecuteСommandSettings::settingDialog");
      return;
    }
    // Leaving the dialog or choosing no standard ends the loop before any wizard runs.
    if (!choice.accepted || choice.standard.empty()) return;
    // A type belongs to its standard: it is kept while the same standard is chosen again and
    // dropped when another one is.
    if (choice.standard != previous) type.clear();
    previous = choice.standard;
    RunSettingsWizard(choice, type);
    // A negative type means no wizard was asked for; RunSettingsWizard did nothing with it, and
    // the dialog does not reopen.
    if (choice.wizardType < 0) return;
  }
}
