#pragma once
// The host application API: every host object the libraries reach, by area.
// Interfaces are abstract; the host implements them. A library holds them through SmartPtr
// and asks for another interface of the same object by converting the pointer (a query).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "vtapi/VtAPI2D.h"
#include "vtapi/VtCurves.h"
#include "vtapi/VtParametrization.h"
#include "vtapi/VtEditing.h"
#include "vtapi/VtEnums.h"
#include "vtapi/VtObject.h"

namespace vtapi {

class IVeltraAPIObject;
class IVeltraDocument;
class IProceduresLibrary;
class IPropertyControl;
class IContextPanel;
class ILibraryHotPointsObject;
class ILibraryPropertiesObject;
VTAPI_SMART_PTR(IAPIObject);
VTAPI_SMART_PTR(IVeltraAPIObject);
VTAPI_SMART_PTR(IVeltraDocument);
VTAPI_SMART_PTR(IProceduresLibrary);
VTAPI_SMART_PTR(IPropertyControl);

// ---------------------------------------------------------------- general objects

// A host object of the document model.
class IVeltraAPIObject : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(2);
  virtual VeltraAPIObjectTypeEnum GetObjectType() = 0;
};

// The host's error object of the last operation.
class IVeltraError : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(3);
  // A pending error has a code other than 0.
  virtual int32_t GetCode() = 0;
  virtual void Clear() = 0;
  // The host shows the pending error to the user and clears it.
  virtual void HandleError() = 0;
};
VTAPI_SMART_PTR(IVeltraError);

// Temporary files of the application: a new name in the host's temporary folder (the file is
// made empty, for this user only), and the name handed back, which removes the file.
class ITemporaryFiles : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(4831);
  // Empty when no file can be made.
  virtual std::wstring GetTemporaryFileName() = 0;
  // False for a name the host did not give or gave back already.
  virtual bool ReleaseTemporaryFileName(const std::wstring& fullFileName) = 0;
};
VTAPI_SMART_PTR(ITemporaryFiles);

// ---------------------------------------------------------------- libraries and resources

class IVeltraDictionary : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(10);
  // Text of a string id registered in the resource module (the module handle a library hands out).
  virtual std::wstring GetString(int32_t id, void* resourceModule) = 0;
};
VTAPI_SMART_PTR(IVeltraDictionary);

// One application library known to the host.
class IProceduresLibrary : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(11);
  virtual std::wstring GetName() = 0;
  virtual std::wstring GetFullFileName() = 0;
  virtual bool IsLoaded() = 0;
  virtual bool Load() = 0;
  // Tells the entry that its library is no longer loaded (the host unloads it).
  virtual void SetUnloaded() = 0;
  virtual IVeltraDictionaryPtr GetDictionary() = 0;
  virtual std::wstring GetIconFontName() = 0;
  virtual bool ShowHelp(int32_t topic) = 0;
  // The object the entry hands to its commands.
  virtual IAPIObjectPtr GetCommandParameter() = 0;
  virtual bool ExecuteCommand(int32_t number, int32_t mode, const IAPIObjectPtr& parameter) = 0;
  // Shows the library's application panel.
  virtual void ShowApplicationPanel() = 0;
};

class IProceduresLibraries : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(12);
  virtual int32_t GetCount() = 0;
  virtual IProceduresLibraryPtr GetItem(int32_t index) = 0;
  virtual IProceduresLibraryPtr FindByPath(const std::wstring& fullFileName) = 0;
  virtual IProceduresLibraryPtr FindByName(const std::wstring& name) = 0;
  virtual IProceduresLibraryPtr Add(const std::wstring& fullFileName, const std::wstring& name) = 0;
};
VTAPI_SMART_PTR(IProceduresLibraries);

class ILibraryManager : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(13);
  virtual IProceduresLibrariesPtr GetProceduresLibraries() = 0;
};
VTAPI_SMART_PTR(ILibraryManager);

class IMenu;
VTAPI_SMART_PTR(IMenu);

// Resource names and ids of one library, registered at load.
class IResourcesModule : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(14);
  virtual void RegisterCursor(const std::wstring& name, int32_t id) = 0;
  virtual void RegisterMenuOrCommand(const std::wstring& name, int32_t id) = 0;
  virtual void RegisterString(const std::wstring& name, int32_t id) = 0;
  virtual void EndRegistration() = 0;
};
VTAPI_SMART_PTR(IResourcesModule);

