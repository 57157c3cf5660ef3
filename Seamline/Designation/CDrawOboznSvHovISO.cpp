#include "CDrawOboznSvHovISO.h"

#include "CBaseProcess.h"
#include "CSeamline.h"
#include "DrawISOSettings.h"
#include "ParamMacroObozn.h"
#include "SLDrawPrimitives.h"
#include "SLHelpers.h"

using iso_settings::Lib;

namespace {

vtapi::IDocument2DOperationsPtr OperationsOf(const vtapi::IVeltraDocument2DPtr& document) { return document; }

void DeleteObject(vtapi::IMacroObjectPtr& macro) {
  vtapi::IDrawingObjectPtr object = macro;
  if (object) object->Delete();
  macro = nullptr;
}

}  // namespace

CDrawOboznSvHovISO::CDrawOboznSvHovISO() {
  vtapi::IDocument2DOperationsPtr operations = g_CSeamline ? g_CSeamline->GetDoc() : nullptr;
  vtapi::IStylesManagerPtr styles = operations ? operations->GetStylesManager() : nullptr;
  vtapi::ITextStylePtr style = styles ? styles->GetTextStyle(vtapi::vtTSLeader2) : nullptr;
  if (style) {
    dHeightFont_ = style->GetHeight();
    dStepStr_ = style->GetLineStep() - dHeightFont_;
  }
  dyZnak_ = 2 * dHeightFont_;
  xyDZ_ = dyZnak_ / 10;
}

CDrawOboznSvHovISO::~CDrawOboznSvHovISO() {
  DeleteMacroISO();
  pCWeld_ = nullptr;
}

void CDrawOboznSvHovISO::DeleteMacroISO() { DeleteObject(macroObj_); }

double CDrawOboznSvHovISO::GetAngleShelfDirection() const {
  switch (shelfDirection_) {
    case vtapi::vtLSLeft: return 180;
    case vtapi::vtLSUp: return 90;
    case vtapi::vtLSDown: return 270;
    default: return 0;
  }
}

double CDrawOboznSvHovISO::TextSystemAngle() const {
  const bool upright = shelfDirection_ == vtapi::vtLSUp || shelfDirection_ == vtapi::vtLSDown;
  return (upright ? 90 : 0) - GetAngleShelfDirection();
}

void CDrawOboznSvHovISO::PushSystem(double x, double y, double angle) {
  if (vtapi::IDocument2DOperationsPtr operations = OperationsOf(docDrawISO_))
    operations->PushLocalSystem(x * dScaleView_, y * dScaleView_, angle, 1, 1);
}

void CDrawOboznSvHovISO::PopSystem() {
  if (vtapi::IDocument2DOperationsPtr operations = OperationsOf(docDrawISO_)) operations->PopLocalSystem();
}

void CDrawOboznSvHovISO::CreateTmpMacroISO(vtapi::IVeltraDocument2DPtr& docDrawISO, CBaseProcess* pCWeld) {
  docDrawISO_ = docDrawISO;
  pCWeld_ = pCWeld;
  activeView_ = GetActiveViewDoc(docDrawISO_);
  const ParamLibCommand& lib = Lib();
  const double symbol = (lib.lParCom & 0x80) != 0 ? lib.r_z_xy_ISO : lib.s_z_xy_ISO * dHeightFont_;
  dyZnak_ = std::max(dHeightFont_, symbol);
  xyDZ_ = dyZnak_ / 10;
  bCreateISO_ = true;
}

vtapi::IMacroObjectPtr CDrawOboznSvHovISO::StoreTmpMacroISO(vtapi::IMacroObjectPtr macro, bool bLightEditISO,
                                                            bool bDel) {
  if (!docDrawISO_) return nullptr;
  vtapi::IMacroObjectPtr held = macroObj_;
  if (macro) {
    if (!vtapi::IsSameObject(macro, macroObj_)) macroObj_ = macro;
    bLightEditISO_ = bLightEditISO;
    if (bLightEditISO_ && pCWeld_) pCWeld_->LightObj(macroObj_, true);
    return held;
  }
  bCreateISO_ = false;
  if (macroObj_) {
    if (bLightEditISO_ && pCWeld_) pCWeld_->LightObj(macroObj_, false);
    if (bDel) DeleteMacroISO();
    macroObj_ = nullptr;
  }
  bLightEditISO_ = false;
  return held;
}

vtapi::IMacroObjectPtr CDrawOboznSvHovISO::CreateMacroToMacro(vtapi::IMacroObjectPtr& macro) {
  vtapi::IDrawingContainerPtr container = macro;
  vtapi::IMacroObjectsPtr macros = container ? container->GetMacroObjects() : nullptr;
  return macros ? macros->Add(0) : nullptr;
}

