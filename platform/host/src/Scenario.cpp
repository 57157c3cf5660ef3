#include "veltra/Scenario.h"

#include <signal.h>
#include <sys/resource.h>

#include <charconv>
#include <cstdlib>

#include <fstream>
#include <functional>
#include <locale>
#include <map>
#include <sstream>
#include <utility>

#include "Application.h"
#include "HostFiles.h"
#include "LibraryDocuments.h"
#include "ScenarioWords.h"

namespace veltra {

std::string Rest(std::istringstream& in) {
  std::string rest;
  std::getline(in >> std::ws, rest);
  return rest;
}

namespace {

// "<entry> [<damage>]" after the archive of the step data-damage: the entry's name and the
// damage named after it (empty: bytes no reader takes).
std::pair<std::string, std::string> ArchiveEntryAndDamage(const std::string& rest) {
  const size_t space = rest.find(' ');
  if (space == std::string::npos) return {rest, std::string()};
  return {rest.substr(0, space), rest.substr(space + 1)};
}

const char* MessageTypeName(vtapi::vtMessageTypeEnum type) {
  switch (type) {
    case vtapi::vtMessageError: return "error";
    case vtapi::vtMessageQuestion: return "question";
    case vtapi::vtMessageWarning: return "warning";
    case vtapi::vtMessageInformation: return "information";
    default: return "message";
  }
}

struct DocumentKind {
  vtapi::DocumentTypeEnum type;
  bool sketch;
};

const std::map<std::string, DocumentKind> kDocumentKinds = {
    {"drawing", {vtapi::vtDocumentDrawing, false}},
    {"fragment", {vtapi::vtDocumentFragment, false}},
    {"sketch", {vtapi::vtDocumentFragment, true}},
    {"parts-list", {vtapi::vtDocumentSpecification, false}},
    {"text", {vtapi::vtDocumentTextual, false}},
    {"part", {vtapi::vtDocumentPart, false}},
    {"assembly", {vtapi::vtDocumentAssembly, false}},
    {"technology-assembly", {vtapi::vtDocumentTechnologyAssembly, false}},
};

// Numbers of a scenario and of its report are read and written in the classic locale,
// whatever locale the host runs in.
std::istringstream ClassicStream(const std::string& text) {
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  return in;
}

}  // namespace

Scenario::Scenario(Host& host, std::ostream& out) : host_(host), out_(out) {
  out_.imbue(std::locale::classic());
  host_.Dialogs().SetReport([this](const std::string& line) { out_ << "  " << line << "\n"; });
}

Scenario::~Scenario() {
  if (transcriptTarget_) LimitFileSize("off");
  // The dialogs a test plays after this scenario report nowhere rather than into its stream.
  host_.Dialogs().SetReport(nullptr);
  std::error_code error;
  if (!privateInstallation_.empty()) std::filesystem::remove_all(privateInstallation_, error);
}

// Writes beyond the limit fail as on a full disk (for the superuser too); "off" lifts it.
bool Scenario::LimitFileSize(const std::string& limit) {
  const bool lift = limit == "off";
  out_.flush();  // what was printed is out before the limit holds
  if (!lift && !transcriptTarget_) transcriptTarget_ = out_.rdbuf(&heldTranscript_);
  rlimit bytes{};
  ::getrlimit(RLIMIT_FSIZE, &bytes);
  bytes.rlim_cur = lift ? bytes.rlim_max : std::strtoull(limit.c_str(), nullptr, 10);
  ::signal(SIGXFSZ, lift ? SIG_DFL : SIG_IGN);
  const bool set = ::setrlimit(RLIMIT_FSIZE, &bytes) == 0;
  if (lift && transcriptTarget_) {
    out_.rdbuf(transcriptTarget_);
    transcriptTarget_ = nullptr;
    out_ << heldTranscript_.str();
    heldTranscript_.str({});
  }
  return set;
}

bool Scenario::UsePrivateInstallation() {
  if (!privateInstallation_.empty()) return true;
  std::string folder = (std::filesystem::temp_directory_path() / "veltra-scenario-XXXXXX").string();
  if (!::mkdtemp(folder.data())) {
    out_ << "  cannot make a folder for the copy of the data\n";
    return false;
  }
  privateInstallation_ = folder;
  std::wstring error;
  if (host_.UsePrivateInstallation(privateInstallation_, error)) return true;
  out_ << "  " << ToUtf8(error) << "\n";
  return false;
}

// The window and panel steps queued for a command are the command's own: those it left unused
// would otherwise be played by whatever runs next (the next command's window taking this one's
// answers), so they are said and dropped, and the command step fails. A 3D command still running
// takes the steps queued after it.
bool Scenario::DropStepsTheCommandLeft() {
  if (host_.IsProcess3DRunning()) return true;  // a 3D command goes on taking the steps that follow
  const std::vector<std::string> windows = host_.Dialogs().DropPendingScripts();
  const size_t events = host_.DropQueuedProcessEvents();
  for (const std::string& window : windows) out_ << "  [scenario] steps for window " << window << " not used, dropped\n";
  if (events > 0) out_ << "  [scenario] " << events << " panel steps not used, dropped\n";
  return windows.empty() && events == 0;
}

bool Scenario::RunFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) {
    out_ << "cannot open scenario " << file.string() << "\n";
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  folder_ = file.parent_path();
  return RunText(text.str());
}

