// The designation command's control menus (their item states and items) and the context panel
// it offers at the cursor.
#include <fmt/format.h>
#include <fmt/xchar.h>

#include "CIntellectWeldSymbols.h"
#include "CSeamline.h"
#include "CWeldSymbols.h"
#include "DialogHostScope.h"
#include "QDialogNumSvHov.h"
#include "SLHelpers.h"
#include "StandInsHandlers.h"
#include "WeldSymbolsCommon.h"
#include "vtapi/VtNumberText.h"

using weld_symbols::kStepEdit;
using weld_symbols::kIntellectOnBit;
using weld_symbols::Is2DDrawing;

namespace {

constexpr int32_t kArrowVariantsBit = 1 << 4;       // lParCom: the arrow has its own buttons
// These two ids are compared with the follow-up that a dialog writes through its pointer argument,
// so OnUserMenuCommand can go from counting to numbering and back.
constexpr int32_t kNumberingCommand = 215;
constexpr int32_t kCountCommand = 216;
constexpr uint32_t kLengthAndMassCommand = 204;


// Reads g_CSeamline without a null test, so callers have to check the pointer first, as
// OnMenuCommandUpdate does.
bool IsIntellectOff() { return !g_CSeamline->IsParCom1(kIntellectOnBit); }

}  // namespace

// ---------------------------------------------------------------- the numbering dialog

bool CWeldSymbols::RunNumberingDialog(bool bEdit, int32_t* piRunEditID) {
  // The dialog works on iNumHov_ through its address, so a caller reads the chosen number from
  // that field afterwards. A null piRunEditID means the caller wants no follow-up command.
  QDialogNumSvHov dialog(nullptr, bEdit, this, &iNumHov_, piRunEditID);
  DialogHostScope scope;
  return scope.exec(dialog) == QDialog::Accepted;
}

// ---------------------------------------------------------------- item states

vtapi::vtProcessContextMenuType CWeldSymbols::OnGetContextMenuType(int32_t, int32_t) {
  // The cursor position plays no part in the answer; the panel announced here is filled by
  // OnFillContextPanel.
  return vtapi::vtProcessContextPanel;
}

// Runs in two passes: the first switch settles the items that have a tick of their own or keep the
// incoming state, and the second sets enable for the rest.
void CWeldSymbols::OnMenuCommandUpdate(const vtapi::IPropertyControlPtr&, int32_t commandId, bool& enable,
                                       bool& checked) {
  if (!g_CSeamline) return;
  const bool cursorFree = iTypeRunCursor_ == 0 || iTypeRunCursor_ == 1;
  const int32_t kind = stTabPar_.lIndexTypeObozn;
  switch (commandId) {
    // Returning without a write keeps both flags as they came in. For 42258 and 42259
    // UpdateMenuTextWidthFactor has already set caption, state and tick on the menu.
    case 42258:
    case 42259:
    case 42301:
    case 42302:
    case 42303:
    case 42304: return;  // as the host set them
    case 42051: enable = true; checked = stTabPar_.bShowWndIAMessage; return;
    case 42256: enable = true; checked = stTabPar_.bTextObShowSpZnak; return;
    case 42257: enable = true; checked = stTabPar_.bTextObShowDoc; return;
    default: break;
  }
  // Must stay after the first switch: the items handled there return with their tick set, and the
  // remaining ones are never ticked.
  checked = false;
  switch (commandId) {
    // Setting a count or number by hand is offered while the intelligent mode's bit is clear.
    case 42151:
    case 42152:
    case 42201:
    case 42202:
    case 42203:
    case 42204: enable = IsIntellectOff(); break;
    case 42251: enable = cursorFree; break;
    // Needs a standard designation with a non-empty type text and a free cursor, while 42251 asks
    // for the free cursor alone.
    case 42252: enable = kind == 0 && !textSt_.m_sTip.empty() && cursorFree; break;
    case 42253: enable = !IsEdited() && kind != 4 && kind != 5; break;
    case 42261: enable = kind == 0 && g_CSeamline->IsFileStandartPdf(textSt_.m_sStandart); break;
    default: enable = true; break;
  }
}

