// STEP files of assemblies through the modeller's document of named shapes.
#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_Printer.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <Standard_Failure.hxx>
#include <TDF_ChildIterator.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopLoc_Location.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <system_error>

#include "OcctData.h"
#include "kernel/MbStepExchange.h"

namespace {

// The modeller's strings hold 16-bit units, so where wchar_t is wider a code such as 0x1F600 is
// above 0xFFFF and becomes a question mark.
TCollection_ExtendedString ToExtended(const std::wstring& text) {
  TCollection_ExtendedString result;
  for (wchar_t c : text) result.AssignCat(static_cast<Standard_ExtCharacter>(c <= 0xFFFF ? c : L'?'));
  return result;
}

std::wstring FromExtended(const TCollection_ExtendedString& text) {
  std::wstring result;
  // The modeller's strings count from 1, so the last character is at Length() itself.
  for (int i = 1; i <= text.Length(); ++i) result += static_cast<wchar_t>(text.Value(i));
  return result;
}

// A file name in a message: its bytes are UTF-8 (a path's own wide form converts by the C++
// locale, which fails outside ASCII).
std::wstring PathText(const std::filesystem::path& file) {
  return FromExtended(TCollection_ExtendedString(file.string().c_str(), Standard_True));
}

// An empty string means that the label has no name; AddComponent and ReadStepFile rely on it to
// fall back to another label's name.
std::wstring NameOf(const TDF_Label& label) {
  Handle(TDataStd_Name) name;
  return label.FindAttribute(TDataStd_Name::GetID(), name) ? FromExtended(name->Get()) : std::wstring();
}

// A document of named shapes, closed with the object.
class ShapeDocument {
 public:
  // The application is one object shared by the whole process and keeps track of its open
  // documents, which is why each document must be closed.
  ShapeDocument() : application_(XCAFApp_Application::GetApplication()) {
    application_->NewDocument("MDTV-XCAF", document_);
  }
  ~ShapeDocument() { application_->Close(document_); }
  // A copy would close the same document a second time.
  ShapeDocument(const ShapeDocument&) = delete;
  ShapeDocument& operator=(const ShapeDocument&) = delete;
  Handle(TDocStd_Document) Document() const { return document_; }
  Handle(XCAFDoc_ShapeTool) Shapes() const { return XCAFDoc_DocumentTool::ShapeTool(document_->Main()); }

 private:
  Handle(XCAFApp_Application) application_;
  Handle(TDocStd_Document) document_;
};

// In an assembly the component label is a reference: it holds the placement, while the label it
// refers to holds the shape. A label that is no reference stands for itself and gets the identity
// placement. A component that is an assembly in turn is not taken apart; its shape comes as one
// compound.
void AddComponent(const TDF_Label& label, const Handle(XCAFDoc_ShapeTool)& shapes, MbStepAssembly& assembly) {
  TDF_Label referred = label;
  if (shapes->IsReference(label)) shapes->GetReferredShape(label, referred);
  // The product's name; the instance's when the product has none.
  std::wstring name = NameOf(referred);
  if (name.empty()) name = NameOf(label);
  const TopoDS_Shape shape = XCAFDoc_ShapeTool::GetShape(referred);
  // A label without a shape adds nothing, so the caller may be left with an empty list.
  if (shape.IsNull()) return;
  const gp_Trsf place = shapes->IsReference(label) ? XCAFDoc_ShapeTool::GetLocation(label).Transformation() : gp_Trsf();
  // The shape's own location is cleared: the solid stays in the product's coordinates and the
  // placement is carried beside it.
  assembly.components.push_back({name, kernel::SolidFromShape(shape.Located(TopLoc_Location())), kernel::FromTrsf(place)});
}

// The translators report to the messenger; only failures are of interest here.
void QuietTranslators() {
  // The static is initialised once, on the first call, even when threads arrive together. Printers
  // added later keep their own level.
  static const bool quiet = [] {
    const Message_SequenceOfPrinters& printers = Message::DefaultMessenger()->Printers();
    for (int i = 1; i <= printers.Length(); ++i) printers.Value(i)->SetTraceLevel(Message_Fail);
    return true;
  }();
  (void)quiet;
}

}  // namespace

