/*
 * Wraps one slide box of the panel. Documents go straight to the box, while SetGroup and SetText
 * keep their values in members that the getters return.
 */
#include "SLPropCtrlSlideBox.h"

#include "CBaseProcess.h"
#include "SLHelpers.h"

bool SLPropCtrlSlideBox::CreatePropCtrlSlideBox(CBaseProcess* pProcess, int iCtrlID, int iHeight) {
  if (!pProcess || IsCreatePropCtrl()) return false;
  slideBox_ = pProcess->CreateSlideBox(iCtrlID, iHeight);
  if (!slideBox_) return false;
  InitPropCtrlBase(pProcess);
  return true;
}

void SLPropCtrlSlideBox::SetDocument(const std::wstring& fileName) {
  if (IsNoCreatePropCtrl() || !slideBox_ || !g_VeltraApp) return;
  vtapi::IVeltraDocumentsPtr documents = g_VeltraApp->GetDocuments();
  // If there is no document collection or the file does not open, the box keeps what it showed
  // before.
  vtapi::IVeltraDocumentPtr document = documents ? documents->Open(fileName, false) : nullptr;
  if (document) slideBox_->SetDocument(document);
}

void SLPropCtrlSlideBox::SetDocument(const vtapi::IVeltraDocumentPtr& document) {
  // Unlike the overload for a file name, this one hands a null document on to the box.
  if (IsCreatePropCtrl() && slideBox_) slideBox_->SetDocument(document);
}

void SLPropCtrlSlideBox::SetGroup(const vtapi::IDrawingGroupPtr& group) {
  if (IsCreatePropCtrl()) group_ = group;
}

void SLPropCtrlSlideBox::SetText(const std::wstring& text) {
  if (IsCreatePropCtrl()) text_ = text;
}

void SLPropCtrlSlideBox::UpdateSlideBox() {
  if (IsCreatePropCtrl() && slideBox_) slideBox_->Update();
}

void SLPropCtrlSlideBox::VisibleSlideBox(bool bVisible) {
  // Needs only the box itself, whereas the setters above also test the created state.
  if (slideBox_) slideBox_->SetVisible(bVisible);
}
