#pragma once
// The command objects the dispatcher runs, by kind. A kind whose command is not built yet
// gives no object; the dispatcher then shows the information "В разработке.".
#include <functional>
#include <string>

class CBaseProcess;

enum class slCommandObject {
  WeldSymbols,         // CWeldSymbols: designations and their services
  WeldSymbolsInfo,     // CWeldSymbolsInfo: weld information (214)
  WeldSymbols3DTo2D,   // CWeldSymbols3DTo2D (223)
  ConstrWeldSeam,      // CConstrWeldSeam (202, 220, 221, 614)
  WeldSeam,            // CWeldSeam (203)
  TableWeldSeam,       // CTableWeldSeam (224, 228)
  CalculeWeldLenMass,  // CCalculeWeldLenMass (204)
  ConnectSoldering,    // 206
  ConnectGlue,         // 207
  ConnectRiveting,     // 208
  ConnectSewing,       // 209
  ConnectBrackets,     // 210
  ConnectOther,        // 226
};

// The template wizard chosen in an accepted settings dialog (an empty standard: none).
struct SLSettingsChoice {
  bool accepted = false;
  std::wstring standard;
  std::wstring comment;
  int wizardType = -1;  // 0 graphic template, 1 variable description, 2 variables, 3 inspection
};

// The texts of the two-choice question before a seam table.
struct SLQuestionTexts {
  std::wstring question, comment;
  std::wstring button1, comment1, button2, comment2;
};

// How the dispatcher makes command objects, reads what two of them report after a run, and
// opens the dialogs it runs itself. An empty dialog function: the dialog is not built.
struct SLCommandObjects {
  // A new object of the kind (owned by the caller), or null when the kind is not built.
  std::function<CBaseProcess*(slCommandObject)> create;
  // CWeldSymbols::iErrorCheckObozn_ after a designation check (224, 228).
  std::function<int(CBaseProcess&)> checkResult;
  // CTableWeldSeam::iIDEditObozn_ after a seam-table run (228: the table command is finished).
  std::function<int(CBaseProcess&)> tableRequest;
  // The settings dialog at a page.
  std::function<SLSettingsChoice(int page)> settingsDialog;
  // The variable-description wizard of a joint type; true when it created a section.
  std::function<bool(std::wstring& standard, std::wstring& type, std::wstring& comment)> describeTypeWizard;
  // The variable editor of a joint type.
  std::function<void(std::wstring& standard, std::wstring& type, std::wstring& comment)> typeVariablesWizard;
  // The question dialog: 0 when closed without a choice, else the choice.
  std::function<int(const SLQuestionTexts&)> question;
};

// The library's own command objects.
SLCommandObjects DefaultCommandObjects();
// The command objects in use; tests put their own in place.
SLCommandObjects& CommandObjects();
// The information "В разработке." for a command or mode not built yet.
void ShowCommandNotBuilt();
