// The designation services for the 3D library: the designation of a 3D seam composed from the
// call-in data (record bytes and parameter XML) and written back into the caller's buffers, and
// what they need of the command's leader and texts. The caller's buffers change only when the
// call-in data are sound: a damaged record or XML that does not parse fails and leaves them.

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include "CDataMacro.h"
#include "CSeamline.h"
#include "CWeldSymbols.h"
#include "ParamFunkcLibOboznWeld.h"
#include "SLConfigFiles.h"
#include "SLHelpers.h"
#include "WeldSymbolsText.h"
#include "XML/xml_editor.h"

namespace {

constexpr int32_t kLastDesignationsBit = 0x800;  // lParCom1
constexpr int32_t kMaxLastDesignations = 10;

bool Fail(int32_t id, const wchar_t* function) {
  g_CSeamline->SetLibError(id, function);
  return false;
}

constexpr int32_t kErrorXmlTooDeep = 32932;
constexpr int32_t kErrorXmlNotFinite = 32933;
constexpr int32_t kRefusalShown = -4;  // a silent status: the refusal was shown with its value

// The name the user knows a measure of the seam by, for each attribute the XML check reads.
int32_t MeasureNameId(const std::string& attribute) {
  static constexpr std::pair<const char*, int32_t> kNames[] = {
      {"DefaultSeamSize", 32961},          {"DefaultSeamSizeObor", 32962},       {"SeamLength", 32963},
      {"SeamLengthByWeldingSeam", 32964},  {"SeamMass", 32965},                  {"TotalMassSeamNumDouble", 32966},
      {"TotalLengthSeamNumDouble", 32967}, {"SeamDensity", 32968},               {"SeamMassPerMeter", 32969},
      {"SeamCrossSectionalArea", 32970},
  };
  for (const auto& [name, id] : kNames)
    if (attribute == name) return id;
  return 32961;
}

// The call-in XML read; a document nested deeper than the format ever needs, or one whose
// measure of the seam is no finite number, is refused with its own message rather than the
// internal failure.
bool IsCallInXmlReadable() {
  const std::wstring* xml = g_CSeamline->GetParam3D();
  SeamlineParamsXmlEditor editor;
  if (!xml || xml->empty()) return false;
  if (editor.Read(*xml)) return true;
  if (editor.LastRefusal() == SeamlineParamsXmlEditor::Refusal::tooDeep) {
    g_CSeamline->SetLibError(kErrorXmlTooDeep, nullptr);
  } else if (editor.LastRefusal() == SeamlineParamsXmlEditor::Refusal::notFinite) {
    LibMessage(FormatText(kErrorXmlNotFinite, LoadStr(MeasureNameId(editor.RefusedMeasure())),
                          FromUtf8(editor.RefusedValue())),
               vtapi::vtMessageError, false);
    g_CSeamline->SetLibError(kRefusalShown, nullptr);
  }
  return false;
}

}  // namespace

// ---------------------------------------------------------------- the services

// An active part or assembly and the three call-in buffers, with readable XML.
bool CWeldSymbols::HasCallInData(const wchar_t* function) {
  const bool ready = g_CSeamline->IsDoc() && g_CSeamline->Is3Doc() && g_CSeamline->GetData3D() &&
                     g_CSeamline->GetParam3D() && g_CSeamline->GetVersion3D() && IsCallInXmlReadable();
  return ready || Fail(kErrorLibraryStep, function);
}

bool CWeldSymbols::FillDesignationParamSync() {
  if (!g_CSeamline || !HasCallInData(L"CWeldSymbols::FillDesignationParamSync")) return false;
  if (!CreateLeader3D() || !InitParamCommand(true)) return false;
  SetTextOboznahenie(true, true);
  const bool written = FillDesignationParam();
  m_bModeEditXML3D = false;
  return written;
}

bool CWeldSymbols::UpdateSymbolTexts() {
  if (!g_CSeamline || !HasCallInData(L"CWeldSymbols::UpdateSymbolTexts")) return false;
  ApplyTextSettings();
  if (!g_CSeamline->GetData3D()->empty() && !LoadRecordForTexts()) return false;
  if (!CreateLeader3D()) return false;
  SetTextOboznahenie(true, true);
  const bool written = FillDesignationParam();
  m_bModeEditXML3D = false;
  return written;
}

