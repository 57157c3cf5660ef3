#pragma once
// The emulated host CAD system: it implements the host API for the application libraries,
// loads and unloads them by the library protocol, routes menu commands and command-state
// queries to their callbacks, and records what it shows. Tests and the scenario runner
// drive it through this class.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kernel/MbSolid.h"
#include "veltra/HostDialogs.h"
#include "vtapi/VtAPI.h"

namespace veltra {

// Folders of a host installation.
struct HostPaths {
  std::filesystem::path libraries;      // folder kind 1: the application libraries lie below it
  std::filesystem::path configurations; // vtConfigurations
  std::filesystem::path graphicStyles;  // folder kind 0
  std::filesystem::path work;           // folder kind 2
  std::filesystem::path libraryEditor;  // folder kind 24
  std::filesystem::path resources;      // host-side resource files of the libraries (<module>.strings)
  std::filesystem::path temporary;      // the host's temporary files

  // The layout of a staged installation: <stage>/Libs, <stage>/Config, ...
  static HostPaths FromStage(const std::filesystem::path& stage);
};

// A writable copy of an installation folder: the folders made anew, the files the libraries
// only read (library modules, fragment templates, help pages) linked, every other file copied.
// False, with the reason, when a folder or a file cannot be made.
bool CopyInstallationFolder(const std::filesystem::path& from, const std::filesystem::path& to, std::wstring& error);

// What the host knows of a library file beyond its path: the names its entry answers to and
// the name of its resource module.
struct LibraryDescriptor {
  std::wstring fileName;             // e.g. "libSeamline.vlb"
  std::vector<std::wstring> names;   // the entry's names, the first is its display name
  std::wstring resourceModule;       // e.g. "Seamline"
};

struct ShownMessage {
  std::wstring text;
  std::wstring caption;
  vtapi::vtMessageTypeEnum type = vtapi::vtMessageNone;
  int32_t buttons = 0;
  bool modal = false;
};

// What the user gives the host's own command that makes an object (QueueInteractiveInput):
// the points in the order the command asks for them, and the text where the object has one.
struct InteractiveInput {
  std::vector<std::pair<double, double>> points;
  std::wstring text;
};
// The user's answer when the host edits an object for a library: confirmed with a new text
// (empty: the text stays) or cancelled.
struct InteractiveEditAnswer {
  bool confirmed = false;
  std::wstring text;
};
struct CommandState {
  bool enable = false;
  int32_t checked = 0;
  std::wstring reason;
};

// One step of the user's work inside an interactive process.
struct ProcessEvent {
  enum class Kind {
    Placement,        // the cursor moved (dynamic) or the user clicked at x, y
    ButtonClick,      // a panel or special button id
    ControlValue,     // control id gets value (empty: the event alone), then the event fires
    ControlCommand,   // button buttonId of control id
    SelectItem,       // item buttonId of control id (value "add": added to the selection)
    CheckItem,        // line buttonId of edit list id checked (value "1") or unchecked ("0")
    UserMenuCommand,  // item buttonId of the context menu of control id
    ContextMenu,      // the user asks for a context menu at x, y
    PrintPanel,       // the panel as the user sees it goes to the transcript
    Stop,
    PictureSlideBox,  // the document of slide box id drawn into <value>.svg and .png of the work folder
    Wheel,            // the wheel turns by id over the active document's window, buttonId 1 shift, 2 ctrl held
    PrintWindows,     // the libraries' modeless windows open at that moment go to the transcript
    Call,             // call id of QueueProcessCall: a test looks at the library's state at this point
    // The cursor moves to x, y while the placement queued before it is handled: the host holds
    // it as pending input and delivers it nested, through the same placement handlers, at the
    // first host call inside that handler that lets the host process input (an object's update,
    // the cursor-tip refresh, a window redraw, a cursor move by the library); when the handler
    // makes none, it follows as an ordinary movement. Several in a row arrive one inside the
    // other's handling. Without a placement before it, it is an ordinary movement.
    MoveWhileHandled,
    TabExpanded,  // the user opens tab id of the panel
  };
  Kind kind = Kind::Stop;
  double x = 0, y = 0, angle = 0;
  bool dynamic = false;
  int32_t id = 0;
  int32_t buttonId = 0;
  std::wstring value;
};

// Registrations a library made in its resource module.
struct ResourceRegistration {
  enum class Kind { Cursor, MenuOrCommand, String };
  Kind kind;
  std::wstring name;
  int32_t id;
};

// A view to add to a 2D document.
struct ViewSpec {
  int32_t number = 1;
  std::wstring name;
  vtapi::vtViewTypeEnum type = vtapi::vt_Normal;
  double scale = 1, angle = 0, x = 0, y = 0;
  bool current = true;
};

// A sheet of a drawing: its format (0 A0 ... 5 A5, 6 the user size), orientation, multiplicity
// and user size in millimetres. A new drawing has one A4 sheet in vertical orientation.
struct SheetSpec {
  int32_t format = 4;
  bool vertical = true;
  int32_t multiplicity = 1;
  double width = 0, height = 0;
};

// The zoom of a document's window.
struct ZoomState {
  double x = 0, y = 0, scale = 1;
  bool zoomedToRect = false;
  double rect[4] = {0, 0, 0, 0};  // the last rectangle zoomed to
};

// A phantom object of a 3D document as the host keeps it.
struct PhantomState {
  bool visible = true;
  uint32_t color = 0;
  double optics[6] = {};
  std::vector<int32_t> displayOptions;  // the options switched on, ascending
  std::vector<int32_t> attributes1, attributes2;
  std::vector<float> points, normals, polylinePoints;
  std::vector<int32_t> triangles, polylines;  // polylines: per polyline its count, then its indexes
  std::vector<uint32_t> polylineColors;
  std::vector<double> placements;  // 16 a placement
};

// How a picture of a 3D document is drawn.
struct ModelPictureOptions {
  enum class Style { Shaded, Wireframe };
  // Side looks along the x axis from its positive end.
  enum class View { Iso, Front, Top, Side };
  Style style = Style::Shaded;
  View view = View::Iso;
  int width = 800;
  int height = 600;
  // The parts of these names are drawn see-through, so what lies behind them shows.
  std::vector<std::wstring> seeThrough;
};

class Application;
class DesktopFiles;

class Host {
 public:
  explicit Host(HostPaths paths);
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  const HostPaths& Paths() const;
  vtapi::IApplication& Api();

