#pragma once
// The graphics of a weld designation to ISO 2553: reference lines, identification line,
// joint and supplementary symbols with their size texts, notes, tail with fork and frame,
// the site-weld flag and the stacked reference lines of the leveled and displaced leader
// variants. Everything is drawn into one macro object of a 2D document (the temporary
// macro), redrawn on every change and finally kept or discarded by the owning command.
//
// Lengths are drawing millimetres in the designation's own system: x along the reference
// line from its start, y upwards from it. d is the symbol height, t = d / 10.
#include <cstdint>
#include <string>
#include <vector>

#include "CTextOboznSvHovISO.h"
#include "vtapi/VtAPI.h"

class CBaseProcess;

class CDrawOboznSvHovISO {
 public:
  CDrawOboznSvHovISO();
  ~CDrawOboznSvHovISO();
  CDrawOboznSvHovISO(const CDrawOboznSvHovISO&) = delete;
  CDrawOboznSvHovISO& operator=(const CDrawOboznSvHovISO&) = delete;

  // -- the temporary macro and the drawing (DrawISO is a no-op until CreateTmpMacroISO)
  void DeleteMacroISO();
  void SetShelfDirectionISO(vtapi::vtShelfDirectionEnum direction) { shelfDirection_ = direction; }
  vtapi::vtShelfDirectionEnum GetShelfDirectionISO() const { return shelfDirection_; }
  double GetAngleShelfDirection() const;
  void CreateTmpMacroISO(vtapi::IVeltraDocument2DPtr& docDrawISO, CBaseProcess* pCWeld);
  // Gives the macro held before the call; with macro, that one becomes the held macro (shown
  // highlighted with bLightEditISO); without, the held one is let go (deleted with bDel).
  vtapi::IMacroObjectPtr StoreTmpMacroISO(vtapi::IMacroObjectPtr macro, bool bLightEditISO, bool bDel);
  vtapi::IMacroObjectPtr CreateMacroToMacro(vtapi::IMacroObjectPtr& macro);
  // Draws the designation with its reference line starting at (x, y) of the view; the
  // site-weld flag iMontHovISO (0 none, 1 above, 2 below); bSvKonturISO: the all-around
  // circle stands at the start; into macroOb as a nested macro when given.
  void DrawISO(CTextOboznSvHovISO* pCTextISO, double x, double y, int iMontHovISO, bool bSvKonturISO,
               vtapi::IMacroObjectPtr& macroOb, vtapi::IViewPtr& viewActive);

  // -- symbol graphics, drawn in the local system the caller pushed
  double DrawOsnovZnak(vtapi::IMacroObjectPtr& macro, vtapi::IAnnotativeContainerPtr& annContainer, int iIndexZnak,
                       int iIndexDopZnak, bool bDown, bool bText, const std::wstring& wsOsnRazm,
                       const std::wstring& wsAnglWidth);
  double DrawDopZnak(vtapi::IAnnotativeContainerPtr& annContainer, int iIndexDopZnak, bool bDown);
  void DrawZnakUglHov(vtapi::IAnnotativeContainerPtr& annContainer, double xc, bool bDown);
  void DrawTextM(vtapi::IAnnotativeContainerPtr& annContainer, bool bDown, double smy);
  void DrawTextMR(vtapi::IAnnotativeContainerPtr& annContainer, bool bDown, double smy);
  double DrawTextToOsnovZnak(vtapi::IAnnotativeContainerPtr& annContainer, const std::wstring& wsOsnRazm, bool bDown);
  double DrawTextTopOsnovZnak(vtapi::IAnnotativeContainerPtr& annContainer, const std::wstring& wsAnglWidth,
                              bool bDown, double dyZnak, double dPartZnak);
  void CreateMontHovISO(vtapi::IAnnotativeContainerPtr& annContainer, vtapi::IColouringPtr& colouring,
                        int iMontHovISO);
  vtapi::IDrawingGroupPtr CreateTextTT(vtapi::IAnnotativeContainerPtr& annContainer, const std::wstring& wsTextTT,
                                       bool pRamka);
  void DrawDottedLine(vtapi::IAnnotativeContainerPtr& annContainer, double xShelf, double yShelf, int iIdentifLine,
                      bool bMontOrKontur, bool bUpDown);