bool Scenario::RunText(const std::string& text) {
  std::istringstream lines = ClassicStream(text);
  std::string line;
  bool ok = true;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '#') continue;
    out_ << "> " << line << "\n";
    if (!RunStep(line)) {
      out_ << "  step failed\n";
      ok = false;
    }
    ReportHostOutput();
    ReportMessages();
  }
  return ok;
}

void Scenario::ReportMessages() {
  const auto& balloons = host_.Balloons();
  for (; balloonsReported_ < balloons.size(); ++balloonsReported_) {
    const ShownMessage& balloon = balloons[balloonsReported_];
    std::string text = ToUtf8(balloon.text);
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 5)) text.replace(at, 1, "\n    ");
    out_ << "  [balloon " << MessageTypeName(balloon.type) << "] " << text << "\n";
  }
  const auto& messages = host_.Messages();
  for (; messagesReported_ < messages.size(); ++messagesReported_) {
    const ShownMessage& message = messages[messagesReported_];
    out_ << "  [" << MessageTypeName(message.type) << "] " << ToUtf8(message.caption) << ": "
         << ToUtf8(message.text) << "\n";
  }
}

void Scenario::ReportHostOutput() {
  const auto& transcript = host_.Transcript();
  for (; transcriptReported_ < transcript.size(); ++transcriptReported_) out_ << transcript[transcriptReported_] << "\n";
  const auto& commands = host_.LibraryCommandsRun();
  for (; libraryCommandsReported_ < commands.size(); ++libraryCommandsReported_) {
    const auto& [entry, number] = commands[libraryCommandsReported_];
    out_ << "  [library command] " << ToUtf8(entry) << " " << number << "\n";
  }
  const auto& help = host_.HelpShown();
  for (; helpReported_ < help.size(); ++helpReported_)
    out_ << "  [help] " << ToUtf8(help[helpReported_].first) << " topic " << help[helpReported_].second << "\n";
  const auto& calls = host_.Dialogs().UtilityCalls();
  for (; utilityCallsReported_ < calls.size(); ++utilityCallsReported_) {
    const UtilityCall& call = calls[utilityCallsReported_];
    if (call.kind != "text-edit") continue;
    out_ << "  [text-edit] \"" << ToUtf8(call.caption) << "\" " << (call.confirmed ? "accepted" : "cancelled") << "\n";
  }
}

