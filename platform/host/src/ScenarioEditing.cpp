// Scenario steps of editing: the object under edit by its handles, the mouse wheel, the host's
// edit operations on the selection, keys, saving for an older host version, and the records
// the designations of a saved drawing carry.
#include <cstring>
#include <map>
#include <sstream>

#include "Application.h"
#include "veltra/Scenario.h"
#include "ScenarioWords.h"

namespace veltra {

namespace {

using Op = Host::EditOperation;

// The words that edit-selection accepts. A word that is not a key here fails the step before the
// host is called.
const std::map<std::string, Op> kOperations = {
    {"move", Op::Move}, {"rotate", Op::Rotate}, {"scale", Op::Scale}, {"mirror", Op::Mirror},
    {"copy", Op::Copy}, {"paste", Op::Paste},   {"delete", Op::Delete},
};

std::string PointText(double x, double y) {
  std::ostringstream text;
  // The classic locale keeps the decimal point and leaves out digit grouping whatever the global
  // locale is, so reports stay comparable between machines. The default precision of six
  // significant digits applies: 1234.5678 is written as 1234.57.
  text.imbue(std::locale::classic());
  text << "(" << x << ", " << y << ")";
  return text.str();
}

// Reading stops at the first word that is not a number: "10 20 x 5" gives 10 and 20. The stream is
// left in a failed state, so this has to be the last read from it.
std::vector<double> Numbers(std::istringstream& in) {
  std::vector<double> values;
  for (double value = 0; in >> value;) values.push_back(value);
  return values;
}

// The record version a designation's data ends with (size | version << 24), 0 without one.
int RecordVersion(const std::vector<uint8_t>& data) {
  if (data.size() < 4) return 0;
  uint32_t word = 0;
  // Copied bytewise because the last four bytes of a record need not be aligned for a uint32_t.
  std::memcpy(&word, data.data() + data.size() - 4, sizeof word);
  // The stored size counts the whole data, this word included. For 100 bytes ending in 0x06000064
  // the low 24 bits are 0x64 = 100, which matches, and the top byte gives version 6. Any other
  // size means that the data does not end with such a word.
  return (word & 0xFFFFFFu) == data.size() ? static_cast<int>(word >> 24) : 0;
}

}  // namespace

void Scenario::ReportHandles() {
  const auto handles = host_.HotPoints();
  out_ << "  handles:";
  for (size_t i = 0; i < handles.size(); ++i) {
    // A handle that is not placed is still printed with its index, so the numbers of the handles
    // after it do not shift.
    out_ << " " << i << " " << (handles[i].placed ? PointText(handles[i].x, handles[i].y) : "(-)");
    if (handles[i].cursor != 0) out_ << " cursor " << handles[i].cursor;
  }
  out_ << "\n";
}

// hostCommandsReported_ keeps how many commands were already printed, so each call adds just the
// new ones: with 3 printed and 5 in the list, entries 3 and 4 follow. This relies on the host's
// list only growing.
void Scenario::ReportHostCommands() {
  const auto commands = host_.HostCommandsRun();
  for (; hostCommandsReported_ < commands.size(); ++hostCommandsReported_)
    out_ << "  [host command] " << commands[hostCommandsReported_].first << "\n";
}

void Scenario::ReportRecords(const vtapi::IVeltraDocumentPtr& document) {
  vtapi::IVeltraDocument2DPtr document2D = document;
  vtapi::IViewsPtr views = document2D ? document2D->GetViewsAndLayersManager()->GetViews() : nullptr;
  for (int32_t v = 0; views && v < views->GetCount(); ++v) {
    vtapi::IDrawingContainerPtr view = views->GetItem(v);
    vtapi::IMacroObjectsPtr macros = view ? view->GetMacroObjects() : nullptr;
    for (int32_t m = 0; macros && m < macros->GetCount(); ++m) {
      vtapi::IMacroObjectPtr macro = macros->GetItem(m);
      const auto data = vtapi::IUserParametersPtr(macro)->GetUserData();
      // Macros without user data are passed over. One that has data but no matching size word at
      // its end is still listed, as version 0.
      if (data.empty()) continue;
      out_ << "  " << ToUtf8(macro->GetName()) << ": " << data.size() << " bytes, version " << RecordVersion(data)
           << "\n";
    }
  }
}

// Two results go back: handled tells whether the verb belongs to this group, the return value
// whether the step succeeded. A false return with handled still true is thus a failed step and not
// an unknown verb.
bool Scenario::RunEditingStep(const std::string& verb, std::istringstream& in, bool& handled) {
  handled = true;
  if (verb == "edit") {
    const std::string library = Rest(in);
    vtapi::IVeltraDocument2DPtr document = host_.ActiveDocument();
    vtapi::ISelectionManagerPtr selection = document ? document->GetSelectionManager() : nullptr;
    // The count is tested before item 0 is fetched; with several objects selected only the first
    // gets handles.
    const bool editing = selection && selection->GetCount() > 0 &&
                         host_.EditObjectHandles(FromUtf8(library), selection->GetItem(0));
    if (!editing) out_ << "  no handles\n";
    if (editing) ReportHandles();
    return editing;
  }
  if (verb == "edit-command") {  // "edit-command <library> <id>": the command edits the first selected object
    std::string library;
    uint32_t id = 0;
    if (!(in >> library >> id)) return false;
    vtapi::IVeltraDocument2DPtr document = host_.ActiveDocument();
    vtapi::ISelectionManagerPtr selection = document ? document->GetSelectionManager() : nullptr;
    if (!selection || selection->GetCount() == 0) {
      out_ << "  nothing selected\n";
      return false;
    }
    host_.SetEditObject(document, selection->GetItem(0));
    const bool ran = host_.RunCommand(FromUtf8(library), id);
    // The edit object is set just for the span of the command and taken away again whether it ran
    // or not; otherwise the next command would find it still set. The result is kept in a variable
    // so that this happens before the return.
    host_.SetEditObject(document, nullptr);
    ReportHostCommands();
    return ran;
  }
  if (verb == "drag") {
    int32_t index = 0;
    if (!(in >> index)) return false;
    const auto values = Numbers(in);
    std::vector<std::pair<double, double>> path;
    // Numbers are taken in pairs and a last odd one is dropped: "drag 0 10 20 30" moves handle 0
    // along the single point (10, 20). Without a full pair the host is not called.
    for (size_t i = 0; i + 1 < values.size(); i += 2) path.emplace_back(values[i], values[i + 1]);
    const bool moved = !path.empty() && host_.DragHotPoint(index, path);
    if (moved) ReportHandles();
    ReportHostCommands();
    return moved;
  }
  if (verb == "draw-input") {  // "draw-input x1 y1 x2 y2 ... [| text]": what the next host creation command takes
    std::string rest = Rest(in);
    const size_t bar = rest.find('|');
    InteractiveInput input;
    // The text is copied out before erase cuts the line at the bar, leaving only the coordinates
    // for Numbers. The first bar divides, so the text may hold further ones.
    if (bar != std::string::npos) {
      std::string text = rest.substr(bar + 1);
      text.erase(0, text.find_first_not_of(' '));
      input.text = FromUtf8(text);
      rest.erase(bar);
    }
    std::istringstream numbers(rest);
    numbers.imbue(std::locale::classic());
    const auto values = Numbers(numbers);
    // Unlike in drag, an odd count is refused here and nothing is queued.
    if (values.size() % 2 != 0) return false;
    for (size_t i = 0; i + 1 < values.size(); i += 2) input.points.emplace_back(values[i], values[i + 1]);
    host_.QueueInteractiveInput(std::move(input));
    return true;
  }
  if (verb == "host-edit" || verb == "host-edit-cancel") {  // the answer of the next host editing
    host_.QueueInteractiveEdit({verb == "host-edit", FromUtf8(Rest(in))});
    return true;
  }
  if (verb == "hover") {  // the cursor moves over the window to x y (the window's event, then the process's)
    double x = 0, y = 0;
    if (!(in >> x >> y)) return false;
    host_.QueueHover(x, y);
    return true;
  }
  if (verb == "end-edit") {
    host_.EndObjectEditing();
    return true;
  }
  if (verb == "wheel") {
    int32_t delta = 0;
    std::string modifier;
    if (!(in >> delta)) return false;
    in >> modifier;
    const bool used = host_.MouseWheel(host_.ActiveDocument(), delta, modifier == "shift", modifier == "ctrl");
    out_ << "  wheel " << (used ? "used" : "not used") << "\n";
    ReportHostCommands();
    // The step succeeds even if the wheel was not used; that shows only in the output line.
    return true;
  }
  if (verb == "edit-selection") {
    std::string name;
    in >> name;
    const auto operation = kOperations.find(name);
    if (operation == kOperations.end()) return false;
    // The numbers after the operation's name are passed on as they are, and there may be none.
    const bool done = host_.EditSelection(host_.ActiveDocument(), operation->second, Numbers(in));
    out_ << "  " << name << (done ? " done" : " not done") << "\n";
    return done;
  }
  if (verb == "key-down" || verb == "key-up") {
    int32_t key = 0;
    std::string modifier;
    if (!(in >> key)) return false;
    in >> modifier;
    if (verb == "key-down") {
      host_.KeyDown(key, modifier == "shift", modifier == "ctrl");
    } else {
      // The modifier is read for both verbs but matters only for key-down.
      host_.KeyUp(key);
    }
    return true;
  }
  if (verb == "save-version") {
    int32_t target = 0;
    std::filesystem::path file;
    if (!(in >> target)) return false;
    file = Rest(in);
    if (file.is_relative()) file = host_.Paths().work / file;
    const bool saved = host_.SaveDocumentForVersion(host_.ActiveDocument(), file, target);
    out_ << "  " << (saved ? "saved for " + std::to_string(target) + " " + file.string() : std::string("not saved"))
         << "\n";
    return saved;
  }
  if (verb == "records") {
    std::filesystem::path file = Rest(in);
    if (file.empty()) {
      ReportRecords(host_.ActiveDocument());
      return true;
    }
    if (file.is_relative()) file = host_.Paths().work / file;
    // The active document is remembered before the other file is opened, so that it can be made
    // active again once that file has been reported and closed.
    const vtapi::IVeltraDocumentPtr active = host_.ActiveDocument();
    std::string error;
    vtapi::IVeltraDocumentPtr document = host_.OpenDocument(file, error);
    if (!document) {
      out_ << "  cannot open " << file.filename().string() << ": " << error << "\n";
      return false;
    }
    out_ << "  " << file.filename().string() << ":\n";
    ReportRecords(document);
    host_.CloseDocument(document);
    if (active) host_.ActivateDocument(active);
    return true;
  }
  // Only a verb that matched nothing above gets here, with the stream still unread.
  handled = false;
  return false;
}

}  // namespace veltra
