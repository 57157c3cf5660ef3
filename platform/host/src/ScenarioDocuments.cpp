// Scenario steps on document files: open a drawing or fragment, write its picture.
#include <charconv>
#include <filesystem>
#include <ostream>

#include "veltra/Scenario.h"

#include "Application.h"
#include "vtapi/VtAPI2D.h"
#include "vtapi/VtTechnicalDemand.h"

namespace veltra {

// Scenario steps that open, activate, select in or picture a drawing run through here, each
// writing its outcome to the scenario output and returning success as a bool. Apart from opening
// and activating, they work on whichever document is active, so the order of steps in a scenario
// matters. EditMacroByLibrary builds on SelectMacro and takes the found object back out of the
// selection. ReportRequirements only reads the active drawing and prints its text.
bool Scenario::RunDocumentStep(const std::string& verb, const std::string& argument) {
  // This verb has to be handled before the check for an empty argument, because an empty name is
  // its way to end the editing.
  if (verb == "library-edit") return EditMacroByLibrary(argument);
  if (argument.empty()) return false;
  std::string error;
  if (verb == "open") {
    std::filesystem::path file = argument;
    // A relative name is looked for beside the scenario, then in the work folder, then below
    // the libraries (the files they ship).
    if (file.is_relative()) {
      // Both fallback paths are built from the bare relative name before file is overwritten with
      // the scenario folder's path; built later, they would start from the wrong path.
      const std::filesystem::path work = host_.Paths().work / file;
      const std::filesystem::path shipped = host_.Paths().libraries / file;
      file = folder_ / file;
      // A fallback is taken only while the current candidate is missing. If none exists, file
      // keeps the path beside the scenario and OpenDocument is called with that one.
      if (!std::filesystem::exists(file) && std::filesystem::exists(work)) file = work;
      if (!std::filesystem::exists(file) && std::filesystem::exists(shipped)) file = shipped;
    }
    const bool opened = static_cast<bool>(host_.OpenDocument(file, error));
    out_ << "  " << (opened ? "opened " + file.filename().string() : "not opened: " + error) << "\n";
    return opened;
  }
  if (verb == "select") return SelectMacro(argument);
  if (verb == "activate") return ActivateOpened(argument);
  // Any verb not matched above ends up here, with the argument as the picture's name.
  const bool written = host_.WritePicture(host_.ActiveDocument(), argument, error);
  out_ << "  " << (written ? "picture " + argument + ".svg, " + argument + ".png" : "no picture: " + error) << "\n";
  return written;
}

// Makes the open document of that file name (its last opened one) the active document.
bool Scenario::ActivateOpened(const std::string& fileName) {
  vtapi::IVeltraDocumentsPtr documents = host_.Api().GetDocuments();
  // Without a document list the index starts at -1 and the loop is skipped, which leads to the "no
  // open document" answer. With three documents it runs 2, 1, 0.
  for (int32_t i = documents ? documents->GetCount() - 1 : -1; i >= 0; --i) {
    vtapi::IVeltraDocumentPtr document = documents->GetItem(i);
    if (!document || ToUtf8(document->GetFileName()) != fileName) continue;
    host_.ActivateDocument(document);
    out_ << "  activated " << fileName << "\n";
    return true;
  }
  out_ << "  no open document " << fileName << "\n";
  return false;
}

// Selects the first macro object of that name in the views of the active drawing, or with
// " #n" after the name its n-th one (in view and object order).
bool Scenario::SelectMacro(const std::string& argument) {
  std::string name = argument;
  int wanted = 1;
  // The last mark counts, so "Seam #2 #3" asks for the third macro named "Seam #2".
  const std::size_t mark = argument.rfind(" #");
  if (mark != std::string::npos) {
    const char* first = argument.data() + mark + 2;
    const char* last = argument.data() + argument.size();
    int number = 0;
    const auto [end, error] = std::from_chars(first, last, number);
    // The tail must be a positive number down to its last character. Otherwise the whole argument
    // stays the name and the first match is wanted, so "Seam #2a" is looked up as it stands.
    if (error == std::errc() && end == last && number > 0) {
      name = argument.substr(0, mark);
      wanted = number;
    }
  }
  vtapi::IVeltraDocument2DPtr document = host_.ActiveDocument();
  vtapi::IViewsPtr views = document ? document->GetViewsAndLayersManager()->GetViews() : nullptr;
  const int32_t count = views ? views->GetCount() : 0;
  // Counts across all views and is not reset for each one, so a second match may lie in a later
  // view than the first.
  int found = 0;
  for (int32_t i = 0; i < count; ++i) {
    vtapi::IDrawingContainerPtr view = views->GetItem(i);
    vtapi::IMacroObjectsPtr macros = view ? view->GetMacroObjects() : nullptr;
    for (int32_t m = 0; macros && m < macros->GetCount(); ++m) {
      vtapi::IMacroObjectPtr macro = macros->GetItem(m);
      // The count goes up only for a matching name, because || stops at a mismatch. With wanted =
      // 2 the first match gives 1 and is passed over, the second gives 2 and is selected.
      if (ToUtf8(macro->GetName()) != name || ++found < wanted) continue;
      vtapi::ISelectionManagerPtr selection = document->GetSelectionManager();
      // Clearing first leaves the macro as the only selected object; EditMacroByLibrary relies on
      // this when it takes item 0.
      selection->Clear();
      selection->Select(vtapi::IVeltraAPIObjectPtr(macro));
      out_ << "  selected " << argument << "\n";
      return true;
    }
  }
  out_ << "  no macro " << argument << "\n";
  return false;
}

bool Scenario::EditMacroByLibrary(const std::string& name) {
  vtapi::IVeltraDocumentPtr active = host_.Api().GetActiveDocument();
  if (name.empty()) {
    host_.SetEditObject(active, nullptr);
    out_ << "  editing ended\n";
    return true;
  }
  if (!SelectMacro(name)) return false;
  vtapi::IVeltraDocument2DPtr document = active;
  vtapi::ISelectionManagerPtr selection = document ? document->GetSelectionManager() : nullptr;
  // The macro is held in its own pointer before the selection is cleared, as it could not be
  // fetched from there afterwards.
  vtapi::IVeltraAPIObjectPtr macro = selection && selection->GetCount() > 0 ? selection->GetItem(0) : nullptr;
  selection->Clear();
  host_.SetEditObject(active, macro);
  out_ << "  editing " << name << "\n";
  return static_cast<bool>(macro);
}

// The lines of the active drawing's technical requirements, numbered items marked.
void Scenario::ReportRequirements() {
  vtapi::ITechnicalDemandPtr requirements = host_.ActiveDocument();
  vtapi::ITextPtr text = requirements ? requirements->GetText() : nullptr;
  if (!text) {
    out_ << "  no technical requirements\n";
    return;
  }
  out_ << "  technical requirements, " << text->GetLineCount() << " lines\n";
  for (int32_t i = 0; i < text->GetLineCount(); ++i) {
    vtapi::ITextLinePtr line = text->GetLine(i);
    vtapi::ITextParagraphPtr paragraph = line;
    // The numbering state belongs to the paragraph interface, so the line is converted first. A
    // line that does not give one is printed as not numbered.
    const bool numbered = paragraph && paragraph->GetParagraphState() == vtapi::vtParagraphNumbered;
    out_ << "    " << (numbered ? "* " : "  ") << ToUtf8(line->GetStr()) << "\n";
  }
}

}  // namespace veltra
