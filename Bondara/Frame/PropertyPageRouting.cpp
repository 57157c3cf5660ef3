#include "Glue/GluingLibProperties.h"
#include "Frame/LibraryFrame.h"
#include "Resistance/ResistanceLibProperties.h"
#include "Frame/WeldingCompObjProperties.h"
#include "Frame/WeldingLibProperties.h"
#include "hlp22/VeltraAppl.h"

namespace bondara {

namespace {

using PageFactory = vtapi::ILibraryPropertiesObject* (*)(const vtapi::IVeltraDocument3DPtr& document,
                                                        const vtapi::IVeltraAPIObjectPtr& editingObject);

// A new page of the edited object on the document, editable and prepared, handed over through
// its interface.
template <class Page>
vtapi::ILibraryPropertiesObject* MakePage(const vtapi::IVeltraDocument3DPtr& document,
                                          const vtapi::IVeltraAPIObjectPtr& editingObject) {
  auto* page = new Page(document, false);
  page->setEditedObject(editingObject);
  page->init();
  return static_cast<vtapi::ILibraryPropertiesObject*>(page->QueryInterface(vtapi::ILibraryPropertiesObject::IID));
}

// The page of each kind of library object, by the edit command stored with the object.
constexpr std::pair<int32_t, PageFactory> kPages[] = {
    {989, MakePage<ResistanceLibProperties>},  {990, MakePage<ResistanceLibProperties>},
    {993, MakePage<GluingLibProperties>},      {994, MakePage<GluingLibProperties>},
    {998, MakePage<WeldingCompObjProperties>}, {999, MakePage<WeldingLibProperties>},
};

}  // namespace

vtapi::ILibraryPropertiesObject* GetLibraryPropertiesObject(const vtapi::IVeltraAPIObjectPtr& editingObject) {
  if (!editingObject) return nullptr;
  vtapi::IUserParametersPtr parameters = editingObject;
  vtapi::IVeltraDocument3DPtr document = VeltraAppl::GetActiveVeltraDocument();
  if (!parameters || !document) return nullptr;
  const int32_t command = parameters->GetCommandNumber();
  for (const auto& [pageCommand, makePage] : kPages)
    if (pageCommand == command) return makePage(document, editingObject);
  return nullptr;
}

}  // namespace bondara