class IMenu : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(15);
  // Fills the menu from menu resource id of the module (a library's module handle).
  virtual bool LoadFromResource(int32_t idMenu, void* resourceModule) = 0;
  virtual int32_t GetItemCount() = 0;
  // Id of the item at that position (0 when there is none).
  virtual int32_t GetItemId(int32_t index) = 0;
  virtual std::wstring GetItemCaption(int32_t id) = 0;
  virtual bool IsItemEnabled(int32_t id) = 0;
  virtual void SetItemEnabled(int32_t id, bool enabled) = 0;
  virtual bool IsItemChecked(int32_t id) = 0;
  virtual void SetItemChecked(int32_t id, bool checked) = 0;
  virtual bool RemoveItem(int32_t id) = 0;
  virtual void SetItemCaption(int32_t id, const std::wstring& caption) = 0;
};

// The callbacks a library registers at load.
using RunCommandCallback = std::function<void(uint32_t commandId, vtRunCommandModeEnum mode)>;
using LibCommandStateCallback =
    std::function<void(uint32_t commandId, bool& enable, int32_t& checked, std::wstring& reason)>;
using GetHotPointsObjectCallback = std::function<ILibraryHotPointsObject*(IVeltraAPIObjectPtr currentObject)>;
using GetPropertiesObjectCallback = std::function<ILibraryPropertiesObject*(IVeltraAPIObjectPtr currentObject)>;
using FillContextPanelCallback = std::function<bool(IContextPanel& contextPanel)>;
using GetMenuIdCallback = std::function<int()>;
// Returns the property page of the edited library object with a reference for the host, or null.
using GetLibraryPropertiesObjectCallback =
    std::function<ILibraryPropertiesObject*(IVeltraAPIObjectPtr editingObject)>;

class IVeltraLibraryActions : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(16);
  virtual void AddRunCommandHandler(RunCommandCallback callback) = 0;
  virtual void AddLibCommandStateHandler(LibCommandStateCallback callback) = 0;
  virtual void AddGetHotPointsObjectHandler(GetHotPointsObjectCallback callback) = 0;
  virtual void AddGetPropertiesObjectHandler(GetPropertiesObjectCallback callback) = 0;
  virtual void AddFillContextPanelHandler(FillContextPanelCallback callback) = 0;
  virtual void AddGetMenuIdHandler(GetMenuIdCallback callback) = 0;
  virtual void AddGetLibraryPropertiesObjectHandler(GetLibraryPropertiesObjectCallback callback) = 0;
};

// The context panel the host shows for the selected object.
class IContextPanel : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(17);
  // The host fills the panel from the library's panel resource of that name.
  virtual void SetPanelResource(const std::wstring& panelName) = 0;
};

// Hot points and properties objects are implemented by the libraries.
// The host holds the object by a reference while the user edits; it asks Get 0, 1, 2 ... until
// false, and drags a handle as BeginDrag, Set ..., EndDrag.
class ILibraryHotPointsObject : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(18);
  virtual bool BeginDrag(int32_t index) = 0;
  virtual bool EndDrag(int32_t index, bool cancelled) = 0;
  virtual bool Get(int32_t index, const IObject2DHotPointPtr& hotPoint) = 0;
  virtual bool Set(int32_t index, double x, double y) = 0;
  virtual std::wstring GetCursorText(int32_t index) = 0;
  virtual bool ExecuteMenuCommand(int32_t command) = 0;
  virtual IMenuPtr GetMenu(int32_t index) = 0;
  virtual void GetMenuCommandState(int32_t command, bool& enable, bool& checked) = 0;
  virtual bool Select(int32_t index) = 0;
  virtual bool Unselect(int32_t index) = 0;
};
class ILibraryPropertiesObject : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(19);
};
// A library-side object handed to the host as its own (command processes and the like).
class ILibraryObject : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(20);
};

// ---------------------------------------------------------------- services

class ISystemSettings : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(30);
  virtual std::wstring GetSystemPath(vtSystemPathTypeEnum kind) = 0;
  // The user-interface language, for example "ru-RU".
  virtual std::wstring GetLanguage() = 0;
  // A colour of the system's settings by its number (0x00BBGGRR); 0 for a number it has none of.
  // 1: the faces of the active object a process shows; 2: those of the others.
  virtual uint32_t GetSystemColor(int32_t number) = 0;
};
VTAPI_SMART_PTR(ISystemSettings);

// Application-level events; handlers are kept per owner name.
class IApplicationEvents : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(31);
  virtual void AddCreateDocumentHandler(const std::wstring& owner,
                                        std::function<void(const IVeltraDocumentPtr&)> handler) = 0;
  virtual void AddOpenDocumentHandler(const std::wstring& owner,
                                      std::function<void(const IVeltraDocumentPtr&)> handler) = 0;
  virtual void AddChangeActiveDocumentHandler(const std::wstring& owner,
                                              std::function<void(const IVeltraDocumentPtr&)> handler) = 0;
  virtual void RemoveAllHandlers(const std::wstring& owner) = 0;
};
VTAPI_SMART_PTR(IApplicationEvents);

