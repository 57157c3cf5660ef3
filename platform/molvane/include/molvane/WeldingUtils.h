#pragma once
// Free functions of the welding-object library: numbers as text, the kernel geometry of
// wrapped host objects, components and their faces, and the mass parameters as text.
#include <memory>
#include <string>
#include <vector>

#include "kernel/MbCurveEdge.h"
#include "kernel/MbFace.h"
#include "kernel/MbFloatGrid.h"
#include "kernel/MbSolid.h"
#include "molvane/CompTrObject.h"
#include "molvane/WeldingMassParam.h"

// The number with that many decimals (trailing zeros dropped), or in its shortest exact form
// for digits below 0; always with a point, whatever the locale.
std::wstring doubleToString(double value, int digits = -1);
// The number the text starts with (blanks before it skipped, a decimal comma taken as a
// point); the default for a text that is no number.
double stringToDouble(const std::wstring& text, double defaultValue);
// A number of the designation-parameter XML: printf's "%.17g", whatever the locale.
std::string xmlDoubleText(double value);

// A kernel object of a wrapped host object: the one of the kind asked for is set.
struct MathObject {
  std::shared_ptr<const MbFace> face;
  std::shared_ptr<const MbSurface> surface;
  std::shared_ptr<const MbCurve3D> curve;
  std::shared_ptr<const MbCurveEdge> edge;
  explicit operator bool() const { return face || surface || curve || edge; }
};

// A new copy of the wrapped object's kernel object of the kind (st_Surface, st_Curve3D,
// tt_Face, tt_CurveEdge), in the coordinates of the part being edited (the document's top
// part, in which the host hands out geometry); empty when the object has none.
MathObject GetMathObjWithTransform(const CompTrObject& wrapper, MbeSpaceType kind);
// The outer normal of the wrapped face at u, v; false for anything but a face.
bool getFaceNormal(const CompTrObject& wrapper, double u, double v, MbVector3D& normal);
// The component (the part) each object lies in; true when it is the same one.
bool isSameComponents(const CompTrObject& wrapper1, const CompTrObject& wrapper2);
// The faces of the bodies of the wrapped component (a part, a body or an element of one) and
// their grids at the part's sag, face by face.
bool getFacesAndGridsFromComponent(const CompTrObject& wrapper, std::vector<std::shared_ptr<const MbFace>>& faces,
                                   std::vector<MbFloatGrid>& grids);
// The faces of the bodies of the wrapped component alone.
std::vector<std::shared_ptr<const MbFace>> getComponentFaces(const CompTrObject& wrapper);

// The line midway between two curves (the second may run the other way), as a path curve.
std::shared_ptr<const MbCurve3D> getMidline(const MbCurve3D& curve1, const MbCurve3D& curve2);

// The mass parameters as text (an XML element), and back; false, changing nothing, for a text
// that is not one.
std::wstring getMassParam(const WeldingMassParam& mass);
bool setMassParam(const std::wstring& text, WeldingMassParam& mass);