// ---------------------------------------------------------------- items

void CWeldSymbols::OnUserMenuCommand(const vtapi::IPropertyControlPtr&, int32_t menuId) {
  if (!g_CSeamline) return;
  if (g_VeltraApp) g_VeltraApp->PrepareLibraryCall();
  // Renumbering and recounting change what the intelligent mode proposes from: it is made
  // again from the document's new numbers and counts.
  const bool renumbers = menuId == 42205 || menuId == 42153;
  // Taken from menuId rather than from the chain's current item, so the pair of calls around the
  // chain matches however often the dialogs hand over to each other.
  if (renumbers) CreateDeleteIntellect(false, true);
  int32_t item = menuId;
  // Follows a chain of dialogs. Starting from 42153, a follow-up of 215 gives item 42205, a
  // follow-up of 216 from there gives 42153 again, zero ends the loop, and another non-zero id
  // leads to 42305.
  while (item != 0) {
    const int32_t current = item;
    // Cleared before the dispatch so that a plain menu item, which names no successor, ends the
    // loop after one pass.
    item = 0;
    int next = 0;
    switch (current) {
      case 42153: {
        EditCountWeldNum(&next);
        item = next == kNumberingCommand ? 42205 : next != 0 ? 42305 : 0;
        break;
      }
      case 42205: {
        // The accepted or cancelled result is not used here; the id left in next alone decides how
        // the chain goes on.
        RunNumberingDialog(true, &next);
        item = next == kCountCommand ? 42153 : next != 0 ? 42305 : 0;
        break;
      }
      default:
        // An unknown id leaves the whole method, so the refresh of text and drawing below is
        // skipped too.
        if (!IsKnownMenuItem(current)) return;
        RunMenuItem(current);
        break;
    }
  }
  // The chain may have ended the command for the length-and-mass command (42305).
  if (renumbers && g_CSeamline->GetCommandId() != kLengthAndMassCommand) CreateDeleteIntellect(true, false);
  SetTextOboznahenie(true, true);
  if (menuId == 42204 || menuId == 42201) AnalyzeEmptyRowOdinHov(GetTypeOboznWeld());
  if (iTypeRunCursor_ == kStepEdit && Is2DDrawing()) UpdateObozn(true);
}

bool CWeldSymbols::IsKnownMenuItem(int32_t item) {
  // The ranges are wider than the cases of RunMenuItem: 42260 passes here, falls to the default
  // there and still gets the refresh that follows the loop.
  return item == 42051 || (item >= 42151 && item <= 42153) || (item >= 42201 && item <= 42205) ||
         (item >= 42251 && item <= 42261) || (item >= 42301 && item <= 42305);
}

