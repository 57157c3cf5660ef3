/*
 * Ties an application to one 3D document, either given directly or found by searching the open
 * documents for the one that holds a given part. The document's user data storage then serves two
 * purposes: it remembers the id of the application's work folder and it carries the configuration,
 * both under the application's password. Storage and folder calls reach the document through
 * HoldingDocument and give null or false when there is none.
 */
#include "hlp22/BaseAppMng.h"

#include "hlp22/VeltraAppl.h"
#include "hlp22/VeltraApplModel.h"

namespace hlp22 {

namespace {

// The storage entry that names the folder of a GUID by its object id.
std::wstring FolderEntryName(const std::wstring& guid) { return L"WorkFolder" + guid; }

// The open 3D document whose model holds the part.
vtapi::IVeltraDocument3DPtr DocumentOfPart(const vtapi::IPartPtr& part) {
  vtapi::IApplication* application = VeltraAppl::GetVeltra();
  const vtapi::IModelObjectPtr object(part);
  if (!application || !object) return nullptr;
  vtapi::IVeltraDocumentsPtr documents = application->GetDocuments();
  for (int32_t i = 0; documents && i < documents->GetCount(); ++i) {
    vtapi::IModel3DPtr model = documents->GetItem(i);
    // Ids are looked up per model, so a hit must also be the same object: another document may use
    // the id for something else.
    if (model && vtapi::IsSameObject(model->FindObjectById(object->GetId()), object))
      return vtapi::IVeltraDocument3DPtr(documents->GetItem(i));
  }
  return nullptr;
}

}  // namespace

BaseAppMng::BaseAppMng(vtapi::IPartPtr part) : m_part(std::move(part)) {}

BaseAppMng::BaseAppMng(vtapi::IVeltraDocument3DPtr document, std::shared_ptr<IConfiguration> configuration)
    : m_document(std::move(document)), m_configuration(std::move(configuration)) {}

BaseAppMng::~BaseAppMng() = default;

std::wstring BaseAppMng::getAppCfgObjName() { return m_configuration ? m_configuration->getCfgName() : L""; }

vtapi::IPartPtr BaseAppMng::getWorkPart() const {
  return m_part ? m_part : VeltraAppl::GetWorkPart(m_document);
}

vtapi::IVeltraDocument3DPtr BaseAppMng::HoldingDocument() const { return m_document ? m_document : DocumentOfPart(m_part); }

vtapi::IUserDataStoragePtr BaseAppMng::Storage() const {
  vtapi::IDocumentServicesPtr services = HoldingDocument();
  return services ? services->GetUserDataStorage() : nullptr;
}

vtapi::IModelObjectPtr BaseAppMng::getWorkFolder() {
  vtapi::IModel3DPtr model = HoldingDocument();
  vtapi::IUserDataStoragePtr storage = Storage();
  if (!model || !storage) return nullptr;
  std::wstring guid, name;
  int32_t command = 0, icon = 0;
  getFolderIds(guid, command, icon, name);
  const std::wstring entry = FolderEntryName(guid);
  vtapi::StorageValue value;
  if (storage->ReadValue(entry, getAppPassword(), value)) {
    // The stored id is text: "128" gives 128, and text without a leading number gives 0. An id
    // that finds nothing, or finds something other than a user folder, falls through to the
    // creation of a new folder.
    const vtapi::IModelObjectPtr folder = model->FindObjectById(std::wcstoull(value.GetString().c_str(), nullptr, 10));
    vtapi::IVeltraAPIObjectPtr typed = folder;
    if (typed && typed->GetObjectType() == vtapi::vt3d_UserFolder) return folder;
  }
  vtapi::IModelObjectPtr folder = model->NewUserFolder(name, vtapi::IModelObjectPtr(getWorkPart()));
  // Overwrites a stale entry, so that the next call finds this folder instead of adding another.
  if (folder) storage->WriteValue(entry, getAppPassword(), vtapi::StorageValue(std::to_wstring(folder->GetId())));
  return folder;
}

bool BaseAppMng::readConfiguration() {
  vtapi::IUserDataStoragePtr storage = Storage();
  if (!m_configuration || !storage) return false;
  m_configuration->readConfig(storage, getAppPassword());
  return true;
}

bool BaseAppMng::writeConfiguration() {
  vtapi::IUserDataStoragePtr storage = Storage();
  if (!m_configuration || !storage) return false;
  m_configuration->writeConfig(storage, getAppPassword());
  return true;
}

}  // namespace hlp22
