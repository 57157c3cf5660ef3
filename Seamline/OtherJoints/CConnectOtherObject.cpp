// The other-joint designation as a document object: the macro with its leader and record, its
// object properties, and the rewrite of the properties of every other-joint designation (226).
#include <fmt/format.h>
#include <fmt/xchar.h>

#include <memory>

#include "CConnectOther.h"
#include "CSeamline.h"
#include "DialogHostScope.h"
#include "QDialogMessage.h"
#include "SLDrawPrimitives.h"
#include "SLHelpers.h"
#include "UnitConversion.h"
#include "WeldGenFunction.h"

namespace {

constexpr int32_t kParComNoWaitMessage = 0x10000;  // lParCom bit 16
constexpr int32_t kParCom3StepNotWidth = 0x2000000;  // lParCom3 bit 25
constexpr int32_t kParCom4All3D = 0x4;               // lParCom4 bit 2
constexpr int32_t kKeepNameOfEdited = 0x8;           // interface word 4, bit 3
constexpr int32_t kHostCommandAfterRewrite = 35751;

constexpr vtapi::NumericId kPropRemark = 202944359954ull;
constexpr vtapi::NumericId kPropMaterial = 9;
constexpr vtapi::NumericId kPropDesignation = 4;
constexpr vtapi::NumericId kPropName = 5;

// Both ends count. Command 226 is outside the range, so it is not taken for the maker of a
// designation.
bool IsOtherCommand(int32_t command) { return command >= 206 && command <= 210; }

vtapi::IPropertyKeepersPtr DocumentKeepers() {
  vtapi::IDocumentServicesPtr services = g_CSeamline ? g_CSeamline->GetDoc() : nullptr;
  return services ? vtapi::IPropertyKeepersPtr(services->GetPropertyMng()) : nullptr;
}

vtapi::IApplicationInterfacePtr ApplicationInterface() {
  return g_VeltraApp ? vtapi::IApplicationInterfacePtr::Query(g_VeltraApp) : nullptr;
}

// The host's state around a rewrite of object properties: the document bracket, the dialog
// host, the wait message and the application's interface switch, all undone at the end.
class PropertyRewriteScope {
 public:
  // The members are built before this body runs, so scope_ can already give the wait window its
  // parent. g_CSeamline must be set. The interface is switched off last, after the window is
  // shown.
  PropertyRewriteScope() : keepers_(DocumentKeepers()), interface_(ApplicationInterface()) {
    if (keepers_) keepers_->UpdateDocument(true, false);
    if (!g_CSeamline->IsParCom(kParComNoWaitMessage)) {
      wait_ = std::make_unique<QDialogMessage>(scope_.parent(), LoadStr(31184).c_str(), LoadStr(30471).c_str());
      wait_->show();
    }
    if (interface_) interface_->SetInterfaceEnabled(false);
  }
  // Undoes the constructor's steps in reverse. The window goes here, while scope_ with its parent
  // still exists, and the document bracket closes last.
  ~PropertyRewriteScope() {
    if (interface_) interface_->SetInterfaceEnabled(true);
    wait_.reset();
    if (keepers_) keepers_->UpdateDocument(false, true);
  }
  PropertyRewriteScope(const PropertyRewriteScope&) = delete;
  PropertyRewriteScope& operator=(const PropertyRewriteScope&) = delete;

 private:
  vtapi::IPropertyKeepersPtr keepers_;
  vtapi::IApplicationInterfacePtr interface_;
  DialogHostScope scope_;
  std::unique_ptr<QDialogMessage> wait_;
};

// A designation's properties are written as the command that made it writes them: a rewrite
// (226) keeps each kind's texts and name.
class DesignationCommandScope {
 public:
  // Under 226, a designation whose record says 209 makes GetCommandId return 209 until this scope
  // ends, then 226 again. A command outside 206 to 210 leaves the running id in place.
  explicit DesignationCommandScope(int32_t command) : running_(g_CSeamline->GetCommandId()) {
    if (IsOtherCommand(command)) g_CSeamline->SetCommandId(static_cast<uint32_t>(command));
  }
  ~DesignationCommandScope() { g_CSeamline->SetCommandId(running_); }
  DesignationCommandScope(const DesignationCommandScope&) = delete;
  DesignationCommandScope& operator=(const DesignationCommandScope&) = delete;

 private:
  uint32_t running_;
};

void ShowPropertyFailure(int64_t status) {
  // Zero and negative results pass silently; the callers report those below -1 themselves.
  if (status > 0) LibMessage(fmt::format(fmt::runtime(LoadStr(30010)), status), vtapi::vtMessageWarning, false);
}

}  // namespace