namespace {

// The words left on a step's line, read without consuming them.
std::vector<std::string> PeekWords(std::istringstream& in) {
  const std::streampos position = in.tellg();
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  in.clear();
  in.seekg(position);
  return words;
}

bool IsInteger(const std::string& word) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  return error == std::errc() && end == word.data() + word.size();
}

bool IsNumber(const std::string& word) {
  double value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  return error == std::errc() && end == word.data() + word.size();
}

// Verbs that panels share with windows and documents: "print" alone prints the panel ("print
// <widget>" a window's widget); "click" and "move" at x y, "select" and "menu" with a control id
// and a button are panel steps ("click <widget>", "select <macro>", "select x y z" and
// "menu <item>" belong to windows and documents).
bool IsPanelForm(const std::string& verb, std::istringstream& in) {
  const std::vector<std::string> words = PeekWords(in);
  if (verb == "print") return words.empty();
  if (verb == "click" || verb == "move") return words.size() == 2 && IsNumber(words[0]) && IsNumber(words[1]);
  if (verb == "select" || verb == "menu") return words.size() == 2 && IsInteger(words[0]) && IsInteger(words[1]);
  return true;
}

}  // namespace

bool Scenario::QueuePanelStep(const std::string& verb, std::istringstream& in, bool& ok) {
  using Kind = ProcessEvent::Kind;
  ProcessEvent event;
  ok = true;
  if (!IsPanelForm(verb, in)) return false;
  if (verb == "move" || verb == "click") {
    event.kind = Kind::Placement;
    event.dynamic = verb == "move";
    ok = static_cast<bool>(in >> event.x >> event.y);
  } else if (verb == "move-while-handled") {
    event.kind = Kind::MoveWhileHandled;
    event.dynamic = true;
    ok = static_cast<bool>(in >> event.x >> event.y);
  } else if (verb == "value") {
    event.kind = Kind::ControlValue;
    ok = static_cast<bool>(in >> event.id);
    event.value = FromUtf8(Rest(in));
  } else if (verb == "control" || verb == "select" || verb == "menu") {
    event.kind = verb == "control" ? Kind::ControlCommand : verb == "select" ? Kind::SelectItem : Kind::UserMenuCommand;
    ok = static_cast<bool>(in >> event.id >> event.buttonId);
  } else if (verb == "select-add" || verb == "check-item") {
    // a line added to the selection of an edit list; a line's check mark set (1) or cleared (0)
    event.kind = verb == "select-add" ? Kind::SelectItem : Kind::CheckItem;
    event.value = verb == "select-add" ? L"add" : L"1";
    ok = static_cast<bool>(in >> event.id >> event.buttonId);
    int checked = 1;
    if (ok && verb == "check-item" && (in >> checked)) event.value = checked ? L"1" : L"0";
  } else if (verb == "enter" || verb == "escape") {
    event.kind = Kind::ButtonClick;
    event.id = verb == "enter" ? vtapi::vtSpecButtonEnter : vtapi::vtSpecButtonEscape;
  } else if (verb == "print") {
    event.kind = Kind::PrintPanel;
  } else if (verb == "windows") {
    event.kind = Kind::PrintWindows;
  } else if (verb == "context-panel") {
    event.kind = Kind::ContextMenu;
    ok = static_cast<bool>(in >> event.x >> event.y);
  } else if (verb == "process-wheel") {
    event.kind = Kind::Wheel;
    std::string modifier;
    ok = static_cast<bool>(in >> event.id);
    in >> modifier;
    event.buttonId = modifier == "shift" ? 1 : modifier == "ctrl" ? 2 : 0;
  } else if (verb == "slide-picture") {
    event.kind = Kind::PictureSlideBox;
    ok = static_cast<bool>(in >> event.id);
    event.value = FromUtf8(Rest(in));
    ok = ok && !event.value.empty();
  } else {
    return false;
  }
  if (ok && host_.IsProcess3DRunning()) PlayOnRunningProcess(event);
  else if (ok) host_.QueueProcessEvent(event);
  return true;
}