void CDrawOboznSvHovISO::Fail(vtapi::IMacroObjectPtr& macro, int pushed) {
  for (int i = 0; i < pushed; ++i) PopSystem();
  DeleteObject(macro);
  DeleteMacroISO();
}

void CDrawOboznSvHovISO::DrawISO(CTextOboznSvHovISO* pCTextISO, double x, double y, int iMontHovISO,
                                 bool bSvKonturISO, vtapi::IMacroObjectPtr& macroOb, vtapi::IViewPtr& viewActive) {
  if (!bCreateISO_ || !docDrawISO_ || !pCTextISO) return;
  bCreateISO_ = false;
  xcZ_ = yShelf_ = xShelf_ = xShelfUp_ = xShelfDown_ = 0;
  yShelfUp_ = yShelfDown_ = -1;
  if (viewActive) {
    dScaleView_ = viewActive->GetScale();
    dAngleView_ = viewActive->GetAngle();
  } else {
    dAngleView_ = 0;
    dScaleView_ = 1;
    viewActive = activeView_;
  }
  DeleteMacroISO();
  if (!pCWeld_) return;
  macroObj_ = macroOb ? CreateMacroToMacro(macroOb)
                      : pCWeld_->CreateMacroToView(CBaseProcessDrawing::slCreateTmpMacro, viewActive);
  vtapi::IAnnotativeContainerPtr ann = macroObj_;
  vtapi::IMacroObjectPtr none;
  if (!ann) return Fail(none, 0);

  const CTextOboznSvHovISO& model = *pCTextISO;
  const ParamLibCommand& lib = Lib();
  PushSystem(x, y, GetAngleShelfDirection() - dAngleView_);
  xEnd_ = lib.l_p_x_ISO;
  bool bare = true;
  const bool signAtStart = iMontHovISO != 0 || bSvKonturISO || model.m_iLineNoteOption == slISOLineNoteDisplaced;
  const double xSm = signAtStart ? lib.npz_t_x_ISO : lib.np_t_x_ISO;
  if (model.m_iDopZnakIdentifLine != 0 || model.m_CParamHov1Up.IsSymbol() || model.m_CParamHov1Down.IsSymbol()) {
    PushSystem(0, 0, TextSystemAngle());
    vtapi::IMacroObjectPtr block = CreateTextZnakISO(pCTextISO);
    if (!block) return Fail(none, 2);
    vtapi::IDocument2DOperationsPtr operations = OperationsOf(docDrawISO_);
    operations->MoveObjects({vtapi::IDrawingObjectPtr(block)}, IsMirroredShelf() ? -xEnd_ - xSm : xSm, 0);
    PopSystem();
    xcZ_ = xcZ_ / dScaleView_ + xSm;
    xEnd_ = xSm + lib.kp_t_x_ISO + xEnd_;
    bare = false;
  }

  vtapi::IMacroObjectPtr tailMacro = CreateMacroToMacro(macroObj_);
  vtapi::IAnnotativeContainerPtr tailAnn = tailMacro;
  if (!tailAnn) return Fail(tailMacro, 1);
  if (DrawTail(tailMacro, tailAnn, model, iMontHovISO, signAtStart)) bare = false;
  if (bare) {
    AnnLineSegment(tailAnn, xEnd_, 0, xEnd_ + lib.r_h_xy_ISO, lib.r_h_xy_ISO);
    AnnLineSegment(tailAnn, xEnd_, 0, xEnd_ + lib.r_h_xy_ISO, -lib.r_h_xy_ISO);
  }
  vtapi::IDrawingObjectPtr(tailMacro)->Update();
  if (IsMirroredShelf()) MirrorTail(tailMacro);

  DrawReferenceLines(ann, model, xSm);
  PopSystem();
  vtapi::IDrawingObjectPtr(macroObj_)->Update();
  if (bLightEditISO_) pCWeld_->LightObj(macroObj_, true);
  bCreateISO_ = true;
}