// The property library and the document's manager, opened once for any number of designations.
struct CConnectOther::PropertySources {
  vtapi::IPropertyMngPtr library;
  vtapi::IPropertyMngPtr document;
  int64_t status = 0;  // 0 opened, -1 no library file, -2 no library or manager

  PropertySources() {
    // A library that fails to open leaves document null, so status must be tested before either
    // pointer is used.
    status = OpenDesignationPropertyLibrary(library);
    if (status != 0) return;
    vtapi::IDocumentServicesPtr services = g_CSeamline ? g_CSeamline->GetDoc() : nullptr;
    document = services ? services->GetPropertyMng() : nullptr;
    if (!document || !vtapi::IPropertyKeepersPtr(document)) status = -2;
  }
};

// ---------------------------------------------------------------- creation

void CConnectOther::AutoCreateOtherObozn() {
  if (IsActive2DDocument() && m_baseLeader2D) {
    // Brings the designation up to the current settings before the macro is written from it.
    UpdateObozn(true);
    if (slStep_ == slStepEdit) {
      vtapi::IDocument2DOperationsPtr operations = g_CSeamline->Get2Doc();
      if (operations) operations->SetUpdate(false);
      LightObj(m_editMacro, false);
      if (operations) operations->SetUpdate(true);
    }
    if (!Create2DMacroOtherObozn()) LibMessage(30248, vtapi::vtMessageWarning, false);
  }
  // An edit ends the command after one pass. When creating, the state returns to the start for the
  // next designation, whether or not this one could be written.
  if (!IsModeCreate()) {
    ExitCommandLib();
    return;
  }
  if (IsActive2DDocument()) ClearBaseLeader();
  slStep_ = slStepStart;
}

bool CConnectOther::Create2DMacroOtherObozn() {
  vtapi::IMacroObjectPtr target = m_createMacro ? m_createMacro : m_editMacro;
  if (!target) {
    // Leader-line mode: the bare leader stays, without record, name or properties.
    if (m_phantomGroup) m_phantomGroup->Store();
    textOther_.SetNumTT(0);
    return true;
  }
  const int32_t shelf = m_leader ? CSeamline::GetIndexShelfDirection(m_leader->GetShelfDirection()) : 0;
  CDataMacro holder(&m_stTabPar, shelf);
  double endX = 0, endY = 0;
  // Arrow length from the branch end to the leader's start point, 0 when there is no branch end to
  // measure.
  const double arrow = BranchEnd(endX, endY) ? DistancePntPnt(endX, endY, m_branchs2D->GetX0(), m_branchs2D->GetY0()) : 0;
  const int count = m_branchs2D ? m_branchs2D->GetCount() : 0;
  const bool written = holder.SaveMacroObozn2D(target, &textOther_, kTypeOboznOther, arrow, 0, count, &m_stDataPhysical);
  // Stored whether or not the record was written; a failed new macro is deleted from the document
  // afterwards.
  if (m_phantomGroup) m_phantomGroup->Store();
  vtapi::IDrawingObjectPtr macroObject = target;
  if (written) {
    // Named once its record stands, so an edited designation that keeps its old record keeps its name.
    target->SetName(GetNameOboznOtherProperty(textOther_.GetObozn(slNumTmp)));
    if (macroObject) macroObject->Update();
    // The holder was built on m_stTabPar, so the shelf choice is saved and put back around the
    // property writing, and the next designation starts with what the user chose.
    const int32_t direction = m_stTabPar.lIndexTypePolka;
    SaveMacroProperty(target, &holder);
    m_stTabPar.lIndexTypePolka = direction;
  } else if (vtapi::IsSameObject(target, m_createMacro)) {
    // Only a macro made by this command is removed, together with the pointers to its leader. An
    // edited one stays in the document with its old record.
    vtapi::IDocument2DOperationsPtr operations = g_CSeamline->Get2Doc();
    if (operations && macroObject) operations->DeleteObjects({macroObject});
    m_createMacro = nullptr;
    m_baseLeader2D = nullptr;
    m_leader = nullptr;
    m_branchs2D = nullptr;
  }
  textOther_.SetNumTT(0);
  return written;
}

// ---------------------------------------------------------------- properties

void CConnectOther::SaveMacroProperty(vtapi::IMacroObjectPtr& macro, CDataMacro* holder) {
  if (!holder) return;
  int64_t status = 0;
  {
    // The inner block ends the rewrite scope before a message appears, so the interface is enabled
    // again and the wait window gone.
    PropertyRewriteScope rewrite;
    status = CreatePropertyOboznOther(macro, *holder, IsModeCreate());
  }
  // A result of -2 means no library, manager or keeper and is an error; -1, no library file, is
  // passed over; a positive value brings a warning.
  if (status < -1) LibMessage(30011, vtapi::vtMessageError, true);
  ShowPropertyFailure(status);
}

