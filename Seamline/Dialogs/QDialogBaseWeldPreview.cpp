// The live preview of the weld designation dialogs: the hidden fragment document with its leader,
// filled from the working text after every change, and the information texts of the dialogs.
#include <fmt/format.h>
#include <fmt/xchar.h>

#include <QPushButton>
#include <algorithm>

#include "CBaseProcess.h"
#include "CSeamline.h"
#include "CWeldSymbols.h"
#include "ParamMacroObozn.h"
#include "ParamView.h"
#include "QComboBoxSL.h"
#include "QDialogBaseWeld.h"
#include "QWndProsmotr.h"
#include "SLHelpers.h"

namespace {

// The host's text style in which the text under the branch is measured.
constexpr int32_t kBranchTextStyle = 7;
// The branch is left as it is for a text under it up to this width.
constexpr double kBranchTextRoom = 20;

void ReplaceAll(std::wstring& text, wchar_t from, wchar_t to) { std::replace(text.begin(), text.end(), from, to); }

}  // namespace

// Remembers the active document, makes the fragment document active while its leader is built,
// then hands the activation back. A failed step clears bDraw_Prosmotr_ and nothing here raises it
// again, so CreateDeleteWndProsmotr then opens no window and BlokDrawTextObozn locks the button.
void QDialogBaseWeld::CreatePreviewDocument() {
  vtapi::IVeltraDocumentPtr docOld = g_CSeamline && g_VeltraApp ? g_CSeamline->GetActivateDocViewing() : nullptr;
  if (!docOld) {
    bDraw_Prosmotr_ = false;  // nothing to preview in: the preview button is disabled
    return;
  }
  vtapi::IVeltraDocumentsPtr documents = g_VeltraApp->GetDocuments();
  doc_Prosmotr_ = documents ? documents->AddNew(vtapi::vtDocumentFragment, false) : nullptr;
  if (doc_Prosmotr_) {
    // CreateLeaderProsmotr asks GetActiveViewDoc for a view without naming a document, so the new
    // document has to be active first.
    vtapi::IVeltraDocumentPtr(doc_Prosmotr_)->Activate();
    if (!CreateLeaderProsmotr()) bDraw_Prosmotr_ = false;
    if (baseLeader_Prosmotr_) vtapi::IDrawingObjectPtr(baseLeader_Prosmotr_)->Update();
  } else {
    bDraw_Prosmotr_ = false;
  }
  // Runs on success and on failure alike, so the user's document is active again when the dialog
  // goes on.
  g_CSeamline->SetActivateDocAfterViewing(docOld);
}

// Drops the references to the leader, its branches and the margin lines before the document that
// holds them is closed. The margin lines need no Delete here because closing without saving
// discards them. A second call finds no document and returns.
void QDialogBaseWeld::ClosePreviewDocument() {
  previewMargins_.clear();
  branchs_Prosmotr_ = nullptr;
  leader_Prosmotr_ = nullptr;
  baseLeader_Prosmotr_ = nullptr;
  if (!doc_Prosmotr_) return;
  vtapi::IVeltraDocumentPtr(doc_Prosmotr_)->Close(vtapi::vtDoNotSaveChanges);
  doc_Prosmotr_ = nullptr;
}

// Fetches the leader from the process and keeps it under two interfaces, with its branch
// collection beside them. A false result can leave some of these members set, so users of the
// leader test the pointers themselves.
bool QDialogBaseWeld::CreateLeaderProsmotr() {
  vtapi::IViewPtr view = GetActiveViewDoc(nullptr);
  if (!view || !m_pProcess) return false;
  vtapi::IBaseLeaderPtr leader = m_pProcess->CreateBaseLeaderToGroupView(view);
  if (!leader) return false;
  if (!vtapi::IsSameObject(leader, baseLeader_Prosmotr_)) baseLeader_Prosmotr_ = leader;
  leader_Prosmotr_ = baseLeader_Prosmotr_;
  branchs_Prosmotr_ = baseLeader_Prosmotr_->GetBranchs();
  if (!leader_Prosmotr_ || !branchs_Prosmotr_) return false;
  baseLeader_Prosmotr_->SetArrowType(vtapi::vtArrowHalf);
  // This single branch has index 0, the index SetBranchEndX later reads, deletes and adds again.
  branchs_Prosmotr_->AddBranch(0, 0);
  branchs_Prosmotr_->SetX0(10);
  branchs_Prosmotr_->SetY0(20);
  return true;
}

