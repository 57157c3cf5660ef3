// Designation templates: the designation composed in a designation dialog is drawn into a new
// hidden fragment, which goes into the template library "TemplateSvHov.vle". Taking a
// designation from the library is not offered.
#include <QString>
#include <algorithm>
#include <utility>

#include "ArchiveFunction.h"
#include "CSeamline.h"
#include "CWeldSymbols.h"
#include "ODBC/DataBaseFiles.h"
#include "QDialogImeHablonObozn.h"
#include "RecordTextFields.h"
#include "SLHelpers.h"

namespace {

constexpr const wchar_t* kTemplateLibrary = L"TemplateSvHov.vle";
constexpr int32_t kWarningLibraryMissing = 30858;
constexpr int32_t kWarningLibraryReadOnly = 30856;
constexpr int32_t kWarningNameRefused = 30993;
constexpr int32_t kWarningNotSaved = 30121;
constexpr int32_t kWarningSaved = 30150;
constexpr int32_t kFragmentComment = 30119;
constexpr int32_t kCategoryTextStyle = 7;
constexpr double kMinShelf = 20;
constexpr double kCategoryMargin = 5;
constexpr double kLeaderX0 = 10;

int32_t DefaultCommentId(int32_t kind) {
  switch (kind) {
    case 4: return 31456;
    case 5: return 30147;
    default: return 30148;
  }
}

// A name may begin with a section path, "A/B/name"; every part must be a plain name, so that
// no part is empty, "." or "..", the path is not absolute and no part holds a backslash.
bool IsTemplateNameAllowed(const std::wstring& name) {
  for (size_t start = 0;;) {
    const size_t end = name.find(L'/', start);
    if (!IsPlainComponent(name.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start)))
      return false;
    if (end == std::wstring::npos) return true;
    start = end + 1;
  }
}

// A temporary file of the host, handed back (and so removed) when the scope ends.
class TemporaryFile {
 public:
  TemporaryFile() {
    if (g_VeltraApp) files_ = vtapi::SmartPtr<vtapi::IApplication>(g_VeltraApp);
    if (files_) name_ = files_->GetTemporaryFileName();
  }
  ~TemporaryFile() {
    if (files_ && !name_.empty()) files_->ReleaseTemporaryFileName(name_);
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  const std::wstring& Name() const { return name_; }

 private:
  vtapi::ITemporaryFilesPtr files_;
  std::wstring name_;
};

// A new hidden fragment carrying the comment of a designation template; null when the host
// cannot make one.
vtapi::IVeltraDocumentPtr NewTemplateFragment() {
  vtapi::IVeltraDocumentsPtr documents = g_VeltraApp ? g_VeltraApp->GetDocuments() : nullptr;
  vtapi::IVeltraDocumentPtr fragment = documents ? documents->AddNew(vtapi::vtDocumentFragment, false) : nullptr;
  vtapi::IDocumentParamPtr param = fragment;
  if (!param) return fragment;
  param->SetComment(LoadStr(kFragmentComment));
  param->Update();
  return fragment;
}

// Saved under the file name and closed with saving; a fragment that cannot be saved is closed
// all the same, so that no hidden document stays open.
bool SaveAndCloseFragment(vtapi::IVeltraDocumentPtr& fragment, const std::wstring& fileName) {
  const bool saved = !fileName.empty() && fragment->SaveAs(fileName);
  const bool closed = saved && fragment->Close(vtapi::vtSaveChanges);
  if (!closed) fragment->Close(vtapi::vtDoNotSaveChanges);
  return saved && closed;
}

void ReportTemplateSaved(bool saved) {
  vtapi::IVeltraErrorPtr error = g_VeltraApp ? g_VeltraApp->GetError() : nullptr;
  const bool failed = !saved || (error && error->GetCode() != 0);
  if (failed && error) error->HandleError();
  LibMessage(failed ? kWarningNotSaved : kWarningSaved, vtapi::vtMessageWarning, false);
}

}  // namespace

