// The scenario steps "properties": the values of the selected objects (of a drawing, or the
// product data of 3D designation objects), one line a property with the description's name;
// "document-properties": the values the active document keeps for itself; "part-properties": the
// values the top part of a 3D document keeps.
#include <ostream>

#include "Document.h"
#include "ModelPart.h"
#include "veltra/Scenario.h"
#include "vtapi/VtText.h"

namespace veltra {

namespace {

void WriteValues(std::ostream& out, const std::vector<std::pair<vtapi::NumericId, std::string>>& values,
                 const vtapi::IPropertyMngPtr& descriptions) {
  for (const auto& [id, value] : values) {
    vtapi::IPropertyPtr description = descriptions ? descriptions->GetProperty(id) : nullptr;
    out << "    " << id << " " << (description ? vtapi::WideToUtf8(description->GetName()) : std::string()) << " = "
        << value << "\n";
  }
}

}  // namespace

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
    WriteValues(out_, host_.ObjectProperties(document, selection->GetItem(index)), descriptions);
  }
}

void Scenario::ReportDocumentProperties() {
  vtapi::IVeltraDocumentPtr document = host_.ActiveDocument();
  vtapi::IDocumentServicesPtr services = document;
  if (!services) {
    out_ << "  no document\n";
    return;
  }
  const auto values = host_.ObjectProperties(document, document);
  out_ << "  document properties" << (values.empty() ? ": none" : "") << "\n";
  WriteValues(out_, values, services->GetPropertyMng());
}

void Scenario::ReportPartProperties(std::istringstream& in) {
  vtapi::IVeltraDocumentPtr document = host_.ActiveDocument();
  Model3D* model = document ? static_cast<Document*>(document.get())->Model() : nullptr;
  if (!model) {
    out_ << "  no part\n";
    return;
  }
  long long only = 0;
  const bool one = static_cast<bool>(in >> only);
  auto values = host_.ObjectProperties(document, vtapi::IAPIObjectPtr(static_cast<vtapi::IModelObject*>(&model->Top())));
  if (one) std::erase_if(values, [&](const auto& value) { return static_cast<long long>(value.first) != only; });
  out_ << "  part properties" << (values.empty() ? ": none" : "") << "\n";
  WriteValues(out_, values, vtapi::IDocumentServicesPtr(document)->GetPropertyMng());
}

}  // namespace veltra