  // -- the application panels: the commands each library's panel file offers, read as the host
  // reads them ("Seamline.xml" beside the drawing library, "Bondara/Bondara.xml" in the libraries
  // folder), one line a panel.
  std::string AppPanels() const;

  // -- settings of the emulated system
  void SetVersion(int32_t major, int32_t minor, int32_t release, int32_t build = 0);
  void SetLanguage(const std::wstring& language);
  // A colour of the system's settings by number (GetSystemColor), apart from the pictures' colours.
  void SetSystemColor(int32_t number, uint32_t color);
  // A fresh configuration folder, as on a newly installed system with that language: what the
  // libraries kept there goes.
  void StartFreshConfiguration(const std::wstring& language);
  // Moves the libraries' folder into a copy of its own under the folder (CopyInstallationFolder)
  // and gives an empty configuration folder there, so that the data the libraries write stays
  // there; the other folders and the entries beside the libraries' folder are linked. False, with
  // the reason, once a library is loaded or when the copy fails.
  bool UsePrivateInstallation(const std::filesystem::path& folder, std::wstring& error);
  void RegisterLibrary(LibraryDescriptor descriptor);
  // The descriptors of this system's libraries.
  void RegisterStandardLibraries();

  // -- the library protocol
  // Finds or adds the entry for the file and loads it; false when the file cannot be opened,
  // lacks the entry point, or the entry point refuses.
  bool LoadLibrary(const std::filesystem::path& file);
  // Unloads one library (by any of its names or its path) or all of them, last loaded first.
  bool UnloadLibrary(const std::wstring& nameOrPath);
  void UnloadAll();
  bool IsLoaded(const std::wstring& nameOrPath);
  // The callbacks the library registered, in registration order (for example "RunCommand").
  std::vector<std::string> RegisteredCallbacks(const std::wstring& nameOrPath);

