// The update of placed tables (224): every table of the drawing that carries the table
// attribute, or those among the selected objects, is built again from the parameters its
// attribute keeps and the current designations, put where the old one stood, and given a new
// attribute; the old table goes only once the new one is stored.
#include <algorithm>
#include <filesystem>

#include <fmt/format.h>
#include <fmt/xchar.h>

#include "CSeamline.h"
#include "CTableWeldSeam.h"
#include "SLHelpers.h"
#include "vtapi/VtProgress.h"
#include "vtapi/VtTablePictures.h"

namespace {

// The text of the id with its arguments; the plain text when the pattern does not take them.
template <typename... Args>
std::wstring UpdateMessageText(int id, const Args&... args) {
  try {
    return fmt::format(fmt::runtime(LoadStr(id)), args...);
  } catch (const fmt::format_error&) {
    return LoadStr(id);
  }
}

// The progress grows by 5 up to its ceiling and never goes back.
void StepProgress(int32_t& current, int32_t below, int32_t ceiling, vtapi::ICancelableProgressBarPtr& bar) {
  current = current < below ? current + 5 : std::max(current, ceiling);
  if (bar) bar->SetProgress(current, L"");
}

constexpr double kTableExtentMargin = 2;
constexpr int32_t kRedrawWithHighlighting = 2;

bool IsModelFile(const wchar_t* name) {
  if (!name || name[0] == L'\0') return false;
  std::error_code error;
  return std::filesystem::exists(std::filesystem::path(ToUtf8(name)), error);
}

}  // namespace

bool CTableWeldSeam::UpdateTableWeldSeam() {
  if (!g_CSeamline || !g_CSeamline->IsDoc() || g_CSeamline->Is3Doc() || !g_CSeamline->Is2Doc()) return true;
  // The progress bar stops and the models the run opened close on every way out.
  struct RunEnd {
    CTableWeldSeam& command;
    vtapi::ICancelableProgressBarPtr bar;
    ~RunEnd() {
      if (bar) bar->Stop();
      command.CloseUpdateModels();
      command.pArrTableNoAttr_ = nullptr;
    }
  } progress{*this, nullptr};
  vtapi::IProgressBarServicePtr service = g_VeltraApp ? vtapi::IAPIObjectPtr(g_VeltraApp) : nullptr;
  progress.bar = service ? service->CreateCancelableProgressBar(LoadStr(32219), LoadStr(31730)) : nullptr;
  if (progress.bar) progress.bar->Start(0, 100, L"");
  int32_t current = 5;
  std::vector<vtapi::IAttributeTypePtr> types;
  if (!GetAttributDoc(types)) {
    g_CSeamline->SetLibError(30025, L"CTableWeldSeam::UpdateTableWeldSeam");
    return false;
  }
  if (progress.bar) progress.bar->SetProgress(current, L"");
  if (types.empty()) {
    LibMessage(31698, vtapi::vtMessageWarning, false);
    return true;
  }
  vtapi::IVeltraDocument2DPtr doc2D = g_CSeamline->Get2Doc();
  vtapi::ISelectionManagerPtr selection = doc2D ? doc2D->GetSelectionManager() : nullptr;
  if (!selection) return false;
  std::vector<vtapi::IVeltraAPIObjectPtr> selected;
  for (int32_t i = 0; i < selection->GetCount(); ++i) selected.push_back(selection->GetItem(i));
  arrParTableUpdate_.clear();
  std::vector<vtapi::IAttributePtr> attributes;
  if (!selected.empty()) {
    GetTableWeldSeamSeletctGroup(selected, arrParTableUpdate_, attributes, types);
    if (arrParTableUpdate_.empty()) {
      const bool accepted = AskQuestion(31733, 31734, 31735, 31736, 31737, L"");
      selection->Clear();
      if (!accepted) return true;
    }
  }
  std::vector<slLightTableNoAttr> tablesNoAttr;
  if (!arrParTableUpdate_.empty()) {
    std::vector<slParamTableUpdate> all;
    GetTableWeldSeamDoc(all, nullptr, types, progress.bar, current);
    GetTableWeldSeamNoAttr(tablesNoAttr, all);
  } else {
    GetTableWeldSeamDoc(arrParTableUpdate_, &attributes, types, progress.bar, current);
    GetTableWeldSeamNoAttr(tablesNoAttr, arrParTableUpdate_);
  }
  StepProgress(current, 70, 75, progress.bar);
  if (!InitParamTableUpdate(arrParTableUpdate_, attributes)) return false;
  const size_t tableCount = arrParTableUpdate_.size();
  size_t updateCount = 0;
  bool firstChoice = true;
  for (size_t i = 0; i < arrParTableUpdate_.size(); ++i) {
    slParamTableUpdate& record = arrParTableUpdate_[i];
    GetParamTableWeldSeam(record.stTabParam, record.arrParColumn);
    if (stTabParam_.bTable3D && !IsModelFile(stTabParam_.wsFileName)) {
      LibMessage(UpdateMessageText(32355, std::wstring(stTabParam_.wsFileName)), vtapi::vtMessageError, true);
      continue;
    }
    RemoveWorkingFragment();
    if (!RebuildReport(i)) return false;
    if (ReplaceTable(record, tablesNoAttr, firstChoice)) ++updateCount;
    StepProgress(current, 90, 95, progress.bar);
  }
  if (tableCount == 0) {
    LibMessage(31699, vtapi::vtMessageWarning, false);
  } else {
    LibMessage(UpdateMessageText(31720, tableCount, updateCount), vtapi::vtMessageWarning, false);
  }
  return true;
}