void QDialogBaseWeld::setVisible(bool visible) {
  QDialogBase::setVisible(visible);
  // The test for an existing window keeps a repeated show from running the preview set-up again.
  if (visible && !m_wndProsm) OnShowWndProsmotr();
}

// Outside the three seam dialogs, or when the process is not a CWeldSymbols, the answer is true.
// Within them it is true just for the standard dialog with designation type 0 and a standard that
// has a construction folder; the other two seam dialogs give false.
bool QDialogBaseWeld::IsPreviewWithFragments() {
  const bool seamDialog = slHelpID_ == kDialogStd || slHelpID_ == kDialogNoStd || slHelpID_ == kDialogISO;
  auto* command = dynamic_cast<CWeldSymbols*>(m_pProcess);
  if (!seamDialog || !command) return true;
  return slHelpID_ == kDialogStd && command->GetTypeOboznWeld() == 0 && g_CSeamline &&
         g_CSeamline->IsFolderConstrWeldSeam(command->GetTextSt().m_sStandart.c_str());
}

void QDialogBaseWeld::OnShowWndProsmotr() {
  QPushButton* preview = GetPushButton(slPBprosmotr);
  ParamView* view = m_pProcess ? m_pProcess->GetParamView() : nullptr;
  if (!preview || !view) return;
  // Bit 0x1 of iGeomHov holds the state of the preview button and bit 0x2 that of the document
  // button; other bits are kept. With 0x3 stored, releasing the preview button leaves 0x2, so the
  // document choice survives while its button is disabled.
  view->iGeomHov = preview->isChecked() ? (view->iGeomHov | 0x1) : (view->iGeomHov & ~0x1);
  const bool seamDialog = slHelpID_ == kDialogStd || slHelpID_ == kDialogNoStd || slHelpID_ == kDialogISO;
  if (QPushButton* document = seamDialog ? GetPushButton(slPBDocprosmotr) : nullptr) {
    view->iGeomHov = document->isChecked() ? (view->iGeomHov | 0x2) : (view->iGeomHov & ~0x2);
    document->setEnabled(preview->isChecked());
  }
  CreateDeleteWndProsmotr((view->iGeomHov & 0x1) != 0, IsPreviewWithFragments());
  // Comes after the window is created, so that a new window gets its first content at once.
  UpdateViewProsmotrObozn();
}

void QDialogBaseWeld::CreateDeleteWndProsmotr(bool bCreate, bool bToView) {
  // A request to create while bDraw_Prosmotr_ is false falls to the other branch and removes an
  // open window.
  if (bCreate && bDraw_Prosmotr_) {
    // An open window is reused as it is, so bToView has an effect just when a window is built.
    if (!m_wndProsm) {
      m_wndProsm = new QWndProsmotr(this, this, bToView);
      m_wndProsm->show();
    }
  } else if (m_wndProsm) {
    delete m_wndProsm;
    m_wndProsm = nullptr;
  }
  // Gives activation and keyboard focus back to the dialog after the window was opened or removed.
  activateWindow();
  setFocus(Qt::OtherFocusReason);
}

void QDialogBaseWeld::OnWndProsmotrClosed(QWndProsmotr* window) {
  // A notice from a window that is no longer the current one must not clear the pointer to its
  // successor.
  if (window != m_wndProsm) return;
  m_wndProsm = nullptr;
  emit signalOffView();
}