void CWeldSymbols::RunMenuItem(int32_t item) {
  switch (item) {
    case 42051:
      stTabPar_.bShowWndIAMessage = !stTabPar_.bShowWndIAMessage;
      if (pCIntellect_) {
        pCIntellect_->CreateDeleteWindowInfo(stTabPar_.bShowWndIAMessage);
        pCIntellect_->MessageWndInfoNumCountHov();
      }
      break;
    case 42151: SetCountAndField(0); break;
    case 42152: {
      CDataMacro record;
      if (!GetCurrentDesignationRecord(record)) break;
      int error = 0;
      const int count = GetCountWeldNum(false, iNumHov_, record, &error);
      // A negative count leaves the field as it is. A count of 3 with error 0 is written as 3, and
      // the same count with error 1 is written as 0.
      if (count >= 0) SetCountAndField(error > 0 ? 0 : count);
      break;
    }
    case 42201: SetNumHov(0); break;
    case 42202: SetNumHov(GetNewNumberWeld(false)); break;
    case 42203: SetNumHov(GetNewNumberWeld(true)); break;
    case 42204:
      // The dialog has already changed iNumHov_ when it is accepted; this brings the number
      // control into line with it.
      if (RunNumberingDialog(false, nullptr)) ctrlNumAndSumm_.SetNum(iNumHov_);
      break;
    case 42251: ClearDesignationText(false); break;
    case 42252: ClearDesignationText(true); break;
    case 42253: AnalizOboznWeld(GetMainWindowWidget()); break;
    case 42254: SetTextObznTabWeldParam(); break;
    case 42255: SetPropertyWeldParam(); break;
    case 42256:
      stTabPar_.bTextObShowSpZnak = !stTabPar_.bTextObShowSpZnak;
      SetOboznTextControl();
      break;
    case 42257:
      stTabPar_.bTextObShowDoc = !stTabPar_.bTextObShowDoc;
      SetOboznTextControl();
      break;
    case 42258:
      stTabPar_.bShowParWidthShelf = !stTabPar_.bShowParWidthShelf;
      ctrlWidthFactor_.VisibleAndEnablePropCtrlWidthFactor();
      break;
    case 42259:
      stTabPar_.bShowParWidthBrench = !stTabPar_.bShowParWidthBrench;
      ctrlWidthFactor_.VisibleAndEnablePropCtrlWidthFactor();
      break;
    case 42261: OpenFileStandartPdf(textSt_.m_sStandart); break;
    case 42301: SetSeamLengthFromObject(0); break;
    case 42302: SetSeamLengthFromObject(1); break;
    case 42303:
      stTabPar_.typeCreateOb = 0;
      stTabPar_.bCalculLenMassSvHov = true;
      // The tab leaves out the mass and length control when interface bit 2048 is set, so its
      // buttons are touched after this test, while the recalculation below runs either way.
      if (ctrlMassLength_.IsCreatePropCtrl()) {
        ctrlMassLength_.AdditionButtonVisible(30688, 30788, true);
        ctrlMassLength_.AdditionButtonVisible(30688, 30690, true);
        ctrlMassLength_.AdditionButtonChecked(30688, 30788, true);
        ctrlMassLength_.SetPreviewTextMenu();
        ctrlMassLength_.VisibleOptionsCalculationMass();
      }
      UpdateArrayObjLenAndCalculate(true);
      GetStrLenMassaWeld(false, true);
      break;
    case 42304: SumLengthAndMassOfNumber(); break;
    case 42305:
      // The id is set before leaving because OnUserMenuCommand reads it after the chain and then
      // does not recreate the intelligent mode.
      g_CSeamline->SetCommandId(kLengthAndMassCommand);
      ExitCommandLib();
      break;
    default: break;
  }
}

// Clears the text of the kind; 42252 keeps the standard of a standard designation.
void CWeldSymbols::ClearDesignationText(bool bKeepStandard) {
  switch (GetTypeOboznWeld()) {
    case 0: {
      // A copy, not a reference, since Init resets the text it is read from.
      const std::wstring standard = textSt_.m_sStandart;
      textSt_.Init();
      if (bKeepStandard) textSt_.m_sStandart = standard;
      break;
    }
    case 1: textNoSt_.Init(); break;
    case 2: textOdin_.Init(); break;
    case 4:
    case 5: textISO_.Init(); break;
    default: break;
  }
  ctrlAuxiliarySigns_.UpdateVisibleEnableCheckedIconVspZnak(stTabPar_.lIndexTypeObozn, iTypeHablon_, true);
  SetOboznTextControl();
  // The old section is dropped before the density, mass and length are worked out again, so they
  // do not start from the cleared seam.
  stDataPhysical_.dSection = 0;
  SetEditDensityAndMassPerMeter(false);
  CalculateLengthAndMassMaterialSeam(true);
  const int32_t kind = GetTypeOboznWeld();
  if (kind == 0 || kind == 1) SetSeamSizeAndUpdatePropCtrl(kind);
}