// The stored designation of the call-in bytes into the text model of its kind, then the 3D
// values of the XML.
bool CWeldSymbols::LoadRecordForTexts() {
  CDataMacro holder(&stTabPar_, 0, &iSummHov_, &iNumHov_, &stDataPhysical_);
  if (!holder.LoadParamByVector(*g_CSeamline->GetData3D()))
    return Fail(kErrorLibraryStep, L"InitParamCommand::CDataMacro::LoadParamByVector");
  const int32_t kind = stTabPar_.lIndexTypeObozn;
  holder.GetParamMacroObozn(kind, GetTextDataOboznWeld(kind));
  TakeParamsByWeldingXML(false);
  return true;
}

bool CWeldSymbols::FillDesignationParam() {
  if (!g_CSeamline || !g_CSeamline->IsData3D() || !IsCallInXmlReadable()) return false;
  std::vector<uint8_t>& bytes = *g_CSeamline->GetData3D();
  if (bytes.empty()) TakeParamsByWeldingXML(true);
  CDataMacro holder(&stTabPar_, 0, &iSummHov_, &iNumHov_, &stDataPhysical_);
  const int32_t kind = GetTypeOboznWeld();
  SetTextOboznahenie(true, true);
  const ParamLibCommand& settings = g_CSeamline->GetParLib();
  const int32_t composition = kind == 1 ? settings.lSostavTabNoGost : kind == 0 ? settings.lSostavTabGost : 0;
  holder.SaveParamToVector(GetTextDataOboznWeld(kind), kind, bytes, 1, composition, 1, -1);
  const bool written = !bytes.empty();
  FillParamsToWeldingXML();
  if (g_CSeamline->GetCommandId() == 200 && g_CSeamline->IsParCom1(kLastDesignationsBit)) AddToLastDesignations();
  m_bModeEditXML3D = false;
  return written;
}

// ---------------------------------------------------------------- leader and texts

// The 3D leader lives in the symbols of the model's top part; it carries the texts the 3D
// library takes back and leaves the model when the command ends.
bool CWeldSymbols::CreateLeader3D() {
  if (baseLeader3D_) return true;
  vtapi::IVeltraDocument3DPtr model = g_CSeamline->Get3Doc();
  vtapi::ISymbols3DContainerPtr symbols = model ? model->GetTopPart() : nullptr;
  if (!symbols) return Fail(kErrorLibraryStep, L"CWeldSymbols::ISymbols3DContainer");
  vtapi::ILeaders3DPtr leaders = symbols->GetLeaders3D();
  if (!leaders) return Fail(kErrorLibraryStep, L"CWeldSymbols::ILeaders3D");
  baseLeader3D_ = leaders->Add(vtapi::vt3d_leader3D);
  branchs3D_ = baseLeader3D_ ? baseLeader3D_->GetBranchs3D() : nullptr;
  leader_ = baseLeader3D_;
  if (!leader_) return Fail(kErrorLibraryStep, L"CWeldSymbols::ILeader");
  return true;
}

// At the command's end the 3D leader is handed to the model's destroy operation and let go.
void CWeldSymbols::DestroyLeader3D() {
  if (!baseLeader3D_) return;
  if (vtapi::IVeltraDocument3DPtr model = g_CSeamline ? g_CSeamline->Get3Doc() : nullptr)
    model->DestroyObjectList({vtapi::IAPIObjectPtr(baseLeader3D_)});
  baseLeader3D_ = nullptr;
  branchs3D_ = nullptr;
  leader_ = nullptr;
}

// ---------------------------------------------------------------- last designations

// The designation goes to the top of its kind's last designations: with the panel's list the
// list does it; otherwise the stored entries move one index down (the eleventh is kept as the
// one that no longer shows) and entry 0 is written.
void CWeldSymbols::AddToLastDesignations() {
  if (ctrlWeldLast_.IsCreatePropCtrl()) return ctrlWeldLast_.AddObSvHovList();
  const int32_t kind = GetTypeOboznWeld();
  if (kind != 0 && kind != 1) return;
  int32_t stored = 0;
  while (stored < kMaxLastDesignations &&
         std::filesystem::exists(GetPathLibConfigFile(LastDesignationFileName(kind, stored).c_str())))
    ++stored;
  for (int32_t index = stored - 1; index >= 0; --index) {
    std::error_code error;
    std::filesystem::rename(GetPathLibConfigFile(LastDesignationFileName(kind, index).c_str()),
                            GetPathLibConfigFile(LastDesignationFileName(kind, index + 1).c_str()), error);
    if (error) {
      LibMessage(30933, vtapi::vtMessageWarning, true);
      return;
    }
  }
  if (!SaveDataParamCreateWeld(kind)) LibMessage(30933, vtapi::vtMessageWarning, true);
}
