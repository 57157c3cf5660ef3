// The document a table made in a model goes into: a chosen or new drawing or fragment, where it
// is placed with the phantom, or a text document that takes the report's lines.
#include "CSeamline.h"
#include "CTableWeldSeam.h"
#include "SLEntry.h"
#include "SLHelpers.h"

namespace {

constexpr const wchar_t* kTargetFilter = L"*.vcd|*.vfg|*.vdw";

vtapi::IVeltraDocumentsPtr Documents() { return g_VeltraApp ? g_VeltraApp->GetDocuments() : nullptr; }

// The kind of target by the chosen file's extension; -1 when its name has none.
int32_t TargetKindOfFile(const std::wstring& file) {
  const size_t slash = file.find_last_of(L"/\\");
  const std::wstring name = slash == std::wstring::npos ? file : file.substr(slash + 1);
  const size_t dot = name.rfind(L'.');
  if (dot == std::wstring::npos) return -1;
  const std::wstring extension = name.substr(dot + 1);
  if (extension == L"vcd") return CTableWeldSeam::typeSaveTableCDW;
  if (extension == L"vfg") return CTableWeldSeam::typeSaveTableFRW;
  return CTableWeldSeam::typeSaveTableVDW;
}

// The model's file name with "vdw" after its last '.' (or appended when it has none).
std::wstring TextDocumentOfModel(vtapi::IVeltraDocumentPtr model) {
  if (!model || model->GetFileName().empty()) return {};
  std::wstring name = model->GetFileName();
  const size_t dot = name.rfind(L'.');
  name = dot == std::wstring::npos ? name + L".vdw" : name.substr(0, dot + 1) + L"vdw";
  return model->GetPathName().empty() ? name : model->GetPathName() + L"/" + name;
}

}  // namespace

void CTableWeldSeam::TakeActiveDocument(vtapi::IVeltraDocumentPtr document) {
  if (!document || !g_CSeamline) return;
  document->Activate();
  g_CSeamline->InitParamSeamline();
}

// The chosen file decides the kind of target; false when none was chosen or it has no kind.
bool CTableWeldSeam::ChooseTargetFile() {
  vtapi::IFileOpenDialogPtr dialog = g_VeltraApp ? vtapi::IFileOpenDialogPtr(vtapi::IAPIObjectPtr(g_VeltraApp)) : nullptr;
  const std::wstring chosen = dialog ? dialog->ChooseFile(0, kTargetFilter, LoadStr(31696), L"") : std::wstring();
  if (chosen.empty()) return false;
  const int32_t kind = TargetKindOfFile(chosen);
  if (kind < 0) {
    LibMessage(31697, vtapi::vtMessageWarning, false);
    return false;
  }
  wsFileSave_ = chosen;
  stTabParam_.iIndexSaveTypeDoc = kind;
  return true;
}

vtapi::IVeltraDocument2DPtr CTableWeldSeam::ChooseTargetDocument() {
  wsFileSave_.clear();
  if (!stTabParam_.bNewDoc && !ChooseTargetFile()) return nullptr;
  if (stTabParam_.iIndexSaveTypeDoc == typeSaveTableVDW) {
    const slWriteVdw written = SetTableSeamVDW();
    if (written == slWriteVdw::written) MessageCreateTable3D();
    if (written == slWriteVdw::failed) LibMessage(31688, vtapi::vtMessageWarning, false);
    iIDParamCreate_ = 2;
    return nullptr;
  }
  const bool bDrawing = stTabParam_.iIndexSaveTypeDoc == typeSaveTableCDW;
  if (!SetTableSeamCDW_FRW(bDrawing)) {
    LibMessage(bDrawing ? 31690 : 31689, vtapi::vtMessageWarning, false);
    return nullptr;
  }
  return g_CSeamline ? g_CSeamline->Get2Doc() : nullptr;
}