int64_t CConnectOther::CreatePropertyOboznOther(const vtapi::IVeltraAPIObjectPtr& object, CDataMacro& holder,
                                                bool bUpdatePropName) {
  // Opens the library for one designation; UpdatePropertyObznOther opens it once for its whole
  // list and calls WriteOtherProperties directly.
  const PropertySources sources;
  return WriteOtherProperties(sources, object, holder, bUpdatePropName);
}

// A missing source or keeper gives a negative result before any property is touched. A refused
// property sets a positive status, such as 9 for the material, and the rest are still tried.
int64_t CConnectOther::WriteOtherProperties(const PropertySources& sources, const vtapi::IVeltraAPIObjectPtr& object,
                                            CDataMacro& holder, bool bUpdatePropName) {
  if (sources.status != 0) return sources.status;
  vtapi::IPropertyMngPtr lib = sources.library;
  vtapi::IPropertyMngPtr doc = sources.document;
  vtapi::IPropertyKeeperPtr keeper = DesignationPropertyKeeper(object, g_CSeamline->GetDoc(), doc);
  if (!keeper) return -2;
  const ParamMacroObozn& record = *holder.GetParData();
  const int32_t command = holder.GetNumberCommand();
  // Alive to the end of the method, so calls that ask for the running command get the
  // designation's own.
  const DesignationCommandScope byItsCommand(command);
  // The texts come from the record, not from the panel's textOther_, since under 226 each
  // designation has its own.
  CTextOtherConnect text;
  text.SetParam(record.unOb.stParOther);
  text.SetParamTextOtherConnect();
  const ParamOther& part = text.GetData();
  ParamLibCommand& settings = g_CSeamline->GetParLib();
  // The 3D rule needs a 3D document with the option bit set, and then touches only the rows that
  // pass rule3D as true.
  const bool all3D = g_CSeamline->Is3Doc() && g_CSeamline->IsParCom4(kParCom4All3D);
  int64_t status = 0;

  // By the composition rule: deleted, written empty or written; rows of the 3D rule keep their value.
  auto optional = [&](vtapi::NumericId id, const vtapi::PropertyValue& value, bool rule3D) {
    bool clear = false;
    if (IsDelValueProperty(id, command, &settings, &clear, all3D && rule3D)) return DeleteProperty(doc, id);
    SetValueProperty(lib, doc, keeper, id, clear ? ClearedValue(value) : value, status, true);
  };
  // Never deleted: the empty value where the rule says delete or clear.
  auto kept = [&](vtapi::NumericId id, const vtapi::PropertyValue& value) {
    bool clear = false;
    const bool deleted = IsDelValueProperty(id, command, &settings, &clear, false);
    SetValueProperty(lib, doc, keeper, id, deleted || clear ? ClearedValue(value) : value, status, true);
  };

  // Created empty only when missing; an existing remark keeps its text.
  if (!doc->GetProperty(kPropRemark)) SetValueProperty(lib, doc, keeper, kPropRemark, TextValue(L""), status, false);
  vtapi::IPropertyPtr material = doc->GetProperty(kPropMaterial);
  if (!material || !keeper->SetPropertyValue(material, TextValue(DesignationMaterialXml(record)))) status = kPropMaterial;

  // Command 208 gets at most the remark, the material and the name.
  if (command != 208) {
    const std::wstring upper = text.GetTextUpNoFull();
    optional(303180599064ull, TextValue(upper), true);
    SetValueSysProperty(doc, keeper, kPropDesignation, TextValue(upper), status);
    optional(309583062371ull, TextValue(text.GetTextUp()), true);
    // The number goes out as an integer and as two texts: 7 gives 7, "7" and "№7", while 0 gives 0
    // and two empty texts. The composition rule may still clear them.
    kept(163553665343ull, IntValue(part.iNum));
    kept(265534874050ull, TextValue(part.iNum >= 1 ? fmt::format(L"{}", part.iNum) : L""));
    kept(241637990644ull, TextValue(part.iNum >= 1 ? fmt::format(L"№{}", part.iNum) : L""));
  }
  // With the option bit set, a new designation is still named, but an edit or a 226 rewrite leaves
  // the name alone. Without it the name is written each time.
  if (!g_CSeamline->IsParInterfase(kKeepNameOfEdited, 4) || bUpdatePropName)
    SetValueSysProperty(doc, keeper, kPropName, TextValue(GetNameOboznOtherProperty(text.GetObozn(slNumTmp))), status);

  if (command == 206) {
    const std::wstring standard = text.GetStandart();
    optional(267333539741ull, TextValue(standard), true);
    optional(144572929447ull, TextValue(CSeamline::GetNumStandart(standard)), true);
    optional(148514943132ull, DoubleValue(LibValueMmToM(part.dLhov[slNumTmp])), true);
    // One measure, two possible properties: the option bit selects the id that receives dWHhov,
    // and the other id is not touched here.
    const vtapi::NumericId widthOrStep = g_CSeamline->IsParCom3(kParCom3StepNotWidth) ? 132325186133ull : 233433836033ull;
    optional(widthOrStep, DoubleValue(LibValueMmToM(part.dWHhov[slNumTmp])), true);
    optional(267494429834ull, DoubleValue(LibValueMmToM(part.dThickness[slNumTmp])), true);
  }
  if (command == 209 || command == 210) {
    optional(284214719880ull, IntValue(part.iCount), false);
    optional(221775207504ull, DoubleValue(LibValueMmToM(part.dLen)), true);
  }
  if (command != 208) optional(132943248574ull, TextValue(text.GetHerohText()), false);
  return status;
}

