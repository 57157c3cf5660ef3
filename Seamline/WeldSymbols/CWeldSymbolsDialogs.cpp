// The designation dialogs of the weld designation command: opening the dialog of a kind, taking
// over what it edited when it closes, and saving a designation as a template.
#include <exception>
#include <memory>

#include "CWeldSymbols.h"
#include "DialogHostScope.h"
#include "QDialogSvHovISO.h"
#include "SLCommandObjects.h"

namespace {

constexpr int32_t kKindIsoGost = 4;
constexpr int32_t kKindIsoDin = 5;

}  // namespace

// The kinds whose dialogs are not built yet open nothing, as a dialog that cannot be created.
bool CWeldSymbols::CreateDialogTextObozn(int32_t iTypeObozn) {
  if (iTypeObozn != kKindIsoGost && iTypeObozn != kKindIsoDin) return false;
  DialogHostScope scope;
  std::unique_ptr<QDialogSvHovISO> dialog;
  try {
    dialog = std::make_unique<QDialogSvHovISO>(nullptr, this);
  } catch (const std::exception&) {
    return false;
  }
  pQDialogWeld_ = dialog.get();
  const int result = scope.exec(*dialog);
  pQDialogWeld_ = nullptr;
  return result != 0;
}

// The dialog's record is the command's already; a dialog closed with Ctrl held keeps the
// command running for further editing.
void CWeldSymbols::UpdateEditTextObozn(bool /*bUpdate*/) {
  if (!pQDialogWeld_) return;
  if (!pQDialogWeld_->IsCtrl()) ExitCommandLib();
}

void CWeldSymbols::SaveFrwToLibHablon(QWidget* /*parent*/, const wchar_t* /*name*/, void* /*textRecord*/) {
  ShowCommandNotBuilt();
}
