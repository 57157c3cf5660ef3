// The sheets of a drawing and the files linked to a 2D document, as the document keeps them.
#include "Document.h"

namespace veltra {
namespace {

class SheetFormat final : public HostObject<vtapi::ISheetFormat> {
 public:
  // Holds a copy of the sheet's data, so a format already handed out does not change when
  // Host::SetSheets replaces the list.
  explicit SheetFormat(SheetSpec spec) : spec_(spec) {}
  int32_t GetFormat() override { return spec_.format; }
  bool GetVerticalOrientation() override { return spec_.vertical; }
  int32_t GetFormatMultiplicity() override { return spec_.multiplicity; }
  double GetFormatWidth() override { return spec_.width; }
  double GetFormatHeight() override { return spec_.height; }

 private:
  SheetSpec spec_;
};

class SheetsAndLinks final : public HostObject<vtapi::IDocumentSheetsAndLinks, vtapi::ISheets> {
 public:
  // The hold keeps the document alive as long as a caller has this object, which makes the plain
  // reference usable.
  explicit SheetsAndLinks(Document& document)
      : document_(document), hold_(vtapi::IAPIObjectPtr(static_cast<vtapi::IVeltraDocument*>(&document))) {}

  vtapi::ISheetsPtr GetSheets() override {
    // Other 2D documents get null here but can still be asked for their external files.
    if (document_.GetDocumentType() != vtapi::vtDocumentDrawing) return nullptr;
    return vtapi::ISheetsPtr(static_cast<vtapi::ISheets*>(this));
  }
  bool GetExternalFiles(std::vector<vtapi::ExternalFileInfo>& files) override {
    // False means that the list is unavailable, and files is left untouched; an available but
    // empty list gives true.
    if (!document_.externalFilesAvailable) return false;
    files = document_.ExternalFiles();
    return true;
  }
  int32_t GetCount() override { return static_cast<int32_t>(document_.Sheets().size()); }
  vtapi::ISheetFormatPtr GetSheetFormat(int32_t index) override {
    // Indexes run from 0 to GetCount() - 1; others give null.
    if (index < 0 || index >= GetCount()) return nullptr;
    return MakeHostObject<vtapi::ISheetFormat, SheetFormat>(document_.Sheets()[static_cast<size_t>(index)]);
  }

 private:
  Document& document_;
  vtapi::IAPIObjectPtr hold_;
};

// Gives null for a null document or one without a drawing, so the setters below silently do
// nothing for them. The cast relies on the host's documents being Document objects.
Document* TwoD(const vtapi::IVeltraDocumentPtr& document) {
  auto* impl = static_cast<Document*>(document.get());
  return impl && impl->GetDrawing() ? impl : nullptr;
}

}  // namespace

vtapi::IAPIObjectPtr NewSheetsAndLinks(Document& document) {
  return MakeHostObject<vtapi::IDocumentSheetsAndLinks, SheetsAndLinks>(document);
}

void Host::SetSheets(const vtapi::IVeltraDocumentPtr& document, const std::vector<SheetSpec>& sheets) {
  // Replaces the whole list. SheetsAndLinks objects already handed out read the document on each
  // call and so see the new sheets at once.
  if (Document* impl = TwoD(document)) impl->Sheets() = sheets;
}

void Host::SetExternalFiles(const vtapi::IVeltraDocumentPtr& document,
                            const std::vector<vtapi::ExternalFileInfo>& files, bool available) {
  if (Document* impl = TwoD(document)) {
    impl->ExternalFiles() = files;
    impl->externalFilesAvailable = available;
  }
}

bool Host::IsReadOnly(const vtapi::IVeltraDocumentPtr& document) {
  const auto* impl = static_cast<Document*>(document.get());
  // A null document counts as not read-only.
  return impl && impl->readOnly;
}

}  // namespace veltra