// The report of the record in the drawing, or in the model the table was made from (opened once
// per run, closed at its end).
bool CTableWeldSeam::RebuildReport(size_t indexArr) {
  if (NewWorkingFragment().empty()) {
    g_CSeamline->SetLibError(30025, L"ITemporaryFiles::GetTemporaryFileName");
    return false;
  }
  if (!stTabParam_.bTable3D) return CreateReportUpdate(true, indexArr);
  vtapi::IVeltraDocumentPtr before = g_CSeamline->GetActivateDocViewing();
  vtapi::IVeltraDocument3DPtr model = OpenUpdateModel(stTabParam_.wsFileName);
  if (!model) {
    g_CSeamline->SetActivateDocAfterViewing(before);
    LibMessage(32356, vtapi::vtMessageWarning, false);
    return false;
  }
  TakeActiveDocument(model);
  const bool built = CreateReportUpdate(false, indexArr);
  g_CSeamline->SetActivateDocAfterViewing(before);
  return built;
}

// A model already open (by the user or earlier in the run) is taken as it is; one the run
// opens is closed at its end.
vtapi::IVeltraDocument3DPtr CTableWeldSeam::OpenUpdateModel(const std::wstring& fileName) {
  vtapi::IDocumentsByPathPtr documents = g_VeltraApp ? vtapi::IDocumentsByPathPtr(g_VeltraApp->GetDocuments()) : nullptr;
  if (!documents) return nullptr;
  vtapi::IVeltraDocumentPtr document = documents->FindByPath(fileName);
  if (document) {
    document->Activate();
    return document;
  }
  document = documents->OpenByPath(fileName, true, false);
  vtapi::IVeltraDocument3DPtr model = document;
  if (model) modelsOpened_.push_back(document);
  return model;
}

void CTableWeldSeam::CloseUpdateModels() {
  for (const vtapi::IVeltraDocumentPtr& opened : modelsOpened_)
    if (opened) opened->Close(vtapi::vtDoNotSaveChanges);
  modelsOpened_.clear();
}

// The new table of the record replaces the old one: in place, after the choice of the tables
// without attribute that go with it; true when it was replaced.
bool CTableWeldSeam::ReplaceTable(slParamTableUpdate& record, std::vector<slLightTableNoAttr>& tablesNoAttr,
                                  bool& firstChoice) {
  vtapi::IVeltraDocument2DPtr doc2D = g_CSeamline->Get2Doc();
  vtapi::IViewPtr view = record.objTable ? record.objTable->GetView() : nullptr;
  if (view) view->SetCurrent(true);
  GetBaseXYTableWeldSeam(record.objTable, doc2D, view);
  if (!CreateReportGroupUpdate(doc2D)) return false;
  bool partsMarked = false;
  if (!stTabParam_.bAssocTabl && !tablesNoAttr.empty() &&
      LightTableWeldSeamNoAttr(tablesNoAttr, true, record.objTable, true) > 0) {
    if (vtapi::IDocumentRedrawPtr redraw = doc2D) redraw->RedrawDocument(kRedrawWithHighlighting);
    if (firstChoice) LibMessage(31732, vtapi::vtMessageInformation, true);
    firstChoice = false;
    pArrTableNoAttr_ = &tablesNoAttr;
    if (m_process) m_process->Run(m_procParam);
    const bool confirmed = pArrTableNoAttr_ == nullptr;
    pArrTableNoAttr_ = nullptr;
    LightTableWeldSeamNoAttr(tablesNoAttr, false, record.objTable, false);
    if (!confirmed) {
      LightTableWeldSeamNoAttr(tablesNoAttr, false, nullptr, true);
      return false;
    }
    GetBaseXYDrawingTableWeldSeam(tablesNoAttr, doc2D, view);
    partsMarked = true;
  }
  // The new table is stored first: a failed store loses nothing.
  if (!phantomGroup_ || !phantomGroup_->Store()) return false;
  if (partsMarked) DeleteTableWeldSeamNoAttr(tablesNoAttr, record.objTable);
  if (record.objTable) record.objTable->Delete();
  if (partsMarked) LightTableWeldSeamNoAttr(tablesNoAttr, false, nullptr, true);
  ClearDeleteGroup(phantomGroup_, true);
  CreateParamTableDoc(doc2D, record.wsNameTabl);
  DeleteFileTmpFrw();
  ReleaseTables();
  return true;
}

