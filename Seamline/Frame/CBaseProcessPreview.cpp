// Preview, drawing groups and macro creation of the drawing commands.
#include "CBaseProcessDrawing.h"
#include "CSeamline.h"
#include "SLHelpers.h"

// Keeps the hidden side of the drawing commands: the preview document and its view, temporary
// drawing groups, and the macros and leaders that commands fill. InitWndViewObozn creates the
// preview document on first use and empties it on later calls, and CloseDocLook, also run on
// destruction, closes it. The creating methods take a view or fall back to the active one, and
// return null when the host gives no container.
CBaseProcessDrawing::~CBaseProcessDrawing() { CloseDocLook(); }

// A given view wins; the result is null if none is given and there is no active view, which the
// callers handle through their container test.
vtapi::IViewPtr CBaseProcessDrawing::CurrentViewOrGiven(vtapi::IViewPtr view) const {
  if (view) return view;
  return m_viewsDoc ? m_viewsDoc->GetActiveView() : nullptr;
}

// The members are cleared before the document closes, so nothing reached during Close can find the
// dying document through them. A repeated call does nothing, and changes in the preview are
// discarded.
void CBaseProcessDrawing::CloseDocLook() {
  vtapi::IVeltraDocumentPtr document = m_docLook;
  m_viewLook = nullptr;
  m_docLook = nullptr;
  if (document) document->Close(vtapi::vtDoNotSaveChanges);
}

// Prepares an empty preview for drawing; false means there is no visible box or no document or
// view to draw in. The document is kept between calls, so it is attached to the slide box once, on
// creation.
bool CBaseProcessDrawing::InitWndViewObozn(vtapi::IPropertySlideBoxPtr& slideBox) {
  if (!slideBox || !slideBox->IsVisible()) return false;
  if (m_docLook) {
    vtapi::IVeltraDocumentPtr(m_docLook)->Activate();
  } else {
    vtapi::IVeltraDocumentsPtr documents = g_VeltraApp ? g_VeltraApp->GetDocuments() : nullptr;
    m_docLook = documents ? documents->AddNew(vtapi::vtDocumentFragment, false) : nullptr;
    if (!m_docLook) {
      if (g_CSeamline) g_CSeamline->SetLibError(30024, L"CWeldSymbols::docView_");
      return false;
    }
    vtapi::IViewsAndLayersManagerPtr manager = m_docLook->GetViewsAndLayersManager();
    vtapi::IViewsPtr views = manager ? manager->GetViews() : nullptr;
    m_viewLook = views ? views->GetActiveView() : nullptr;
    if (!m_viewLook) return false;
    slideBox->SetDocument(vtapi::IVeltraDocumentPtr(m_docLook));
  }
  vtapi::IDocument2DOperationsPtr operations = m_docLook;
  // Selecting what lies outside a one-unit square at 10000 takes in whatever was drawn near the
  // origin, which wipes the previous preview.
  if (operations) operations->DeleteObjects(operations->FindObjectsInRegion(10000, 10000, 10001, 10001, vtapi::vtRTOutside));
  return true;
}

// Without a document the active 2D document is used. Null comes back when there is none or it
// offers no groups.
vtapi::IDrawingGroupPtr CBaseProcessDrawing::CreateDrawingGroupOrPhantom(bool bHantomGroup,
                                                                         vtapi::IVeltraDocument2DPtr doc2D) {
  if (!doc2D && g_CSeamline) doc2D = g_CSeamline->Get2Doc();
  vtapi::IDocument2DOperationsPtr operations = doc2D;
  vtapi::IDrawingGroupsPtr groups = operations ? operations->GetDrawingGroups() : nullptr;
  return groups ? groups->Add(L"", bHantomGroup) : nullptr;
}

// With bDelete the caller's pointer is set to null, so a deleted group cannot be used again;
// otherwise the cleared group stays ready for reuse.
void CBaseProcessDrawing::ClearDeleteGroup(vtapi::IDrawingGroupPtr& group, bool bDelete) {
  if (!group) return;
  group->Clear(true);
  if (!bDelete) return;
  group->Delete();
  group = nullptr;
}

// Adds a macro to the view and presets it by purpose. For slCreateConstr setting 2 is left as the
// host made it; for slCreateSeam the macro is placed at (0, 0) with settings 1 to 4 off. Other
// types get no presets.
vtapi::IMacroObjectPtr CBaseProcessDrawing::CreateMacroToView(slParamCreateMacro typeMacro, vtapi::IViewPtr viewDoc) {
  vtapi::IDrawingContainerPtr container = CurrentViewOrGiven(viewDoc);
  vtapi::IMacroObjectsPtr macros = container ? container->GetMacroObjects() : nullptr;
  vtapi::IMacroObjectPtr macro = macros ? macros->Add(0) : nullptr;
  if (!macro) return nullptr;
  switch (typeMacro) {
    case slCreateSymbols:
    case slCreateOther:
      macro->SetSetting(1, true);
      macro->SetSetting(2, true);
      macro->SetSetting(3, false);
      macro->SetSetting(4, true);
      break;
    case slCreateConstr:
      macro->SetSetting(1, true);
      macro->SetSetting(3, false);
      macro->SetSetting(4, true);
      break;
    case slCreateSeam:
      macro->SetPlacement(0, 0);
      for (int32_t number = 1; number <= 4; ++number) macro->SetSetting(number, false);
      break;
    default: break;
  }
  return macro;
}

vtapi::IBaseLeaderPtr CBaseProcessDrawing::CreateBaseLeaderToGroupView(vtapi::IViewPtr view) {
  vtapi::ISymbols2DContainerPtr container = CurrentViewOrGiven(view);
  vtapi::ILeadersPtr leaders = container ? container->GetLeaders() : nullptr;
  return leaders ? leaders->Add(vtapi::vtDrLeader) : nullptr;
}

bool CBaseProcessDrawing::IsAssociativeView(vtapi::IViewPtr& view) {
  if (!view) return false;
  const int32_t type = view->GetType();
  // Relies on the order of the host's view types: vt_Arbitrary is included, vt_Remote2D is not.
  return type >= vtapi::vt_Arbitrary && type < vtapi::vt_Remote2D;
}