  // -- the text block and the texts of the designation
  vtapi::IMacroObjectPtr CreateTextZnakISO(CTextOboznSvHovISO* pCTextISO);
  static std::wstring GetTextOsnZnak(int iSimUglHov);
  // The size letter and the main size (inch marks in inch mode); dLenText, when given, is
  // raised to the text's width.
  std::wstring GetTextOsnRazmerHov(int iSimUglHov, const wchar_t* pwsTextOsnRazmer, bool bDuim, double* dLenText);
  std::wstring GetTextRazmerHovLeft(const wchar_t* pwsKolElHov, const wchar_t* pwsLenHov, bool bDuim,
                                    double* pdLenText);
  std::wstring GetTextRazmerHovRight(const wchar_t* pwsHagHov, bool bDuim, double* pdLenText);
  std::wstring GetTextPointHov(const CTextOboznSvHovISO* pCTextISO, double* pdLenText);
  static std::wstring GetTextAnglWidth(const wchar_t* pwsAnglWidth, bool bZnAngl, bool bDuim);
  static std::wstring GetTextHeroh(const wchar_t* pwsHeroh, int iTypeZnHerh, bool bZnHeroh, bool bUp);
  std::wstring GetHastTextISO(const wchar_t* pwsStrUp, const wchar_t* pwsStrDown, double* pdLenText, bool bToStr);
  double GetDXZnak(const CTextOboznSvHovISO* pCTextISO) const;
  double GetDXDopOtstup(const CTextOboznSvHovISO* pCTextISO) const;
  double GetDXZnakUgl(const CTextOboznSvHovISO* pCTextISO) const;

  // -- read back by the owner and the tests
  vtapi::IMacroObjectPtr GetMacroISO() const { return macroObj_; }
  bool IsReadyISO() const { return bCreateISO_; }
  double GetLengthShelfISO() const { return xEnd_; }

 private:
  struct SeamTexts;
  struct BlockLayout;

  bool IsMirroredShelf() const { return shelfDirection_ == vtapi::vtLSLeft || shelfDirection_ == vtapi::vtLSDown; }
  // Angle of the text system within the designation's, so that texts read horizontally or
  // upwards whatever the shelf direction.
  double TextSystemAngle() const;
  void PushSystem(double x, double y, double angle);
  void PopSystem();
  double Width(const std::wstring& text);
  // Raises *pdLen to the width of the text, when given and the text is not empty.
  void RaiseWidth(const std::wstring& text, double* pdLen);
  void DrawFilletDop(vtapi::IAnnotativeContainerPtr& ann, int iIndexDopZnak, bool bDown);
  void DrawCamberRoot(vtapi::IMacroObjectPtr& macro, vtapi::IAnnotativeContainerPtr& ann, bool bDown);
  void DrawReferenceLines(vtapi::IAnnotativeContainerPtr& ann, const CTextOboznSvHovISO& model, double xSm);
  // The tail, the flag and the identification lines; true when a tail was drawn.
  bool DrawTail(vtapi::IMacroObjectPtr& tailMacro, vtapi::IAnnotativeContainerPtr& ann,
                const CTextOboznSvHovISO& model, int iMontHovISO, bool bMontOrKontur);
  void MirrorTail(vtapi::IMacroObjectPtr& tailMacro);
  // Pops the pushed systems and deletes what was made of this drawing.
  void Fail(vtapi::IMacroObjectPtr& macro, int pushed);
  // -- the text block
  void BlockSeamTexts(vtapi::IAnnotativeContainerPtr& ann, const BlockLayout& layout, const SeamTexts& texts,
                      double y, bool bUp, double dx);
  double BlockSymbol(vtapi::IMacroObjectPtr& block, vtapi::IAnnotativeContainerPtr& ann, const BlockLayout& layout,
                     const CParamOboznSvHovISO& seam, int iDop, bool bDown, double y, double dx,
                     const SeamTexts& texts, const std::wstring& wsAngle, const std::wstring& wsInnerHeroh);
  double SymbolAt(vtapi::IMacroObjectPtr& block, vtapi::IAnnotativeContainerPtr& ann, double x, double y, int symbol);

  vtapi::IVeltraDocument2DPtr docDrawISO_;
  vtapi::IViewPtr activeView_;
  CBaseProcess* pCWeld_ = nullptr;
  bool bCreateISO_ = false;
  bool bLightEditISO_ = false;
  vtapi::vtShelfDirectionEnum shelfDirection_ = vtapi::vtLSRight;
  double dAngleView_ = 0;
  double dScaleView_ = 1;
  vtapi::IMacroObjectPtr macroObj_;
  double xEnd_ = 0;
  double dHeightFont_ = 5;
  double dStepStr_ = 2;
  double dyZnak_ = 10;
  double xyDZ_ = 1;
  double xcZ_ = 0;
  double yShelf_ = 0, xShelf_ = 0;
  double yShelfUp_ = 0, xShelfUp_ = 0;
  double yShelfDown_ = 0, xShelfDown_ = 0;
};
