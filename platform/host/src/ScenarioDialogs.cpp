// Scenario steps of the libraries' windows: scripted dialogs and the host's choices.
#include <sstream>
#include <stdexcept>
#include <string>

#include "Application.h"
#include "veltra/Scenario.h"
#include "ScenarioWords.h"

namespace veltra {

namespace {

// Each scripted verb becomes a call on the host's dialog object, with the rest of the line as its
// arguments. RunDialogStep matches the verb and reads simple arguments itself, while verbs with
// several forms go to the helpers before it. All of them read from the same stream, so single
// words and numbers must be taken before the remainder of the line, which may hold spaces. Text
// meant for the libraries is converted from UTF-8 on the way. A false result means that the verb
// is unknown or its arguments do not fit.
bool ChooseStep(HostDialogs& dialogs, std::istringstream& in) {
  std::string object;
  if (!(in >> object)) return false;
  const std::string item = Rest(in);
  // "#3" chooses row 3, passed on without any shift of the number. A lone "#" is too short for a
  // row and is chosen as item text.
  if (item.size() > 1 && item[0] == '#') {
    dialogs.ChooseRow(object, std::stoi(item.substr(1)));
  } else {
    dialogs.Choose(object, FromUtf8(item));
  }
  return true;
}

// One word is a key for no particular object, two words are the object and then the key: "key
// Enter" calls Key({}, "Enter"), "key list Enter" calls Key("list", "Enter"). A failed second read
// is therefore a valid form and not an error.
bool KeyStep(HostDialogs& dialogs, std::istringstream& in) {
  std::string first, second;
  if (!(in >> first)) return false;
  if (in >> second) {
    dialogs.Key(first, second);
  } else {
    dialogs.Key({}, first);
  }
  return true;
}

// file-dialog <path> | file-dialog new <folder> | file-dialog cancel (paths in the work folder)
bool FileDialogStep(HostDialogs& dialogs, const std::filesystem::path& work, std::istringstream& in) {
  std::string first;
  if (!(in >> first)) return false;
  FileDialogAnswer answer;
  if (first == "cancel") {
    answer.kind = FileDialogAnswer::Kind::Cancel;
  } else if (first == "new") {
    answer.kind = FileDialogAnswer::Kind::NewFolder;
    answer.path = work / std::filesystem::path(Rest(in));
  } else {
    answer.kind = FileDialogAnswer::Kind::Path;
    const std::string rest = Rest(in);
    // The first word is already off the stream, so it is put back before the rest to keep names
    // with spaces whole. An absolute path replaces the work folder when joined with it.
    answer.path = work / std::filesystem::path(rest.empty() ? first : first + " " + rest);
  }
  // "new" without a folder name leaves the work folder with an empty last part, which is refused
  // here. Cancel is exempt because it carries no path at all.
  if (answer.kind != FileDialogAnswer::Kind::Cancel && answer.path.filename().empty()) return false;
  if (!answer.path.empty()) answer.path = std::filesystem::absolute(answer.path);
  dialogs.QueueFileDialog(std::move(answer));
  return true;
}

// tick <list> #<row> on|off | tick <list> <item text> on|off
bool TickStep(HostDialogs& dialogs, std::istringstream& in) {
  std::string list;
  if (!(in >> list)) return false;
  std::string rest = Rest(in);
  // The state is the last word, since the item text may itself hold spaces: "tick parts Plate A
  // on" splits into "Plate A" and "on". Without a space either the item or the state is missing
  // and the step fails.
  const size_t space = rest.find_last_of(' ');
  if (space == std::string::npos) return false;
  const std::string state = rest.substr(space + 1);
  if (state != "on" && state != "off") return false;
  rest.erase(space);
  if (rest.size() > 1 && rest[0] == '#') {
    dialogs.Tick(list, std::stoi(rest.substr(1)), {}, state == "on");
  } else {
    // Row -1 goes with a text and the row form goes with an empty text, so just one of the two
    // names the item.
    dialogs.Tick(list, -1, FromUtf8(rest), state == "on");
  }
  return true;
}

// click-cell <table> <row> <column> [ctrl] | double-click-cell <table> <row> <column>
// | edit-cell <table> <row> <column> <text>
bool CellStep(HostDialogs& dialogs, const std::string& verb, std::istringstream& in) {
  std::string table;
  int row = 0, column = 0;
  if (!(in >> table >> row >> column)) return false;
  if (verb == "click-cell") {
    dialogs.ClickCell(table, row, column, Rest(in) == "ctrl");
  } else if (verb == "double-click-cell") {
    dialogs.DoubleClickCell(table, row, column);
  } else {
    // RunDialogStep sends three verbs here, so this branch is edit-cell. The remainder of the line
    // is the new text, spaces included.
    dialogs.EditCell(table, row, column, FromUtf8(Rest(in)));
  }
  return true;
}

}  // namespace

// True says that the step was understood and handed to the dialogs. What the dialogs make of it
// does not show in the result.
bool Scenario::RunDialogStep(const std::string& verb, std::istringstream& in) {
  HostDialogs& dialogs = host_.Dialogs();
  std::string object;
  if (verb == "dialog") {
    if (!(in >> object)) return false;
    dialogs.Expect(object);
    return true;
  }
  if (verb == "type") {
    if (!(in >> object)) return false;
    dialogs.Type(object, FromUtf8(Rest(in)));
    return true;
  }
  if (verb == "choose") return ChooseStep(dialogs, in);
  if (verb == "check") {
    std::string state;
    if (!(in >> object >> state)) return false;
    // Any state word other than "on" clears the box, but a missing one fails the step.
    dialogs.Check(object, state == "on");
    return true;
  }
  if (verb == "click") {
    std::string modifier;
    if (!(in >> object)) return false;
    in >> modifier;
    // The modifier is optional: when the read finds nothing the string stays empty and the click
    // is a plain one.
    dialogs.Click(object, modifier == "ctrl");
    return true;
  }
  if (verb == "key") return KeyStep(dialogs, in);
  if (verb == "double-click" || verb == "right-click") {
    const std::string caption = Rest(in);
    if (verb == "right-click") {
      dialogs.RightClick(caption);  // none: the window itself
      return true;
    }
    // Only right-click may come without a caption; a double-click needs something to act on.
    if (caption.empty()) return false;
    dialogs.DoubleClick(caption);
    return true;
  }
  if (verb == "press-outside") {
    dialogs.PressOutside();
    return true;
  }
  if (verb == "menu") {
    dialogs.Menu(FromUtf8(Rest(in)));
    return true;
  }
  if (verb == "resize") {
    int width = 0, height = 0;
    if (!(in >> width >> height)) return false;
    dialogs.Resize(width, height);
    return true;
  }
  if (verb == "print") {
    if (!(in >> object)) return false;
    dialogs.Print(object);
    return true;
  }
  if (verb == "menu-button") {  // "menu-button addButton": the tool button's menu, answered by "menu"
    if (!(in >> object)) return false;
    dialogs.MenuButton(object);
    return true;
  }
  if (verb == "print-list") {
    if (!(in >> object)) return false;
    dialogs.PrintList(object);
    return true;
  }
  if (verb == "link") {
    if (!(in >> object)) return false;
    dialogs.Link(object);
    return true;
  }
  if (verb == "colour") {  // "colour 0x0000FF" (0x00BBGGRR) or "colour cancel": the next colour choice
    std::string answer;
    if (!(in >> answer)) return false;
    if (answer == "cancel") {
      // A cancel is queued as an answer of its own, with the colour value 0 as a filler.
      dialogs.QueueColorChoice(false, 0);
      return true;
    }
    // std::stoul throws when there are no digits or the number is too large; the catch turns that
    // into a failed step. Base 16 accepts the value with or without the 0x prefix, so "0x0000FF"
    // and "0000FF" both give 255, which is pure red in this byte order.
    try {
      dialogs.QueueColorChoice(true, static_cast<uint32_t>(std::stoul(answer, nullptr, 16)));
    } catch (const std::exception&) {
      return false;
    }
    return true;
  }
  if (verb == "click-cell" || verb == "edit-cell" || verb == "double-click-cell") return CellStep(dialogs, verb, in);
  if (verb == "answer-box") {  // "answer-box yes": the message box's standard button
    if (!(in >> object)) return false;
    dialogs.AnswerBox(object);
    return true;
  }
  if (verb == "tick") return TickStep(dialogs, in);
  if (verb == "snapshot") {
    if (!(in >> object)) return false;
    dialogs.Snapshot(object);
    return true;
  }
  if (verb == "file-dialog") return FileDialogStep(dialogs, host_.Paths().work, in);
  if (verb == "accept" || verb == "reject") {
    verb == "accept" ? dialogs.Accept() : dialogs.Reject();
    return true;
  }
  if (verb == "sign" || verb == "symbol") {
    SignChoice choice;
    choice.confirmed = true;
    // The code comes first because the font name takes the remainder and may hold spaces. A failed
    // read returns before anything is queued, so the confirmed flag set above has no effect then.
    if (!(in >> choice.code)) return false;
    choice.font = FromUtf8(Rest(in));
    dialogs.QueueSignChoice(choice);
    return true;
  }
  if (verb == "text-choice") {
    dialogs.QueueTextChoice(FromUtf8(Rest(in)));
    return true;
  }
  if (verb == "material") {
    MaterialChoice choice;
    choice.confirmed = true;
    if (!(in >> choice.density)) return false;
    choice.name = FromUtf8(Rest(in));
    dialogs.QueueMaterialChoice(choice);
    return true;
  }
  if (verb == "library-choice" || verb == "library-choice-cancel") {
    LibraryChoice choice;
    choice.entry = FromUtf8(Rest(in));
    // A trailing slash marks a folder: "bolts/" is a folder, "bolts" a document. The test for an
    // empty entry has to come before back(), which is undefined on an empty string. A cancel needs
    // no entry.
    if (verb == "library-choice-cancel") choice.kind = LibraryChoice::Kind::Cancel;
    else if (choice.entry.empty()) return false;
    else choice.kind = choice.entry.back() == L'/' ? LibraryChoice::Kind::Folder : LibraryChoice::Kind::Document;
    dialogs.QueueLibraryChoice(choice);
    return true;
  }
  if (verb == "text-answer") {
    dialogs.QueueTextAnswer(FromUtf8(Rest(in)));
    return true;
  }
  if (verb == "text-edit" || verb == "text-edit-cancel") {
    dialogs.QueueTextEdit(verb == "text-edit", FromUtf8(Rest(in)));
    return true;
  }
  // Reached only when no verb matched, and nothing has been read from the stream by then.
  return false;
}

}  // namespace veltra
