/*
 * Lets the user choose a material in the host's dialog and returns the choice as an XML text of
 * named property values. SelectMaterial collects the values, Property writes one element, and
 * Escaped and Number make text and figures fit for XML. A location in the gluing group may replace
 * the dialog's density with that of a known glue and add two more properties.
 */
#include "hlp22/TessaraIntegrator.h"

#include <cstdio>

#include "hlp22/VeltraAppl.h"
#include "vtapi/VtDialogs.h"

namespace {

// Works character by character on the source, so the ampersand of an entity just written is not
// escaped again: a<b&c becomes a&lt;b&amp;c.
std::wstring Escaped(const std::wstring& text) {
  std::wstring out;
  for (wchar_t c : text) {
    switch (c) {
      case L'&': out += L"&amp;"; break;
      case L'<': out += L"&lt;"; break;
      case L'>': out += L"&gt;"; break;
      case L'"': out += L"&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::wstring Number(double value) {
  char text[64];
  // Seventeen significant digits are enough to read the same double back, at the price of long
  // forms such as 0.90000000000000002 for 0.9.
  std::snprintf(text, sizeof text, "%.17g", value);
  // The C locale's decimal point is not promised under every user locale.
  std::wstring out;
  for (const char* c = text; *c; ++c) out += *c == ',' ? L'.' : static_cast<wchar_t>(*c);
  return out;
}

// The attributes go in unescaped and must be ready XML with a leading space; name and value are
// escaped here.
std::wstring Property(const std::wstring& name, const std::wstring& attributes, const std::wstring& value) {
  return L"        <TesPropValue Name=\"" + Escaped(name) + L"\"" + attributes + L">" + Escaped(value) +
         L"</TesPropValue>\n";
}

// The glues of the reference data's gluing group: density in kg/m3, layer thickness in m and
// fill coefficient.
struct CatalogueGlue {
  const wchar_t* name;
  double density, thickness, fill;
};
constexpr CatalogueGlue kGlues[] = {
    {L"БФ-2", 1100, 0.0001, 0.9},
    {L"ВК-9", 1300, 0.0002, 1},
    {L"ЭД-20", 1160, 0.00015, 1},
};
// The id of the gluing group in a catalogue location.
constexpr wchar_t kGluingGroup[] = L"ff0aabbb-6bab-4e0d-b2d2-06e015f0450e";

// Both conditions must hold: the location contains the group's id and the name matches exactly,
// including case. Otherwise the result is null and the dialog's density is used.
const CatalogueGlue* FindGlue(const std::wstring& location, const std::wstring& name) {
  if (location.find(kGluingGroup) == std::wstring::npos) return nullptr;
  for (const CatalogueGlue& glue : kGlues)
    if (name == glue.name) return &glue;
  return nullptr;
}

}  // namespace

std::vector<std::wstring> TessaraIntegrator::SelectMaterial(const std::wstring& location,
                                                            const std::vector<std::wstring>& properties) {
  vtapi::IApplication* application = VeltraAppl::GetVeltra();
  vtapi::IApplicationDialogsUtilsPtr utils =
      application ? vtapi::IApplicationDialogsUtilsPtr(vtapi::SmartPtr<vtapi::IApplication>(application)) : nullptr;
  if (!utils) return {};
  vtapi::IChoiceMaterialDialogParamPtr choice = utils->GetParamStruct(vtapi::kChoiceMaterialDialogParamKind);
  // A dialog closed without a choice ends in the same empty result as a missing application or
  // dialog service.
  if (!choice || !utils->ChoiceMaterial(application->GetMainWindowHandle(), vtapi::IAPIObjectPtr(choice))) return {};
  std::wstring xml =
      L"<ArrayOfArrayOfTesPropValue xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
      L"    <ArrayOfTesPropValue>\n";
  xml += Property(L"Name", L" Type=\"String\"", choice->GetMaterialName());
  xml += Property(L"Location", L" Type=\"String\"", location);
  const CatalogueGlue* glue = FindGlue(location, choice->GetMaterialName());
  // The dialog's density is multiplied by 1000 to stand in the same unit as the table of glues:
  // 7.85 is written as 7850. A glue's density is already in that unit and goes in as it is.
  for (const std::wstring& property : properties)
    xml += Property(property, L" Source=\"ByProcess\"", Number(glue ? glue->density : choice->GetDensity() * 1000));
  if (glue) {
    xml += Property(L"Толщина клеевого шва", L" Source=\"ByProcess\"", Number(glue->thickness));
    xml += Property(L"Коэффициент заполнения", L" Source=\"ByProcess\"", Number(glue->fill));
  }
  xml += L"    </ArrayOfTesPropValue>\n</ArrayOfArrayOfTesPropValue>\n";
  return {xml};
}

// The single instance is created on the first call and lives until the program ends; callers must
// not delete the pointer.
TessaraIntegrator* getTessaraIntegrator() {
  static TessaraIntegrator integrator;
  return &integrator;
}
