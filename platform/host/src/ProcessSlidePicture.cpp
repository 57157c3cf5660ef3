// The picture of what a panel's slide box shows, written while the process runs.
#include "Document.h"
#include "Drawing.h"
#include "Picture.h"
#include "Process.h"
#include "vtapi/VtText.h"

namespace veltra {

// Writes the drawing behind a slide box of the running panel as a picture into the host's work
// folder, under the name the event carries. The control leads to its document and that to the
// drawing; when one is missing, no picture is written. Each outcome adds one transcript line.
void Process::PictureSlideBox(const ProcessEvent& event, ProcessParam& panel) {
  vtapi::IPropertySlideBoxPtr box = panel.FindControl(event.id);
  vtapi::IVeltraDocumentPtr document = box ? box->GetDocument() : nullptr;
  Drawing* drawing = document ? static_cast<Document*>(document.get())->GetDrawing() : nullptr;
  const std::string name = ToUtf8(event.value);
  if (!drawing) {
    app_.transcript.push_back("  [panel] slide box " + std::to_string(event.id) + " shows no drawing");
    return;
  }
  std::string error;
  const bool written = WritePictures(drawing->Root(), app_.paths.work / name, error);
  app_.transcript.push_back("  [panel] " + (written ? "picture " + name + ".svg, " + name + ".png" : "no picture: " + error));
}

}  // namespace veltra