  // -- routing to the library callbacks
  bool RunCommand(const std::wstring& library, uint32_t commandId,
                  vtapi::vtRunCommandModeEnum mode = vtapi::vtRunCommandMenu);
  CommandState QueryCommandState(const std::wstring& library, uint32_t commandId);
  // The panel resource the library chose, empty when it filled none.
  std::wstring FillContextPanel(const std::wstring& library);
  int GetMenuId(const std::wstring& library);
  // The property page the library gives for one of its objects (held for the host), or null.
  vtapi::SmartPtr<vtapi::ILibraryPropertiesObject> GetLibraryPropertiesObject(
      const std::wstring& library, const vtapi::IVeltraAPIObjectPtr& editingObject);

  // -- documents
  vtapi::IVeltraDocumentPtr CreateDocument(vtapi::DocumentTypeEnum type, const std::wstring& name = L"",
                                           bool sketch = false);
  vtapi::IVeltraDocumentPtr ActiveDocument();
  void ActivateDocument(const vtapi::IVeltraDocumentPtr& document);
  void CloseDocument(const vtapi::IVeltraDocumentPtr& document);
  // An object of a library in a 3D model, carrying the library attributes.
  vtapi::IVeltraAPIObjectPtr NewUserObject3D(vtapi::VeltraAPIObjectTypeEnum type, const std::wstring& libraryFileName,
                                             const std::wstring& serviceName, int32_t commandNumber);
  // Writes the document out: a drawing or fragment in the host's document format, a part or
  // assembly in the model format (SaveModel); the file is written beside the target and
  // renamed into place.
  bool SaveDocument(const vtapi::IVeltraDocumentPtr& document, const std::filesystem::path& file);