void QDialogBaseWeld::DrawTextObozn(const std::wstring& wsRazdelLib, CTextOboznSvHov* pTextTemp,
                                    const QComboBoxSL* pCBNumHov) {
  if (!m_wndProsm || !doc_Prosmotr_) return;
  // Capturing wsRazdelLib by reference holds because RefreshPreviewDocument calls the function
  // before it returns and does not store it.
  RefreshPreviewDocument(pTextTemp, pCBNumHov,
                         [this, &wsRazdelLib] { m_wndProsm->DrawTextAndFrwHow(doc_Prosmotr_, wsRazdelLib); });
}

void QDialogBaseWeld::BlokDrawTextObozn(QPushButton* qPB) {
  if (!qPB || bDraw_Prosmotr_) return;
  qPB->setChecked(false);
  qPB->setEnabled(false);
}

// Frames a redraw: activate the hidden document, fill the leader, update it, let the window draw,
// restore the former document. Without a former document nothing is drawn, since there would be
// nothing to return to. A null pTextTemp stands for the working text m_textTemp.
void QDialogBaseWeld::RefreshPreviewDocument(CTextOboznSvHov* pTextTemp, const QComboBoxSL* pCBNumHov,
                                             const std::function<void()>& drawWindow) {
  if (!doc_Prosmotr_ || !g_CSeamline) return;
  vtapi::IVeltraDocumentPtr docOld = g_CSeamline->GetActivateDocViewing();
  if (!docOld) return;
  vtapi::IVeltraDocumentPtr(doc_Prosmotr_)->Activate();
  DrawTextOboznFunkc(pTextTemp ? pTextTemp : &m_textTemp, pCBNumHov);
  if (baseLeader_Prosmotr_) vtapi::IDrawingObjectPtr(baseLeader_Prosmotr_)->Update();
  // The window draws after the leader's Update and before the activation goes back, so it sees the
  // finished leader in the active document.
  if (drawWindow) drawWindow();
  g_CSeamline->SetActivateDocAfterViewing(docOld);
  // Clears what the preview calls left in the host's error object, so that it is not taken for an
  // error of a later operation.
  if (vtapi::IVeltraErrorPtr error = g_VeltraApp ? g_VeltraApp->GetError() : nullptr) error->Clear();
}

QString QDialogBaseWeld::NumberText(const QComboBoxSL* pCBNumHov) {
  const QString number = pCBNumHov->currentText();
  // The entry "0" means no seam number and gives an empty text; "3" gives "№3". The combo box must
  // not be null, which the caller checks.
  return number == "0" ? QString() : QStringLiteral("№") + number;
}

