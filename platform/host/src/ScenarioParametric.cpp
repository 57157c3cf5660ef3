// Scenario steps on parametric documents: the user sets a variable, rebuilds, lists the
// variables and dimensions.
#include <ostream>
#include <sstream>

#include "veltra/Scenario.h"

#include "Application.h"

namespace veltra {

namespace {

// The classic locale keeps the decimal point a dot whatever the global locale is. The stream's
// default precision leaves six significant digits, so 1234567 prints as 1.23457e+06.
std::string Number(double value) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << value;
  return out.str();
}

// The one view is asked for two interfaces, its symbols and its link from dimensions to variables;
// a null view, or one without either of them, prints nothing.
void PrintDimensions(std::ostream& out, const vtapi::IViewPtr& view) {
  vtapi::ISymbols2DContainerPtr symbols = view;
  vtapi::IViewParametricPtr parametric = view;
  if (!symbols || !parametric) return;
  // The collection parameter is generic because each kind of dimension has its own collection
  // type. A null collection ends the loop at its first test, and a dimension with no variable
  // shows "-" for the name.
  const auto print = [&](const char* kind, auto collection) {
    for (int32_t i = 0; collection && i < collection->GetCount(); ++i) {
      vtapi::IDimension2DPtr dimension = collection->GetItem(i);
      vtapi::IVariablePtr variable = parametric->GetDimensionVariable(dimension);
      out << "  " << kind << " " << (variable ? ToUtf8(variable->GetName()) : std::string("-")) << " \""
          << ToUtf8(dimension->GetDimensionText()->GetStr()) << "\"\n";
    }
  };
  print("linear", symbols->GetLineDimensions());
  print("diametral", symbols->GetDiametralDimensions());
  print("radial", symbols->GetRadialDimensions());
  print("angular", symbols->GetAngleDimensions());
}

}  // namespace

// Any verb other than the two tested here is taken as setting a variable, so the caller must route
// only parametric steps to it.
bool Scenario::RunParametricStep(const std::string& verb, std::istringstream& in) {
  vtapi::IParametricDocumentPtr document = host_.ActiveDocument();
  if (!document) {
    out_ << "  no parametric document is active\n";
    return false;
  }
  if (verb == "rebuild") {
    // A rebuild the host refuses is the user's outcome, not a broken step: the host says why.
    out_ << "  " << (document->RebuildDocument() ? "rebuilt" : "not rebuilt") << "\n";
    return true;
  }
  if (verb == "variables") {
    for (const auto& variable : document->GetVariables(vtapi::vtVariablesAll))
      out_ << "  " << ToUtf8(variable->GetName()) << " = " << Number(variable->GetValue())
           << (variable->GetExpression().empty() ? "" : " (" + ToUtf8(variable->GetExpression()) + ")") << "\n";
    vtapi::IVeltraDocument2DPtr drawing = document;
    vtapi::IViewsPtr views = drawing->GetViewsAndLayersManager()->GetViews();
    for (int32_t i = 0; views && i < views->GetCount(); ++i) PrintDimensions(out_, views->GetItem(i));
    return true;
  }
  std::string name;
  double value = 0;
  // The name ends at the first blank and a number must follow, as in "width 25.5".
  if (!(in >> name >> value)) return false;
  for (const auto& variable : document->GetVariables(vtapi::vtVariablesAll)) {
    if (ToUtf8(variable->GetName()) != name) continue;
    variable->SetValue(value);
    // Echoes the number that was asked for, not one read back; no rebuild is requested here, that
    // is a step of its own.
    out_ << "  " << name << " = " << Number(value) << "\n";
    return true;
  }
  out_ << "  no variable " << name << "\n";
  return false;
}

}  // namespace veltra
