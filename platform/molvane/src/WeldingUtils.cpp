/*
 * Collects helpers for welding code: reaching kernel geometry through host objects, finding the
 * faces around a selection, building a line midway between two curves, and turning numbers and
 * mass settings into text and back. Face lookups start from a wrapper, settle which part or body
 * is meant, and then filter the part's faces. Mass settings travel as XML text, where getMassParam
 * and setMassParam must agree on element and attribute names. Helpers that look up objects report
 * absence by a null, an empty result or false.
 */
#include "molvane/WeldingUtils.h"

#include <charconv>
#include <cmath>
#include <pugixml.hpp>
#include <sstream>

#include "kernel/MbLineSegment3D.h"
#include "kernel/MbSweep.h"
#include "vtapi/VtModel3D.h"
#include "vtapi/VtPoint3D.h"

namespace {

vtapi::IModelObjectPtr ModelObject(const CompTrObject& wrapper) { return vtapi::IModelObjectPtr(wrapper.object()); }

// The part an object lies in: a part answers itself.
vtapi::IPart3DPtr PartOf(const vtapi::IModelObjectPtr& object) {
  if (!object) return nullptr;
  if (vtapi::IPart3DPtr part = object) return part;
  return vtapi::IPart3DPtr(object->GetPart());
}

std::vector<vtapi::IModelObjectPtr> Items(const vtapi::IModelObjectCollectionPtr& collection) {
  std::vector<vtapi::IModelObjectPtr> items;
  for (int32_t i = 0; collection && i < collection->GetCount(); ++i) items.push_back(collection->GetItem(i));
  return items;
}

bool IsElement(const vtapi::IModelObjectPtr& object) {
  const vtapi::IVeltraAPIObjectPtr typed = object;
  if (!typed) return false;
  const auto type = typed->GetObjectType();
  return type == vtapi::vt3d_face || type == vtapi::vt3d_edge || type == vtapi::vt3d_vertex;
}

// The face objects of a part, a body, or of the body of a face, edge or vertex (of a 3D point:
// of the face or edge it is built on).
std::vector<vtapi::IModelObjectPtr> FaceObjects(const vtapi::IModelObjectPtr& given) {
  const vtapi::IPoint3DPtr point = given;
  // A 3D point is replaced by what it is built on; a point without a parent ends in an empty list.
  const vtapi::IModelObjectPtr object = point ? point->GetParentReference() : given;
  if (!object) return {};
  if (vtapi::IPart3DPtr part = object) return Items(part->GetEntityCollection(vtapi::vt3d_face));
  // A face, edge or vertex is owned by its body, so one step up reaches it; anything else is taken
  // to be the body itself.
  const vtapi::IModelObjectPtr body = IsElement(object) ? object->GetOwner() : object;
  const vtapi::IPart3DPtr part = body ? body->GetPart() : nullptr;
  if (!part) return {};
  std::vector<vtapi::IModelObjectPtr> faces;
  // The part lists the faces of all its bodies, so they are narrowed down by owner.
  for (const auto& face : Items(part->GetEntityCollection(vtapi::vt3d_face)))
    if (vtapi::IsSameObject(face->GetOwner(), body)) faces.push_back(face);
  return faces;
}

// Points taken along each curve for the line between two curves.
constexpr int kMidlineSegments = 32;

// The point at the fraction of the curve's length.
MbCartPoint3D PointAtFraction(const MbCurve3D& curve, double fraction) {
  double t = curve.GetTMin();
  // The parameter moves by arc length from the start of the curve, so the samples are evenly
  // spaced even where the curve's own parameter is not.
  curve.DistanceAlong(t, fraction * curve.GetLength(), 1);
  MbCartPoint3D point;
  curve.PointOn(t, point);
  return point;
}

// A body's edge with the faces on its sides (the first the plus side); a curve has none.
std::shared_ptr<const MbCurveEdge> EdgeWithFaces(const vtapi::IModelGeometryPtr& geometry,
                                                 const std::shared_ptr<const MbCurve3D>& curve) {
  std::vector<std::shared_ptr<const MbFace>> sides;
  for (const auto& face : Items(geometry->GetConnected(vtapi::vt3d_face))) {
    const vtapi::IModelGeometryPtr faceGeometry = face;
    if (auto kernelFace = faceGeometry ? faceGeometry->GetFace() : nullptr) sides.push_back(std::move(kernelFace));
  }
  // Exactly two sides are needed below: a missing one becomes null and any beyond the second is
  // dropped. An edge with a single face gets that face as the plus side.
  sides.resize(2);
  return std::make_shared<MbCurveEdge>(curve, sides[0], sides[1]);
}

}  // namespace

