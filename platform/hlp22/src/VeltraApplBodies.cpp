/*
 * Assigns a material to a body and composes the heading of a document. The density is converted to
 * the unit that the body's material interface takes, and the heading falls back on the top part's
 * name when the document has no file name.
 */
#include "hlp22/VeltraApplBodies.h"

#include "hlp22/VeltraApplModel.h"
#include "vtapi/VtBodyMaterial.h"

namespace VeltraAppl {

namespace {
// Grams per cubic metre to kilograms per cubic millimetre.
constexpr double kGramsPerCubicMetreInKgPerCubicMm = 1e-12;
}  // namespace

bool SetMassInertiaParamsToBody(const vtapi::IModelObjectPtr& body, double density, const std::wstring& materialName,
                                const std::wstring& materialLocation, const std::wstring&, int32_t,
                                const std::wstring& libraryName) {
  // An object without the material interface is refused with false; otherwise the result is the
  // host's own answer.
  vtapi::IBodyMaterialPtr material = vtapi::IAPIObjectPtr(body);
  if (!material) return false;
  // For example 7850000 grams per cubic metre becomes 0.00000785 kilograms per cubic millimetre.
  return material->SetMaterial(density * kGramsPerCubicMetreInKgPerCubicMm, materialName, materialLocation,
                               libraryName);
}

std::wstring MakeHead(const vtapi::IVeltraDocument3DPtr& document) {
  vtapi::IVeltraDocumentPtr common = vtapi::IAPIObjectPtr(document);
  if (!common) return {};
  std::wstring name = common->GetFileName();
  // A document not saved yet has no file name to show. If the part is missing too, the heading is
  // just the prefix.
  if (name.empty()) {
    const vtapi::IModelObjectPtr top(GetWorkPart(document));
    if (top) name = top->GetName();
  }
  return L"Документ: " + name;
}

}  // namespace VeltraAppl
