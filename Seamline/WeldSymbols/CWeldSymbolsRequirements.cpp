// Technical requirements from the weld designation command: template lines chosen from the
// value database, the designation of a requirement line composed in its kind's dialog, and the
// lines written into the drawing, each "#" of them standing for the designation text.
#include <QString>
#include <algorithm>

#include "CSeamline.h"
#include "CWeldSymbols.h"
#include "DialogHostScope.h"
#include "ODBC/LoadDataBase.h"
#include "QDialogListBox.h"
#include "QDialogSsTT.h"
#include "SLHelpers.h"
#include "vtapi/VtDialogs.h"

namespace {

constexpr int32_t kAskKindBit = 1 << 5;           // lParCom1: the kind of a requirement line is asked
constexpr int32_t kTemplateLinesBit = 1 << 6;     // lParCom1: command 201 starts from template lines
constexpr int32_t kHostEditorBit = 1 << 7;        // lParCom1: the host's requirements editor follows
constexpr int32_t kEditSingleLineBit = 1 << 15;   // lParCom1: a single line is edited first
constexpr int32_t kTemplateReadBit = 1 << 13;     // lParCom: set while command 201 reads templates
constexpr int kTemplateLineLength = 255;
constexpr wchar_t kDesignationMark = L'#';

// The library settings that command 201 sets for reading the template lines, put back when the
// scope ends.
class TemplateReadSettings {
 public:
  explicit TemplateReadSettings(ParamLibCommand& settings)
      : settings_(settings), parCom_(settings.lParCom), selected_(settings.iSelTmplateTT) {
    settings_.lParCom |= kTemplateReadBit;
    settings_.iSelTmplateTT = 0;
  }
  ~TemplateReadSettings() {
    settings_.lParCom = parCom_;
    settings_.iSelTmplateTT = selected_;
  }
  TemplateReadSettings(const TemplateReadSettings&) = delete;
  TemplateReadSettings& operator=(const TemplateReadSettings&) = delete;

 private:
  ParamLibCommand& settings_;
  int32_t parCom_;
  int32_t selected_;
};

bool IsParCom1(int32_t bits) { return g_CSeamline && g_CSeamline->IsParCom1(bits); }

bool HasDesignationMark(const std::vector<std::wstring>& lines) {
  return std::any_of(lines.begin(), lines.end(),
                     [](const std::wstring& line) { return line.find(kDesignationMark) != std::wstring::npos; });
}

// Each mark becomes the designation text as it stands: nothing in the text is read as a pattern.
void InsertDesignation(std::wstring& line, const std::wstring& designation) {
  for (size_t at = line.find(kDesignationMark); at != std::wstring::npos;
       at = line.find(kDesignationMark, at + designation.size()))
    line.replace(at, 1, designation);
}

// The kind the user picks in the menu of kinds; -1 when the menu was closed without a choice.
int32_t AskRequirementKind() {
  slTypeDialogListBox type = slDialogListBoxWeld;
  std::vector<std::wstring> none;
  {
    DialogHostScope scope;
    QDialogListBox menu(nullptr, type, none, nullptr);
    scope.exec(menu);
  }
  switch (type) {
    case slDialogListStWeld: return 0;
    case slDialogListNoStWeld: return 1;
    case slDialogListOdinWeld: return 2;
    default: return -1;
  }
}

}  // namespace

bool CWeldSymbols::GetStringTemplate(std::vector<std::wstring>& arrText) {
  arrText.clear();
  slTypeDialogListBox type = slDialogListBoxSsilkaTT;
  {
    DialogHostScope scope;
    QDialogListBox dialog(nullptr, type, arrText, nullptr);
    scope.exec(dialog);
  }
  if (type == slDialogListEdit) {
    EditListValueBD(slBDTextTT, "TemplateTT", slTypeValueText, QStringLiteral("TemplateTT"), QString(),
                    kTemplateLineLength, true);
    return false;
  }
  return type != slDialogListClose;
}