  // -- 2D documents (HostDrawing.cpp)
  // Opens a document file (".vcd", ".vfg") and makes it active; null and the reason in error
  // when the file is damaged.
  vtapi::IVeltraDocumentPtr OpenDocument(const std::filesystem::path& file, std::string& error);
  // The document as its file holds it.
  std::string DocumentText(const vtapi::IVeltraDocumentPtr& document);
  // The tables of a 2D document, view by view with their cells, and its attribute types and
  // attributes with their values (ReportTables.h; passwords are not shown).
  std::string TablesText(const vtapi::IVeltraDocumentPtr& document);
  // The modes of the window redraws a 2D document was asked for, in order.
  std::vector<int32_t> RedrawModes(const vtapi::IVeltraDocumentPtr& document);
  vtapi::IViewPtr AddView(const vtapi::IVeltraDocumentPtr& document, const ViewSpec& view);
  // A cut line of the view from (x1, y1) to (x2, y2), and a remote element's circle, each with
  // its designation (view coordinates); null when the view is none of a drawing.
  vtapi::ICutLinePtr AddCutLine(const vtapi::IViewPtr& view, const std::wstring& designation, double x1, double y1,
                                double x2, double y2);
  vtapi::IRemoteElementPtr AddRemoteElement(const vtapi::IViewPtr& view, const std::wstring& designation, double xc,
                                            double yc, double r);
  // Sets the character height of a text style of a 2D document (its texts measure by it).
  void SetTextStyleHeight(const vtapi::IVeltraDocumentPtr& document, int32_t textStyle, double height);
  // How often a drawing's update switch went off and on (0, 0 for any other document).
  std::pair<int, int> UpdateSwitchCounts(const vtapi::IVeltraDocumentPtr& document);
  // A 2D document's batch-state calls in order, and its destroy calls with a mode as
  // "objects mode option".
  std::vector<bool> BatchStateCalls(const vtapi::IVeltraDocumentPtr& document);
  std::vector<std::string> DestroyCalls(const vtapi::IVeltraDocumentPtr& document);
  // Sets the line step (baseline to baseline) of a text style of a 2D document.
  void SetTextStyleLineStep(const vtapi::IVeltraDocumentPtr& document, int32_t textStyle, double step);
  // The sheets of a drawing, in their order along x.
  void SetSheets(const vtapi::IVeltraDocumentPtr& document, const std::vector<SheetSpec>& sheets);
  // The files linked to a 2D document; unavailable: the document cannot list them.
  void SetExternalFiles(const vtapi::IVeltraDocumentPtr& document,
                        const std::vector<vtapi::ExternalFileInfo>& files, bool available = true);
  // Whether a document was opened read-only.
  bool IsReadOnly(const vtapi::IVeltraDocumentPtr& document);
  // Writes <name>.svg and <name>.png of the 2D document into the work folder.
  bool WritePicture(const vtapi::IVeltraDocumentPtr& document, const std::string& name, std::string& error);
  // Whether the pictures draw the special sign "@+N~" of the host's text markup (as a glyph or
  // as strokes); a sign they cannot draw shows its number in brackets.
  static bool DrawsSign(int sign);
  ZoomState Zoom(const vtapi::IVeltraDocumentPtr& document);
  // Objects the document shows highlighted.
  int HighlightedCount(const vtapi::IVeltraDocumentPtr& document);
  bool IsHighlighted(const vtapi::IVeltraDocumentPtr& document, const vtapi::IAPIObjectPtr& object);
  // The corners of the box a linear dimension's text is drawn in (view coordinates), as the
  // pictures draw it: on its line, past an end of a short line, or on its shelf.
  std::vector<std::pair<double, double>> DimensionTextOutline(const vtapi::IAPIObjectPtr& dimension);
  // Whether a view made from a model still follows it, and how often the destroy operation on
  // object lists unlinked a view of the document.
  bool FollowsModel(const vtapi::IVeltraDocumentPtr& document, const vtapi::IViewPtr& view);
  int ViewUnlinkCount(const vtapi::IVeltraDocumentPtr& document);
  bool IsVisible(const vtapi::IVeltraDocumentPtr& document);
  // A slide box of a property panel (the panel shows it when visible).
  vtapi::IPropertySlideBoxPtr NewSlideBox(bool visible);
  // The orientation matrix the weld parameters of a 3D designation object report.
  void SetOrientationMatrix(const vtapi::IVeltraAPIObjectPtr& object, const std::vector<double>& matrix);
  // The files the libraries asked the desktop to open (as URLs); whether the desktop opens them.
  const std::vector<std::wstring>& UrlsOpened() const;
  // The files the libraries asked the open documents to open by path, in order.
  const std::vector<std::filesystem::path>& FilesOpenedByPath() const;
  void SetDesktopOpensFiles(bool opens);
  // The application's expression interface (IMath2D): whether the application offers it, the
  // names defined on it now, and the error of the last evaluation that failed.
  void SetExpressionsAvailable(bool available);
  std::map<std::wstring, double> ExpressionNamesDefined() const;
  std::wstring LastExpressionError() const;
  // -- object properties (HostProperties.cpp)
  // The document's property descriptions: (id, name, read-only), in their order.
  struct PropertyDescription {
    vtapi::NumericId id = 0;
    std::wstring name;
    bool readOnly = false;
  };
  std::vector<PropertyDescription> PropertyDescriptions(const vtapi::IVeltraDocumentPtr& document);
  // An object's property values as text (integers, doubles in shortest form, texts quoted),
  // in id order; a 3D designation object's are those of its product data.
  std::vector<std::pair<vtapi::NumericId, std::string>> ObjectProperties(const vtapi::IVeltraDocumentPtr& document,
                                                                         const vtapi::IAPIObjectPtr& object);
  // The document operation around property rewrites: (begin, end) per call.
  std::vector<std::pair<bool, bool>> DocumentUpdateCalls(const vtapi::IVeltraDocumentPtr& document);

