#pragma once
// The drawing services every interactive drawing command shares: the designation preview in
// a slide box, drawing and phantom groups, new macro objects and leaders, the associative
// view test, seam contours and their area, seam line styles, the drawing object a leader
// points at, highlighting, the shelf direction from the cursor, the welded length of an
// intermittent seam, moving a branch text onto the shelf, preview margins and a standard's
// PDF file. The command process base derives from it.
#include <cstdint>
#include <string>
#include <vector>

#include "vtapi/VtAPI.h"

class CBaseProcessDrawing {
 public:
  // Kind of macro object CreateMacroToView prepares.
  enum slParamCreateMacro : int32_t {
    slCreateTmpMacro = -1,
    slCreateSymbols = 0,
    slCreateOther = 1,
    slCreateConstr = 2,
    slCreateSeam = 3,
  };

  CBaseProcessDrawing() = default;
  virtual ~CBaseProcessDrawing();
  CBaseProcessDrawing(const CBaseProcessDrawing&) = delete;
  CBaseProcessDrawing& operator=(const CBaseProcessDrawing&) = delete;

  // -- preview, groups and macro creation
  bool InitWndViewObozn(vtapi::IPropertySlideBoxPtr& slideBox);
  vtapi::IDrawingGroupPtr CreateDrawingGroupOrPhantom(bool bHantomGroup, vtapi::IVeltraDocument2DPtr doc2D);
  void ClearDeleteGroup(vtapi::IDrawingGroupPtr& group, bool bDelete);
  vtapi::IMacroObjectPtr CreateMacroToView(slParamCreateMacro typeMacro, vtapi::IViewPtr viewDoc);
  vtapi::IBaseLeaderPtr CreateBaseLeaderToGroupView(vtapi::IViewPtr view);
  static bool IsAssociativeView(vtapi::IViewPtr& view);
  // Closes the preview document without saving (at the end of the command).
  void CloseDocLook();

  // -- seam contours, line styles and geometry search
  void CreateConturWeldSeam(vtapi::IVeltraDocument2DPtr& docFrw, vtapi::IDrawingGroupPtr& grLine,
                            vtapi::IDrawingGroupPtr& grClear, double* pdSs);
  void SetObjectStyleCSThin(vtapi::IVeltraDocument2DPtr& docFrw, std::vector<vtapi::IDrawingObjectPtr>& arrLine,
                            vtapi::IDrawingGroupPtr& grLine);
  static void IsAndCreateStyleLineSeam(vtapi::IStylesPtr& stylesDoc, vtapi::IStylesPtr& stylesLib,
                                       int32_t iStyleLine, std::vector<int>& arrStyleLineSeam);
  int GetStyleLineFrontOrReverseSeam(int iStyleLine, std::vector<int>& arrStyleLineSeam);
  vtapi::IDrawingObjectPtr FindGeomObjectToPoint(double x, double y, vtapi::IBaseLeaderPtr& baseLeader, int* piError,
                                                 bool bSetCurrenViewObj);
  vtapi::IDrawingObjectPtr FindCurveToMacro(vtapi::IDrawingObjectPtr& drawObj, double x, double y);
  void LightObj(vtapi::IVeltraAPIObjectPtr lightObj, bool bLight);
  static vtapi::vtShelfDirectionEnum GetNapravleniePolka(double x, double y, double x0, double y0);
  static double CalculateLengthWeldSeam(double dLwObj, double dL, double dHag);
  bool TextUnderBranchToTextShelf(vtapi::ILeaderPtr& leader, vtapi::ITextPtr& textUnderBranch);
  void SetPosWndViewObozn(vtapi::IBranchsPtr& branchsView, vtapi::IViewPtr& viewFrw);
  void OpenFileStandartPdf(std::wstring& wstrStandart);

  vtapi::IVeltraDocument2DPtr GetDocLook() const { return m_docLook; }
  vtapi::IViewPtr GetViewLook() const { return m_viewLook; }
  void SetViewsDoc(vtapi::IViewsPtr views) { m_viewsDoc = std::move(views); }
  const vtapi::IViewsPtr& GetViewsDoc() const { return m_viewsDoc; }

 protected:
  vtapi::IViewPtr CurrentViewOrGiven(vtapi::IViewPtr view) const;

  vtapi::IViewsPtr m_viewsDoc;          // the views of the command's document
  vtapi::IVeltraDocument2DPtr m_docLook;  // the invisible preview fragment
  vtapi::IViewPtr m_viewLook;           // its current view
};