// ---------------------------------------------------------------- documents


class IViews : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(41);
  virtual int32_t GetCount() = 0;
  virtual IViewPtr GetItem(int32_t index) = 0;
  virtual IViewPtr GetActiveView() = 0;
};
VTAPI_SMART_PTR(IViews);

class IViewsAndLayersManager : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(42);
  virtual IViewsPtr GetViews() = 0;
};
VTAPI_SMART_PTR(IViewsAndLayersManager);

class ISelectionManager : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(43);
  virtual int32_t GetCount() = 0;
  virtual IVeltraAPIObjectPtr GetItem(int32_t index) = 0;
  virtual void Select(const IVeltraAPIObjectPtr& object) = 0;
  virtual void Clear() = 0;
};
VTAPI_SMART_PTR(ISelectionManager);

// The library attributes and data of an object made by a library.
class IUserParameters : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(45);
  virtual std::wstring GetLibraryFileName() = 0;
  virtual std::wstring GetServiceName() = 0;
  virtual int32_t GetCommandNumber() = 0;
  virtual void SetLibraryAttributes(const std::wstring& libraryFileName, const std::wstring& serviceName,
                                    int32_t commandNumber) = 0;
  virtual std::vector<uint8_t> GetUserData() = 0;
  virtual bool SetUserData(const std::vector<uint8_t>& data) = 0;
  // A part of the data without copying the rest: count bytes from offset; false when the data
  // is shorter.
  virtual size_t GetUserDataSize() = 0;
  virtual bool ReadUserData(size_t offset, void* buffer, size_t count) = 0;
};
VTAPI_SMART_PTR(IUserParameters);


class IProcessParam;
class IProcess;
class IProcess2D;
class IProcess3D;
VTAPI_SMART_PTR(IProcessParam);
VTAPI_SMART_PTR(IProcess);
VTAPI_SMART_PTR(IProcess2D);
VTAPI_SMART_PTR(IProcess3D);

class IVeltraDocument : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(50);
  virtual DocumentTypeEnum GetDocumentType() = 0;
  // The full name in two parts: the folder and the file name.
  virtual std::wstring GetPathName() = 0;
  virtual std::wstring GetFileName() = 0;
  virtual bool Save() = 0;
  // Writes the document to the file, which becomes its name.
  virtual bool SaveAs(const std::wstring& fullFileName) = 0;
  virtual bool Close(vtDocumentCloseOptions options) = 0;
  // Makes the document the active one again.
  virtual bool Activate() = 0;
  // The window of the document.
  virtual IDocumentFramePtr GetDocumentFrame() = 0;
};

class IVeltraDocument2D : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(51);
  virtual IViewsAndLayersManagerPtr GetViewsAndLayersManager() = 0;
  virtual ISelectionManagerPtr GetSelectionManager() = 0;
  // The macro object the host is editing, or null.
  virtual IMacroObjectPtr GetEditMacroObject() = 0;
  virtual IProcess2DPtr NewProcess(vtProcess2DTypeEnum kind) = 0;
  virtual IMacroObjectPtr AddMacroObject() = 0;
  virtual int32_t GetMacroObjectCount() = 0;
  virtual IMacroObjectPtr GetMacroObject(int32_t index) = 0;
};
VTAPI_SMART_PTR(IVeltraDocument2D);

class IFragmentDocument : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(52);
  // The fragment is being edited as a sketch of a 3D model.
  virtual bool IsSketch() = 0;
};
VTAPI_SMART_PTR(IFragmentDocument);

// The parameters a 2D document keeps with its file: its comment. What is set takes effect at
// Update.
class IDocumentParam : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(4830);
  virtual std::wstring GetComment() = 0;
  virtual void SetComment(const std::wstring& comment) = 0;
  virtual bool Update() = 0;
};
VTAPI_SMART_PTR(IDocumentParam);

class IPart : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(53);
  virtual std::wstring GetName() = 0;
};
VTAPI_SMART_PTR(IPart);

// A 3D object made by a library that answers as a macro (a user designation, type 607, or a
// composite one, type 611).
class IMacroObject3D : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(730);
};
VTAPI_SMART_PTR(IMacroObject3D);

// A composite user designation object (type 611).
class IUserDesignationCompObj : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(731);
};
VTAPI_SMART_PTR(IUserDesignationCompObj);