// The object length as the designation's own seam length text, with a decimal comma.
void CWeldSymbols::SetSeamLengthFromObject(int decimals) {
  std::wstring number;
  // A zero or negative object length leaves the string empty, which clears the length text of the
  // designation.
  if (stDataPhysical_.dLwObj > 0) number = vtapi::FixedDecimalWText(stDataPhysical_.dLwObj, decimals, L',');
  switch (GetTypeOboznWeld()) {
    case 0: textSt_.m_sLhov = number; break;
    case 1: textNoSt_.m_sLhov = number; break;
    case 2: textOdin_.m_sLOdHov = number; break;
    case 4:
    case 5: {
      const bool upper = (textISO_.m_iIdentifLine >= 1 && textISO_.m_iIdentifLine != 63) ||
                         textISO_.m_CParamHov1Up.IsSymbol();
      (upper ? textISO_.m_CParamHov1Up : textISO_.m_CParamHov1Down).m_sDlinaHov = number;
      break;
    }
    default: break;
  }
  SetOboznTextControl();
  CalculateLengthAndMassMaterialSeam(false);
  GetStrLenMassaWeld(false, true);
}

void CWeldSymbols::SumLengthAndMassOfNumber() {
  CDataMacro record;
  if (!GetCurrentDesignationRecord(record)) return;
  const DATA_PHYSICAL_OBJ& p = stDataPhysical_;
  // Method 3 rests on the seam mass and the others on the seam length; the value in question must
  // be positive or a warning ends the command.
  if (p.iMassMethod == 3 ? p.dSeamMass <= 0 : p.dLwSeam <= 0) {
    LibMessage(p.iMassMethod == 3 ? 31584 : 31585, vtapi::vtMessageWarning, false);
    return;
  }
  // A reference into the record's own data, so the values assigned below travel with the record
  // into GetCalculateLenAndMassWeldNum.
  ParamMacroObozn& stored = *record.GetParData();
  stored.iMassMethod = p.iMassMethod;
  stored.dLwObj = p.dLwObj;
  stored.dLwSeam = p.dLwSeam;
  stored.dSeamMass = p.dSeamMass;
  stored.dSeamDensity = p.dSeamDensity;
  stored.dSection = p.dSection;
  stored.dMassPerMeterOfSeam = p.dMassPerMeterOfSeam;
  double length = 0;
  double mass = 0;
  // On a negative result the previous sums stay untouched, because the totals are gathered in
  // locals first.
  if (GetCalculateLenAndMassWeldNum(false, iNumHov_, record, &length, &mass) < 0) return;
  stDataPhysical_.dSeamLenSumm = length;
  stDataPhysical_.dSeamMassSumm = mass;
}

// ---------------------------------------------------------------- the context panel

void CWeldSymbols::OnFillContextPanel(const vtapi::IProcessContextPanelPtr& panel) {
  if (!panel) return;
  SLPropCtrlBase controls;
  controls.InitPropCtrlBase(this);
  // Controls that were not created or are hidden are passed over, so the ids below can be listed
  // without checking the state of the tab.
  auto add = [&](int32_t id) {
    vtapi::IPropertyControlPtr control = controls.GetControl(id);
    if (control && control->IsVisible()) panel->AddControl(control);
  };
  const int32_t kind = GetTypeOboznWeld();
  if (kind == 0) add(30209);
  if (kind == 1) add(30219);
  panel->AddSeparator();
  add(30195);
  add(g_CSeamline->IsParCom(kArrowVariantsBit) ? 30164 : 30962);
  add(kind < 4 ? 30169 : 30174);
  add(30688);
  panel->AddSeparator();
  // Kind 3 has no shelf directions; UpdateContrlTypeWeld hides the same control for it.
  if (kind != 3) add(30187);
}