  // -- 3D models (Host3D.cpp)
  // A plate: a box of the sizes along the placement's axes with a corner at its origin. In an
  // assembly a new component of that name holding the body; in a part a body of that name.
  vtapi::IModelObjectPtr AddPlate(const vtapi::IVeltraDocumentPtr& document, const std::wstring& name,
                                  const MbPlacement3D& placement, double dx, double dy, double dz);
  // A test body with many edges: a right prism over a regular polygon of that many sides
  // (MbSolid::MakePrism) at the placement, a component or body as AddPlate makes.
  vtapi::IModelObjectPtr AddPrism(const vtapi::IVeltraDocumentPtr& document, const std::wstring& name,
                                  const MbPlacement3D& placement, size_t sides, double radius, double height);
  // A 3D curve of the top part, the line from point to point.
  vtapi::IModelObjectPtr AddCurve(const vtapi::IVeltraDocumentPtr& document, const std::wstring& name,
                                  const MbCartPoint3D& from, const MbCartPoint3D& to);
  // A 3D point at the position (top part's coordinates) built on the edge or else the face of a
  // body found within the pick aperture there, in that body's part; a free point of the top
  // part when none is there. Named "Точка N", N one past the points of the model.
  vtapi::IModelObjectPtr AddPoint(const vtapi::IVeltraDocumentPtr& document, const MbCartPoint3D& position);
  // A body of the solid, given in the top part's coordinates: in an assembly a new component
  // of that name in place, in a part a body of that name.
  vtapi::IModelObjectPtr AddBody(const vtapi::IVeltraDocumentPtr& document, const std::wstring& name,
                                 const MbSolid& solid);
  // Writes a 3D document in the host's model format, atomically; false, with the reason.
  bool SaveModel(const vtapi::IVeltraDocumentPtr& document, const std::filesystem::path& file, std::wstring& error);
  // Opens a model file as the new active document; null, with the reason naming the line of a
  // damaged file, and nothing opened.
  vtapi::IVeltraDocumentPtr OpenModel(const std::filesystem::path& file, std::wstring& error);
  // Writes the components of a 3D document (with their names and placements) as STEP.
  bool ExportStep(const vtapi::IVeltraDocumentPtr& document, const std::filesystem::path& file, std::wstring& error);
  // Adds the components of a STEP file to an assembly (the bodies to a part); a file that
  // cannot be read changes nothing.
  bool ImportStep(const vtapi::IVeltraDocumentPtr& document, const std::filesystem::path& file, std::wstring& error);
  // Draws a 3D document (its bodies, the selected objects highlighted, its phantoms) as PNG.
  bool PictureModel(const vtapi::IVeltraDocumentPtr& document, const std::filesystem::path& file,
                    const ModelPictureOptions& options, std::wstring& error);