class IVeltraDocument3D : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(54);
  virtual IPartPtr GetTopPart() = 0;
  // The object the host is editing, or null.
  virtual IVeltraAPIObjectPtr GetEditObject() = 0;
  virtual IProcess3DPtr NewProcess(vtProcess3DTypeEnum kind) = 0;
  // The model's mode switch, off while a library's process runs in it.
  virtual void SetModeSwitch(bool on) = 0;
  // The destroy operation on a list of model objects: each leaves the model with what it owns.
  // False when an object of the list could not be destroyed.
  virtual bool DestroyObjectList(const std::vector<IAPIObjectPtr>& objects) = 0;
};
VTAPI_SMART_PTR(IVeltraDocument3D);

class IVeltraDocuments : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(55);
  virtual int32_t GetCount() = 0;
  virtual IVeltraDocumentPtr GetItem(int32_t index) = 0;
  // A new document of the kind; an invisible one does not become the active document.
  virtual IVeltraDocumentPtr AddNew(DocumentTypeEnum type, bool visible) = 0;
  // Opens a document file (".vcd" drawing, ".vfg" fragment, ".vdw" text); null when it cannot be read.
  virtual IVeltraDocumentPtr Open(const std::wstring& fullFileName, bool visible) = 0;
};
VTAPI_SMART_PTR(IVeltraDocuments);

// The open documents found and opened by their full file names, models among them.
class IDocumentsByPath : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(4812);
  // The open document of that full file name (folder and file name), or null.
  virtual IVeltraDocumentPtr FindByPath(const std::wstring& fullFileName) = 0;
  // Opens a drawing, fragment or model file; an invisible document does not become the active
  // one, a read-only one cannot be saved. Null when the file cannot be read.
  virtual IVeltraDocumentPtr OpenByPath(const std::wstring& fullFileName, bool visible, bool readOnly) = 0;
};
VTAPI_SMART_PTR(IDocumentsByPath);

// ---------------------------------------------------------------- sheets and linked files

// The format of a drawing's sheet: number 0 A0 ... 5 A5, 6 a user size.
class ISheetFormat : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(4813);
  virtual int32_t GetFormat() = 0;
  virtual bool GetVerticalOrientation() = 0;
  // How many times the short side is repeated (1 for a plain format).
  virtual int32_t GetFormatMultiplicity() = 0;
  // The user size in millimetres (format 6).
  virtual double GetFormatWidth() = 0;
  virtual double GetFormatHeight() = 0;
};
VTAPI_SMART_PTR(ISheetFormat);

// The sheets of a drawing in their order; they lie side by side along x from 0.
class ISheets : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(4814);
  virtual int32_t GetCount() = 0;
  virtual ISheetFormatPtr GetSheetFormat(int32_t index) = 0;
};
VTAPI_SMART_PTR(ISheets);

// A file linked to a 2D document (a model whose views it shows, and the like).
struct ExternalFileInfo {
  std::wstring fullFileName;
  vtExternalFileTypeEnum kind = vtEFTUnknown;
};

// Offered by drawings and fragments.
class IDocumentSheetsAndLinks : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(4815);
  // Null for a fragment.
  virtual ISheetsPtr GetSheets() = 0;
  // The linked files; false when the list cannot be made.
  virtual bool GetExternalFiles(std::vector<ExternalFileInfo>& files) = 0;
};
VTAPI_SMART_PTR(IDocumentSheetsAndLinks);

// ---------------------------------------------------------------- processes

// The property panel of a process: see VtPanel.h.
// An interactive process. Run returns when the process ends: stopped by the library or ended
// by the user.
class IProcess : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(66);
  virtual bool Run(const IProcessParamPtr& parameters) = 0;
  virtual void Stop() = 0;
  virtual void SetEditMode(bool editMode) = 0;
  virtual bool IsEditMode() = 0;
  // The tip shown beside the cursor; shown anew after a refresh.
  virtual void SetCursorText(const std::wstring& text) = 0;
  virtual std::wstring GetCursorText() = 0;
  virtual void RefreshCursorText() = 0;
  // The host's two boolean options of a process (option 1 or 2).
  virtual void SetOption(int32_t option, bool value) = 0;
  // Hands the parameters to the process before it is prepared and run.
  virtual void SetParameters(const IProcessParamPtr& parameters) = 0;
  // Prepares a 3D process to run.
  virtual void Prepare() = 0;
  // The prompt the host shows for the process.
  virtual void SetPrompt(const std::wstring& prompt) = 0;
  virtual std::wstring GetPrompt() = 0;
};

