#pragma once
// Fixture of the ISO designation tests: the drawing library's code with its own application
// object and default settings, a drawing whose leader texts are 5 mm high with a line step of
// 7 (so the symbol height d is 10 and t is 1), a small command that owns the drawer, and
// read-back of what the drawer made in the designation's own system.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "CBaseProcess.h"
#include "CDrawOboznSvHovISO.h"
#include "CSeamline.h"
#include "CTextOboznSvHovISO.h"
#include "CoreFixture.h"

namespace seamline::test {

inline constexpr double kD = 10;  // symbol height
inline constexpr double kT = 1;   // a tenth of it
inline constexpr double kFont = 5;
// Coordinates are checked to a micrometre.
inline constexpr double kEps = 1e-6;
inline const double kCos45 = std::cos(45 * 3.14159265 / 180);

// The command that owns the drawer until the weld designation command does.
class IsoTestCommand : public CBaseProcess {};

struct Seg {
  double x1, y1, x2, y2;
};
struct ArcShape {
  double xc, yc, r, x1, y1, x2, y2;
  bool clockwise;
};
struct TextShape {
  std::wstring text;
  double x, y, angle, width, height;
  int align;
  double box;  // the text's box width
};
// The drawn primitives of a container and the macros in it, in creation order, in the
// designation's own system.
struct Drawn {
  std::vector<Seg> segs;
  std::vector<ArcShape> arcs;
  std::vector<TextShape> texts;
  int colourings = 0;
  bool Empty() const { return segs.empty() && arcs.empty() && texts.empty() && colourings == 0; }
};

class IsoTest : public CoreTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A fresh drawer bound to the drawing and the command.
  std::unique_ptr<CDrawOboznSvHovISO> NewDrawer();
  // Draws the model with the reference line starting at (x0_, y0_) of the view.
  vtapi::IMacroObjectPtr Draw(CTextOboznSvHovISO& model, vtapi::vtShelfDirectionEnum direction = vtapi::vtLSRight,
                              int iMontHovISO = 0, bool bSvKonturISO = false);
  // Macros of the current view.
  std::vector<vtapi::IMacroObjectPtr> ViewMacros();
  static std::vector<vtapi::IMacroObjectPtr> InnerMacros(const vtapi::IMacroObjectPtr& macro);
  // What the container holds (recursively) in the designation's system of the last Draw.
  Drawn Read(const vtapi::IAPIObjectPtr& container, bool deep = true) const;
  // A macro of the view to draw single symbols into at the origin.
  vtapi::IMacroObjectPtr Scratch();
  double Width(const std::wstring& text);
  static CParamOboznSvHovISO Seam(int symbol, std::wstring main = L"", std::wstring count = L"",
                                  std::wstring length = L"", std::wstring pitch = L"");
  ParamLibCommand& Lib() { return seamline_->GetParLib(); }

  std::unique_ptr<CSeamline> seamline_;
  vtapi::IVeltraDocumentPtr drawing_;
  vtapi::IVeltraDocument2DPtr drawing2D_;
  IsoTestCommand command_;
  std::unique_ptr<CDrawOboznSvHovISO> drawer_;
  double x0_ = 100, y0_ = 50;
  double angle_ = 0;  // of the last Draw's reference line
};

}  // namespace seamline::test