bool Scenario::RunStep(const std::string& line) {
  std::istringstream in = ClassicStream(line);
  std::string verb;
  in >> verb;
  if (bool ok = true; QueuePanelStep(verb, in, ok)) return ok;
  bool handled = false;
  const bool modelStep = RunModelStep(verb, in, handled);
  if (handled) return modelStep;
  if (verb == "version") {
    int32_t major = 0, minor = 0, release = 0;
    if (!(in >> major >> minor >> release)) return false;
    host_.SetVersion(major, minor, release);
    return true;
  }
  if (verb == "language") {
    host_.SetLanguage(FromUtf8(Rest(in)));
    return true;
  }
  if (verb == "data-copy") return UsePrivateInstallation();
  if (verb == "fresh-config") {
    host_.StartFreshConfiguration(FromUtf8(Rest(in)));
    return true;
  }
  if (verb == "load") {
    std::filesystem::path file = Rest(in);
    if (file.is_relative()) file = host_.Paths().libraries / file;
    const bool loaded = host_.LoadLibrary(file);
    out_ << "  " << (loaded ? "loaded" : "not loaded") << "\n";
    return true;
  }
  if (verb == "data-damage") {
    // A data file of the scenario's own installation replaced by bytes no reader takes, as a
    // damaged disk or a failed copy leaves it; "<archive>|<entry>" does so to an entry of an
    // archive, "<archive>|<entry> foreign-root" makes it a template catalogue whose root
    // element's name holds a byte that is no UTF-8. The staged data is never touched.
    const std::string relative = Rest(in);
    if (privateInstallation_.empty() || relative.empty() || relative.find("..") != std::string::npos) return false;
    const size_t separator = relative.find('|');
    bool damaged = false;
    if (separator == std::string::npos) {
      damaged = WriteHostFile(host_.Paths().libraries / relative, "damaged: not a database\n");
    } else {
      const auto [entry, damage] = ArchiveEntryAndDamage(relative.substr(separator + 1));
      damaged = DamageArchiveEntry(host_.Paths().libraries / relative.substr(0, separator), entry, damage);
    }
    out_ << "  " << relative << (damaged ? " damaged" : " not damaged") << "\n";
    return damaged;
  }
  if (verb == "file-size-limit") return LimitFileSize(Rest(in));
  if (verb == "config-folder") {
    // A folder where a settings file belongs, as a mistaken copy or unpacking leaves one.
    const std::string name = Rest(in);
    if (name.empty() || name.find("..") != std::string::npos) return false;
    const bool made = CreateHostFolders(host_.Paths().configurations / name);
    out_ << "  " << name << (made ? " is a folder" : " not made") << "\n";
    return made;
  }
  if (verb == "config-remove") {
    std::error_code error;
    std::filesystem::remove(host_.Paths().configurations / Rest(in), error);
    return !error;
  }
  if (verb == "app-panel") {
    out_ << host_.AppPanels();
    return true;
  }
  if (verb == "config-put") {
    // A settings file kept beside the installation (relative to the libraries' parent folder)
    // put into the configuration folder under a name, as a user restores saved settings.
    std::string source, name;
    if (!(in >> source >> name)) return false;
    const std::filesystem::path target = host_.Paths().configurations / name;
    std::error_code error;
    CreateHostFolders(target.parent_path());
    std::filesystem::copy_file(host_.Paths().libraries.parent_path() / source, target,
                               std::filesystem::copy_options::overwrite_existing, error);
    std::filesystem::permissions(target, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                             std::filesystem::perms::group_read | std::filesystem::perms::others_read,
                                 error);
    out_ << "  " << name << (error ? " not restored" : " restored") << "\n";
    return !error;
  }
  if (verb == "config") {
    const std::string name = Rest(in);
    std::error_code error;
    const auto size = std::filesystem::file_size(host_.Paths().configurations / name, error);
    out_ << "  " << name << (error ? std::string(" missing") : ": " + std::to_string(size) + " bytes") << "\n";
    return true;
  }
  if (verb == "unload") {
    out_ << "  " << (host_.UnloadLibrary(FromUtf8(Rest(in))) ? "unloaded" : "not loaded") << "\n";
    return true;
  }
  if (verb == "document") {
    std::string kind;
    in >> kind;
    const auto found = kDocumentKinds.find(kind);
    if (found == kDocumentKinds.end()) return false;
    host_.CreateDocument(found->second.type, FromUtf8(Rest(in)), found->second.sketch);
    return true;
  }
  if (verb == "view") {
    ViewSpec view;
    if (!(in >> view.number >> view.scale) || view.scale <= 0) return false;
    in >> view.x >> view.y;
    const bool added = static_cast<bool>(host_.AddView(host_.ActiveDocument(), view));
    out_ << "  " << (added ? "view " + std::to_string(view.number) + " added" : std::string("no view added")) << "\n";
    return added;
  }
  if (verb == "answer") {
    int32_t answer = 0;
    if (!(in >> answer)) return false;
    host_.QueueMessageAnswer(answer);
    return true;
  }
  if (verb == "command" || verb == "state") {
    std::string library;
    uint32_t id = 0;
    if (!(in >> library >> id)) return false;
    if (verb == "command") {
      const bool ran = host_.RunCommand(FromUtf8(library), id);
      ReportHostCommands();
      return DropStepsTheCommandLeft() && ran;
    }
    const CommandState state = host_.QueryCommandState(FromUtf8(library), id);
    out_ << "  enable=" << state.enable << " checked=" << state.checked << " reason=\"" << ToUtf8(state.reason)
         << "\"\n";
    return true;
  }
  if (verb == "panel") {
    out_ << "  panel=\"" << ToUtf8(host_.FillContextPanel(FromUtf8(Rest(in)))) << "\"\n";
    return true;
  }
  if (verb == "placement") {
    ProcessEvent event;
    event.kind = ProcessEvent::Kind::Placement;
    if (!(in >> event.x >> event.y)) return false;
    in >> event.angle;
    host_.QueueProcessEvent(event);
    return true;
  }
  if (verb == "button") {
    ProcessEvent event;
    event.kind = ProcessEvent::Kind::ButtonClick;
    if (!(in >> event.id)) return false;
    if (host_.IsProcess3DRunning()) PlayOnRunningProcess(event);
    else host_.QueueProcessEvent(event);
    return true;
  }
  if (verb == "stop") {
    host_.QueueProcessEvent(ProcessEvent{});
    return true;
  }
  if (verb == "open" || verb == "picture" || verb == "select" || verb == "activate" || verb == "library-edit")
    return RunDocumentStep(verb, Rest(in));
  if (verb == "variable" || verb == "rebuild" || verb == "variables") return RunParametricStep(verb, in);
  if (verb == "properties") {
    ReportProperties();
    return true;
  }
  if (verb == "document-properties") {
    ReportDocumentProperties();
    return true;
  }
  if (verb == "part-properties") {
    ReportPartProperties(in);
    return true;
  }
  if (verb == "requirements") {
    ReportRequirements();
    return true;
  }
  if (verb == "tables") {
    out_ << host_.TablesText(host_.ActiveDocument());
    return true;
  }
  if (verb == "save") {
    std::filesystem::path file = Rest(in);
    if (file.is_relative()) file = host_.Paths().work / file;
    const bool saved = host_.SaveDocument(host_.ActiveDocument(), file);
    out_ << "  " << (saved ? "saved " + file.string() : std::string("not saved")) << "\n";
    return saved;
  }
  bool editingStep = false;
  const bool edited = RunEditingStep(verb, in, editingStep);
  if (editingStep) return edited;
  return RunDialogStep(verb, in);
}

}  // namespace veltra