  // -- what the host shows
  // The answer of the next message box; without a queued answer the box answers with its
  // first button (OK or Yes).
  void QueueMessageAnswer(int32_t answer);
  const std::vector<ShownMessage>& Messages() const;
  void ClearMessages();
  // Balloons shown (their caption is empty); they take their answers from the same queue.
  const std::vector<ShownMessage>& Balloons() const;
  // The libraries whose unload entry point ran, in order (by display name).
  const std::vector<std::wstring>& LibrariesUnloaded() const;
  std::vector<ResourceRegistration> ResourceRegistrations(const std::wstring& moduleName) const;
  // The host-side text of a string id of a library's resource module.
  std::wstring ResourceText(const std::wstring& moduleName, int32_t id);
  int EndRegistrationCount(const std::wstring& moduleName) const;
  // Host commands run by number on behalf of a library, with their flag.
  const std::vector<std::pair<int32_t, bool>>& HostCommandsRun() const;
  // The error object reports this code as pending until a library clears or handles it; handling
  // shows the host's error message.
  void SetPendingError(int32_t code);
  int32_t PendingError() const;
  // The temporary file names given to the libraries, in order, and those not handed back.
  const std::vector<std::filesystem::path>& TemporaryFilesGiven() const;
  const std::vector<std::filesystem::path>& TemporaryFilesHeld() const;
  // What libraries set on their processes, in order: "parameter option N on|off",
  // "option N on|off", "edit on|off", "parameters", "prepare", "model mode on|off"
  // (ProcessSettings.cpp).
  const std::vector<std::string>& ProcessSettings() const;
  // Library commands executed through a procedure-library entry: (entry name, number).
  const std::vector<std::pair<std::wstring, int32_t>>& LibraryCommandsRun() const;
  // How often a library entry was asked to show its application panel.
  int ApplicationPanelShown(const std::wstring& nameOrPath);
  // Help topics shown: (entry name, topic).
  const std::vector<std::pair<std::wstring, int32_t>>& HelpShown() const;
  // Owners with application-event handlers.
  std::vector<std::wstring> ApplicationEventOwners() const;

  // -- library windows: main window, scripted dialogs and menus, the dialogs utility
  HostDialogs& Dialogs();

  // -- interactive processes
  void QueueProcessEvent(const ProcessEvent& event);
  // The same for an event of a button or a control, and for a click (dynamic: a cursor move) at x, y.
  void QueueProcessEvent(ProcessEvent::Kind kind, int32_t id = 0, int32_t buttonId = 0, std::wstring value = {});
  void QueueClick(double x, double y, bool dynamic = false);
  // Drops the queued events no process has taken and gives their count.
  size_t DropQueuedProcessEvents();
  // Queues a call made when the next interactive process reaches it among its events.
  void QueueProcessCall(std::function<void()> call);
  // Processes run so far (caption of their panel when they ran).
  const std::vector<std::wstring>& ProcessesRun() const;
  // The movements delivered nested, while another placement was handled (MoveWhileHandled), in
  // order: the depth each arrived at (1 inside the handler of a queued placement, 2 inside the
  // handler of a nested one, ...).
  const std::vector<int>& NestedMovements() const;
  // The property panel made last, as the user sees it (empty when none was made).
  std::string PanelText();
  // One control of that panel (the first of that id in tab order), hidden ones too.
  std::string ControlText(int32_t id);
  // Handlers still registered on the last panel and on the last process run.
  int32_t PanelHandlerCount();
  // The host's integer option of the last process parameters.
  int32_t PanelIntProperty();
  // The cursor tip of the last process run, as last refreshed.
  std::wstring CursorText();
  // The information window of the last panel.
  struct InfoWindowState {
    bool visible = false;
    bool settings[2] = {false, false};
    std::wstring caption;
    std::wstring text;
  };
  InfoWindowState InfoWindow();
  // The prompt, cursor, cursor tip and phantom of the 2D process made last.
  struct Process2DState {
    std::wstring prompt;
    std::wstring cursorText;
    vtapi::vtProcessCursorEnum cursor = vtapi::vtCursorDefault;
    vtapi::vtPhantomTypeEnum phantom = vtapi::vtUnknownPhantom;
    double firstX = 0, firstY = 0;
    int phantomRedraws = 0;
  };
  Process2DState Process2D();
  // Whether a special button of the last panel was enabled when the panel was last shown.
  bool IsSpecialButtonEnabled(int32_t id);
  // What the host wrote while processes ran: panel prints, refused user steps, context menus.
  const std::vector<std::string>& Transcript() const;
  // The object the host edits in a document: a macro in a 2D document, a 3D object in a model.
  void SetEditObject(const vtapi::IVeltraDocumentPtr& document, const vtapi::IVeltraAPIObjectPtr& object);
  // Whether the document gives its window (frame) to the libraries.
  void SetDocumentFrameAvailable(const vtapi::IVeltraDocumentPtr& document, bool available);
  // A model whose top part is missing.
  void RemoveTopPart(const vtapi::IVeltraDocumentPtr& document);
  // A menu of a library's resource module, loaded as a library's GetMenu would.
  vtapi::IMenuPtr LoadMenu(const std::wstring& moduleName, int32_t idMenu);

