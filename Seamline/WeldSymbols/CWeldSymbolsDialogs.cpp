// The designation dialogs of the weld designation command: opening the dialog of a kind and
// taking over what it edited when it closes.
#include <exception>
#include <memory>

#include "CWeldSymbols.h"
#include "DialogHostScope.h"
#include "QDialogEditCount.h"
#include "QDialogNoStdHov.h"
#include "QDialogOdin.h"
#include "QDialogStdHov.h"
#include "QDialogSvHovISO.h"
#include "QDialogUpr.h"
#include "SLCommandObjects.h"

namespace {

constexpr int32_t kKindStandard = 0;
constexpr int32_t kKindNonStandard = 1;
constexpr int32_t kDialogKindIdentical = 2;
constexpr int32_t kDialogKindSimplified = 3;
constexpr int32_t kKindIsoGost = 4;
constexpr int32_t kKindIsoDin = 5;

// The kind's dialog; null for a kind whose dialog is not built or when it cannot be made.
std::unique_ptr<QDialogBaseWeld> MakeDesignationDialog(int32_t iTypeObozn, CWeldSymbols* command) {
  try {
    if (iTypeObozn == kKindStandard) return std::make_unique<QDialogStdHov>(nullptr, command);
    if (iTypeObozn == kDialogKindIdentical) return std::make_unique<QDialogOdin>(nullptr, command);
    if (iTypeObozn == kDialogKindSimplified) return std::make_unique<QDialogUpr>(nullptr, command);
    if (iTypeObozn == kKindNonStandard) return std::make_unique<QDialogNoStdHov>(nullptr, command);
    if (iTypeObozn == kKindIsoGost || iTypeObozn == kKindIsoDin)
      return std::make_unique<QDialogSvHovISO>(nullptr, command);
  } catch (const std::exception&) {
  }
  return nullptr;
}

}  // namespace

bool CWeldSymbols::CreateDialogTextObozn(int32_t iTypeObozn) { return ExecDesignationDialog(iTypeObozn) > 0; }

int32_t CWeldSymbols::ExecDesignationDialog(int32_t iTypeObozn) {
  std::unique_ptr<QDialogBaseWeld> dialog = MakeDesignationDialog(iTypeObozn, this);
  if (!dialog) return -1;
  dialog->SetWidtchFactor(dksuTextShelf_, dksuTextBrench_);
  // While it runs, its closing decides on the designation (UpdateEditTextObozn).
  pQDialogWeld_ = dialog.get();
  DialogHostScope scope;
  const int result = scope.exec(*dialog);
  pQDialogWeld_ = nullptr;
  return result != 0 ? 1 : 0;
}

// The dialog of the edited designation's kind; its closing decides on the command
// (UpdateEditTextObozn). A kind without a dialog opens nothing.
void CWeldSymbols::CreateWindowEditParam() { ExecDesignationDialog(GetTypeOboznWeld()); }

void CWeldSymbols::EditCountWeldNum(int* next) {
  if (next) *next = 0;
  DialogHostScope scope;
  QDialogEditCount dialog(nullptr, this, next);
  scope.exec(dialog);
}
