// The joint of a construction element: from the joint-selection dialog, or taken from a weld
// designation clicked on the drawing.
#include <fmt/format.h>
#include <fmt/xchar.h>

#include <memory>

#include "CDataMacro.h"
#include "CSeamline.h"
#include "DialogHostScope.h"
#include "QDialogPodbor.h"
#include "SLHelpers.h"
#include "Tables/CConstrWeldSeam.h"

namespace {

// Fills textOboznStd_, the designation of the construction joint, in one of two ways. The modal
// dialog gets a pointer to it, and on acceptance the preview text, the remembered parameters and
// the phantom are refreshed from it. During picking, a click is resolved to a macro record, a
// numbered reference is followed to its full designation, and the record is loaded into the same
// object once its standard passes the folder check.
constexpr int32_t kChoiceKeepOptions = 0x100;  // lParCom: the remembered standard is kept
bool g_bConstrChoiceCursorBusy = false;         // one cursor tip at a time, whatever the command

}  // namespace

void CConstrWeldSeam::DialogEditParam() {
  if (g_VeltraApp) g_VeltraApp->PrepareLibraryCall();
  const bool keep = g_CSeamline->IsParCom(kChoiceKeepOptions);
  // A standard already in textOboznStd_ wins; the remembered one only fills an empty one.
  if (keep && textOboznStd_.m_sStandart.empty()) textOboznStd_.m_sStandart = stParConstr_.StandardText();
  if (textOboznStd_.m_sStandart.empty()) {
    // A missing standard is told by a text of its own.
    LibMessage(32005, vtapi::vtMessageWarning, false);
    return;
  }
  bool choice = false;
  bool accepted = false;
  {
    std::unique_ptr<QDialogPodbor> dialog;
    try {
      dialog = std::make_unique<QDialogPodbor>(nullptr, this, &textOboznStd_, nullptr, true);
    } catch (const std::exception&) {
      return;
    }
    dialog->SetParamDialog(&iS1_S_, &iL2_L1_);
    dialog->SetCoiceObozn(&choice);
    DialogHostScope scope;
    accepted = scope.exec(*dialog) == QDialog::Accepted;
  }
  if (accepted) {
    stParConstr_.bDetal3 = textOboznStd_.m_iDopDetal != 0;
    ctrlParConstr_.MultiButtonChecked(30498, 30503, stParConstr_.bDetal3 != 0);
    std::wstring text = textOboznStd_.GetOboznTextImeHablon(1, true);
    ctrlTextConstr_.SetPreviewText(30487, text);
    SetTextImeFrw(false);
    const std::wstring& standard = textOboznStd_.m_sStandart;
    // A standard of kStandardLength characters or more is not stored, so the previously remembered
    // one stays.
    if (keep && standard.size() < TabParamConstr::kStandardLength) stParConstr_.SetStandardText(standard);
    if (m_process) {
      m_process->SetPrompt(LoadStr(30531));
      m_process->Prepare();
    }
    Xbt_ = 0;
    Ybt_ = 0;
    ApplyPhantom(0, 0);
    UpdateFantomSvHov();
  }
  // Runs after a cancelled dialog too: without the option no standard is remembered for the next
  // call.
  if (!keep) stParConstr_.SetStandardText({});
  // Tested apart from accepted, so the switch to mode 3 does not depend on how the dialog was
  // closed.
  if (choice) SetRunMode(3);
}

void CConstrWeldSeam::ChoiceObozn() {
  const auto showTab = [this](int32_t index, bool visible) {
    vtapi::IPropertyTabPtr tab = m_propTabs ? m_propTabs->GetItem(index) : nullptr;
    if (tab) tab->SetVisible(visible);
  };
  showTab(0, false);
  showTab(2, true);
  if (m_procParam) {
    m_procParam->SetCaption(LoadStr(30245));
    m_procParam->SetSpecToolBar(vtapi::pnEnterEsc);
    m_procParam->SetOption(1, true);
  }
  if (m_process) {
    m_process->SetPrompt(LoadStr(30246));
    m_process->Prepare();
    // The tabs and caption are put back right below, so this relies on Run returning only when
    // picking has ended.
    m_process->Run(m_procParam);
  }
  ResetInfoCursor(true);
  showTab(2, false);
  showTab(0, true);
  if (m_procParam) m_procParam->SetCaption(LoadStr(30486));
}

bool CConstrWeldSeam::OnCallBeckDynamicChoice(double x, double y) {
  if (g_bConstrChoiceCursorBusy) return true;
  g_bConstrChoiceCursorBusy = true;
  if (stParConstr_.bCursorInfo) SetInfoCursorObozn(x, y, true);
  g_bConstrChoiceCursorBusy = false;
  return true;
}

// False means no document or no macro at the point; a macro that is refused with a message still
// gives true.
bool CConstrWeldSeam::OnCallBeckStaticChoice(double x, double y) {
  vtapi::IDocument2DOperationsPtr operations = g_CSeamline->Get2Doc();
  if (!operations) return false;
  vtapi::IFindObjectParamPtr param = operations->CreateObject(vtapi::vtKindFindObjectParam);
  if (param) param->SetObjectType(vtapi::vtDrMacro);
  const std::vector<vtapi::IDrawingObjectPtr> found = operations->FindObjects(x, y, 5.0, param);
  vtapi::IMacroObjectPtr macro = found.empty() ? nullptr : vtapi::IMacroObjectPtr(found.front());
  if (!macro) return false;
  CDataMacro record;
  int32_t kind = record.LoadMacroObozn2D(macro);
  // Kinds 2 and 3 are looked up through their number: kind 2 with iNumHov 7 searches for 7, kind 3
  // always passes 0.
  if (kind == 2 || kind == 3) {
    const int number = kind == 2 ? record.GetParData()->unOb.stParOdHov.iNumHov : 0;
    std::wstring text;
    vtapi::IMacroObjectPtr numbered;
    GetOboznWeldStrNumAndIntSumm(text, number, numbered);
    if (!numbered) {
      LibMessage(30256, vtapi::vtMessageWarning, false);
      return true;
    }
    // A fresh record keeps data of the clicked macro out of the result. Only kinds 0 and 1 pass,
    // so a reference leading to another reference is not followed.
    record = CDataMacro();
    kind = record.LoadMacroObozn2D(numbered);
    if (kind != 0 && kind != 1) {
      LibMessage(30256, vtapi::vtMessageWarning, false);
      return true;
    }
  }
  switch (kind) {
    case 0:
      // The command ends only when the standard was taken over; after a refusal the user can click
      // another designation.
      if (GetInfoStandartObozn(record)) ExitCommandLib();
      break;
    case 1: LibMessage(30255, vtapi::vtMessageWarning, false); break;
    case 4: case 5: LibMessage(30247, vtapi::vtMessageWarning, false); break;
    default: break;
  }
  return true;
}

bool CConstrWeldSeam::GetInfoStandartObozn(CDataMacro& record) {
  const wchar_t* standard = record.GetParData()->unOb.stParGost.wsStandart;
  // Checked before anything is loaded, so a refused standard leaves textOboznStd_ as it was.
  if (!g_CSeamline->IsFolderConstrWeldSeam(standard)) {
    LibMessage(fmt::format(fmt::runtime(LoadStr(30257)), std::wstring(standard)), vtapi::vtMessageWarning, false);
    return false;
  }
  record.GetParamStdHov(&textOboznStd_);
  textOboznStd_.m_arrVar.clear();
  textOboznStd_.InitParamTipVariableEditObozn();
  return true;
}