// Joins the midpoints of 33 matching samples into a path of 32 straight segments, so the result
// approximates the midline of curved input. The direction of the second curve is judged by which
// of its ends lies nearer the start of the first.
std::shared_ptr<const MbCurve3D> getMidline(const MbCurve3D& curve1, const MbCurve3D& curve2) {
  // The second curve may run the other way.
  const bool reversed = curve1.GetLimitPoint(1).DistanceToPoint(curve2.GetLimitPoint(1)) >
                        curve1.GetLimitPoint(1).DistanceToPoint(curve2.GetLimitPoint(2));
  std::vector<std::shared_ptr<const MbCurve3D>> segments;
  MbCartPoint3D previous;
  for (int i = 0; i <= kMidlineSegments; ++i) {
    const double fraction = static_cast<double>(i) / kMidlineSegments;
    const MbCartPoint3D a = PointAtFraction(curve1, fraction);
    // For a first curve from (0, 0, 0) to (10, 0, 0) and a second from (10, 4, 0) to (0, 4, 0),
    // the starts are about 10.8 apart but start and end only 4, so the second is read backwards.
    // The first midpoint is then (0, 2, 0) and not (5, 2, 0).
    const MbCartPoint3D b = PointAtFraction(curve2, reversed ? 1 - fraction : fraction);
    const MbCartPoint3D middle((a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2);
    // The first pass has no previous point and only sets it.
    if (i > 0) segments.push_back(std::make_shared<MbLineSegment3D>(previous, middle));
    previous = middle;
  }
  return std::make_shared<MbPathCurve>(MbSweepPath(segments));
}

// Negative digits ask for the shortest text that reads back as the same value; otherwise digits is
// the largest number of decimals, with trailing zeros cut. With 2 digits, 2.5 gives "2.5" and 3
// gives "3".
std::wstring doubleToString(double value, int digits) {
  char buffer[64];
  const auto result = digits < 0
                          ? std::to_chars(buffer, buffer + sizeof buffer, value)
                          : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, digits);
  std::string text(buffer, result.ptr);
  // Zeros are cut only after a decimal point; without this test 100 with 0 digits would shrink to
  // "1".
  if (digits > 0 && text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  // A small negative value can round to nothing: -0.001 with 2 digits goes from "-0.00" to "-0"
  // and ends as "0".
  if (text == "-0") text = "0";
  return {text.begin(), text.end()};
}

// Accepts a comma or a point as the decimal sign regardless of locale, and ignores text after the
// number, so "12,5 mm" gives 12.5. Blank text gives the default.
double stringToDouble(const std::wstring& text, double defaultValue) {
  std::string narrow;
  size_t start = text.find_first_not_of(L" \t\r\n");
  if (start == std::wstring::npos) return defaultValue;
  for (size_t i = start; i < text.size() && text[i] < 128; ++i)
    narrow += static_cast<char>(text[i] == L',' ? L'.' : text[i]);
  // std::from_chars does not accept a leading plus sign, so it is removed first.
  if (!narrow.empty() && narrow.front() == '+') narrow.erase(0, 1);
  double value = 0;
  const auto result = std::from_chars(narrow.data(), narrow.data() + narrow.size(), value);
  // Text without a number and values out of range come back as an error, while "inf" and "nan"
  // parse without one; the finite check sends those to the default as well.
  if (result.ec != std::errc() || !std::isfinite(value)) return defaultValue;
  return value;
}

// Seventeen significant digits are enough for any double to read back unchanged, at the price of
// longer text: 0.1 is written as 0.10000000000000001.
std::string xmlDoubleText(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
  return {buffer, result.ptr};
}

// Fills only the member that belongs to the requested kind. When the object has no such geometry,
// or none at all, the member stays null, so callers test it before use.
MathObject GetMathObjWithTransform(const CompTrObject& wrapper, MbeSpaceType kind) {
  MathObject math;
  vtapi::IModelGeometryPtr geometry = wrapper.object();
  if (!geometry) return math;
  switch (kind) {
    case tt_Face:
      math.face = geometry->GetFace();
      break;
    case st_Surface:
      if (const auto face = geometry->GetFace()) math.surface = std::make_shared<MbSurface>(face->GetSurface());
      break;
    case st_Curve3D:
      // The caller gets a duplicate of the curve, while the edge case below passes on the curve it
      // was given.
      if (const auto curve = geometry->GetCurve()) math.curve = curve->Duplicate();
      break;
    case tt_CurveEdge:
      if (const auto curve = geometry->GetCurve()) math.edge = EdgeWithFaces(geometry, curve);
      break;
  }
  return math;
}

// The normal is written only when the object has a face; on false the caller's vector is
// untouched.
bool getFaceNormal(const CompTrObject& wrapper, double u, double v, MbVector3D& normal) {
  const MathObject math = GetMathObjWithTransform(wrapper, tt_Face);
  if (!math.face) return false;
  math.face->Normal(u, v, normal);
  return true;
}

bool isSameComponents(const CompTrObject& wrapper1, const CompTrObject& wrapper2) {
  const vtapi::IPart3DPtr part1 = PartOf(ModelObject(wrapper1)), part2 = PartOf(ModelObject(wrapper2));
  // Two objects without a part do not count as the same component, as both parts must exist.
  return part1 && part2 && vtapi::IsSameObject(part1, part2);
}

// Objects that yield no kernel face are left out, so the result can be shorter than the host's
// face list.
std::vector<std::shared_ptr<const MbFace>> getComponentFaces(const CompTrObject& wrapper) {
  std::vector<std::shared_ptr<const MbFace>> faces;
  for (const auto& object : FaceObjects(ModelObject(wrapper)))
    if (vtapi::IModelGeometryPtr geometry = object)
      if (auto face = geometry->GetFace()) faces.push_back(std::move(face));
  return faces;
}

// Appends one grid for each face in the same order, so indices in the two lists match if they had
// equal lengths on entry. When no face is found nothing is appended.
bool getFacesAndGridsFromComponent(const CompTrObject& wrapper, std::vector<std::shared_ptr<const MbFace>>& faces,
                                   std::vector<MbFloatGrid>& grids) {
  const auto found = getComponentFaces(wrapper);
  if (found.empty()) return false;
  const vtapi::IPart3DPtr part = PartOf(ModelObject(wrapper));
  // The part's own sag sets how finely faces are divided; 0.1 stands in when no part is found.
  const MbStepData step(ist_SpaceStep, part ? part->GetSag() : 0.1);
  for (const auto& face : found) {
    faces.push_back(face);
    grids.emplace_back();
    face->CalculateGrid(step, grids.back());
  }
  return true;
}

std::wstring getMassParam(const WeldingMassParam& mass) {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("MassParam");
  root.append_attribute("Method").set_value(static_cast<int>(mass.m_calcMethod));
  root.append_attribute("MethodText").set_value(pugi::as_utf8(mass.m_calcMethodText).c_str());
  root.append_attribute("DensityType").set_value(static_cast<int>(mass.m_densityParam.m_densityType));
  const DensityMaterialParam& material = mass.m_densityParam.m_densityTypeParam;
  // Doubles go through xmlDoubleText, so the density read back by setMassParam is exactly the one
  // written.
  root.append_attribute("Density").set_value(xmlDoubleText(material.m_density).c_str());
  root.append_attribute("MaterialName").set_value(pugi::as_utf8(material.m_materialName).c_str());
  root.append_attribute("MaterialLocation").set_value(pugi::as_utf8(material.m_materialLocation).c_str());
  for (const auto& [method, param] : mass.m_massCalcParams) {
    // Methods without a parameter object are not written, so they are absent from the map after
    // reading, not present with a null.
    if (!param) continue;
    pugi::xml_node calc = root.append_child("Calc");
    calc.append_attribute("Method").set_value(static_cast<int>(method));
    calc.append_attribute("Value").set_value(xmlDoubleText(param->m_value).c_str());
    calc.append_attribute("AreaMethod").set_value(static_cast<int>(param->m_areaMethod));
  }
  std::ostringstream out;
  // Raw output without a declaration keeps the text free of added line breaks and indents.
  document.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
  return pugi::as_wide(out.str());
}

// Fills a fresh object and moves it out at the end, so mass is untouched when the text does not
// parse or has no MassParam root. Missing attributes read as 0 or empty text and are not treated
// as errors.
bool setMassParam(const std::wstring& text, WeldingMassParam& mass) {
  pugi::xml_document document;
  if (!document.load_string(pugi::as_utf8(text).c_str())) return false;
  const pugi::xml_node root = document.child("MassParam");
  if (!root) return false;
  // Uses stringToDouble so that the result does not depend on the locale; a missing or unreadable
  // number becomes 0.
  const auto number = [](const pugi::xml_attribute& attribute) {
    return stringToDouble(pugi::as_wide(attribute.value()), 0);
  };
  WeldingMassParam read;
  read.m_calcMethod = static_cast<MassCalculationMethod>(root.attribute("Method").as_int());
  read.m_calcMethodText = pugi::as_wide(root.attribute("MethodText").value());
  read.m_densityParam.m_densityType = static_cast<WeldingDensityType>(root.attribute("DensityType").as_int());
  DensityMaterialParam& material = read.m_densityParam.m_densityTypeParam;
  material.m_density = number(root.attribute("Density"));
  material.m_materialName = pugi::as_wide(root.attribute("MaterialName").value());
  material.m_materialLocation = pugi::as_wide(root.attribute("MaterialLocation").value());
  // The method is the map key, so if two Calc elements name the same method, the later one
  // replaces the earlier.
  for (const pugi::xml_node calc : root.children("Calc"))
    read.m_massCalcParams[static_cast<MassCalculationMethod>(calc.attribute("Method").as_int())] =
        std::make_shared<MassCalcParam>(
            MassCalcParam{number(calc.attribute("Value")),
                          static_cast<CrossSectionalAreaMethod>(calc.attribute("AreaMethod").as_int())});
  mass = std::move(read);
  return true;
}