class IProcess2DEvents : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(67);
  virtual void AddPlacementChangedHandler(
      const std::wstring& owner, std::function<bool(double x, double y, double angle, bool dynamic)> handler) = 0;
  virtual void RemoveAllHandlers(const std::wstring& owner) = 0;
};
VTAPI_SMART_PTR(IProcess2DEvents);

// Kinds of the phantom a 2D process drags with the cursor: none, a rubber-band rectangle from its
// first corner to the cursor, or the user's own drawn from a phantom drawing group.
// A move-group phantom drags its group with the point of its base offset at the cursor.
enum vtPhantomTypeEnum : int32_t { vtUnknownPhantom = 0, vtRectanglePhantom = 1, vtUserPhantom = 6, vtMoveGroupPhantom = 7 };

class IPhantom2D : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(71);
  virtual void SetPhantomType(vtPhantomTypeEnum type) = 0;
  virtual vtPhantomTypeEnum GetPhantomType() = 0;
  virtual void SetGroup(const IDrawingGroupPtr& group) = 0;
  virtual IDrawingGroupPtr GetGroup() = 0;
  virtual void SetFirstPoint(double x, double y) = 0;
  virtual void GetFirstPoint(double& x, double& y) = 0;
  // Takes over what was set; the host draws the phantom anew.
  virtual void Apply() = 0;
  // Draws the phantom anew.
  virtual void Redraw() = 0;
};
VTAPI_SMART_PTR(IPhantom2D);

// The cursor of a 2D process.
enum vtProcessCursorEnum : int32_t { vtCursorDefault = 0, vtCursorSelect = 1 };

class IProcess2D : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(68);
  virtual IProcess2DEventsPtr GetProcess2DEvents() = 0;
  virtual IPhantom2DPtr GetPhantom2D() = 0;
  virtual void SetProcessCursor(vtProcessCursorEnum cursor) = 0;
  virtual vtProcessCursorEnum GetProcessCursor() = 0;
};

class IProcess3DEvents : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(69);
  virtual void RemoveAllHandlers(const std::wstring& owner) = 0;
};
VTAPI_SMART_PTR(IProcess3DEvents);

class IProcess3D : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(70);
  virtual IProcess3DEventsPtr GetProcess3DEvents() = 0;
};

// ---------------------------------------------------------------- the application

class IApplication : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(100);
  virtual void GetVersion(int32_t& major, int32_t& minor, int32_t& release, int32_t& build) = 0;
  virtual ISystemSettingsPtr GetSystemSettings() = 0;
  virtual ILibraryManagerPtr GetLibraryManager() = 0;
  virtual IResourcesModulePtr GetResourcesModule(const std::wstring& libraryName) = 0;
  virtual IApplicationEventsPtr GetApplicationEvents() = 0;
  // Shows a message box; buttons is a vtMessageButtonSetEnum. Returns the button pressed.
  virtual int32_t MessageBox(const std::wstring& text, const std::wstring& caption, vtMessageTypeEnum type,
                             int32_t buttons, bool modal) = 0;
  virtual IVeltraDocumentPtr GetActiveDocument() = 0;
  virtual void SetActiveDocument(const IVeltraDocumentPtr& document) = 0;
  virtual IVeltraDocumentsPtr GetDocuments() = 0;
  // Made before a library command or a modal dialog of a library.
  virtual void PrepareLibraryCall() = 0;
  virtual IProcessParamPtr NewProcessParam() = 0;
  virtual IVeltraErrorPtr GetError() = 0;
  virtual IMenuPtr NewMenu() = 0;
  // Runs a command of the host by number.
  virtual bool RunHostCommand(int32_t command, bool flag) = 0;
  // Native handle of the main window (0 when there is none).
  virtual uintptr_t GetMainWindowHandle() = 0;
  // Starts the host's copy-properties action (the brush of a special toolbar): the user then
  // picks the objects that take the properties. Gives the action's object, or null.
  virtual IAPIObjectPtr StartCopyProperties(int32_t button, int32_t argument) = 0;
};

}  // namespace vtapi

#include "vtapi/VtAPI3D.h"
#include "vtapi/VtPanel.h"
#include "vtapi/VtProgress.h"
#include "vtapi/VtProperties.h"
#include "vtapi/VtReports.h"
#include "vtapi/VtModel3D.h"
#include "vtapi/VtParametric.h"
#include "vtapi/VtProcess3D.h"
#include "vtapi/VtPropertyPage.h"
#include "vtapi/VtResourceLoader.h"
#include "vtapi/VtLibraryDocuments.h"
