// The redraw of a 2D document's window: the host draws the window anew at once; the modes
// asked for are kept in order for those who watch them.
#include "DocumentRedraw.h"

#include "Document.h"
#include "Drawing.h"
#include "vtapi/VtTablePictures.h"

namespace veltra {

namespace {

class DocumentRedraw final : public HostObject<vtapi::IDocumentRedraw> {
 public:
  explicit DocumentRedraw(Document& document)
      : document_(document), hold_(static_cast<vtapi::IVeltraDocument*>(&document)) {}
  void RedrawDocument(int32_t mode) override {
    if (Drawing* drawing = document_.GetDrawing()) drawing->RedrawModes().push_back(mode);
  }

 private:
  Document& document_;
  vtapi::IAPIObjectPtr hold_;
};

}  // namespace

vtapi::IAPIObject* QueryDocumentRedraw(Document& document, vtapi::IAPIObjectIID id) {
  if (id != vtapi::IDocumentRedraw::IID || !document.GetDrawing()) return nullptr;
  return MakeHostObject<vtapi::IDocumentRedraw, DocumentRedraw>(document)->QueryInterface(id);
}

}  // namespace veltra
