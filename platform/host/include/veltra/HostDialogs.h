#pragma once
// The user's part in the libraries' windows: the host main window that parents them, scripted
// dialogs and pop-up menus, pictures of the dialogs, and the host's dialogs utility with
// queued answers. Reached through Host::Dialogs().
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace veltra {

// One action played on a library window.
struct DialogAction {
  enum class Kind {
    Type, Choose, Check, Click, Key, Menu, Resize, Print, Snapshot, Call, Accept, Reject,
    DoubleClick, PressOutside,
    RightClick,  // the context-menu event of a widget (of the window without one)
    ClickCell,   // a click on the cell row, column of a table
    EditCell,    // a double click on a table cell, the text typed into its editor, Return
    PrintList,   // every item of a combo box, list (with its ticks) or table (a line a row)
    Tick,        // a click on the check box of a list row (by row, or by text)
    Link,        // a click on the first link of a label: its linkActivated with the link's target
    DoubleClickCell,  // a double click on the cell row, column of a table (no typing)
    AnswerBox,        // a click on a message box's standard button named by key: yes, no, ok, cancel
    MenuButton,       // opens the menu of a tool button (its arrow), answered by a queued menu choice
  };
  Kind kind = Kind::Accept;
  // Object name of the widget acted on (empty: the window itself); a click, double click or right
  // click finds, when no widget has that name, a visible button with that caption or accessible name.
  std::string object;
  std::wstring text;   // Type, Choose (by text; a tree item by the path "group > item" or "A/B"), Menu, Snapshot (name)
  int row = -1;        // Choose by row (0-based); ClickCell, EditCell and Tick: the row
  int column = 0;      // ClickCell, EditCell: the column
  bool on = true;      // Check, Tick
  bool ctrl = false;   // Click with Ctrl held
  // Key: esc, f1, return, enter (keypad), ctrl, tab, home, end, up, down, left, right, pageup,
  // pagedown, space, or a single character
  std::string key;
  int width = 0, height = 0;  // Resize
  std::function<void(QWidget&)> call;
};

// A library window as the host saw it.
struct ShownWindow {
  std::string className;
  std::string objectName;
  std::wstring title;
  bool modal = false;
  bool scripted = false;         // actions were queued for it
  bool mainWindowEnabled = true;  // the host main window's state when it was shown
  int result = -1;                // the dialog's result when it closed (-1: still open or a menu)
  std::filesystem::path picture;  // empty when none was taken
};

// The screen's area open to windows.
struct ScreenGeometry {
  int x = 0, y = 0, width = 0, height = 0;
};

// A modeless library window open at this moment, as the user sees it.
struct OpenWindow {
  std::string className;
  std::wstring title;
  std::wstring text;  // the texts of its labels, one a line
  int x = 0, y = 0, width = 0, height = 0;  // the frame's position, the window's size
};

// A call of the host's dialogs utility.
struct UtilityCall {
  // "sign", "symbol", "text", "special-text", "colour", "text-edit", "material"; drawing into a native window:
  // "draw-document" (caption: the document's name), "draw-file" (the file), "show-text"
  std::string kind;
  std::wstring caption;
  bool parentIsMainWindow = false;
  bool confirmed = false;
};

// The answer to the next file or folder dialog (Qt's own dialog, not the native one).
struct FileDialogAnswer {
  enum class Kind { Path, NewFolder, Cancel };
  Kind kind = Kind::Cancel;
  std::filesystem::path path;  // Path: the file or folder chosen; NewFolder: the folder made empty first
};

// A file or folder dialog a library opened, with what it was answered.
struct FileDialogCall {
  std::wstring caption;
  std::wstring startFolder;
  std::wstring filter;
  bool folders = false;  // a folder dialog
  std::filesystem::path answer;  // empty when cancelled
};

struct SignChoice {
  bool confirmed = false;
  int32_t code = -1;
  std::wstring font;
};

class HostDialogs;
// The open modeless windows, one a line with caption, position, size and text.
std::string DescribeModelessWindows(const HostDialogs& dialogs);
// A material of the host's material choice: its name and density in g/cm3.
struct MaterialChoice {
  bool confirmed = false;
  std::wstring name;
  double density = 0;
};

// An answer of the host's choice of a document from a library: an entry of the library (a
// document, or a folder), or cancel.
struct LibraryChoice {
  enum class Kind { Cancel, Document, Folder };
  Kind kind = Kind::Cancel;
  std::wstring entry;
};

class HostDialogs {
 public:
  HostDialogs();
  ~HostDialogs();
  HostDialogs(const HostDialogs&) = delete;
  HostDialogs& operator=(const HostDialogs&) = delete;

  // -- scripted windows: the next library window whose class or object name is `window` plays
  // the actions added after this call. A modal window nothing is queued for is rejected.
  void Expect(const std::string& window);
  void Add(DialogAction action);
  void Type(const std::string& object, const std::wstring& text);
  void Choose(const std::string& object, const std::wstring& text);
  void ChooseRow(const std::string& object, int row);
  void Check(const std::string& object, bool on);
  void Click(const std::string& object, bool ctrl = false);
  void Key(const std::string& object, const std::string& key);
  void DoubleClick(const std::string& object);
  // A right click at the widget's (or, with no object, the window's) centre: press, release and
  // the context-menu request.
  void RightClick(const std::string& object);
  // A mouse press on the screen outside the window, left of its top-left corner.
  void PressOutside();
  // As an action: the next pop-up menu chooses that item (played before the action that opens it).
  void Menu(const std::wstring& text);
  // The next pop-up menu shown chooses that item; a menu with none queued is closed.
  void QueueMenuChoice(const std::wstring& text);
  void Resize(int width, int height);
  void Print(const std::string& object);
  // A click on the cell; with Ctrl held it adds the row to the selection of a table that allows several.
  void ClickCell(const std::string& table, int row, int column, bool ctrl = false);
  // Opens the menu of a tool button, as a click on its arrow does; queue the choice first (Menu).
  void MenuButton(const std::string& object);
  // A double click on the cell, then the text typed key by key into the editor it opens, then Return.
  void EditCell(const std::string& table, int row, int column, const std::wstring& text);
  void DoubleClickCell(const std::string& table, int row, int column);
  // Answers a message box (a QMessageBox) by its standard button: "yes", "no", "ok" or "cancel".
  void AnswerBox(const std::string& button);
  // Prints every item: of a combo box one a line, of a list with "[x] " or "[ ] " when it has
  // ticks, of a table a line a row with the cells separated by tabs.
  void PrintList(const std::string& object);
  // Activates the first link of a label.
  void Link(const std::string& label);
  // Clicks the check box of a list row (row below 0: the item of that text) when its tick differs from `on`.
  void Tick(const std::string& list, int row, const std::wstring& text, bool on);
  // A PNG of the window as it is at this point, <name>.png in the picture folder.
  void Snapshot(const std::string& name);
  void Call(std::function<void(QWidget&)> call);
  void Accept();
  void Reject();
  bool HasPendingScripts() const;
  // Drops the scripts no window has played yet and gives their windows, in the order queued.
  std::vector<std::string> DropPendingScripts();

  const std::vector<ShownWindow>& Windows() const;
  // The modeless library windows still open (wait messages, information windows), in the
  // order they were shown.
  std::vector<OpenWindow> OpenModelessWindows() const;
  // The screen's available geometry the libraries are told; by default the primary screen's.
  ScreenGeometry Screen() const;
  void SetScreen(const ScreenGeometry& screen);
  // Texts of the print actions, in order.
  const std::vector<std::wstring>& Printed() const;
  // Where pictures of the dialogs go (named by the run's name, a number and the window's object
  // name: "seam-table-update-08-QDialogQuestion.png"); empty: none taken. Beside them, in
  // "window-texts/<run>.tsv", how wide each text of a pictured window is and how wide its widget.
  void SetPictureFolder(const std::filesystem::path& folder, const std::string& runName = {});
  // Lines on what happened (windows shown and closed, printed texts, unscripted windows).
  void SetReport(std::function<void(const std::string&)> report);

  // -- the host main window
  QWidget* MainWindow();
  uintptr_t MainWindowHandle();
  bool MainWindowEnabled() const;
  void SetMainWindowEnabled(bool enabled);
  int PrepareCalls() const;
  void CountPrepareCall();

  // -- the dialogs utility: answers in order; without one the choice is cancelled
  void QueueSignChoice(SignChoice choice);
  void QueueTextChoice(const std::wstring& text);
  void QueueTextAnswer(const std::wstring& text);
  void QueueSpecialTextChoice(bool confirmed, const std::wstring& text);
  void QueueColorChoice(bool confirmed, uint32_t color);
  // The host's text-editing dialog: accepted with the text, or cancelled (call "text-edit",
  // its caption the text the dialog opened on).
  void QueueTextEdit(bool accepted, const std::wstring& text);
  void QueueMaterialChoice(MaterialChoice choice);
  // The choice of a document from a library (call "library-choice", its caption the library
  // path and the initial name).
  void QueueLibraryChoice(LibraryChoice choice);
  const std::vector<UtilityCall>& UtilityCalls() const;
  // File and folder dialogs: answered in order; without an answer a dialog is cancelled.
  void QueueFileDialog(FileDialogAnswer answer);
  const std::vector<FileDialogCall>& FileDialogs() const;
  void RecordUtilityCall(UtilityCall call);

  // Used by the host's dialogs utility object.
  SignChoice NextSignChoice(const std::string& kind, uintptr_t parent);
  std::wstring NextTextChoice(const std::wstring& caption, uintptr_t parent);
  std::wstring NextTextAnswer(const std::wstring& prompt, uintptr_t parent);
  bool NextSpecialTextChoice(std::wstring& text, uintptr_t parent);
  bool NextColorChoice(const std::wstring& caption, uint32_t& color, uintptr_t parent);
  bool NextTextEdit(std::wstring& text, uintptr_t parent);
  MaterialChoice NextMaterialChoice(uintptr_t parent);
  LibraryChoice NextLibraryChoice(const std::wstring& caption, const std::wstring& libraryPath,
                                  const std::wstring& initialName, int32_t filter);
  // The host's own file choice, answered by the next queued file dialog answer (recorded as a
  // file dialog); empty when there is none or it cancels.
  std::filesystem::path NextFileChoice(const std::wstring& title, const std::wstring& filter);

 private:
  class Player;
  std::unique_ptr<Player> player_;
};

}  // namespace veltra