// The assembly is built in a document, written beside the target and then renamed over it. The
// error text is set only when the result is false.
bool WriteStepFile(const std::filesystem::path& file, const MbStepAssembly& assembly, std::wstring& error) {
  QuietTranslators();
  try {
    ShapeDocument document;
    Handle(XCAFDoc_ShapeTool) shapes = document.Shapes();
    // An empty label at the top level, which becomes the assembly once components are added under
    // it.
    const TDF_Label top = shapes->NewShape();
    TDataStd_Name::Set(top, ToExtended(assembly.name));
    for (const MbStepComponent& component : assembly.components) {
      // With false a compound stays one part instead of being split into an assembly of its own.
      const TDF_Label part = shapes->AddShape(component.solid.GetData().shape, false);
      TDataStd_Name::Set(part, ToExtended(component.name));
      const TDF_Label placed = shapes->AddComponent(top, part, TopLoc_Location(kernel::ToTrsf(component.placement)));
      // Product and instance both carry the name, which matches the two places where AddComponent
      // looks for it.
      TDataStd_Name::Set(placed, ToExtended(component.name));
    }
    // The assembly's compound is rebuilt from its components, which were added after the label was
    // made.
    shapes->UpdateAssemblies();
    STEPCAFControl_Writer writer;
    writer.SetNameMode(true);
    // This comes after the writer is constructed, because its construction registers the STEP
    // parameters, and before Transfer, which uses them.
    Interface_Static::SetCVal("write.step.unit", "MM");
    if (!writer.Transfer(document.Document(), STEPControl_AsIs)) {
      error = L"the model cannot be written as STEP";
      return false;
    }
    // The suffix is appended to the whole name, "part.step" becoming "part.step.tmp", in the same
    // folder, so the rename does not cross file systems.
    const auto temporary = std::filesystem::path(file).concat(".tmp");
    if (writer.Write(temporary.string().c_str()) != IFSelect_RetDone) {
      error = L"cannot write " + PathText(temporary);
      return false;
    }
    namespace fs = std::filesystem;
    std::error_code renameError;
    // Readable by all, writable by its owner alone, whatever the umask.
    fs::permissions(temporary, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read,
                    renameError);
    // The rename replaces an existing file, so the old contents stay in place until the new file
    // is complete. Either failing step leaves its code in renameError.
    if (!renameError) fs::rename(temporary, file, renameError);
    // A separate code, so that the outcome of the removal cannot overwrite the error being
    // reported.
    std::error_code ignored;
    if (renameError) fs::remove(temporary, ignored);
    if (renameError) error = L"cannot write " + PathText(file);
    return !renameError;
  } catch (const Standard_Failure& failure) {
    error = L"the model cannot be written as STEP";
    return false;
  }
}

// The result is gathered in a local assembly and moved out at the end, so the caller's assembly is
// unchanged on failure.
bool ReadStepFile(const std::filesystem::path& file, MbStepAssembly& assembly, std::wstring& error) {
  QuietTranslators();
  try {
    STEPCAFControl_Reader reader;
    reader.SetNameMode(true);
    if (!std::filesystem::is_regular_file(file) || reader.ReadFile(file.string().c_str()) != IFSelect_RetDone) {
      error = L"cannot read the STEP file " + PathText(file);
      return false;
    }
    // The document closes on return, but the solids live on: shapes hold counted references to
    // their geometry.
    ShapeDocument document;
    Handle(TDocStd_Document) target = document.Document();
    if (!reader.Transfer(target)) {
      error = L"the STEP file " + PathText(file) + L" holds no model";
      return false;
    }
    Handle(XCAFDoc_ShapeTool) shapes = document.Shapes();
    TDF_LabelSequence free;
    // Free shapes are the top-level ones that no assembly refers to.
    shapes->GetFreeShapes(free);
    MbStepAssembly read;
    for (int i = 1; i <= free.Length(); ++i) {
      const TDF_Label& label = free.Value(i);
      if (!XCAFDoc_ShapeTool::IsAssembly(label)) {
        AddComponent(label, shapes, read);
        continue;
      }
      // The first named assembly gives the name. Two top assemblies "A" and "B" become one list of
      // components under the name "A".
      if (read.name.empty()) read.name = NameOf(label);
      TDF_LabelSequence components;
      XCAFDoc_ShapeTool::GetComponents(label, components);
      for (int k = 1; k <= components.Length(); ++k) AddComponent(components.Value(k), shapes, read);
    }
    if (read.components.empty()) {
      error = L"the STEP file " + PathText(file) + L" holds no solid";
      return false;
    }
    assembly = std::move(read);
    return true;
  } catch (const Standard_Failure&) {
    error = L"the STEP file " + PathText(file) + L" is damaged";
    return false;
  }
}