void QDialogBaseWeld::DrawTextOboznFunkc(CTextOboznSvHov* pTextTemp, const QComboBoxSL* pCBNumHov) {
  if (!pTextTemp || !leader_Prosmotr_ || !branchs_Prosmotr_) return;
  const ParamView* view = m_pProcess ? m_pProcess->GetParamView() : nullptr;
  bool empty = false;
  // The pointer is passed on just when both the preview and the document bit are set; with 0x1
  // alone it stays null and the text getters work without it.
  bool* pbEmpty = view && (view->iGeomHov & 0x3) == 0x3 ? &empty : nullptr;
  const bool noShowStored = pTextTemp->m_bNoShowObozn;
  // The flag is overwritten for the time of the drawing, because the text getters work on this
  // same object. A hidden designation is thus drawn as the bare number with both bits set, and in
  // full otherwise. The stored value comes back further down, so a new return in between would
  // lose it.
  pTextTemp->m_bNoShowObozn = pbEmpty && noShowStored;
  const bool numberOnly = pTextTemp->m_bNoShowObozn;

  baseLeader_Prosmotr_->SetArrowType(static_cast<vtapi::vtArrowTypeEnum>(bGost_ ? LeaderPictureMode() : 3));
  leader_Prosmotr_->SetAllRound(m_bSvKontur);
  leader_Prosmotr_->SetSignType(m_bMontHov ? vtapi::vtLeaderSignMount : vtapi::vtLeaderSignNone);
  const std::wstring number = pCBNumHov && numberOnly ? NumberText(pCBNumHov).toStdWString() : std::wstring();
  leader_Prosmotr_->GetText(vtapi::vtLeaderTextAfterShelf)->SetStr(pTextTemp->m_sSuffiks);
  // In number-only mode the number goes to one side of the shelf: above it while m_bOboznUpDown is
  // false, below it while true. The other side gets an empty text, which also wipes what the last
  // redraw left there.
  const std::wstring up = numberOnly ? (m_bOboznUpDown ? std::wstring() : number)
                                     : pTextTemp->GetOboznTextUp(m_bOboznUpDown, pbEmpty, true);
  leader_Prosmotr_->GetText(vtapi::vtLeaderTextOnShelf)->SetStr(up);
  const std::wstring down = numberOnly ? (m_bOboznUpDown ? number : std::wstring())
                                       : pTextTemp->GetOboznTextDown(m_bOboznUpDown, pbEmpty, true);
  leader_Prosmotr_->GetText(vtapi::vtLeaderTextUnderShelf)->SetStr(down);

  vtapi::ITextPtr underBranch = leader_Prosmotr_->GetText(vtapi::vtLeaderTextUnderBranch);
  underBranch->SetStr(pTextTemp->m_CDopZnHer.m_sKatkontr);
  const std::wstring category = underBranch->GetStr();
  vtapi::IDocument2DOperationsPtr operations = doc_Prosmotr_;
  double width = kBranchTextRoom;
  // The margin of 5 counts towards the limit: a measured 18 becomes 23, exceeds 20 and puts the
  // branch end at -23, while 12 becomes 17 and moves nothing.
  if (!category.empty() && operations) width = operations->GetTextWidth(category, kBranchTextStyle) + 5;
  // When the process reports true for this text, the branch needs no room for it, and 0 keeps the
  // widening below from running.
  if (m_pProcess && m_pProcess->TextUnderBranchToTextShelf(leader_Prosmotr_, underBranch)) width = 0;
  // The designation dialogs of the weld designation command draw with its text width factors.
  auto* command = dynamic_cast<CWeldSymbols*>(m_pProcess);
  if (command && slHelpID_ != kDialogISO && slHelpID_ != kDialogPodbor)
    command->SetWidthFactor(leader_Prosmotr_, dksuTextShelf_, dksuTextBrench_);
  pTextTemp->m_bNoShowObozn = noShowStored;
  if (width > kBranchTextRoom) SetBranchEndX(-width);
  // Last, because the view is fitted to the branch in its final position.
  FitPreviewView();
}

// The margin lines that fit the view to the leader are drawn anew on every redraw: those of the
// last redraw go first, so the hidden document never grows.
void QDialogBaseWeld::FitPreviewView() {
  vtapi::IViewPtr viewFrw = GetActiveViewDoc(nullptr);
  if (!m_pProcess || !viewFrw) return;
  for (vtapi::IDrawingObjectPtr& margin : previewMargins_) margin->Delete();
  previewMargins_.clear();
  vtapi::IDrawingContainerPtr container = viewFrw;
  // The margin lines are recognised by position: with 4 objects before the call and 6 after it,
  // those at index 4 and 5 are kept for the next redraw. The count must therefore be taken after
  // the old lines are deleted.
  const size_t before = container->GetObjects().size();
  m_pProcess->SetPosWndViewObozn(branchs_Prosmotr_, viewFrw);
  const std::vector<vtapi::IDrawingObjectPtr> objects = container->GetObjects();
  previewMargins_.assign(objects.begin() + static_cast<std::ptrdiff_t>(std::min(before, objects.size())),
                         objects.end());
}