void CWeldSymbols::SaveFrwToLibHablon(QWidget* parent, const wchar_t* name, void* textRecord) {
  if (!g_CSeamline) return;
  const std::wstring folder = FieldText(g_CSeamline->GetParLib().wsPathDataWeldWrite);
  const std::wstring library = folder + kTemplateLibrary;
  bool exists = false;
  const bool writable = CSeamline::IsFileEditWrite(folder.c_str(), kTemplateLibrary, &exists);
  if (!exists || !writable) {
    const int32_t warning = exists ? kWarningLibraryReadOnly : kWarningLibraryMissing;
    LibMessage(FormatOneField(LoadStr(warning), library), vtapi::vtMessageWarning, false);
    return;
  }
  // The library is rewritten through a new file beside it: a read-only or full folder says so
  // before the user names the template.
  if (!g_CSeamline->IsWriteToDir(folder.c_str(), true)) return;
  QString templateName = QString::fromStdWString(name ? name : L"");
  QString comment = QLoadStr(DefaultCommentId(GetTypeOboznWeld()));
  QDialogImeHablonObozn nameDialog(parent, templateName, comment);
  if (nameDialog.exec() != QDialog::Accepted) return;
  const std::wstring chosenName = templateName.toStdWString();
  if (!IsTemplateNameAllowed(chosenName)) {
    LibMessage(FormatOneField(LoadStr(kWarningNameRefused), chosenName), vtapi::vtMessageWarning, false);
    return;
  }
  ReportTemplateSaved(SaveTemplateFragment(library, chosenName, comment.toStdWString(), textRecord));
}

bool CWeldSymbols::SaveTemplateFragment(const std::wstring& library, const std::wstring& name,
                                        const std::wstring& comment, void* textRecord) {
  vtapi::IVeltraDocumentPtr remembered = g_CSeamline->GetActivateDocViewing();
  bool stored = false;
  {
    TemporaryFile file;
    vtapi::IVeltraDocumentPtr fragment = NewTemplateFragment();
    vtapi::IVeltraDocument2DPtr fragment2D = fragment;
    if (fragment2D) {
      const bool drawn = CreateOboznSvHovToFrw(fragment2D, textRecord);
      const bool kept = SaveAndCloseFragment(fragment, file.Name());
      stored = drawn && kept && AddFragmentToLibrary(library, name, comment, file.Name());
    } else if (fragment) {
      fragment->Close(vtapi::vtDoNotSaveChanges);
    }
    g_CSeamline->SetActivateDocAfterViewing(remembered);
  }
  return stored;
}

// The dialog's text record is a national-standard text for kinds 0 and 1 and an ISO text for
// kinds 4 and 5; no other kind is saved as a template.
bool CWeldSymbols::CreateOboznSvHovToFrw(vtapi::IVeltraDocument2DPtr& doc2D, void* textRecord) {
  const int32_t kind = GetTypeOboznWeld();
  const bool national = kind == 0 || kind == 1;
  if (!textRecord || (!national && kind != 4 && kind != 5)) return false;
  vtapi::IViewPtr view = GetActiveViewDoc(vtapi::IVeltraDocumentPtr(doc2D));
  if (!view) return false;
  vtapi::IMacroObjectPtr macro = CreateMacroToView(slCreateSymbols, view);
  vtapi::ISymbols2DContainerPtr symbols = macro;
  vtapi::ILeadersPtr leaders = symbols ? symbols->GetLeaders() : nullptr;
  vtapi::IBaseLeaderPtr baseLeader = leaders ? leaders->Add(vtapi::vtDrLeader) : nullptr;
  vtapi::ILeaderPtr leader = baseLeader;
  vtapi::IBranchsPtr branches = baseLeader ? baseLeader->GetBranchs() : nullptr;
  if (!leader || !branches) return false;
  leader->SetShelfDirection(vtapi::vtLSRight);
  branches->AddBranch(0, 0);
  branches->SetX0(kLeaderX0);
  branches->SetY0(kMinShelf);
  if (national) {
    DrawTemplateLeaderTexts(doc2D, baseLeader, *static_cast<CTextOboznSvHov*>(textRecord));
  } else {
    DrawTemplateIsoGraphics(doc2D, baseLeader, macro, view, *static_cast<CTextOboznSvHovISO*>(textRecord));
  }
  vtapi::IDrawingObjectPtr(macro)->Update();
  CDataMacro holder(&stTabPar_);
  return holder.SaveMacroObozn2D(macro, textRecord, kind, stTabPar_.dDlina, 0, branches->GetCount(), nullptr);
}