bool CWeldSymbols::CreateTextOboznTT(int32_t& iTypeObozn) {
  iTypeObozn = 0;
  if (IsParCom1(kAskKindBit)) iTypeObozn = AskRequirementKind();
  if (iTypeObozn < 0) return true;
  const int32_t result = ExecDesignationDialog(iTypeObozn);
  if (result < 0) return true;  // the kind's dialog is not part of the library: nothing to compose
  if (result > 0 && iTypeObozn != 2) SetSeamSizeAndUpdatePropCtrl(iTypeObozn);
  return result > 0;
}

std::wstring CWeldSymbols::GetOboznText(int32_t iTypeObozn) {
  const bool down = stTabPar_.bOboznUpDown;
  switch (iTypeObozn) {
    case 0:
    case 1: {
      CTextOboznSvHov& text = iTypeObozn == 0 ? textSt_ : textNoSt_;
      return down ? text.GetOboznTextDown(true, nullptr, true) : text.GetOboznTextUp(false, nullptr, true);
    }
    case 2: {
      std::wstring text;
      textOdin_.SetLenZnHeroh(text, down, true);
      if (down) {
        textOdin_.AddStrDopZnHerohDown(text, down, nullptr);
      } else {
        textOdin_.AddStrDopZnHerohUp(text, down, nullptr, true);
      }
      return text;
    }
    default: return {};
  }
}

// The reference dialog writes what it commits itself; its answer changes nothing here.
void CWeldSymbols::EditTTLinkWindow(vtapi::IMacroObjectPtr macro, CDataMacro* data) {
  DialogHostScope scope;
  QDialogSsTT dialog(nullptr, macro, data, this);
  dialog.exec();
}

void CWeldSymbols::EditTTWindow(bool bInputTT) {
  int32_t kind = GetTypeOboznWeld();
  std::vector<std::wstring> lines;
  if (!CollectRequirementLines(bInputTT, kind, lines)) return;
  const std::wstring designation = GetOboznText(kind);
  if (lines.empty() && bInputTT && kind >= 0 && kind <= 2) lines.push_back(designation);
  for (std::wstring& line : lines) InsertDesignation(line, designation);
  const bool editSingle = !bInputTT || (IsParCom1(kEditSingleLineBit) && !IsParCom1(kHostEditorBit));
  if (lines.size() <= 1 && editSingle && !EditSingleRequirementLine(lines)) return;
  // Nothing to write leaves the requirements and the host's commands for them alone.
  if (!lines.empty()) CreateItemTT(lines, static_cast<int>(lines.size()));
  if (bInputTT && IsParCom1(kHostEditorBit)) bRunEditTT_ = true;
}

bool CWeldSymbols::CollectRequirementLines(bool bInputTT, int32_t& kind, std::vector<std::wstring>& lines) {
  if (!bInputTT) return GetStringTemplate(lines);
  if (!IsParCom1(kTemplateLinesBit)) return CreateTextOboznTT(kind);
  bool read = false;
  {
    TemplateReadSettings settings(g_CSeamline->GetParLib());
    read = GetStringTemplate(lines);
  }
  if (!read) return false;
  if (!lines.empty() && !HasDesignationMark(lines)) return true;
  return CreateTextOboznTT(kind);
}

// The host's text-editing dialog on the single line (empty when there is none); false when it
// was cancelled or the host has none.
bool CWeldSymbols::EditSingleRequirementLine(std::vector<std::wstring>& lines) {
  vtapi::ITextEditDialogPtr dialog = g_VeltraApp ? vtapi::ITextEditDialogPtr(vtapi::SmartPtr<vtapi::IApplication>(g_VeltraApp))
                                                 : nullptr;
  if (!dialog) return false;
  std::wstring text = lines.empty() ? std::wstring() : lines.front();
  if (!dialog->Edit(GetMainWindowHandle(), text)) return false;
  if (text.empty()) return true;
  if (lines.empty()) {
    lines.push_back(text);
  } else {
    lines.front() = text;
  }
  return true;
}