bool CTableWeldSeam::CreateReportUpdate(bool bDoc2D, size_t indexArr) {
  reportDoc_ = GetReportDoc();
  if (!reportDoc_) return false;
  if (!GetIndexStyleTableToDoc(indexArr)) return false;
  if (!CreateReport(bDoc2D)) {
    g_CSeamline->SetLibError(30025, L"CTableWeldSeam::CreateReport");
    return false;
  }
  vtapi::IVeltraDocumentPtr before = g_CSeamline->GetActivateDocViewing();
  const bool saved = reportAssTable_ && reportAssTable_->SaveAs(wsFileTmp_);
  g_CSeamline->SetActivateDocAfterViewing(before);
  if (saved) return true;
  g_CSeamline->SetLibError(30025, L"IReport::SaveAs");
  return false;
}

bool CTableWeldSeam::GetIndexStyleTableToDoc(size_t indexArr) {
  arrDataStyle_.clear();
  if (indexArr >= arrParTableUpdate_.size() || !reportDoc_) return false;
  slParamTableUpdate& record = arrParTableUpdate_[indexArr];
  const int32_t count = reportDoc_->GetStyleCount();
  for (int32_t j = 0; j < count; ++j) {
    vtapi::IReportStylePtr style = reportDoc_->GetStyleByIndex(j);
    if (!style || style->GetUniqueId() != record.stDataStyleUpdate.uIdStyle) continue;
    record.stDataStyleUpdate.iIndexStyleDoc = j;
    arrDataStyle_.push_back(record.stDataStyleUpdate);
    // The document's report edits the same style, as the panel of the table command leaves it.
    reportDoc_->SetStyleIndex(j);
    return true;
  }
  LibMessage(UpdateMessageText(31701, std::wstring(record.stDataStyleUpdate.wsImeStyle),
                               record.stDataStyleUpdate.uIdStyle),
             vtapi::vtMessageWarning, false);
  return false;
}

// A plain table's extent is its frame with the host's margin of 2 round it (as the phantom's
// extent): the corner of the frame is where the new table's corner goes.
void CTableWeldSeam::GetBaseXYTableWeldSeam(vtapi::IDrawingObjectPtr& objTable, vtapi::IVeltraDocument2DPtr& doc2D,
                                            vtapi::IViewPtr&) {
  if (vtapi::IAssociationTablePtr association = objTable) {
    X_ = association->GetX();
    Y_ = association->GetY();
    return;
  }
  vtapi::IDocument2DOperationsPtr operations = doc2D;
  if (!vtapi::IDrawingTablePtr(objTable) || !operations) return;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  if (!operations->GetBoundingRect({objTable}, x1, y1, x2, y2)) return;
  X_ = x1 + kTableExtentMargin;
  Y_ = y1 + kTableExtentMargin;
}

bool CTableWeldSeam::CreateReportGroupUpdate(vtapi::IVeltraDocument2DPtr& doc2D) {
  ClearDeleteGroup(phantomGroup_, true);
  phantomGroup_ = CreateDrawingGroupOrPhantom(true, doc2D);
  if (!phantomGroup_) {
    g_CSeamline->SetLibError(30025, L"CTableWeldSeam::phantomGroup_");
    return false;
  }
  vtapi::IFragmentReaderPtr reader = doc2D;
  if (!reader || !reader->ReadFragment(phantomGroup_, wsFileTmp_, 0, 0, 1.0, 0)) return false;
  phantomGroup_->Move(X_, Y_);
  return true;
}
