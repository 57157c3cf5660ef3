// The scenario step "properties": the values of the selected objects (of a drawing, or the
// product data of 3D designation objects), one line a property with the description's name.
#include <ostream>

#include "veltra/Scenario.h"
#include "vtapi/VtText.h"

namespace veltra {

void Scenario::ReportProperties() {
  vtapi::IVeltraDocumentPtr document = host_.ActiveDocument();
  vtapi::ISelectionManagerPtr selection = document;  // of a drawing or of a model
  if (!selection || selection->GetCount() == 0) {
    out_ << "  nothing selected\n";
    return;
  }
  vtapi::IPropertyMngPtr descriptions = vtapi::IDocumentServicesPtr(document)->GetPropertyMng();
  for (int32_t index = 0; index < selection->GetCount(); ++index) {
    out_ << "  object " << index + 1 << "\n";
    for (const auto& [id, value] : host_.ObjectProperties(document, selection->GetItem(index))) {
      vtapi::IPropertyPtr description = descriptions->GetProperty(id);
      out_ << "    " << id << " " << (description ? vtapi::WideToUtf8(description->GetName()) : std::string()) << " = "
           << value << "\n";
    }
  }
}

}  // namespace veltra
