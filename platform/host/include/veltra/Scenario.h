#pragma once
// Scenario scripts for the emulated host: a plain text file of steps, one a line, run in
// order; what the host shows is written to the output.
//
//   version 25 0 0            host version (major minor release)
//   language en-US            user-interface language
//   data-copy                 (before the first load) the scenario's own installation: the
//                             libraries' data copied and an empty configuration folder, in a
//                             temporary folder removed at the end; what the libraries write
//                             there leaves the staged data as built (Host::UsePrivateInstallation)
//   fresh-config en-US        a fresh configuration folder (what the libraries kept there goes)
//                             and that user-interface language, as on a newly installed system
//   load Seamline/libSeamline.vlb   load a library (relative to the libraries folder)
//   unload Bondara            unload a library by name or path
//   document drawing [name]   create and activate a document: drawing, fragment, sketch,
//                             parts-list, text, part, assembly, technology-assembly
//   view 2 0.5 [x y]          add view 2 at the scale (and sheet point) to the active drawing and
//                             make it current
//   answer 7                  answer of the next message box
//   config Seamline/WeldSymbols.cfg   print the size of a file of the configuration folder
//   config-remove Seamline/WeldSymbols.cfg   remove a file of the configuration folder
//   data-damage Seamline/DataWeld/SysWeld/ListValue.db   (after data-copy) a file of the
//                             scenario's own installation replaced by bytes no reader takes;
//                             "Bondara/C_welds.vle|С8.vfg" so replaces one entry of an archive
//   file-size-limit 0         writes beyond that many bytes fail, as on a full disk; "off" lifts it
//   config-put Settings/intelligent-mode/Seamline.cfg Seamline/Seamline.cfg   put a settings file
//                             kept in the installation (relative to the stage) into the folder
//   windows                   (in a process) print the libraries' open modeless windows
//   command Сварника 229      run a library command; window and panel steps it leaves unused fail it
//   state Сварника 200        query a command's state
//   panel Сварника            ask for the context panel of the selection
//   placement 10 20           user events of the next interactive process
//   button 31001
//   move 10 20                the cursor moves to x y
//   click 10 20               the user clicks at x y
//   move-while-handled 30 40  the cursor moves to x y while the step before is handled: the
//                             movement reaches the handlers nested, at the first host call
//                             there that lets the host process input (else right after)
//   value 30200 5             the user enters a value (number, text, list item, check 0/1,
//                             switcher 1/2) into a control; the host sets it, then tells
//   control 30200 31001       control command: button of a control
//   select 30200 2            item selection in a control (a grid: its row)
//   select-add 30200 3        an edit-list line added to the selection (multi-selection)
//   check-item 30200 1 0      an edit-list line's check mark set (1) or cleared (0)
//   select Шов #2             (outside a process) select the macro object of that name in the
//                             active drawing, its first or, with "#n", its n-th one
//   value 30200 2 1 3.5       (a grid) the user types 3.5 into the cell of row 2, column 1
//   menu 30200 42001          user menu command of a control's context menu
//   context-panel 120 80      the user asks for the context menu at x y (the process may show
//                             its context panel)
//   enter / escape            the special buttons of the process
//   print                     the panel as the user sees it at that moment
//   slide-picture 30915 box   the document the panel's slide box shows, into box.svg, box.png
//   stop
//   properties                print the property values of the selected objects
//   document-properties       print the property values of the active document itself
//   part-properties [ID]      print the property values the top part of the active 3D document
//                             keeps (only that property's with an id)
//   requirements              print the technical requirements of the active drawing
//   tables                    print the tables of the active drawing with their cells, and its
//                             attribute types and attributes with their values
//   save drawing.vcd          write the active document out (relative to the work folder)
//   open examples/rama.vcd    open a document file (relative to the scenario's folder, the
//                             work folder or the libraries folder)
//   activate rama.vfg         make the open document of that file name the active one
//   picture rama              write rama.svg and rama.png of the active 2D document into the
//                             work folder
//   plate Rib 200 10 80 0 45 10   a plate: name, sizes, corner (a component of an assembly)
//   export tee.step           write the active 3D document as STEP (relative to the work folder)
//   import tee.step           add the components of a STEP file to the active 3D document
//   open tee.model            a 3D document file (".model", relative to the scenario's folder,
//                             the work folder or the libraries folder)
//   picture tee.png shaded iso  a 3D document as PNG: shaded or wireframe; iso, front, top or side
//                             (along the x axis); see-through Накладка draws that part see-through
//   select 100 50 10          select the first object of the active 3D document at the point
//   edit-object Соединение:1  edit the library object of that name by the command it carries;
//                             edit-object Bondara 998 Соединение:1 by that library's command
//                             (a library object of steps like this one: "Соединение:1 > Шов"
//                             names the object Шов that the object Соединение:1 owns)
//   summary                   list the parts and bodies of the active 3D document, its welded
//                             joints and seams with their bodies and variables
//   user-data NAME            print the active document's user-data value of that name
//   check-welds Bondara/libBondara.vlb KIND COMMON UNVISIBLE RAPID NAME...   play an outside
//                             caller: the exported CheckWelds of the 3D library gets the top
//                             part and the named objects by their identifiers, the check kind
//                             and the three flags (0 or 1); its answer and text are printed
//   group-seams Bondara/libBondara.vlb NAME...   the named seams handed to the module object's
//                             MakeGroupsSeams (CreateWeldingModule); its answer is printed
//   fill-designation Seamline/libSeamline.vlb 1 seam.xml seam   play the 3D library: hand the
//                             designation-parameter XML (relative to the scenario's folder or
//                             the work folder) to the library's FillDesignationParam with that
//                             command; seam.xml and the full designation seam.txt go into the
//                             work folder
//   run-designation Seamline/libSeamline.vlb 1 seam.xml seam   the same through the library's
//                             RunCommand, whose designation command plays the queued user steps
//   pick 100 45 10 [0 0 -1]   pick at a model point along a direction: the running 3D process
//                             filters the objects there; without one the host selects the first
//   pick-group 100 45 10 0 20 10   a group pick of the first objects at the points
//   drag-hot-point 1 30 45 10 [x y z ...]   drag a hot point of the running process
//   hot-point-value 42        type a value into the hot points' value edit
//   drag-manipulator rotate-z 10 25   drag a manipulator handle (move-x ... rotate-z) through
//                             the handle's total travels
//   manipulator-value move-x 5   type a value into the manipulator
//   take-plane 20 Плоскость XY   build the plane of the take-object sub-process: offset, base
//   take-curve 0 0 0 0 0 30   build the curve of the take-object sub-process
//   take-contour 0 0 0 10 0 0 10 10 0   build the 3D contour of the take-object sub-process,
//                             closed through three or more points
//   context-menu              print the running process's context menu; menu-click 105 clicks
//                             its item (done when enabled; a false answer is said as done, no refresh)
//   process                   print the running 3D process, its hot points and manipulator
//   highlights                print the highlighted objects of the active 3D document
//   phantoms                  print the phantom objects of the active 3D document
//   end-process               the host ends the running 3D process
//   (enter, escape, button, value, control, select, menu and print go at once to a running 3D
//   process)
//   dialog QDialogListBox     the next library window of that class or object name plays the
//                             actions below (a modal window with none queued is rejected):
//     type cBox_Num 12,5        type into a field (key by key)
//     choose listWidget 3       choose an item by its text, or by row with #: choose listWidget #2;
//                               a tree item by its text or its path: choose treeWidget Группа > Пункт
//                               or, from any item down, choose treeWidget A/B
//                               a table cell by its text: choose tableWidget 25,00 clicks it and
//                               edits it when it is editable (type then replaces its text)
//     check ckBox on            check (on) or uncheck (off)
//     click okButton [ctrl]     click, optionally with Ctrl held; a name no widget has is taken
//                               as a button's caption (click С8)
//     double-click С8           a double click; right-click tipCBox the context-menu request
//     press-outside             a mouse press on the screen beside the window
//     key [listWidget] esc      press esc, f1, return, enter (keypad), ctrl, tab, home, end, up,
//                               down, left, right, pageup, pagedown, space, backspace, select-all
//                               (a field's whole text, which typing then replaces) or a character
//     menu Копировать           choose that item of the next pop-up menu
//     resize 400 300            resize the window
//     print label_3             print a widget's text
//     snapshot name             a PNG of the window as it is now (name.png in the work folder)
//     accept / reject           close the window
//   file-dialog Цех.slpfl     the next file or folder dialog (Qt's own) chooses that path of the
//                             work folder; file-dialog new Папка makes the folder empty first and
//                             chooses it; file-dialog cancel cancels (each dialog is printed)
//   app-panel                 print the application panels of the libraries as the host shows them
//   variable s 12             set a variable of the active drawing or fragment
//   rebuild                   rebuild it: the geometry and dimensions follow the variables
//   variables                 list its variables and the texts of its dimensions
//   sign 176 | symbol 65 Font  answer of the next sign or symbol choice of the host
//   text-choice Текст         answer of the next text choice of the host
//   material 7.85 Сталь 20    answer of the next material choice of the host (density g/cm3)
//   library-choice С8.vfg     the next choice of a document from a library takes that entry (a
//                             name ending in "/" is a folder of the library)
//   library-choice-cancel     the next choice of a document from a library is cancelled
//   text-answer Текст         answer of the next one-line text question of the host
//   text-edit Текст           the next text-editing dialog of the host is accepted with the text
//   text-edit-cancel          the next text-editing dialog of the host is cancelled
//   edit Сварника             edit the selected object by the handles its library gives
//   drag 1 5 0 4 0            drag a handle of the object under edit along the points
//   end-edit                  end editing by handles
//   wheel 120 ctrl            turn the mouse wheel over the window (with shift or ctrl held)
//   process-wheel 120 ctrl    the same as a user step of the next interactive process
//   edit-selection move 5 2   the host's edit operation on the selection: move dx dy, rotate
//                             xc yc degrees, scale xc yc factor, mirror x1 y1 x2 y2, copy dx dy,
//                             paste dx dy, delete
//   key-down 65 shift / key-up 65   keys pressed and released
//   save-version 25 old.vcd   save the active document for an older host version (target code)
//   records [old.vcd]         the data of the designations of the active document (or of a
//                             file of the work folder): size and record version
//   # comment
#include <iosfwd>
#include <sstream>
#include <string>