bool CTableWeldSeam::SetTableSeamCDW_FRW(bool bDrawing) {
  vtapi::IVeltraDocumentsPtr documents = Documents();
  if (!documents) return false;
  vtapi::IVeltraDocumentPtr document =
      wsFileSave_.empty() ? documents->AddNew(bDrawing ? vtapi::vtDocumentDrawing : vtapi::vtDocumentFragment, true)
                          : documents->Open(wsFileSave_, true);
  vtapi::IVeltraDocument2DPtr doc2D = document;
  if (!doc2D) return false;
  TakeActiveDocument(document);
  // The table still belongs to the model: its attribute names the model's file.
  if (g_CSeamline) g_CSeamline->Set3Doc(model3D_);
  InitXY();
  return true;
}

CTableWeldSeam::slWriteVdw CTableWeldSeam::SetTableSeamVDW() {
  vtapi::IVeltraDocumentsPtr documents = Documents();
  if (!documents || !reportAssTable_) return slWriteVdw::failed;
  const bool chosen = !wsFileSave_.empty();
  const std::wstring name = chosen ? wsFileSave_ : TextDocumentOfModel(model3D_);
  vtapi::IVeltraDocumentPtr document;
  if (!chosen && !name.empty() && !IsFileExists(name)) {
    document = documents->AddNew(vtapi::vtDocumentTextual, true);
    if (!document || !document->SaveAs(name)) return slWriteVdw::failed;
  } else {
    if (!AskQuestion(31691, 31692, 31693, 31694, 31695, name, 32352)) return slWriteVdw::refused;
    document = documents->Open(name, true);
  }
  if (!document) return slWriteVdw::failed;
  document->Activate();
  const bool written = reportAssTable_->WriteIntoDocument(document) && document->Save();
  return written ? slWriteVdw::written : slWriteVdw::failed;
}

void CTableWeldSeam::MessageCreateTable3D() {
  static constexpr int kNewTarget[] = {32349, 32350, 32351};
  const int32_t kind = stTabParam_.iIndexSaveTypeDoc;
  const std::wstring target =
      !wsFileSave_.empty() ? wsFileSave_ : (kind >= 0 && kind <= 2 ? LoadStr(kNewTarget[kind]) : std::wstring());
  LibMessage(LoadStr(32135) + target + LoadStr(32348), vtapi::vtMessageWarning, false);
}

bool CTableWeldSeam::StartPlacementInTarget(vtapi::IVeltraDocument2DPtr& doc2D) {
  m_process2D = doc2D ? doc2D->NewProcess(vtapi::vtProcess2DCursor) : nullptr;
  if (!m_process2D) {
    if (g_CSeamline) g_CSeamline->SetLibError(30024, L"CTableWeldSeam::IProcess2D");
    return false;
  }
  m_process = m_process2D;
  m_process->SetParameters(m_procParam);
  if (vtapi::IProcess2DEventsPtr events = m_process2D->GetProcess2DEvents())
    events->AddPlacementChangedHandler(kSeamlineDisplayName, [this](double x, double y, double angle, bool dynamic) {
      return OnPlacementChangedHandler(x, y, angle, dynamic);
    });
  return true;
}

bool CTableWeldSeam::EndPlacementInTarget() {
  if (m_process2D)
    if (vtapi::IProcess2DEventsPtr events = m_process2D->GetProcess2DEvents())
      events->RemoveAllHandlers(kSeamlineDisplayName);
  m_process2D = nullptr;
  phantom2D_ = nullptr;
  if (iIDParamCreate_ == 2) MessageCreateTable3D();
  TakeActiveDocument(model3D_);
  if (g_CSeamline) g_CSeamline->Set3Doc(model3D_);
  m_process = m_process3D;
  if (!m_process3D) {
    if (g_CSeamline) g_CSeamline->SetLibError(30024, L"CTableWeldSeam::IProcess3D");
    return false;
  }
  m_process->SetParameters(m_procParam);
  return true;
}