bool CDrawOboznSvHovISO::DrawTail(vtapi::IMacroObjectPtr& tailMacro, vtapi::IAnnotativeContainerPtr& ann,
                                  const CTextOboznSvHovISO& model, int iMontHovISO, bool bMontOrKontur) {
  bool drawn = false;
  if (!model.m_sSposob_TT.empty()) {
    if (vtapi::IDrawingGroupPtr group = CreateTextTT(ann, model.m_sSposob_TT, model.m_bRamkaSposob_TT)) {
      if (yShelf_ > 0) group->Move(xShelf_, yShelf_);
      group->Close(false);
      group->Delete();
    }
    drawn = true;
  }
  if (iMontHovISO > 0) {
    vtapi::IDrawingContainerPtr container = tailMacro;
    vtapi::IColouringsPtr colourings = container ? container->GetColourings() : nullptr;
    vtapi::IColouringPtr colouring = colourings ? colourings->Add(0) : nullptr;
    CreateMontHovISO(ann, colouring, iMontHovISO);
  }
  const bool displaced = model.m_iLineNoteOption == slISOLineNoteDisplaced;
  if (model.m_iIdentifLineUp > 0 && yShelfUp_ > -1)
    DrawDottedLine(ann, xShelfUp_, yShelfUp_, model.m_iIdentifLineUp, bMontOrKontur,
                   model.m_iIdentifLineUp == 2 && displaced);
  if (model.m_iIdentifLine > 0)
    DrawDottedLine(ann, xShelf_, yShelf_, model.m_iIdentifLine, bMontOrKontur, displaced);
  if (model.m_iIdentifLineDown > 0 && yShelfDown_ > -1)
    DrawDottedLine(ann, xShelfDown_, yShelfDown_, model.m_iIdentifLineDown, bMontOrKontur,
                   model.m_iIdentifLineDown == 1 && displaced);
  return drawn;
}

void CDrawOboznSvHovISO::MirrorTail(vtapi::IMacroObjectPtr& tailMacro) {
  // The designation's system is turned by 180 or 270 degrees: the tail's figures are
  // mirrored back to the side the model names; its text, made in the text system, keeps
  // reading and only follows the reference line it stands on.
  vtapi::IDrawingContainerPtr container = tailMacro;
  if (!container) return;
  std::vector<vtapi::IDrawingObjectPtr> figures, texts;
  for (const vtapi::IDrawingObjectPtr& object : container->GetObjects())
    (object->GetDrawingObjectType() == vtapi::vtDrAnnDrawingText ? texts : figures).push_back(object);
  vtapi::IDocument2DOperationsPtr operations = OperationsOf(docDrawISO_);
  operations->MirrorObjects(figures, 0, 0, 1, 0);
  if (yShelf_ > 0 && !texts.empty()) operations->MoveObjects(texts, 0, -2 * yShelf_);
}

void CDrawOboznSvHovISO::DrawReferenceLines(vtapi::IAnnotativeContainerPtr& ann, const CTextOboznSvHovISO& model,
                                            double xSm) {
  const double sy = IsMirroredShelf() ? -1 : 1;
  if (yShelfUp_ > -1) {
    AnnLineSegment(ann, xShelfUp_, sy * yShelfUp_, xShelfUp_ + xEnd_, sy * yShelfUp_);
    AnnLineSegment(ann, xShelfUp_, sy * yShelfUp_, xShelf_, sy * yShelf_);
  }
  const double ys = sy * yShelf_;
  if (model.m_iDopZnakIdentifLine != slISODividerIdentifLine) {
    AnnLineSegment(ann, xShelf_, ys, xShelf_ + xEnd_, ys);
  } else {
    const double g = 0.75 * dyZnak_;
    double dxLeft = g, dxRight = g;
    if (model.m_iLineNoteOption == slISOLineNoteDisplaced) {
      const bool up = model.m_CParamHov2Up.IsSymbol(), down = model.m_CParamHov2Down.IsSymbol();
      if (up && down) {
        dxLeft = -1.6 * g, dxRight = 3.6 * g;
      } else if (down) {
        dxLeft = -1.1 * g, dxRight = 3.1 * g;
      } else if (up) {
        dxLeft = 0.45 * g, dxRight = 1.55 * g;
      }
    }
    if (!IsMirroredShelf()) {
      AnnLineSegment(ann, xShelf_, ys, xcZ_ - dxLeft, ys);
      AnnLineSegment(ann, xcZ_ + dxRight, ys, xShelf_ + xEnd_, ys);
    } else {
      // The block reads against the line here: its symbol stands as far from the line's
      // end gap as it stands from the block's start.
      const double xc = xShelf_ + xEnd_ - xcZ_ + (xSm - Lib().kp_t_x_ISO);
      AnnLineSegment(ann, xShelf_ + xEnd_, ys, xc + dxLeft, ys);
      AnnLineSegment(ann, xc - dxRight, ys, xShelf_, ys);
    }
  }
  if (yShelfDown_ > -1) {
    AnnLineSegment(ann, xShelfDown_, sy * yShelfDown_, xShelfDown_ + xEnd_, sy * yShelfDown_);
    AnnLineSegment(ann, xShelfDown_, sy * yShelfDown_, xShelf_, ys);
  }
}