#include "veltra/Host.h"

namespace veltra {

class Scenario {
 public:
  // The report is written in the classic locale.
  Scenario(Host& host, std::ostream& out);
  ~Scenario();
  Scenario(const Scenario&) = delete;
  Scenario& operator=(const Scenario&) = delete;
  // Runs every step; false when a step is malformed or fails (the rest still runs).
  bool RunFile(const std::filesystem::path& file);
  bool RunText(const std::string& text);

 private:
  bool RunStep(const std::string& line);
  bool UsePrivateInstallation();  // data-copy
  bool DropStepsTheCommandLeft();  // after a command: its unused window and panel steps
  // open and picture (ScenarioDocuments.cpp)
  bool RunDocumentStep(const std::string& verb, const std::string& argument);
  // Steps the user takes on the panel of the next interactive process; false for another verb.
  bool QueuePanelStep(const std::string& verb, std::istringstream& in, bool& ok);
  // The steps on 3D documents (Scenario3D.cpp); handled false for other verbs.
  bool RunModelStep(const std::string& verb, std::istringstream& in, bool& handled);
  bool RunPictureStep(std::istringstream& in);
  // The 3D library's part in the designation exchange (ScenarioDesignation3D.cpp): through
  // FillDesignationParam, or through RunCommand (byCommand).
  bool RunFillDesignationStep(std::istringstream& in, bool byCommand);
  bool RunCheckWeldsStep(std::istringstream& in);
  bool RunGroupSeamsStep(std::istringstream& in);
  // The user's steps in a running 3D process and the prints of its state (ScenarioProcess3D.cpp);
  // handled false for other verbs.
  bool RunProcess3DStep(const std::string& verb, std::istringstream& in, bool& handled);
  // A panel step played at once into the running 3D process instead of being queued.
  void PlayOnRunningProcess(const ProcessEvent& event);
  // The steps of library windows (ScenarioDialogs.cpp).
  bool RunDialogStep(const std::string& verb, std::istringstream& in);
  // variable, rebuild and variables (ScenarioParametric.cpp).
  bool RunParametricStep(const std::string& verb, std::istringstream& in);
  // "select <macro name>" selects the first macro object of the name, "select <name> #2" its second.
  bool SelectMacro(const std::string& argument);
  // The first macro object of that name becomes the one the host edits by its library (as a
  // double click on it does); without a name the editing ends.
  bool EditMacroByLibrary(const std::string& name);
  bool ActivateOpened(const std::string& fileName);
  // The steps of editing (ScenarioEditing.cpp); handled false for other verbs.
  bool RunEditingStep(const std::string& verb, std::istringstream& in, bool& handled);
  void ReportHandles();
  void ReportHostCommands();
  void ReportRecords(const vtapi::IVeltraDocumentPtr& document);
  void ReportMessages();
  // The panel prints, library commands and help topics since the last report.
  void ReportHostOutput();
  void ReportProperties();  // ScenarioProperties.cpp
  void ReportDocumentProperties();
  void ReportPartProperties(std::istringstream& in);
  void ReportRequirements();  // ScenarioDocuments.cpp
  // While a file-size limit holds, the transcript is kept aside (written to a file it could not
  // grow, and the stream would stay failed) and written out when the limit is lifted.
  bool LimitFileSize(const std::string& limit);

  Host& host_;
  std::ostream& out_;
  size_t messagesReported_ = 0;
  size_t balloonsReported_ = 0;
  std::filesystem::path folder_;  // the folder of the scenario file
  std::filesystem::path privateInstallation_;  // data-copy: removed with the scenario
  size_t transcriptReported_ = 0;
  size_t libraryCommandsReported_ = 0;
  size_t helpReported_ = 0;
  size_t hostCommandsReported_ = 0;
  size_t utilityCallsReported_ = 0;
  std::stringbuf heldTranscript_;
  std::streambuf* transcriptTarget_ = nullptr;  // the stream's own buffer while the limit holds
};

}  // namespace veltra