  // -- running 3D processes (Host3DProcess.cpp); each step answers whether it was taken
  bool IsProcess3DRunning();
  // The running process with its hot points, manipulator and value edit (empty when none).
  std::string Process3DText();
  // A pick at a model point along the view direction. With a running process the objects
  // there, lower dimension first, go to its filter and the first one taken to its handlers;
  // without one the host selects the first object and highlights it.
  bool Pick(const MbCartPoint3D& point, const MbVector3D& direction = MbVector3D(0, 0, -1));
  bool PickGroup(const std::vector<vtapi::IModelObjectPtr>& objects);
  // Drags a hot point through the points; the value edit takes a typed value.
  bool DragHotPoint(int32_t id, const std::vector<MbCartPoint3D>& steps);
  bool TypeHotPointValue(double value);
  // Drags a manipulator handle: each step is the handle's total travel (degrees or millimetres).
  bool DragManipulator(vtapi::vtManipulatorPrimitiveEnum primitive, const std::vector<double>& totals);
  bool TypeManipulatorValue(vtapi::vtManipulatorPrimitiveEnum primitive, double value);
  // The user builds the object of the take-object sub-process: a plane offset from a plane of
  // the top part (by name), a curve from point to point, or a 3D contour closed through three
  // or more points.
  bool BuildTakePlane(const std::wstring& basePlane, double offset);
  bool BuildTakeCurve(const MbCartPoint3D& from, const MbCartPoint3D& to);
  bool BuildTakeContour(const std::vector<MbCartPoint3D>& points);
  std::string ContextMenuText();
  // The user clicks an item of the running process's context menu: true when the item is there
  // and enabled; a process answering false (done, no refresh) is said in the transcript.
  bool ContextMenuClick(int32_t command);
  // A panel step of the running process: a special or panel button (refused while the
  // library disables it), a control value or command, a list selection.
  bool Process3DPanelStep(const ProcessEvent& event);
  // The host ends the running process (the error code reads etLibraryClose meanwhile).
  void EndProcess3D();
  // The highlighted objects of a 3D document, one "set kind name" a line.
  std::string HighlightText(const vtapi::IVeltraDocumentPtr& document);
  int WindowRefreshes(const vtapi::IVeltraDocumentPtr& document);
  // The phantom objects of a 3D document, in the order they were made: shown state, colour and
  // optics, display options, both attribute lists, counts of points, triangles and polylines,
  // and the translations of the placements. "(none)" without phantoms.
  std::string PhantomsText(const vtapi::IVeltraDocumentPtr& document);
  std::vector<PhantomState> Phantoms(const vtapi::IVeltraDocumentPtr& document);
  // Documents not yet destroyed (of every host of the process): a closed one the host still
  // kept alive counts.
  static int DocumentsAlive();
  // The host's property panel of a library object: the page's group, then every property it
  // describes with its shown value; the page is asked init-first by its maker.
  std::string PropertyPanelText(const vtapi::SmartPtr<vtapi::ILibraryPropertiesObject>& page);
  // The user changes a property's value, or presses its choice button (applied when the page
  // answers that it chose); false when the page has no such property, and a change is refused
  // (false, nothing applied) when the page shows the property read-only.
  bool ChangeProperty(const vtapi::SmartPtr<vtapi::ILibraryPropertiesObject>& page, int32_t id,
                      const vtapi::PropertyValue& value);
  bool ChooseProperty(const vtapi::SmartPtr<vtapi::ILibraryPropertiesObject>& page, int32_t id);
  // -- editing by handles (HotPointEditing.cpp)
  struct HotPoint {
    double x = 0, y = 0;
    bool placed = false;  // the library gave the handle a position
    int32_t cursor = 0;   // the library's cursor resource over the handle, 0 for the host's
  };
  // Starts editing an object by its handles: the library's hot-points object for it is asked
  // for and held until editing ends; false when the library offers none.
  bool EditObjectHandles(const std::wstring& library, const vtapi::IVeltraAPIObjectPtr& object);
  bool IsEditingHandles() const;
  // The handles as the host reads them: Get 0, 1, 2 ... until false.
  std::vector<HotPoint> HotPoints();
  // Drags a handle along the points: BeginDrag, Set per point, EndDrag.
  bool DragHotPoint(int32_t index, const std::vector<std::pair<double, double>>& path);
  std::wstring HotPointCursorText(int32_t index);
  // Ends editing: the hot-points object is released.
  void EndObjectEditing();

