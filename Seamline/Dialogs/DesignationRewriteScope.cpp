/*
 * Brackets a long rewrite between constructor and destructor, with Advance reporting progress in
 * between. Each service is fetched once and kept as a pointer that may be null, so a missing one
 * is skipped at the start and again at the end.
 */
#include "DesignationRewriteScope.h"

#include "CSeamline.h"
#include "SLHelpers.h"

namespace {

constexpr int32_t kParComNoNotice = 1 << 16;  // lParCom
constexpr int kNoticeText = 30023;
constexpr int kNoticeCaption = 30114;
constexpr int kProgressCaption = 32219;

vtapi::IPropertyKeepersPtr DocumentKeepers() {
  vtapi::IDocumentServicesPtr services = g_CSeamline ? g_CSeamline->GetDoc() : nullptr;
  return services ? vtapi::IPropertyKeepersPtr(services->GetPropertyMng()) : nullptr;
}

}  // namespace

DesignationRewriteScope::DesignationRewriteScope(int progressText, size_t count) : keepers_(DocumentKeepers()) {
  if (keepers_) keepers_->UpdateDocument(true, false);
  if (g_VeltraApp) g_VeltraApp->PrepareLibraryCall();
  const bool notice = g_CSeamline && !g_CSeamline->IsParCom(kParComNoNotice);
  // The notice scope is created even when the notice is switched off, then with an empty text.
  notice_ = std::make_unique<NoticeWindowScope>(GetMainWindowWidget(), notice ? LoadStr(kNoticeText) : L"",
                                                LoadStr(kNoticeCaption));
  if (notice && g_VeltraApp) interface_ = vtapi::IApplicationInterfacePtr::Query(g_VeltraApp);
  // A held interface_ also records that it was switched off, so the destructor restores only what
  // was changed here.
  if (interface_) interface_->SetInterfaceEnabled(false);
  vtapi::IProgressBarServicePtr service = g_VeltraApp ? vtapi::IProgressBarServicePtr::Query(g_VeltraApp) : nullptr;
  bar_ = service ? service->CreateCancelableProgressBar(LoadStr(kProgressCaption), LoadStr(progressText)) : nullptr;
  if (bar_) bar_->Start(0, static_cast<int32_t>(count), L"");
}

// Undoes the steps in reverse, closing the document update last.
DesignationRewriteScope::~DesignationRewriteScope() {
  if (bar_) bar_->Stop();
  if (interface_) interface_->SetInterfaceEnabled(true);
  notice_.reset();
  if (keepers_) keepers_->UpdateDocument(false, true);
}

void DesignationRewriteScope::Advance(size_t done) {
  if (bar_) bar_->SetProgress(static_cast<int32_t>(done), L"");
}