// Moves the end of branch 0 sideways by replacing the branch, keeping its height. If the point
// cannot be read, the old branch stays.
void QDialogBaseWeld::SetBranchEndX(double x) {
  double endX = 0, endY = 0;
  if (!branchs_Prosmotr_->GetPoint(0, 0, endX, endY)) return;
  branchs_Prosmotr_->DeleteBranch(0);
  branchs_Prosmotr_->AddBranch(x, endY);
}

// -- information texts

std::wstring QDialogBaseWeld::GetStrInfoSvz(CTextOboznSvHov* pCTextObGost, int iSvz, bool bFullObozn) {
  std::wstring info = LoadStr(30137);
  // A missing standard, and below it a missing type, ends the text early with its own message, as
  // the later parts build on both.
  if (pCTextObGost->m_sStandart.empty()) return info + LoadStr(30141);
  info += pCTextObGost->GetOboznTextImeHablon(bFullObozn ? 4 : 1, true);
  if (pCTextObGost->m_sTip.empty()) return info + LoadStr(30142);
  const int32_t code = pCTextObGost->m_lTypeParam;
  // The variant is shown just when both parameters of this type code are non-zero.
  const bool variantShown = CSeamline::GetParamRazmHov(code, typeIspH, typeParamHF) != 0 &&
                            CSeamline::GetParamRazmHov(code, typeIsIspShowH, typeParamHF) != 0;
  if (variantShown && !pCTextObGost->m_sIsp.empty()) info += L"-" + pCTextObGost->m_sIsp;
  if (!pCTextObGost->m_sMaterial.empty()) info += LoadStr(30138) + pCTextObGost->m_sMaterial;
  if (!pCTextObGost->m_sImeFrw.empty()) info += LoadStr(30139) + pCTextObGost->m_sImeFrw + L".vfg";
  while (!info.empty() && info.back() == L'-') info.pop_back();
  info += LoadStr(30140) + LoadStr(GetIdStrSvz(pCTextObGost->m_iTypeSvz, iSvz));
  if (pCTextObGost->m_iTypeSvz <= 0 || !m_pProcess) return info;
  // The sizes of the linked construction element, with the columns' double blanks closed up.
  std::wstring link = m_pProcess->GetTextStandartObWeld(pCTextObGost, iSvz, false);
  for (int pass = 0; pass < 5; ++pass) {
    // The search resumes at the blank just written, so a run of three shrinks to two and then to
    // one within a pass.
    for (size_t at = link.find(L"  "); at != std::wstring::npos; at = link.find(L"  ", at)) link.replace(at, 2, L" ");
  }
  return info + link;
}

int QDialogBaseWeld::GetIdStrSvz(int iTypeSvz, int iSvz) {
  // A zero iSvz decides alone, whatever the link type is.
  if (iSvz == 0) return 30134;
  return iTypeSvz == 0 ? 30136 : 30135;
}

std::wstring QDialogBaseWeld::GetStrVariable(const wchar_t* pwsParam, const wchar_t* pwsParam1, bool bNextParam,
                                             bool bDifferK) {
  std::wstring name = pwsParam ? pwsParam : L"";
  std::wstring value = pwsParam1 ? pwsParam1 : L"";
  // A comma separates the entries in the finished list, so decimal commas become points: name "s"
  // and value "3,5" give "s=3.5, " when another entry follows and "s=3.5; " at the end.
  ReplaceAll(name, L',', L'.');
  ReplaceAll(value, L',', L'.');
  if (value.empty()) value = bDifferK ? L"?/?" : L"?";
  // Fills the missing half of a pair of legs: "5/" becomes "5/?", "/4" becomes "?/4" and a lone
  // "/" becomes "?/?". A value without a slash stays as it is.
  if (bDifferK && value.find(L'/') != std::wstring::npos) {
    if (value.back() == L'/') value += L'?';
    if (value.front() == L'/') value.insert(value.begin(), L'?');
  }
  return fmt::format(L"{}={}{}", name, value, bNextParam ? L", " : L"; ");
}