  // -- the host's edit operations and events (HostEditing.cpp)
  // Values: move dx, dy; rotate xc, yc, degrees; scale xc, yc, factor; mirror x1, y1, x2, y2;
  // copy and paste dx, dy (copies of the selection); delete none.
  enum class EditOperation { Move, Rotate, Scale, Mirror, Copy, Paste, Delete };
  // The operation on the selection of a 2D document, with the object events it raises.
  bool EditSelection(const vtapi::IVeltraDocumentPtr& document, EditOperation operation,
                     const std::vector<double>& values = {});
  // Owners with object-event handlers, and with window-event handlers, of a 2D document.
  std::vector<std::wstring> ObjectEventOwners(const vtapi::IVeltraDocumentPtr& document);
  std::vector<std::wstring> FrameEventOwners(const vtapi::IVeltraDocumentPtr& document);
  int FrameRefreshCount(const vtapi::IVeltraDocumentPtr& document);
  // The wheel turned over the document's window with keys held; true when a handler used it.
  bool MouseWheel(const vtapi::IVeltraDocumentPtr& document, int32_t delta, bool shift, bool ctrl);
  // The cursor moves over the document's window; true when a library handler used it.
  bool MouseMove(const vtapi::IVeltraDocumentPtr& document, int32_t x, int32_t y);
  // The window paints its temporary objects (begin and close events).
  void PaintTemporaryObjects(const vtapi::IVeltraDocumentPtr& document);
  void KeyDown(int32_t key, bool shift, bool ctrl);
  void KeyUp(int32_t key);
  // Saves for an older host version (a vtSaveDocumentVersionEnum target): when an owner asks to
  // convert, a copy is converted and written, and the open document stays as it was.
  bool SaveDocumentForVersion(const vtapi::IVeltraDocumentPtr& document, const std::filesystem::path& file,
                              int32_t target);
  void SetHostCommandAvailable(int32_t command, bool available);
  bool IsHostCommandChecked(int32_t command);
  // Every call on the progress bars: "create <caption>|<text>", "start <min> <max>", "set <n>", "stop".
  std::vector<std::string> ProgressBarCalls() const;
  // The application's interface switch as libraries set it, in order.
  std::vector<bool> InterfaceSwitchCalls() const;
  // The most bytes of user data a macro object keeps (larger blocks are refused).
  void SetMacroUserDataLimit(size_t bytes);
  // -- objects the user makes or edits with the host's own commands (InteractiveObjects.cpp):
  // each creation takes the next input (none: the user gives up), each editing the next answer
  // (none: the user cancels). What was made or edited goes to the transcript.
  void QueueInteractiveInput(InteractiveInput input);
  void QueueInteractiveEdit(InteractiveEditAnswer answer);
  // The cursor moves over the active document's window to the point of the current view: the
  // window's mouse-move event with its pixels, then the movement of the running process.
  void QueueHover(double x, double y);
  // The window pixel of a point of the current view of a 2D document.
  bool DocumentPixel(const vtapi::IVeltraDocumentPtr& document, double x, double y, int32_t& px, int32_t& py);

 private:
  Application* app_;  // holds one reference
  std::unique_ptr<DesktopFiles> desktop_;
};

}  // namespace veltra