// ---------------------------------------------------------------- command 226

// The record is read once, by the walk, and kept with its object for the writing.
void CConnectOther::SetPropertySeamsInParam(void* pvInParam, const vtapi::IVeltraAPIObjectPtr& object) {
  // pvInParam must be the vector SetPropertyOtherParam hands to the walk; the cast cannot check
  // it.
  auto* designations = static_cast<std::vector<OtherDesignation>*>(pvInParam);
  if (!designations) return;
  OtherDesignation read{object, std::make_unique<CDataMacro>()};
  // Growing the vector moves the pointers, not the records. Objects of other types are dropped
  // with their holder.
  if (GetParamObjToDataMacro(object, *read.holder) == kTypeOboznOther) designations->push_back(std::move(read));
}

bool CConnectOther::UpdatePropertyObznOther(std::vector<OtherDesignation>& designations) {
  int64_t status = 0;
  bool failed = false;
  {
    PropertyRewriteScope rewrite;
    vtapi::IProgressBarServicePtr progress = vtapi::IProgressBarServicePtr::Query(g_VeltraApp);
    vtapi::ICancelableProgressBarPtr bar =
        progress ? progress->CreateCancelableProgressBar(LoadStr(32219), LoadStr(32113)) : nullptr;
    if (bar) bar->Start(0, static_cast<int32_t>(designations.size()), L"");
    // Opened once for the whole run. If that fails, each well-formed designation returns the same
    // status and nothing is written.
    const PropertySources sources;
    for (size_t i = 0; i < designations.size(); ++i) {
      CDataMacro& holder = *designations[i].holder;
      if (holder.GetParData()->lTypeObozn != kTypeOboznOther || !IsOtherCommand(holder.GetNumberCommand())) {
        status = -2;  // a damaged record is reported, not passed over
        failed = true;
      } else if (const int64_t result = WriteOtherProperties(sources, designations[i].object, holder, false);
                 result != 0) {
        // The last non-zero result is kept, while failed stays set once a negative one was met.
        // Results 0, 9, 0 end as status 9 without failure, so the warning is shown and false
        // returned.
        status = result;
        failed = failed || result < 0;
      }
      if (bar) bar->SetProgress(static_cast<int32_t>(i + 1), L"");
    }
    if (bar) bar->Stop();
  }
  if (failed) {
    if (status < -1) LibMessage(30011, vtapi::vtMessageError, true);
    return false;
  }
  if (status < 1) return true;
  ShowPropertyFailure(status);
  return false;
}

bool CConnectOther::SetPropertyOtherParam() {
  std::vector<OtherDesignation> designations;
  LoadParamAllObozn(slSetPropertySeamsInParam, &designations, nullptr, nullptr);
  if (designations.empty()) {
    LibMessage(32112, vtapi::vtMessageWarning, false);
    return true;
  }
  // A failure has been dealt with inside, so the follow-up host command and message 32111 are
  // skipped; the command itself still counts as done.
  if (!UpdatePropertyObznOther(designations)) return true;
  vtapi::IHostCommandsPtr commands = vtapi::IHostCommandsPtr::Query(g_VeltraApp);
  if (commands && commands->IsCommandAvailable(kHostCommandAfterRewrite))
    g_VeltraApp->RunHostCommand(kHostCommandAfterRewrite, true);
  LibMessage(32111, vtapi::vtMessageWarning, false);
  return true;
}