// The texts of a national-standard designation on the leader, and its shelf as long as the
// control category under the branch needs.
void CWeldSymbols::DrawTemplateLeaderTexts(vtapi::IVeltraDocument2DPtr& doc2D, vtapi::IBaseLeaderPtr& baseLeader,
                                           CTextOboznSvHov& text) {
  vtapi::ILeaderPtr leader = baseLeader;
  vtapi::IBranchsPtr branches = baseLeader->GetBranchs();
  baseLeader->SetArrowType(stTabPar_.bStrelka ? vtapi::vtDownHalfArrow : vtapi::vtUpHalfArrow);
  leader->SetAllRound(stTabPar_.bSvKontur);
  leader->SetSignType(stTabPar_.bMontHov ? vtapi::vtLeaderSignMount : vtapi::vtLeaderSignNone);
  const std::wstring& category = text.m_CDopZnHer.m_sKatkontr;
  const std::pair<vtapi::vtLeaderTextEnum, std::wstring> texts[] = {
      {vtapi::vtLeaderTextAfterShelf, text.m_sSuffiks},
      {vtapi::vtLeaderTextOnShelf, text.GetOboznTextUp(stTabPar_.bOboznUpDown, nullptr, true)},
      {vtapi::vtLeaderTextUnderShelf, text.GetOboznTextDown(stTabPar_.bOboznUpDown, nullptr, true)},
      {vtapi::vtLeaderTextUnderBranch, category},
  };
  for (const auto& [which, value] : texts)
    if (vtapi::ITextPtr leaderText = leader->GetText(which)) leaderText->SetStr(value);
  vtapi::IDocument2DOperationsPtr measure = doc2D;
  double width = kMinShelf;
  if (!category.empty() && measure) width = measure->GetTextWidth(category, kCategoryTextStyle) + kCategoryMargin;
  vtapi::ITextPtr underBranch = leader->GetText(vtapi::vtLeaderTextUnderBranch);
  if (TextUnderBranchToTextShelf(leader, underBranch)) width = 0;
  branches->SetY0(std::max(width, kMinShelf));
  vtapi::IDrawingObjectPtr(baseLeader)->Update();
}

// An ISO designation: a full arrow and the designation's graphics in the macro, drawn from the
// leader's origin with the shelf to the right.
void CWeldSymbols::DrawTemplateIsoGraphics(vtapi::IVeltraDocument2DPtr& doc2D, vtapi::IBaseLeaderPtr& baseLeader,
                                           vtapi::IMacroObjectPtr& macro, vtapi::IViewPtr& view,
                                           CTextOboznSvHovISO& text) {
  baseLeader->SetArrowType(vtapi::vtArrow);
  vtapi::ILeaderPtr(baseLeader)->SetAllRound(stTabPar_.bSvKonturISO);
  vtapi::IDrawingObjectPtr(baseLeader)->Update();
  vtapi::IBranchsPtr branches = baseLeader->GetBranchs();
  CDrawOboznSvHovISO drawer;
  drawer.SetShelfDirectionISO(vtapi::vtLSRight);
  drawer.CreateTmpMacroISO(doc2D, this);
  drawer.DrawISO(&text, branches->GetX0(), branches->GetY0(), stTabPar_.iMontHovISO, stTabPar_.bSvKonturISO, macro,
                 view);
  // The graphics stay in the designation: the drawer lets them go without deleting them.
  drawer.StoreTmpMacroISO(nullptr, false, false);
}

bool CWeldSymbols::ChoiceOboznFromLib() { return false; }

bool CWeldSymbols::LoadOboznSvHovToFrw() { return false; }
